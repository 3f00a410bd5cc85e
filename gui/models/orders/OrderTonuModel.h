#pragma once

#include "tools/db/ForeignKey.h"

#include <QObject>

#include <functional>

class HttpResult;

// Marks an order TONU (truck ordered, not used) with the rates the user
// enters: what the customer pays and what the driver and co-driver earn.
class OrderTonuModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double customerRate MEMBER m_customerRate NOTIFY ratesChanged)
    Q_PROPERTY(double driverRate MEMBER m_driverRate NOTIFY ratesChanged)
    Q_PROPERTY(double coDriverRate MEMBER m_coDriverRate NOTIFY ratesChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)

public:
    explicit OrderTonuModel(QObject *parent = nullptr);

    double customerRate() const { return m_customerRate; }
    double driverRate() const { return m_driverRate; }
    double coDriverRate() const { return m_coDriverRate; }
    bool processing() const { return m_processing; }

    // Sends the marking for the order; the handler gets the reply.
    void markTonu(const DB::ForeignKey &orderId, std::function<void(const HttpResult &)> handler);

Q_SIGNALS:
    void ratesChanged();
    void processingChanged();

private:
    void setProcessing(bool processing);

    double m_customerRate = 0;
    double m_driverRate = 0;
    double m_coDriverRate = 0;
    bool m_processing = false;
};
