/*
 * Turns the text of a QIF file into plain records in one pass over its lines. The first character
 * of a line is its code and the rest its value; "!" lines choose the section, which decides what
 * the other codes mean, and "^" ends a record. Fields gather in locals of the callback form of
 * parse, and finishRecord files, skips or drops what has gathered before resetting it. An Auto
 * hint is settled by a scan of the whole text first, so dates are read under one order.
 * Transactions leave through the callback as they are finished; the list form of parse collects
 * them with a callback of its own.
 */
#include "util/QifParser.h"

#include "util/TextImport.h"

#include <QSet>
#include <QStringList>
#include <limits>

namespace {

// None is not a dead state: lines under it are read as transactions, so a file that starts with no
// "!" line still gives records.
enum class QifSection {
    Transactions = 0,
    Ignored = 1,
    AccountBlock = 2,
    CategoryList = 3,
    None = 4,
};

// Expects the name in lower case, as the comparisons are exact. An unlisted name counts as Bank,
// so its transactions are still read.
QifAccountType accountTypeFromSection(const QString& name)
{
    if (name == QLatin1String("ccard"))
        return QifAccountType::CCard;
    if (name == QLatin1String("invst"))
        return QifAccountType::Invst;
    if (name == QLatin1String("cash"))
        return QifAccountType::Cash;
    if (name == QLatin1String("oth a"))
        return QifAccountType::OthA;
    if (name == QLatin1String("oth l"))
        return QifAccountType::OthL;
    return QifAccountType::Bank;
}

// Sets the section of a "!" line; a transaction list also sets the type.
QifSection classifySection(const QString& header, QifAccountType& type)
{
    // type is written only for a transaction list. After any other "!" line it keeps the kind of
    // the last list, which a section of unknown name (None) then goes on using.
    const QString line = header.trimmed();
    static const QLatin1String typePrefix("!Type:");
    if (line.startsWith(typePrefix, Qt::CaseInsensitive)) {
        const QString name = line.mid(typePrefix.size()).trimmed().toLower();
        if (name == QLatin1String("cat"))
            return QifSection::CategoryList;
        static const QSet<QString> ignored = {
            QStringLiteral("class"), QStringLiteral("memorized"), QStringLiteral("tag"),
            QStringLiteral("security"), QStringLiteral("prices"),
        };
        if (ignored.contains(name))
            return QifSection::Ignored;
        type = accountTypeFromSection(name);
        return QifSection::Transactions;
    }
    if (line.startsWith(QLatin1String("!Account"), Qt::CaseInsensitive))
        return QifSection::AccountBlock;
    if (line.startsWith(QLatin1String("!Option"), Qt::CaseInsensitive)
        || line.startsWith(QLatin1String("!Clear"), Qt::CaseInsensitive))
        return QifSection::Ignored;
    return QifSection::None;
}

QString stripLine(QStringView line)
{
    // A byte order mark is not white space to trimmed(), so it is taken off here. Left in place,
    // it would be read as the code of the file's first line.
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == QChar(0xFEFF) || line.at(start) == u'\r'))
        ++start;
    return line.sliced(start).trimmed().toString();
}

// Calls f with every line of the text, in order, without copying the text
// or holding all its lines at once. CR, LF and CR LF all end a line; the
// empty lines this makes of CR LF carry nothing, as every blank line.
template <typename F>
void forEachLine(QStringView text, F f)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' || text.at(i) == u'\r') {
            f(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last line end, so a final line without one is not lost. It is empty when
    // the text ends in a line end.
    f(text.sliced(start));
}

// The numbers of a date text: separators unified, blanks removed, empty
// pieces dropped.
QStringList datePieces(const QString& text)
{
    // A year after an apostrophe comes out as a piece of its own: "12/25' 4" gives "12", "25",
    // "4".
    QString normal;
    normal.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'-' || c == u'.' || c == u'\'')
            normal.append(u'/');
        else if (!c.isSpace())
            normal.append(c);
    }
    return normal.split(u'/', Qt::SkipEmptyParts);
}

// One date that cannot be month first decides for the whole text: "25/12/2023" makes "03/04/2023"
// the 3rd of April too. Without such a date the answer is MonthFirst. D lines are looked at in
// whatever section they stand, so the text must have three pieces, with numbers first and third,
// to count.
QifDateHint autodetectDateHint(QStringView text)
{
    bool dayFirst = false;
    forEachLine(text, [&dayFirst](QStringView raw) {
        // forEachLine cannot be stopped early, so once the answer is known the remaining lines are
        // passed over here.
        if (dayFirst)
            return;
        const QString line = stripLine(raw);
        if (line.size() <= 1 || line.at(0) != u'D')
            return;
        const QStringList pieces = datePieces(line.mid(1).trimmed());
        // A date that starts with a four-digit year tells nothing about the order of day and month
        // in the others.
        if (pieces.size() < 3 || pieces.at(0).size() == 4)
            return;
        bool firstOk = false;
        bool thirdOk = false;
        const int first = pieces.at(0).toInt(&firstOk, 10);
        pieces.at(2).toInt(&thirdOk, 10);
        dayFirst = firstOk && thirdOk && first >= 13;
    });
    return dayFirst ? QifDateHint::DayFirst : QifDateHint::MonthFirst;
}

// An L or S value: "[Account]" is a transfer, anything after "/" a class.
void splitCategoryValue(const QString& value, QString& category, QString& transferAccount)
{
    // The class is cut off before the brackets are tested, so "[Savings]/Trip" is still a transfer
    // to Savings. One of the two outputs is filled and the other cleared, so a later line of the
    // same record replaces the earlier one whole.
    QString text = value.trimmed();
    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0)
        text = text.left(slash).trimmed();
    if (text.startsWith(u'[') && text.endsWith(u']')) {
        transferAccount = text.mid(1, text.size() - 2).trimmed();
        category.clear();
    } else {
        category = text;
        transferAccount.clear();
    }
}

// Reconciled implies cleared, so "R" sets both flags. An empty or unknown code changes nothing.
void applyClearedCode(const QString& value, QifTransaction& txn)
{
    if (value.isEmpty())
        return;
    const QChar code = value.at(0).toLower();
    if (code == u'x' || code == u'*' || code == u'c') {
        txn.cleared = true;
    } else if (code == u'r') {
        txn.cleared = true;
        txn.reconciled = true;
    }
}

// Decimal and grouping marks of an amount text; false when a grouping mark
// does not group in threes.
bool decideMarks(const QString& text, QChar& decimal, QChar& grouping)
{
    const qsizetype lastDot = text.lastIndexOf(u'.');
    const qsizetype lastComma = text.lastIndexOf(u',');
    decimal = QChar();
    grouping = QChar();
    // With both marks present the later one is the decimal: "1.234,56" has decimal "," and
    // grouping ".". The sizes of the groups are not checked in this case.
    if (lastDot >= 0 && lastComma >= 0) {
        decimal = lastDot > lastComma ? u'.' : u',';
        grouping = lastDot > lastComma ? u',' : u'.';
        return true;
    }
    if (lastDot < 0 && lastComma < 0)
        return true;
    const QChar mark = lastDot >= 0 ? u'.' : u',';
    const qsizetype at = lastDot >= 0 ? lastDot : lastComma;
    const qsizetype count = text.count(mark);
    // A lone mark is ambiguous. It groups when it occurs twice or more, or when exactly three
    // characters follow and something stands before it: "1,234" is 1234 whole units, while "12,34"
    // and ".500" hold decimals.
    const bool groups = count >= 2 || (at >= 1 && text.size() - at - 1 == 3);
    if (!groups) {
        decimal = mark;
        return true;
    }
    grouping = mark;
    const QStringList parts = text.split(mark);
    // The leading group may have one to three characters and the later ones exactly three, so
    // "1,23,456" and "1234,567" are refused rather than guessed at.
    if (parts.first().isEmpty() || parts.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() != 3)
            return false;
    }
    return true;
}

// Digits with at most one point, as cents: exact (no binary fractions),
// rounded half away from zero at the third decimal. Nothing when the
// magnitude does not fit in 64 bits, the bound Money::parse keeps too (the
// most negative value is left out, as it could not be negated).
std::optional<qint64> exactCents(const QString& number)
{
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(number) : QStringView(number).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(number).mid(point + 1);
    // parseAmount lets through only ASCII digits and points, so digitValue() is never -1 below. A
    // second point, as in "1,234.5.6", is still possible and is caught here.
    if (fraction.contains(u'.'))
        return std::nullopt;
    quint64 cents = 0;
    const auto append = [&cents](int digit) {
        // Tested before multiplying, as the product itself could wrap. cents * 10 + digit stays
        // within the signed maximum exactly when cents is at most (maximum - digit) / 10, rounded
        // down.
        if (cents > (quint64(std::numeric_limits<qint64>::max()) - quint64(digit)) / 10)
            return false;
        cents = cents * 10 + quint64(digit);
        return true;
    };
    for (const QChar digit : whole) {
        if (!append(digit.digitValue()))
            return std::nullopt;
    }
    // Two places are appended even when the text has fewer, which scales to cents: "12" gives 1200
    // and "12.5" gives 1250.
    for (qsizetype place = 0; place < 2; ++place) {
        if (!append(place < fraction.size() ? fraction.at(place).digitValue() : 0))
            return std::nullopt;
    }
    // Only the third decimal decides: "12.3456" gives 1234, then 1235 because of the 5. The number
    // has no sign yet, so rounding the magnitude up is rounding away from zero.
    if (fraction.size() > 2 && fraction.at(2).digitValue() >= 5) {
        if (cents == quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        ++cents;
    }
    return qint64(cents);
}

}

namespace QifParser {

std::optional<QDate> parseDate(const QString& text, QifDateHint hint)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Pieces past the third are ignored.
    const QStringList pieces = datePieces(trimmed);
    if (pieces.size() < 3)
        return std::nullopt;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = pieces.at(i).toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    int year = numbers[2];
    int month = numbers[0];
    int day = numbers[1];
    // A first piece of four characters is the year, whatever the hint says, and month and day
    // follow it.
    if (pieces.at(0).size() == 4) {
        year = numbers[0];
        month = numbers[1];
        // The Auto case matters to direct callers only, since parse settles the hint before it
        // reads a date.
        day = numbers[2];
    } else if (hint == QifDateHint::DayFirst || (hint == QifDateHint::Auto && numbers[0] > 12)) {
        day = numbers[0];
        month = numbers[1];
    }
    // Two-digit years fall between 1970 and 2069: 70 becomes 1970 and 69 becomes 2069.
    if (year >= 0 && year < 100)
        year += year >= 70 ? 1900 : 2000;
    // Ranges are left to QDate: with a month-first hint "25/12/2023" asks for month 25 and gives
    // no date.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<qint64> parseAmount(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    // Parentheses and a minus inside them cancel out: "(12.50)" is -1250, but "(-12.50)" is 1250.
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    static const QString currencySigns = QStringLiteral("$\u20AC\u00A3\u00A5\u00A2");
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        // Blanks and currency signs are dropped wherever they stand, before the sign is looked
        // for. So "$-5" and "-$5" read alike, and "1 234,56" loses the blank that groups it.
        if (!c.isSpace() && !currencySigns.contains(c))
            cleaned.append(c);
    }
    if (cleaned.isEmpty())
        return std::nullopt;
    // One leading sign is taken. A second one stays in the text and makes the digit loop below
    // refuse it.
    if (cleaned.startsWith(u'+')) {
        cleaned.remove(0, 1);
    } else if (cleaned.startsWith(u'-')) {
        cleaned.remove(0, 1);
        negative = !negative;
    }
    if (cleaned.isEmpty())
        return std::nullopt;

    QChar decimal;
    QChar grouping;
    if (!decideMarks(cleaned, decimal, grouping))
        return std::nullopt;
    QString number;
    number.reserve(cleaned.size());
    for (const QChar c : std::as_const(cleaned)) {
        // A null mark means the text has none. Without the isNull() tests a NUL character in the
        // text would match it and be accepted.
        if (!grouping.isNull() && c == grouping)
            continue;
        if (!decimal.isNull() && c == decimal)
            number.append(u'.');
        else if (c >= u'0' && c <= u'9')
            number.append(c);
        else
            return std::nullopt;
    }
    if (number.isEmpty() || number == QLatin1String("."))
        return std::nullopt;
    const std::optional<qint64> amount = exactCents(number);
    if (!amount)
        return std::nullopt;
    // The negation cannot overflow, as exactCents gives at most the largest positive value.
    return negative ? -*amount : *amount;
}

QString decodeBytes(const QByteArray& bytes)
{
    return TextImport::decodeBytes(bytes);
}

QifParseResult parse(const QString& text, QifDateHint hint)
{
    QList<QifTransaction> transactions;
    QifParseResult result =
        parse(text, hint, [&transactions](QifTransaction&& txn) { transactions.append(std::move(txn)); });
    result.transactions = std::move(transactions);
    return result;
}

QifParseResult parse(const QString& text, QifDateHint hint, const std::function<void(QifTransaction&&)>& take)
{
    QifParseResult result;
    // Must come before the first record is read, since a later date may settle how the earlier
    // ones are read.
    if (hint == QifDateHint::Auto)
        hint = autodetectDateHint(text);
    result.dateHint = hint;

    QifSection section = QifSection::None;
    QifAccountType accountType = QifAccountType::Bank;
    QString currentAccount;
    // The name read in an account block. It becomes currentAccount only when the block ends, and
    // then holds for the transactions that follow, across "!Type" lines, until another block names
    // an account.
    QString pendingAccount;
    QSet<QString> seenAccounts;

    QifTransaction txn;
    QifSplit split;
    QifCategory category;
    bool splitOpen = false;
    bool overlong = false; // a field past TextImport::kMaxFieldLength
    bool hasFields = false;
    bool hasDate = false;
    bool hasAmount = false;
    QString dateText;   // as written, to name an unreadable record
    QString amountText;
    QString overlongText;

    // recordsRead goes up first, so the place stored for the first skipped record counts from 1
    // and includes that record.
    const auto skipRecord = [&](const QString& text) {
        ++result.skippedRecords;
        ++result.recordsRead;
        if (result.firstSkippedRecord == 0) {
            result.firstSkippedRecord = result.recordsRead;
            result.firstSkippedText = text;
        }
    };
    const auto clearRecord = [&] {
        txn = QifTransaction();
        overlong = false;
        hasFields = false;
        hasDate = false;
        hasAmount = false;
        dateText.clear();
        amountText.clear();
        overlongText.clear();
    };

    // A split is held apart until the next S line or the end of the record, because its memo and
    // amount come on later lines.
    const auto flushSplit = [&] {
        if (!splitOpen)
            return;
        txn.splits.append(split);
        split = QifSplit();
        splitOpen = false;
    };

    // Runs at "^", at a "!" line and at the end of the text. It acts on the section in force while
    // the fields were read, so it must be called before section changes. Called with nothing
    // gathered, it adds no record.
    const auto finishRecord = [&] {
        flushSplit();
        if (overlong && section != QifSection::Ignored) {
            // No bank writes such a field: the record is counted, not used.
            // The transactions after an unusable account block belong to
            // no account rather than to the one named before it.
            skipRecord(overlongText);
            if (section == QifSection::AccountBlock) {
                currentAccount.clear();
                pendingAccount.clear();
            }
            category = QifCategory();
            clearRecord();
            return;
        }
        switch (section) {
        case QifSection::AccountBlock:
            // A block that gave no name leaves the account before it in force.
            if (!pendingAccount.isEmpty()) {
                currentAccount = pendingAccount;
                pendingAccount.clear();
            }
            break;
        case QifSection::CategoryList:
            if (hasFields && !category.name.isEmpty())
                result.categories.append(category);
            category = QifCategory();
            break;
        case QifSection::Ignored:
            if (hasFields)
                ++result.metadataRecords;
            break;
        case QifSection::Transactions:
        case QifSection::None:
            // A "^" with no field before it is neither read nor skipped.
            if (!hasFields)
                break;
            if (!hasDate || !hasAmount) {
                // Names the part that failed: the amount text when the date was good, else the
                // date text. Either is empty when the record had no such line.
                skipRecord(hasDate ? amountText : dateText);
                break;
            }
            txn.account = currentAccount;
            ++result.recordsRead;
            // The account is set before the record is moved out. From here txn may not be read
            // until clearRecord gives it a fresh value.
            take(std::move(txn));
            // An account is listed only once a usable transaction belongs to it, with the spelling
            // and the section type in force at that first one. Blocks without transactions do not
            // appear.
            if (!currentAccount.isEmpty()) {
                const QString folded = currentAccount.toLower();
                if (!seenAccounts.contains(folded)) {
                    seenAccounts.insert(folded);
                    result.accounts.append({currentAccount, accountType});
                }
            }
            break;
        }
        clearRecord();
    };

    // A date or amount that cannot be read leaves an earlier good one of the same record standing,
    // while a later readable one replaces it.
    const auto readTransactionLine = [&](QChar code, const QString& value) {
        switch (code.unicode()) {
        case u'D':
            dateText = value;
            if (const auto date = parseDate(value, hint)) {
                txn.date = *date;
                hasDate = true;
            }
            break;
        case u'T':
        case u'U':
            amountText = value;
            if (const auto amount = parseAmount(value)) {
                txn.amount = *amount;
                hasAmount = true;
            }
            break;
        case u'P': txn.payee = value; break;
        case u'M': txn.memo = value; break;
        case u'N': txn.number = value; break;
        case u'C': applyClearedCode(value, txn); break;
        case u'L': splitCategoryValue(value, txn.category, txn.transferAccount); break;
        case u'A': break;
        case u'Y': txn.security = value; break;
        case u'S':
            // An S line both closes the split before it and opens the next, so the E and "$" lines
            // after it belong to the newest split.
            flushSplit();
            splitOpen = true;
            splitCategoryValue(value, split.category, split.transferAccount);
            break;
        case u'E':
            if (splitOpen)
                split.memo = value;
            break;
        case u'$':
            if (splitOpen) {
                if (const auto amount = parseAmount(value))
                    split.amount = *amount;
            } else {
                // Before any S line "$" is the amount of the record itself, as T and U are.
                amountText = value;
                if (const auto amount = parseAmount(value)) {
                    txn.amount = *amount;
                    hasAmount = true;
                }
            }
            break;
        default:
            // Leaves hasFields alone, so a record made only of such lines counts as empty and not
            // as skipped.
            return; // quantity, price, commission and the like: not a field
        }
        hasFields = true;
    };

    forEachLine(text, [&](QStringView raw) {
        const QString line = stripLine(raw);
        if (line.isEmpty())
            return;
        const QChar code = line.at(0);
        const QString value = line.mid(1).trimmed();
        if (code == u'!') {
            // A "!" line also ends a record that lacks its "^". classifySection may overwrite
            // accountType, so the record is finished first, under its own section and type.
            finishRecord();
            section = classifySection(line, accountType);
            return;
        }
        if (code == u'^') {
            finishRecord();
            return;
        }
        // Tested before the section is looked at, so no overlong value is stored in a record.
        // hasFields is set so that an ignored list still counts the record; elsewhere finishRecord
        // skips it whole.
        if (value.size() > TextImport::kMaxFieldLength) {
            if (!overlong)
                overlongText = value;
            overlong = true;
            hasFields = true;
            return;
        }
        switch (section) {
        // Only the name is used; the kind of account comes from the "!Type" line of its
        // transactions.
        case QifSection::AccountBlock:
            if (code == u'N')
                pendingAccount = value;
            hasFields = true;
            break;
        // The codes have other meanings here than in a transaction: D is a description, not a
        // date, and E marks an expense, not a split memo.
        case QifSection::CategoryList:
            if (code == u'N')
                category.name = value;
            else if (code == u'D')
                category.description = value;
            else if (code == u'I')
                category.isIncome = true;
            else if (code == u'E')
                category.isIncome = false;
            hasFields = true;
            break;
        case QifSection::Ignored:
            hasFields = true;
            break;
        case QifSection::Transactions:
        case QifSection::None:
            readTransactionLine(code, value);
            break;
        }
    });
    // The last record may lack its "^"; without this call it would be lost.
    finishRecord();
    return result;
}

}
