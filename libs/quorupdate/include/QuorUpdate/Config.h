/*
 * Plain values that the feed check and the release notes share.
 */
#pragma once

#include <QString>
#include <QUrl>

namespace QuorUpdate {

struct Config {
    QString productKey;
    QString channel = QStringLiteral("stable");
    QUrl feedUrl;
    QString currentVersion;
};

}
