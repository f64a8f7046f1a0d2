#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

struct zip;
struct z_stream_s;

// Reads a ZIP archive held in memory, entry by entry, by index. Nothing is
// ever extracted to disk, and an entry is read only up to a limit, so an
// archive cannot make the reader allocate more than its caller allows.
class ZipReader
{
public:
    enum class Status {
        Ok,
        NotZip, // the bytes hold no ZIP archive at all
        Failed, // a ZIP archive that cannot be opened
    };
    enum class ReadStatus {
        Ok,
        TooLarge,
        Failed,
    };

    explicit ZipReader(const QByteArray& data);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    Status status() const { return m_status; }
    qint64 count() const;
    QString name(qint64 index) const;
    // The uncompressed size the archive states for the entry, or -1 when
    // it states none.
    qint64 statedSize(qint64 index) const;
    // Exact, case-sensitive match of the whole path; -1 when absent.
    qint64 indexOf(const QString& name) const;
    // Reads the whole entry into `data`; TooLarge as soon as it holds more
    // than `limit` bytes. `data` is empty unless the result is Ok.
    ReadStatus read(qint64 index, qint64 limit, QByteArray* data) const;

private:
    ReadStatus inflateEntry(qint64 index, qint64 size, quint32 crc, qint64 limit, QByteArray* data) const;
    ReadStatus readThroughLibzip(qint64 index, qint64 limit, QByteArray* data) const;

    QByteArray m_data;
    // Deflated entries are inflated with one reused stream rather than a
    // new one per entry.
    std::unique_ptr<z_stream_s> m_inflate;
    bool m_inflateReady = false;
    struct zip* m_zip = nullptr;
    Status m_status = Status::Failed;
};
