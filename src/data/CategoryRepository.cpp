/*
 * Maps Category records to rows of the categories table and back, and builds the name path of a
 * category by following parent ids. Reads of whole records go through select and readRow, whose
 * column order must agree. Changes made by insert, update, storePulled, softDelete and
 * markAllPendingForResync emit categoriesChanged on success, whereas markSynced stays silent.
 * Deleting only sets deleted_at, so look-ups by id still find the row while the live lists and the
 * count leave it out.
 */
#include "data/CategoryRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"
#include "data/WriteStamp.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// readRow depends on this order, id at 0 to deleted_at at 15. A new field needs a place here, in
// readRow, in insert, and in UPDATE_FIELDS together with fieldValues.
const char CAT_COLS[] =
    "id, name, category_type, parent_id, is_tax_relevant, tax_category, icon, color, is_default, "
    "account_id, version, sync_status, server_id, created_at, updated_at, deleted_at";

// Holds no WHERE, because select writes the word itself; getAllLabels, which bypasses select, has
// to add it.
const char LIVE_IN_ORDER[] = "deleted_at IS NULL ORDER BY name";

// A parent chain that loops back on itself ends after this many names.
const int kMaxPathDepth = 16;

// The columns both updates write, before the sync columns; fieldValues
// gives their values in this order.
const char UPDATE_FIELDS[] =
    "UPDATE categories SET name = ?, category_type = ?, parent_id = ?, is_tax_relevant = ?, tax_category = ?, "
    "icon = ?, color = ?, is_default = ?, account_id = ?, ";

}

CategoryRepository::CategoryRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<Category> CategoryRepository::getAll() const
{
    return select(LIVE_IN_ORDER, {});
}

QList<CategoryRepository::Label> CategoryRepository::getAllLabels() const
{
    return SqlStatement::collect<Label>(
        m_database->db(), QStringLiteral("SELECT id, name FROM categories WHERE ") + QLatin1String(LIVE_IN_ORDER), {},
        [](const QSqlQuery& query) { return Label{SqlValue::readText(query.value(0)), SqlValue::readText(query.value(1))}; });
}

// Soft-deleted categories are included, since softDelete marks them pending and their deletion
// still has to reach the server.
QList<Category> CategoryRepository::getPending() const
{
    return select("sync_status = 'pending'", {});
}

// Does not filter on deleted_at; categoryPath depends on that to name ancestors that were deleted.
std::optional<Category> CategoryRepository::getById(const QString& id) const
{
    return SqlStatement::firstOf(select("id = ?", {id}));
}

std::optional<Category> CategoryRepository::getByName(const QString& name) const
{
    // Names need not be unique: the one stored first wins.
    return SqlStatement::firstOf(select("name = ? AND deleted_at IS NULL ORDER BY rowid LIMIT 1", {name}));
}

// Climbs from the category to its top-level ancestor with one query per level, so it costs up to
// 16 queries. An empty or unknown id gives an empty string. In a chain deeper than 16 levels the
// names nearest the top are the ones left out.
QString CategoryRepository::categoryPath(const QString& id) const
{
    QStringList names;
    QString current = id;
    // Deleted ancestors still count; a missing one ends the path above it.
    while (names.size() < kMaxPathDepth && !current.isEmpty()) {
        const std::optional<Category> category = getById(current);
        if (!category)
            break;
        // Put in front because the walk runs upwards: "Electric" is read first, then its parent
        // "Utilities", which gives "Utilities > Electric". If two categories name each other as
        // parent, their names alternate until 16 are collected.
        names.prepend(category->name);
        // A top-level category has no parent id, and the empty string ends the loop.
        current = category->parentId;
    }
    return names.join(QStringLiteral(" > "));
}

int CategoryRepository::count() const
{
    return SqlStatement::integer(m_database->db(),
                                  QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL"));
}

// Runs its own query instead of calling write, but keeps the same contract: a failure is logged
// and returns false, a success emits the signal. As with accounts, deleted_at is not among the
// columns, so the record's deletedAt is not stored here.
bool CategoryRepository::insert(const Category& category)
{
    QSqlQuery query(m_database->db());
    const bool ok = SqlStatement::run(
        query,
        QStringLiteral("INSERT INTO categories (id, name, category_type, parent_id, is_tax_relevant, tax_category, "
                       "icon, color, is_default, account_id, version, sync_status, server_id, created_at, updated_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {category.id, category.name, categoryTypeToString(category.type), SqlValue::nullableText(category.parentId),
         SqlValue::boolean(category.isTaxRelevant), category.taxCategory, category.icon, category.color,
         SqlValue::boolean(category.isDefault), SqlValue::nullableText(category.accountId), category.version,
         syncStatusToString(category.syncStatus), category.serverId, SqlValue::timestamp(category.createdAt),
         SqlValue::timestamp(category.updatedAt)});
    if (!ok) {
        // Needs the query that failed, which is why it is a local here and not hidden inside a
        // helper.
        SqlValue::warnFailed("CategoryRepository::insert", query);
        return false;
    }
    emit categoriesChanged();
    return true;
}

bool CategoryRepository::update(const Category& category)
{
    // Eleven values in placeholder order: nine fields, the time for the user stamp, then the id.
    // The record's own version, sync status and server id are not bound.
    return write("CategoryRepository::update",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kUser) + QLatin1String(" WHERE id = ?"),
                 fieldValues(category) + QVariantList{SqlValue::nowText(), category.id});
}

bool CategoryRepository::storePulled(const Category& category)
{
    // Takes the sync columns from the pulled record instead of the user stamp, so storing it does
    // not count as an edit by the user. The constant ends with the WHERE clause, whose id comes
    // from WriteStamp::pulled.
    return write("CategoryRepository::storePulled",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kPulledWhereId),
                 fieldValues(category) + WriteStamp::pulled(category));
}

// Shared by update and storePulled. The values are matched to the placeholders by position alone,
// so two swapped entries would land in each other's columns.
QVariantList CategoryRepository::fieldValues(const Category& category)
{
    return {category.name, categoryTypeToString(category.type), SqlValue::nullableText(category.parentId),
            SqlValue::boolean(category.isTaxRelevant), category.taxCategory, category.icon, category.color,
            SqlValue::boolean(category.isDefault), SqlValue::nullableText(category.accountId)};
}

bool CategoryRepository::softDelete(const QString& id)
{
    // Only this row: subcategories and the rows that name it keep their ids.
    const QString now = SqlValue::nowText();
    // The time is bound twice, first for deleted_at and then for the stamp that replaces %1.
    return write("CategoryRepository::softDelete",
                 QStringLiteral("UPDATE categories SET deleted_at = ?, %1 WHERE id = ?")
                     .arg(QLatin1String(WriteStamp::kUser)),
                 {now, now, id});
}

bool CategoryRepository::write(const char* operation, const QString& sql, const QVariantList& values)
{
    // Only a negative count is a failure. An update whose id matches no row changes nothing, yet
    // still emits the signal and returns true.
    if (SqlStatement::runCounting(m_database->db(), sql, values, operation) < 0)
        return false;
    emit categoriesChanged();
    return true;
}

// Writes no user stamp, as that would make the row pending again, and leaves version and
// updated_at alone. It returns true even when no row has the id, since it looks only at whether
// the statement ran.
bool CategoryRepository::markSynced(const QString& id, const QString& serverId)
{
    QSqlQuery query(m_database->db());
    return SqlStatement::run(query,
                             QStringLiteral("UPDATE categories SET sync_status = 'synced', server_id = ? WHERE id = ?"),
                             {serverId, id});
}

int CategoryRepository::markAllPendingForResync()
{
    const int changed = SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE categories SET sync_status = 'pending' "
                       "WHERE deleted_at IS NULL AND sync_status <> 'pending'"),
        {}, "CategoryRepository::markAllPendingForResync");
    // An error and an empty result both return 0, and neither emits the signal, so views do not
    // reload for nothing.
    if (changed <= 0)
        return 0;
    emit categoriesChanged();
    return changed;
}

// The condition follows a WHERE that is already written, so it must not be empty and must not
// repeat the word. It may carry ORDER BY and LIMIT at its end, as getByName does.
QList<Category> CategoryRepository::select(const char* condition, const QVariantList& values) const
{
    const QString sql = QStringLiteral("SELECT %1 FROM categories WHERE ").arg(QLatin1String(CAT_COLS))
        + QLatin1String(condition);
    return SqlStatement::collect<Category>(m_database->db(), sql, values,
                                           [this](const QSqlQuery& q) { return readRow(q); });
}

// The indexes are positions in CAT_COLS, not names, so a mismatch would fill the wrong fields
// without an error. It suits only queries that select exactly those columns, which is why
// getAllLabels has a reader of its own.
Category CategoryRepository::readRow(const QSqlQuery& query) const
{
    Category category;
    category.id = SqlValue::readText(query.value(0));
    category.name = SqlValue::readText(query.value(1));
    category.type = categoryTypeFromString(SqlValue::readText(query.value(2)));
    category.parentId = SqlValue::readText(query.value(3));
    category.isTaxRelevant = SqlValue::readBool(query.value(4));
    category.taxCategory = SqlValue::readText(query.value(5));
    category.icon = SqlValue::readText(query.value(6));
    category.color = SqlValue::readText(query.value(7));
    category.isDefault = SqlValue::readBool(query.value(8));
    category.accountId = SqlValue::readText(query.value(9));
    category.version = query.value(10).toInt();
    category.syncStatus = syncStatusFromString(SqlValue::readText(query.value(11)));
    category.serverId = SqlValue::readText(query.value(12));
    category.createdAt = SqlValue::readTimestamp(query.value(13));
    category.updatedAt = SqlValue::readTimestamp(query.value(14));
    category.deletedAt = SqlValue::readDeletedAt(query.value(15));
    return category;
}
