#pragma once

#include <QString>
#include <QUuid>
#include <vector>

// The category tree a new, empty ledger starts with. Ids are name-based
// UUIDs of the type and the English names, so every device that seeds its
// ledger gives the same default category the same id, whatever language
// the interface speaks.
namespace DefaultCategories {

struct Row {
    const char* englishName;   // also the source text for translation
    const char* typeText;      // "expense" or "income"
    const char* parentName;    // English name of the parent; nullptr at top level
    bool isTaxRelevant;
    const char* taxCategory;   // empty when not tax-relevant
};

// In insertion order: every parent before its children.
const std::vector<Row>& rows();

// The RFC 4122 name space for domain names.
const QUuid& categoryNamespace();

// "type:parent:name" with an empty middle part at the top level.
QString seedKey(const QString& typeText, const QString& parentEnglishName, const QString& englishName);

// The seed key's version 5 UUID, 36 lower-case characters without braces.
QString categoryId(const QString& typeText, const QString& parentEnglishName, const QString& englishName);

}
