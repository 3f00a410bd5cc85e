#pragma once

#include "IQBRequestSender.h"
#include "tools/quickbooks/QBResponse.h"

#include <QObject>
#include <QPointer>
#include <QString>

class IQBFieldRequest;
class QuickBooksConfig;

// The one door through which the sync steps send a QuickBooks request: it
// keeps one Online sender for all of them and relays each answer, with the
// error text as it stood, one turn of the event loop later, so a step's
// handler never runs inside its own send().
class QBRequestProcessor : public QObject
{
    Q_OBJECT

public:
    explicit QBRequestProcessor(QObject *parent = nullptr);

    // Exactly one finished() follows. Without a configuration nothing is
    // sent: the answer is empty and the text tells QuickBooks is not
    // connected.
    void send(QuickBooksConfig *config, IQBFieldRequest *request);
    // The last request's error text; empty: success.
    QString getErrorMessage() const;
    // Prepares the sender for `config`; false without one.
    bool initSender(QuickBooksConfig *config);

    IQBRequestSender *sender() const { return m_sender; }

Q_SIGNALS:
    void finished(const QBResponseShared &response);

private:
    void relay(const QBResponseShared &response);

    QPointer<IQBRequestSender> m_sender;
    QString m_errorText;
};
