#pragma once

#include <QByteArray>
#include <QString>

// What one export produced: the whole archive, or an empty one and the
// reason. A partial archive is never handed out as a backup.
struct BackupExport {
    QByteArray archive;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
