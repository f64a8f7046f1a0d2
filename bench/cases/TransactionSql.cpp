#include "cases/TransactionSql.h"

namespace TransactionSql {

QString entrySelect()
{
    return QStringLiteral(
        "SELECT t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
        "t.cleared, t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, "
        "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at, "
        "CASE WHEN c.parent_id IS NOT NULL THEN COALESCE(p.name, '') || ' > ' || c.name ELSE c.name END "
        "FROM transactions t ");
}

QString categoryJoins()
{
    return QStringLiteral("LEFT JOIN categories c ON c.id = t.category_id "
                          "LEFT JOIN categories p ON p.id = c.parent_id ");
}

}
