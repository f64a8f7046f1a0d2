#pragma once

#include <QWidget>

class AppState;
class QLabel;
class QPushButton;

// The page a signed-out user sees: what the program is, how it works on a
// first start, and buttons to create the first account or to sign in. A
// user who has signed in on this computer before gets the returning-user
// texts instead.
class WelcomeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeScreen(AppState* state, QWidget* parent = nullptr);

    // Can be switched any number of times either way.
    void setReturningUserMode(bool returning);

signals:
    void createAccountRequested();
    void signInRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHowItWorksCard();
    QWidget* buildStep(int number, const QString& text);
    void makePrimary(QPushButton* button);
    void makeFlat(QPushButton* button);

    AppState* m_state;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_signBackInNote = nullptr;
    QWidget* m_card = nullptr;
    QPushButton* m_primaryButton = nullptr;
    QPushButton* m_signInButton = nullptr;
};
