/*
 * Checks that the fonts of the text roles follow the user's scale, that the accent shades follow
 * the user's accent, and that widgets marked through Style take on a later change. Style keeps
 * these values for the whole process, so init() puts back a known base before each case: a 10
 * point font, a scale of 100 and the default accent. The last two cases mark widgets first, then
 * change a value, then call the matching rebind function.
 */
#include "app/Style.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

class TestStyle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roleSizes_data();
    void roleSizes();
    void pixelSizedSystemFont();
    void roleFonts();
    void accentText_data();
    void accentText();
    void accentShades();
    void rebindAllRestylesMarkedWidgets();
    void rebindAccentRestylesPrimaryButtons();
};

void TestStyle::init()
{
    QFont font = QApplication::font();
    font.setPointSize(10);
    QApplication::setFont(font);
    // Has to follow setFont(), since it captures the font the application has at that moment.
    Style::Font::captureSystemDefaultFont();
    Style::Font::setUserFontScalePercent(100);
    Style::Color::setUserAccent(QColor(QString::fromLatin1(Style::Color::AccentDefault)));
}

void TestStyle::roleSizes_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<int>>("sizes");   // body caption subhead title headline display
    QTest::addColumn<int>("storedScale");

    // Body is the 10 point base times the scale, and the other roles lie a fixed step from it:
    // caption -2, subhead +1, title +4, headline +8, display +14. No size goes below 7, so at 70
    // percent body is 7 and caption stays at 7 instead of 5.
    QTest::newRow("100") << 100 << QList<int>{10, 8, 11, 14, 18, 24} << 100;
    QTest::newRow("70") << 70 << QList<int>{7, 7, 8, 11, 15, 21} << 70;
    QTest::newRow("160") << 160 << QList<int>{16, 14, 17, 20, 24, 30} << 160;
    // Scales are held between 70 and 160, so 200 gives the sizes of 160, and 10 below gives those
    // of 70.
    QTest::newRow("clamped high") << 200 << QList<int>{16, 14, 17, 20, 24, 30} << 160;
    QTest::newRow("clamped low") << 10 << QList<int>{7, 7, 8, 11, 15, 21} << 70;
}

void TestStyle::roleSizes()
{
    QFETCH(int, scale);
    QFETCH(QList<int>, sizes);
    QFETCH(int, storedScale);
    Style::Font::setUserFontScalePercent(scale);
    // The getter reports the clamped scale, not the one passed in.
    QCOMPARE(Style::Font::userFontScalePercent(), storedScale);
    const QList<int> actual{Style::Font::SizeBody(), Style::Font::SizeCaption(), Style::Font::SizeSubhead(),
                            Style::Font::SizeTitle(), Style::Font::SizeHeadline(), Style::Font::SizeDisplay()};
    QCOMPARE(actual, sizes);
    QCOMPARE(Style::Font::body().pointSize(), sizes.at(0));
    QCOMPARE(Style::Font::display().pointSize(), sizes.at(5));
    QCOMPARE(Style::Font::monospace().pointSize(), sizes.at(0));
}

void TestStyle::pixelSizedSystemFont()
{
    QFont font = QApplication::font();
    // A font sized in pixels reports -1 as its point size, which must not reach the role sizes.
    // The setPointSize() in init() undoes this for the next case.
    font.setPixelSize(13);
    QApplication::setFont(font);
    Style::Font::captureSystemDefaultFont();
    QCOMPARE(Style::Font::systemDefaultPointSize(), 10);
    QCOMPARE(Style::Font::SizeBody(), 10);
}

void TestStyle::roleFonts()
{
    QCOMPARE(Style::Font::bodyMedium().weight(), QFont::Medium);
    QCOMPARE(Style::Font::subhead().weight(), QFont::Medium);
    QCOMPARE(Style::Font::title().weight(), QFont::DemiBold);
    QCOMPARE(Style::Font::headline().weight(), QFont::DemiBold);
    QCOMPARE(Style::Font::display().weight(), QFont::Bold);
    QCOMPARE(Style::Font::monospace().styleHint(), QFont::Monospace);
    // Values that name no role, here 8 and -1, give the body font.
    QCOMPARE(Style::Font::fontForRole(Style::Font::Role(8)), Style::Font::body());
    QCOMPARE(Style::Font::fontForRole(Style::Font::Role(-1)), Style::Font::body());
    QCOMPARE(Style::Font::fontForRole(Style::Font::Title), Style::Font::title());
}

void TestStyle::accentText_data()
{
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("text");
    // Rows come from the preset list itself, so an added preset is tested as well and is expected
    // to have white text unless it is named here.
    for (const QString& preset : Style::Color::accentPresets())
        QTest::newRow(qPrintable(preset)) << preset
                                          << (preset == QLatin1String("#F9A825") ? "#12211b" : "#ffffff");
}

void TestStyle::accentText()
{
    QFETCH(QString, accent);
    QFETCH(QString, text);
    Style::Color::setUserAccent(QColor(accent));
    QCOMPARE(Style::Color::accentText().name(), text);
}

void TestStyle::accentShades()
{
    const QColor accent(QStringLiteral("#1E88E5"));
    Style::Color::setUserAccent(accent);
    Style::Color::setUserAccent(QColor());   // ignored
    QCOMPARE(Style::Color::accent(), accent);
    QCOMPARE(Style::Color::accentLight(), accent.lighter(135));
    QCOMPARE(Style::Color::accentHover(), accent.darker(115));
    QCOMPARE(Style::Color::accentPressed(), accent.darker(140));
    // The accent was given in capitals, but the stylesheet is expected to hold it in small
    // letters, the way QColor::name() writes it.
    QVERIFY(Style::primaryButtonStylesheet().contains(QLatin1String("#1e88e5")));
}

void TestStyle::rebindAllRestylesMarkedWidgets()
{
    // Never marked with a role, so it must come through the rebinding with its font unchanged.
    QLabel plain;
    QLabel title;
    QLabel italic;
    QLabel heavy;
    Style::Font::applyRole(&title, Style::Font::Title);
    Style::Font::applyRoleItalic(&italic, Style::Font::Caption);
    Style::Font::applyRole(&italic, Style::Font::Caption);   // re-marking keeps italic
    Style::Font::applyRoleWeight(&heavy, Style::Font::Body, QFont::Black);
    Style::Font::applyRole(nullptr, Style::Font::Title);     // ignored
    const QFont plainBefore = plain.font();

    Style::Font::setUserFontScalePercent(150);
    Style::Font::rebindAll();

    QCOMPARE(title.property("quorFontRole").toInt(), int(Style::Font::Title));
    // Body is 150 percent of 10, so 15, and title lies 4 above it. The caption below is 15 - 2 =
    // 13.
    QCOMPARE(title.font().pointSize(), 15 + 4);
    QVERIFY(italic.font().italic());
    QCOMPARE(italic.font().pointSize(), 13);
    QCOMPARE(heavy.font().weight(), QFont::Black);
    QCOMPARE(heavy.font().pointSize(), 15);
    QCOMPARE(plain.font(), plainBefore);
}

void TestStyle::rebindAccentRestylesPrimaryButtons()
{
    QPushButton primary;
    QPushButton other;
    Style::applyPrimaryButton(&primary);
    // This button has a stylesheet but was not marked as primary, so rebinding must leave its text
    // as it is.
    other.setStyleSheet(QStringLiteral("color: red;"));
    Style::Color::setUserAccent(QColor(QStringLiteral("#D81B60")));
    Style::rebindAccent();
    // The button was styled under the default accent, so finding the new colour shows that its
    // stylesheet was built again.
    QVERIFY(primary.styleSheet().contains(QLatin1String("#d81b60")));
    QCOMPARE(other.styleSheet(), QStringLiteral("color: red;"));
}

TALLIMOR_TEST_MAIN(TestStyle)
#include "tst_style.moc"
