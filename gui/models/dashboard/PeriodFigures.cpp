#include "PeriodFigures.h"

#include "tools/converters/DateHelper.h"

QUrlQuery PeriodFigures::query(bool calcByPickup, bool calcPerDay)
{
    const QDate today = DateHelper::currentServerDate();
    const QString format = QStringLiteral("yyyy-MM-dd");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("dateTo"), today.toString(format));
    query.addQueryItem(QStringLiteral("dateFrom"), (calcPerDay ? today : today.addDays(-7)).toString(format));
    query.addQueryItem(
        QStringLiteral("type"), calcByPickup ? QStringLiteral("pickup") : QStringLiteral("delivery"));
    return query;
}
