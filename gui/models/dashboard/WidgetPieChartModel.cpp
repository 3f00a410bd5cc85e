/*
 * Stores tool tips by key for pie chart widgets and reports no rows, since slices travel by
 * signal.
 */
#include "WidgetPieChartModel.h"

WidgetPieChartModel::WidgetPieChartModel(QObject *parent)
    : WidgetModel(parent)
{ }

int WidgetPieChartModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant WidgetPieChartModel::data(const QModelIndex &, int) const
{
    return {};
}

QString WidgetPieChartModel::getToolTip(const QString &key) const
{
    // A key without a stored text gives an empty string.
    return toolTips.value(key);
}

void WidgetPieChartModel::setToolTip(const QString &key, const QString &toolTip)
{
    if (!toolTip.isEmpty())
        toolTips.insert(key, toolTip);
}

#include "moc_WidgetPieChartModel.cpp"
