#pragma once

#include <QDateTime>
#include <QString>

// One part of a split transaction; it has no sync fields of its own and
// travels with its transaction.
struct SplitLine {
    QString id;
    QString transactionId;
    QString categoryId;
    qint64 amount = 0;
    QString memo;
    QDateTime createdAt;
    QDateTime updatedAt;
};
