#pragma once

#include "models/edit/EditModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>

// One maintenance of a truck or trailer at a shop: the dates it took, the
// odometer, the shop's invoice and amount, the QuickBooks expense account and
// invoicing company it is booked to, and the driver who pays for it or is
// reimbursed. Its tabs list the driver charges made from it and its files.
// While charges exist the driver proposed by a chosen truck is ignored.
class MaintenanceModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(HttpTableListModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(FilesListHttpModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(QDateTime dateTo READ dateTo WRITE setDateTo NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateFrom READ dateFrom WRITE setDateFrom NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber WRITE setInvoiceNumber NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY truckIdChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY driverIdChanged)
    Q_PROPERTY(QString invoiceCompanyId READ invoiceCompanyId WRITE setInvoiceCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString shop READ shop WRITE setShopId NOTIFY shopIdChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
    Q_PROPERTY(QString expenseAccountId READ expenseAccountId WRITE setExpenseAccountId NOTIFY
            expenseAccountIdChanged)
    Q_PROPERTY(int odometer READ odometer WRITE setOdometer NOTIFY dataChanged)
    Q_PROPERTY(int countCharges READ countCharges WRITE setCountCharges NOTIFY countChargesChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)
    Q_PROPERTY(bool payToOwner READ payToOwner WRITE setPayToOwner NOTIFY dataChanged)

public:
    explicit MaintenanceModel(QObject *parent = nullptr);

    HttpTableListModel *chargesModel() const { return m_chargesModel; }
    FilesListHttpModel *filesModel() const { return m_filesModel; }
    QDateTime dateTo() const { return m_dateTo; }
    QDateTime dateFrom() const { return m_dateFrom; }
    QString invoiceNumber() const { return m_invoiceNumber; }
    QString description() const { return m_description; }
    QString trailerId() const { return m_trailerId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QString driverId() const { return m_driverId.toString(); }
    QString invoiceCompanyId() const { return m_invoiceCompanyId.toString(); }
    QString shop() const { return m_shop.toString(); }
    QString address() const { return m_address; }
    QString expenseAccountId() const { return m_expenseAccountId.toString(); }
    int odometer() const { return m_odometer; }
    int countCharges() const { return m_countCharges; }
    double amount() const { return m_amount; }
    bool payToOwner() const { return m_payToOwner; }

    void setDateTo(const QDateTime &value);
    void setDateFrom(const QDateTime &value);
    void setInvoiceNumber(const QString &value);
    void setDescription(const QString &value);
    void setTrailerId(const QString &id);
    void setTruckId(const QString &id);
    void setDriverId(const QString &id);
    void setInvoiceCompanyId(const QString &id);
    void setShopId(const QString &id);
    void setAddress(const QString &value);
    void setExpenseAccountId(const QString &id);
    void setOdometer(int value);
    void setCountCharges(int value);
    void setAmount(double value);
    void setPayToOwner(bool value);

    // Deletes one driver charge made from this maintenance.
    Q_INVOKABLE void deleteCharge(const QString &chargeId);
    // Takes the driver of a chosen truck, while no driver and no charge is set.
    Q_INVOKABLE void updateDriverId(const QString &driverId);
    // The shop's address as two lines: the street, then city, state and zip, country.
    Q_INVOKABLE void updateShopAddress(const QString &address, const QString &city, const QString &state,
        const QString &zip, const QString &country);

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void loadTabsCounters() override;

Q_SIGNALS:
    void expenseAccountIdChanged();
    void truckIdChanged();
    void driverIdChanged();
    void countChargesChanged();
    void shopIdChanged();

private:
    template<typename T> void write(T &field, const T &value);
    void applyRecord();

    HttpTableListModel *m_chargesModel;
    FilesListHttpModel *m_filesModel;
    QDateTime m_dateTo;
    QDateTime m_dateFrom;
    QString m_invoiceNumber;
    QString m_description;
    DB::ForeignKey m_trailerId;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_invoiceCompanyId;
    DB::ForeignKey m_shop;
    QString m_address;
    DB::ForeignKey m_expenseAccountId;
    int m_odometer = 0;
    int m_countCharges = 0;
    double m_amount = 0;
    bool m_payToOwner = false;
    bool m_fieldsRegistered = false;
};
