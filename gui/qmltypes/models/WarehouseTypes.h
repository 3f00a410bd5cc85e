#pragma once

#include "models/shop/WarehousesModel.h"

#include <QQmlEngine>

// The edit model of one warehouse of the shop.
struct WarehousesModelForeign
{
    Q_GADGET
    QML_FOREIGN(WarehousesModel)
    QML_NAMED_ELEMENT(WarehousesModel)
};
