#pragma once

#include "models/dashboard/QuickAccessModel.h"
#include "models/dashboard/WidgetBarChartModel.h"
#include "models/dashboard/WidgetDataListModel.h"
#include "models/dashboard/WidgetFiltersModel.h"
#include "models/dashboard/WidgetModel.h"
#include "models/dashboard/WidgetPieChartModel.h"
#include "models/dashboard/WidgetsListModel.h"

#include <QQmlEngine>

struct WidgetsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetsListModel)
    QML_NAMED_ELEMENT(WidgetsListModel)
};

// The shortcut tiles; its delegate reads QuickAccessWidget.Page and so on.
struct QuickAccessModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuickAccessModel)
    QML_NAMED_ELEMENT(QuickAccessWidget)
};

// What the widget delegates bind to; made by the widget list only.
struct WidgetModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetModel)
    QML_NAMED_ELEMENT(WidgetModel)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

struct WidgetFiltersModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetFiltersModel)
    QML_NAMED_ELEMENT(WidgetFiltersModel)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

struct WidgetDataListModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetDataListModel)
    QML_NAMED_ELEMENT(WidgetDataListModel)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

struct WidgetBarChartModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetBarChartModel)
    QML_NAMED_ELEMENT(WidgetBarChartModel)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

struct WidgetPieChartModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetPieChartModel)
    QML_NAMED_ELEMENT(WidgetPieChartModel)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};
