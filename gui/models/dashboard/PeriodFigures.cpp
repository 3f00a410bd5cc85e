/*
 * Supplies what the dashboard figures share: the query built from two flags, and the header
 * switches that set those flags.
 */
#include "PeriodFigures.h"

#include "WidgetFiltersModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"

#include <QCoreApplication>

QUrlQuery PeriodFigures::query(bool calcByPickup, bool calcPerDay)
{
    const QDate today = DateHelper::currentServerDate();
    const QString format = QStringLiteral("yyyy-MM-dd");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("dateTo"), today.toString(format));
    // If today is the 10th, Day asks for the 10th to the 10th and Week for the 3rd to the 10th.
    query.addQueryItem(QStringLiteral("dateFrom"), (calcPerDay ? today : today.addDays(-7)).toString(format));
    query.addQueryItem(
        QStringLiteral("type"), calcByPickup ? QStringLiteral("pickup") : QStringLiteral("delivery"));
    return query;
}

void PeriodFigures::addSwitches(WidgetFiltersModel *filters, QObject *owner)
{
    auto *pickupDelivery = new ComboBoxListModel(owner);
    // The values 1 and 0 match the bool properties: Pickup is calcByPickup true, Delivery is
    // false.
    pickupDelivery->addItem(QCoreApplication::translate("PeriodFigures", "Pickup"), 1);
    pickupDelivery->addItem(QCoreApplication::translate("PeriodFigures", "Delivery"), 0);
    auto *dayWeek = new ComboBoxListModel(owner);
    dayWeek->addItem(QCoreApplication::translate("PeriodFigures", "Day"), 1);
    dayWeek->addItem(QCoreApplication::translate("PeriodFigures", "Week"), 0);
    // These names have to equal the properties of the models that use the switches.
    filters->addFilter(WidgetFiltersModel::Switch, QStringLiteral("calcByPickup"), pickupDelivery);
    filters->addFilter(WidgetFiltersModel::Switch, QStringLiteral("calcPerDay"), dayWeek);
}
