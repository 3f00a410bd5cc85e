/*
 * Posts a text message and turns the request's outcome into signals that carry the caller's row
 * and row count. The newest request is remembered so that cancelSending can reach it while it
 * runs.
 */
#include "SmsOperationsHandler.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

SmsOperationsHandler::SmsOperationsHandler(QObject *parent)
    : QObject(parent)
{ }

// An empty list sends nothing and emits no signal. One number goes to "send/sms", two or more to
// "send/smsBulk".
void SmsOperationsHandler::sendSms(
    const QList<QString> &numbers, const QString &message, int row, int rowCount)
{
    if (numbers.isEmpty())
        return;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // A guarded pointer: it turns null once the request has deleted itself, which cancelSending
    // checks.
    currentRequest = request;
    currentIsBulk = numbers.size() > 1;
    HttpParams params;
    params.insert(QStringLiteral("to"), QVariantList(numbers.begin(), numbers.end()));
    params.insert(QStringLiteral("body"), message);
    if (currentIsBulk)
        connect(request, &HttpRequest::jobProgressChanged, this, &SmsOperationsHandler::progressChanged);
    // The row and count are captured by value, so each answer reports those of its own send even
    // if another has started since.
    connect(request, &HttpRequest::finished, this, [this, row, rowCount](const HttpResult &result) {
        if (result.isSuccess()) {
            const QVariantMap data = result.parser ? result.parser->first() : QVariantMap();
            Q_EMIT messageSent(data, row, rowCount);
        } else {
            Q_EMIT errorOccured(result.errorText, row, rowCount);
        }
        Q_EMIT finished();
    });
    request->post(currentIsBulk ? QStringLiteral("send/smsBulk") : QStringLiteral("send/sms"), params, 0);
}

bool SmsOperationsHandler::cancelSending()
{
    HttpRequest *request = currentRequest.data();
    if (!request || !request->isInProgress() || !currentIsBulk)
        return false;
    // Nothing of the cancelled send reports any more; its owners still learn
    // that it is over.
    disconnect(request, nullptr, this, nullptr);
    // Comes after the disconnect, so whatever the request emits while being cancelled is not
    // reported.
    request->cancelJob(true);
    currentRequest.clear();
    Q_EMIT finished();
    return true;
}

#include "moc_SmsOperationsHandler.cpp"
