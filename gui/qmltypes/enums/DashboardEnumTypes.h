#pragma once

#include "models/dashboard/WidgetFiltersModel.h"

#include <QQmlEngine>

// WidgetFilterType: how a widget's header shows a filter
// (WidgetFilterType.Switch, WidgetFilterType.ComboBox).
struct WidgetFiltersModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetFiltersModel)
    QML_NAMED_ELEMENT(WidgetFilterType)
    QML_UNCREATABLE("Error: only enums")
};
