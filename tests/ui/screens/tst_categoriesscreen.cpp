/*
 * Operates the categories screen the way a user would, with typed searches, right-clicks, menus
 * and dialogs, and then checks both the rows of the tree and the records in the repository. Each
 * test gets a fresh fixture and a shown, refreshed screen from init(). Menus, forms and message
 * boxes block their caller, so a test sets up the handler or the answer first and triggers the
 * action after it. The helpers read the model attached to the tree, so they see the rows left by
 * the current filter and not all stored categories.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/CategoryRepository.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/CategoryFormDialog.h"
#include "ui/screens/CategoriesScreen.h"

#include <QAction>
#include <QCollator>
#include <QContextMenuEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <memory>

namespace {

// Lists direct children only, from column 0. An invalid parent stands for the root, so the default
// lists the top level.
QStringList childNames(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, 0, parent).data().toString();
    return names;
}

// Searches depth first, testing a row before its children, and returns the first exact match, so
// "Gas" does not find "Gas/Fuel". A missing name gives an invalid index, which childNames() would
// take as the root; check it where that matters. Look the row up again after a refresh instead of
// keeping the index.
QModelIndex rowNamed(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = rowNamed(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Separators become "--", so a comparison also covers how the menu is grouped. The "&" shortcut
// marks stay in the texts, and expected or chosen entries must include them.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}

}

class TestCategoriesScreen : public QObject
{
    Q_OBJECT

private:
    // Declared before the screen, so it is destroyed after it. The screen works on the fixture's
    // state and must not outlive it.
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<CategoriesScreen> m_screen;

    CategoryRepository* repo() const { return m_fixture->state()->categories(); }
    QTreeView* tree() const { return m_screen->findChild<QTreeView*>("categoryTree"); }
    // The model behind the view, with the search filter applied. Indexes for tree() have to come
    // from this model.
    QAbstractItemModel* shown() const { return tree()->model(); }
    QLineEdit* search() const { return m_screen->findChild<QLineEdit*>("searchEdit"); }
    // The name must exist, because the lookup result is dereferenced unchecked.
    QString idOf(const QString& name) const { return repo()->getByName(name)->id; }

    // Right-clicks the tree at a point of its viewport; the chosen entry
    // (by text) is activated with the keyboard, or the menu is closed when
    // none is given. Returns the entries the menu offered.
    QStringList contextMenuAt(const QPoint& pos, const QString& choose = QString())
    {
        QStringList offered;
        // Registered before the event is sent, because the menu holds up sendEvent() until it
        // closes. For the same reason the handler can safely write to locals by reference: it runs
        // before this method returns.
        DialogDriver::whenShown<QMenu>([&](QMenu* menu) {
            offered = actionTexts(menu);
            const auto actions = menu->actions();
            for (QAction* action : actions) {
                if (!choose.isEmpty() && action->text() == choose) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // Reached when no entry was asked for, and also when the text matches none. A misspelt
            // entry therefore closes the menu quietly, and the test notices only through its later
            // checks.
            menu->close();
        });
        QWidget* viewport = tree()->viewport();
        // The position is in viewport coordinates, the same ones visualRect() uses, so pointOf()
        // results fit as they are.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        return offered;
    }

    // The row must be laid out in the tree. For a child of a collapsed parent visualRect() is
    // empty and the point is useless, so expand the parent first.
    QPoint pointOf(const QString& name) const
    {
        const QModelIndex index = rowNamed(shown(), name);
        return tree()->visualRect(index).center();
    }

    void expandNamed(const QString& name) { tree()->expand(rowNamed(shown(), name)); }
    bool isExpanded(const QString& name) const { return tree()->isExpanded(rowNamed(shown(), name)); }

private slots:
    void init()
    {
        MessageBox::clearShown();
        m_fixture = std::make_unique<AppStateFixture>();
        QVERIFY(m_fixture->isValid());
        // The screen takes its state from the fixture, so the fixture has to be made first. The
        // fixed size and show() give the rows real positions for the mouse events.
        m_screen = std::make_unique<CategoriesScreen>(m_fixture->state());
        m_screen->resize(600, 500);
        m_screen->show();
        m_screen->refresh();
    }

    void cleanup()
    {
        // The screen goes first, while the state it uses still exists.
        m_screen.reset();
        m_fixture.reset();
    }

    void seededTreeInNameOrder()
    {
        const QStringList top = childNames(shown());
        // Counts the stored categories without a parent. The top level must have exactly that many
        // rows, so none is missing or doubled.
        int parentless = 0;
        const QList<Category> all = repo()->getAll();
        for (const Category& c : all)
            parentless += c.hasParent() ? 0 : 1;
        QCOMPARE(top.size(), parentless);

        // Sorts a copy with a locale-aware, case-insensitive comparison and expects no change,
        // which tests the order without listing every seeded name.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList sorted = top;
        std::sort(sorted.begin(), sorted.end(), collator);
        QCOMPARE(top, sorted);
        QCOMPARE(top.first(), QString("Business Expenses"));

        int bold = 0;
        for (int row = 0; row < shown()->rowCount(); ++row) {
            const QModelIndex index = shown()->index(row, 0);
            const bool hasChildren = shown()->rowCount(index) > 0;
            // Bold marks a top-level row that has children; a row without any must not be bold.
            QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(), hasChildren);
            bold += hasChildren ? 1 : 0;
            const QModelIndex type = shown()->index(row, 1);
            QVERIFY(type.data().toString() == "Expense" || type.data().toString() == "Income");
            // Only income rows set a text colour. Expense rows return no value, which leaves the
            // colour to the view.
            QCOMPARE(type.data(Qt::ForegroundRole).isValid(), type.data().toString() == "Income");
            const QString code = shown()->index(row, 2).data().toString();
            // The third column is filled exactly for the tax-relevant categories and empty for the
            // others.
            QCOMPARE(code.isEmpty(), !repo()->getByName(index.data().toString())->isTaxRelevant);
        }
        QCOMPARE(bold, 8);
        QCOMPARE(childNames(shown(), rowNamed(shown(), "Utilities")),
                 (QStringList{"Electric", "Gas", "Internet", "Phone", "Water"}));
        // Rows start collapsed. The two expanded below are for the picture.
        QVERIFY(!isExpanded("Utilities"));

        expandNamed("Utilities");
        expandNamed("Insurance");
        tree()->setCurrentIndex(rowNamed(shown(), "Gas"));
        WindowShots::grabBoth(m_screen.get(), "categories-window", m_fixture->state()->themeManager());
    }

    void incomeGreenReadsOnBothThemes()
    {
        ThemeManager* themes = m_fixture->state()->themeManager();
        // Combines the row number of the name with column 1 at the root, which works because
        // "Salary / Wages" is a top-level row.
        const QModelIndex salary = shown()->index(rowNamed(shown(), "Salary / Wages").row(), 1);
        themes->applyTheme(ThemeManager::Light);
        QCOMPARE(salary.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
        // The same index is read again after the theme change, so the model has to give the colour
        // for the current theme and not one fixed when the rows were built.
        themes->applyTheme(ThemeManager::Dark);
        QCOMPARE(salary.data(Qt::ForegroundRole).value<QColor>(), QColor("#66BB6A"));
        themes->applyTheme(ThemeManager::Light);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("children");

        // A parent stays visible when a child matches. "children" is the matches of all parents
        // joined in row order: "Gas/Fuel" under Transportation, then "Gas" under Utilities.
        const QStringList gasTop{"Transportation", "Utilities"};
        const QStringList gasChildren{"Gas/Fuel", "Gas"};
        QTest::newRow("gas") << "gas" << gasTop << gasChildren;
        QTest::newRow("GAS") << "GAS" << gasTop << gasChildren;
        QTest::newRow("gAs") << "gAs" << gasTop << gasChildren;
        // A match on the parent's own name does not bring in its children, so none are listed for
        // Housing.
        QTest::newRow("Housing") << "Housing" << QStringList{"Housing"} << QStringList{};
    }

    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, top);
        QFETCH(QStringList, children);

        QTest::keyClicks(search(), typed);
        QCOMPARE(childNames(shown()), top);
        QStringList below;
        for (int row = 0; row < shown()->rowCount(); ++row) {
            const QModelIndex index = shown()->index(row, 0);
            below << childNames(shown(), index);
            // A parent that still has rows under the filter must be expanded, or the matches would
            // be hidden from the user.
            if (shown()->rowCount(index) > 0)
                QVERIFY(tree()->isExpanded(index));
        }
        QCOMPARE(below, children);
        if (typed == "gas")
            WindowShots::grabBoth(m_screen.get(), "categories-filtered", m_fixture->state()->themeManager());

        // Clearing shows every row again, collapsed.
        search()->clear();
        QCOMPARE(shown()->rowCount(), childNames(shown()).size());
        QVERIFY(shown()->rowCount() > 20);
        for (int row = 0; row < shown()->rowCount(); ++row)
            QVERIFY(!tree()->isExpanded(shown()->index(row, 0)));
    }

    void contextMenus()
    {
        // A short list, so there is empty space below the rows.
        QTest::keyClicks(search(), "gas");
        // With "gas" typed, this is the last row on screen, so a point 40 pixels below it hits no
        // row and the menu offers nothing that needs one.
        const QRect last = tree()->visualRect(rowNamed(shown(), "Gas"));
        QCOMPARE(contextMenuAt(QPoint(last.center().x(), last.bottom() + 40)), QStringList{"&New Category"});

        // A subcategory cannot receive subcategories of its own, so its menu lacks the entry that
        // a top-level row has.
        const QStringList onChild{"&New Category", "--", "&Edit", "&Delete"};
        QCOMPARE(contextMenuAt(pointOf("Gas/Fuel")), onChild);
        // The row under the pointer becomes the current row.
        QCOMPARE(tree()->currentIndex().data().toString(), QString("Gas/Fuel"));

        const QStringList onTop{"&New Category", "Add &Subcategory", "--", "&Edit", "&Delete"};
        QCOMPARE(contextMenuAt(pointOf("Utilities")), onTop);
        QCOMPARE(tree()->currentIndex().data().toString(), QString("Utilities"));
    }

    // The new category must go under the clicked row, Housing, although Groceries is current.
    // Adding it rebuilds the tree, and afterwards Housing must be open to show the new child,
    // Utilities must still be open, and Transportation must stay closed.
    void addingASubcategoryExpandsItsParent()
    {
        expandNamed("Utilities");
        tree()->setCurrentIndex(rowNamed(shown(), "Groceries"));
        // The form opens from the menu entry, inside contextMenuAt(), so its handler has to be in
        // place before that call. It waits for a different window type than the menu's handler, so
        // the two do not clash.
        DialogDriver::whenShown<CategoryFormDialog>([this](CategoryFormDialog* d) {
            WindowShots::grabBoth(d, "category-form-subcategory", m_fixture->state()->themeManager());
            QTest::keyClicks(d->findChild<QLineEdit*>("nameEdit"), "Solar");
            QTest::keyClick(d->findChild<QLineEdit*>("nameEdit"), Qt::Key_Return);
        });
        contextMenuAt(pointOf("Housing"), "Add &Subcategory");

        const std::optional<Category> solar = repo()->getByName("Solar");
        QVERIFY(solar);
        QCOMPARE(solar->parentId, idOf("Housing"));
        QVERIFY(childNames(shown(), rowNamed(shown(), "Housing")).contains("Solar"));
        QVERIFY(isExpanded("Housing"));
        QVERIFY(isExpanded("Utilities"));
        QVERIFY(!isExpanded("Transportation"));

        // A later refresh keeps both.
        m_screen->refresh();
        QVERIFY(isExpanded("Housing"));
        QVERIFY(isExpanded("Utilities"));
    }

    // The typed name is trimmed before saving, so "  Hobbies " is stored as "Hobbies". A name of
    // blanks adds nothing, even though the form is accepted.
    void newCategoryFromTheButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("added");
        QTest::newRow("a name") << "  Hobbies " << 1;
        QTest::newRow("only blanks") << "   " << 0;
    }

    void newCategoryFromTheButton()
    {
        QFETCH(QString, typed);
        QFETCH(int, added);
        const int before = repo()->count();
        DialogDriver::whenShown<CategoryFormDialog>([typed](CategoryFormDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>("nameEdit"), typed);
            d->accept();
        });
        QTest::mouseClick(m_screen->findChild<QPushButton*>("newCategoryButton"), Qt::LeftButton);
        QCOMPARE(repo()->count(), before + added);
        if (added) {
            // The test never calls refresh() here, so the screen itself has to show the new row
            // after saving.
            QVERIFY(rowNamed(shown(), "Hobbies").isValid());
            QVERIFY(!repo()->getByName("Hobbies")->hasParent());
        }
    }

    void editFromTheMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("renamed") << "Power" << "Power";
        QTest::newRow("blank name saves nothing") << "  " << "Electric";
    }

    void editFromTheMenu()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Taken before the rename, since "Electric" can no longer be looked up by name once it is
        // "Power".
        const QString id = idOf("Electric");
        // Electric is a child row and needs an open parent before it can be right-clicked.
        expandNamed("Utilities");
        QString parentShown;
        DialogDriver::whenShown<CategoryFormDialog>([&](CategoryFormDialog* d) {
            auto* name = d->findChild<QLineEdit*>("nameEdit");
            parentShown = d->findChild<QLabel*>("parentLabel")->text();
            name->selectAll();
            QTest::keyClicks(name, typed);
            d->accept();
        });
        contextMenuAt(pointOf("Electric"), "&Edit");
        QCOMPARE(parentShown, QString("Utilities"));
        QCOMPARE(repo()->getById(id)->name, stored);
        QVERIFY(rowNamed(shown(), stored).isValid());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }

    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        // Kept for the checks after the delete, which look the record up by id.
        const QString housing = idOf("Housing");
        // Another row is current; the menu is opened on Housing.
        tree()->setCurrentIndex(rowNamed(shown(), "Groceries"));
        // The answer is set in advance, because the question comes up and is answered while
        // contextMenuAt() is still running.
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        contextMenuAt(pointOf("Housing"), "&Delete");

        QCOMPARE(MessageBox::lastShown().title, QString("Delete Category"));
        QCOMPARE(MessageBox::lastShown().text,
                 QString("Delete \"Housing\"? Transactions using this category will become uncategorized."));
        // Groceries was current before the right-click. It must survive, which shows that the
        // delete acts on the clicked row.
        QVERIFY(repo()->getByName("Groceries"));
        if (answer == QMessageBox::No) {
            QVERIFY(!repo()->getById(housing)->isDeleted());
            QVERIFY(rowNamed(shown(), "Housing").isValid());
            return;
        }
        // Deleting only marks the record: it can still be fetched by id, but its row leaves the
        // tree.
        QVERIFY(repo()->getById(housing)->isDeleted());
        const QStringList top = childNames(shown());
        QVERIFY(!top.contains("Housing"));
        // Its subcategories keep their parent id and show at the top level,
        // where they cannot receive subcategories.
        for (const QString& child : {"HOA", "Maintenance", "Rent/Mortgage Payment"})
            QVERIFY2(top.contains(child), qPrintable(child));
        QCOMPARE(repo()->getByName("HOA")->parentId, housing);
        // The menu depends on the stored parent id and not on where the row is shown: HOA is now
        // at the top level but still gets the menu of a subcategory.
        QCOMPARE(contextMenuAt(pointOf("HOA")), (QStringList{"&New Category", "--", "&Edit", "&Delete"}));
    }

    // A category name may look like markup. The question must contain it unchanged, character for
    // character.
    void namesFromTheDataStayText()
    {
        Category odd;
        odd.id = "odd-1";
        odd.name = "<b>x</b>";
        odd.createdAt = odd.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(repo()->insert(odd));
        // The category was put straight into the repository, so the screen learns of it only
        // through a refresh.
        m_screen->refresh();
        MessageBox::setNextAnswer(QMessageBox::No);
        contextMenuAt(pointOf("<b>x</b>"), "&Delete");
        QCOMPARE(MessageBox::lastShown().text,
                 QString("Delete \"<b>x</b>\"? Transactions using this category will become uncategorized."));
    }

    void menuKeyOpensTheMenuOfTheCurrentRow()
    {
        // The Menu key sends the focus widget a keyboard context menu event
        // at the cursor rectangle it reports: for a view, the current row.
        tree()->setCurrentIndex(rowNamed(shown(), "Pets"));
        // The rectangle is queried from the tree and the event is sent to the tree, not to its
        // viewport as contextMenuAt() does with a mouse event.
        const QPoint pos = tree()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QString current;
        QStringList offered;
        DialogDriver::whenShown<QMenu>([&](QMenu* menu) {
            offered = actionTexts(menu);
            current = tree()->currentIndex().data().toString();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, tree()->mapToGlobal(pos));
        QApplication::sendEvent(tree(), &event);
        QCOMPARE(current, QString("Pets"));
        // Five entries, counting the separator, is the menu of a top-level row: new, add
        // subcategory, separator, edit and delete. An empty spot would offer one entry and a
        // subcategory four.
        QCOMPARE(offered.size(), 5);
    }

    // Calls the slots directly with no current row. No handler is registered, so a form that
    // opened by mistake would block the test.
    void actionsWithoutACurrentRowDoNothing()
    {
        const int before = repo()->count();
        tree()->setCurrentIndex(QModelIndex());
        // invokeMethod() finds the slot by name and returns false when there is none, so renaming
        // a slot fails here instead of passing unnoticed.
        QVERIFY(QMetaObject::invokeMethod(m_screen.get(), "onEditCategory"));
        QVERIFY(QMetaObject::invokeMethod(m_screen.get(), "onDeleteCategory"));
        QVERIFY(QMetaObject::invokeMethod(m_screen.get(), "onCreateSubcategory"));
        QCOMPARE(repo()->count(), before);
        QVERIFY(MessageBox::shownBoxes().isEmpty());
    }
};

TALLIMOR_TEST_MAIN(TestCategoriesScreen)
#include "tst_categoriesscreen.moc"
