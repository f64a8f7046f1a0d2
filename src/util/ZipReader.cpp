/*
 * Opens an in-memory ZIP archive with libzip and hands out its entries by index. The constructor
 * settles m_status once, and without an open archive the lookups return empty, zero or -1 and
 * read() fails. read() picks one of two paths from the entry's directory data: plain deflated
 * entries are inflated here with the shared zlib stream, and the rest go through libzip's own
 * decoder. Both paths use m_zip, and the first also rewinds m_inflate although the methods are
 * const, so calls on one reader must not overlap.
 */
#include "util/ZipReader.h"

#include <limits>
#include <zip.h>
#include <zlib.h>

ZipReader::ZipReader(const QByteArray& data)
    : m_data(data)
    , m_inflate(std::make_unique<z_stream>())
{
    // Negative window bits select raw deflate, which is how ZIP stores entries, without zlib's
    // header and checksum. If this fails, read() still works through libzip.
    m_inflateReady = inflateInit2(m_inflate.get(), -MAX_WBITS) == Z_OK;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. They belong to m_data, which must stay unchanged
    // for as long as m_zip is open.
    zip_source_t* source = zip_source_buffer_create(m_data.constData(), zip_uint64_t(m_data.size()), 0, &error);
    if (source) {
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller.
        if (!m_zip)
            zip_source_free(source);
    }
    if (m_zip)
        m_status = Status::Ok;
    else
        m_status = zip_error_code_zip(&error) == ZIP_ER_NOZIP ? Status::NotZip : Status::Failed;
    zip_error_fini(&error);
}

ZipReader::~ZipReader()
{
    if (m_zip)
        zip_discard(m_zip);
    if (m_inflateReady)
        inflateEnd(m_inflate.get());
}

qint64 ZipReader::count() const
{
    return m_zip ? qint64(zip_get_num_entries(m_zip, 0)) : 0;
}

QString ZipReader::name(qint64 index) const
{
    if (!m_zip)
        return {};
    // libzip guesses the encoding of names not marked as UTF-8 and returns them converted to
    // UTF-8.
    const char* text = zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    return text ? QString::fromUtf8(text) : QString();
}

qint64 ZipReader::statedSize(qint64 index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!m_zip || zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return -1;
    // A stated size beyond what qint64 holds is as good as infinite.
    return stat.size > zip_uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                        : qint64(stat.size);
}

qint64 ZipReader::indexOf(const QString& name) const
{
    if (!m_zip)
        return -1;
    return qint64(zip_name_locate(m_zip, name.toUtf8().constData(), 0));
}

ZipReader::ReadStatus ZipReader::read(qint64 index, qint64 limit, QByteArray* data) const
{
    data->clear();
    if (!m_zip)
        return ReadStatus::Failed;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A -1 from indexOf() turns into a huge unsigned index here, which libzip rejects, so it ends
    // as Failed.
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0)
        return ReadStatus::Failed;
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC
        | ZIP_STAT_ENCRYPTION_METHOD;
    // zlib counts in uInt, so both sizes must fit; the strict comparison on the stated size leaves
    // room for the extra byte that inflateEntry() adds.
    if (m_inflateReady && (stat.valid & needed) == needed && stat.comp_method == ZIP_CM_DEFLATE
        && stat.encryption_method == ZIP_EM_NONE && stat.comp_size <= zip_uint64_t(m_data.size())
        && stat.comp_size < std::numeric_limits<uInt>::max() && stat.size < std::numeric_limits<uInt>::max()) {
        // Checked before anything is allocated, because inflateEntry() sizes its buffer from the
        // stated size.
        if (stat.size > zip_uint64_t(limit))
            return ReadStatus::TooLarge;
        return inflateEntry(index, qint64(stat.size), stat.crc, limit, data);
    }
    return readThroughLibzip(index, limit, data);
}

ZipReader::ReadStatus ZipReader::inflateEntry(qint64 index, qint64 size, quint32 crc, qint64 limit,
                                              QByteArray* data) const
{
    // The compressed bytes as stored, then inflated here; the result must
    // match the size and CRC that the archive states.
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), ZIP_FL_COMPRESSED);
    if (!file)
        return ReadStatus::Failed;
    QByteArray compressed;
    char buffer[65536];
    zip_int64_t got = 0;
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
        compressed.append(buffer, qsizetype(got));
    zip_fclose(file);
    // The stream still holds the state of the previous entry and must be reset before new input is
    // set.
    if (got < 0 || inflateReset(m_inflate.get()) != Z_OK)
        return ReadStatus::Failed;

    // One byte more than the stated size shows an entry that holds more.
    data->resize(qsizetype(size) + 1);
    m_inflate->next_in = reinterpret_cast<Bytef*>(compressed.data());
    m_inflate->avail_in = uInt(compressed.size());
    m_inflate->next_out = reinterpret_cast<Bytef*>(data->data());
    m_inflate->avail_out = uInt(data->size());
    const int result = inflate(m_inflate.get(), Z_FINISH);
    const qint64 produced = qint64(m_inflate->total_out);
    // With a stated size of 10 the buffer holds 11 bytes, so a longer entry stops at 11. That is
    // TooLarge under a limit of 10, but Failed under a limit of 100, since the archive contradicts
    // itself.
    if (produced > size) {
        data->clear();
        return produced > limit ? ReadStatus::TooLarge : ReadStatus::Failed;
    }
    data->resize(qsizetype(produced));
    if (result != Z_STREAM_END || produced != size
        || crc32(0, reinterpret_cast<const Bytef*>(data->constData()), uInt(data->size())) != crc) {
        data->clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

ZipReader::ReadStatus ZipReader::readThroughLibzip(qint64 index, qint64 limit, QByteArray* data) const
{
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        return ReadStatus::Failed;

    ReadStatus status = ReadStatus::Ok;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            status = ReadStatus::Failed;
            break;
        }
        if (got == 0)
            break;
        // Tested before appending, so the array never grows past the limit. With a limit of
        // 100,000, a first block of 65,536 bytes is kept and a second full one gives TooLarge.
        if (qint64(data->size()) + got > limit) {
            status = ReadStatus::TooLarge;
            break;
        }
        data->append(buffer, qsizetype(got));
    }
    // Closing can report an error that the reads did not; an earlier TooLarge is kept.
    if (zip_fclose(file) != 0 && status == ReadStatus::Ok)
        status = ReadStatus::Failed;
    if (status != ReadStatus::Ok)
        data->clear();
    return status;
}
