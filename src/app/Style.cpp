/*
 * Holds the process-wide look settings and turns them into colours, fonts and style sheets,
 * computed anew on each request. Setters change the stored value but leave existing widgets alone;
 * rebindAll() and rebindAccent() then find marked widgets by their dynamic properties and restyle
 * them. Font sizes derive from the captured system font and the scale, so the capture belongs
 * before a scaled font is set on the application.
 */
#include "app/Style.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

struct Settings {
    QColor accent{QString::fromLatin1(Style::Color::AccentDefault)};
    std::optional<QFont> systemFont;
    int fontScale = 100;
    std::optional<Qt::DayOfWeek> weekStart;
};

Settings& settings()
{
    static Settings s;
    return s;
}

// Scaling starts from this copy and not from the live application font, which keeps it from
// compounding: 10 pt at 150% gives 15, but capturing that 15 would make the next result 22.
const QFont& capturedFont()
{
    Settings& s = settings();
    if (!s.systemFont)
        s.systemFont = QApplication::font();
    return *s.systemFont;
}

QFont sized(int points, std::optional<int> weight = std::nullopt)
{
    QFont font = capturedFont();
    font.setPointSize(points);
    if (weight)
        font.setWeight(QFont::Weight(*weight));
    return font;
}

void markRole(QWidget* widget, Style::Font::Role role, const QFont& font)
{
    widget->setProperty(Style::Font::roleProperty(), int(role));
    widget->setFont(font);
}

}

namespace Style {

QMargins Spacing::page()
{
    return {Spacing::Xl, Spacing::Xl, Spacing::Xl, Spacing::Xl};
}

QColor Color::accent() { return settings().accent; }
QColor Color::accentLight() { return accent().lighter(135); }
QColor Color::accentHover() { return accent().darker(115); }
QColor Color::accentPressed() { return accent().darker(140); }

QColor Color::accentText()
{
    const QColor a = accent();
    // Weighted brightness from 0 to 255 picks a text colour that contrasts: #00897B gives 94441 /
    // 1000 = 94 and white, #F9A825 gives 177285 / 1000 = 177 and the dark text.
    const int brightness = (299 * a.red() + 587 * a.green() + 114 * a.blue()) / 1000;
    return QColor(QString::fromLatin1(brightness <= 150 ? "#FFFFFF" : "#12211B"));
}

QStringList Color::accentPresets()
{
    return {QStringLiteral("#00897B"), QStringLiteral("#1E88E5"), QStringLiteral("#3949AB"),
            QStringLiteral("#8E24AA"), QStringLiteral("#D81B60"), QStringLiteral("#2E7D32"),
            QStringLiteral("#F9A825"), QStringLiteral("#546E7A")};
}

void Color::setUserAccent(const QColor& color)
{
    if (color.isValid())
        settings().accent = color;
}

bool Color::isDark()
{
    // Lightness runs from 0 to 255: a window colour of #0F1E19 lies near 22 and counts as dark,
    // #FAFBFA lies near 250 and does not.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor Color::positive() { return QColor(QString::fromLatin1(isDark() ? PositiveDark : Positive)); }
QColor Color::negative() { return QColor(QString::fromLatin1(isDark() ? NegativeDark : Negative)); }
QColor Color::warning() { return QColor(QString::fromLatin1(isDark() ? WarningDark : Warning)); }
QColor Color::green() { return QColor(QString::fromLatin1(isDark() ? PositiveDark : Green)); }
QColor Color::balancedGreen() { return QColor(QString::fromLatin1(isDark() ? PositiveDark : BalancedGreen)); }

const char* Font::roleProperty() { return "quorFontRole"; }
const char* Font::italicProperty() { return "quorFontItalic"; }
const char* Font::weightProperty() { return "quorFontWeight"; }

void Font::captureSystemDefaultFont() { settings().systemFont = QApplication::font(); }
QFont Font::systemDefaultFont() { return capturedFont(); }

int Font::systemDefaultPointSize()
{
    // pointSize() is -1 for a font sized in pixels; 10 stands in so the scale has a base.
    const int points = capturedFont().pointSize();
    return points > 0 ? points : 10;
}

int Font::userFontScalePercent() { return settings().fontScale; }
// Out-of-range values are clamped, so 200 is stored as 160.
void Font::setUserFontScalePercent(int percent) { settings().fontScale = std::clamp(percent, 70, 160); }
// Integer division rounds down: 10 pt at 115% is 1150 / 100 = 11. The lower bound of 1 keeps the
// size valid for setPointSize().
int Font::baseSize() { return std::max(1, systemDefaultPointSize() * userFontScalePercent() / 100); }

// The steps are added after scaling and stay fixed: base 10 gives a headline of 18, base 16 one of
// 24. The caption stops at 7, so base 8 gives 7 and not 6.
int Font::SizeBody() { return baseSize(); }
int Font::SizeCaption() { return std::max(baseSize() - 2, 7); }
int Font::SizeSubhead() { return baseSize() + 1; }
int Font::SizeTitle() { return baseSize() + 4; }
int Font::SizeHeadline() { return baseSize() + 8; }
int Font::SizeDisplay() { return baseSize() + 14; }

QFont Font::body() { return sized(SizeBody()); }
QFont Font::bodyMedium() { return sized(SizeBody(), QFont::Medium); }
QFont Font::caption() { return sized(SizeCaption()); }
QFont Font::subhead() { return sized(SizeSubhead(), QFont::Medium); }
QFont Font::title() { return sized(SizeTitle(), QFont::DemiBold); }
QFont Font::headline() { return sized(SizeHeadline(), QFont::DemiBold); }
QFont Font::display() { return sized(SizeDisplay(), QFont::Bold); }

QFont Font::monospace()
{
    QFont font(QStringLiteral("monospace"));
    font.setPointSize(SizeBody());
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont Font::fontForRole(Role role)
{
    switch (role) {
    case BodyMedium: return bodyMedium();
    case Caption: return caption();
    case Subhead: return subhead();
    case Title: return title();
    case Headline: return headline();
    case Display: return display();
    case Monospace: return monospace();
    // Shares the final return with values outside the enum, which the cast in rebindAll() could
    // pass.
    case Body: break;
    }
    return body();
}

void Font::applyRole(QWidget* widget, Role role)
{
    if (widget)
        markRole(widget, role, fontForRole(role));
}

void Font::applyRoleItalic(QWidget* widget, Role role)
{
    if (!widget)
        return;
    QFont font = fontForRole(role);
    font.setItalic(true);
    // Kept as a property because the role alone can't tell rebindAll() that the font was italic.
    widget->setProperty(italicProperty(), true);
    markRole(widget, role, font);
}

void Font::applyRoleWeight(QWidget* widget, Role role, QFont::Weight weight)
{
    if (!widget)
        return;
    QFont font = fontForRole(role);
    font.setWeight(weight);
    widget->setProperty(weightProperty(), int(weight));
    markRole(widget, role, font);
}

void Font::rebindAll()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QVariant role = widget->property(roleProperty());
        // Tests validity, not the number: a missing property would convert to 0, which is Body,
        // and unmarked widgets would be restyled too.
        if (!role.isValid())
            continue;
        QFont font = fontForRole(Role(role.toInt()));
        const QVariant italic = widget->property(italicProperty());
        if (italic.isValid() && italic.toBool())
            font.setItalic(true);
        const QVariant weight = widget->property(weightProperty());
        if (weight.isValid())
            font.setWeight(QFont::Weight(weight.toInt()));
        widget->setFont(font);
    }
}

const char* accentButtonProperty() { return "quorAccentButton"; }

void applyPrimaryButton(QWidget* widget)
{
    if (!widget)
        return;
    // The sheet holds the accent as fixed colour values; this mark lets rebindAccent() find the
    // widget and replace the sheet.
    widget->setProperty(accentButtonProperty(), true);
    widget->setStyleSheet(primaryButtonStylesheet());
}

QString primaryButtonStylesheet()
{
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: none; border-radius: 4px; "
               "padding: 6px 16px; font-weight: 600; min-width: 80px; }"
               "QPushButton:hover { background-color: %3; }"
               "QPushButton:pressed { background-color: %4; }")
        .arg(Color::accent().name(), Color::accentText().name(), Color::accentHover().name(),
             Color::accentPressed().name());
}

void rebindAccent()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Unmarked widgets have no such property, and the invalid QVariant reads as false.
        if (widget->property(accentButtonProperty()).toBool())
            widget->setStyleSheet(primaryButtonStylesheet());
    }
}

QString sidebarStylesheet()
{
    // Each arg() call fills the lowest-numbered markers left: %1, then %2, then %3 to %7 together,
    // so the argument order must follow the numbers. The hover, selected and disabled rules are
    // equally specific, so the later one wins. The point size is written in, so a new font scale
    // needs this sheet built and set again.
    return QStringLiteral(
               "QListWidget { background-color: %1; border: none; outline: none; padding: 6px 0px; "
               "font-size: %2pt; }"
               "QListWidget::item { color: %3; padding: 7px 14px; border: none; }"
               "QListWidget::item:hover { background-color: %4; color: %5; }"
               "QListWidget::item:selected { background-color: %6; color: %5; }"
               "QListWidget::item:disabled { color: %7; background: transparent; "
               "padding: 10px 14px 4px 14px; }")
        .arg(QString::fromLatin1(Color::SidebarBg))
        .arg(Font::SizeBody())
        .arg(QString::fromLatin1(Color::SidebarText), QString::fromLatin1(Color::SidebarHover),
             QString::fromLatin1(Color::SidebarTextActive), QString::fromLatin1(Color::SidebarSelected),
             QString::fromLatin1(Color::SidebarSection));
}

QString statusBarStylesheet()
{
    return QStringLiteral("QStatusBar { padding: 2px 4px; } QStatusBar::item { border: none; }");
}

void configureDateEdit(QDateEdit* edit)
{
    if (!edit)
        return;
    const QLocale locale;
    edit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    // Must be on before setCalendarWidget(), which refuses the calendar otherwise.
    edit->setCalendarPopup(true);
    edit->setLocale(locale);
    // Parented to the edit because setCalendarWidget() does not take ownership itself.
    auto* calendar = new QCalendarWidget(edit);
    calendar->setFirstDayOfWeek(userWeekStartDay());
    calendar->setLocale(locale);
    edit->setCalendarWidget(calendar);
}

Qt::DayOfWeek userWeekStartDay()
{
    Settings& s = settings();
    // The first call fixes the locale's day for the rest of the run unless setUserWeekStartDay()
    // replaces it, so the default locale has to be set before then.
    if (!s.weekStart)
        s.weekStart = QLocale().firstDayOfWeek();
    return *s.weekStart;
}

void setUserWeekStartDay(Qt::DayOfWeek day)
{
    settings().weekStart = day;
}

}
