#include "ClaimModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordSetters.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QtGlobal>

namespace {

using recordsetters::assign;

} // namespace

ClaimModel::ClaimModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ClaimPage.qml"), parent)
    , m_statusModel(new ComboBoxListModel(this))
    , m_typeModel(new ComboBoxListModel(this))
    , m_accidentsModel(new HttpTableListModel(QStringLiteral("claim_accidents"), this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("claim_files"), this))
    , m_photosModel(new PhotosHttpModel(QStringLiteral("claim_photos"), this))
    , m_commentsModel(new CommentsListHttpModel(QStringLiteral("claim_comments"), this))
    , m_contactsModel(new HttpTableListModel(QStringLiteral("claim_contacts"), this))
    , m_chargesModel(new HttpTableListModel(QStringLiteral("claim_charges"), this))
{
    m_companyId = DB::ForeignKey(
        ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID, 0).toUInt());
    for (const Status s : { Open, Close, Pending })
        m_statusModel->addItem(getStatusName(s), int(s));
    for (const Type t : { None, Cargo, PhysicalDamage, Liability, Occupational })
        m_typeModel->addItem(getTypeName(t), int(t));

    using T = SqlTableColumn;
    using TabTables::centre;
    using TabTables::left;
    using TabTables::right;
    const auto configure = [](const TabTables::Table &setup) { TabTables::configure("ClaimModel", setup); };
    configure({ m_accidentsModel, "claim_accidents", "accidents", "id",
        { { QT_TRANSLATE_NOOP("ClaimModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Status"), "accidentStatus", 130, 9, left, T::AccidentStatus },
            { QT_TRANSLATE_NOOP("ClaimModel", "File #"), "caseNumber", 200, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Date Of Loss"), "dateOfLost", 130, 9, centre,
                T::DateTime } } });
    m_filesModel->initColumns(TabTables::columns("ClaimModel",
        { { QT_TRANSLATE_NOOP("ClaimModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("ClaimModel", "Name"), "name", 250, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Type"), "type", 100, 9, centre, T::ClaimFileType },
            { QT_TRANSLATE_NOOP("ClaimModel", "Comments"), "comments", 300, 9, left, T::None } }));
    m_commentsModel->initColumns(TabTables::columns("ClaimModel",
        { { QT_TRANSLATE_NOOP("ClaimModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("ClaimModel", "Created By"), "createdByName", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "User Type"), "userType", 100, 9, left, T::UserType },
            { QT_TRANSLATE_NOOP("ClaimModel", "Modified By"), "modifiedByName", 110, 9, centre, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Modified Date"), "modifiedDate", 110, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("ClaimModel", "Comments"), "comments", 500, 13, left, T::None } }));
    configure({ m_contactsModel, "claim_contacts", "claim_contacts", "id",
        { { QT_TRANSLATE_NOOP("ClaimModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Name"), "name", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Title"), "title", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Phone"), "phone", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Fax"), "fax", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Email"), "email", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Comments"), "comments", 500, 9, left, T::None } } });
    configure({ m_chargesModel, "claim_charges", "driver_charges", "id",
        { { QT_TRANSLATE_NOOP("ClaimModel", "ID"), "id", 100, 13, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Date"), "date", 110, 9, centre, T::Date },
            { QT_TRANSLATE_NOOP("ClaimModel", "Type"), "type", 100, 9, centre, T::DriverRecurringChargeType },
            { QT_TRANSLATE_NOOP("ClaimModel", "Invoicing Company"), "invoicingCompany", 150, 9, left,
                T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Expense Account"), "expenseAccount", 150, 9, left, T::None },
            { QT_TRANSLATE_NOOP("ClaimModel", "Distribute"), "rate", 110, 9, right, T::Money },
            { QT_TRANSLATE_NOOP("ClaimModel", "Description"), "description", 200, 9, left, T::None } } });
}

QString ClaimModel::getStatusName(ClaimModel::Status status)
{
    switch (status) {
    case Open:
        return tr("Open");
    case Close:
        return tr("Close");
    case Pending:
        return tr("Pending");
    }
    return QString();
}

QString ClaimModel::getTypeName(ClaimModel::Type type)
{
    switch (type) {
    case None:
        return QStringLiteral(" ");
    case Cargo:
        return tr("Cargo Claim");
    case Liability:
        return tr("Property Damage / Liability");
    case PhysicalDamage:
        return tr("Physical Damage");
    case Occupational:
        return tr("Occupational");
    }
    return QString();
}

QAbstractListModel *ClaimModel::statusModel() const
{
    return m_statusModel;
}
QAbstractListModel *ClaimModel::typeModel() const
{
    return m_typeModel;
}
TableModel *ClaimModel::accidentsModel() const
{
    return m_accidentsModel;
}
TableModel *ClaimModel::filesModel() const
{
    return m_filesModel;
}
TableModel *ClaimModel::photosModel() const
{
    return m_photosModel;
}
TableModel *ClaimModel::commentsModel() const
{
    return m_commentsModel;
}
TableModel *ClaimModel::contactsModel() const
{
    return m_contactsModel;
}
TableModel *ClaimModel::chargesModel() const
{
    return m_chargesModel;
}

#define CLAIM_SETTER(setter, type, member) FERROW_RECORD_SETTER(ClaimModel, setter, type, member)
#define CLAIM_KEY_SETTER(setter, member) FERROW_RECORD_KEY_SETTER(ClaimModel, setter, member)

CLAIM_SETTER(setCaseNumber, const QString &, m_caseNumber)
CLAIM_SETTER(setFileNumber, const QString &, m_fileNumber)
CLAIM_SETTER(setDescription, const QString &, m_description)
CLAIM_SETTER(setCheckNumber, const QString &, m_checkNumber)
CLAIM_SETTER(setInvoiceNumber, const QString &, m_invoiceNumber)
CLAIM_SETTER(setDateOfLost, const QDateTime &, m_dateOfLost)
CLAIM_SETTER(setStatus, ClaimModel::Status, m_status)
CLAIM_SETTER(setPayToOwner, bool, m_payToOwner)
CLAIM_SETTER(setPreventable, bool, m_preventable)
CLAIM_KEY_SETTER(setLocationId, m_locationId)
CLAIM_KEY_SETTER(setTruckId, m_truckId)
CLAIM_KEY_SETTER(setTrailerId, m_trailerId)
CLAIM_KEY_SETTER(setDriverId, m_driverId)
CLAIM_KEY_SETTER(setCoordinatorId, m_coordinatorId)
CLAIM_KEY_SETTER(setClaimantId, m_claimantId)
CLAIM_KEY_SETTER(setCompanyId, m_companyId)
CLAIM_KEY_SETTER(setTowingCompanyId, m_towingCompanyId)
CLAIM_KEY_SETTER(setTowingLocationId, m_towingLocationId)
CLAIM_KEY_SETTER(setBroker, m_broker)

#undef CLAIM_SETTER
#undef CLAIM_KEY_SETTER

void ClaimModel::setAmount(int index, double value)
{
    if (qFuzzyCompare(m_amounts[index] + 1, value + 1))
        return;
    m_amounts[index] = value;
    Q_EMIT dataChanged();
}

void ClaimModel::setOrderId(const QString &id)
{
    if (assign(m_orderId, DB::ForeignKey(id)))
        Q_EMIT orderIdChanged();
}

void ClaimModel::setCountCharges(uint value)
{
    if (assign(m_countCharges, value))
        Q_EMIT countChargesChanged();
}

void ClaimModel::setTypeOfLoss(ClaimModel::Type value)
{
    if (!assign(m_typeOfLoss, value))
        return;
    // A claim without a type of loss has no amounts.
    if (value == None) {
        std::fill(std::begin(m_amounts), std::end(m_amounts), 0.0);
        Q_EMIT dataChanged();
    }
    Q_EMIT typeOfLossChanged();
}

void ClaimModel::setTowing(bool on)
{
    if (!assign(m_towing, on))
        return;
    if (!on) {
        m_towingCompanyId = DB::ForeignKey();
        m_towingLocationId = DB::ForeignKey();
        Q_EMIT dataChanged();
    }
    Q_EMIT towingChanged();
}

void ClaimModel::setOrderInfo(const QString &driverId, const QString &coDriverId, const QString &truckId,
    const QString &trailerId, const QString &coordinatorId, const QString &invoiceNumber,
    const QString &billCustomerId)
{
    if (!m_truckId.isValid())
        m_truckId = DB::ForeignKey(truckId);
    if (!m_trailerId.isValid())
        m_trailerId = DB::ForeignKey(trailerId);
    if (!m_driverId.isValid())
        m_driverId = DB::ForeignKey(driverId.isEmpty() ? coDriverId : driverId);
    if (!m_coordinatorId.isValid())
        m_coordinatorId = DB::ForeignKey(coordinatorId);
    m_invoiceNumber = invoiceNumber;
    m_broker = DB::ForeignKey(billCustomerId);
    Q_EMIT dataChanged();
}

#include "moc_ClaimModel.cpp"
