#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>

class DriverGroupsLoader;
class FilesListHttpModel;
class HttpTableListModel;
class MultiComboBoxModel;
class TableFilterModel;
class TableModel;

// One stored settlement: the pay statement a pay run posted for one payee
// (a driver, the owner a driver's pay goes to, a carrier or a staff user),
// behind the settlement page. The accountant corrects its date, pay-to
// vendor, driver groups and, for staff, the paycheck (the total follows by
// the same difference); adds or removes items, after which the service
// recomputes the totals and the model reads them back; views, downloads and
// e-mails its PDF, or has the service send it later.
//
// A driver's settlement and its owner's are paired: the service changes
// both on a save, so the first save of a paired settlement asks the page
// (dialogSave) and goes on only once the user agreed.
//
// Which item tables exist depends on the payee the first load names; they
// are built once and then only reloaded.
class SettlementModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(TableModel *ordersModel READ ordersModel NOTIFY tablesChanged)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel NOTIFY tablesChanged)
    Q_PROPERTY(TableModel *fuelCardTransactionsModel READ fuelCardTransactionsModel NOTIFY tablesChanged)
    Q_PROPERTY(TableModel *expressCodesModel READ expressCodesModel NOTIFY tablesChanged)
    Q_PROPERTY(TableModel *tollsModel READ tollsModel NOTIFY tablesChanged)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(QDate settlementDate READ settlementDate WRITE setSettlementDate NOTIFY dataChanged)
    Q_PROPERTY(QDate cutoffDate READ cutoffDate WRITE setCutoffDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateSubmitted READ dateSubmitted WRITE setDateSubmitted NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString vendorId READ vendorId WRITE setVendorId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(
        QString pairedSettlementId READ pairedSettlementId WRITE setPairedSettlementId NOTIFY dataChanged)
    Q_PROPERTY(double fuelCards READ fuelCards NOTIFY dataChanged)
    Q_PROPERTY(double expressCodes READ expressCodes NOTIFY dataChanged)
    Q_PROPERTY(double tolls READ tolls NOTIFY dataChanged)
    Q_PROPERTY(double deductions READ deductions NOTIFY dataChanged)
    Q_PROPERTY(double reimbursements READ reimbursements NOTIFY dataChanged)
    Q_PROPERTY(double earnings READ earnings NOTIFY dataChanged)
    Q_PROPERTY(double paycheck READ paycheck WRITE setPaycheck NOTIFY paycheckChanged)
    Q_PROPERTY(double grossPayTotal READ grossPayTotal NOTIFY dataChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(double totalMiles READ totalMiles NOTIFY dataChanged)
    Q_PROPERTY(double emptyMiles READ emptyMiles NOTIFY dataChanged)
    Q_PROPERTY(double loadedMiles READ loadedMiles NOTIFY dataChanged)
    Q_PROPERTY(
        bool saveBothSettlements READ saveBothSettlements WRITE setSaveBothSettlements NOTIFY dataChanged)
    Q_PROPERTY(bool ownerSettlement READ ownerSettlement WRITE setOwnerSettlement NOTIFY dataChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged)

public:
    // Who a settlement pays; the service writes the key ("Driver", ...) in
    // a settlement's "type", a preview takes the number.
    enum SettlementsPayee {
        Driver = 0,
        Owner = 1,
        Carrier = 2,
        Staff = 3,
    };
    Q_ENUM(SettlementsPayee)

    // The kind of pay run; sent as its number.
    enum class SettlementType {
        DriverSettlement = 0,
        CarrierSettlement = 1,
        StaffSettlement = 2,
    };
    Q_ENUM(SettlementType)

    explicit SettlementModel(QObject *parent = nullptr);
    ~SettlementModel() override;

    // The translated name of a payee kind; empty for any other number.
    static QString getSettlementsPayeeName(SettlementsPayee payee);

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    TableModel *ordersModel() const { return m_ordersModel; }
    TableModel *chargesModel() const { return m_chargesModel; }
    TableModel *fuelCardTransactionsModel() const { return m_fuelCardTransactionsModel; }
    TableModel *expressCodesModel() const { return m_expressCodesModel; }
    TableModel *tollsModel() const { return m_tollsModel; }
    TableModel *filesModel() const;

    QDate settlementDate() const { return m_settlementDate; }
    QDate cutoffDate() const { return m_cutoffDate; }
    QDateTime dateSubmitted() const { return m_dateSubmitted; }
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    QString vendorId() const { return m_vendorId.toString(); }
    QString driverId() const { return m_driverId.toString(); }
    QString carrierId() const { return m_carrierId.toString(); }
    QString userId() const { return m_userId.toString(); }
    QString pairedSettlementId() const { return m_pairedSettlementId.toString(); }
    double fuelCards() const { return m_fuelCards; }
    double expressCodes() const { return m_expressCodes; }
    double tolls() const { return m_tolls; }
    double deductions() const { return m_deductions; }
    double reimbursements() const { return m_reimbursements; }
    double earnings() const { return m_earnings; }
    double paycheck() const { return m_paycheck; }
    double grossPayTotal() const { return m_grossPayTotal; }
    double total() const { return m_total; }
    double totalMiles() const;
    double emptyMiles() const;
    double loadedMiles() const;
    bool saveBothSettlements() const { return m_saveBothSettlements; }
    bool ownerSettlement() const { return m_ownerSettlement; }
    bool waitForFile() const { return m_waitForFile; }
    double payValueOwner() const { return m_payValueOwner; }

    void setSettlementDate(const QDate &date);
    void setCutoffDate(const QDate &date);
    void setDateSubmitted(const QDateTime &date);
    void setInvoicingCompanyId(const QString &id);
    void setVendorId(const QString &id);
    void setDriverId(const QString &id);
    void setCarrierId(const QString &id);
    void setUserId(const QString &id);
    void setPairedSettlementId(const QString &id);
    // Moves the total by the paycheck's change, rounded to cents.
    void setPaycheck(double paycheck);
    void setSaveBothSettlements(bool both);
    void setOwnerSettlement(bool owner);
    void setWaitForFile(bool wait);

    // The id cell of a movements or express-code row; "0" outside the table.
    Q_INVOKABLE QString movementId(int row) const;
    Q_INVOKABLE QString expressCodeId(int row) const;
    // Attaches or detaches one item of a kind ("movements", "charges",
    // "fuel-card-transactions", "money-codes", "tolls"); the kind's table
    // and the totals are read again afterwards.
    Q_INVOKABLE void addItem(const QString &id, const QString &name);
    Q_INVOKABLE void deleteItem(const QString &id, const QString &name);
    // The movements that may still be added, for the movement picker; the
    // caller owns the model.
    Q_INVOKABLE TableFilterModel *movementsFilterModel() const;

    Q_INVOKABLE void viewSettlement(const QString &fileName);
    Q_INVOKABLE void downloadSettlement(const QString &fileName);
    Q_INVOKABLE void loadEmail();
    Q_INVOKABLE void sendViaEmail();
    Q_INVOKABLE void updateEmailSentDate(const QString &settlementId);
    Q_INVOKABLE void scheduleSending(const QDateTime &scheduledFor);

    // The table that shows items of a kind; none for any other name.
    TableModel *nameToTable(const QString &name) const;

public Q_SLOTS:
    void validate() override;
    void updateQB(uint companyId) override;
    void unlinkQB(uint companyId) override;

protected Q_SLOTS:
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;
    void onIdChanged() override;
    void loadTabsCounters() override;

Q_SIGNALS:
    void paycheckChanged();
    void totalChanged();
    void tablesChanged();
    void addUrl(const QString &name, const QString &url, uint size);
    void addEmail(const QString &email, const QString &name);
    void addEmailMessage(const QString &message);
    void dialogSave();
    void waitForFileChanged();

private:
    enum class Kind { None, Driver, Carrier, Staff };

    // The driver groups (once per model), then the record; `done` runs
    // when the record's answer has been handled, whatever it was.
    void loadData(const std::function<void()> &done);
    void requestRecord(int load, const std::function<void()> &done);
    void readRecord(const QVariantMap &row);
    void initTables();
    void setTotal(double total);
    void updateQbEnabled();
    Kind kind() const;
    HttpTableListModel *makeListTable(const char *name, class ColumnsModel *columns, const char *sortKey,
        const char *table, const char *filterColumn, const char *path, const char *counterKey);
    void changeItem(const QString &method, const QString &id, const QString &name);
    void gatherFiles(const std::shared_ptr<void> &token, int send);

    MultiComboBoxModel *m_driverGroupsModel = nullptr;
    DriverGroupsLoader *m_groupsLoader = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    TableModel *m_ordersModel = nullptr;
    TableModel *m_chargesModel = nullptr;
    TableModel *m_fuelCardTransactionsModel = nullptr;
    TableModel *m_expressCodesModel = nullptr;
    TableModel *m_tollsModel = nullptr;

    QDate m_settlementDate;
    QDate m_cutoffDate;
    QDateTime m_dateSubmitted;
    DB::ForeignKey m_invoicingCompanyId;
    DB::ForeignKey m_vendorId;
    bool m_readsPayTo = false;  // the record read named whom it pays
    bool m_payToChosen = false; // the user chose whom it pays since the read
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_carrierId;
    DB::ForeignKey m_userId;
    DB::ForeignKey m_pairedSettlementId;
    double m_fuelCards = 0;
    double m_expressCodes = 0;
    double m_tolls = 0;
    double m_deductions = 0;
    double m_reimbursements = 0;
    double m_earnings = 0;
    double m_paycheck = 0;
    double m_grossPayTotal = 0;
    double m_total = 0;
    double m_totalMiles = 0;
    double m_emptyMiles = 0;
    double m_loadedMiles = 0;
    double m_payValueOwner = 0;
    bool m_saveBothSettlements = false;
    bool m_ownerSettlement = false;
    bool m_waitForFile = false;
    bool m_qbLinked = false;
    bool m_tablesBuilt = false;
    // The newest e-mail gathering; an older one stops adding attachments.
    int m_sendNumber = 0;
    int m_sendsInFlight = 0;
};
