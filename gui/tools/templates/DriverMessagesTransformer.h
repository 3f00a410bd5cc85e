#pragma once

#include "tools/db/ForeignKey.h"

#include <QObject>
#include <QString>

// Fetches a driver's settlement message: the service fills the company's
// template for that driver and settlement. The caller makes the transformer
// its own child, connects driverMessageTransformed and transforms once.
class DriverMessagesTransformer : public QObject
{
    Q_OBJECT

public:
    DriverMessagesTransformer(
        const DB::ForeignKey &driverId, const DB::ForeignKey &settlementId, QObject *parent = nullptr);

    // GET "drivers/<driver>/settlement-message-template/<settlement>".
    void transformDriverMessage();

Q_SIGNALS:
    // The filled template; empty on any failure.
    void driverMessageTransformed(const QString &messageTemplate);

private:
    DB::ForeignKey driverId;
    DB::ForeignKey settlementId;
};
