/*
 * Declares the state behind the recurring charge page and the steps that move it to and from the
 * service. QML writes through the properties; loadNew and loadExisting fill the same members from
 * replies, and saveModel turns them into a request with saveBody. Choices from a list are kept as
 * plain uint, so their setters accept any number. m_driversSelection decides whether a new charge
 * goes to one driver or to a group, and m_groupBooked blocks a second group save.
 */
#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"

#include <QDate>
#include <QStringList>

// A recurring charge of a driver, or of a whole group of drivers at once: a
// deduction, reimbursement or earning the service books on a schedule, flat
// or computed from the driver's miles, odometer or reefer hours, capped by an
// amount or a count. A charge is one record, read at
// "driver-recurring-charges/<id>" and written under its driver; a group
// charge is posted once to "driver-recurring-charges/bulk".
class DriverRecurringChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(WeekDayComboBoxListModel *deductionDayModel READ deductionDayModel CONSTANT)
    Q_PROPERTY(RecurringComboBoxListModel *recurringModel READ recurringModel CONSTANT)
    Q_PROPERTY(ChargesTypeComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *subtypeModel READ subtypeModel CONSTANT)
    Q_PROPERTY(QStringList driverIdList READ driverIdList NOTIFY loaded)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString warning READ warning NOTIFY loaded)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString chargesCodeId READ chargesCodeId WRITE setChargesCodeId NOTIFY chargesCodeIdChanged)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(
        QDate collectDataFrom READ collectDataFrom WRITE setCollectDataFrom NOTIFY collectDataFromChanged)
    Q_PROPERTY(QDate endDate READ endDate WRITE setEndDate NOTIFY dataChanged)
    Q_PROPERTY(qint64 countLimit READ countLimit WRITE setCountLimit NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(double rateLimit READ rateLimit WRITE setRateLimit NOTIFY dataChanged)
    Q_PROPERTY(double fixedCharge READ fixedCharge WRITE setFixedCharge NOTIFY dataChanged)
    Q_PROPERTY(double ratePerMile READ ratePerMile WRITE setRatePerMile NOTIFY dataChanged)
    Q_PROPERTY(uint chargeDay READ chargeDay WRITE setChargeDay NOTIFY dataChanged)
    Q_PROPERTY(uint recurring READ recurring WRITE setRecurring NOTIFY recurringChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(uint subtype READ subtype WRITE setSubtype NOTIFY subtypeChanged)
    Q_PROPERTY(uint driversSelection READ driversSelection WRITE setDriversSelection)
    Q_PROPERTY(bool ownerCharge READ ownerCharge WRITE setOwnerCharge NOTIFY dataChanged)
    Q_PROPERTY(bool ownerChargeEnabled READ ownerChargeEnabled WRITE setOwnerChargeEnabled NOTIFY
            ownerChargeEnabledChanged)
    Q_PROPERTY(bool showBalanceInSettlement READ showBalanceInSettlement WRITE setShowBalanceInSettlement
            NOTIFY showBalanceInSettlementChanged)
    Q_PROPERTY(bool driverVisible READ driverVisible WRITE setDriverVisible NOTIFY driverVisibleChanged)
    Q_PROPERTY(bool pauseDuringPto READ pauseDuringPto WRITE setPauseDuringPto NOTIFY dataChanged)

public:
    // The numbers are also the data of the entries in m_subtypeModel, by which fillSubtype finds
    // the old choice again.
    enum Subtype {
        None = 0,
        EquipmentLeasingMiles = 1,
        Escrow = 2,
        EquipmentLeasingOdometer = 3,
        Reefer = 4,
        Advance = 5,
        PercentGrossPay = 6,
    };
    Q_ENUM(Subtype)

    enum DriversSelection {
        // The number itself goes out as selection in saveBody, so renumbering changes what the
        // service receives. Any value but this one turns the saving of a new charge into a bulk
        // post.
        SingleDriver = 1,
        AllDrivers = 2,
        CompanyDrivers = 3,
        OwnerOperators = 4,
        LeasePurchase = 5,
    };
    Q_ENUM(DriversSelection)

    explicit DriverRecurringChargeModel(QObject *parent = nullptr);

    static QString getSubtypeName(Subtype subtype);
    // Call it after the type or the set of drivers changes, as setType and setDriverId do not
    // rebuild the list. It may emit subtypeChanged twice: for the reset to None and for the
    // restored choice.
    Q_INVOKABLE void fillSubtype();
    bool hasEditRights() const;

    WeekDayComboBoxListModel *deductionDayModel() const { return m_dayModel; }
    RecurringComboBoxListModel *recurringModel() const { return m_recurringModel; }
    ChargesTypeComboBoxListModel *typeModel() const { return m_typeModel; }
    ComboBoxListModel *subtypeModel() const { return m_subtypeModel; }
    // Its property notifies through loaded, so bindings are not told when setDriverId alters the
    // list.
    QStringList driverIdList() const { return m_driverIdList; }
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString warning() const { return m_warning; }
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    void setInvoicingCompany(const QString &id);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString chargesCodeId() const { return m_chargesCodeId.toString(); }
    void setChargesCodeId(const QString &id);
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &date);
    QDate collectDataFrom() const { return m_collectDataFrom; }
    void setCollectDataFrom(const QDate &date);
    QDate endDate() const { return m_endDate; }
    void setEndDate(const QDate &date);
    qint64 countLimit() const { return m_countLimit; }
    void setCountLimit(qint64 limit);
    double rate() const { return m_rate; }
    void setRate(double rate);
    double rateLimit() const { return m_rateLimit; }
    void setRateLimit(double limit);
    double fixedCharge() const { return m_fixedCharge; }
    void setFixedCharge(double charge);
    double ratePerMile() const { return m_ratePerMile; }
    void setRatePerMile(double rate);
    uint chargeDay() const { return m_chargeDay; }
    void setChargeDay(uint day);
    uint recurring() const { return m_recurring; }
    void setRecurring(uint recurring);
    uint type() const { return m_type; }
    void setType(uint type);
    uint subtype() const { return m_subtype; }
    void setSubtype(uint subtype);
    uint driversSelection() const { return m_driversSelection; }
    // Emits nothing, and its property has no NOTIFY, so bindings do not follow it. Set it before
    // loadNew, whose reply handler reads it to decide which subtypes to remove.
    void setDriversSelection(uint selection) { m_driversSelection = selection; }
    bool ownerCharge() const { return m_ownerCharge; }
    void setOwnerCharge(bool charge);
    bool ownerChargeEnabled() const { return m_ownerChargeEnabled; }
    void setOwnerChargeEnabled(bool enabled);
    bool showBalanceInSettlement() const { return m_showBalanceInSettlement; }
    void setShowBalanceInSettlement(bool show);
    bool driverVisible() const { return m_driverVisible; }
    void setDriverVisible(bool visible);
    bool pauseDuringPto() const { return m_pauseDuringPto; }
    void setPauseDuringPto(bool pause);

Q_SIGNALS:
    // Bindings on the properties with a signal here do not react to dataChanged. applyRecord
    // assigns the charge code directly and therefore emits chargesCodeIdChanged itself.
    void recurringChanged();
    void subtypeChanged();
    void invoicingCompanyChanged();
    void collectDataFromChanged();
    void chargesCodeIdChanged();
    void driverVisibleChanged();
    void showBalanceInSettlementChanged();
    void ownerChargeEnabledChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Takes the reply to the truck search of loadNew; a failed one leaves truck and trailer as
    // they are.
    void applyTruckLookup(const HttpResult &result);
    void applyRecord(const QVariantMap &row);
    // Builds the part common to all ways of saving; saveModel adds driverId for a new charge of
    // one driver.
    HttpParams saveBody() const;
    QString noDriverText() const { return tr("The recurring charge has no driver."); }

    WeekDayComboBoxListModel *m_dayModel = nullptr;
    RecurringComboBoxListModel *m_recurringModel = nullptr;
    ChargesTypeComboBoxListModel *m_typeModel = nullptr;
    ComboBoxListModel *m_subtypeModel = nullptr;
    // Its size tells fillSubtype whether to offer the subtypes meant for one driver. The ids are
    // not part of saveBody.
    QStringList m_driverIdList;
    QString m_description;
    QString m_warning;
    DB::ForeignKey m_driverId;
    // Truck and trailer are held for every subtype but sent only for one each: the truck for
    // EquipmentLeasingOdometer, the trailer for Reefer.
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_trailerId;
    // Read from the record's account and not sent back; saveBody sends m_accountId instead.
    DB::ForeignKey m_invoicingCompany;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_chargesCodeId;
    // Travels as dateFrom, and m_endDate as dateTo; only m_collectDataFrom keeps its name.
    QDate m_startDate;
    QDate m_collectDataFrom;
    QDate m_endDate;
    qint64 m_countLimit = 0;
    double m_rate = 0;
    double m_rateLimit = 0;
    double m_fixedCharge = 0;
    double m_ratePerMile = 0;
    // A WeekDay value, named deductionDay in the record and in the body.
    uint m_chargeDay = 0;
    uint m_recurring = 0;
    uint m_type = 1;
    uint m_subtype = 0;
    uint m_driversSelection = SingleDriver;
    bool m_ownerCharge = false;
    // Worked out by DriverModel from the loaded record and not sent; m_ownerCharge is the value
    // that is saved.
    bool m_ownerChargeEnabled = false;
    bool m_showBalanceInSettlement = false;
    // Not touched by clear, applyRecord or saveBody, so it is no part of the saved charge.
    bool m_driverVisible = true;
    bool m_pauseDuringPto = false;
    bool m_groupBooked = false; // a group charge was posted; until the next load
};
