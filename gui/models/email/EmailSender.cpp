#include "EmailSender.h"

#include "SendEmailResult.h"
#include "tools/http/HttpRequest.h"

EmailSender::EmailSender(QObject *parent)
    : QObject(parent)
{ }

int EmailSender::send(const EmailMessage &message)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    requestIds.insert(request, ++sendCounter);
    connect(request, &HttpRequest::finished, this,
        [this, request](const HttpResult &result) { handleResult(request, result); });
    request->multipart(
        QStringLiteral("send/email"), message.files(), message.params(), true, QStringLiteral("file"));
    return sendCounter;
}

void EmailSender::handleResult(HttpRequest *request, const HttpResult &result)
{
    // The entry goes with every report, so the map holds only sends in flight.
    const int number = requestIds.take(request);
    SendEmailResult report;
    if (!result.isSuccess())
        report.errorText = result.errorText;
    else
        report.id = number;
    Q_EMIT finished(report);
}

#include "moc_EmailSender.cpp"
