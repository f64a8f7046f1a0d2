#pragma once

#include "QuorUpdate/Artifact.h"
#include "QuorUpdate/Config.h"

#include <QObject>

class QNetworkAccessManager;

namespace QuorUpdate {

// Reads the update feed: a small JSON document at the feed URL,
//   {"version": "1.2.0", "notes": "What changed", "url": "https://..."}
// where "url" is the download page of that version. The feed is fetched
// over https only (plain http is allowed to this computer alone).
class Client : public QObject {
    Q_OBJECT

public:
    explicit Client(const Config& config, QObject* parent = nullptr);

    // Ends in finished(), after updateAvailable() when the feed's version is
    // newer than the current one, or after checkFailed() when the feed
    // could not be read.
    void checkForUpdate();

signals:
    void updateAvailable(const QuorUpdate::Artifact& artifact);
    void checkFailed(const QString& message);
    void finished();

private:
    void fail(const QString& message);

    Config m_config;
    QNetworkAccessManager* m_network;
};

}
