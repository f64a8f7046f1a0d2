/*
 * Builds, fills, reads back and paints the cells of the register table through Qt's item delegate
 * calls: createEditor makes the editor for a column, setEditorData loads it from the model and
 * setModelData writes it back. On the new row a payee also runs through autofill, whether it was
 * committed, picked from the completion list or left for the memo line, and the model remembers
 * that payee so that it does not fill the row again. Two-line mode puts payee and memo into one
 * editor and paints each row by hand, with the memo on the second line. The account set by
 * setAccountId steers the payee lookup, the transfer suggestions and the currency amounts are
 * written in.
 */
#include "ui/screens/RegisterDelegate.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "ui/screens/RegisterComboBox.h"
#include "ui/screens/RegisterLineEdit.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/SmartDateEdit.h"
#include "ui/screens/TabCompleter.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/DateShortcuts.h"
#include "util/Money.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These object names tie the two-line editor together: createPayeeEditor sets them, and the
// methods that load, store and autofill find the container and its two lines by them. A renamed
// widget would be passed over without an error.
const QString kPayeeMemoEditor = QStringLiteral("PayeeMemoEditor");
const QString kPayeeEdit = QStringLiteral("payeeEdit");
// Set on a category box until its text is first filled in.
const char kFreshEditor[] = "freshEditor";
const QString kMemoEdit = QStringLiteral("memoEdit");
const char kMemoColor[] = "#6E8A7E";

// An index hands out its model as const, while autofill and the editors have to write to it, hence
// the cast. The result is null for any other model class, so callers check it before use.
RegisterModel* registerModel(const QAbstractItemModel* model)
{
    return qobject_cast<RegisterModel*>(const_cast<QAbstractItemModel*>(model));
}

// A model that is not a RegisterModel has no new row, so the answer is false there.
bool isNewRow(const QAbstractItemModel* model, int row)
{
    const RegisterModel* m = registerModel(model);
    return m && m->isNewRow(row);
}

// Shared by the payee and category editors, so both match anywhere in the text and without regard
// to case: "rent" offers "Car rental" as well as "Rent".
void configureCompleter(QCompleter* completer)
{
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
}

Qt::Alignment columnAlignment(int column)
{
    switch (column) {
    case RegisterModel::ColPayment:
    case RegisterModel::ColDeposit:
    case RegisterModel::ColBalance: return Qt::AlignRight | Qt::AlignVCenter;
    case RegisterModel::ColCleared: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A balance shown as "-1,234.56" or "(1,234.56)" reads as negative.
bool isNegativeBalanceText(const QString& text)
{
    QString number = text;
    for (const QChar strip : {QLatin1Char('$'), QLatin1Char(','), QLatin1Char('('), QLatin1Char(')')})
        number.remove(strip);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && (value < 0 || text.contains(QLatin1Char('(')));
}

}

RegisterDelegate::RegisterDelegate(AppState* state, const QString& accountId, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_state(state)
{
    setAccountId(accountId);
}

void RegisterDelegate::setAccountId(const QString& accountId)
{
    m_accountId = accountId;
    // Reset before the lookup, so that without a state, an account id or a matching account the
    // currency is USD and not that of the account shown before.
    m_currency = Currency::USD;
    if (!m_state || accountId.isEmpty())
        return;
    if (const auto account = m_state->accounts()->getById(accountId))
        m_currency = account->currency;
}

// Suggests a transfer to every account but this one, ahead of the payees already used. A transfer
// entry that is itself among the used payees is left out of the first group, so it is not listed
// twice.
QStringList RegisterDelegate::payeeCompletions() const
{
    QStringList payees = m_state->transactions()->allDistinctPayees();
    const QSet<QString> present(payees.cbegin(), payees.cend());
    QStringList transfers;
    for (const Account& account : m_state->accounts()->getAll()) {
        if (account.id == m_accountId)
            continue;
        const QString entry = QStringLiteral("[Transfer] %1").arg(account.name);
        // Prepending turns the order round: accounts A, B, C give the transfers C, B, A.
        if (!present.contains(entry))
            transfers.prepend(entry);
    }
    return transfers + payees;
}

// Payee and category return early because their builders set the focus policy themselves; the
// remaining editors get it at the end. ClickFocus keeps an editor out of Qt's own Tab chain.
QWidget* RegisterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QWidget* editor = nullptr;
    switch (index.column()) {
    case RegisterModel::ColDate: editor = new SmartDateEdit(parent); break;
    case RegisterModel::ColPayee: return createPayeeEditor(parent, index);
    case RegisterModel::ColCategory: return createCategoryEditor(parent);
    case RegisterModel::ColPayment:
    case RegisterModel::ColDeposit: {
        auto* line = new RegisterLineEdit(parent);
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor = line;
        break;
    }
    default: editor = new RegisterLineEdit(parent); break;
    }
    editor->setFocusPolicy(Qt::ClickFocus);
    return editor;
}

// One-line mode needs a plain line edit. Two-line mode returns a container with payee above memo,
// which setEditorData and setModelData recognise by its object name.
QWidget* RegisterDelegate::createPayeeEditor(QWidget* parent, const QModelIndex& index) const
{
    if (!m_twoLineMode) {
        auto* line = new RegisterLineEdit(parent);
        line->setFocusPolicy(Qt::ClickFocus);
        line->setCompleter(createPayeeCompleter(line, index));
        return line;
    }
    auto* container = new QWidget(parent);
    container->setObjectName(kPayeeMemoEditor);
    container->setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* payee = new RegisterLineEdit(container);
    payee->setObjectName(kPayeeEdit);
    payee->setFocusPolicy(Qt::ClickFocus);
    payee->setCompleter(createPayeeCompleter(payee, index));
    auto* memo = new RegisterLineEdit(container);
    memo->setObjectName(kMemoEdit);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setPlaceholderText(tr("Memo"));
    Style::Font::applyRoleItalic(memo, Style::Font::Caption);
    layout->addWidget(payee);
    layout->addWidget(memo);
    // The view gives focus to the container it was handed; the proxy passes that on to the payee
    // line, so typing starts there.
    container->setFocusProxy(payee);
    // Going on to the memo line ends the payee: its fill runs now, so the
    // memo line shows the filled memo and what is typed there is kept.
    const QPersistentModelIndex cell(index);
    connect(qApp, &QApplication::focusChanged, memo, [this, cell, payee, memo](QWidget* old, QWidget* now) {
        if (old == payee && now == memo)
            takePayeeLine(cell, payee, memo);
    });
    return container;
}

// Stores the payee in the model, autofills the new row and shows the filled memo in the open
// editor. The memo box has to be updated here: setModelData later writes the box's text to the
// model and would otherwise put the old text over the filled memo.
void RegisterDelegate::takePayeeLine(const QModelIndex& index, QLineEdit* payee, QLineEdit* memo) const
{
    RegisterModel* model = registerModel(index.model());
    if (!index.isValid() || !model || !model->isNewRow(index.row()))
        return;
    model->setEditField(RegisterModel::ColPayee, payee->text());
    // False also when this payee has filled the row before, so moving back and forth between the
    // two lines leaves a memo typed meanwhile alone.
    if (!autofill(model, index.row(), payee->text().trimmed()))
        return;
    memo->setText(model->editField(RegisterModel::ColMemo));
    // Typing replaces the filled memo. Selected from the event loop: the
    // payee's completion list, closing as the focus moves, drops a
    // selection made while it closes.
    QTimer::singleShot(0, memo, &QLineEdit::selectAll);
    model->notifyRowChanged(index.row());
}

TabCompleter* RegisterDelegate::createPayeeCompleter(QWidget* lineEdit, const QModelIndex& index) const
{
    auto* completer = new TabCompleter(payeeCompletions(), lineEdit);
    configureCompleter(completer);
    // Held as a persistent index because rows can come and go while the editor is open; a plain
    // index could then point at another row. If the row is removed, it turns invalid and
    // autofillFromCompletion stops.
    const QPersistentModelIndex cell(index);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), lineEdit,
            [this, cell, lineEdit](const QString& text) { autofillFromCompletion(cell, text.trimmed(), lineEdit); });
    return completer;
}

// Each item carries its category id as data, which storeCategory reads back. Typed text is never
// added to the list, since the insert policy is NoInsert.
QWidget* RegisterDelegate::createCategoryEditor(QWidget* parent) const
{
    auto* box = new RegisterComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setProperty(kFreshEditor, true);
    // An empty first item with an empty id lets the user choose no category.
    box->addItem(QString(), QString());
    for (const CategoryItems::Item& item : CategoryItems::items(m_state->categories()->getAll()))
        box->addItem(item.text, item.id);
    // Completing from the box's own model means a picked completion is also an item that findText
    // can find.
    auto* completer = new TabCompleter(box->model(), box);
    configureCompleter(completer);
    box->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), box, [box](const QString& text) {
        // MatchFixedString compares whole texts and ignores case, here and in the other lookups of
        // this box.
        const int item = box->findText(text, Qt::MatchFixedString);
        if (item >= 0)
            box->setCurrentIndex(item);
    });
    return box;
}

// The editor's kind decides how it is loaded, and the order of the tests matters: the payee and
// memo container is known only by its name, and plain line edits come last.
void RegisterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (editor->objectName() == kPayeeMemoEditor) {
        if (auto* payee = editor->findChild<QLineEdit*>(kPayeeEdit))
            payee->setText(text);
        if (auto* memo = editor->findChild<QLineEdit*>(kMemoEdit))
            memo->setText(index.siblingAtColumn(RegisterModel::ColMemo).data(Qt::EditRole).toString());
        return;
    }
    if (auto* dateEdit = qobject_cast<SmartDateEdit*>(editor)) {
        // Text that does not parse in the display format, such as an empty cell, leaves the date
        // editor at the date it already has.
        const QDate date = QDate::fromString(text, DateShortcuts::displayFormat());
        if (date.isValid())
            dateEdit->setDate(date);
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A text missing from the items, such as a category deleted since, is still shown as it
        // stands, so opening and closing the cell does not lose it.
        const int item = box->findText(text, Qt::MatchFixedString);
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(text);
        // The view selects a line editor's text as it opens it, so that
        // typing replaces the field; the box opens the same way. Only once:
        // a later refill must not select what is being typed.
        if (box->property(kFreshEditor).toBool() && box->lineEdit())
            box->lineEdit()->selectAll();
        box->setProperty(kFreshEditor, false);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(text);
}

// Mirrors setEditorData, with the same tests in the same order.
void RegisterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (editor->objectName() == kPayeeMemoEditor) {
        RegisterModel* m = registerModel(model);
        auto* payee = editor->findChild<QLineEdit*>(kPayeeEdit);
        auto* memo = editor->findChild<QLineEdit*>(kMemoEdit);
        if (!m || !payee || !memo)
            return;
        // Both lines are stored before autofill runs, so a filled memo replaces the one just
        // written. If the payee had already filled the row, autofill does nothing and the memo
        // from the box stands, including the user's changes to it.
        m->setEditField(RegisterModel::ColMemo, memo->text());
        m->setEditField(RegisterModel::ColPayee, payee->text());
        if (m->isNewRow(index.row()))
            autofill(m, index.row(), payee->text().trimmed());
        return;
    }
    if (auto* dateEdit = qobject_cast<SmartDateEdit*>(editor)) {
        model->setData(index, dateEdit->date().toString(DateShortcuts::displayFormat()), Qt::EditRole);
        return;
    }
    if (qobject_cast<QComboBox*>(editor)) {
        storeCategory(editor, model, index);
        return;
    }
    storeLineText(editor, model, index);
}

// The id follows the text: a name typed over a chosen item is that name's
// category, and text matching no item has none. Text left as it was keeps
// the cell's category, which the items may not list (deleted since).
void RegisterDelegate::storeCategory(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    const QString text = box->currentText();
    // Compared before setData, after which the cell could already read back the new text and every
    // edit would look unchanged.
    const bool unchanged = text == index.data(Qt::EditRole).toString();
    model->setData(index, text, Qt::EditRole);
    RegisterModel* m = registerModel(model);
    // The second test keeps the existing id only if there is one. Unchanged text with an empty id
    // still goes through the lookup, so it can gain the id of a matching item.
    if (!m || (unchanged && !m->editCategoryId().isEmpty()))
        return;
    const int item = box->findText(text, Qt::MatchFixedString);
    // Typing "food" over "Rent" stores the id of the item "Food", while "Foo" matches no whole
    // item and clears the id.
    m->setEditCategoryId(item >= 0 ? box->itemData(item).toString() : QString());
}

// Amounts are rewritten in the account's currency format when auto-decimal entry is on; other
// columns, and amounts that do not parse, are stored as typed.
void RegisterDelegate::storeLineText(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    QString text = line->text();
    const int column = index.column();
    const bool amount = column == RegisterModel::ColPayment || column == RegisterModel::ColDeposit;
    // Text without a digit stays as typed, so the save can refuse it
    // instead of taking it for a zero.
    if (amount && Money::autoDecimalEnabled() && !text.trimmed().isEmpty()) {
        if (const std::optional<qint64> value = Money::tryParseImplied(text, m_currency))
            text = Money::formatPlain(*value, m_currency);
    }
    model->setData(index, text, Qt::EditRole);
    // Runs after setData, so the payee is already in the model when the other fields are filled
    // from it.
    if (column == RegisterModel::ColPayee && isNewRow(model, index.row()))
        autofill(registerModel(model), index.row(), text.trimmed());
}

// Copies amount, category and memo of an earlier transaction with this payee into the new row.
// Returns true only if such a transaction was found, which tells callers to update an open memo
// box and announce the row's change. Expects the payee already trimmed, as it is compared with the
// remembered one exactly.
bool RegisterDelegate::autofill(RegisterModel* model, int row, const QString& payee) const
{
    if (!model || !m_state || payee.isEmpty() || !model->isNewRow(row) || payee == model->autofilledPayee())
        return false;
    // Remembered before the lookup, so a payee without an earlier transaction is not looked up
    // again at each commit, and one that did fill the row cannot overwrite later edits.
    model->setAutofilledPayee(payee);
    const std::optional<Transaction> found = m_state->transactions()->mostRecentByPayee(payee, m_accountId);
    if (!found)
        return false;
    // The sign picks the column and the other one is emptied: an amount of -1250 goes to Payment
    // as 1250, formatted, and Deposit becomes blank. Zero counts as a deposit.
    const bool payment = found->amount < 0;
    model->setEditField(RegisterModel::ColPayment,
                        payment ? Money::formatPlain(Money::abs(found->amount), m_currency) : QString());
    model->setEditField(RegisterModel::ColDeposit, payment ? QString() : Money::formatPlain(found->amount, m_currency));
    // Without a category, or with one that is gone or deleted, the row's category text and id stay
    // as they are. Otherwise both are set together, so they never name different categories.
    if (!found->categoryId.isEmpty()) {
        const std::optional<Category> category = m_state->categories()->getById(found->categoryId);
        if (category && !category->isDeleted()) {
            // Written as the category cell's items show it, so reopening the
            // cell finds the item and keeps this id.
            QHash<QString, Category> listed;
            for (const Category& c : m_state->categories()->getAll())
                listed.insert(c.id, c);
            model->setEditField(RegisterModel::ColCategory, CategoryItems::displayText(*category, listed));
            model->setEditCategoryId(category->id);
        }
    }
    // An empty memo in the earlier transaction does not wipe one already entered.
    if (!found->memo.isEmpty())
        model->setEditField(RegisterModel::ColMemo, found->memo);
    return true;
}

// Fills the row as soon as a completion is picked, while the editor is still open. The later
// commit of the same payee then finds it remembered and does not fill again.
void RegisterDelegate::autofillFromCompletion(const QModelIndex& index, const QString& payee, QWidget* lineEdit) const
{
    if (!index.isValid())
        return;
    RegisterModel* model = registerModel(index.model());
    if (!autofill(model, index.row(), payee))
        return;
    // In one-line mode the parent is not the named container and there is no memo box to update.
    // In two-line mode the box must show the filled memo, because its text is what the commit
    // stores.
    QWidget* container = lineEdit->parentWidget();
    if (container && container->objectName() == kPayeeMemoEditor) {
        if (auto* memo = container->findChild<QLineEdit*>(kMemoEdit, Qt::FindDirectChildrenOnly))
            memo->setText(model->editField(RegisterModel::ColMemo));
    }
    model->notifyRowChanged(index.row());
}

QSize RegisterDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is fixed; the width still follows the cell's content.
    if (m_twoLineMode)
        size.setHeight(Style::Dim::TableRowHeightTwoLine);
    return size;
}

void RegisterDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!m_twoLineMode) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // The payee editor holds two lines and takes the whole cell. Other editors cover the first
    // line only, leaving the memo line below them visible.
    QRect rect = option.rect;
    if (index.column() != RegisterModel::ColPayee)
        rect.setHeight(LineHeight);
    editor->setGeometry(rect);
}

void RegisterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_twoLineMode)
        paintTwoLine(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

// The style paints the background and selection, then the text is drawn separately on the first
// line. Only the payee cell is highlighted over its full height; in other columns the second line
// keeps the plain row colour.
void RegisterDelegate::paintTwoLine(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    painter->save();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Cleared so that the style draws no text of its own, which would sit in the middle of the
    // cell beneath the text drawn later.
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int column = index.column();
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    // The second line is filled by hand, so the alternating colour has to be worked out here: odd
    // rows take AlternateBase, even rows Base.
    const QColor rowColor = opt.palette.color(index.row() % 2 ? QPalette::AlternateBase : QPalette::Base);

    if (column == RegisterModel::ColPayee) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    } else {
        QStyleOptionViewItem firstLine(opt);
        firstLine.rect.setHeight(LineHeight);
        style->drawControl(QStyle::CE_ItemViewItem, &firstLine, painter, widget);
        painter->fillRect(QRect(option.rect.left(), option.rect.top() + LineHeight, option.rect.width(),
                                option.rect.height() - LineHeight),
                          rowColor);
    }

    const QRect textRect(option.rect.left() + TextInset, option.rect.top(), option.rect.width() - 2 * TextInset,
                         LineHeight);
    const QString text = index.data(Qt::DisplayRole).toString();
    QColor color = opt.palette.color(QPalette::Text);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // Selection wins over the model's foreground colour, and a negative balance wins over both.
    if (selected)
        color = opt.palette.color(QPalette::HighlightedText);
    else if (foreground.isValid())
        color = foreground.value<QBrush>().color();
    if (column == RegisterModel::ColBalance && isNegativeBalanceText(text))
        color = Style::Color::negative();
    painter->setFont(opt.font);
    painter->setPen(color);
    // Cut as the one-line rows are, with an ellipsis: never inside a number
    // without a mark that something is missing.
    painter->drawText(textRect, int(columnAlignment(column)),
                      QFontMetrics(opt.font).elidedText(text, opt.textElideMode, textRect.width()));

    if (column == RegisterModel::ColPayee || column == RegisterModel::ColCategory)
        paintMemoLine(painter, opt, index, textRect);
    painter->restore();
}

// Payee and category cells are painted separately, yet show one continuous memo. Each draws the
// whole text from the same starting point and shows only the part that falls within it.
void RegisterDelegate::paintMemoLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const QRect& textRect) const
{
    if (!registerModel(index.model()))
        return;
    const QString memo = index.siblingAtColumn(RegisterModel::ColMemo).data(Qt::DisplayRole).toString();
    if (memo.isEmpty())
        return;
    int left = textRect.left();
    if (index.column() == RegisterModel::ColCategory) {
        // The memo runs on from under the payee, across the category.
        const auto* table = qobject_cast<const QTableView*>(option.widget);
        if (!table)
            return;
        // With the payee column at x = 100, the category at 300 and an inset of 4, both cells
        // start the text at 104, so the letters line up across the border. The header's viewport
        // position also follows horizontal scrolling.
        left = table->horizontalHeader()->sectionViewportPosition(RegisterModel::ColPayee) + TextInset;
    }
    // Under the payee the memo may run to the cell's edge, where the
    // category cell takes it up without a gap.
    const int right = index.column() == RegisterModel::ColPayee ? option.rect.right() : textRect.right();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: from 104 to 299 is 196
    // pixels.
    const QRect band(left, option.rect.top() + LineHeight, right - left + 1, option.rect.height() - LineHeight);
    QFont font = option.font;
    font.setItalic(true);
    // One point smaller than the row's font but not below 7: 10 becomes 9, and 7.5 becomes 7. A
    // font sized in pixels reports -1 here and keeps its size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(7.0, font.pointSizeF() - 1));
    painter->setFont(font);
    painter->setPen(option.state.testFlag(QStyle::State_Selected) ? option.palette.color(QPalette::HighlightedText)
                                                                   : QColor(QLatin1String(kMemoColor)));
    // The category cell shows only its own part of the run-on memo, so the
    // part under the payee keeps the payee cell's colours when that cell
    // alone is selected.
    if (index.column() == RegisterModel::ColCategory)
        painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->drawText(band, int(Qt::AlignLeft | Qt::AlignVCenter), memo);
}
