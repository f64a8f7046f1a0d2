#pragma once

#include <QObject>
#include <QString>
#include <optional>

class Database;

// The user's preferences as key and text pairs in the table preferences.
// Integers are stored as decimal text, booleans as "1" and "0". Nothing
// here logs: a failed read behaves as a missing key.
class PreferencesRepository : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesRepository(Database* database, QObject* parent = nullptr);

    // No value when the key has no row; a NULL value is present and empty.
    std::optional<QString> get(const QString& key) const;
    // The default only for a missing key, not for a stored empty value.
    QString get(const QString& key, const QString& defaultValue) const;
    int getInt(const QString& key, int defaultValue) const;
    // True only for a stored "1" or "true".
    bool getBool(const QString& key, bool defaultValue) const;

    bool set(const QString& key, const QString& value);
    void setInt(const QString& key, int value);
    void setBool(const QString& key, bool value);
    // Emits nothing: listeners of changed() do not learn of removals.
    bool remove(const QString& key);

signals:
    void changed(const QString& key);

private:
    Database* m_database;
};
