#pragma once

#include "SmsContactsModel.h"

#include <QVariantMap>

// The driver groups, loaded once when the model is made: a row per run of
// equal group names in the service's member list, holding its members'
// numbers (empty ones included) and names in the same order.
class SmsGroupContactsModel : public SmsContactsModel
{
    Q_OBJECT

public:
    explicit SmsGroupContactsModel(QObject *parent = nullptr);

    // Replaces the rows with the groups of these member records.
    void setMembers(const QList<QVariantMap> &records);
};
