/*
 * Turns the chosen period into the dateFrom and dateTo of a request. The dates live in the
 * CustomPeriodListModel: refresh() updates them there and query() only reads them, so refresh()
 * has to come first.
 */
#include "ChartPeriod.h"

#include "models/lists/CustomPeriodListModel.h"

bool ChartPeriod::refresh(CustomPeriodListModel *periods, int period)
{
    // Dates picked by the user must not be overwritten by calculated ones.
    if (periods->customDate())
        return false;
    periods->calculatePeriod(period);
    return true;
}

QUrlQuery ChartPeriod::query(const CustomPeriodListModel *periods)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("dateFrom"), periods->dateFrom().toString(format));
    query.addQueryItem(QStringLiteral("dateTo"), periods->dateTo().toString(format));
    return query;
}

void ChartPeriod::dropCustom(CustomPeriodListModel *periods, int period)
{
    // The entry stays while it is chosen or custom dates are still in force.
    if (period != CustomPeriodListModel::Custom && !periods->customDate())
        periods->removeItem(int(CustomPeriodListModel::Custom));
}

double ChartPeriod::number(const QVariant &value)
{
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok ? result : 0;
}
