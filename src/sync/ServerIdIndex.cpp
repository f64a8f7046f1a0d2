#include "sync/ServerIdIndex.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

QHash<QString, QString> readServerIds(const QString& table)
{
    // The table name comes from the engine's own kind table, never from an answer.
    QHash<QString, QString> ids;
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT server_id, id FROM %1 WHERE server_id IS NOT NULL AND server_id <> '' "
                                   "ORDER BY rowid DESC").arg(table)))
        return ids;
    // Newest rows first, so where two rows share a server id the oldest wins,
    // as a plain look-up in table order would have it.
    while (query.next())
        ids.insert(query.value(0).toString(), query.value(1).toString());
    return ids;
}

}

QHash<QString, QString>& ServerIdIndex::table(SyncWire::Kind kind)
{
    const int key = static_cast<int>(kind);
    auto found = m_tables.find(key);
    if (found == m_tables.end()) {
        found = m_tables.insert(key, readServerIds(SyncWire::tableName(kind)));
        m_loadedInGroup.append(key);
    }
    return *found;
}

QString ServerIdIndex::localId(SyncWire::Kind kind, const QString& serverId)
{
    return table(kind).value(serverId);
}

void ServerIdIndex::stage(SyncWire::Kind kind, const QString& serverId, const QString& id, const QString& previous)
{
    m_staged = Staged{kind, serverId, id, previous};
}

void ServerIdIndex::dropStaged()
{
    m_staged.reset();
}

void ServerIdIndex::keepStaged()
{
    const std::optional<Staged> staged = std::exchange(m_staged, std::nullopt);
    // A table never looked at is read afresh when it is, and then holds the pair.
    if (!staged || !m_tables.contains(static_cast<int>(staged->kind)))
        return;
    QHash<QString, QString>& ids = table(staged->kind);
    if (!staged->previous.isEmpty() && staged->previous != staged->serverId
        && ids.value(staged->previous) == staged->id)
        set(staged->kind, staged->previous, std::nullopt);
    if (!staged->serverId.isEmpty() && !ids.contains(staged->serverId))
        set(staged->kind, staged->serverId, staged->id);
}

void ServerIdIndex::set(SyncWire::Kind kind, const QString& serverId, const std::optional<QString>& id)
{
    QHash<QString, QString>& ids = table(kind);
    const auto found = ids.constFind(serverId);
    m_undo.append({kind, serverId, found == ids.cend() ? std::nullopt : std::optional<QString>(*found)});
    if (id)
        ids.insert(serverId, *id);
    else
        ids.remove(serverId);
}

void ServerIdIndex::beginGroup()
{
    m_undo.clear();
    m_loadedInGroup.clear();
}

void ServerIdIndex::undoGroup()
{
    m_staged.reset();
    // A table read inside the group saw its writes; it is read again later.
    for (int key : std::as_const(m_loadedInGroup))
        m_tables.remove(key);
    for (auto it = m_undo.crbegin(); it != m_undo.crend(); ++it) {
        if (!m_tables.contains(static_cast<int>(it->kind)))
            continue;
        QHash<QString, QString>& ids = table(it->kind);
        if (it->before)
            ids.insert(it->serverId, *it->before);
        else
            ids.remove(it->serverId);
    }
    m_undo.clear();
    m_loadedInGroup.clear();
}
