/*
 * Describes a category as plain data with its sync state, and declares the text conversions for
 * its type.
 */
#pragma once

#include "models/SyncStatus.h"

#include <QDateTime>
#include <QString>
#include <optional>

enum class CategoryType {
    Income = 0,
    Expense = 1,
    Transfer = 2,
};

QString categoryTypeToString(CategoryType type);
CategoryType categoryTypeFromString(const QString& text);

struct Category {
    QString id;
    QString name;
    CategoryType type = CategoryType::Expense;
    /* Empty for a category without a parent; hasParent tests only this text, not whether the
       parent exists or is deleted. */
    QString parentId;
    bool isTaxRelevant = false;
    QString taxCategory;
    QString icon;
    QString color;
    bool isDefault = false;
    QString accountId;

    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool isDeleted() const { return deletedAt.has_value(); }
    bool hasParent() const { return !parentId.isEmpty(); }
};
