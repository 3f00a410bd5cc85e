// The stored settlement's values: construction, the property setters, the
// paycheck's effect on the total, the payee names and QuickBooks.

#include "SettlementModel.h"

#include "models/edit/QBRecordProcessor.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/db/KeyRules.h"

#include <QCoreApplication>

namespace {

ColumnsModel *filesColumns()
{
    using C = SqlTableColumn;
    auto *columns = new ColumnsModel;
    const auto add = [columns](const char *title, const char *key, int width, QFlags<C::Attribute> attributes,
                         QFlags<Qt::AlignmentFlag> align, C::Type type) {
        // The titles are only marked for translation at the calls below; the lookup happens here,
        // each time a model is constructed. The context must stay "SettlementModel" in both places
        // or the translation is not found.
        columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate("SettlementModel", title),
            QString::fromLatin1(key), width, attributes, align, type, 2));
    };
    const QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 50, required, Qt::AlignLeft, C::None);
    add(QT_TRANSLATE_NOOP("SettlementModel", "Date"), "date", 130, shown, Qt::AlignCenter, C::DateTime);
    add(QT_TRANSLATE_NOOP("SettlementModel", "Name"), "name", 250, required, Qt::AlignLeft, C::None);
    add(QT_TRANSLATE_NOOP("SettlementModel", "Comments"), "comments", 250, shown, Qt::AlignLeft, C::None);
    return columns;
}

} // namespace

SettlementModel::SettlementModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/SettlementPage.qml"), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_groupsLoader(new DriverGroupsLoader(m_driverGroupsModel, this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("settlement_files"), this))
{
    // The settlement goes to QuickBooks as a bill of its own invoicing company.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    m_qbInvoicingCompanyRequired = false;
    connect(m_groupsLoader, &DriverGroupsLoader::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
    // A successful QuickBooks call flips the link: after linking, m_qbLinked turns true and the
    // page is offered QBUnlink; after unlinking it is offered QBUpdate again. A failed call leaves
    // both as they were.
    connect(this, &EditModel::qbUpdated, this, [this](bool success, EditModel::QBEnabled) {
        if (!success)
            return;
        m_qbLinked = !m_qbLinked;
        setQbEnabled(m_qbLinked ? QBUnlink : QBUpdate);
    });
    m_filesModel->initColumns(filesColumns());
}

SettlementModel::~SettlementModel() = default;

QString SettlementModel::getSettlementsPayeeName(SettlementsPayee payee)
{
    switch (payee) {
    case Driver:
        return tr("Driver");
    case Owner:
        return tr("Owner");
    case Carrier:
        return tr("Carrier");
    case Staff:
        return tr("Staff");
    }
    return QString();
}

// Defined here and not inline because the header only forward-declares FilesListHttpModel, and the
// conversion to TableModel needs the full class.
TableModel *SettlementModel::filesModel() const
{
    return m_filesModel;
}

// The member keeps the value as the service sent it; rounding to three decimals happens on each
// read, so 12.34567 is shown as 12.346.
double SettlementModel::totalMiles() const
{
    return MoneyConverter::roundMoney(m_totalMiles, 3);
}

double SettlementModel::emptyMiles() const
{
    return MoneyConverter::roundMoney(m_emptyMiles, 3);
}

double SettlementModel::loadedMiles() const
{
    return MoneyConverter::roundMoney(m_loadedMiles, 3);
}

void SettlementModel::setSettlementDate(const QDate &date)
{
    // An unchanged value returns without a signal, so a page that writes the property back on
    // dataChanged does not start a loop. The other setters follow the same rule.
    if (date == m_settlementDate)
        return;
    m_settlementDate = date;
    Q_EMIT dataChanged();
}

void SettlementModel::setCutoffDate(const QDate &date)
{
    if (date == m_cutoffDate)
        return;
    m_cutoffDate = date;
    Q_EMIT dataChanged();
}

void SettlementModel::setDateSubmitted(const QDateTime &date)
{
    if (date == m_dateSubmitted)
        return;
    m_dateSubmitted = date;
    Q_EMIT dataChanged();
}

void SettlementModel::setInvoicingCompanyId(const QString &id)
{
    if (DB::assignKey(m_invoicingCompanyId, id))
        Q_EMIT dataChanged();
}

void SettlementModel::setVendorId(const QString &id)
{
    if (!DB::assignKey(m_vendorId, id))
        return;
    // Makes saveModel send the vendor even when the record read did not name one. readRecord
    // assigns m_vendorId directly, not through this setter, so a load does not count as the user's
    // choice.
    m_payToChosen = true;
    Q_EMIT dataChanged();
}

void SettlementModel::setDriverId(const QString &id)
{
    if (DB::assignKey(m_driverId, id))
        Q_EMIT dataChanged();
}

void SettlementModel::setCarrierId(const QString &id)
{
    if (DB::assignKey(m_carrierId, id))
        Q_EMIT dataChanged();
}

void SettlementModel::setUserId(const QString &id)
{
    if (DB::assignKey(m_userId, id))
        Q_EMIT dataChanged();
}

void SettlementModel::setPairedSettlementId(const QString &id)
{
    if (DB::assignKey(m_pairedSettlementId, id))
        Q_EMIT dataChanged();
}

void SettlementModel::setPaycheck(double paycheck)
{
    // qFuzzyCompare is relative and unusable against zero, hence the 1 added to both sides: a
    // paycheck going from 0 to 0 compares as equal.
    if (qFuzzyCompare(1 + paycheck, 1 + m_paycheck))
        return;
    // Needs the old m_paycheck, so it runs before the assignment below. With a total of 1500 and a
    // paycheck raised from 1000 to 1200.50, the total becomes 1700.50.
    setTotal(MoneyConverter::roundMoney(m_total + paycheck - m_paycheck, 2));
    m_paycheck = paycheck;
    Q_EMIT paycheckChanged();
}

// Shared by setPaycheck and readRecord. The property has no public setter, so the page can move
// the total only through the paycheck.
void SettlementModel::setTotal(double total)
{
    if (total == m_total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
}

void SettlementModel::setSaveBothSettlements(bool both)
{
    if (both == m_saveBothSettlements)
        return;
    m_saveBothSettlements = both;
    Q_EMIT dataChanged();
}

void SettlementModel::setOwnerSettlement(bool owner)
{
    if (owner == m_ownerSettlement)
        return;
    m_ownerSettlement = owner;
    Q_EMIT dataChanged();
}

void SettlementModel::setWaitForFile(bool wait)
{
    if (wait == m_waitForFile)
        return;
    m_waitForFile = wait;
    Q_EMIT waitForFileChanged();
}

void SettlementModel::updateQbEnabled()
{
    setQbEnabled(m_qbLinked ? QBUnlink : QBUpdate);
}

// The settlement's own invoicing company decides, whatever the page asks.
void SettlementModel::updateQB(uint)
{
    bool ok = false;
    // An empty or non-numeric company id leaves ok false, and 0 is passed on in its place.
    // unlinkQB does the same.
    const uint company = invoicingCompanyId().toUInt(&ok);
    EditModel::updateQB(ok ? company : 0);
}

void SettlementModel::unlinkQB(uint)
{
    bool ok = false;
    const uint company = invoicingCompanyId().toUInt(&ok);
    EditModel::unlinkQB(ok ? company : 0);
}

// The first valid id wins, in the order driver, carrier, staff. m_ownerSettlement plays no part,
// so an owner's settlement that carries a driver id counts as Driver. Before a record is read no
// id is set and the answer is None, unless a setter gave one.
SettlementModel::Kind SettlementModel::kind() const
{
    if (m_driverId.isValid())
        return Kind::Driver;
    if (m_carrierId.isValid())
        return Kind::Carrier;
    if (m_userId.isValid())
        return Kind::Staff;
    return Kind::None;
}

#include "moc_SettlementModel.cpp"
