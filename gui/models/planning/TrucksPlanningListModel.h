#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QDate>

// The trucks list of the planning screen, with the nearby search: trucks
// free around a ZIP code on a day, within a radius in miles.
class TrucksPlanningListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit TrucksPlanningListModel(QObject *parent = nullptr);

    // Stores the nearby search; a change marks the extra filter as set (or
    // not) and selects again. An empty or unreadable radius is 0.
    Q_INVOKABLE void setNearbyFilters(const QString &zip, const QDate &date, const QString &radius);

    QString nearbyZip() const { return m_zip; }
    QDate nearbyDate() const { return m_date; }
    int nearbyRadius() const { return m_radius; }

    QUrlQuery extraQueryParameters() const override;

Q_SIGNALS:
    void filtersChanged();

private:
    void applyFilters();

    QString m_zip;
    QDate m_date;
    int m_radius = 0;
};
