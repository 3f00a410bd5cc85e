#pragma once

#include "OrderStopModel.h"
#include "models/tables/HttpTableListModel.h"

#include <QHash>
#include <QList>
#include <QVariant>

// The stops of one order in their order along the route, with their types,
// statuses and dates. After every load it says whether the order's distance
// must be computed again (a stop came or went, or one's location changed).
class OrderStopHttpTableModel : public HttpTableListModel
{
    Q_OBJECT

public:
    enum Extra {
        TypeField = 0,
        StatusField = 1,
        LtlOrderId = 2,
        TenderStopId = 3,
        ScheduledDateFrom = 4,
        ScheduledDateTo = 5,
        ActualDateFrom = 6,
        ActualDateTo = 7,
        LocationId = 8,
        Priority = 9,
    };

    explicit OrderStopHttpTableModel(QObject *parent = nullptr);

    QStringList extraFields() const override;
    QList<QPair<QString, Qt::SortOrder>> extraSortFields() const override;

    // The row's type and status; -1 for a key the client does not know, 0
    // for a row outside the page.
    Q_INVOKABLE int stopType(int row) const;
    Q_INVOKABLE int stopStatus(int row) const;
    Q_INVOKABLE bool isFirstPickupCheckedIn() const;
    Q_INVOKABLE bool isCheckedInAfterFirstPickup() const;
    int orderStatus() const { return m_orderStatus; }

public Q_SLOTS:
    // Keeps the order's status and loads the stops again.
    void selectData(int orderStatus);

Q_SIGNALS:
    void updateDistanceRequired(bool required);

private:
    void checkIfDistanceUpdateRequired();
    int firstPickupRow() const;

    int m_orderStatus = 0;
    QHash<QString, QVariant> previousLocations;
    bool locationsTaken = false;
};
