/*
 * Ties the two header switches of the dispatch widget to its request: a setter stores the choice
 * and emits filterChanged(), and extraQueryParameters() turns both flags into dates and a type.
 */
#include "DispatchModel.h"

#include "PeriodFigures.h"

DispatchModel::DispatchModel(QObject *parent)
    : WidgetDataListModel(QStringLiteral("widgets/dispatch"), parent)
{
    // The switches are registered under the names of this class's two properties.
    PeriodFigures::addSwitches(filtersModel(), this);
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

#include "moc_DispatchModel.cpp"
