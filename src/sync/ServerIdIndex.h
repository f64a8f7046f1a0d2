#pragma once

#include "sync/SyncWire.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Local ids by server id, per kind, for the records of one pull run that
// carry no usable client id: each table is read once, at its first
// look-up, and then kept in step with what the run stores, instead of one
// table scan per record or per page. Pairs are staged while a record is
// applied and kept once its savepoint is released; a group (one page, or
// the retry) whose savepoint was undone takes its pairs back out.
class ServerIdIndex
{
public:
    QString localId(SyncWire::Kind kind, const QString& serverId);

    // The row `id` now carries `serverId`, where it carried `previous`.
    void stage(SyncWire::Kind kind, const QString& serverId, const QString& id, const QString& previous);
    void keepStaged();
    void dropStaged();

    void beginGroup();
    void undoGroup();

private:
    struct Staged {
        SyncWire::Kind kind;
        QString serverId;
        QString id;
        QString previous;
    };
    struct Undo {
        SyncWire::Kind kind;
        QString serverId;
        std::optional<QString> before; // what the entry held; none: absent
    };

    QHash<QString, QString>& table(SyncWire::Kind kind);
    void set(SyncWire::Kind kind, const QString& serverId, const std::optional<QString>& id);

    QHash<int, QHash<QString, QString>> m_tables;
    std::optional<Staged> m_staged;
    QList<Undo> m_undo;
    QList<int> m_loadedInGroup;
};
