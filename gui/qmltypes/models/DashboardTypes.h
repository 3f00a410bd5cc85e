/*
 * Splits the dashboard classes into those registered as plain elements, the widget list and the
 * shortcut tiles, and those a page can only receive. The list makes the widget objects, and
 * delegates bind to them, with their filters, data lists and chart models, through the types
 * registered here. The names let a delegate type its properties and the tools check its bindings.
 */
#pragma once

#include "models/dashboard/DailyGrossBarChart.h"
#include "models/dashboard/QuickAccessModel.h"
#include "models/dashboard/TopTenCustomersPieChart.h"
#include "models/dashboard/TopTenRoutesBarChart.h"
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
    // The QML name is QuickAccessWidget, not the class name; a page that writes QuickAccessModel
    // finds no type from this registration, and renaming the element breaks the delegate's
    // enumeration reads.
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

// The chart widgets whose period the enlarged chart sets.
struct DailyGrossBarChartForeign
{
    Q_GADGET
    QML_FOREIGN(DailyGrossBarChart)
    QML_NAMED_ELEMENT(DailyGrossBarChart)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

// Registered under its own name besides WidgetBarChartModel, so QML can tell this chart from
// others, for example with instanceof or an "as" cast.
struct TopTenRoutesBarChartForeign
{
    Q_GADGET
    QML_FOREIGN(TopTenRoutesBarChart)
    QML_NAMED_ELEMENT(TopTenRoutesBarChart)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};

struct TopTenCustomersPieChartForeign
{
    Q_GADGET
    QML_FOREIGN(TopTenCustomersPieChart)
    QML_NAMED_ELEMENT(TopTenCustomersPieChart)
    QML_UNCREATABLE("Made by the dashboard's widget list")
};
