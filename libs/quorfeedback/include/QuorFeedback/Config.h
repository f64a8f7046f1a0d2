#pragma once

#include <QString>
#include <QUrl>

namespace QuorFeedback {

struct Config {
    QString productKey;
    QUrl serviceUrl;   // base address of the feedback service, without path
};

}
