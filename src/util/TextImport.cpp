/*
 * Reads a bank file into memory under a size bound, then turns its bytes into text. The two steps
 * are separate calls: readFile hands back raw bytes, and decodeBytes picks one decoder from the
 * leading bytes or, without a mark, from a check of the whole content. Nothing is shared between
 * calls.
 */
#include "util/TextImport.h"

#include "util/Utf16.h"

#include <QDebug>
#include <QFile>
#include <QStringDecoder>

namespace {

bool startsWith(const QByteArray& bytes, const char* prefix, int length)
{
    // The size test comes first, so std::equal cannot read past an array shorter than the prefix.
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.constData());
}

// The byte-order mark must already be cut off. The little-endian bytes 41 00 42 give "A" and then
// U+FFFD for the odd byte.
QString decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    // The decoder keeps a byte left over at the end for more input that
    // never comes; it is a broken character all the same.
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    Utf16::replaceLoneSurrogates(text);
    return text;
}

constexpr qint64 kReadChunk = 1024 * 1024;

// Lets a reader record the reason and return in one statement; a null refusal is allowed.
std::nullopt_t refused(TextImport::Refusal why, TextImport::Refusal* refusal)
{
    if (refusal)
        *refusal = why;
    return std::nullopt;
}

std::nullopt_t refuseLarge(const QString& path, TextImport::Refusal* refusal)
{
    qWarning().noquote() << "Import: refused" << path << "as larger than 256 MiB";
    return refused(TextImport::Refusal::TooLarge, refusal);
}

// Windows-1252 for 0x80..0x9F; the undefined bytes stay their C1 controls.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}

namespace TextImport {

std::optional<QByteArray> readFile(const QString& path, Refusal* refusal)
{
    // Clears a reason left in the caller's variable by an earlier read.
    if (refusal)
        *refusal = Refusal::None;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Refusal::Unreadable, refusal);
    if (!file.isSequential()) {
        if (file.size() > kMaxFileBytes)
            return refuseLarge(path, refusal);
        return file.readAll();
    }
    // A pipe or device tells no size: read it up to the bound and no further.
    QByteArray bytes;
    for (;;) {
        const QByteArray chunk = file.read(kReadChunk);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        // Tested after each chunk, so the buffer passes the bound by at most one chunk of 1 MiB.
        if (bytes.size() > kMaxFileBytes)
            return refuseLarge(path, refusal);
    }
    return bytes;
}

QString decodeBytes(const QByteArray& bytes)
{
    const QByteArrayView view(bytes);
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        QString text = QString::fromUtf8(view.sliced(3));
        Utf16::replaceLoneSurrogates(text);
        return text;
    }
    if (startsWith(bytes, "\xFF\xFE", 2))
        return decodeUtf16(view.sliced(2), QStringConverter::Utf16LE);
    if (startsWith(bytes, "\xFE\xFF", 2))
        return decodeUtf16(view.sliced(2), QStringConverter::Utf16BE);
    // The check must come before decoding, because fromUtf8 does not fail but puts in U+FFFD. The
    // bytes E9 74 are not UTF-8 and so become "ét" through Windows-1252.
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeCp1252(bytes);
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t value = 0;
        // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and is
        // refused as over-long.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2; value = lead & 0x1F; minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3; value = lead & 0x0F; minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4; value = lead & 0x07; minimum = 0x10000;
        } else {
            return false;
        }
        // Keeps data[i + k] below within the array.
        if (size - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = data[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC runs through 0x2 and 0x82 to 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed; uncast, 0x80 could compare as negative and miss the table.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(kCp1252High[byte - 0x80]));
        else
            text.append(QChar(char16_t(byte)));
    }
    return text;
}

}
