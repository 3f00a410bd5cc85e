#include "TrucksPlanningListModel.h"

TrucksPlanningListModel::TrucksPlanningListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("trucks"), parent)
{
    connect(this, &TrucksPlanningListModel::filtersChanged, this, &TrucksPlanningListModel::applyFilters);
}

void TrucksPlanningListModel::setNearbyFilters(const QString &zip, const QDate &date, const QString &radius)
{
    const int miles = radius.trimmed().toInt();
    if (zip == m_zip && date == m_date && miles == m_radius)
        return;
    m_zip = zip;
    m_date = date;
    m_radius = miles;
    Q_EMIT filtersChanged();
}

void TrucksPlanningListModel::applyFilters()
{
    setIsExraFilterSet(!m_zip.isEmpty() || m_radius > 0 || m_date.isValid());
    select();
}

QUrlQuery TrucksPlanningListModel::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("nearbyZip"), m_zip);
    query.addQueryItem(
        QStringLiteral("nearbyDate"), m_date.isValid() ? m_date.toString(Qt::ISODate) : QString());
    query.addQueryItem(QStringLiteral("nearbyRadius"), QString::number(m_radius));
    return query;
}
