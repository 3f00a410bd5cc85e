#pragma once

#include "models/orders/OrderStopModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QVariantList>

class HttpResult;

// The stops of the load-board load being booked, turned into order stops:
// the first pickup becomes the order's pickup, the last delivery its
// delivery, every other stop a plain stop; times are read at the place's
// zone, notes kept to 3000 characters. Stops that the board knows by their
// pin alone get their street from the service (reverse geocoding, one
// request at a time) before the booking goes on.
class LoadBoardsStopsModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int notesLimit = 3000;

    struct Location
    {
        QString name;
        QString street;
        QString city;
        QString state;
        QString zip;
        QString country;
        QString lat; // as the board wrote them
        QString lon;
    };
    struct Stop
    {
        QDateTime scheduledDateFrom;
        QDateTime scheduledDateTo;
        DB::ForeignKey locationId;
        Location location;
        QString notes;
        QString commodity;
        double weight = 0;
        OrderStopModel::Type type = OrderStopModel::Type::Stop;
        OrderStopModel::Status status = OrderStopModel::Status::InProgress;
    };

    explicit LoadBoardsStopsModel(QObject *parent = nullptr);

    void fill(const QJsonArray &stops);
    // The stops as the order body carries them, numbered from 1.
    QVariantList toVariantList() const;
    // "Shipper", "Consignee" or the stop type's name; empty for no such row.
    QString getTypeName(unsigned int row) const;
    void setLocationId(unsigned int row, const DB::ForeignKey &id);
    // The commodity of the order's pickup; empty without one.
    QString commodity() const;
    // Asks the service for the street of every stop known by its pin alone;
    // validationFinished() follows the last answer (at once when none is asked).
    void validateAddressFields();

    const QList<Stop> &stops() const { return m_stops; }
    int pendingCount() const { return int(m_pendingGeocodeRows.size()); }

Q_SIGNALS:
    void validationFinished();

private:
    void geocodeAddress();
    void handleGeocode(quint64 run, int row, const HttpResult &result);

    QList<Stop> m_stops;
    QList<int> m_pendingGeocodeRows;
    quint64 m_run = 0; // the number of the latest fill or validation run
};
