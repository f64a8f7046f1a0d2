#include "data/SqlValue.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

namespace SqlValue {

QVariant date(const QDate& value)
{
    if (!value.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return value.toString(Qt::ISODate);
}

QVariant timestamp(const QDateTime& value)
{
    if (!value.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    // Always the UTC form: the stored texts are compared as text (deletion
    // cutoffs, ordering by created time), which only orders like time when
    // every stamp has the same zone.
    QDateTime stamp = value.toUTC();
    stamp.setTime(QTime(stamp.time().hour(), stamp.time().minute(), stamp.time().second()));
    return stamp.toString(Qt::ISODate);
}

QVariant optionalDate(const std::optional<QDate>& value)
{
    return value ? date(*value) : QVariant(QMetaType(QMetaType::QString));
}

QVariant optionalTimestamp(const std::optional<QDateTime>& value)
{
    return value ? timestamp(*value) : QVariant(QMetaType(QMetaType::QString));
}

QVariant nullableText(const QString& value)
{
    if (value.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return value;
}

QVariant boolean(bool value)
{
    return value ? 1 : 0;
}

QDateTime nowUtc()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC);
}

QString nowText()
{
    return nowUtc().toString(Qt::ISODate);
}

QString readText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QDate readDate(const QVariant& value)
{
    return QDate::fromString(readText(value), Qt::ISODate);
}

QDateTime readTimestamp(const QVariant& value)
{
    QString text = readText(value).trimmed();
    if (text.isEmpty())
        return {};
    // SQLite's datetime('now') writes a blank between date and time.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    // A stamp without a zone is marked UTC before it is read: read as local
    // time first, one that falls in a daylight-saving gap of the local zone
    // would come out invalid.
    const QStringView time = QStringView(text).mid(11);
    if (!time.isEmpty() && !time.endsWith(QLatin1Char('Z')) && !time.contains(QLatin1Char('+'))
        && !time.contains(QLatin1Char('-')))
        text += QLatin1Char('Z');
    QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    if (!stamp.isValid())
        return {};
    if (stamp.timeSpec() == Qt::LocalTime)
        stamp = QDateTime(stamp.date(), stamp.time(), Qt::UTC);
    return stamp;
}

std::optional<QDateTime> readDeletedAt(const QVariant& value)
{
    const QString text = readText(value);
    if (text.isEmpty())
        return std::nullopt;
    return readTimestamp(text);
}

std::optional<QDate> readOptionalDate(const QVariant& value)
{
    const QString text = readText(value);
    if (text.isEmpty())
        return std::nullopt;
    return QDate::fromString(text, Qt::ISODate);
}

bool readBool(const QVariant& value)
{
    return value.toLongLong() != 0;
}

void warnFailed(const char* operation, const QSqlQuery& query)
{
    qWarning() << (QString::fromLatin1(operation) + QStringLiteral(" failed:")).toUtf8().constData()
               << query.lastError().text();
}

}
