#pragma once

#include "models/Category.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The form for a new category, a new subcategory or an edited category.
// It checks nothing and writes nothing: the opener reads category() after
// an accepted exec() and decides what to store.
class CategoryFormDialog : public QDialog
{
    Q_OBJECT

public:
    CategoryFormDialog(const QString& parentId, const QString& parentName, QWidget* parent = nullptr);
    CategoryFormDialog(const Category& category, const QString& parentName, QWidget* parent = nullptr);

    Category category() const;

private:
    void setupUi(const QString& parentName);
    void populateFromCategory(const Category& category);
    void updateTaxCodeEnabled(bool taxRelevant);

    Category m_category;
    QString m_parentId;
    bool m_isEdit = false;

    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QCheckBox* m_taxCheck = nullptr;
    QLineEdit* m_taxCodeEdit = nullptr;
    QLabel* m_taxCodeLabel = nullptr;
    QLabel* m_parentLabel = nullptr;
};
