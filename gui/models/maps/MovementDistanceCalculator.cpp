#include "MovementDistanceCalculator.h"

#include "tools/http/HttpRequest.h"
#include "tools/logging/Logging.h"

MovementDistanceCalculator::MovementDistanceCalculator(QObject *parent)
    : QObject(parent)
{ }

MovementDistanceCalculator *MovementDistanceCalculator::saveMiles(
    uint orderId, QList<QVariant> routes, QObject *receiver)
{
    auto *calculator = new MovementDistanceCalculator(receiver);
    calculator->post(QStringLiteral("orders/%1/movements/save-miles").arg(orderId), routes);
    return calculator;
}

MovementDistanceCalculator *MovementDistanceCalculator::savePreplanningMiles(
    uint orderId, QList<QVariant> routes, QObject *receiver)
{
    auto *calculator = new MovementDistanceCalculator(receiver);
    calculator->post(QStringLiteral("orders/%1/preplanning-miles").arg(orderId), routes);
    return calculator;
}

void MovementDistanceCalculator::post(const QString &path, const QList<QVariant> &routes)
{
    auto *request = new HttpRequest(this);
    connect(request, &HttpRequest::finished, this, &MovementDistanceCalculator::onResult);
    request->post(path, HttpParams { { QStringLiteral("routes"), QVariant(routes) } }, 0);
}

void MovementDistanceCalculator::onResult(const HttpResult &result)
{
    if (!active)
        return;
    active = false;
    QString errorText;
    if (!result.isSuccess()) {
        errorText = result.errorText.isEmpty() ? tr("The miles could not be saved.") : result.errorText;
        qCWarning(lcMaps) << "saving miles failed:" << errorText;
    }
    Q_EMIT finished(errorText);
    deleteLater();
}

#include "moc_MovementDistanceCalculator.cpp"
