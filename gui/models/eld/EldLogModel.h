#pragma once

#include "EldLog.h"

#include <QObject>
#include <QPointer>

class HttpResult;

// The hours-of-service status of one truck as its ELD provider reports it
// through the service: one EldLog, or none until a status came back. The
// screens that show a truck own one and call initEldLog when the truck
// changes.
class EldLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EldLog *eldLog READ eldLog WRITE setEldLog NOTIFY eldLogChanged)

public:
    explicit EldLogModel(QObject *parent = nullptr);
    ~EldLogModel() override;

    EldLog *eldLog() const { return m_eldLog; }
    void setEldLog(EldLog *eldLog);

    // Asks for the status of a truck. Truck id 0 sends nothing and removes
    // the record at once (no truck, no driver's hours). Only the answer to
    // the latest request is applied: an earlier one that comes back late
    // belongs to a truck no longer shown.
    void initEldLog(uint truckId);

Q_SIGNALS:
    void eldLogChanged();

private:
    void handleReply(const HttpResult &result, quint64 sequence);
    void release();

    QPointer<EldLog> m_eldLog;
    quint64 m_sequence = 0;
};
