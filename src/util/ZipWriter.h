#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct zip;
struct zip_source;
struct z_stream_s;

// Builds a ZIP archive in memory. Entries are deflated at zlib's default
// level; ZIP64 records are written when the archive needs them, so the
// number of entries is not limited to 65,535.
class ZipWriter
{
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // The name is stored as given, in UTF-8; callers keep it free of paths
    // that could climb out of a folder.
    bool addFile(const QString& name, const QByteArray& data);
    // Compresses and closes the archive and returns its bytes; empty when
    // the archive could not be written. The writer is closed afterwards.
    QByteArray finish();

private:
    struct zip* m_zip = nullptr;
    struct zip_source* m_source = nullptr;
    // One deflate stream serves every entry: libzip would set up a new one,
    // a quarter of a megabyte, for each of what may be 100,000 small files.
    std::unique_ptr<z_stream_s> m_deflate;
    bool m_deflateReady = false;
};
