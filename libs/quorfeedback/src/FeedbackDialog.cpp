/*
 * Collects a message and an optional e-mail address and posts them as JSON to the feedback
 * service. send() checks the input and the target address before it posts, and the handler of the
 * finished reply writes the outcome into the window. m_sending and m_sent tie these together:
 * send() and updateSendButton() both test them, so one request runs at a time, and after a success
 * the window sends nothing more.
 */
#include "QuorFeedback/FeedbackDialog.h"

#include "QuorNet/UrlPolicy.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace QuorFeedback {

namespace {
// Thirty seconds without data moving end the request; a slow transfer that keeps moving may take
// longer.
constexpr int kTimeoutMs = 30000;
}

FeedbackDialog::FeedbackDialog(const Config& config, QWidget* parent)
    : QDialog(parent)
    , m_config(config)
    , m_network(new QNetworkAccessManager(this))
    , m_message(new QPlainTextEdit(this))
    , m_email(new QLineEdit(this))
    , m_status(new QLabel(this))
    , m_send(new QPushButton(tr("Send"), this))
{
    setWindowTitle(tr("Send Feedback"));
    setModal(true);
    m_message->setObjectName(QStringLiteral("message"));
    m_email->setObjectName(QStringLiteral("email"));
    m_status->setObjectName(QStringLiteral("status"));
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_email->setPlaceholderText(tr("Your e-mail address (optional, if you would like an answer)"));
    m_status->setWordWrap(true);
    // The status can contain error texts from the network layer, which are to be shown as they are
    // and not read as markup.
    m_status->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("What would you like to tell us?"), this));
    layout->addWidget(m_message);
    layout->addWidget(m_email);
    layout->addWidget(m_status);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with ActionRole neither accepts nor rejects, so the window stays open after a click
    // on Send and can show the result.
    buttons->addButton(m_send, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_send, &QPushButton::clicked, this, &FeedbackDialog::send);
    connect(m_message, &QPlainTextEdit::textChanged, this, &FeedbackDialog::updateSendButton);
    layout->addWidget(buttons);
    updateSendButton();
}

void FeedbackDialog::updateSendButton()
{
    // The text is trimmed as in send(), so a message of nothing but blanks leaves the button off.
    m_send->setEnabled(!m_sending && !m_sent && !m_message->toPlainText().trimmed().isEmpty());
}

void FeedbackDialog::showStatus(const QString& text)
{
    m_status->setText(text);
}

void FeedbackDialog::send()
{
    const QString message = m_message->toPlainText().trimmed();
    const QString email = m_email->text().trimmed();
    if (message.isEmpty() || m_sending || m_sent)
        return;
    // Only a rough check: an @ somewhere and no space inside. Blanks around the address were
    // trimmed before and do not count.
    if (!email.isEmpty() && (!email.contains(QLatin1Char('@')) || email.contains(QLatin1Char(' ')))) {
        showStatus(tr("Please enter a valid e-mail address, or leave it empty."));
        return;
    }
    QUrl url = m_config.serviceUrl;
    QString path = url.path();
    // Cutting the trailing slashes leaves exactly one before the last part: /api and /api/ both
    // give /api/feedback, and an empty path gives /feedback.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/feedback"));
    // Tested on the finished address and before the request is made, so a refused address never
    // receives the message.
    if (!QuorNet::isSecureOrLoopback(url)) {
        showStatus(tr("Your feedback was not sent: the feedback service address is not secure."));
        return;
    }

    QJsonObject body{{QStringLiteral("product"), m_config.productKey},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("app_version"), QCoreApplication::applicationVersion()},
                     {QStringLiteral("platform"), QSysInfo::prettyProductName()}};
    if (!email.isEmpty())
        body.insert(QStringLiteral("email"), email);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(kTimeoutMs);
    m_sending = true;
    updateSendButton();
    showStatus(tr("Sending..."));
    QNetworkReply* reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The dialog is the context of the connection, so the handler cannot run once the dialog is
    // gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Deleted later, not at once: the reply is still emitting this signal and is read below.
        reply->deleteLater();
        m_sending = false;
        // Without an HTTP answer, as after a timeout or a failed connection, this is 0, and the
        // text below shows the network error. A 503 is shown by its number.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_sent = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (m_sent)
            showStatus(tr("Thank you. Your feedback was sent."));
        else if (status != 0)
            showStatus(tr("Your feedback was not sent (the service answered %1). Please try again later.").arg(status));
        else
            showStatus(tr("Your feedback was not sent: %1. Please try again later.").arg(reply->errorString()));
        // After a failure the button comes back with the message still in place for another try;
        // after a success m_sent keeps it off.
        updateSendButton();
    });
}

}
