/*
 * Decides which transactions pass the register's filter and converts the filter to and from JSON
 * text. An unset optional, an invalid date or an empty category id means that the condition is
 * off, and toJson leaves such keys out. fromJson starts from an empty filter and sets what it can
 * read, so a filter written by toJson comes back equal.
 */
#include "ui/screens/RegisterFilter.h"

#include "models/Transaction.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString ClearedKey = QStringLiteral("cleared");
const QString DateFromKey = QStringLiteral("dateFrom");
const QString DateToKey = QStringLiteral("dateTo");
const QString CategoryIdKey = QStringLiteral("categoryId");

// A missing key, a value that is not a string and a malformed date all give an invalid QDate,
// which the filter treats as no bound.
QDate readDate(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? QDate::fromString(value.toString(), Qt::ISODate) : QDate();
}

}

int RegisterFilter::activeCount() const
{
    int count = 0;
    if (!categoryId.isEmpty())
        ++count;
    if (cleared.has_value())
        ++count;
    if (dateFrom.isValid() || dateTo.isValid())
        ++count;
    return count;
}

bool RegisterFilter::matches(const Transaction& transaction) const
{
    // An optional holding false is a real condition: it lets through just the transactions that
    // are not cleared.
    if (cleared.has_value() && transaction.cleared != *cleared)
        return false;
    if (dateFrom.isValid() && transaction.date < dateFrom)
        return false;
    if (dateTo.isValid() && transaction.date > dateTo)
        return false;
    return categoryId.isEmpty() || categoryId == transaction.categoryId;
}

QString RegisterFilter::toJson() const
{
    QJsonObject object;
    // Tested with has_value, since testing the value itself would lose a stored false.
    if (cleared.has_value())
        object.insert(ClearedKey, *cleared);
    if (dateFrom.isValid())
        object.insert(DateFromKey, dateFrom.toString(Qt::ISODate));
    if (dateTo.isValid())
        object.insert(DateToKey, dateTo.toString(Qt::ISODate));
    if (!categoryId.isEmpty())
        object.insert(CategoryIdKey, categoryId);
    // QJsonObject keeps its keys sorted, so the text is the same for equal filters.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

RegisterFilter RegisterFilter::fromJson(const QString& text)
{
    RegisterFilter filter;
    if (text.isEmpty())
        return filter;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that fails to parse gives a null document, which is not an object, so it ends here too.
    if (!document.isObject())
        return filter;
    const QJsonObject object = document.object();
    const QJsonValue cleared = object.value(ClearedKey);
    if (cleared.isBool())
        filter.cleared = cleared.toBool();
    filter.dateFrom = readDate(object, DateFromKey);
    filter.dateTo = readDate(object, DateToKey);
    const QJsonValue category = object.value(CategoryIdKey);
    if (category.isString())
        filter.categoryId = category.toString();
    return filter;
}
