/*
 * Draws bank records out of a ledger and writes them as CSV or QIF text. ledgerRecords reads in
 * date order and leaves out repeats; the two writers build the whole file in memory, format dates
 * and amounts the same way and pass the text to writeText. ledgerRecords leaves transferAccount
 * empty and only writeQif looks at it, so a caller that wants transfers sets it in between.
 */
#include "cases/BankFiles.h"

#include "cases/LedgerSession.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Quotes a field only if it holds a comma or a quote, and doubles the quotes inside: A "B", C
// becomes "A ""B"", C".
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString amountText(qint64 cents)
{
    // The sign is kept apart because -5 / 100 is 0 and would lose it. -5 gives "-0.05" and -1205
    // gives "-12.05", the cents padded to two digits.
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

}

namespace BankFiles {

QList<BankRecord> ledgerRecords(const QString& ledgerPath, int from, int count)
{
    LedgerSession session;
    QList<BankRecord> records;
    if (!session.open(ledgerPath))
        return records;
    QSqlQuery query(session.database().db());
    query.setForwardOnly(true);
    // The LEFT JOIN keeps rows without a category, whose name then reads as an empty string. The
    // rowid settles ties within a day, so the order is repeatable.
    if (!query.exec(QStringLiteral(
            "SELECT t.date, t.payee, t.amount, t.memo, c.name FROM transactions t "
            "LEFT JOIN categories c ON c.id = t.category_id "
            "WHERE t.deleted_at IS NULL AND t.is_split = 0 AND t.transfer_link_id IS NULL "
            "ORDER BY t.date, t.rowid")))
        return records;
    QSet<QString> seen;
    int index = 0;
    while (query.next() && records.size() < count) {
        BankRecord record;
        record.date = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        record.payee = query.value(1).toString();
        record.amount = query.value(2).toLongLong();
        record.memo = query.value(3).toString();
        record.category = query.value(4).toString();
        // Memo and category are not in the key: rows that differ only there count as repeats, and
        // the first one stays.
        const QString key = QStringLiteral("%1|%2|%3").arg(record.date.toJulianDay()).arg(record.amount).arg(record.payee);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // index counts distinct rows, not table rows: from 2 with count 3 returns the third to
        // fifth distinct ones.
        if (index++ >= from)
            records.append(record);
    }
    // The short list is still returned, so the caller has to compare its size.
    if (records.size() < count)
        std::fprintf(stderr, "bench: the ledger has only %d distinct bank rows\n", int(records.size()));
    return records;
}

bool writeCsv(const QString& path, const QList<BankRecord>& records)
{
    QString text = QStringLiteral("Date,Description,Amount,Memo,Category\n");
    for (const BankRecord& record : records) {
        text += QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(record.date.toString(kDateFormat), csvField(record.payee), amountText(record.amount),
                         csvField(record.memo), csvField(record.category));
    }
    return writeText(path, text);
}

bool writeQif(const QString& path, const QString& accountName, const QList<BankRecord>& records)
{
    QString text = QStringLiteral("!Account\nN%1\nTBank\n^\n!Type:Bank\n").arg(accountName);
    for (const BankRecord& record : records) {
        text += QStringLiteral("D%1\nT%2\nP%3\n").arg(record.date.toString(kDateFormat), amountText(record.amount),
                                                     record.payee);
        if (!record.memo.isEmpty())
            text += QStringLiteral("M%1\n").arg(record.memo);
        // The L line holds either a transfer or a category. The transfer goes first, its account
        // name in brackets to tell the two apart.
        if (!record.transferAccount.isEmpty())
            text += QStringLiteral("L[%1]\n").arg(record.transferAccount);
        else if (!record.category.isEmpty())
            text += QStringLiteral("L%1\n").arg(record.category);
        text += QStringLiteral("^\n");
    }
    return writeText(path, text);
}

}
