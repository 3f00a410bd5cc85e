#pragma once

#include "models/shop/CategoriesListModel.h"
#include "models/shop/StockOrderModel.h"
#include "models/shop/WarehouseListModel.h"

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
