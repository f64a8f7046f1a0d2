#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// How a date whose first part is not a four-digit year is read.
enum class QifDateHint {
    Auto = 0,       // per date: a first number above 12 means day first
    MonthFirst = 1,
    DayFirst = 2,
};

// The kind of a transaction section ("!Type:Bank", "!Type:CCard", ...).
enum class QifAccountType {
    Bank = 0,
    CCard = 1,
    Invst = 2,
    Cash = 3,
    OthA = 4,
    OthL = 5,
};

struct QifSplit {
    QString category;        // empty when the split is a transfer
    QString transferAccount; // "[Name]" of the S line, without brackets
    QString memo;
    qint64 amount = 0;       // cents
};

struct QifTransaction {
    QDate date;
    QString payee;
    qint64 amount = 0; // cents, negative = money out
    QString memo;
    QString category;
    QString transferAccount;
    QString number; // check number, or the action of an investment record
    QString security;
    bool cleared = false;
    bool reconciled = false;
    QList<QifSplit> splits;
    QString account; // account block in force; empty when the file named none
};

struct QifCategory {
    QString name;
    QString description;
    bool isIncome = false;
};

struct QifAccountInfo {
    QString name;
    QifAccountType type = QifAccountType::Bank;
};

struct QifParseResult {
    QList<QifTransaction> transactions;
    QList<QifCategory> categories;
    int skippedRecords = 0;  // transaction records without a valid date or amount
    int recordsRead = 0;     // records handed over or skipped
    int firstSkippedRecord = 0; // its place among those, from 1; 0 = none skipped
    QString firstSkippedText;   // its date text, else its amount text (or its overlong field)
    int metadataRecords = 0; // records of lists that are not imported
    QList<QifAccountInfo> accounts; // distinct (any letter case), by first transaction
    QifDateHint dateHint = QifDateHint::MonthFirst; // never Auto after a parse
};

// Reads one QIF file's text into plain records. Never fails: whatever it
// cannot use is counted.
namespace QifParser {

QifParseResult parse(const QString& text, QifDateHint hint);
// The same, handing each transaction to take as it is read instead of
// collecting them in the result, for a caller that keeps them its own way
// (a large file is then never held in two lists at once).
QifParseResult parse(const QString& text, QifDateHint hint, const std::function<void(QifTransaction&&)>& take);
std::optional<QDate> parseDate(const QString& text, QifDateHint hint);
// Cents; accepts either decimal mark, grouping, currency signs and
// parentheses for negatives. Exact to the cent (a third decimal rounds
// half away from zero); nothing when the cents do not fit in 64 bits.
std::optional<qint64> parseAmount(const QString& text);
QString decodeBytes(const QByteArray& bytes);

}
