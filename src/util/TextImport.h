#pragma once

#include <QByteArray>
#include <QString>

// Turns the raw bytes of a bank file into text without asking the user:
// a byte-order mark wins, then strict UTF-8, then Windows-1252. Never fails;
// bad input gives odd text.
namespace TextImport {

QString decodeBytes(const QByteArray& bytes);

// Strict UTF-8: no over-long forms, no surrogates, nothing above U+10FFFF,
// no sequence cut off by the end. An empty array is valid.
bool isValidUtf8(const QByteArray& bytes);

// One character per byte; the five bytes Windows-1252 leaves undefined map
// to the C1 controls of the same value.
QString decodeCp1252(const QByteArray& bytes);

}
