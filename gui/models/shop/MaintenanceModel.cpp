/*
 * Loads, edits and saves one maintenance record and keeps its charges and files tables pointed at
 * it. A setter stores a value only when it differs, then emits either dataChanged or the field's
 * own signal. Loading goes from loadExisting through applyRecord, which fills the fields from
 * recordValues, and saveModel sends back the fields that belong to the record. Truck, driver and
 * charge count act together: updateDriverId accepts a proposed driver only in a certain state of
 * all three, so they have to be up to date before a truck change is announced.
 */
#include "MaintenanceModel.h"

#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TabTables.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

using TabTables::centre;
using TabTables::left;
using TabTables::right;
using MaintenanceModelT = SqlTableColumn;

// The macro only marks these texts for translation. initFieldsModel passes the untranslated text
// as the first argument of addField and the result of tr() as the second, so changing a text here
// changes both.
constexpr const char *configurableFields[]
    = { QT_TRANSLATE_NOOP("MaintenanceModel", "Driver"), QT_TRANSLATE_NOOP("MaintenanceModel", "Odometer"),
          QT_TRANSLATE_NOOP("MaintenanceModel", "Invoice"), QT_TRANSLATE_NOOP("MaintenanceModel", "Amount") };

} // namespace

MaintenanceModel::MaintenanceModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/MaintenancePage.qml"), parent)
    , m_chargesModel(new HttpTableListModel(QStringLiteral("maintenance_charges"), this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("maintenance_files"), this))
{
    TabTables::configure("MaintenanceModel",
        { m_chargesModel, "maintenance_charges", "driver_charges", "id",
            { { "ID", "id", 100, 0x0D, left, MaintenanceModelT::None },
                { "Date", "date", 110, 0x09, centre, MaintenanceModelT::Date },
                { "Type", "type", 100, 0x09, centre, MaintenanceModelT::MaintenanceChargeType },
                { "Driver", "driverName", 200, 0x09, left, MaintenanceModelT::None },
                { "Invoicing Company", "invoicingCompany", 150, 0x09, left, MaintenanceModelT::None },
                { "Expense Account", "expenseAccount", 150, 0x09, left, MaintenanceModelT::None },
                { "Charges Code", "chargesName", 150, 0x09, left, MaintenanceModelT::None },
                { "Distribute", "rate", 110, 0x09, right, MaintenanceModelT::Money },
                { "Description", "description", 200, 0x09, left, MaintenanceModelT::None } } });
    m_filesModel->initColumns(TabTables::columns("MaintenanceModel",
        { { "ID", "id", 50, 0x0D, left, MaintenanceModelT::None },
            { "Date", "date", 130, 0x09, centre, MaintenanceModelT::DateTime },
            { "Name", "name", 250, 0x0D, left, MaintenanceModelT::None },
            { "Comments", "comments", 250, 0x09, left, MaintenanceModelT::None } }));
}

// Inside this template the parameter hides the alias of the same name, so MaintenanceModelT is the
// type of the field here and not SqlTableColumn. An equal value emits nothing, which keeps a
// property bound in both directions from signalling again and again.
template<typename MaintenanceModelT>
void MaintenanceModel::write(MaintenanceModelT &field, const MaintenanceModelT &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void MaintenanceModel::setDateTo(const QDateTime &value)
{
    write(m_dateTo, value);
}

void MaintenanceModel::setDateFrom(const QDateTime &value)
{
    write(m_dateFrom, value);
}

void MaintenanceModel::setInvoiceNumber(const QString &value)
{
    write(m_invoiceNumber, value);
}

void MaintenanceModel::setDescription(const QString &value)
{
    write(m_description, value);
}

void MaintenanceModel::setTrailerId(const QString &id)
{
    write(m_trailerId, DB::ForeignKey(id));
}

// Does not go through write, because the property is notified by truckIdChanged and not by
// dataChanged. The driver, shop and expense account setters differ for the same reason.
void MaintenanceModel::setTruckId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_truckId)
        return;
    m_truckId = key;
    Q_EMIT truckIdChanged();
}

void MaintenanceModel::setDriverId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_driverId)
        return;
    m_driverId = key;
    Q_EMIT driverIdChanged();
}

void MaintenanceModel::setInvoiceCompanyId(const QString &id)
{
    write(m_invoiceCompanyId, DB::ForeignKey(id));
}

// Leaves the address as it is; updateShopAddress fills it, and needs the new shop to be set by
// then.
void MaintenanceModel::setShopId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_shop)
        return;
    m_shop = key;
    Q_EMIT shopIdChanged();
}

void MaintenanceModel::setAddress(const QString &value)
{
    write(m_address, value);
}

void MaintenanceModel::setExpenseAccountId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_expenseAccountId)
        return;
    m_expenseAccountId = key;
    Q_EMIT expenseAccountIdChanged();
}

void MaintenanceModel::setOdometer(int value)
{
    write(m_odometer, value);
}

void MaintenanceModel::setCountCharges(int value)
{
    if (value == m_countCharges)
        return;
    m_countCharges = value;
    Q_EMIT countChargesChanged();
}

void MaintenanceModel::setAmount(double value)
{
    write(m_amount, value);
}

void MaintenanceModel::setPayToOwner(bool value)
{
    write(m_payToOwner, value);
}

void MaintenanceModel::loadNew()
{
    // toUInt clears ok for a text that is no number, the empty one included, and the company then
    // becomes key 0.
    bool ok = false;
    const uint company
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID).toUInt(&ok);
    // Set directly and not by the setter, so dataChanged goes out exactly once, also when the
    // company stays the same.
    m_invoiceCompanyId = DB::ForeignKey(ok ? company : 0u);
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void MaintenanceModel::loadExisting()
{
    QUrlQuery query;
    // applyRecord reads account.companyId and driver.extraData, which come from these two
    // relations. Dropping one would leave the invoicing company or the pay to owner mark without
    // its source.
    HttpRequest::bindRelations(
        query, QJsonObject { { QStringLiteral("account"), true }, { QStringLiteral("driver"), true } }, true);
    // Asks for the block from which applyRecord takes extraData.countCharges.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::of(QStringLiteral("maintenances"), itemId()));
    url.setQuery(query);
    readRecord(url.toString(), [this] { applyRecord(); });
}

void MaintenanceModel::applyRecord()
{
    const QVariantMap &row = recordValues;
    // A dotted path steps into a nested object: account.companyId is the companyId inside account.
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    m_dateFrom = v("dateFrom").toDateTime();
    m_invoiceNumber = v("invoiceNumber").toString();
    m_truckId = DB::ForeignKey(DB::keyText(v("truckId")));
    m_trailerId = DB::ForeignKey(DB::keyText(v("trailerId")));
    m_description = v("description").toString();
    m_invoiceCompanyId = DB::ForeignKey(DB::keyText(v("account.companyId")));
    // This setter emits its own signal when the account changes; the fields around it are written
    // directly, without one.
    setExpenseAccountId(v("accountId").toString());
    m_amount = v("amount").toDouble();
    m_driverId = DB::ForeignKey(DB::keyText(v("driverId")));
    m_payToOwner = v("driver.extraData").toMap().value(QStringLiteral("hasOwner")).toBool();
    m_countCharges = v("extraData.countCharges").toInt();
    m_dateTo = v("dateTo").toDateTime();
    if (m_truckId.isValid()) {
        m_odometer = v("odometer").toInt();
        // The driver and the charge count are already stored at this point. A handler that answers
        // this signal with updateDriverId therefore tests the loaded values, and a loaded driver
        // is not replaced by the truck's.
        Q_EMIT truckIdChanged();
    }
    setShopId(v("shopId").toString());
    Q_EMIT countChargesChanged();
    Q_EMIT driverIdChanged();
}

void MaintenanceModel::saveModel()
{
    // The invoicing company follows the account, the address the shop and
    // the charges count the charges: none of them is the record's to send.
    HttpParams body;
    body.insert(QStringLiteral("dateFrom"), m_dateFrom);
    body.insert(QStringLiteral("trailerId"), m_trailerId);
    body.insert(QStringLiteral("truckId"), m_truckId);
    body.insert(QStringLiteral("invoiceNumber"), m_invoiceNumber);
    body.insert(QStringLiteral("description"), m_description);
    body.insert(QStringLiteral("accountId"), m_expenseAccountId);
    // An odometer or amount the record holds as unknown is shown as 0: it
    // goes back unknown until the user gives one.
    body.insertKeepingNull(QStringLiteral("odometer"), m_odometer, recordValues);
    body.insertKeepingNull(QStringLiteral("amount"), m_amount, recordValues);
    body.insert(QStringLiteral("shopId"), m_shop);
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("dateTo"), m_dateTo);
    // A new record goes to the collection's path, a stored one to the path with its id.
    writeRecord(
        isNew() ? QStringLiteral("maintenances") : HttpPath::of(QStringLiteral("maintenances"), itemId()),
        body);
}

void MaintenanceModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    m_chargesModel->setForeignKey(id);
    // Without a valid id the path is empty, rather than a path with a gap in place of the id.
    m_chargesModel->setPath(
        key.isValid() ? HttpPath::format(u"maintenances/%1/driver-charges", id) : QString());
    // The same key names this table in loadTabsCounters; the two must stay equal.
    m_chargesModel->setCounterKey(QStringLiteral("charges"));
    m_filesModel->setForeignKeys(QStringLiteral("maintenances"), id);
}

void MaintenanceModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // The flag is set only once a fields model exists, so a call that comes too early does not
    // block a later one, and repeated calls do not add the fields twice.
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    for (const char *field : configurableFields)
        fields->addField(QString::fromLatin1(field), tr(field),
            EditFieldsModel::EditableOptions(
                EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired),
            true, false);
}

void MaintenanceModel::loadTabsCounters()
{
    askCounters(this, QStringLiteral("maintenances"), itemId(),
        { { "files", m_filesModel }, { "charges", m_chargesModel } });
}

void MaintenanceModel::deleteCharge(const QString &chargeId)
{
    // Both ids become part of the request path, so a charge can be deleted only while the
    // maintenance has a driver.
    if (!m_driverId.isValid() || !DB::ForeignKey(chargeId).isValid())
        return;
    // Having this model as the context object ends the connection when the model is destroyed, so
    // the lambda does not run on a dead object.
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // A failed request leaves the count and the rows untouched.
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // The count is lowered here instead of reading the record again, which would overwrite
            // edits not yet saved. Going from 1 to 0 also lifts the charge condition in
            // updateDriverId.
            setCountCharges(m_countCharges - 1);
            m_chargesModel->select();
        },
        Qt::QueuedConnection);
    request->deleteResource(HttpPath::format(u"drivers/%1/charges/%2", m_driverId.toString(), chargeId));
}

void MaintenanceModel::updateDriverId(const QString &driverId)
{
    // With truck 12, no driver and 2 charges the proposal is ignored; with 0 charges it is taken.
    // A driver already set is kept, so choosing another truck does not replace it.
    if (!m_truckId.isValid() || m_driverId.isValid() || m_countCharges != 0)
        return;
    if (DB::ForeignKey(driverId).isValid())
        setDriverId(driverId);
}

void MaintenanceModel::updateShopAddress(const QString &address, const QString &city, const QString &state,
    const QString &zip, const QString &country)
{
    // Without a shop the address is emptied whatever the arguments hold.
    if (!m_shop.isValid()) {
        m_address.clear();
        Q_EMIT dataChanged();
        return;
    }
    QStringList parts;
    if (!city.isEmpty())
        parts.append(city);
    // State and zip form one part, so that the join below puts a space and not a comma between
    // them. If only one is given, it stands alone without a stray space.
    if (!state.isEmpty() && !zip.isEmpty())
        parts.append(state + QLatin1Char(' ') + zip);
    else if (!state.isEmpty() || !zip.isEmpty())
        parts.append(state.isEmpty() ? zip : state);
    if (!country.isEmpty())
        parts.append(country);
    m_address = address;
    // The line break needs text on both sides. Street "A", city "B", state "TX", zip "75001" and
    // no country give "A" and, on the next line, "B, TX 75001"; without the street the second line
    // stands alone.
    if (!m_address.isEmpty() && !parts.isEmpty())
        m_address += QLatin1Char('\n');
    m_address += parts.join(QStringLiteral(", "));
    Q_EMIT dataChanged();
}

#include "moc_MaintenanceModel.cpp"
