/*
 * Feeds the orders widget with the period and date type its two switches select. Both flags start
 * as true, so the first query asks for today by pickup date.
 */
#include "OrdersModel.h"

#include "PeriodFigures.h"

OrdersModel::OrdersModel(QObject *parent)
    : WidgetDataListModel(QStringLiteral("widgets/orders"), parent)
{
    PeriodFigures::addSwitches(filtersModel(), this);
    setFiltersVisible(true);
}

void OrdersModel::setCalcByPickup(bool byPickup)
{
    // Without this check, setting the same value again would emit filterChanged() for nothing.
    if (m_calcByPickup == byPickup)
        return;
    m_calcByPickup = byPickup;
    Q_EMIT filterChanged();
}

void OrdersModel::setCalcPerDay(bool perDay)
{
    if (m_calcPerDay == perDay)
        return;
    m_calcPerDay = perDay;
    Q_EMIT filterChanged();
}

QUrlQuery OrdersModel::extraQueryParameters() const
{
    return PeriodFigures::query(m_calcByPickup, m_calcPerDay);
}

#include "moc_OrdersModel.cpp"
