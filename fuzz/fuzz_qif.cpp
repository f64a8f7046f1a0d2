// Any bytes through the QIF reader, with every date hint.
#include "util/QifParser.h"

#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const QifParseResult& result)
{
    if (result.dateHint == QifDateHint::Auto || result.skippedRecords < 0 || result.metadataRecords < 0)
        abort();
    // Every record read was either handed over or skipped, and the first
    // skipped one lies among them.
    if (result.recordsRead != result.transactions.size() + result.skippedRecords
        || (result.skippedRecords > 0) != (result.firstSkippedRecord > 0)
        || result.firstSkippedRecord > result.recordsRead)
        abort();
    QSet<QString> seen;
    for (const QifAccountInfo& account : result.accounts) {
        if (account.name.isEmpty() || seen.contains(account.name.toLower()))
            abort();
        seen.insert(account.name.toLower());
    }
    for (const QifTransaction& txn : result.transactions) {
        if (!txn.date.isValid())
            abort();
        // A record with a longer field is skipped, never kept.
        for (const QString* field : {&txn.payee, &txn.memo, &txn.category, &txn.number, &txn.security}) {
            if (field->size() > 65536)
                abort();
        }
        if (!txn.account.isEmpty() && !seen.contains(txn.account.toLower()))
            abort();
    }
    for (const QifCategory& category : result.categories) {
        if (category.name.isEmpty())
            abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QifParser::decodeBytes(bytes);
    for (const QifDateHint hint : {QifDateHint::Auto, QifDateHint::MonthFirst, QifDateHint::DayFirst}) {
        const QifParseResult collected = QifParser::parse(text, hint);
        check(collected);
        // Handed over one by one, the same records in the same order.
        qsizetype handed = 0;
        QifParser::parse(text, hint, [&](QifTransaction&& txn) {
            if (handed >= collected.transactions.size() || txn.amount != collected.transactions.at(handed).amount
                || txn.payee != collected.transactions.at(handed).payee)
                abort();
            ++handed;
        });
        if (handed != collected.transactions.size())
            abort();
    }
    // The single-value readers on the raw text as well.
    QifParser::parseAmount(text);
    QifParser::parseDate(text, QifDateHint::Auto);
    return 0;
}
