#pragma once

#include <QUrlQuery>

class QObject;
class WidgetFiltersModel;

// The query of the dispatch, orders and gross figures: today (on the
// company's calendar) or the last seven days and today, by pickup or
// delivery date; and the two header switches that choose them.
namespace PeriodFigures {
QUrlQuery query(bool calcByPickup, bool calcPerDay);

// Adds the switches Pickup/Delivery ("calcByPickup") and Day/Week
// ("calcPerDay") to `filters`; their choice lists belong to `owner`.
void addSwitches(WidgetFiltersModel *filters, QObject *owner);
} // namespace PeriodFigures
