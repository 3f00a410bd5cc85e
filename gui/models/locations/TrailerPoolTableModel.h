#pragma once

#include "models/tables/WholeListTableModel.h"

// The trailers dropped at one location, all of them in one request. Each row
// also holds the ids of its trailer, truck, driver and order, so that the
// location page opens the record behind a clicked cell whichever columns the
// user shows.
class TrailerPoolTableModel : public WholeListTableModel
{
    Q_OBJECT

public:
    explicit TrailerPoolTableModel(QObject *parent = nullptr);

    // 0 is no location: loads nothing.
    void setLocationId(qint64 id) { m_locationId = id; }
    qint64 locationId() const { return m_locationId; }

    // The row's record ids; 0 out of range or when the row has none.
    Q_INVOKABLE int trailerId(int row) const { return hiddenId(row, 0); }
    Q_INVOKABLE int truckId(int row) const { return hiddenId(row, 1); }
    Q_INVOKABLE int driverId(int row) const { return hiddenId(row, 2); }
    Q_INVOKABLE int orderId(int row) const { return hiddenId(row, 3); }

public Q_SLOTS:
    // Loads the location's pool; without a location nothing is sent and the
    // rows stay.
    void select() override;

protected:
    QStringList rowFields() const override;

private:
    // The index-th id after the values of all columns, hidden ones included.
    int hiddenId(int row, int index) const;

    qint64 m_locationId = 0;
};
