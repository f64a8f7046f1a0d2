/*
 * Builds all labels and the progress bar once, then only changes their texts, colours and
 * visibility. The account count and the recurring badge are ordinary status bar widgets, which a
 * temporary message covers; the busy indicator and the sync text are permanent ones and stay
 * visible beside it.
 */
#include "ui/widgets/StatusBar.h"

#include "app/Style.h"

#include <QLabel>
#include <QProgressBar>

namespace {

QLabel* bodyLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    // Texts come from callers, so characters such as "<" must show as they are and not be read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(label, Style::Font::Body);
    return label;
}

}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setStyleSheet(Style::statusBarStylesheet());
    m_syncLabel = bodyLabel(tr("Offline"), "syncLabel", this);
    m_accountCountLabel = bodyLabel(QString(), "accountCountLabel", this);
    m_recurringDueLabel = bodyLabel(QString(), "recurringDueLabel", this);
    m_busyLabel = bodyLabel(QString(), "busyLabel", this);
    m_busyLabel->hide();

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("busyProgress"));
    // An empty range makes the bar show endless activity instead of a percentage.
    m_progressBar->setRange(0, 0);
    m_progressBar->setMaximumWidth(100);
    m_progressBar->setMaximumHeight(14);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    addWidget(m_accountCountLabel);
    addWidget(m_recurringDueLabel);
    addPermanentWidget(m_busyLabel);
    addPermanentWidget(m_progressBar);
    addPermanentWidget(m_syncLabel);
}

void StatusBar::setSyncStatus(const QString& text)
{
    m_syncLabel->setText(text);
}

// Fixes the colours for the theme in force at the call, so it must be called again after a theme
// change. The recurring badge gets its colour in setPendingRecurring instead.
void StatusBar::updateColors()
{
    const QString sheet = QStringLiteral("color: %1;")
                              .arg(QLatin1String(Style::Color::isDark() ? "#8FAF9F" : "#2A3D33"));
    m_syncLabel->setStyleSheet(sheet);
    m_accountCountLabel->setStyleSheet(sheet);
}

void StatusBar::setAccountCount(int count)
{
    m_accountCountLabel->setText(tr("%n account(s)", nullptr, count));
}

void StatusBar::setPendingRecurring(int count)
{
    if (count <= 0) {
        m_recurringDueLabel->hide();
        return;
    }
    m_recurringDueLabel->setText(tr("  •  %n recurring due", nullptr, count));
    m_recurringDueLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(Style::Color::warning().name()));
    m_recurringDueLabel->show();
}

void StatusBar::showProgress(const QString& text)
{
    m_busyLabel->setText(text);
    m_busyLabel->show();
    m_progressBar->show();
}

void StatusBar::hideProgress()
{
    m_busyLabel->hide();
    m_progressBar->hide();
}

void StatusBar::showBrief(const QString& text, int milliseconds)
{
    // The busy widgets are permanent and would otherwise stay on screen next to the message.
    hideProgress();
    showMessage(text, milliseconds);
}
