/*
 * Reads the text in one pass, a character at a time, with a single flag for being inside quotes.
 * There, commas and line breaks are ordinary text; outside, they close the field or the row.
 */
#include "util/CsvParser.h"

namespace CsvParser {

QList<QStringList> parse(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool inQuotes = false;

    const auto endField = [&] {
        row.append(field.trimmed());
        field.clear();
    };
    // A blank line gives a row of one empty field; it carries nothing.
    const auto endRow = [&] {
        if (!row.isEmpty() && !(row.size() == 1 && row.first().isEmpty()))
            rows.append(row);
        row.clear();
    };

    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"') {
                // Two quotes in a row stand for one: "a ""b""" gives a "b". The second is skipped
                // so that it does not end the quoting.
                if (i + 1 < size && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endField();
            endRow();
        } else if (c != u'\r') {
            field.append(c);
        }
    }

    // Picks up a last line without a line break. After a final line break both are empty, so no
    // extra row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        endField();
        rows.append(row);
    }
    return rows;
}

}
