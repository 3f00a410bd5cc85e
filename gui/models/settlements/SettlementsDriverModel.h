#pragma once

#include "PreparedItems.h"
#include "SettlementsInterface.h"

#include <QHash>
#include <QList>
#include <QUrl>

class HttpResult;
class SettlementItemsListModel;
class SettlementOrdersListModel;
class SettlementsDriversListModel;

// The settlement of one driver in a driver pay run: the driver's unpaid
// movements, charges, recurring charges, fuel-card transactions, express
// codes and tolls up to the cutoff date, with the totals of the driver and,
// when the driver is paid to an owner, of the owner. Every check, paid mark
// and movement edit goes to the service at once and the table is fetched
// again. process() posts the settlement (and the owner's, paired with it);
// exportToFile() saves the service's preview of it. The parent is the pay
// run's driver list, which holds the run's dates, company and pay facts.
class SettlementsDriverModel : public SettlementsInterface
{
    Q_OBJECT
    Q_PROPERTY(SettlementOrdersListModel *ordersModel READ ordersModel CONSTANT)
    Q_PROPERTY(SettlementItemsListModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *deductionsModel READ deductionsModel CONSTANT)
    Q_PROPERTY(SettlementItemsListModel *fuelCardsModel READ fuelCardsModel CONSTANT)
    Q_PROPERTY(SettlementItemsListModel *expressCodesModel READ expressCodesModel CONSTANT)
    Q_PROPERTY(SettlementItemsListModel *tollsModel READ tollsModel CONSTANT)
    Q_PROPERTY(double inputFlatRate MEMBER m_inputFlatRate)
    Q_PROPERTY(double inputUnits MEMBER m_inputUnits)
    Q_PROPERTY(double totalDistance READ totalDistance WRITE setTotalDistance NOTIFY totalDistanceChanged)
    Q_PROPERTY(double totalGrossPay READ totalGrossPay WRITE setTotalGrossPay NOTIFY totalGrossPayChanged)
    Q_PROPERTY(
        bool showHiddenOrders READ showHiddenOrders WRITE setShowHiddenOrders NOTIFY showHiddenOrdersChanged)
    Q_PROPERTY(bool showHiddenCharges READ showHiddenCharges WRITE setShowHiddenCharges NOTIFY
            showHiddenChargesChanged)
    Q_PROPERTY(bool showHiddenFuelCards READ showHiddenFuelCards WRITE setShowHiddenFuelCards NOTIFY
            showHiddenFuelCardsChanged)
    Q_PROPERTY(bool showHiddenExpressCodes READ showHiddenExpressCodes WRITE setShowHiddenExpressCodes NOTIFY
            showHiddenExpressCodesChanged)
    Q_PROPERTY(
        bool showHiddenTolls READ showHiddenTolls WRITE setShowHiddenTolls NOTIFY showHiddenTollsChanged)

public:
    // The five checkable tables, in the order of their "type" on the service.
    enum Kind { Movements = 0, Charges, FuelCards, ExpressCodes, Tolls, KindCount };

    SettlementsDriverModel(unsigned driverId, QObject *parent);
    ~SettlementsDriverModel() override;

    SettlementOrdersListModel *ordersModel() const { return m_ordersModel; }
    SettlementItemsListModel *chargesModel() const { return m_chargesModel; }
    TableModel *deductionsModel() const { return m_deductionsModel; }
    SettlementItemsListModel *fuelCardsModel() const { return m_fuelCardsModel; }
    SettlementItemsListModel *expressCodesModel() const { return m_expressCodesModel; }
    SettlementItemsListModel *tollsModel() const { return m_tollsModel; }

    double totalDistance() const { return m_totalDistance; }
    void setTotalDistance(double distance);
    double totalGrossPay() const { return m_totalGrossPay; }
    void setTotalGrossPay(double pay);
    bool showHiddenOrders() const { return m_showHidden[Movements]; }
    void setShowHiddenOrders(bool show) { setShowHidden(Movements, show); }
    bool showHiddenCharges() const { return m_showHidden[Charges]; }
    void setShowHiddenCharges(bool show) { setShowHidden(Charges, show); }
    bool showHiddenFuelCards() const { return m_showHidden[FuelCards]; }
    void setShowHiddenFuelCards(bool show) { setShowHidden(FuelCards, show); }
    bool showHiddenExpressCodes() const { return m_showHidden[ExpressCodes]; }
    void setShowHiddenExpressCodes(bool show) { setShowHidden(ExpressCodes, show); }
    bool showHiddenTolls() const { return m_showHidden[Tolls]; }
    void setShowHiddenTolls(bool show) { setShowHidden(Tolls, show); }

    DB::ForeignKey driverId() const { return m_driverId; }
    const SettlementTotals &driverTotals() const { return m_driverTotals; }
    const SettlementTotals &ownerTotals() const { return m_ownerTotals; }
    const QList<PreparedMovement> &preparedMovements() const { return m_movements; }

    Q_INVOKABLE bool isOrderGeneral(const QString &id) const;
    Q_INVOKABLE unsigned orderId(const QString &id) const;
    Q_INVOKABLE unsigned orderStatus(const QString &id) const;
    Q_INVOKABLE unsigned payToOwnerId() const { return m_payToOwnerId.toUInt(); }
    // Whether the driver's pay goes to an owner too: known from the run's
    // list, else from the preparation (whose answers tell it to a user who
    // may not read whom the owner is).
    Q_INVOKABLE bool paysOwner() const { return m_payToOwnerId.isValid() || m_paysOwner; }
    Q_INVOKABLE double distance(const QString &id) const;
    Q_INVOKABLE void setDistance(const QString &id, double value);
    Q_INVOKABLE double payUnit(const QString &id) const;
    Q_INVOKABLE void setPayUnit(const QString &id, double value);
    Q_INVOKABLE unsigned payMethod() const { return unsigned(m_payMethod); }
    Q_INVOKABLE void updateFlatRate();
    Q_INVOKABLE void markOrdersPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(Movements, id, paid);
    }
    Q_INVOKABLE void markChargesPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(Charges, id, paid);
    }
    Q_INVOKABLE void markFuelCardsPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(FuelCards, id, paid);
    }
    Q_INVOKABLE void markExpressCodesPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(ExpressCodes, id, paid);
    }
    Q_INVOKABLE void markTollsPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(Tolls, id, paid);
    }
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl, bool owner = false);

    HttpParams settlementObject(bool owner) const;

    void fillOrdersTable() { fill(Movements); }
    void fillChargesTable() { fill(Charges); }
    void fillFuelCardsTable() { fill(FuelCards); }
    void fillExpressCodesTable() { fill(ExpressCodes); }
    void fillTollsTable() { fill(Tolls); }
    void fillDeductionsTable(const QList<QVariant> &recurring);
    void fillTotalTable();

    void updateTable(Kind kind, const QList<QString> &ids, bool include, bool refreshWhenEmpty = false);

public Q_SLOTS:
    void select() override;
    void process(const DB::ForeignKey &jobId, bool sendImmediately) override;

Q_SIGNALS:
    void showHiddenOrdersChanged();
    void showHiddenChargesChanged();
    void showHiddenFuelCardsChanged();
    void showHiddenExpressCodesChanged();
    void showHiddenTollsChanged();
    void totalDistanceChanged();
    void totalGrossPayChanged();

private:
    SettlementItemsListModel *table(Kind kind) const;
    void setShowHidden(Kind kind, bool show);
    void fill(Kind kind);
    void handleFill(Kind kind, quint64 generation, const HttpResult &result);
    void fillMovements(const QVariantMap &reply);
    void fillCharges(const QVariantMap &reply);
    void fillItems(Kind kind, const QVariantMap &reply);
    void finishFill(SettlementItemsListModel *table);
    // The records of a kind as (id, included) pairs, for the check handlers.
    // The first record of the id; -1. Looked up by an index of the ids that
    // follows the records as they are appended (a fill checks every row).
    int recordIndex(Kind kind, quint32 id) const;
    void clearRecordIndex(Kind kind);
    bool recordIncluded(Kind kind, int index) const;
    void setRecordIncluded(Kind kind, int index, bool include);
    int recordCount(Kind kind) const;
    quint32 recordId(Kind kind, int index) const;
    void connectChecks(Kind kind);
    void checkedOne(Kind kind, const QString &id, bool checked);
    void checkedMany(Kind kind, const QStringList &ids, bool all, bool checked);
    // A change of a table's rows on the service: the table is fetched again
    // once it has answered.
    void beginChange(Kind kind);
    void afterChange(Kind kind, const HttpResult &result);
    // The progress is the number of tables that wait for nothing: no fetch,
    // no change on the service, no charges being made from the recurring
    // ones. It reaches the maximum (selected()) only when all five hold what
    // the service holds.
    bool waitsFor(Kind kind) const;
    bool isBusy() const;
    void updateProgress();
    void markPaid(Kind kind, const QString &id, bool paid);
    void uncheckRow(SettlementItemsListModel *table, quint32 id);
    void addDriverId(HttpParams &body, Kind kind) const;
    SettlementsDriversListModel *driversList() const;
    const PreparedMovement *movement(const QString &id) const;
    void changeMovement(const QString &id, const QString &path, const HttpParams &body, bool put);

    const DB::ForeignKey m_driverId;
    DB::ForeignKey m_payToOwnerId;
    bool m_paysOwner = false;
    bool m_payToKnown = true;
    QString m_payToId;
    double m_inputFlatRate = -1;
    double m_inputUnits = -1;
    double m_totalDistance = 0;
    double m_totalGrossPay = 0;
    int m_payMethod = 0;
    SettlementOrdersListModel *m_ordersModel = nullptr;
    SettlementItemsListModel *m_chargesModel = nullptr;
    TableModel *m_deductionsModel = nullptr;
    SettlementItemsListModel *m_fuelCardsModel = nullptr;
    SettlementItemsListModel *m_expressCodesModel = nullptr;
    SettlementItemsListModel *m_tollsModel = nullptr;
    SettlementTotals m_driverTotals;
    SettlementTotals m_ownerTotals;
    QList<PreparedMovement> m_movements;
    QList<PreparedCharge> m_charges;
    QList<PreparedItem> m_items[KindCount]; // fuel cards, express codes, tolls
    mutable QHash<quint32, int> m_recordIndex[KindCount];
    mutable int m_recordsIndexed[KindCount] = {};
    bool m_showHidden[KindCount] = {};
    // Per table: the latest fill, and the text of a failed answer that no
    // later answer of that table has replaced (nothing is posted meanwhile).
    quint64 m_fillGeneration[KindCount] = {};
    QString m_failure[KindCount];
    bool m_failed[KindCount] = {};
    bool m_posting = false;
    bool m_awaiting[KindCount] = {};  // the latest fetch of the table is out
    int m_changesOut[KindCount] = {}; // changes sent, the table not yet fetched again
    bool m_creatingCharges = false;
    bool m_loading = false; // a whole load (select) runs
};
