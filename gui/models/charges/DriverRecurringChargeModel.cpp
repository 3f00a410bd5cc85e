/*
 * Holds the editable state of a recurring charge: the lists for its combo boxes, its setters and
 * the reset to a blank charge. Setters signal only a real change, some through the shared
 * dataChanged and others through a signal of their own. The subtype list depends on the type and
 * on the number of drivers, and is rebuilt only when fillSubtype is called.
 */
#include "DriverRecurringChargeModel.h"

#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "tools/db/KeyRules.h"
#include "tools/rights/RightsChecker.h"

// The four lists get this model as parent, so Qt deletes them with it. m_subtypeModel starts as a
// plain list and gets its entries from fillSubtype.
DriverRecurringChargeModel::DriverRecurringChargeModel(QObject *parent)
    : ChargeEditModel(QStringLiteral("qrc:///qml/pages/edit/DriverRecurringChargePage.qml"), parent)
    , m_dayModel(new WeekDayComboBoxListModel(this))
    , m_recurringModel(new RecurringComboBoxListModel(this))
    , m_typeModel(new ChargesTypeComboBoxListModel(this))
    , m_subtypeModel(new ComboBoxListModel(this))
{ }

QString DriverRecurringChargeModel::getSubtypeName(Subtype subtype)
{
    // There is no default: a number outside the enumerators ends at the null QString below, while
    // None gives a single space.
    switch (subtype) {
    case None:
        return QStringLiteral(" ");
    case EquipmentLeasingMiles:
        return tr("Equipment Leasing (per miles)");
    case Escrow:
        return tr("Escrow/Security Deposit");
    case EquipmentLeasingOdometer:
        return tr("Equipment Leasing (per odometer)");
    case Reefer:
        return tr("Reefer Deduction");
    case Advance:
        return tr("Advance");
    case PercentGrossPay:
        return tr("Percent Gross Pay");
    }
    return QString();
}

bool DriverRecurringChargeModel::hasEditRights() const
{
    const RightsChecker *rights = RightsChecker::getInstance();
    // Either right is enough; clear turns the answer into the read-only state.
    return rights->hasRight(RightsChecker::DriverEdit) || rights->hasRight(RightsChecker::Settlements);
}

void DriverRecurringChargeModel::fillSubtype()
{
    // The choice goes back to None before the list is emptied, so it does not point at an entry
    // that is gone, and is restored at the end if the new list still has it. With Escrow kept and
    // a deduction for two drivers, the list holds 0, 1, 3 and 4; Escrow (2) is not found and
    // m_subtype stays None.
    const uint kept = m_subtype;
    if (kept != None) {
        m_subtype = None;
        Q_EMIT subtypeChanged();
    }
    m_subtypeModel->clear();
    m_subtypeModel->insertItem(0, getSubtypeName(None), uint(None));
    // An empty list counts as one driver as well.
    const bool oneDriver = m_driverIdList.size() < 2;
    QList<Subtype> offered;
    // For one driver a deduction offers five subtypes besides None, a reimbursement Escrow, and
    // earnings Advance. An m_type outside these three leaves None alone.
    switch (ChargesTypeComboBoxListModel::Type(m_type)) {
    case ChargesTypeComboBoxListModel::Type::Deduction:
        offered = { EquipmentLeasingMiles, EquipmentLeasingOdometer, Reefer };
        if (oneDriver)
            offered << Escrow << Advance;
        break;
    case ChargesTypeComboBoxListModel::Type::Reimbursement:
        if (oneDriver)
            offered << Escrow;
        break;
    case ChargesTypeComboBoxListModel::Type::Earnings:
        if (oneDriver)
            offered << Advance;
        break;
    default:
        break;
    }
    for (Subtype subtype : offered)
        m_subtypeModel->addItem(getSubtypeName(subtype), uint(subtype));
    if (kept != None && m_subtypeModel->findData(kept) >= 0) {
        m_subtype = kept;
        Q_EMIT subtypeChanged();
    }
}

// The comparison is exact, also for double: NaN never equals itself, so storing it signals each
// time.
#define RECURRING_SETTER(name, Type, member)                                                                 \
    void DriverRecurringChargeModel::name(Type value)                                                        \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }
RECURRING_SETTER(setDescription, const QString &, m_description)
RECURRING_SETTER(setStartDate, const QDate &, m_startDate)
RECURRING_SETTER(setEndDate, const QDate &, m_endDate)
RECURRING_SETTER(setCountLimit, qint64, m_countLimit)
RECURRING_SETTER(setRate, double, m_rate)
RECURRING_SETTER(setRateLimit, double, m_rateLimit)
RECURRING_SETTER(setFixedCharge, double, m_fixedCharge)
RECURRING_SETTER(setRatePerMile, double, m_ratePerMile)
RECURRING_SETTER(setChargeDay, uint, m_chargeDay)
RECURRING_SETTER(setType, uint, m_type)
RECURRING_SETTER(setOwnerCharge, bool, m_ownerCharge)
RECURRING_SETTER(setPauseDuringPto, bool, m_pauseDuringPto)
#undef RECURRING_SETTER

#define RECURRING_SIGNAL_SETTER(name, Type, member, signal)                                                  \
    void DriverRecurringChargeModel::name(Type value)                                                        \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT signal();                                                                                     \
    }
RECURRING_SIGNAL_SETTER(setCollectDataFrom, const QDate &, m_collectDataFrom, collectDataFromChanged)
RECURRING_SIGNAL_SETTER(setRecurring, uint, m_recurring, recurringChanged)
RECURRING_SIGNAL_SETTER(setSubtype, uint, m_subtype, subtypeChanged)
RECURRING_SIGNAL_SETTER(setOwnerChargeEnabled, bool, m_ownerChargeEnabled, ownerChargeEnabledChanged)
RECURRING_SIGNAL_SETTER(
    setShowBalanceInSettlement, bool, m_showBalanceInSettlement, showBalanceInSettlementChanged)
RECURRING_SIGNAL_SETTER(setDriverVisible, bool, m_driverVisible, driverVisibleChanged)
#undef RECURRING_SIGNAL_SETTER

void DriverRecurringChargeModel::setDriverId(const QString &id)
{
    const DB::ForeignKey next(id);
    if (next == m_driverId)
        return;
    // Done before m_driverId is overwritten, as the old id is needed to find its entry. With the
    // list 7, 9 and driver 7, choosing 8 gives 9, 8; choosing 9 gives 9 alone, since the check
    // below avoids a duplicate. An invalid id only removes the old driver.
    m_driverIdList.removeOne(m_driverId.toString());
    m_driverId = next;
    if (m_driverId.isValid() && !m_driverIdList.contains(m_driverId.toString()))
        m_driverIdList.append(m_driverId.toString());
    Q_EMIT dataChanged();
}

void DriverRecurringChargeModel::setTruckId(const QString &id)
{
    if (DB::assignKey(m_truckId, id))
        Q_EMIT dataChanged();
}

void DriverRecurringChargeModel::setTrailerId(const QString &id)
{
    if (DB::assignKey(m_trailerId, id))
        Q_EMIT dataChanged();
}

void DriverRecurringChargeModel::setInvoicingCompany(const QString &id)
{
    if (DB::assignKey(m_invoicingCompany, id))
        Q_EMIT invoicingCompanyChanged();
}

void DriverRecurringChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void DriverRecurringChargeModel::setChargesCodeId(const QString &id)
{
    if (DB::assignKey(m_chargesCodeId, id))
        Q_EMIT chargesCodeIdChanged();
}

// Leaves m_driverId and m_driversSelection alone, so the driver or group chosen before still
// stands.
void DriverRecurringChargeModel::clear()
{
    // Also lifts the read-only state that saveModel sets once a group charge is booked, provided
    // the user may edit.
    setReadOnly(!hasEditRights());
    m_groupBooked = false;
    m_description.clear();
    m_warning.clear();
    m_startDate = QDate();
    m_endDate = QDate();
    m_countLimit = 0;
    m_rate = 0;
    m_rateLimit = 0;
    m_fixedCharge = 0;
    m_ratePerMile = 0;
    m_chargeDay = 0;
    m_recurring = 0;
    m_type = uint(ChargesTypeComboBoxListModel::Type::Deduction);
    m_subtype = None;
    m_truckId = DB::ForeignKey();
    m_trailerId = DB::ForeignKey();
    // Goes through the setter because invoicingCompany has its own signal, which the closing
    // dataChanged would not cover. The same holds for the charge code and the balance flag below.
    setInvoicingCompany(configuredCompany());
    m_accountId = DB::ForeignKey();
    m_driverIdList.clear();
    setChargesCodeId(QString());
    m_ownerCharge = false;
    m_pauseDuringPto = false;
    setShowBalanceInSettlement(false);
    Q_EMIT dataChanged();
}

#include "moc_DriverRecurringChargeModel.cpp"
