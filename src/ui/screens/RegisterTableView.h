#pragma once

#include <QTableView>

class RegisterFieldWalker;

// The register's table. Tab walks the fields of a row through the page's
// field walk (opening each field's editor), Balance is never reached by a
// key, Space and C toggle the cleared mark, other typed keys never search
// the rows, and the hop to the next field after an editor closes waits
// until that editor is really gone.
class RegisterTableView : public QTableView
{
    Q_OBJECT

public:
    // The register's field order: Date to Clr; Balance is not a field.
    static constexpr int TAB_ORDER[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int TAB_ORDER_COUNT = 8;

    explicit RegisterTableView(QWidget* parent = nullptr);

    // Not owned; every call into it is skipped while it is null.
    void setRegisterScreen(RegisterFieldWalker* screen) { m_screen = screen; }
    RegisterFieldWalker* registerScreen() const { return m_screen; }
    bool isEditing() const;
    // A key typed on a cell that takes no typing does nothing: a search for
    // a row beginning with it would move off the row being typed in.
    void keyboardSearch(const QString& search) override;

signals:
    // The part that shows the rows changed size: the page fits its columns.
    void viewportResized();

protected:
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A right press only opens the row's menu: the cursor, and the row
    // being typed in, stay where they are.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    bool focusInPayeeMemoEditor() const;

    RegisterFieldWalker* m_screen = nullptr;
};
