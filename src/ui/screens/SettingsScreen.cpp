/*
 * Builds a window of four settings pages beside a category list, whose row number is the index of
 * the page shown. Controls receive their stored values before their signals are connected, and
 * from then on each change takes effect at once through its slot, with no separate step to
 * confirm. What can change outside the window, such as the sign-in, the sync state and the deleted
 * accounts, is loaded by refresh, which must run before those parts show anything. Sync runs are
 * followed through the engine's stateChanged signal, while backup, import and account restore
 * finish within the click that started them. An import or a restored account is announced with
 * deletedAccountRestored.
 */
#include "ui/screens/SettingsScreen.h"

#include "app/AppState.h"
#include "app/Application.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/PreferencesRepository.h"
#include "services/BackupService.h"
#include "services/LedgerMaintenance.h"
#include "sync/SyncEngine.h"
#include "ui/DateDisplay.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "util/Money.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// Stands in wherever no accent is stored. The swatch on the page and the mark in the accent dialog
// both use it, so they agree from the first start.
constexpr const char* kDefaultAccent = "#00897B";
constexpr const char* kHintColour = "#6E8A7E";
constexpr const char* kProductSite = "https://quorvine.com/tallimor";
constexpr const char* kProductSiteHost = "quorvine.com";
constexpr const char* kStoreListing = "https://play.google.com/store/apps/details?id=com.quorvine.tallimor";

// Draws one character of the icon font into a square of its own. The "Material Icons" family has
// to be loaded by then; otherwise Qt picks another font, which has no such glyph.
QPixmap glyphPixmap(QChar glyph, const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents, so it is cleared first; transparent lets the row's
    // background show through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    // Sized in pixels, not points, so the glyph matches the square whatever the font scale.
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(glyph));
    // Painting ends before the pixmap is returned, as a pixmap should not be copied while a
    // painter is active on it.
    painter.end();
    return pixmap;
}

// The selected row has the accent behind it, on which the muted icon
// colour all but disappears: there the glyph is drawn in the row's text
// colour instead.
QIcon materialIcon(QChar glyph, const QColor& colour, int size)
{
    QIcon icon(glyphPixmap(glyph, colour, size));
    // White has to stay the same as the selected text colour in the style sheet of
    // styleCategoryList.
    icon.addPixmap(glyphPixmap(glyph, Qt::white, size), QIcon::Selected);
    return icon;
}

QString colourRule(const char* colour)
{
    return QStringLiteral("color: %1;").arg(QLatin1String(colour));
}

// Choice boxes are filled before they are connected; this finds the item
// to show by its stored value, exactly.
void selectByData(QComboBox* box, const QVariant& value, int fallback)
{
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The fallback is a position in the box, not a value. It only decides what is shown: a stored
    // value the box does not offer stays stored until the user picks another.
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

// Returned without a parent. The caller's addLayout makes it part of the page, which then owns it;
// sectionColumn works the same way.
QFormLayout* sectionForm()
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setHorizontalSpacing(Style::Spacing::Lg);
    form->setVerticalSpacing(Style::Spacing::Md);
    form->setContentsMargins(Style::Spacing::Md, 0, 0, 0);
    return form;
}

QVBoxLayout* sectionColumn()
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(Style::Spacing::Md, 0, 0, 0);
    column->setSpacing(Style::Spacing::Sm);
    return column;
}

// Sets the layout on the page, which must not have one yet, and returns it for the sections to be
// added below the heading. The closing stretch that keeps them at the top is left to the caller.
QVBoxLayout* pageFrame(QWidget* page, const QString& title)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Style::Spacing::Xl, Style::Spacing::Xl, Style::Spacing::Xl, Style::Spacing::Xl);
    layout->setSpacing(Style::Spacing::Sm);
    auto* heading = new QLabel(title, page);
    Style::Font::applyRole(heading, Style::Font::Title);
    layout->addWidget(heading);
    return layout;
}

QLabel* hintLabel(const QString& text, QWidget* parent)
{
    auto* hint = new QLabel(text, parent);
    hint->setStyleSheet(colourRule(kHintColour));
    Style::Font::applyRole(hint, Style::Font::Caption);
    hint->setContentsMargins(Style::Spacing::Xl, 0, 0, 0);
    // Without wrapping, the label asks for the width of its whole text, so the longest hint helps
    // to set how narrow the page can become.
    hint->setWordWrap(false);
    return hint;
}

// Returns the colour as "#rrggbb", ready for the style attribute in the status line that refresh
// builds. States without a case of their own get the warning colour.
QString stateColour(SyncEngine::SyncState state)
{
    switch (state) {
    case SyncEngine::Idle: return Style::Color::positive().name();
    case SyncEngine::Syncing: return Style::Color::accent().name();
    case SyncEngine::Error: return Style::Color::negative().name();
    default: return Style::Color::warning().name();
    }
}

LedgerMaintenance::Repositories ledgerOf(const AppState* state)
{
    // Filled by position, so the order here has to follow the order of the members in
    // Repositories.
    return {state->database(),      state->accounts(),     state->categories(), state->transactions(),
            state->recurringRepo(), state->reconciliationRepo()};
}

// The whole archive or nothing: a QSaveFile leaves an existing file as it
// was unless every byte was written and the file committed.
bool writeArchive(const QString& path, const QByteArray& archive)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write returns fewer bytes and a failed one -1; both differ from the archive's size.
    // Cancelling discards the temporary file.
    if (file.write(archive) != archive.size()) {
        file.cancelWriting();
        return false;
    }
    // The data takes the place of the target file only here, so a failure at this last step has to
    // be reported as well.
    return file.commit();
}

}

SettingsScreen::SettingsScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Comes before the pages: the list selects its first row while nothing is connected yet, so
    // onCategoryChanged is not called with m_pages still null.
    buildCategoryList();

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("settingsPages"));
    // The pages are added in the order of the entries in buildCategoryList. A page added or moved
    // in one place must be added or moved in the other, or a category opens the wrong page.
    m_pages->addWidget(createGeneralPage());
    m_pages->addWidget(createRegisterPage());
    m_pages->addWidget(createDataPage());
    m_pages->addWidget(createAboutPage());

    layout->addWidget(m_categoryList, 0);
    layout->addWidget(m_pages, 1);
    connectPageKeys();
}

// The category list takes no focus, so the keyboard moves between the
// pages as it moves between tabs.
void SettingsScreen::connectPageKeys()
{
    const auto step = [this](int delta) {
        const int count = m_categoryList->count();
        // Adding the count keeps the sum from going below zero, where % would give a negative row.
        // With four entries, back from row 0 gives (0 - 1 + 4) % 4 = 3, and on from row 3 gives (3
        // + 1 + 4) % 4 = 0. The page follows through currentRowChanged.
        m_categoryList->setCurrentRow((m_categoryList->currentRow() + delta + count) % count);
    };
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this, [step]() { step(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, this), &QShortcut::activated, this, [step]() { step(-1); });
}

SettingsScreen::~SettingsScreen() = default;

// The year comes first, so the files sort by day in a folder. A second export on the same day
// suggests the same name again.
QString SettingsScreen::backupFileName(const QDate& day)
{
    return QStringLiteral("tallimor-backup-%1.zip").arg(day.toString(Qt::ISODate));
}

void SettingsScreen::buildCategoryList()
{
    m_categoryList = new QListWidget(this);
    m_categoryList->setObjectName(QStringLiteral("settingsCategories"));
    Style::Font::applyRole(m_categoryList, Style::Font::Body);
    m_categoryList->setFrameShape(QFrame::NoFrame);
    m_categoryList->setFocusPolicy(Qt::NoFocus);
    m_categoryList->setSpacing(2);
    m_categoryList->setIconSize(QSize(20, 20));

    const std::pair<char16_t, QString> categories[] = {
        {0xE8B8, tr("General")}, {0xE8EF, tr("Register")}, {0xE627, tr("Data & Sync")}, {0xE88E, tr("About")}};
    for (const auto& [glyph, text] : categories) {
        auto* item = new QListWidgetItem(text, m_categoryList);
        // The code point is kept with the item, because the icon is drawn again from it at each
        // change of theme.
        item->setData(Qt::UserRole, int(glyph));
    }
    // Styled before it is measured: the padding from the style sheet is part of the width that
    // fitCategoryList finds.
    styleCategoryList();
    connect(m_state->themeManager(), &ThemeManager::themeChanged, this, &SettingsScreen::styleCategoryList);
    m_categoryList->setCurrentRow(0);
    connect(m_categoryList, &QListWidget::currentRowChanged, this, &SettingsScreen::onCategoryChanged);
    fitCategoryList();
    // Watches for later font changes, since the width is fixed and would not follow a larger font
    // by itself.
    m_categoryList->installEventFilter(this);
}

// The list's colours and icons belong to the theme; a switch while the
// window is open draws them again.
void SettingsScreen::styleCategoryList()
{
    const bool dark = Style::Color::isDark();
    const QString selected = dark ? QString::fromLatin1(Style::Color::SidebarSelected) : Style::Color::accent().name();
    // The 8 pixels of side padding on the list are counted again in fitCategoryList; change the
    // two together.
    m_categoryList->setStyleSheet(
        QStringLiteral("QListWidget {  background: %1;  border: none;  padding: 12px 8px;}"
                       "QListWidget::item {  color: %2;  padding: 8px 12px;  border-radius: 6px;}"
                       "QListWidget::item:hover {  background: %3;}"
                       "QListWidget::item:selected {  background: %4;  color: %5;}")
            .arg(dark ? QLatin1String(Style::Color::DarkSurface) : QLatin1String("#F0F4F2"),
                 QLatin1String(dark ? Style::Color::DarkText : Style::Color::LightText),
                 dark ? QLatin1String(Style::Color::SidebarHover) : QLatin1String("#E0EBE5"), selected,
                 QStringLiteral("#FFFFFF")));

    const QColor iconColour(QLatin1String(dark ? Style::Color::DarkSecondary : Style::Color::LightSecondary));
    // The colour is painted into each pixmap, so a new theme needs new icons. The loop relies on
    // the code point stored with every item.
    for (int row = 0; row < m_categoryList->count(); ++row) {
        QListWidgetItem* item = m_categoryList->item(row);
        item->setIcon(materialIcon(QChar(char16_t(item->data(Qt::UserRole).toInt())), iconColour, 20));
    }
}

// 180 pixels, or as wide as the longest entry needs in this language and
// font: a translated page name is never cut.
void SettingsScreen::fitCategoryList()
{
    const int entries = m_categoryList->sizeHintForColumn(0);
    // What lies between the list's edge and its viewport, such as a frame. It is limited to zero
    // or more below, so it can never make the list narrower.
    const int chrome = m_categoryList->width() - m_categoryList->viewport()->width();
    // The list's own padding of the style sheet and the spacing both sides.
    const int padding = 2 * 8 + 2 * m_categoryList->spacing();
    // With a spacing of 2 the padding comes to 2 * 8 + 2 * 2 = 20. Leaving the chrome aside,
    // entries that need 150 give 170 and the list stays at 180, while entries that need 200 make
    // it 220.
    m_categoryList->setFixedWidth(std::max(180, entries + padding + std::max(chrome, 0)));
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_categoryList && event->type() == QEvent::FontChange)
        fitCategoryList();
    // The event is only observed and goes on to the list, which still has to handle its new font.
    return QWidget::eventFilter(watched, event);
}

void SettingsScreen::onCategoryChanged(int row)
{
    m_pages->setCurrentIndex(row);
}

// The header has no parent until the caller adds it to a layout. With an empty description the
// second label is left out, so it takes no space.
QWidget* SettingsScreen::createSectionHeader(const QString& title, const QString& description)
{
    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, Style::Spacing::Sm);
    auto* titleLabel = new QLabel(title, header);
    Style::Font::applyRole(titleLabel, Style::Font::Subhead);
    layout->addWidget(titleLabel);
    if (!description.isEmpty()) {
        auto* descriptionLabel = new QLabel(description, header);
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setStyleSheet(colourRule(Style::Color::Muted));
        Style::Font::applyRole(descriptionLabel, Style::Font::Caption);
        layout->addWidget(descriptionLabel);
    }
    return header;
}

QFrame* SettingsScreen::createSeparator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(colourRule(Style::Color::isDark() ? Style::Color::DarkBorder : Style::Color::LightBorder));
    return line;
}

QWidget* SettingsScreen::createGeneralPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageFrame(page, tr("General"));
    PreferencesRepository* preferences = m_state->preferences();
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createSectionHeader(tr("Appearance"), tr("Control how Quorvine Tallimor looks.")));

    QFormLayout* appearance = sectionForm();
    m_themeCombo = new QComboBox(page);
    m_themeCombo->setObjectName(QStringLiteral("themeCombo"));
    // The visible names are translated, while the data is the fixed key that is compared with the
    // preference and handed to the theme manager. A change of language therefore does not disturb
    // the stored choice.
    m_themeCombo->addItem(tr("System Default"), QStringLiteral("system"));
    m_themeCombo->addItem(tr("Light"), QStringLiteral("light"));
    m_themeCombo->addItem(tr("Dark"), QStringLiteral("dark"));
    selectByData(m_themeCombo, preferences->get(QStringLiteral("theme"), QStringLiteral("system")), 0);
    appearance->addRow(tr("Theme"), m_themeCombo);

    auto* swatchRow = new QWidget(page);
    auto* swatchLayout = new QHBoxLayout(swatchRow);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    m_accentSwatch = new QPushButton(swatchRow);
    m_accentSwatch->setObjectName(QStringLiteral("accentSwatch"));
    m_accentSwatch->setFixedSize(28, 28);
    m_accentSwatch->setCursor(Qt::PointingHandCursor);
    m_accentSwatch->setToolTip(tr("Choose accent color"));
    // Sized first and styled second, because the style takes its corner radius from the button's
    // width.
    styleAccentSwatch(m_accentSwatch,
                      QColor(preferences->get(QStringLiteral("accentColor"), QLatin1String(kDefaultAccent))), false);
    connect(m_accentSwatch, &QPushButton::clicked, this, &SettingsScreen::openAccentDialog);
    swatchLayout->addWidget(m_accentSwatch);
    swatchLayout->addStretch();
    appearance->addRow(tr("Accent color"), swatchRow);

    m_fontScaleCombo = new QComboBox(page);
    m_fontScaleCombo->setObjectName(QStringLiteral("fontScaleCombo"));
    const std::pair<QString, int> scales[] = {
        {tr("Small"), 85}, {tr("Default"), 100}, {tr("Medium"), 115}, {tr("Large"), 130}, {tr("Extra Large"), 150}};
    for (const auto& [text, percent] : scales)
        m_fontScaleCombo->addItem(text, percent);
    // The percentage comes from the theme manager, which holds the scale in use. A value that is
    // not in the list, such as 120, shows the entry for 100, which is "Default" at index 1.
    selectByData(m_fontScaleCombo, m_state->themeManager()->currentFontScalePercent(),
                 m_fontScaleCombo->findData(100));
    appearance->addRow(tr("Font size"), m_fontScaleCombo);
    layout->addLayout(appearance);

    layout->addSpacing(Style::Spacing::Lg);
    layout->addWidget(createSeparator());
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createSectionHeader(tr("Regional"), tr("Date and calendar preferences.")));

    QFormLayout* regional = sectionForm();
    m_weekStartCombo = new QComboBox(page);
    m_weekStartCombo->setObjectName(QStringLiteral("weekStartCombo"));
    // The data is Qt's number for the day: Monday is 1, Saturday 6 and Sunday 7. The same number
    // is written to the preference.
    m_weekStartCombo->addItem(tr("Sunday"), int(Qt::Sunday));
    m_weekStartCombo->addItem(tr("Monday"), int(Qt::Monday));
    m_weekStartCombo->addItem(tr("Saturday"), int(Qt::Saturday));
    const std::optional<QString> storedDay = preferences->get(QStringLiteral("weekStartDay"));
    // Until a day has been stored, the one of the system's locale is shown. A day that is not
    // offered, such as Friday (5), or stored text that is no number and so reads as 0, falls back
    // to Sunday at index 0.
    const int day = storedDay ? storedDay->toInt() : int(QLocale().firstDayOfWeek());
    selectByData(m_weekStartCombo, day, 0);
    regional->addRow(tr("Week starts on"), m_weekStartCombo);

    m_languageCombo = new QComboBox(page);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    m_languageCombo->addItem(tr("System Default"), QStringLiteral("system"));
    // Each language is named in itself, so it can be found whatever the
    // language of the moment.
    const std::pair<QString, const char*> languages[] = {{QStringLiteral("English"), "en"},
                                                         {QStringLiteral("Español"), "es"},
                                                         {QStringLiteral("Deutsch"), "de"},
                                                         {QStringLiteral("Français"), "fr"},
                                                         {QStringLiteral("日本語"), "ja"}};
    for (const auto& [name, code] : languages)
        m_languageCombo->addItem(name, QString::fromLatin1(code));
    // The same call as in onLanguageChanged, so the language shown here is the one a new choice is
    // compared with.
    selectByData(m_languageCombo, Application::currentLanguage(false), 0);
    regional->addRow(tr("Language"), m_languageCombo);
    layout->addLayout(regional);
    layout->addStretch();

    // Connected only now that every box shows the stored value, so building
    // the page changes no setting.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onThemeChanged);
    connect(m_fontScaleCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onFontScaleChanged);
    connect(m_weekStartCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onWeekStartChanged);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onLanguageChanged);
    return page;
}

void SettingsScreen::styleAccentSwatch(QPushButton* button, const QColor& colour, bool selected)
{
    // Half the width rounds the square button into a circle: 14 for the swatch of 28 pixels on the
    // page, 18 for those of 36 in the dialog. A button that was not square would not come out
    // round.
    const int radius = button->width() / 2;
    // The chosen colour gets a thicker ring that contrasts with the theme's background; the others
    // get a thin, half-transparent edge, so that pale colours still stand out.
    const QString border = selected
        ? QStringLiteral("border: 2px solid %1;").arg(Style::Color::isDark() ? QStringLiteral("#FFFFFF")
                                                                               : QStringLiteral("#12211B"))
        : QStringLiteral("border: 1px solid rgba(0, 0, 0, 0.25);");
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border-radius: %2px; %3 }")
                              .arg(colour.name())
                              .arg(radius)
                              .arg(border));
}

// A click on a preset applies it at once and closes the dialog; leaving with Close changes
// nothing. The dialog lives on the stack, and exec keeps this function running for as long as the
// swatches can refer to it.
void SettingsScreen::openAccentDialog()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("accentDialog"));
    dialog.setWindowTitle(tr("Accent color"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    grid->setSpacing(Style::Spacing::Md);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // A Close button has the reject role, so the box emits rejected for it and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    const QString current = m_state->preferences()->get(QStringLiteral("accentColor"), QLatin1String(kDefaultAccent));
    const QStringList presets = Style::Color::accentPresets();
    for (int i = 0; i < presets.size(); ++i) {
        const QColor preset(presets.at(i));
        auto* swatch = new QPushButton(&dialog);
        swatch->setObjectName(QStringLiteral("accentPreset%1").arg(i));
        swatch->setFixedSize(36, 36);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setToolTip(preset.name());
        // QColor::name writes lower-case hex digits, while the default above has an upper-case B,
        // so the comparison ignores case. A stored colour that is not among the presets leaves all
        // of them unmarked.
        styleAccentSwatch(swatch, preset, preset.name().compare(current, Qt::CaseInsensitive) == 0);
        connect(swatch, &QPushButton::clicked, &dialog, [this, &dialog, preset]() {
            onAccentChanged(preset);
            dialog.accept();
        });
        // Four to a row: the preset with index 5 lands in row 1, column 1, both counted from zero.
        grid->addWidget(swatch, i / 4, i % 4);
    }
    dialog.exec();
}

void SettingsScreen::onAccentChanged(const QColor& colour)
{
    // Accent, theme and font scale all go to the theme manager alone; this class writes none of
    // these preferences itself.
    m_state->themeManager()->applyAccentColor(colour);
    if (m_accentSwatch)
        styleAccentSwatch(m_accentSwatch, colour, false);
}

QWidget* SettingsScreen::createRegisterPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageFrame(page, tr("Register"));
    PreferencesRepository* preferences = m_state->preferences();
    // Makes one check box with its hint below and returns the box to be kept and connected. It is
    // checked here, before any of the boxes is connected at the end of the page, so building the
    // page writes nothing back.
    auto option = [page](QVBoxLayout* column, const char* name, const QString& text, bool checked,
                         const QString& hint) {
        auto* box = new QCheckBox(text, page);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        column->addWidget(box);
        column->addWidget(hintLabel(hint, page));
        return box;
    };

    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createSectionHeader(tr("Display"), tr("How transactions appear in the register.")));
    QVBoxLayout* display = sectionColumn();
    m_twoLineCheck = option(display, "twoLineCheck", tr("Two-line rows"),
                            preferences->getBool(QStringLiteral("registerTwoLine"), false),
                            tr("Show memo on a second line below the payee."));
    m_autoDecimalCheck = option(display, "autoDecimalCheck", tr("Auto-decimal point"),
                                preferences->getBool(QStringLiteral("amountAutoDecimal"), false),
                                tr("Type 1234 to enter 12.34. The last two digits are always cents."));
    layout->addLayout(display);

    layout->addSpacing(Style::Spacing::Lg);
    layout->addWidget(createSeparator());
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(
        createSectionHeader(tr("Sorting"), tr("Control the order of transactions in the register.")));
    QVBoxLayout* sorting = sectionColumn();
    m_newestFirstCheck = option(sorting, "newestFirstCheck", tr("Show newest transactions first"),
                                preferences->getBool(QStringLiteral("registerNewestFirst"), false),
                                tr("When enabled, the most recent transactions appear at the top."));
    layout->addLayout(sorting);
    layout->addStretch();

    connect(m_twoLineCheck, &QCheckBox::toggled, this, &SettingsScreen::onTwoLineModeChanged);
    connect(m_autoDecimalCheck, &QCheckBox::toggled, this, &SettingsScreen::onAutoDecimalChanged);
    connect(m_newestFirstCheck, &QCheckBox::toggled, this, &SettingsScreen::onRegisterOrderChanged);
    return page;
}

void SettingsScreen::onThemeChanged(int index)
{
    m_state->themeManager()->applyTheme(m_themeCombo->itemData(index).toString());
}

void SettingsScreen::onFontScaleChanged(int index)
{
    m_state->themeManager()->applyFontScalePercent(m_fontScaleCombo->itemData(index).toInt());
}

void SettingsScreen::onWeekStartChanged(int index)
{
    const int day = m_weekStartCombo->itemData(index).toInt();
    // The preference is what this page reads when it is built next; the call to Style below is
    // what changes the day in the running program. Each needs the other, or the two would differ
    // until a restart.
    m_state->preferences()->setInt(QStringLiteral("weekStartDay"), day);
    Style::setUserWeekStartDay(Qt::DayOfWeek(day));
}

void SettingsScreen::onLanguageChanged(int index)
{
    const QString code = m_languageCombo->itemData(index).toString();
    // Picking the language that is already set stores nothing and shows no message.
    if (code.isEmpty() || code == Application::currentLanguage(false))
        return;
    Application::setPreferredLanguage(code);
    MessageBox::information(this, tr("Language Changed"),
                            tr("The new language will take effect the next time you start Quorvine Tallimor."));
}

void SettingsScreen::onTwoLineModeChanged(bool checked)
{
    // Only the preference is written, here and in onRegisterOrderChanged, and no signal is sent,
    // so whoever draws the register has to read it from there.
    m_state->preferences()->setBool(QStringLiteral("registerTwoLine"), checked);
}

void SettingsScreen::onRegisterOrderChanged(bool checked)
{
    m_state->preferences()->setBool(QStringLiteral("registerNewestFirst"), checked);
}

void SettingsScreen::onAutoDecimalChanged(bool checked)
{
    m_state->preferences()->setBool(QStringLiteral("amountAutoDecimal"), checked);
    // Money keeps its own switch for the running program, so it is set along with the stored
    // value.
    Money::setAutoDecimalEnabled(checked);
}

QWidget* SettingsScreen::createDataPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageFrame(page, tr("Data & Sync"));
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createSyncSection());
    layout->addSpacing(Style::Spacing::Lg);
    layout->addWidget(createSeparator());
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createBackupSection());
    layout->addSpacing(Style::Spacing::Lg);
    layout->addWidget(createSeparator());
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(createDeletedAccountsSection());
    layout->addStretch();
    return page;
}

// Both labels are created empty. refresh writes their text and decides whether the last-sync line
// and the buttons can be seen.
QWidget* SettingsScreen::createSyncSection()
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Style::Spacing::Sm);
    layout->addWidget(
        createSectionHeader(tr("Sync"), tr("Keep your tallimor in sync across all your devices.")));
    QVBoxLayout* column = sectionColumn();
    m_signInLabel = new QLabel(section);
    m_signInLabel->setObjectName(QStringLiteral("signInLabel"));
    m_signInLabel->setWordWrap(true);
    m_signInLabel->setTextFormat(Qt::RichText);
    column->addWidget(m_signInLabel);

    m_lastSyncLabel = new QLabel(section);
    m_lastSyncLabel->setObjectName(QStringLiteral("lastSyncLabel"));
    // The error line quotes the server.
    m_lastSyncLabel->setTextFormat(Qt::PlainText);
    m_lastSyncLabel->setStyleSheet(colourRule(kHintColour));
    Style::Font::applyRole(m_lastSyncLabel, Style::Font::Caption);
    column->addWidget(m_lastSyncLabel);

    // The two buttons sit in a widget of their own, so refresh can hide or show them with one call
    // when nobody is signed in.
    m_syncButtonRow = new QWidget(section);
    m_syncButtonRow->setObjectName(QStringLiteral("syncButtonRow"));
    auto* row = new QHBoxLayout(m_syncButtonRow);
    row->setContentsMargins(0, Style::Spacing::Sm, 0, 0);
    row->setSpacing(Style::Spacing::Sm);
    m_syncNowButton = new QPushButton(tr("Sync Now"), m_syncButtonRow);
    m_syncNowButton->setObjectName(QStringLiteral("syncNowButton"));
    Style::applyPrimaryButton(m_syncNowButton);
    connect(m_syncNowButton, &QPushButton::clicked, this, &SettingsScreen::syncNow);
    m_forceSyncButton = new QPushButton(tr("Force Full Sync"), m_syncButtonRow);
    m_forceSyncButton->setObjectName(QStringLiteral("forceFullSyncButton"));
    connect(m_forceSyncButton, &QPushButton::clicked, this, &SettingsScreen::forceFullSync);
    row->addWidget(m_syncNowButton);
    row->addWidget(m_forceSyncButton);
    row->addStretch();
    column->addWidget(m_syncButtonRow);
    layout->addLayout(column);
    return section;
}

QWidget* SettingsScreen::createBackupSection()
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Style::Spacing::Sm);
    layout->addWidget(createSectionHeader(tr("Backup & Restore"),
                                          tr("Save or restore your data to a portable backup file.")));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(Style::Spacing::Md, 0, 0, 0);
    row->setSpacing(Style::Spacing::Sm);
    auto* exportButton = new QPushButton(tr("Export Backup"), section);
    exportButton->setObjectName(QStringLiteral("exportBackupButton"));
    // The button is handed along, so the slot can switch it off and change its text while it
    // works, without a member for it.
    connect(exportButton, &QPushButton::clicked, this, [this, exportButton]() { exportBackup(exportButton); });
    auto* importButton = new QPushButton(tr("Import Backup"), section);
    importButton->setObjectName(QStringLiteral("importBackupButton"));
    connect(importButton, &QPushButton::clicked, this, [this, importButton]() { importBackup(importButton); });
    row->addWidget(exportButton);
    row->addWidget(importButton);
    row->addStretch();
    layout->addLayout(row);
    return section;
}

QWidget* SettingsScreen::createDeletedAccountsSection()
{
    // Kept as a member because loadDeletedAccounts hides the whole section, heading included, when
    // there is nothing to restore.
    m_deletedSection = new QWidget;
    m_deletedSection->setObjectName(QStringLiteral("deletedAccountsSection"));
    auto* layout = new QVBoxLayout(m_deletedSection);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Style::Spacing::Sm);
    layout->addWidget(
        createSectionHeader(tr("Deleted Accounts"), tr("Accounts you've deleted can be restored here.")));
    m_deletedList = new QListWidget(m_deletedSection);
    m_deletedList->setObjectName(QStringLiteral("deletedAccountsList"));
    m_deletedList->setMaximumHeight(120);
    m_deletedList->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_deletedList);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_restoreButton = new QPushButton(tr("Restore Selected"), m_deletedSection);
    m_restoreButton->setObjectName(QStringLiteral("restoreSelectedButton"));
    m_restoreButton->setEnabled(false);
    Style::applyPrimaryButton(m_restoreButton);
    row->addWidget(m_restoreButton);
    layout->addLayout(row);
    // The row is -1 when nothing is selected, so the button can be pressed only with an account to
    // act on.
    connect(m_deletedList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_restoreButton->setEnabled(row >= 0); });
    connect(m_restoreButton, &QPushButton::clicked, this, &SettingsScreen::restoreSelectedAccount);
    return m_deletedSection;
}

QWidget* SettingsScreen::createAboutPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageFrame(page, tr("About"));
    layout->addSpacing(Style::Spacing::Lg);
    auto* product = new QLabel(QStringLiteral("Quorvine Tallimor"), page);
    Style::Font::applyRole(product, Style::Font::Headline);
    layout->addWidget(product);
    // Shows what was set on the application object, so the version has to be set there before this
    // page is built.
    m_versionLabel = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), page);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setStyleSheet(colourRule(kHintColour));
    layout->addWidget(m_versionLabel);
    layout->addSpacing(Style::Spacing::Lg);
    auto* description = new QLabel(tr("A digital tallimor register for tracking household finances."), page);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(Style::Spacing::Lg);
    layout->addWidget(createSeparator());
    layout->addSpacing(Style::Spacing::Md);

    auto* linksTitle = new QLabel(tr("Links"), page);
    Style::Font::applyRole(linksTitle, Style::Font::Subhead);
    layout->addWidget(linksTitle);
    auto* links = new QLabel(page);
    links->setObjectName(QStringLiteral("linksLabel"));
    links->setTextFormat(Qt::RichText);
    // Qt hands a clicked link to the system's browser itself, so no slot is needed for
    // linkActivated.
    links->setOpenExternalLinks(true);
    links->setContentsMargins(Style::Spacing::Md, 0, 0, 0);
    links->setText(QStringLiteral("<a href=\"%1\">%2</a><br><a href=\"%3\">%4</a>")
                       .arg(QLatin1String(kProductSite), QLatin1String(kProductSiteHost),
                            QLatin1String(kStoreListing), tr("Google Play Store")));
    layout->addWidget(links);

    layout->addStretch();
    // The line break stays outside the translated texts, so each sentence is a string of its own
    // and a translation cannot lose the break.
    auto* footer = new QLabel(tr("Made by Quorvine.") + QLatin1Char('\n')
                                  + tr("This application uses the Qt framework under the LGPL v3 license."),
                              page);
    footer->setWordWrap(true);
    footer->setStyleSheet(colourRule(kHintColour));
    Style::Font::applyRole(footer, Style::Font::Caption);
    layout->addWidget(footer);
    return page;
}

void SettingsScreen::refresh()
{
    // Done before the sign-in is looked at, because deleted accounts are local and can be restored
    // without being signed in. The return below would skip it otherwise.
    loadDeletedAccounts();
    QuorAccount::AuthClient* auth = m_state->quorAccount()->auth();
    if (!auth->isAuthenticated()) {
        // A plain two-line hint; the signed-in lines below are rich text.
        m_signInLabel->setTextFormat(Qt::PlainText);
        m_signInLabel->setText(tr("Not signed in.\nSign in via File › Quorvine Account to enable sync."));
        m_lastSyncLabel->hide();
        m_syncButtonRow->hide();
        return;
    }

    const QuorAccount::User user = auth->currentUser();
    // The best name there is: the display name, then the e-mail address, then the bare user id, so
    // the line is not left without one while the profile is still unknown.
    QString name = user.displayName;
    if (name.isEmpty())
        name = user.email;
    if (name.isEmpty())
        name = auth->userId();
    const SyncEngine::SyncState state = m_state->syncEngine()->state();
    // The name comes from the server: it is shown as the characters it
    // holds, never read as markup.
    m_signInLabel->setTextFormat(Qt::RichText);
    // All three values go in through a single arg call, which replaces the markers in one pass.
    // With one call after another, a name containing "%2" would be taken for a marker and receive
    // the colour.
    m_signInLabel->setText(
        tr("<b>Signed in as:</b> %1<br><b>Status:</b> <span style=\"color:%2\">%3</span>")
            .arg(name.toHtmlEscaped(), stateColour(state), SyncEngine::stateDisplayName(state).toHtmlEscaped()));

    refreshSyncLines();
    m_syncButtonRow->show();

    // The profile is asked for only while neither name nor address is known. Only an answer that
    // brings one of them refreshes the page, so an empty answer does not lead to another request.
    if (user.displayName.isEmpty() && user.email.isEmpty()) {
        // The answer may come after the window has been destroyed; the QPointer is null then and
        // the answer is dropped.
        QPointer<SettingsScreen> self(this);
        auth->fetchCurrentUser([self](const QuorAccount::User& fetched) {
            if (self && (!fetched.displayName.isEmpty() || !fetched.email.isEmpty()))
                self->refresh();
        });
    }
}

void SettingsScreen::refreshSyncLines()
{
    QString text = tr("Never synced");
    const QString stamp = m_state->preferences()->get(QStringLiteral("lastSyncTimestamp")).value_or(QString());
    if (!stamp.isEmpty()) {
        const QDateTime when = QDateTime::fromString(stamp, Qt::ISODate);
        // A stamp that cannot be read as an ISO date is shown as it is stored, rather than as an
        // empty date.
        const QString shown = when.isValid() ? DateDisplay::dayAndTime(when) : stamp;
        text = tr("Last synced: %1").arg(shown);
    }
    SyncEngine* engine = m_state->syncEngine();
    // The last error is shown only while the engine is in its error state, so an old message goes
    // away once a later run has succeeded.
    if (engine->state() == SyncEngine::Error && !engine->lastError().isEmpty())
        text += QLatin1Char('\n') + tr("Error: %1").arg(engine->lastError());
    m_lastSyncLabel->setText(text);
    m_lastSyncLabel->show();
}

void SettingsScreen::syncNow()
{
    startSync(false);
}

void SettingsScreen::forceFullSync()
{
    // No is the default button, so pressing Enter without reading does not start the long run.
    const auto answer = MessageBox::question(
        this, tr("Force Full Sync"),
        tr("This will re-upload every local row to the server and re-download all server data. Use this if data "
           "appears out of sync between devices.\n\nContinue?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    const LedgerMaintenance::Repositories ledger = ledgerOf(m_state);
    // Marking comes before anything else is touched. If it fails, the stored sync time is still in
    // place and the next sync goes on from where it was.
    const std::optional<LedgerMaintenance::ResyncCounts> counts = LedgerMaintenance::markAllPendingForResync(ledger);
    if (!counts) {
        MessageBox::warning(this, tr("Force Full Sync"),
                            tr("The ledger could not be marked for a full sync. Nothing was changed and no sync "
                               "was started."));
        return;
    }
    qInfo() << "Force Full Sync: marked pending —"
            << "accounts:" << counts->accounts << "categories:" << counts->categories
            << "transactions:" << counts->transactions << "recurrings:" << counts->recurrings
            << "reconciliations:" << counts->reconciliations;
    // Pending rows and no cursor: the run pushes everything and pulls the
    // service's data from the beginning (after the run under way, if any).
    m_state->preferences()->remove(QStringLiteral("lastSyncTimestamp"));
    startSync(true);
}

// Starts a run and gives the buttons back when it has ended. A plain sync leaves "Force Full Sync"
// usable, so a full run can still be asked for while a plain one is under way.
void SettingsScreen::startSync(bool forced)
{
    SyncEngine* engine = m_state->syncEngine();
    if (forced)
        engine->requestFullResync();
    else
        engine->syncNow();
    m_syncNowButton->setEnabled(false);
    m_syncNowButton->setText(tr("Syncing..."));
    if (forced)
        m_forceSyncButton->setEnabled(false);
    // No run started (signed out, an import holds the engine, or a run
    // ended already): no state change is coming to wait for.
    if (engine->state() != SyncEngine::Syncing) {
        restoreSyncButtons(forced);
        return;
    }
    // The slot has to disconnect itself, but the handle exists only once connect has returned. The
    // shared pointer gives the slot a place to find it that also outlives this function.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(engine, &SyncEngine::stateChanged, this, [this, engine, connection, forced]() {
        // A full run asked for during another one waits for that run's end.
        if (engine->state() == SyncEngine::Syncing || (forced && engine->isFullResyncWaiting()))
            return;
        // The connection serves one run only. Left in place, it would reset the buttons and
        // refresh again at every later change of state, once more for each sync started from here.
        disconnect(*connection);
        restoreSyncButtons(forced);
    });
}

// The flag must be the one given to startSync. The end of a plain run passes false and so does not
// release the full-sync button that a waiting full run still holds.
void SettingsScreen::restoreSyncButtons(bool forced)
{
    m_syncNowButton->setEnabled(true);
    m_syncNowButton->setText(tr("Sync Now"));
    if (forced)
        m_forceSyncButton->setEnabled(true);
    // Brings in the new sync time, or the error the run ended with.
    refresh();
}

void SettingsScreen::exportBackup(QPushButton* button)
{
    const QString path = FileDialog::getSaveFileName(this, tr("Export Backup"),
                                                     backupFileName(QDate::currentDate()), tr("ZIP Files (*.zip)"));
    // An empty path means the file dialog was cancelled. This return comes before the button is
    // changed, so there is nothing to put back.
    if (path.isEmpty())
        return;
    button->setEnabled(false);
    button->setText(tr("Exporting..."));

    // The whole archive is built in memory before the file is opened. If the ledger cannot be
    // read, a backup already stored under the chosen name is not touched.
    const BackupExport backup = m_state->backupService()->exportBackup();
    if (!backup.ok())
        MessageBox::warning(this, tr("Backup Failed"), tr("Could not read the ledger."));
    else if (!writeArchive(path, backup.archive))
        MessageBox::warning(this, tr("Backup Failed"), tr("Could not write to:\n%1").arg(path));
    else
        MessageBox::information(this, tr("Backup Complete"), tr("Backup saved to:\n%1").arg(path));

    // Success and both failures come through here, so the button is usable again after each of
    // them.
    button->setEnabled(true);
    button->setText(tr("Export Backup"));
}

void SettingsScreen::importBackup(QPushButton* button)
{
    const QString path = FileDialog::getOpenFileName(this, tr("Import Backup"), QString(), tr("ZIP Files (*.zip)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::warning(this, tr("Import Failed"), tr("Could not read file."));
        return;
    }
    // Checked and imported from the same bytes in memory, so a change to the file while the user
    // chooses a mode makes no difference.
    const QByteArray bytes = file.readAll();
    file.close();
    // A file that is no backup at all (not a ZIP, cut short, no manifest)
    // is refused before the user is asked how to merge it.
    const QString unreadable = m_state->backupService()->checkBackup(bytes);
    if (!unreadable.isEmpty()) {
        MessageBox::warning(this, tr("Import Failed"), unreadable);
        return;
    }
    // Cancelling the choice leaves the ledger as it was, since the check above imports nothing.
    const std::optional<ImportMode> mode = askImportMode();
    if (!mode)
        return;

    button->setEnabled(false);
    button->setText(tr("Importing..."));
    const BackupResult result = m_state->backupService()->importBackup(bytes, *mode);

    QString message = tr("Imported %1 items, skipped %2.").arg(result.totalImported()).arg(result.totalSkipped());
    // Errors do not replace the counts: some items may be in while others failed. The message adds
    // the number of errors and quotes only the first, which keeps it short for a badly damaged
    // backup.
    if (!result.errors.isEmpty()) {
        message += tr("\n\n%n error(s) occurred.", nullptr, int(result.errors.size()));
        message += QLatin1Char('\n') + tr("First error: %1").arg(result.errors.first());
    }
    MessageBox::information(this, tr("Import Complete"), message);

    button->setEnabled(true);
    button->setText(tr("Import Backup"));
    // The backup may have brought deleted accounts back or deleted live ones.
    loadDeletedAccounts();
    // Sent after every import, whether or not an account came back, because the live accounts may
    // have changed either way. The section here is reloaded first.
    emit deletedAccountRestored();
}

// Returns no value when the dialog is cancelled, which the caller must tell apart from the three
// modes.
std::optional<ImportMode> SettingsScreen::askImportMode()
{
    const QStringList modes = {tr("Replace all with backup data"), tr("Keep newer (compare timestamps)"),
                               tr("Skip existing items")};
    QInputDialog chooser(this);
    chooser.setObjectName(QStringLiteral("importModeDialog"));
    chooser.setWindowTitle(tr("Import Mode"));
    chooser.setLabelText(tr("How should existing data be handled?"));
    chooser.setComboBoxItems(modes);
    // Not editable, so the text returned is one of the three offered.
    chooser.setComboBoxEditable(false);
    chooser.setTextValue(modes.first());
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog gives back the text and not its position, so the mode is found by comparing. The
    // three texts must therefore differ in every translation. The first one needs no test of its
    // own and is what remains at the end.
    const QString chosen = chooser.textValue();
    if (chosen == modes.at(1))
        return ImportMode::KeepNewer;
    if (chosen == modes.at(2))
        return ImportMode::SkipExisting;
    return ImportMode::Replace;
}

void SettingsScreen::loadDeletedAccounts()
{
    m_deletedList->clear();
    // Switched off directly as well, since clearing a list that had no current row does not emit
    // currentRowChanged.
    m_restoreButton->setEnabled(false);
    const QList<Account> deleted = m_state->accounts()->getDeleted();
    m_deletedSection->setVisible(!deleted.isEmpty());
    for (const Account& account : deleted) {
        auto* item = new QListWidgetItem(account.name, m_deletedList);
        // The id goes with the item because two deleted accounts may have the same name.
        item->setData(Qt::UserRole, account.id);
    }
}

void SettingsScreen::restoreSelectedAccount()
{
    const QListWidgetItem* item = m_deletedList->currentItem();
    // The signal handler already disables the button without a selection; this guards the calls
    // that do not come from the button.
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    if (id.isEmpty())
        return;
    const LedgerMaintenance::Repositories ledger = ledgerOf(m_state);
    // A failure leaves the account in the list, so the user can try again, and no signal is sent
    // because nothing has changed.
    if (!LedgerMaintenance::restoreDeletedAccount(ledger, id)) {
        MessageBox::warning(this, tr("Restore Failed"),
                            tr("The account could not be restored. Nothing was changed."));
        return;
    }
    // The list is rebuilt first, which deletes the item used above, so that pointer must not be
    // used after this line. The rest of the program is told afterwards.
    loadDeletedAccounts();
    emit deletedAccountRestored();
}
