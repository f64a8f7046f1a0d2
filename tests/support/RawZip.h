#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Writes ZIP archives byte by byte, for archives that a well-behaved
// writer would never make: entries whose stated size is not what they
// hold, or that inflate far beyond their compressed size.
namespace RawZip {

struct Entry {
    QByteArray name;
    QByteArray compressed; // the entry's data as stored in the archive
    quint32 crc = 0;
    quint32 statedSize = 0; // uncompressed size written into the headers
    quint16 method = 8;     // 8 deflate, 0 stored
};

// Deflates `data`; the entry states its true size.
Entry deflated(const QByteArray& name, const QByteArray& data);
Entry stored(const QByteArray& name, const QByteArray& data);
QByteArray build(const QList<Entry>& entries);

}
