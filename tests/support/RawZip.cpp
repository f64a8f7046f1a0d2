/*
 * Assembles a ZIP archive in memory: deflated() and stored() prepare entries, and build() writes
 * them as local headers with data, then the central directory, then the end record. The sizes and
 * checksums in the headers come from the Entry fields and are not recomputed, so a test can alter
 * an entry before building.
 */
#include "support/RawZip.h"

#include <QtEndian>

namespace RawZip {

namespace {

quint32 crc32(const QByteArray& data)
{
    static quint32 table[256];
    static bool ready = false;
    // The table for the byte-wise CRC is filled on the first call and kept for later ones.
    if (!ready) {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    // CRC-32 starts with all bits set and inverts the result at the end; readers compare against
    // exactly this form.
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Version needed, flags, method, time, date, CRC and sizes: the part that
// local and central headers share.
void putCommon(QByteArray& out, const Entry& entry)
{
    put16(out, 20);
    put16(out, 0);
    put16(out, entry.method);
    put16(out, 0);
    put16(out, 0x21);
    put32(out, entry.crc);
    put32(out, quint32(entry.compressed.size()));
    put32(out, entry.statedSize);
    put16(out, quint16(entry.name.size()));
    put16(out, 0);
}

}

Entry deflated(const QByteArray& name, const QByteArray& data)
{
    // qCompress gives a 4-byte size, a 2-byte zlib header, the raw deflate
    // stream and a 4-byte checksum.
    const QByteArray zlib = qCompress(data, 9);
    // The 6 leading and 4 trailing bytes go, 10 in all: of a 30-byte result, mid(6, 20) keeps the
    // raw deflate stream.
    return {name, zlib.mid(6, zlib.size() - 10), crc32(data), quint32(data.size()), 8};
}

Entry stored(const QByteArray& name, const QByteArray& data)
{
    return {name, data, crc32(data), quint32(data.size()), 0};
}

QByteArray build(const QList<Entry>& entries)
{
    QByteArray out;
    QList<quint32> offsets;
    for (const Entry& entry : entries) {
        // Noted before the local header is written, because the central directory must point at
        // the header's first byte.
        offsets << quint32(out.size());
        put32(out, 0x04034b50);
        putCommon(out, entry);
        out += entry.name;
        out += entry.compressed;
    }
    const quint32 directoryOffset = quint32(out.size());
    for (int i = 0; i < entries.size(); ++i) {
        put32(out, 0x02014b50);
        put16(out, 20);
        putCommon(out, entries.at(i));
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, 0); // external attributes
        put32(out, offsets.at(i));
        out += entries.at(i).name;
    }
    // Measured before the end record is appended, so it covers the central directory alone.
    const quint32 directorySize = quint32(out.size()) - directoryOffset;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

}
