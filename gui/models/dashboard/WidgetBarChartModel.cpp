/*
 * Holds the category names, axis legend settings and tool tips that bar chart widgets fill and
 * their view reads. The setters compare before they store and signal only a real change, so
 * bindings are not evaluated again for equal values. The bars themselves pass by signal and are
 * not kept here.
 */
#include "WidgetBarChartModel.h"

WidgetBarChartModel::WidgetBarChartModel(QObject *parent)
    : WidgetModel(parent)
{ }

int WidgetBarChartModel::rowCount(const QModelIndex &) const
{
    // The class inherits a list model but exposes no rows, so views must take the chart from the
    // signals and properties.
    return 0;
}

QVariant WidgetBarChartModel::data(const QModelIndex &, int) const
{
    return {};
}

namespace {

// Stores a list of names; true when it changed.
bool widgetBarChartModelStore(QStringList &member, const QStringList &names)
{
    if (member == names)
        return false;
    member = names;
    return true;
}

} // namespace

void WidgetBarChartModel::setBarCategoriesXAxisShortName(const QStringList &names)
{
    if (widgetBarChartModelStore(m_xShort, names))
        Q_EMIT barCategoriesXAxisShortNameChanged();
}

void WidgetBarChartModel::setBarCategoriesXAxisLongName(const QStringList &names)
{
    if (widgetBarChartModelStore(m_xLong, names))
        Q_EMIT barCategoriesXAxisLongNameChanged();
}

void WidgetBarChartModel::setBarCategoriesYAxisShortName(const QStringList &names)
{
    if (widgetBarChartModelStore(m_yShort, names))
        Q_EMIT barCategoriesYAxisShortNameChanged();
}

void WidgetBarChartModel::setBarCategoriesYAxisLongName(const QStringList &names)
{
    if (widgetBarChartModelStore(m_yLong, names))
        Q_EMIT barCategoriesYAxisLongNameChanged();
}

void WidgetBarChartModel::setAxisXLegendAngle(int angle)
{
    if (m_axisXLegendAngle == angle)
        return;
    m_axisXLegendAngle = angle;
    Q_EMIT axisXLegendAngleChanged();
}

void WidgetBarChartModel::setAxisXLegendVisible(bool visible)
{
    if (m_axisXLegendVisible == visible)
        return;
    m_axisXLegendVisible = visible;
    Q_EMIT axisXLegendVisibleChanged();
}

QString WidgetBarChartModel::getToolTip(const QString &key) const
{
    // An unknown key gives an empty string, which is also what a bar without a tool tip text
    // yields.
    return toolTips.value(key);
}

QString WidgetBarChartModel::toolTipKey(const QString &setTitle, qsizetype index)
{
    // The index counts from 0, so the fourth bar of "Routes" has the key "Routes_3".
    return setTitle + QLatin1Char('_') + QString::number(index);
}

void WidgetBarChartModel::setToolTip(const QString &key, const QString &toolTip)
{
    if (!toolTip.isEmpty())
        toolTips.insert(key, toolTip);
}

#include "moc_WidgetBarChartModel.cpp"
