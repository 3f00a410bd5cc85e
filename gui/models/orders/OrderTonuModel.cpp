#include "OrderTonuModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

OrderTonuModel::OrderTonuModel(QObject *parent)
    : QObject(parent)
{ }

void OrderTonuModel::markTonu(const DB::ForeignKey &orderId, std::function<void(const HttpResult &)> handler)
{
    if (!orderId.isValid())
        return;
    setProcessing(true);
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, handler](const HttpResult &result) {
        if (handler)
            handler(result);
        setProcessing(false);
    });
    request->post(QStringLiteral("orders/%1/mark-tonu").arg(orderId.toString()),
        HttpParams { { QStringLiteral("customerRate"), m_customerRate },
            { QStringLiteral("driverRate"), m_driverRate },
            { QStringLiteral("coDriverRate"), m_coDriverRate } });
}

void OrderTonuModel::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}
