#pragma once

#include "ui/widgets/CellWidth.h"
#include "util/Currency.h"

#include <QStringList>
#include <QStyledItemDelegate>

class AppState;
class QLineEdit;
class RegisterModel;
class TabCompleter;

// The register's cell editors: it builds them, moves text between them and
// the model's edit buffer, fills a new row from the payee's last
// transaction, reads auto-decimal amounts and paints two-line rows.
class RegisterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int LineHeight = 36;
    static constexpr int TextInset = CellWidth::kTextInset;

    RegisterDelegate(AppState* state, const QString& accountId, QObject* parent = nullptr);

    QString accountId() const { return m_accountId; }
    // Also reads the account's currency, which amounts typed here are read in.
    void setAccountId(const QString& accountId);
    Currency currency() const { return m_currency; }
    bool twoLineMode() const { return m_twoLineMode; }
    void setTwoLineMode(bool on) { m_twoLineMode = on; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The payee editor's completions: transfer entries for the other
    // accounts first (last account first), then every stored payee.
    QStringList payeeCompletions() const;

private:
    QWidget* createPayeeEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* createCategoryEditor(QWidget* parent) const;
    TabCompleter* createPayeeCompleter(QWidget* lineEdit, const QModelIndex& index) const;
    void storeLineText(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void storeCategory(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    // True when something was filled in. Runs once per payee text: the
    // same payee stored again leaves what the user typed over the fill.
    bool autofill(RegisterModel* model, int row, const QString& payee) const;
    void takePayeeLine(const QModelIndex& index, QLineEdit* payee, QLineEdit* memo) const;
    void autofillFromCompletion(const QModelIndex& index, const QString& payee, QWidget* lineEdit) const;
    void paintTwoLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintMemoLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QRect& textRect) const;

    AppState* m_state;
    QString m_accountId;
    Currency m_currency = Currency::USD;
    bool m_twoLineMode = false;
};
