// Any bytes through the CSV path of the import: decoding, then rows.
#include "util/CsvParser.h"
#include "util/TextImport.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TextImport::decodeBytes(bytes);

    // Strict UTF-8 survives a round trip unchanged (Qt's reader drops a
    // leading mark, so leave those out).
    if (TextImport::isValidUtf8(bytes) && !bytes.startsWith("\xEF\xBB\xBF")
        && QString::fromUtf8(bytes).toUtf8() != bytes)
        abort();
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
        }
    }
    return 0;
}
