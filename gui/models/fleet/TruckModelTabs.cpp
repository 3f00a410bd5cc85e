// The truck's tabs: the tables' binding to the id, the tab counters, the
// form's field and tab settings, and the actions of the tabs on single rows
// (deleting a sub-record, linking and unlinking records, an inspection's
// file, charges from recurring charges, the filter of the truck's orders).

#include "TruckModel.h"
#include "tools/files/FileWriter.h"

#include "FleetReplies.h"
#include "models/comments/TruckCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

#include <QSaveFile>

namespace {

// One row of the two tables below. The label is only marked for translation here and is translated
// by tr() when the row is registered. The context given to QT_TRANSLATE_NOOP has to stay
// "TruckModel", the class whose tr() looks it up, or the translation is not found.
struct TruckModelTabsSetting
{
    const char *key;
    const char *label;
    // EditFieldsModel flags of a form field. initTabsModel() does not read them, so the tabs carry
    // 0.
    int options;
};

constexpr int truckModelTabsVisibility = EditFieldsModel::EditableVisible;
// Used alone, this value does two jobs in initFieldsModel(): it is the option passed on, and it is
// compared with to set addField()'s last argument. A row with both flags does not compare equal,
// so only "Owner" passes true there.
constexpr int requirement = EditFieldsModel::EditableRequired;
constexpr int truckModelTabsBoth = EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired;

// The rows are registered in this order. "Id" and "Active" carry only the visibility flag and
// "Owner" only the requirement flag; the others carry both.
constexpr TruckModelTabsSetting truckFields[]
    = { { "Id", QT_TRANSLATE_NOOP("TruckModel", "ID"), truckModelTabsVisibility },
          { "Model", QT_TRANSLATE_NOOP("TruckModel", "Model"), truckModelTabsBoth },
          { "Year", QT_TRANSLATE_NOOP("TruckModel", "Year"), truckModelTabsBoth },
          { "Driver", QT_TRANSLATE_NOOP("TruckModel", "Driver"), truckModelTabsBoth },
          { "CoDriver", QT_TRANSLATE_NOOP("TruckModel", "Co-driver"), truckModelTabsBoth },
          { "AssigningDate", QT_TRANSLATE_NOOP("TruckModel", "Assigning Date"), truckModelTabsBoth },
          { "Trailer", QT_TRANSLATE_NOOP("TruckModel", "Trailer"), truckModelTabsBoth },
          { "Coordinator", QT_TRANSLATE_NOOP("TruckModel", "Coordinator"), truckModelTabsBoth },
          { "Customer", QT_TRANSLATE_NOOP("TruckModel", "Customer"), truckModelTabsBoth },
          { "MpG", QT_TRANSLATE_NOOP("TruckModel", "MpG"), truckModelTabsBoth },
          { "FuelCards", QT_TRANSLATE_NOOP("TruckModel", "FuelCard(s)#"), truckModelTabsBoth },
          { "Transponders", QT_TRANSLATE_NOOP("TruckModel", "Transponder(s)#"), truckModelTabsBoth },
          { "Group", QT_TRANSLATE_NOOP("TruckModel", "Group"), truckModelTabsBoth },
          { "VinNumber", QT_TRANSLATE_NOOP("TruckModel", "VIN Number"), truckModelTabsBoth },
          { "LessorID", QT_TRANSLATE_NOOP("TruckModel", "Lessor"), truckModelTabsBoth },
          { "LesseeID", QT_TRANSLATE_NOOP("TruckModel", "Lessee"), truckModelTabsBoth },
          { "PurchaseDate", QT_TRANSLATE_NOOP("TruckModel", "Purchase Date"), truckModelTabsBoth },
          { "Active", QT_TRANSLATE_NOOP("TruckModel", "Active"), truckModelTabsVisibility },
          { "LiabilityEffDate", QT_TRANSLATE_NOOP("TruckModel", "Liability Eff. Date"), truckModelTabsBoth },
          { "LiabilityExpDate", QT_TRANSLATE_NOOP("TruckModel", "Liability Exp. Date"), truckModelTabsBoth },
          { "Tax2290DueDate", QT_TRANSLATE_NOOP("TruckModel", "Tax 2290 Due Date"), truckModelTabsBoth },
          { "Owner", QT_TRANSLATE_NOOP("TruckModel", "Owner"), requirement } };

// The rows are registered in this order. Not every list bound in onIdChanged() has a row: tolls,
// fuel card transactions and the two charges lists have none.
constexpr TruckModelTabsSetting truckTabs[]
    = { { "Inspections", QT_TRANSLATE_NOOP("TruckModel", "Inspections"), 0 },
          { "Files", QT_TRANSLATE_NOOP("TruckModel", "Files"), 0 },
          { "Comments", QT_TRANSLATE_NOOP("TruckModel", "Comments"), 0 },
          { "Odometer", QT_TRANSLATE_NOOP("TruckModel", "Odometer"), 0 },
          { "Maintenance", QT_TRANSLATE_NOOP("TruckModel", "Maintenance"), 0 },
          { "Tickets", QT_TRANSLATE_NOOP("TruckModel", "Tickets"), 0 },
          { "Claims", QT_TRANSLATE_NOOP("TruckModel", "Claims"), 0 },
          { "Accidents", QT_TRANSLATE_NOOP("TruckModel", "Accidents"), 0 },
          { "VehicleInspection", QT_TRANSLATE_NOOP("TruckModel", "Vehicle Inspection"), 0 },
          { "Inventory", QT_TRANSLATE_NOOP("TruckModel", "Inventory"), 0 } };

} // namespace

// Points the pickers and tables at the current id and sets the counter keys. It also runs its full
// course for an id that is not valid: the models still get the id's text, and only the paths built
// by pathOf() are left empty.
void TruckModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    const QString id = key.toString();
    for (SearchMultiComboBoxModel *picker : { m_fuelCardsModel, m_transpondersModel })
        picker->setForeignKeyValue(id);
    // A truck not saved yet lists nothing: its tables get no path (an empty
    // id would ask for "trucks//odometers").
    const auto pathOf = [&](const char *segment) {
        // For truck 17, "odometers" gives "trucks/17/odometers".
        return key.isValid() ? HttpPath::format(u"trucks/%1/%2", id, QLatin1String(segment)) : QString();
    };
    // The inspections are bound by hand because they have no row in the array below; unlike the
    // tables in the loop they are given no filter model here.
    m_inspectionModel->setForeignKey(id);
    m_inspectionModel->setPath(pathOf("inspections"));
    m_inspectionModel->setCounterKey(QStringLiteral("inspections"));
    m_filesModel->setForeignKeys(QStringLiteral("trucks"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("trucks"), id);
    // Each pair is a table's path segment and its counter key. The two often differ: "tolls" goes
    // with "tollTransactions", "odometers" with "odometer". Pairs are matched to listTables() by
    // position alone, so both must keep the same order, and the list may not be longer than these
    // eleven pairs. A table added or moved in one place has to be added or moved in the other.
    static constexpr const char *tabs[][2] = { { "fuel-card-transactions", "fuelCardTransactions" },
        { "odometers", "odometer" }, { "maintenance", "maintenance" }, { "tolls", "tollTransactions" },
        { "tickets", "tickets" }, { "claims", "claims" }, { "accidents", "accidents" },
        { "vehicle-inspection", "vehicleInspection" }, { "inventory", "inventory" }, { "charges", "charges" },
        { "recurring-charges", "recurringCharges" } };
    const QList<HttpTableListModel *> tables = listTables();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        HttpTableListModel *table = tables[i];
        // The filter receives the id as a value when it is built, so a changed id needs a new
        // filter model.
        table->setFilterModel(new TableFilterModel({ { QStringLiteral("TruckID"), QVariant(id) } }, table));
        table->setForeignKey(id);
        table->setPath(pathOf(tabs[i][0]));
        table->setCounterKey(QString::fromLatin1(tabs[i][1]));
    }
}

// Asks for the counters only; no table is told to select its rows here.
void TruckModel::loadTables()
{
    loadTabsCounters();
}

// One path serves the counters of all the tabs. The truck must have a valid id, since the id is
// part of that path; without one nothing is requested.
void TruckModel::loadTabsCounters()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    // Each model is paired with the name of its counter. For the inspections and the tables of
    // listTables() these are the same names that onIdChanged() sets as counter keys, so a renamed
    // counter has to change in both places.
    fleet::loadCounters(this, HttpPath::format(u"trucks/%1/counters", itemId()),
        { { m_inspectionModel, "inspections" }, { m_filesModel, "files" }, { m_commentsModel, "comments" },
            { m_fuelCardTransactionsModel, "fuelCardTransactions" }, { m_odometersModel, "odometer" },
            { m_maintenancesModel, "maintenance" }, { m_tollsModel, "tollTransactions" },
            { m_ticketsModel, "tickets" }, { m_claimsModel, "claims" }, { m_accidentsModel, "accidents" },
            { m_vehicleInspectionModel, "vehicleInspection" }, { m_inventoryModel, "inventory" },
            { m_recurringChargesModel, "recurringCharges" }, { m_chargesModel, "charges" } });
}

void TruckModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // The flag is set only after this check, so a call made while there is no fields model does
    // not use up the single registration, and a later call can still do it. Repeated calls add no
    // duplicate fields.
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    for (const TruckModelTabsSetting &field : truckFields)
        fields->addField(QString::fromLatin1(field.key), tr(field.label),
            EditFieldsModel::EditableOptions(field.options), true, field.options == requirement);
}

void TruckModel::initTabsModel()
{
    EditTabsModel *tabs = tabsModel();
    // Same guard as in initFieldsModel(): no model yet means try again later, already registered
    // means nothing to do.
    if (!tabs || m_tabsRegistered)
        return;
    m_tabsRegistered = true;
    for (const TruckModelTabsSetting &tab : truckTabs)
        tabs->addField(QString::fromLatin1(tab.key), tr(tab.label));
    // Emitted after the loop, so that listeners find the complete set of tabs, and only by the
    // call that filled it.
    Q_EMIT tabsModelChanged();
}

// Sends one request without parameters and, on success, selects again the tables that reload
// returns. A failure goes out through error() and leaves the tables as they are. The callers check
// the ids and build the path beforehand; nothing is checked here.
void TruckModel::runAction(
    const QByteArray &method, const QString &path, std::function<QList<TableModel *>()> reload, bool queued)
{
    HttpRequest *request = fleet::newRequest();
    // Connected before the request is sent, so its end cannot be missed. With this as the context
    // object, the handler is dropped if the model is destroyed first. A queued handler runs from
    // the event loop, after the emission of finished has returned; otherwise it runs directly
    // within the emission when both objects live in the same thread.
    connect(
        request, &HttpRequest::finished, this,
        [this, reload = std::move(reload)](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // The list is asked for only now, so it can depend on the state of the tables at the
            // time of the answer, as deleteRecurringCharge() needs.
            for (TableModel *table : reload())
                table->select();
        },
        queued ? Qt::QueuedConnection : Qt::AutoConnection);
    // Any method other than "POST" is sent as a delete.
    if (method == "POST")
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

// A delete of the truck's own records names one: an empty id or "0" sends
// nothing.
#define TRUCK_ACTION(Name, Method, Template, Queued, ...)                                                    \
    void TruckModel::Name(QString id)                                                                        \
    {                                                                                                        \
        if (!DB::ForeignKey(id).isValid() || !DB::ForeignKey(itemId()).isValid())                            \
            return;                                                                                          \
        runAction(                                                                                           \
            Method, HttpPath::format(u"" Template, itemId(), id),                                            \
            [this] { return QList<TableModel *> { __VA_ARGS__ }; }, Queued);                                 \
    }

// A link or unlink sends the id it is given, "0" too, and shows the service's
// answer; only an empty id sends nothing: the path would name the bare
// collection, whose POST creates a record.
#define TRUCK_LINK_ACTION(Name, Method, Template, Queued, ...)                                               \
    void TruckModel::Name(QString id)                                                                        \
    {                                                                                                        \
        if (id.trimmed().isEmpty() || !DB::ForeignKey(itemId()).isValid())                                   \
            return;                                                                                          \
        runAction(                                                                                           \
            Method, HttpPath::format(u"" Template, itemId(), id),                                            \
            [this] { return QList<TableModel *> { __VA_ARGS__ }; }, Queued);                                 \
    }

// Each line defines one method; the arguments after the queued flag are the tables to reload. On
// truck 17, deleteOdometer("5") sends DELETE to "trucks/17/odometers/5" and then reloads the
// odometer and the inspection tables, while deleteOdometer("0") sends nothing. deleteToll("0")
// does send, to "trucks/17/tolls/0". Adding a toll, ticket, claim or accident is handled directly,
// the rest queued.
TRUCK_ACTION(deleteInspection, "DELETE", "trucks/%1/inspections/%2", true, m_inspectionModel)
TRUCK_LINK_ACTION(
    addFuelCardTransaction, "POST", "trucks/%1/fuel-card-transactions/%2", true, m_fuelCardTransactionsModel)
TRUCK_LINK_ACTION(deleteFuelCardTransaction, "DELETE", "trucks/%1/fuel-card-transactions/%2", true,
    m_fuelCardTransactionsModel)
TRUCK_ACTION(deleteOdometer, "DELETE", "trucks/%1/odometers/%2", true, m_odometersModel, m_inspectionModel)
TRUCK_LINK_ACTION(addToll, "POST", "trucks/%1/tolls/%2", false, m_tollsModel)
TRUCK_LINK_ACTION(deleteToll, "DELETE", "trucks/%1/tolls/%2", true, m_tollsModel)
TRUCK_LINK_ACTION(addTicket, "POST", "trucks/%1/tickets/%2", false, m_ticketsModel)
TRUCK_LINK_ACTION(deleteTicket, "DELETE", "trucks/%1/tickets/%2", true, m_ticketsModel)
TRUCK_LINK_ACTION(addClaim, "POST", "trucks/%1/claims/%2", false, m_claimsModel)
TRUCK_LINK_ACTION(deleteClaim, "DELETE", "trucks/%1/claims/%2", true, m_claimsModel)
TRUCK_LINK_ACTION(addAccident, "POST", "trucks/%1/accidents/%2", false, m_accidentsModel)
TRUCK_LINK_ACTION(deleteAccident, "DELETE", "trucks/%1/accidents/%2", true, m_accidentsModel)
TRUCK_ACTION(deleteInventory, "DELETE", "trucks/%1/inventory/%2", true, m_inventoryModel)
TRUCK_ACTION(deleteCharge, "DELETE", "trucks/%1/charges/%2", true, m_chargesModel)

#undef TRUCK_ACTION
#undef TRUCK_LINK_ACTION

void TruckModel::deleteMaintenance(QString maintenanceId)
{
    // The path names the maintenance record alone, without the truck, so the truck's own id is not
    // checked as it is in the macros above.
    if (!DB::ForeignKey(maintenanceId).isValid())
        return;
    runAction(
        "DELETE", HttpPath::format(u"maintenances/%1", maintenanceId),
        [this] { return QList<TableModel *> { m_maintenancesModel }; }, true);
}

void TruckModel::deleteVehicleInspection(QString id)
{
    // As with deleteMaintenance(), the record is addressed by its own id and the truck's is not
    // needed.
    if (!DB::ForeignKey(id).isValid())
        return;
    runAction(
        "DELETE", HttpPath::format(u"vehicle-inspections/%1", id),
        [this] { return QList<TableModel *> { m_vehicleInspectionModel }; }, true);
}

void TruckModel::deleteRecurringCharge(QString id)
{
    if (!DB::ForeignKey(id).isValid() || !DB::ForeignKey(itemId()).isValid())
        return;
    // The charges made from it go too; a searched charges list keeps its rows.
    runAction(
        "DELETE", HttpPath::format(u"trucks/%1/recurring-charges/%2", itemId(), id),
        [this] {
            // Runs when the delete has succeeded, so it is the charges filter at that moment that
            // counts, not the one set when the delete was asked for.
            QList<TableModel *> reload { m_recurringChargesModel };
            if (m_chargesModel->filter().isEmpty())
                reload.append(m_chargesModel);
            return reload;
        },
        true);
}

// Sends a single POST without parameters: the truck's id in the path is all that this side
// supplies. After a success the charges table is selected again, whether or not it is filtered.
void TruckModel::createRecurringCharges()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            m_chargesModel->select();
    });
    request->post(HttpPath::format(u"trucks/%1/recurring-charges/create-charges", itemId()), HttpParams(), 0);
}

// Shared by the download and the view of an inspection's file. It passes the result on unjudged,
// failures included, so done has to look at errorText itself. The model is the context of the
// connection: if it is destroyed before the answer, done is not called, which matters because both
// callers capture this.
void TruckModel::fetchInspection(const QString &id, std::function<void(const HttpResult &)> done)
{
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this,
        [done = std::move(done)](const HttpResult &result) { done(result); });
    request->getMedia(HttpPath::format(u"trucks/%1/inspections/%2/file", itemId(), id), false);
}

void TruckModel::downloadInspection(QString id, QString fileName)
{
    fetchInspection(id, [this, fileName](const HttpResult &result) {
        // Three outcomes are told apart in order: a failed request shows its own text, an answer
        // without content gets a message of its own, and only content that is there reaches the
        // disk.
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        if (result.file.content.isEmpty()) {
            Q_EMIT error(tr("The inspection's file is empty."), TextNormal);
            return;
        }
        // Written aside and moved into place, so a failed write leaves no
        // partial file behind.
        if (!FileWriter::save(fileName, result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
}

void TruckModel::viewInspection(QString id, QString fileName)
{
    // Viewing is switched off before the request goes out and on again once the answer has been
    // handled, after an error as well as after showFile. A new branch in the handler must not
    // return before setViewEnabled(true), or viewing stays off.
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    fetchInspection(id, [this](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, result.file.fileName);
        setViewEnabled(true);
    });
}

// A cell whose value is missing or cannot be turned into text gives an empty string.
QString TruckModel::inspectionFileName(int row)
{
    return m_inspectionModel->cellData(row, QStringLiteral("fileName")).toString();
}

// Builds a new filter model on every call, holding the truck's id as it is at that moment; a later
// change of id does not reach a model already returned.
TableFilterModel *TruckModel::ordersFilterModel()
{
    return new TableFilterModel({ { QStringLiteral("TruckID"), itemId() } });
}
