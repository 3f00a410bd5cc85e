#pragma once

#include <QUrlQuery>
#include <QVariant>

class CustomPeriodListModel;

// The period of the top-ten charts: a named period worked out from today,
// or the user's own From/To while the period model holds a custom one.
namespace ChartPeriod {
// Recomputes the dates of a named period; true when it did.
bool refresh(CustomPeriodListModel *periods, int period);
QUrlQuery query(const CustomPeriodListModel *periods);
// Takes "Custom" out of the choices once an ordinary period is chosen.
void dropCustom(CustomPeriodListModel *periods, int period);
// A reply value as a number (0 when it is none).
double number(const QVariant &value);
} // namespace ChartPeriod
