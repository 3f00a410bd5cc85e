#include "WidgetBarChartModel.h"

WidgetBarChartModel::WidgetBarChartModel(QObject *parent)
    : WidgetModel(parent)
{ }

int WidgetBarChartModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant WidgetBarChartModel::data(const QModelIndex &, int) const
{
    return {};
}

#define FERROW_LIST_SETTER(setter, member, signal)                                                                     \
    void WidgetBarChartModel::setter(const QStringList &names)                                                         \
    {                                                                                                                  \
        if (member == names)                                                                                           \
            return;                                                                                                    \
        member = names;                                                                                                \
        Q_EMIT signal();                                                                                               \
    }

FERROW_LIST_SETTER(setBarCategoriesXAxisShortName, m_xShort, barCategoriesXAxisShortNameChanged)
FERROW_LIST_SETTER(setBarCategoriesXAxisLongName, m_xLong, barCategoriesXAxisLongNameChanged)
FERROW_LIST_SETTER(setBarCategoriesYAxisShortName, m_yShort, barCategoriesYAxisShortNameChanged)
FERROW_LIST_SETTER(setBarCategoriesYAxisLongName, m_yLong, barCategoriesYAxisLongNameChanged)

#undef FERROW_LIST_SETTER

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
    return toolTips.value(key);
}

QString WidgetBarChartModel::toolTipKey(const QString &setTitle, qsizetype index)
{
    return setTitle + QLatin1Char('_') + QString::number(index);
}

void WidgetBarChartModel::setToolTip(const QString &key, const QString &toolTip)
{
    if (!toolTip.isEmpty())
        toolTips.insert(key, toolTip);
}
