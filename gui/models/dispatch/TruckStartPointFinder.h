#pragma once

#include <QDateTime>
#include <QObject>
#include <QProperty>
#include <QString>

class HttpResult;

// Asks the service where and when a truck starts its next order: the
// location and date-time of its latest delivery before the date. One
// request at a time; `processing` is true while it is out.
class TruckStartPointFinder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool processing READ getProcessing WRITE setProcessing NOTIFY processingChanged BINDABLE
            bindableProcessing)

public:
    explicit TruckStartPointFinder(QObject *parent = nullptr);

    bool getProcessing() const { return m_processing; }
    void setProcessing(bool processing) { m_processing = processing; }
    QBindable<bool> bindableProcessing() { return &m_processing; }

    // An empty or "0" truck id sends nothing and reports error() at once.
    Q_INVOKABLE void findTruckStartPoint(
        const QString &truckId, const QString &currentOrderId, const QDateTime &date);

Q_SIGNALS:
    void startPointFound(
        QString startPointLocationId, QDateTime startPointDate, QString startPointLocationName);
    void error(QString error);
    void processingChanged();

private:
    void handleReply(const HttpResult &result);

    Q_OBJECT_BINDABLE_PROPERTY(
        TruckStartPointFinder, bool, m_processing, &TruckStartPointFinder::processingChanged)
};
