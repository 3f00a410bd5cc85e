#pragma once

#include "models/accounting/OrdersToSuspendModel.h"
#include "models/providers/SaintJohnParametersModel.h"
#include "models/scheduling/ScheduleSendModel.h"

#include <QQmlEngine>

// The invoicing page's models: the send-time choice (also of the pay runs;
// its choices read as ScheduleSendModel.Custom, ...), the TAFS list of
// orders to resubmit and the Saint John submission form.
struct ScheduleSendModelForeign
{
    Q_GADGET
    QML_FOREIGN(ScheduleSendModel)
    QML_NAMED_ELEMENT(ScheduleSendModel)
};

struct OrdersToSuspendModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrdersToSuspendModel)
    QML_NAMED_ELEMENT(OrdersToSuspendModel)
    QML_UNCREATABLE("made by the billing submission")
};

struct SaintJohnParametersModelForeign
{
    Q_GADGET
    QML_FOREIGN(SaintJohnParametersModel)
    QML_NAMED_ELEMENT(SaintJohnParametersModel)
    QML_UNCREATABLE("made by the edit factory")
};
