/*
 * Writes out the statements of the recurring auto-posting as SQL text, with the values in place of
 * bound parameters. Text goes through ShellSql::literal, numbers and flags are plain digits, and
 * missing values become NULL. Neither function touches a database. The update ends in a semicolon
 * and the select does not, so whoever puts a script together has to add it.
 */
#include "cases/RecurringSql.h"

#include "data/SqlValue.h"
#include "lib/ShellSql.h"
#include "models/RecurringTransaction.h"

namespace {

QString textOrNull(const QString& text)
{
    // Only a null string becomes NULL; an empty one that is not null stays a text literal. The
    // category in update differs: there empty gives NULL too.
    return text.isNull() ? QStringLiteral("NULL") : ShellSql::literal(text);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}

namespace RecurringSql {

QString dueForAutoPostSelect(const QDate& today)
{
    // A lead of -3 counts as 0 and one of 90 as 60. With a lead of 5, an item due five days from
    // today is selected and one due in six is not. ISO dates sort as text, so a plain comparison
    // will do.
    return QStringLiteral(
               "SELECT id, account_id, payee, memo, amount, category_id, frequency, start_date, end_date, "
               "next_due_date, auto_post, is_active, transfer_dest_account_id, version, sync_status, server_id, "
               "created_at, updated_at, deleted_at, lead_days, interval_count, semimonthly_day_1, "
               "semimonthly_day_2 FROM recurring_transactions WHERE deleted_at IS NULL AND is_active = 1 "
               "AND auto_post = 1 AND next_due_date <= date(%1, '+' || min(max(lead_days, 0), 60) || ' days')")
        .arg(ShellSql::literal(today.toString(Qt::ISODate)));
}

QString update(const RecurringTransaction& item)
{
    // The three arg calls fill %1 to %9, %10 to %18, then %19 and %20, each taking the lowest
    // numbers still open. The arguments must therefore stay in the order of the placeholders, and
    // a new column shifts the groups.
    return QStringLiteral(
               "UPDATE recurring_transactions SET payee = %1, memo = %2, amount = %3, category_id = %4, "
               "frequency = %5, start_date = %6, end_date = %7, next_due_date = %8, auto_post = %9, "
               "is_active = %10, transfer_dest_account_id = %11, version = %12, sync_status = %13, "
               "server_id = %14, updated_at = %15, lead_days = %16, interval_count = %17, "
               "semimonthly_day_1 = %18, semimonthly_day_2 = %19 WHERE id = %20;")
        .arg(ShellSql::literal(item.payee), textOrNull(item.memo), QString::number(item.amount),
             item.categoryId.isEmpty() ? QStringLiteral("NULL") : ShellSql::literal(item.categoryId),
             ShellSql::literal(frequencyToString(item.frequency)),
             ShellSql::literal(item.startDate.toString(Qt::ISODate)),
             item.endDate ? ShellSql::literal(item.endDate->toString(Qt::ISODate)) : QStringLiteral("NULL"),
             ShellSql::literal(item.nextDueDate.toString(Qt::ISODate)), boolean(item.autoPost))
        .arg(boolean(item.isActive), textOrNull(item.transferDestAccountId), QString::number(item.version),
             ShellSql::literal(syncStatusToString(item.syncStatus)), textOrNull(item.serverId),
             ShellSql::literal(SqlValue::timestamp(item.updatedAt).toString()), QString::number(item.leadDays),
             QString::number(item.intervalCount), QString::number(item.semimonthlyDay1))
        .arg(QString::number(item.semimonthlyDay2), ShellSql::literal(item.id));
}

}
