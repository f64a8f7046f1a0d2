#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <Qt>

class QDateEdit;
class QWidget;

// Look-and-feel constants and the four process-wide settings every screen
// follows: the accent colour, the captured system font, the font scale and
// the first day of the week. Widgets are marked with font roles and as
// accent buttons so a later change of scale or accent restyles them all.
namespace Style {

namespace Spacing {
constexpr int Xs = 4;
constexpr int Sm = 8;
constexpr int Md = 12;
constexpr int Lg = 16;
constexpr int Xl = 24;
constexpr int Xxl = 32;
QMargins page();
}

namespace Dim {
constexpr int SidebarWidth = 280;
constexpr int CardWidth = 240;
constexpr int CardHeight = 100;
constexpr int TableRowHeight = 36;
constexpr int TableRowHeightTwoLine = 52;
constexpr int DialogMinWidth = 480;
constexpr int ButtonMinWidth = 90;
constexpr int SignButtonWidth = 36;
}

namespace Color {
constexpr const char* SidebarBg = "#152420";
constexpr const char* SidebarText = "#8FAF9F";
constexpr const char* SidebarTextActive = "#FFFFFF";
constexpr const char* SidebarHover = "#1E3530";
constexpr const char* SidebarSelected = "#26574A";
constexpr const char* SidebarSection = "#5A7A6E";
constexpr const char* SidebarDivider = "#1E3028";
constexpr const char* Positive = "#2E7D32";
constexpr const char* Negative = "#C62828";
constexpr const char* Warning = "#E65100";
constexpr const char* PositiveDark = "#66BB6A";
constexpr const char* NegativeDark = "#FF8A80";
constexpr const char* WarningDark = "#FFA726";
constexpr const char* AccentDefault = "#00897B";
constexpr const char* Muted = "#6E8A7E";
constexpr const char* LightBg = "#FAFBFA";
constexpr const char* LightSurface = "#FFFFFF";
constexpr const char* LightBorder = "#D8E0DB";
constexpr const char* LightText = "#1B2D26";
constexpr const char* LightSecondary = "#4A6358";
constexpr const char* LightAltRow = "#F2F7F4";
constexpr const char* DarkBg = "#0F1E19";
constexpr const char* DarkSurface = "#152420";
constexpr const char* DarkBorder = "#2A4038";
constexpr const char* DarkText = "#D8E8DF";
constexpr const char* DarkSecondary = "#8FAF9F";
constexpr const char* DarkAltRow = "#1A2E28";
constexpr const char* Green = "#008800";
constexpr const char* BalancedGreen = "green";
constexpr const char* SyncOk = "#388E3C";
constexpr const char* SyncError = "#D32F2F";

QColor accent();
QColor accentLight();
QColor accentHover();
QColor accentPressed();
QColor accentText();
QStringList accentPresets();
void setUserAccent(const QColor& color);
bool isDark();
QColor positive();
QColor negative();
QColor warning();
// Due dates, income and a fully allocated split read green; on the dark
// theme these take the lighter good-news green, which stays readable there.
QColor green();
QColor balancedGreen();
}

namespace Font {
// The numbers are stored in widget properties and cast back, so code that reads them must tell an
// absent property from Body, which is 0.
enum Role {
    Body = 0,
    BodyMedium = 1,
    Caption = 2,
    Subhead = 3,
    Title = 4,
    Headline = 5,
    Display = 6,
    Monospace = 7,
};

const char* roleProperty();
const char* italicProperty();
const char* weightProperty();

// Call this before the first theme is applied, since that replaces the application font.
void captureSystemDefaultFont();
QFont systemDefaultFont();
int systemDefaultPointSize();
int userFontScalePercent();
void setUserFontScalePercent(int percent);
// The captured size times the scale, at least 1; the Size functions add to it or subtract from it.
int baseSize();

int SizeBody();
int SizeCaption();
int SizeSubhead();
int SizeTitle();
int SizeHeadline();
int SizeDisplay();

QFont body();
QFont bodyMedium();
QFont caption();
QFont subhead();
QFont title();
QFont headline();
QFont display();
QFont monospace();
QFont fontForRole(Role role);

// The apply functions accept a null widget and do nothing with it.
void applyRole(QWidget* widget, Role role);
void applyRoleItalic(QWidget* widget, Role role);
void applyRoleWeight(QWidget* widget, Role role, QFont::Weight weight);
void rebindAll();
}

const char* accentButtonProperty();
void applyPrimaryButton(QWidget* widget);
QString primaryButtonStylesheet();
void rebindAccent();
QString sidebarStylesheet();
QString statusBarStylesheet();

// A null edit is ignored. The edit becomes the parent of the calendar created for it.
void configureDateEdit(QDateEdit* edit);
Qt::DayOfWeek userWeekStartDay();
void setUserWeekStartDay(Qt::DayOfWeek day);

}
