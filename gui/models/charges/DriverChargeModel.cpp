/*
 * Keeps the fields of a driver's charge consistent while a screen edits them. The claim and
 * maintenance links decide which types are offered, the type decides the subtypes, and the page
 * decides which right allows editing. Setters ignore an unchanged value, which stops two-way
 * bindings from echoing, and the link setters also refresh the read-only state and the type list.
 * Setting a driver loads the group list first and only then asks for that driver's groups.
 */
#include "DriverChargeModel.h"

#include "DriverRecurringChargeModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "tools/db/KeyRules.h"
#include "tools/rights/RightsChecker.h"

namespace {
using ChargeType = ChargesTypeComboBoxListModel::Type;
} // namespace

DriverChargeModel::DriverChargeModel(QObject *parent)
    : ChargeEditModel(QStringLiteral("qrc:///qml/pages/edit/DriverChargePage.qml"), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_typesModel(new ComboBoxListModel(this))
    , m_subtypesModel(new ComboBoxListModel(this))
    , m_groups(new DriverGroupsLoader(m_driverGroupsModel, this))
{
    connect(m_groups, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
    // The types come first because the subtype list is built from m_type. Both fields are still 0
    // here, so no change signal is emitted; without links all three types are listed, and the
    // subtypes hold just None.
    fillType();
    fillSubtype();
}

bool DriverChargeModel::hasEditRights() const
{
    // Indexed by page minus Driver, so the order must follow the Page enumeration: Order is 3 and
    // picks rights[2], OrderEdit. A page added to the enumeration needs its entry at the same
    // position.
    static constexpr RightsChecker::Right rights[]
        = { RightsChecker::DriverChargesEdit, RightsChecker::ClaimEdit, RightsChecker::OrderEdit,
              RightsChecker::MaintenanceEdit, RightsChecker::Settlements };
    // Guards the array index as well: page None or a number beyond Settlement gives no edit right.
    if (m_page < Driver || m_page > Settlement)
        return false;
    return RightsChecker::getInstance()->hasRight(rights[m_page - Driver]);
}

void DriverChargeModel::fillType()
{
    // The type drops to 0 while the list is rebuilt and returns only if it is still offered. The
    // two signals make a bound combo box look its entry up again, as its position may have moved.
    // With Earnings chosen, setting a claim leaves the type at 0.
    const uint kept = m_type;
    if (kept != 0) {
        m_type = 0;
        Q_EMIT typeChanged();
    }
    m_typesModel->clear();
    QList<ChargeType> offered { ChargeType::Deduction };
    // A claim leaves only Deduction, a maintenance record leaves Deduction and Reimbursement, and
    // a charge with neither gets all three.
    if (!m_claimId.isValid())
        offered << ChargeType::Reimbursement;
    if (!m_claimId.isValid() && !m_maintenanceId.isValid())
        offered << ChargeType::Earnings;
    for (ChargeType type : offered)
        m_typesModel->addItem(ChargesTypeComboBoxListModel::getTypeName(type), uint(type));
    if (kept != 0 && m_typesModel->findData(kept) >= 0) {
        m_type = kept;
        Q_EMIT typeChanged();
    }
}

void DriverChargeModel::fillSubtype()
{
    using Subtype = DriverRecurringChargeModel::Subtype;
    // Same drop and restore as in fillType(). Going from Deduction with Escrow to Earnings leaves
    // the subtype at 0, since Earnings offers only None and Advance. setType() does not call this;
    // it only emits typeChanged(), so the list stays as it was until someone invokes this method.
    const uint kept = m_subtype;
    if (kept != 0) {
        m_subtype = 0;
        Q_EMIT subtypeChanged();
    }
    m_subtypesModel->clear();
    QList<Subtype> offered { DriverRecurringChargeModel::None };
    switch (ChargeType(m_type)) {
    case ChargeType::Earnings:
        offered << DriverRecurringChargeModel::Advance;
        break;
    case ChargeType::Reimbursement:
        offered << DriverRecurringChargeModel::Escrow;
        break;
    case ChargeType::Deduction:
        offered << DriverRecurringChargeModel::Escrow << DriverRecurringChargeModel::Advance;
        break;
    // Reached with type 0 and with the value enumValue() gives an unknown name; only None is
    // offered then.
    default:
        break;
    }
    for (Subtype subtype : offered)
        m_subtypesModel->addItem(DriverRecurringChargeModel::getSubtypeName(subtype), uint(subtype));
    if (kept != 0 && m_subtypesModel->findData(kept) >= 0) {
        m_subtype = kept;
        Q_EMIT subtypeChanged();
    }
}

#define CHARGE_SETTER(name, Type, member)                                                                    \
    void DriverChargeModel::name(Type value)                                                                 \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }
// These fields share dataChanged(), so one edit makes every property bound to that signal read
// again.
CHARGE_SETTER(setDescription, const QString &, m_description)
CHARGE_SETTER(setDate, const QDate &, m_date)
CHARGE_SETTER(setRate, double, m_rate)
CHARGE_SETTER(setEngineHours, qint64, m_engineHours)
CHARGE_SETTER(setMileage, double, m_mileage)
CHARGE_SETTER(setMoveStatus, uint, m_moveStatus)
CHARGE_SETTER(setOwnerCharge, bool, m_ownerCharge)
CHARGE_SETTER(setAddAccessorial, bool, m_addAccessorial)
CHARGE_SETTER(setAddAccessorialVisible, bool, m_addAccessorialVisible)
#undef CHARGE_SETTER

#define CHARGE_SIGNAL_SETTER(name, Type, member, signal)                                                     \
    void DriverChargeModel::name(Type value)                                                                 \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT signal();                                                                                     \
    }
CHARGE_SIGNAL_SETTER(setType, uint, m_type, typeChanged)
CHARGE_SIGNAL_SETTER(setSubtype, uint, m_subtype, subtypeChanged)
CHARGE_SIGNAL_SETTER(setOwnerChargeEnabled, bool, m_ownerChargeEnabled, ownerChargeEnabledChanged)
#undef CHARGE_SIGNAL_SETTER

void DriverChargeModel::setInvoicingCompany(const QString &id)
{
    if (DB::assignKey(m_invoicingCompany, id))
        Q_EMIT invoicingCompanyChanged();
}

void DriverChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void DriverChargeModel::setChargesCodeId(const QString &id)
{
    if (DB::assignKey(m_chargesCodeId, id))
        Q_EMIT chargesCodeIdChanged();
}

void DriverChargeModel::setPage(uint page)
{
    if (m_page == page)
        return;
    // Stored before hasEditRights() is asked, because that reads the page.
    m_page = page;
    setReadOnly(!hasEditRights());
    Q_EMIT loaded(true);
    Q_EMIT pageChanged();
}

bool DriverChargeModel::setLink(DB::ForeignKey &key, const QString &id)
{
    if (!DB::assignKey(key, id))
        return false;
    // This sets read-only from the right alone, so a link changed after applyLocks() would lift a
    // lock the record itself demands. A load therefore sets its links first and locks last.
    setReadOnly(!hasEditRights());
    fillType();
    return true;
}

void DriverChargeModel::setOrderId(const QString &id)
{
    if (setLink(m_orderId, id))
        Q_EMIT orderIdChanged();
}

void DriverChargeModel::setClaimId(const QString &id)
{
    if (setLink(m_claimId, id))
        Q_EMIT claimIdChanged();
}

void DriverChargeModel::setMaintenanceId(const QString &id)
{
    if (setLink(m_maintenanceId, id))
        Q_EMIT maintenanceIdChanged();
}

void DriverChargeModel::setDriverId(const QString &id)
{
    // Compares the text as it was written and not the key made from it, so an id the key rule
    // alters or rejects does not start the group load again each time it is set.
    if (id == m_driverText)
        return;
    m_driverText = id;
    m_driverId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
    // The group list has to be there before the driver's groups can be checked in it;
    // fetchDriverGroups() gives up on an empty list.
    m_groups->load([this, id] { fetchDriverGroups(id); });
}

void DriverChargeModel::clear()
{
    setReadOnly(!hasEditRights());
    m_description.clear();
    m_date = QDate();
    // Cleared through the setters so that the type list is refilled without links before a type is
    // chosen below.
    setClaimId(QString());
    setOrderId(QString());
    setMaintenanceId(QString());
    m_rate = 0;
    // Deduction is the one type offered under every combination of links, so the default is always
    // in the list.
    setType(uint(ChargeType::Deduction));
    setSubtype(0);
    setInvoicingCompany(configuredCompany());
    m_accountId = DB::ForeignKey();
    m_recurringChargeId = DB::ForeignKey();
    m_ownerCharge = false;
    m_negativeSettlementId = DB::ForeignKey();
    setChargesCodeId(QString());
    // Announces the members assigned directly above; those set through setters have sent their own
    // signals.
    Q_EMIT dataChanged();
}

#include "moc_DriverChargeModel.cpp"
