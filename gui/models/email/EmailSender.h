#pragma once

#include "EmailMessage.h"

#include <QMap>
#include <QObject>

class HttpRequest;
class HttpResult;
class SendEmailResult;

// Hands messages to the service ("send/email", one multipart request
// each, attachments as "file" parts) and reports each send once, in the
// order the answers come. send() numbers the sends from 1.
class EmailSender : public QObject
{
    Q_OBJECT

public:
    explicit EmailSender(QObject *parent = nullptr);

    int send(const EmailMessage &message);

Q_SIGNALS:
    void finished(const SendEmailResult &result);

private:
    void handleResult(HttpRequest *request, const HttpResult &result);

    QMap<HttpRequest *, int> requestIds;
    int sendCounter = 0;
};
