#include "DispatchModel.h"

#include "PeriodFigures.h"
#include "models/lists/ComboBoxListModel.h"

DispatchModel::DispatchModel(QObject *parent)
    : WidgetDataListModel(QStringLiteral("widgets/dispatch"), parent)
    , pickupDelivery(new ComboBoxListModel(this))
    , dayWeek(new ComboBoxListModel(this))
{
    pickupDelivery->addItem(tr("Pickup"), 1);
    pickupDelivery->addItem(tr("Delivery"), 0);
    dayWeek->addItem(tr("Day"), 1);
    dayWeek->addItem(tr("Week"), 0);
    filtersModel()->addFilter(WidgetFiltersModel::Switch, QStringLiteral("calcByPickup"), pickupDelivery);
    filtersModel()->addFilter(WidgetFiltersModel::Switch, QStringLiteral("calcPerDay"), dayWeek);
    setFiltersVisible(true);
}

void DispatchModel::setCalcByPickup(bool byPickup)
{
    if (m_calcByPickup == byPickup)
        return;
    m_calcByPickup = byPickup;
    Q_EMIT filterChanged();
}

void DispatchModel::setCalcPerDay(bool perDay)
{
    if (m_calcPerDay == perDay)
        return;
    m_calcPerDay = perDay;
    Q_EMIT filterChanged();
}

QUrlQuery DispatchModel::extraQueryParameters() const
{
    return PeriodFigures::query(m_calcByPickup, m_calcPerDay);
}
