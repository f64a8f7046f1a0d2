#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads bank files and turns their raw bytes into text without asking the
// user: a byte-order mark wins, then strict UTF-8, then Windows-1252. Never
// fails; bad input gives odd text, but always valid Unicode.
namespace TextImport {

// No bank statement comes near this; a larger file is refused unread.
constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;
// No bank record's field is longer; a record with a longer one is skipped.
constexpr qsizetype kMaxFieldLength = 65536;

// Why readFile gave nothing.
enum class Refusal {
    None,
    TooLarge,   // above kMaxFileBytes
    Unreadable, // missing, or could not be opened
};

// The bytes of a bank file; nothing when it cannot be opened, or when it
// is larger than kMaxFileBytes, which is refused before it is read and
// logged. refusal, when given, says which (None after a read).
std::optional<QByteArray> readFile(const QString& path, Refusal* refusal = nullptr);

// Invalid sequences (lone or reversed surrogates, a cut-off UTF-16 unit,
// malformed UTF-8 after its mark) become U+FFFD.
QString decodeBytes(const QByteArray& bytes);

// Strict UTF-8: no over-long forms, no surrogates, nothing above U+10FFFF,
// no sequence cut off by the end. An empty array is valid.
bool isValidUtf8(const QByteArray& bytes);

// One character per byte; the five bytes Windows-1252 leaves undefined map
// to the C1 controls of the same value.
QString decodeCp1252(const QByteArray& bytes);

}
