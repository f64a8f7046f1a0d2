#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits CSV text into rows of trimmed text fields: comma delimiter, double
// quote, LF line breaks (CR dropped outside quotes). Rows may differ in
// length; checking them is the caller's concern.
namespace CsvParser {

QList<QStringList> parse(const QString& text);

}
