/*
 * Builds SQL text for the sqlite3 shell from fixed column lists and, for an update, from the
 * values of one transaction. The select pieces end in a space and stop before any WHERE, so a
 * caller appends joins, conditions and order.
 */
#include "cases/TransactionSql.h"

#include "data/SqlValue.h"
#include "lib/ShellSql.h"

namespace TransactionSql {

QString entrySelect()
{
    // The aliases c and p exist only once categoryJoins() is appended. A child category reads
    // "Parent > Child", a top-level one just its name, and a transaction without a category gives
    // NULL. COALESCE keeps the child's name when the parent row is missing, as NULL would swallow
    // the whole text.
    return QStringLiteral(
        "SELECT t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
        "t.cleared, t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, "
        "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at, "
        "CASE WHEN c.parent_id IS NOT NULL THEN COALESCE(p.name, '') || ' > ' || c.name ELSE c.name END "
        "FROM transactions t ");
}

QString rowSelect()
{
    return QStringLiteral(
        "SELECT t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
        "t.cleared, t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, "
        "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at "
        "FROM transactions t ");
}

QString update(const Transaction& t)
{
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    // The first arg() call fills %1 to %9 and the second %10 to %17, as one call takes at most
    // nine strings. The order of the values must follow the numbers. An empty category is written
    // as NULL, not as an empty text.
    return QStringLiteral(
               "UPDATE transactions SET date = %1, payee = %2, memo = %3, amount = %4, category_id = %5, "
               "check_number = %6, cleared = %7, reconciled = %8, transfer_link_id = %9, "
               "transfer_dest_account_id = %10, is_split = %11, recurring_id = %12, version = %13, "
               "sync_status = %14, server_id = %15, updated_at = %16 WHERE id = %17;")
        .arg(ShellSql::literal(t.date.toString(Qt::ISODate)), ShellSql::literal(t.payee), ShellSql::literal(t.memo),
             QString::number(t.amount),
             t.categoryId.isEmpty() ? QStringLiteral("NULL") : ShellSql::literal(t.categoryId),
             ShellSql::literal(t.checkNumber), flag(t.cleared), flag(t.reconciled),
             ShellSql::literal(t.transferLinkId))
        .arg(ShellSql::literal(t.transferDestAccountId), flag(t.isSplit), ShellSql::literal(t.recurringId),
             QString::number(t.version), ShellSql::literal(syncStatusToString(t.syncStatus)),
             ShellSql::literal(t.serverId), ShellSql::literal(SqlValue::timestamp(t.updatedAt).toString()),
             ShellSql::literal(t.id));
}

QString categoryJoins()
{
    // Left joins keep transactions that have no category; the parent is found through c, so its
    // join comes second.
    return QStringLiteral("LEFT JOIN categories c ON c.id = t.category_id "
                          "LEFT JOIN categories p ON p.id = c.parent_id ");
}

}
