/*
 * Keeps preferences as text rows, with typed getters and setters layered on top. The getters share
 * the single-argument get(), and setInt() and setBool() go through set(), so a successful write of
 * any type emits changed().
 */
#include "data/PreferencesRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"

#include <QSqlQuery>

PreferencesRepository::PreferencesRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

std::optional<QString> PreferencesRepository::get(const QString& key) const
{
    QSqlQuery query(m_database->db());
    // A failed query and a missing row both end as no value, so callers fall back to their
    // default.
    if (!SqlStatement::run(query, QStringLiteral("SELECT value FROM preferences WHERE key = ?"), {key})
        || !query.next())
        return std::nullopt;
    return SqlValue::readText(query.value(0));
}

QString PreferencesRepository::get(const QString& key, const QString& defaultValue) const
{
    return get(key).value_or(defaultValue);
}

int PreferencesRepository::getInt(const QString& key, int defaultValue) const
{
    const std::optional<QString> text = get(key);
    if (!text)
        return defaultValue;
    bool ok = false;
    // Text that is not a whole int, such as "12.5" or an empty value, also yields the default.
    const int value = text->toInt(&ok);
    return ok ? value : defaultValue;
}

bool PreferencesRepository::getBool(const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = get(key);
    if (!text)
        return defaultValue;
    // Other stored text, even empty, reads as false although defaultValue may be true.
    return *text == QLatin1String("1") || *text == QLatin1String("true");
}

bool PreferencesRepository::set(const QString& key, const QString& value)
{
    QSqlQuery query(m_database->db());
    // Inserts or overwrites in one statement, which relies on key being unique in the table.
    if (!SqlStatement::run(query,
                           QStringLiteral("INSERT INTO preferences (key, value) VALUES (?, ?) "
                                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
                           {key, value}))
        return false;
    // Sent after each successful write, even when the value is the same as before.
    emit changed(key);
    return true;
}

void PreferencesRepository::setInt(const QString& key, int value)
{
    set(key, QString::number(value));
}

void PreferencesRepository::setBool(const QString& key, bool value)
{
    set(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool PreferencesRepository::remove(const QString& key)
{
    QSqlQuery query(m_database->db());
    // Deleting a key that has no row still counts as success.
    return SqlStatement::run(query, QStringLiteral("DELETE FROM preferences WHERE key = ?"), {key});
}
