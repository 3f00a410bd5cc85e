#pragma once

#include "models/shop/CategoriesListModel.h"
#include "models/shop/ServiceMechanicsComboboxModel.h"
#include "models/shop/ServicesModel.h"
#include "models/shop/StockOrderModel.h"
#include "models/shop/WarehouseListModel.h"
#include "models/shop/WorkOrderModel.h"

#include <QQmlEngine>

// The category column of the stock window: one level of the part categories.
struct CategoriesListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CategoriesListModel)
    QML_NAMED_ELEMENT(CategoriesListModel)
};

// The warehouse chooser of the stock window.
struct WarehouseListModelForeign
{
    Q_GADGET
    QML_FOREIGN(WarehouseListModel)
    QML_NAMED_ELEMENT(WarehouseListModel)
};

// The edit model of one stock order of the shop.
struct StockOrderModelForeign
{
    Q_GADGET
    QML_FOREIGN(StockOrderModel)
    QML_NAMED_ELEMENT(StockOrderModel)
};

// The edit model of one work order of the shop.
struct WorkOrderModelForeign
{
    Q_GADGET
    QML_FOREIGN(WorkOrderModel)
    QML_NAMED_ELEMENT(WorkOrderModel)
};

// The mechanics picker of a work order's service line.
struct ServiceMechanicsComboboxModelForeign
{
    Q_GADGET
    QML_FOREIGN(ServiceMechanicsComboboxModel)
    QML_NAMED_ELEMENT(ServiceMechanicsComboboxModel)
};

// The edit model of one entry of the shop's service catalogue.
struct ServicesModelForeign
{
    Q_GADGET
    QML_FOREIGN(ServicesModel)
    QML_NAMED_ELEMENT(ServicesModel)
};
