#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

class HttpResult;

// Posts the computed routes of an order to the service: the only way the
// map's routes reach it. Each save is one calculator, owned by the caller's
// receiver (so an answer after the receiver is gone reaches nobody), that
// reports the outcome once through finished() (an empty text on success, the
// service's message otherwise) and then deletes itself. The save's request
// is its own: it goes on to the service when the receiver goes first.
class MovementDistanceCalculator : public QObject
{
    Q_OBJECT

public:
    explicit MovementDistanceCalculator(QObject *parent = nullptr);

    // POST "orders/<id>/movements/save-miles" {"routes": [...]}.
    static MovementDistanceCalculator *saveMiles(
        uint orderId, QList<QVariant> routes, QObject *receiver = nullptr);
    // POST "orders/<id>/preplanning-miles" {"routes": [...]}.
    static MovementDistanceCalculator *savePreplanningMiles(
        uint orderId, QList<QVariant> routes, QObject *receiver = nullptr);

Q_SIGNALS:
    void finished(const QString &errorText = QString());

private:
    void post(const QString &path, const QList<QVariant> &routes);
    void onResult(const HttpResult &result);

    bool active = true;
};
