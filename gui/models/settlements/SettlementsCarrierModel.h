#pragma once

#include "PreparedItems.h"
#include "SettlementsInterface.h"

#include <QList>
#include <QUrl>

class HttpResult;
class SettlementItemsListModel;
class SettlementsCarriersListModel;

// The settlement of one outside carrier in a carrier pay run: the carrier's
// unsettled movements and charges up to the cutoff date, with its totals.
// Every check, paid mark and movement edit goes to the service at once and
// the table is fetched again. process() posts the settlement; exportToFile()
// saves the service's preview of it. The parent is the pay run's carrier
// list, which holds the run's dates and company.
class SettlementsCarrierModel : public SettlementsInterface
{
    Q_OBJECT
    Q_PROPERTY(SettlementItemsListModel *ordersModel READ ordersModel CONSTANT)
    Q_PROPERTY(SettlementItemsListModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(
        bool showHiddenOrders READ showHiddenOrders WRITE setShowHiddenOrders NOTIFY showHiddenOrdersChanged)
    Q_PROPERTY(bool showHiddenCharges READ showHiddenCharges WRITE setShowHiddenCharges NOTIFY
            showHiddenChargesChanged)

public:
    // The two checkable tables.
    enum Kind { Movements = 0, Charges, KindCount };

    SettlementsCarrierModel(const QString &id, QObject *parent);
    ~SettlementsCarrierModel() override;

    SettlementItemsListModel *ordersModel() const { return m_ordersModel; }
    SettlementItemsListModel *chargesModel() const { return m_chargesModel; }
    bool showHiddenOrders() const { return m_showHidden[Movements]; }
    void setShowHiddenOrders(bool show) { setShowHidden(Movements, show); }
    bool showHiddenCharges() const { return m_showHidden[Charges]; }
    void setShowHiddenCharges(bool show) { setShowHidden(Charges, show); }

    DB::ForeignKey carrierId() const { return m_carrierId; }
    const CarrierTotals &totals() const { return m_totals; }
    const QList<PreparedCarrierMovement> &preparedMovements() const { return m_movements; }
    const QList<PreparedCarrierCharge> &preparedCharges() const { return m_charges; }

    Q_INVOKABLE void exportToFile(const QUrl &fileUrl);
    Q_INVOKABLE bool isOrderGeneral(const QString &id) const;
    Q_INVOKABLE unsigned orderId(const QString &id) const;
    Q_INVOKABLE unsigned orderStatus(const QString &id) const;
    Q_INVOKABLE double distance(const QString &id) const;
    Q_INVOKABLE void setDistance(const QString &id, double value);
    Q_INVOKABLE double payUnit(const QString &id) const;
    Q_INVOKABLE void setPayUnit(const QString &id, double value);
    Q_INVOKABLE void markOrdersPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(Movements, id, paid);
    }
    Q_INVOKABLE void markChargesPaid(const QString &id = QString(), bool paid = true)
    {
        markPaid(Charges, id, paid);
    }

    HttpParams settlementObject() const;
    void fillOrdersTable() { fill(Movements); }
    void fillChargesTable() { fill(Charges); }
    void fillTotalTable();

public Q_SLOTS:
    void select() override;
    void process(const DB::ForeignKey &jobId, bool sendImmediately) override;

Q_SIGNALS:
    void showHiddenOrdersChanged();
    void showHiddenChargesChanged();

private:
    SettlementItemsListModel *table(Kind kind) const;
    SettlementsCarriersListModel *carriersList() const;
    void setShowHidden(Kind kind, bool show);
    void fill(Kind kind);
    void handleFill(Kind kind, quint64 generation, const HttpResult &result);
    void fillMovements(const QVariantMap &reply);
    void fillCharges(const QVariantMap &reply);
    int recordCount(Kind kind) const;
    quint32 recordId(Kind kind, int index) const;
    bool recordIncluded(Kind kind, int index) const;
    void setRecordIncluded(Kind kind, int index, bool include);
    int recordIndex(Kind kind, quint32 id) const;
    void connectChecks(Kind kind);
    void checkedOne(Kind kind, const QString &id, bool checked);
    void checkedMany(Kind kind, const QStringList &ids, bool all, bool checked);
    void afterChange(Kind kind, const HttpResult &result);
    void markPaid(Kind kind, const QString &id, bool paid);
    const PreparedCarrierMovement *movement(const QString &id) const;
    void changeMovement(const QString &id, const QString &path, const HttpParams &body, bool put);

    const DB::ForeignKey m_carrierId;
    SettlementItemsListModel *m_ordersModel = nullptr;
    SettlementItemsListModel *m_chargesModel = nullptr;
    CarrierTotals m_totals;
    QList<PreparedCarrierMovement> m_movements;
    QList<PreparedCarrierCharge> m_charges;
    bool m_showHidden[KindCount] = {};
    // Per table: the latest fetch, and the text of a failed answer that no
    // later answer of that table has replaced (nothing is posted meanwhile).
    quint64 m_fillGeneration[KindCount] = {};
    QString m_failure[KindCount];
    bool m_failed[KindCount] = {};
    bool m_posting = false;
};
