/*
 * Holds the form state of one accident: its plain fields, the choice lists for status and
 * injuries, and the tables of claims, files, comments and photos. The constructor builds the lists
 * and columns and then connects the injury list to applyPadaRule(), so a change of the checked
 * injuries can turn PADA on and lock its switch. The setters store a value and signal only a real
 * change; those for towing, PADA and injury also empty what depends on them when turned off. An
 * order can fill in the driver, truck, trailer and company through setOrderInfo().
 */
#include "AccidentModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordSetters.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QtGlobal>

namespace {

using recordsetters::assign;

} // namespace

AccidentModel::AccidentModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/AccidentPage.qml"), parent)
    , m_statusModel(new ComboBoxListModel(this))
    , m_injuryModel(new MultiComboBoxModel(this))
    , m_claimsModel(new HttpTableListModel(QStringLiteral("accident_claims"), this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("accident_files"), this))
    , m_commentsModel(new CommentsListHttpModel(QStringLiteral("accident_comments"), this))
    , m_photosModel(new PhotosHttpModel(QStringLiteral("accident_photos"), this))
{
    // The configured company is the starting value; setOrderInfo() puts the order's company in its
    // place only if this key is not valid.
    m_companyId = DB::ForeignKey(
        ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID, 0).toUInt());
    // The list shows the statuses in this order, and each entry carries its enum value, so the
    // order can change without affecting what is stored.
    for (const Status s : { Open, Close, Pending })
        m_statusModel->addItem(getStatusName(s), int(s));
    for (const Injury i : { HumanFatality, BodilyInjury, TowAwayAccident })
        m_injuryModel->add(getInjuryName(i), int(i), false);

    using T = SqlTableColumn;
    using TabTables::centre;
    using TabTables::left;
    // QT_TRANSLATE_NOOP only marks a title for the translation tools and yields the untranslated
    // literal. Its context has to match the "AccidentModel" passed to TabTables for a lookup under
    // that name to find the text.
    m_filesModel->initColumns(TabTables::columns("AccidentModel",
        { { QT_TRANSLATE_NOOP("AccidentModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("AccidentModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("AccidentModel", "Name"), "name", 250, 13, left, T::None },
            { QT_TRANSLATE_NOOP("AccidentModel", "Comments"), "comments", 500, 9, left, T::None } }));
    TabTables::configure("AccidentModel",
        { m_claimsModel, "accident_claims", "claims", "id",
            { { QT_TRANSLATE_NOOP("AccidentModel", "ID"), "id", 50, 13, left, T::None },
                { QT_TRANSLATE_NOOP("AccidentModel", "Type of Loss"), "claimType", 150, 9, left,
                    T::ClaimType },
                { QT_TRANSLATE_NOOP("AccidentModel", "Description"), "descriptionShort", 500, 9, left,
                    T::None } } });
    m_commentsModel->initColumns(TabTables::columns("AccidentModel",
        { { QT_TRANSLATE_NOOP("AccidentModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("AccidentModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("AccidentModel", "Created By"), "createdByName", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("AccidentModel", "User Type"), "userType", 100, 9, left, T::UserType },
            { QT_TRANSLATE_NOOP("AccidentModel", "Modified By"), "modifiedByName", 110, 9, centre, T::None },
            { QT_TRANSLATE_NOOP("AccidentModel", "Modified Date"), "modifiedDate", 110, 9, centre,
                T::DateTime },
            { QT_TRANSLATE_NOOP("AccidentModel", "Comments"), "comments", 500, 13, left, T::None } }));

    // Connected after the injuries have been added, so filling the list does not run the rule.
    connect(m_injuryModel, &MultiComboBoxModel::displayTextChanged, this, &AccidentModel::applyPadaRule);
}

QString AccidentModel::getStatusName(AccidentModel::Status status)
{
    // With no default case, the compiler can warn when a new status is not handled; a value
    // outside the enum falls through to the null string below.
    switch (status) {
    case Open:
        return tr("Open");
    case Pending:
        return tr("Pending");
    case Close:
        return tr("Close");
    }
    return QString();
}

QString AccidentModel::getInjuryName(AccidentModel::Injury injury)
{
    switch (injury) {
    case HumanFatality:
        return tr("Human Fatality");
    case BodilyInjury:
        return tr("Bodily Injury");
    case TowAwayAccident:
        return tr("Tow-Away Accident");
    }
    return QString();
}

QAbstractListModel *AccidentModel::statusModel() const
{
    // Turning the member into a pointer to its base needs the complete class, which the includes
    // of this file provide; the same goes for the table getters below.
    return m_statusModel;
}
TableModel *AccidentModel::claimsModel() const
{
    return m_claimsModel;
}
TableModel *AccidentModel::filesModel() const
{
    return m_filesModel;
}
TableModel *AccidentModel::commentsModel() const
{
    return m_commentsModel;
}
TableModel *AccidentModel::photosModel() const
{
    return m_photosModel;
}

// These shorthands fix the class name, so each row below gives just the setter and its member,
// with the type for plain values. They are undefined again after the last row.
#define ACCIDENT_SETTER(setter, type, member) FERROW_RECORD_SETTER(AccidentModel, setter, type, member)
#define ACCIDENT_KEY_SETTER(setter, member) FERROW_RECORD_KEY_SETTER(AccidentModel, setter, member)

// Fields with nothing depending on them are listed here; setters that emit another signal, empty a
// second field or compare differently are written out below.
ACCIDENT_SETTER(setCaseNumber, const QString &, m_caseNumber)
ACCIDENT_SETTER(setFileNumber, const QString &, m_fileNumber)
ACCIDENT_SETTER(setDescription, const QString &, m_description)
ACCIDENT_SETTER(setLocationDescription, const QString &, m_locationDescription)
ACCIDENT_SETTER(setDateOfLost, const QDateTime &, m_dateOfLost)
ACCIDENT_SETTER(setInsuranceReportedDate, const QDateTime &, m_insuranceReportedDate)
ACCIDENT_SETTER(setStatus, AccidentModel::Status, m_status)
ACCIDENT_SETTER(setLoses, bool, m_loses)
ACCIDENT_SETTER(setCargoDamage, bool, m_cargoDamage)
ACCIDENT_SETTER(setPoliceCalled, bool, m_policeCalled)
ACCIDENT_SETTER(setCitation, bool, m_citation)
ACCIDENT_SETTER(setWitnesses, bool, m_witnesses)
ACCIDENT_SETTER(setOtherPassengers, bool, m_otherPassengers)
ACCIDENT_SETTER(setDotRecordable, bool, m_dotRecordable)
ACCIDENT_KEY_SETTER(setLocationId, m_locationId)
ACCIDENT_KEY_SETTER(setTruckId, m_truckId)
ACCIDENT_KEY_SETTER(setTrailerId, m_trailerId)
ACCIDENT_KEY_SETTER(setDriverId, m_driverId)
ACCIDENT_KEY_SETTER(setClaimantId, m_claimantId)
ACCIDENT_KEY_SETTER(setPadaCompanyId, m_padaCompanyId)
ACCIDENT_KEY_SETTER(setTowingLocationId, m_towingLocationId)
ACCIDENT_KEY_SETTER(setCompanyId, m_companyId)

#undef ACCIDENT_SETTER
#undef ACCIDENT_KEY_SETTER

void AccidentModel::setDamagesCost(double value)
{
    // qFuzzyCompare() scales its tolerance by the smaller operand, so next to 0 it has none;
    // adding 1 to both sides gives it a base. A change from 0 to 0.01 compares 1 with 1.01 and is
    // stored, while one from 0 to 1e-13 counts as equal.
    if (qFuzzyCompare(m_damagesCost + 1, value + 1))
        return;
    m_damagesCost = value;
    Q_EMIT dataChanged();
}

void AccidentModel::setOrderId(const QString &id)
{
    if (assign(m_orderId, DB::ForeignKey(id)))
        Q_EMIT orderIdChanged();
}

void AccidentModel::setTowing(bool on)
{
    if (!assign(m_towing, on))
        return;
    // Without towing there is no towing location to keep. It is emptied before towingChanged goes
    // out, so a listener to that signal already sees the final state.
    if (!on) {
        m_towingLocationId = DB::ForeignKey();
        Q_EMIT dataChanged();
    }
    Q_EMIT towingChanged();
}

void AccidentModel::setPADA(bool on)
{
    if (!assign(m_pada, on))
        return;
    // The PADA company goes with the test, and is emptied before padaChanged is emitted. Turning
    // PADA on again does not bring it back.
    if (!on) {
        m_padaCompanyId = DB::ForeignKey();
        Q_EMIT dataChanged();
    }
    Q_EMIT padaChanged();
}

void AccidentModel::setPADAEnabled(bool on)
{
    if (assign(m_padaEnabled, on))
        Q_EMIT padaEnabledChanged();
}

void AccidentModel::setInjury(bool on)
{
    if (!assign(m_injury, on))
        return;
    // Unchecks every injury. If this changes the list's display text, applyPadaRule() runs and may
    // free the PADA switch before injuryChanged is emitted.
    if (!on)
        m_injuryModel->setCheckedValues(QList<QString>());
    Q_EMIT injuryChanged();
}

bool AccidentModel::hasInjury(Injury injury) const
{
    for (const QVariant &value : m_injuryModel->checkedValues())
        if (value.toInt() == int(injury))
            return true;
    return false;
}

// A fatality or a bodily injury makes the test compulsory: PADA turns on and
// stays on; choosing neither frees the switch again but leaves it as it is.
void AccidentModel::applyPadaRule()
{
    // Enabled here means the user may choose. A tow-away accident alone leaves the switch free and
    // PADA as it was; adding a bodily injury locks the switch and turns PADA on.
    setPADAEnabled(!hasInjury(HumanFatality) && !hasInjury(BodilyInjury));
    if (!m_padaEnabled && !m_pada) {
        m_pada = true;
        Q_EMIT padaChanged();
    }
}

void AccidentModel::setOrderInfo(const QString &driverId, const QString &truckId, const QString &trailerId,
    const QString &invoicingCompanyId)
{
    // The values come from an order, so nothing is taken over while no valid order is set;
    // setOrderId() has to come first.
    if (!m_orderId.isValid())
        return;
    // With all four keys already set there is nothing to fill, and returning here avoids a
    // needless dataChanged.
    if (m_driverId.isValid() && m_truckId.isValid() && m_trailerId.isValid() && m_companyId.isValid())
        return;
    // Each key is filled only if it is not valid yet, so a choice already made wins. With a driver
    // set and no truck, the driver stays and the truck comes from the order.
    if (!m_driverId.isValid())
        m_driverId = DB::ForeignKey(driverId);
    if (!m_truckId.isValid())
        m_truckId = DB::ForeignKey(truckId);
    if (!m_trailerId.isValid())
        m_trailerId = DB::ForeignKey(trailerId);
    if (!m_companyId.isValid())
        m_companyId = DB::ForeignKey(invoicingCompanyId);
    // One signal covers the whole group, sent after the last key is in place.
    Q_EMIT dataChanged();
}

#include "moc_AccidentModel.cpp"
