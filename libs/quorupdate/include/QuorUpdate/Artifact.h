#pragma once

#include <QString>
#include <QUrl>

namespace QuorUpdate {

// A version the feed offers.
struct Artifact {
    QString version;
    QString notes;
    QUrl pageUrl;   // its download page (https), or empty
};

}
