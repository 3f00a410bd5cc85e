#pragma once

#include "tools/quickbooks/QBResponse.h"

#include <QObject>
#include <QPointer>
#include <QString>

class IQBFieldRequest;
class QuickBooksConfig;

// Sends one QuickBooks request at a time for one company and reports it
// once through finished(); getErrorMessage() then tells whether it failed
// (empty: success). The company's configuration is given before each send;
// the sender reads the token, realm and switches from it and writes a
// renewed token back.
class IQBRequestSender : public QObject
{
    Q_OBJECT

public:
    explicit IQBRequestSender(QObject *parent = nullptr);

    void setConfig(QuickBooksConfig *config);
    QuickBooksConfig *config() const { return m_config; }
    QString getErrorMessage() const { return errorText; }

    virtual void send(IQBFieldRequest *request) = 0;

Q_SIGNALS:
    void finished(const QBResponseShared &response);

protected:
    QString errorText;

private:
    QPointer<QuickBooksConfig> m_config;
};
