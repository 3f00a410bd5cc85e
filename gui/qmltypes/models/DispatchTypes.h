#pragma once

#include "models/dispatch/OrderDispatchListModel.h"
#include "models/dispatch/OrderRollBackListModel.h"
#include "models/eld/EldLogModel.h"

#include <QQmlEngine>

// The stops of the dispatch window, with its routes and miles.
struct OrderDispatchListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderDispatchListModel)
    QML_NAMED_ELEMENT(OrderDispatchListModel)
};

// The stops of the roll-back dialog.
struct OrderRollBackListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderRollBackListModel)
    QML_NAMED_ELEMENT(OrderRollBackListModel)
};

// A truck's hours-of-service status, reached through its owner's eldLogModel.
struct EldLogModelForeign
{
    Q_GADGET
    QML_FOREIGN(EldLogModel)
    QML_NAMED_ELEMENT(EldLogModel)
    QML_UNCREATABLE("The screen that shows a truck owns its ELD status.")
};
