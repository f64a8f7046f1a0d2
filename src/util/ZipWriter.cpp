/*
 * Builds a ZIP archive in memory in two stages. addFile() deflates the data at once and gives
 * libzip a callback source that owns the result; finish() closes the archive, at which point
 * libzip pulls those bytes through the callback into m_source, and then copies the finished
 * archive out of it. The deflated entries therefore stay in memory until finish() or the
 * destructor. After finish() the writer is closed, and addFile() returns false.
 */
#include "util/ZipWriter.h"

#include <QDebug>
#include <cstring>
#include <ctime>
#include <zip.h>
#include <zlib.h>

namespace {

// An entry deflated in advance. libzip copies data whose source states a
// compression method, size and CRC as it stands, without compressing again.
struct Deflated {
    QByteArray data;
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    time_t mtime = 0;
    qsizetype position = 0;
};

// libzip drives this callback: it asks for the stat, opens, reads until a read returns 0, closes,
// and at last frees. A return of -1 signals an error.
zip_int64_t deflatedSource(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* entry = static_cast<Deflated*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // With 100 bytes left and room for 64, the reads return 64, then 36, then 0, which marks
        // the end.
        const qsizetype count = qsizetype(qMin<zip_uint64_t>(length, zip_uint64_t(entry->data.size() - entry->position)));
        std::memcpy(data, entry->data.constData() + entry->position, size_t(count));
        entry->position += count;
        return count;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t))
            return -1;
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        // The size, CRC and method must all be flagged valid, or libzip could not take the data as
        // already compressed.
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
        stat->size = entry->size;
        stat->comp_size = zip_uint64_t(entry->data.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = entry->crc;
        stat->mtime = entry->mtime;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        if (length < 2 * sizeof(int))
            return -1;
        int* codes = static_cast<int*>(data);
        codes[0] = ZIP_ER_INTERNAL;
        codes[1] = 0;
        return 2 * sizeof(int);
    }
    case ZIP_SOURCE_FREE:
        // The source owns the entry, so this is where it is deleted once libzip has taken the
        // source.
        delete entry;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list of commands ends with -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

}

ZipWriter::ZipWriter()
    : m_deflate(std::make_unique<z_stream>())
{
    zip_error_t error;
    zip_error_init(&error);
    m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (m_source)
        m_zip = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
    if (m_zip) {
        // The archive would free the buffer when it closes; its bytes are
        // read back afterwards.
        zip_source_keep(m_source);
    } else {
        qWarning() << "ZipWriter: cannot create archive:" << zip_error_strerror(&error);
        if (m_source)
            zip_source_free(m_source);
        m_source = nullptr;
    }
    zip_error_fini(&error);
    m_deflateReady = deflateInit2(m_deflate.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                                  Z_DEFAULT_STRATEGY)
        == Z_OK;
}

ZipWriter::~ZipWriter()
{
    // The archive goes first and drops its own hold on the buffer; the reference kept in the
    // constructor is released after it. finish() nulls what it has already released.
    if (m_zip)
        zip_discard(m_zip);
    if (m_source)
        zip_source_free(m_source);
    if (m_deflateReady)
        deflateEnd(m_deflate.get());
}

bool ZipWriter::addFile(const QString& name, const QByteArray& data)
{
    if (!m_zip || !m_deflateReady || deflateReset(m_deflate.get()) != Z_OK)
        return false;

    auto* entry = new Deflated;
    entry->size = zip_uint64_t(data.size());
    entry->crc = zip_uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    entry->mtime = std::time(nullptr);
    // deflateBound() gives the worst-case size, so a single deflate() call with Z_FINISH can
    // complete. The array is cut to the real length afterwards.
    entry->data.resize(qsizetype(deflateBound(m_deflate.get(), uLong(data.size()))));
    m_deflate->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    m_deflate->avail_in = uInt(data.size());
    m_deflate->next_out = reinterpret_cast<Bytef*>(entry->data.data());
    m_deflate->avail_out = uInt(entry->data.size());
    if (deflate(m_deflate.get(), Z_FINISH) != Z_STREAM_END) {
        delete entry;
        return false;
    }
    entry->data.resize(qsizetype(m_deflate->total_out));

    zip_source_t* source = zip_source_function(m_zip, deflatedSource, entry);
    if (!source) {
        // No source exists yet to own the entry, so it is deleted directly.
        delete entry;
        return false;
    }
    if (zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        qWarning() << "ZipWriter: cannot add" << name << zip_strerror(m_zip);
        // A failed add leaves the source with the caller. Freeing it runs ZIP_SOURCE_FREE, which
        // deletes the entry, so a delete here would be a second one.
        zip_source_free(source);
        return false;
    }
    return true;
}

QByteArray ZipWriter::finish()
{
    if (!m_zip)
        return {};
    if (zip_close(m_zip) < 0) {
        qWarning() << "ZipWriter: cannot write archive:" << zip_strerror(m_zip);
        // A failed zip_close() leaves the archive open, so it must still be discarded. m_source is
        // left to the destructor.
        zip_discard(m_zip);
        m_zip = nullptr;
        return {};
    }
    // zip_close() has freed the archive, and the destructor must not discard it again.
    m_zip = nullptr;

    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(m_source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(m_source) == 0) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
        zip_source_close(m_source);
        // A short read would be a truncated archive, so it is reported as an empty result.
        if (read != zip_int64_t(stat.size))
            bytes.clear();
    }
    zip_source_free(m_source);
    m_source = nullptr;
    return bytes;
}
