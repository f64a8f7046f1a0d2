/*
 * Times the repository's full-text search and, as its floor, an equivalent statement run by the
 * sqlite3 shell. setUp first proves that the two are comparable: the search must find something,
 * and the shell's statement must give the same number of rows. Both sides use the same filters,
 * but the repository takes the plain search text and the shell the finished match expression.
 */
#include "cases/SearchCase.h"

#include "cases/TransactionSql.h"
#include "lib/ShellSql.h"
#include "lib/Timing.h"

SearchCase::SearchCase(const QString& text, const QString& matchExpression, const SearchFilters& filters)
    : m_text(text)
    , m_match(matchExpression)
    , m_filters(filters)
{
}

bool SearchCase::setUp(const BenchContext& context)
{
    if (!m_session.open(context.ledgerPath))
        return false;
    const qint64 rows = m_session.transactions().search(m_text, m_filters).size();
    if (rows == 0) {
        std::fprintf(stderr, "bench: %s: the search finds nothing\n", qPrintable(context.caseName));
        return false;
    }
    return ShellSql::sameRowCount(context, select(), rows);
}

Measure SearchCase::ours(const BenchContext&)
{
    return Measure::ofCall([this] { Timing::keep(m_session.transactions().search(m_text, m_filters).size()); });
}

Measure SearchCase::floor(const BenchContext& context)
{
    // select() leaves off the semicolon because setUp passes the bare statement to the row count;
    // it is added here.
    return Measure::ofSqlite(context.ledgerPath, select() + QLatin1Char(';'));
}

// The conditions in the repository's order, each only when its filter is set.
QString SearchCase::select() const
{
    // Each arg() call works on its own piece of text before the pieces are joined, so a "%1"
    // inside a search text or an id is not taken for a placeholder.
    QString sql = TransactionSql::entrySelect() + QStringLiteral("JOIN transactions_fts ON transactions_fts.rowid = t.rowid ")
        + TransactionSql::categoryJoins()
        + QStringLiteral("WHERE t.deleted_at IS NULL AND transactions_fts MATCH %1").arg(ShellSql::literal(m_match));
    if (!m_filters.accountId.isEmpty())
        sql += QStringLiteral(" AND t.account_id = %1").arg(ShellSql::literal(m_filters.accountId));
    if (!m_filters.categoryId.isEmpty())
        sql += QStringLiteral(" AND t.category_id = %1").arg(ShellSql::literal(m_filters.categoryId));
    if (m_filters.dateFrom.isValid())
        sql += QStringLiteral(" AND t.date >= %1").arg(ShellSql::literal(m_filters.dateFrom.toString(Qt::ISODate)));
    if (m_filters.dateTo.isValid())
        sql += QStringLiteral(" AND t.date <= %1").arg(ShellSql::literal(m_filters.dateTo.toString(Qt::ISODate)));
    // An unset filter adds nothing, while one set to false adds "t.cleared = 0".
    if (m_filters.cleared)
        sql += QStringLiteral(" AND t.cleared = %1").arg(*m_filters.cleared ? 1 : 0);
    return sql + QStringLiteral(" ORDER BY t.date DESC, t.created_at DESC, t.rowid DESC LIMIT 200");
}
