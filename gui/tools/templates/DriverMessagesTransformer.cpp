/*
 * Turns a driver key and a settlement key into a request path and passes the answer on as a
 * signal.
 */
#include "DriverMessagesTransformer.h"

#include "MessageTemplateRequest.h"
#include "tools/http/HttpPath.h"

DriverMessagesTransformer::DriverMessagesTransformer(
    const DB::ForeignKey &driverId, const DB::ForeignKey &settlementId, QObject *parent)
    : QObject(parent)
    , driverId(driverId)
    , settlementId(settlementId)
{ }

void DriverMessagesTransformer::transformDriverMessage()
{
    const QString path = HttpPath::format(
        u"drivers/%1/settlement-message-template/%2", driverId.toString(), settlementId.toString());
    // Being the context, this object drops the pending answer when it is deleted, so the lambda
    // cannot emit on it.
    MessageTemplateRequest::send(
        path, this, [this](const QString &message) { Q_EMIT driverMessageTransformed(message); });
}

#include "moc_DriverMessagesTransformer.cpp"
