#pragma once

#include <QObject>

// The hours-of-service status of a driver's truck on the driver page. It
// knows which truck it follows; the status itself comes with the ELD
// providers' hours-of-service view.
class EldLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint truckId READ truckId NOTIFY truckIdChanged)

public:
    explicit EldLogModel(QObject *parent = nullptr);

    uint truckId() const { return m_truckId; }
    // Follows the truck (0: the driver has none).
    void initEldLog(uint truckId);

Q_SIGNALS:
    void truckIdChanged();

private:
    uint m_truckId = 0;
};
