/*
 * Builds the signed-out page once, inside a scroll area, and afterwards changes only its texts,
 * button looks and visibility. The constructor creates the widgets but leaves the title, subtitle
 * and button texts empty, then ends with setReturningUserMode, which fills them in. Clicks are
 * passed straight on as the screen's own signals, so what happens next is up to whoever connects
 * to them. A mode switch swaps which button looks primary, not what either one emits.
 */
#include "ui/screens/WelcomeScreen.h"

#include "app/Style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Plain text format keeps a text, translated or not, from being read as rich text if it holds
// markup characters. A line break, as in the first-start title, still breaks the line.
QLabel* centredLabel(const QString& text, Style::Font::Role role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(label, role);
    return label;
}

// QColor::name() writes the colour as #rrggbb without its alpha, so pure red gives "color:
// #ff0000;". With no selector, the rule covers the widget it is set on and its children.
QString colourSheet(const QColor& colour)
{
    return QStringLiteral("color: %1;").arg(colour.name());
}

}

WelcomeScreen::WelcomeScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("welcomeScroll"));
    // The content follows the viewport's width, so the wrapped labels reflow instead of running
    // out sideways. That matters because the horizontal scroll bar is switched off below.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);

    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    contentLayout->setContentsMargins(40, 40, 40, 40);
    contentLayout->setSpacing(0);
    // The content's layout has to be installed before this call, or the scroll area would not show
    // the widget. The scroll area owns the content from here on.
    scroll->setWidget(content);

    auto* column = new QWidget(content);
    column->setObjectName(QStringLiteral("welcomeColumn"));
    column->setMaximumWidth(560);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    contentLayout->addWidget(column, 0, Qt::AlignHCenter);

    auto* icon = new QLabel(column);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/icons/app_icon.png"))
                        .scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);

    m_title = centredLabel(QString(), Style::Font::Headline, column);
    m_title->setObjectName(QStringLiteral("welcomeTitle"));
    layout->addWidget(m_title);
    layout->addSpacing(8);

    m_subtitle = centredLabel(QString(), Style::Font::Subhead, column);
    m_subtitle->setObjectName(QStringLiteral("welcomeSubtitle"));
    m_subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(
        QLatin1String(Style::Color::isDark() ? Style::Color::DarkSecondary : Style::Color::LightSecondary)));
    layout->addWidget(m_subtitle);
    layout->addSpacing(16);

    m_signBackInNote = centredLabel(tr("Your session has ended. Sign back in to keep syncing."),
                                    Style::Font::BodyMedium, column);
    m_signBackInNote->setObjectName(QStringLiteral("signBackInNote"));
    m_signBackInNote->setStyleSheet(colourSheet(Style::Color::accentLight()));
    m_signBackInNote->hide();
    layout->addWidget(m_signBackInNote);
    layout->addSpacing(8);

    m_card = buildHowItWorksCard();
    // The card was created as a child of the screen; adding it to this layout makes it a child of
    // the column.
    layout->addWidget(m_card);
    layout->addSpacing(16);

    auto* offline = centredLabel(tr("Works fully offline. Your data stays on this device."), Style::Font::Caption,
                                 column);
    offline->setObjectName(QStringLiteral("offlineNote"));
    offline->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted)));
    layout->addWidget(offline);
    layout->addSpacing(24);

    m_primaryButton = new QPushButton(column);
    m_primaryButton->setObjectName(QStringLiteral("welcomePrimaryButton"));
    m_primaryButton->setCursor(Qt::PointingHandCursor);
    // Connected once for both modes: under "Create a different account" the button emits the same
    // signal as on a first start.
    connect(m_primaryButton, &QPushButton::clicked, this, &WelcomeScreen::createAccountRequested);
    layout->addWidget(m_primaryButton);
    layout->addSpacing(24);

    m_signInButton = new QPushButton(column);
    m_signInButton->setObjectName(QStringLiteral("welcomeSignInButton"));
    m_signInButton->setCursor(Qt::PointingHandCursor);
    connect(m_signInButton, &QPushButton::clicked, this, &WelcomeScreen::signInRequested);
    layout->addWidget(m_signInButton, 0, Qt::AlignHCenter);

    // Must stay last: it uses the labels, both buttons, the note and the card without null checks.
    setReturningUserMode(false);
}

QWidget* WelcomeScreen::buildHowItWorksCard()
{
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("HowItWorksCard"));
    // Without this a plain QWidget ignores the border of its style sheet.
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the border on the card alone; a rule without a selector would also
    // reach the labels inside it.
    card->setStyleSheet(QStringLiteral("#HowItWorksCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(QLatin1String(Style::Color::isDark() ? Style::Color::DarkBorder
                                                                      : Style::Color::LightBorder)));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    auto* heading = new QLabel(tr("How it works"), card);
    Style::Font::applyRole(heading, Style::Font::Subhead);
    layout->addWidget(heading);
    layout->addSpacing(4);
    layout->addWidget(
        buildStep(1, tr("Add an account (checking, savings, credit card, or any account you'd like to track).")));
    layout->addWidget(buildStep(2, tr("Record transactions as you spend.")));
    layout->addWidget(buildStep(3, tr("Reconcile when your statement arrives.")));
    return card;
}

// The number has a fixed width of 20 pixels, followed by a spacing of 12, so the text of each step
// starts 32 pixels in, whatever its digit. Top alignment keeps the number beside the first line
// when the text wraps.
QWidget* WelcomeScreen::buildStep(int number, const QString& text)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    auto* numberLabel = new QLabel(QStringLiteral("%1.").arg(number), row);
    Style::Font::applyRole(numberLabel, Style::Font::BodyMedium);
    numberLabel->setStyleSheet(colourSheet(Style::Color::accentLight()));
    numberLabel->setFixedWidth(20);
    numberLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(numberLabel, 0, Qt::AlignTop);
    auto* textLabel = new QLabel(text, row);
    textLabel->setWordWrap(true);
    layout->addWidget(textLabel, 1);
    return row;
}

// The null check covers a palette change that arrives before the constructor has built the card.
void WelcomeScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The card's style sheet froze its labels' palette when they were
    // polished; setting the same sheet again polishes them with the new
    // theme's text colour. The sheet itself does not change.
    if (event->type() == QEvent::PaletteChange && m_card)
        m_card->setStyleSheet(m_card->styleSheet());
}

// Sets the same three properties as makeFlat, so a button can change roles repeatedly without
// keeping anything from the other look.
void WelcomeScreen::makePrimary(QPushButton* button)
{
    button->setFlat(false);
    button->setStyleSheet(Style::primaryButtonStylesheet());
    button->setMinimumHeight(40);
}

void WelcomeScreen::makeFlat(QPushButton* button)
{
    button->setFlat(true);
    button->setStyleSheet(colourSheet(Style::Color::accentLight()));
    // Takes back the 40 pixels makePrimary may have set; otherwise a demoted button would stay as
    // tall as a primary one.
    button->setMinimumHeight(0);
}

// Both branches set the same texts and looks, so the result depends only on the last call, not on
// the mode before it.
void WelcomeScreen::setReturningUserMode(bool returning)
{
    if (returning) {
        m_title->setText(tr("Welcome back"));
        m_subtitle->setText(tr("Sign in to keep your data synced across devices."));
        m_signInButton->setText(tr("Sign In"));
        makePrimary(m_signInButton);
        m_primaryButton->setText(tr("Create a different account"));
        makeFlat(m_primaryButton);
    } else {
        m_title->setText(tr("Welcome to\nQuorvine Tallimor"));
        m_subtitle->setText(tr("A digital tallimor register."));
        m_signInButton->setText(tr("Already have an account? Sign In"));
        makeFlat(m_signInButton);
        m_primaryButton->setText(tr("Create Your First Account"));
        makePrimary(m_primaryButton);
    }
    // Hidden widgets take no room, but the fixed spacings around them stay. On a first start the
    // gap from subtitle to card is 16 + 8 = 24 pixels; for a returning user the gap from note to
    // offline line is 8 + 16 = 24.
    m_signBackInNote->setVisible(returning);
    m_card->setVisible(!returning);
}
