#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QHash>
#include <QList>
#include <QVariant>

// The movements (legs) of one order, loaded or empty, in their order along
// the route. Row queries tell the order page which movement actions apply;
// after every load the table says whether the order's distance must be
// computed again (a movement came or went, or one's locations, distance or
// status changed).
class MovementsHttpTableModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit MovementsHttpTableModel(QObject *parent = nullptr);
    ~MovementsHttpTableModel() override;

    QList<QPair<QString, Qt::SortOrder>> extraSortFields() const override;
    QStringList extraFields() const override;

    Q_INVOKABLE uint movementTruckId(int row) const;
    Q_INVOKABLE uint movementGeneralOrderId(int row) const;
    Q_INVOKABLE double movementDistance(int row) const;
    Q_INVOKABLE bool isEditableMovement(int row) const;
    Q_INVOKABLE bool isLoadedMovement(int row) const;
    Q_INVOKABLE bool isLastEmptyMove(int row) const;

    // The gross pay of all loaded movements.
    double targetCost() const;

    enum Extra {
        DriverId = 0,
        CoDriverId = 1,
        TruckId = 2,
        GeneralOrderId = 3,
        DriverName = 4,
        CoDriverName = 5,
        Status = 6,
        Origin = 7,
        Destination = 8,
        Distance = 9,
        DriverPayToOwnerId = 10,
        CoDriverPayToOwnerId = 11,
        PayUnit = 12,
        LocationId = 13,
        LocationEndId = 14,
    };

public Q_SLOTS:
    void checkIfDistanceUpdateRequired();

Q_SIGNALS:
    void updateDistanceRequired(bool required);

private:
    bool inRange(int row) const { return row >= 0 && row < rowCount(); }

    QHash<QString, QList<QVariant>> previousDistances;
    bool distancesTaken = false;
};
