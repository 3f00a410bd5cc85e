#include "MovementDistanceCalculator.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/logging/Logging.h"

MovementDistanceCalculator::MovementDistanceCalculator(QObject *parent)
    : QObject(parent)
{ }

MovementDistanceCalculator *MovementDistanceCalculator::saveMiles(
    uint orderId, QList<QVariant> routes, QObject *receiver)
{
    auto *calculator = new MovementDistanceCalculator(receiver);
    calculator->post(HttpPath::format(u"orders/%1/movements/save-miles", orderId), routes);
    return calculator;
}

MovementDistanceCalculator *MovementDistanceCalculator::savePreplanningMiles(
    uint orderId, QList<QVariant> routes, QObject *receiver)
{
    auto *calculator = new MovementDistanceCalculator(receiver);
    calculator->post(HttpPath::format(u"orders/%1/preplanning-miles", orderId), routes);
    return calculator;
}

void MovementDistanceCalculator::post(const QString &path, const QList<QVariant> &routes)
{
    // The request is nobody's child: a save outlives the map (the order
    // window may close before the service answers) and deletes itself once
    // it has reported; its answer reaches the calculator only while the
    // calculator lives.
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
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
