#pragma once

#include "OrderStopModel.h"
#include "models/tables/HttpTableListModel.h"

#include <QList>
#include <QVariant>

// The stops of one order in their order along the route, with their types,
// statuses and dates. After every load it shows the status a waiting stop
// has for the order's state, and says whether the order's distance must be
// computed again (a stop came, went, moved, changed its type or its place in
// the sequence).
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
    void handleResult(const HttpResult &result) override;

    // The row's type and status; -1 for a key the client does not know, 0
    // for a row outside the page.
    Q_INVOKABLE int stopType(int row) const;
    Q_INVOKABLE int stopStatus(int row) const;
    // 0 for a row outside the page or no number.
    Q_INVOKABLE uint stopLtlOrderId(int row) const;
    Q_INVOKABLE uint tenderStopId(int row) const;
    Q_INVOKABLE bool isStopCloneable(int selectedRow) const;

    // The first pickup of any kind; the first row when there is none, -1
    // for no rows.
    int firstPickupRow() const;
    bool isStopCheckedIn(int row) const;
    Q_INVOKABLE bool isFirstPickupCheckedIn() const;
    // Whether any stop but the first pickup, above or below it, is checked in.
    Q_INVOKABLE bool isCheckedInAfterFirstPickup() const;
    int orderStatus() const { return m_orderStatus; }

    void checkIfDistanceUpdateRequired();

public Q_SLOTS:
    // Keeps the order's status and loads the stops again.
    void selectData(int orderStatus);

Q_SIGNALS:
    void updateDistanceRequired(bool required);

private:
    void afterLoad();
    void showStatusForOrder();
    uint extraNumber(int row, int field) const;

    int m_orderStatus = 0;
    // Per row: id, location, priority and type of the last good load of
    // this path.
    QList<QVariant> referenceStops;
    bool referenceTaken = false;
    bool lastLoadFailed = false;
};
