#pragma once

#include "sync/LedgerWrites.h"
#include "sync/ServerIdIndex.h"
#include "sync/SyncWire.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// Everything one sync run keeps between its requests. A new run, a failed
// one and a sign-out start it afresh, so nothing of an earlier run leaks
// into the next.
struct SyncRun {
    // Answers carry the number of the run that sent the request.
    int generation = 0;
    // An answer that came while the engine was held, waiting for the release.
    struct Deferred {
        int generation = 0;
        std::function<void()> handle;
    };
    std::optional<Deferred> deferred;

    // Push: the changes collected, how far they went out, what was sent for
    // each row (by kind and id) and the rows of the batch in flight.
    QJsonArray queue;
    qsizetype queueOffset = 0;
    QHash<QString, QJsonObject> sent;
    QSet<QString> batch;
    // Rows whose change the service refused (not as a version conflict):
    // they stay pending, the pull leaves them alone and the run fails with
    // the first refusal's text.
    QSet<QString> refusedPushes;
    QString refusal;
    // While nothing has written to the ledger since the collection, the rows
    // are as they were sent and need no re-reading before they are marked.
    LedgerWrites writesAtLastMark;
    bool ledgerQuiet = true;

    // Pull: pages applied, records the database refused (retried once at
    // the end), the look-up by server id, and whether the stored cursor
    // must stay before a page that left something behind.
    int pageCount = 0;
    QList<std::pair<SyncWire::Kind, QJsonObject>> refusedRecords;
    ServerIdIndex serverIds;
    bool cursorHeld = false;
    bool protectedSeen = false;
    QString latestCursor;
};
