/*
 * Gives the page its state through read-only properties and takes the user's choices through
 * invokable methods. The selection and the status must be set before an action is called, because
 * the actions take the orders, and the truck where one is needed, from that stored state. Results
 * come back indirectly: as changed flags after the tables reload, or as the error, warning,
 * foundInStatus and openOrder signals.
 */
#pragma once

#include "tools/http/HttpParams.h"

#include <QDateTime>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// With only forward declarations here, accessors that return a model as QObject * have to be
// defined in the source file, where the full class makes the conversion possible.
class EldLogModel;
class HttpResult;
class MacropointOrderModel;
class MultiComboBoxModel;
class OrdersPlanningListModel;
class TruckStatusModel;
class TrucksPlanningListModel;
class WeekModel;

// The controller of the order planning page: owns the orders table and the
// trucks table with its filters, enables the planning actions for the
// selected orders and truck, connects orders to a truck or a carrier (at
// most 100 at a time) and disconnects them, and tells the selected truck's
// DAT posting and hours of service. Each table reloads one minute after its
// last answered load.
class OrderPlanning : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dispatchEnabled READ dispatchEnabled NOTIFY dispatchEnabledChanged)
    Q_PROPERTY(bool connectCarrierEnabled READ connectCarrierEnabled NOTIFY connectCarrierEnabledChanged)
    Q_PROPERTY(bool connectTruckEnabled READ connectTruckEnabled NOTIFY connectTruckEnabledChanged)
    Q_PROPERTY(
        bool disconnectCarrierEnabled READ disconnectCarrierEnabled NOTIFY disconnectCarrierEnabledChanged)
    Q_PROPERTY(bool disconnectTruckEnabled READ disconnectTruckEnabled NOTIFY disconnectTruckEnabledChanged)
    Q_PROPERTY(bool truckTableVisible READ truckTableVisible CONSTANT)
    Q_PROPERTY(bool truckMapVisible READ truckMapVisible NOTIFY truckMapVisibleChanged)
    Q_PROPERTY(bool postToDATEnabled READ postToDATEnabled NOTIFY postToDATEnabledChanged)
    Q_PROPERTY(QString postingIdDAT READ postingIdDAT NOTIFY postingIdDATChanged)
    Q_PROPERTY(QString dispatchButtonToolTip READ dispatchButtonToolTip NOTIFY dispatchButtonToolTipChanged)
    Q_PROPERTY(QObject *ordersModel READ ordersModel CONSTANT)
    Q_PROPERTY(QObject *trucksModel READ trucksModel CONSTANT)
    Q_PROPERTY(QObject *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QObject *truckStatusesModel READ truckStatusesModel CONSTANT)
    Q_PROPERTY(QObject *timeIntervalModel READ timeIntervalModel CONSTANT)
    Q_PROPERTY(QObject *weekModel READ weekModel CONSTANT)
    Q_PROPERTY(QObject *eldLogModel READ eldLogModel CONSTANT)
    Q_PROPERTY(MacropointOrderModel *macropointModel READ macropointModel CONSTANT)

public:
    // In milliseconds, 60000 being one minute, counted from an answered load and not from the
    // request.
    static constexpr int refreshMs = 60000;
    // Serves both as the limit count of the orders table and as the cap on the ids in one connect
    // or disconnect. The error text spells out 100 itself, so the two must change together.
    static constexpr int maxOrders = 100;

    explicit OrderPlanning(QObject *parent = nullptr);
    ~OrderPlanning() override;

    bool dispatchEnabled() const { return m_dispatchEnabled; }
    bool connectCarrierEnabled() const { return m_connectCarrierEnabled; }
    bool connectTruckEnabled() const { return m_connectTruckEnabled; }
    bool disconnectCarrierEnabled() const { return m_disconnectCarrierEnabled; }
    bool disconnectTruckEnabled() const { return m_disconnectTruckEnabled; }
    bool truckTableVisible() const { return m_truckTableVisible; }
    bool truckMapVisible() const { return m_truckMapVisible; }
    bool postToDATEnabled() const { return m_postToDATEnabled; }
    QString postingIdDAT() const { return m_postingIdDAT; }
    QString dispatchButtonToolTip() const { return m_dispatchButtonToolTip; }
    QObject *ordersModel() const;
    QObject *trucksModel() const;
    QObject *driverGroupsModel() const;
    QObject *truckStatusesModel() const;
    QObject *timeIntervalModel() const;
    QObject *weekModel() const;
    QObject *eldLogModel() const;
    MacropointOrderModel *macropointModel() const { return m_macropointModel; }

    // Typed access for C++ callers; the properties hand out the same objects as plain QObject
    // pointers.
    OrdersPlanningListModel *orders() const { return m_ordersModel; }
    TrucksPlanningListModel *trucks() const { return m_trucksModel; }
    // False before the first answered load, and again from a timeout until the next answer, since
    // the timer fires once per start.
    bool ordersRefreshActive() const { return m_ordersRefreshTimer.isActive(); }
    bool trucksRefreshActive() const { return m_trucksRefreshTimer.isActive(); }

    // The rows index the orders table and replace the earlier selection as a whole; an empty list
    // turns all action flags off.
    Q_INVOKABLE void setOrderSelectedRows(const QList<int> &rows);
    // Takes a row of the trucks table, or -1 for none.
    Q_INVOKABLE void setTruckSelectedRow(int row);
    // Expects a value of OrderModel::Status; it does not update the buttons by itself.
    Q_INVOKABLE void setOrdersStatus(int status);
    Q_INVOKABLE void connectTruck(bool dispatched);
    // Same as connectTruck(true).
    Q_INVOKABLE void connectTruck();
    // The same, from the start point and time the Select Truck dialog took
    // (the order keeps them, and the truck's empty move starts there).
    Q_INVOKABLE void connectTruckFrom(bool dispatched, const QString &startPointLocationId, const QDateTime &startPointDate);
    Q_INVOKABLE void disconnectTruck();
    // Does nothing for carrier id 0 or without selected orders.
    Q_INVOKABLE void connectCarrier(uint carrierId);
    Q_INVOKABLE void disconnectCarrier();
    Q_INVOKABLE QString driverGroupsFilter() const;
    Q_INVOKABLE QString truckStatusesFilter() const;
    // After a search found nothing in the current status: the status of the
    // first order that the filters find in any status (foundInStatus).
    Q_INVOKABLE void searchForOtherStatuses(const QStringList &filters);
    // The order a truck has on the day of a calendar day column (openOrder).
    Q_INVOKABLE void openOrderForTruck(uint truckId, int columnId);

Q_SIGNALS:
    void dispatchEnabledChanged();
    void connectCarrierEnabledChanged();
    void connectTruckEnabledChanged();
    void disconnectCarrierEnabledChanged();
    void disconnectTruckEnabledChanged();
    void truckMapVisibleChanged();
    void postToDATEnabledChanged();
    void postingIdDATChanged();
    // Carries text ready to be shown, either translated here or taken from the failed request.
    void error(QString errorString);
    void warning(QString warningString);
    void foundInStatus(uint status);
    void openOrder(uint orderId);
    void dispatchButtonToolTipChanged();

private:
    // Recomputes the action flags and the dispatch tool tip from the selected rows, the status and
    // the truck row; call it whenever one of these or the table contents change.
    void enableButtons();
    void setDispatchButtonToolTip(int row);
    void checkDriverChange();
    void initLoadBoardProviders();
    void handleLoadBoardProviders(const HttpResult &result);
    void enablePostToDAT();
    void initEldLog();
    // The id is a carrier's when carrier is true and a truck's otherwise; dispatched and start are
    // sent only for a truck.
    void orderConnect(bool carrier, uint id, bool dispatched, const HttpParams &start = HttpParams());
    void orderDisconnect(bool carrier);
    // Leaves the dispatch flag alone; the four others stay off until enableButtons() runs again.
    void clearConnectFlags();
    void reloadAfterChange();
    void loadDriverGroups();
    uint orderId(int row) const;

    void setDispatchEnabled(bool enabled);
    void setConnectTruckEnabled(bool enabled);
    void setDisconnectTruckEnabled(bool enabled);
    void setConnectCarrierEnabled(bool enabled);
    void setDisconnectCarrierEnabled(bool enabled);
    void setPostToDATEnabled(bool enabled);
    void setPostingIdDAT(const QString &id);

    // Company id to provider number, with one entry per provider. It stays empty when the truck
    // table is hidden.
    QMultiHash<QString, int> m_loadBoardProviders;
    QString m_postingIdDAT;
    QString m_dispatchButtonToolTip;
    bool m_dispatchEnabled = false;
    bool m_connectCarrierEnabled = false;
    bool m_connectTruckEnabled = false;
    bool m_disconnectCarrierEnabled = false;
    bool m_disconnectTruckEnabled = false;
    // Fixed by the constructor; it also decides whether a change to orders reloads the trucks.
    bool m_truckTableVisible = true;
    bool m_truckMapVisible = false;
    bool m_postToDATEnabled = false;
    QTimer m_ordersRefreshTimer;
    QTimer m_trucksRefreshTimer;
    // The models are given this object as parent when created, so the class does not delete them
    // itself.
    OrdersPlanningListModel *m_ordersModel = nullptr;
    TrucksPlanningListModel *m_trucksModel = nullptr;
    MultiComboBoxModel *m_driverGroupsModel = nullptr;
    TruckStatusModel *m_truckStatusesModel = nullptr;
    MacropointOrderModel *m_macropointModel = nullptr;
    WeekModel *m_weekModel = nullptr;
    EldLogModel *m_eldLogModel = nullptr;
    // Row numbers, not order ids: they are turned into ids only at the moment of an action.
    QList<int> m_orderSelectedRows;
    int m_truckSelectedRow = -1;
    int m_ordersStatus = 0;
    // The driver last seen on the selected row, kept to notice when a reload brings another one.
    QString m_selectedDriverId;
};
