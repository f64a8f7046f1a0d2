#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

class QSqlQuery;

// How the repositories turn record fields into bound values and stored
// columns back into fields. Dates are "yyyy-MM-dd"; timestamps are ISO 8601
// in UTC with whole seconds and a final Z ("2025-03-14T09:26:53Z").
namespace SqlValue {

// Invalid dates and timestamps bind as NULL, so NOT NULL columns refuse them.
QVariant date(const QDate& value);
QVariant timestamp(const QDateTime& value);
QVariant optionalDate(const std::optional<QDate>& value);
QVariant optionalTimestamp(const std::optional<QDateTime>& value);
// Optional references (a category, a parent) bind as NULL when empty, so
// the foreign keys accept them.
QVariant nullableText(const QString& value);
QVariant boolean(bool value);

// The current UTC time as stored, taken once per statement by the caller.
QString nowText();
QDateTime nowUtc();

QString readText(const QVariant& value);
QDate readDate(const QVariant& value);
// A stamp without a zone suffix (SQLite's "yyyy-MM-dd HH:mm:ss" among
// them) is UTC, not local time.
QDateTime readTimestamp(const QVariant& value);
// Set only when the text is not empty; an unreadable text still counts
// as deleted, with an invalid time.
std::optional<QDateTime> readDeletedAt(const QVariant& value);
std::optional<QDate> readOptionalDate(const QVariant& value);
bool readBool(const QVariant& value);

// "Class::operation failed:" followed by the query's error text.
void warnFailed(const char* operation, const QSqlQuery& query);

}
