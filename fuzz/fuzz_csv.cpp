// Any bytes through the CSV path of the import: decoding, rows, then the
// date and amount readers on the fields.
#include "services/ImportRules.h"
#include "util/CsvParser.h"
#include "util/TextImport.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

bool isAmountText(const QString& field)
{
    for (const QChar ch : field) {
        if (!(ch.isSpace() || (ch >= u'0' && ch <= u'9') || QStringLiteral("$,.+-").contains(ch)))
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TextImport::decodeBytes(bytes);

    // Strict UTF-8 survives a round trip unchanged (Qt's reader drops a
    // leading mark, so leave those out).
    if (TextImport::isValidUtf8(bytes) && !bytes.startsWith("\xEF\xBB\xBF")
        && QString::fromUtf8(bytes).toUtf8() != bytes)
        abort();
    // Whatever the bytes, the text is Unicode: no surrogate without its pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            abort();
    }
    // The code page never drops or merges bytes.
    if (TextImport::decodeCp1252(bytes).size() != bytes.size())
        abort();

    const QList<QStringList> rows = CsvParser::parse(text);
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            abort();
        for (const QString& field : row) {
            if (field != field.trimmed())
                abort();
            // An amount is read from decimal digits only: never from an
            // exponent, a hexadecimal number, "inf" or "nan".
            if (ImportRules::parseCsvAmount(field) && !isAmountText(field))
                abort();
        }
        // A two-digit year always lands in 1970 to 2069.
        const QDate date = ImportRules::parseDate(row.first(), QStringLiteral("MM/dd/yy"));
        if (date.isValid() && (date.year() < 1970 || date.year() > 2069))
            abort();
        ImportRules::parseDateLenient(row.first());
        if (row.size() > 1) {
            ImportRules::parseDate(row.first(), row.at(1)); // any format the user might map
            const QString oneDigit = ImportRules::oneDigitForm(row.at(1));
            if (!oneDigit.isEmpty())
                ImportRules::parseDate(row.first(), oneDigit);
        }
    }
    return 0;
}
