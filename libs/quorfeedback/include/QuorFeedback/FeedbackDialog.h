#pragma once

#include "QuorFeedback/Config.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPlainTextEdit;
class QPushButton;

namespace QuorFeedback {

// A message and an optional e-mail address, sent as JSON by
//   POST <service URL>/feedback
//   {"product", "message", "email" (only when given), "app_version", "platform"}
// over https only (plain http to this computer alone). The window says
// plainly whether the message was sent.
class FeedbackDialog : public QDialog {
    Q_OBJECT

public:
    FeedbackDialog(const Config& config, QWidget* parent = nullptr);

private:
    void send();
    void showStatus(const QString& text);
    void updateSendButton();

    Config m_config;
    QNetworkAccessManager* m_network;
    QPlainTextEdit* m_message;
    QLineEdit* m_email;
    QLabel* m_status;
    QPushButton* m_send;
    bool m_sending = false;
    bool m_sent = false;
};

}
