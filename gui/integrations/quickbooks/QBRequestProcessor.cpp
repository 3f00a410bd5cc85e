/*
 * Passes requests to one long-lived sender and its answers back to the sync steps. send() prepares
 * the sender and clears the old error text, and relay() copies the new text before it emits
 * finished(), so a handler can read getErrorMessage() there.
 */
#include "QBRequestProcessor.h"

#include "QBOnlineRequestSender.h"
#include "QuickBooksConfig.h"
#include "tools/quickbooks/QBOnlineResponse.h"

#include <QTimer>

QBRequestProcessor::QBRequestProcessor(QObject *parent)
    : QObject(parent)
{
    // The queued connection in initSender() can carry the response only if its type is registered.
    QBResponse::registerMetaType();
}

bool QBRequestProcessor::initSender(QuickBooksConfig *config)
{
    m_errorText.clear();
    if (!config)
        return false;
    // Every company is reached through QuickBooks Online, so the one sender
    // made first serves every later request.
    if (m_sender && config->isOnline()) {
        m_sender->setConfig(config);
        return true;
    }
    if (m_sender)
        m_sender->deleteLater();
    auto *sender = new QBOnlineRequestSender(this);
    // Queued because the sender may finish inside its own send(), for example without a usable
    // address.
    connect(sender, &IQBRequestSender::finished, this, &QBRequestProcessor::relay, Qt::QueuedConnection);
    sender->setConfig(config);
    m_sender = sender;
    return true;
}

void QBRequestProcessor::send(QuickBooksConfig *config, IQBFieldRequest *request)
{
    if (!initSender(config) || !request) {
        // Reported on the next turn, as an answer of QuickBooks would be.
        QTimer::singleShot(0, this, [this] {
            // Set here and not earlier, together with the answer it belongs to.
            m_errorText = QuickBooksConfig::notConnectedText();
            Q_EMIT finished(QBResponseShared(new QBOnlineResponse));
        });
        return;
    }
    m_sender->send(request);
}

void QBRequestProcessor::relay(const QBResponseShared &response)
{
    m_errorText = m_sender ? m_sender->getErrorMessage() : QString();
    Q_EMIT finished(response);
}

QString QBRequestProcessor::getErrorMessage() const
{
    // The copy taken by relay() comes first; until then the sender's current text is given.
    if (!m_errorText.isEmpty())
        return m_errorText;
    return m_sender ? m_sender->getErrorMessage() : QString();
}

#include "moc_QBRequestProcessor.cpp"
