/*
 * Holds the editable state of one truck and the table models behind its page. The constructor
 * creates the lists and tables, makeTables() then gives the tables their columns, and the
 * generated setters store a changed field and announce it. A changed driver takes a path of its
 * own: driverIdChanged leads to onDriverChanged(), which works out the assignment date from the
 * values kept at loading. Static helpers turn statuses and fuel keys into translated names and
 * choose a fuel economy figure. Most setters share dataChanged, while the dispatcher, the DAT
 * posting and the main group have their own signals.
 */
#include "TruckModel.h"

#include "FleetReplies.h"
#include "ReassignmentModel.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/comments/TruckCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/KeyRules.h"
#include "tools/highlights/HighligtsManager.h"

#include <QCoreApplication>

#include <array>

namespace {
// key is the untranslated value behind a row of the fuel list, name the English source text that
// is translated only when it is needed. Both point to string literals, so nothing has to be freed.
struct FuelType
{
    const char *key;
    const char *name;
};

// The fuel types a truck can run on, in the order the truck page offers them.
constexpr std::array<FuelType, 13> knownFuelTypes { {
    { "diesel", QT_TRANSLATE_NOOP("TruckModel", "Diesel") },
    { "gasoline", QT_TRANSLATE_NOOP("TruckModel", "Gasoline") },
    { "propane", QT_TRANSLATE_NOOP("TruckModel", "Propane") },
    { "lng", QT_TRANSLATE_NOOP("TruckModel", "LNG") },
    { "cng", QT_TRANSLATE_NOOP("TruckModel", "CNG") },
    { "ethanol", QT_TRANSLATE_NOOP("TruckModel", "Ethanol") },
    { "methanol", QT_TRANSLATE_NOOP("TruckModel", "Methanol") },
    { "e85", QT_TRANSLATE_NOOP("TruckModel", "E-85") },
    { "m85", QT_TRANSLATE_NOOP("TruckModel", "M-85") },
    { "a55", QT_TRANSLATE_NOOP("TruckModel", "A55") },
    { "biodiesel", QT_TRANSLATE_NOOP("TruckModel", "Biodiesel") },
    { "gasohol", QT_TRANSLATE_NOOP("TruckModel", "Gasohol") },
    { "other", QT_TRANSLATE_NOOP("TruckModel", "Other") },
} };

// The figure a truck without a usable one of its own is reckoned with.
constexpr double defaultMpg = 5.5;

using TabTables::Column;

using TabTables::left;
using TabTables::right;
using TabTables::centre;

// Passes the same "TruckModel" name that makeTables() gives the other tables. It serves the files
// table, which is not set up through a TabTables::Table.
ColumnsModel *truckModelColumnsOf(std::initializer_list<Column> list)
{
    return TabTables::columns("TruckModel", list);
}

// A highlight rule, with the highlight manager made before the date item
// asks it for the rule.
HighligtsManager::HighlightName rule(HighligtsManager::HighlightName name)
{
    // Called for its side effect alone. A function that returns the name lets this run inside the
    // constructor's initializer list, just before the date item that receives the name is built.
    HighligtsManager::getInstance();
    return name;
}

// Stores a value only when it differs and tells the caller whether it did, so the setters signal
// real changes alone. T is deduced from both arguments, which means field and value must have the
// same type. The comparison is plain ==: a null and an empty QString count as equal, and doubles
// are compared exactly.
template<typename T> bool truckModelAssign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// Translates at the time of the call, so the text follows the translator installed then. A number
// cast to Status that matches neither case gives an empty text.
QString TruckModel::getStatusName(Status status)
{
    switch (status) {
    case Available:
        return QCoreApplication::translate("TruckModel", "Available");
    case InProgress:
        return QCoreApplication::translate("TruckModel", "In Progress");
    }
    return {};
}

// Finds the name by walking the table: "e85" gives the translation of "E-85". The match is exact
// and case-sensitive, so "E85", an unknown key or the empty key of a truck without fuel type gives
// an empty text. The context has to be the "TruckModel" under which the names were marked with
// QT_TRANSLATE_NOOP, or their translations are not found.
QString TruckModel::getFuelTypeName(const QString &key)
{
    for (const FuelType &type : knownFuelTypes) {
        if (key == QLatin1String(type.key))
            return QCoreApplication::translate("TruckModel", type.name);
    }
    return {};
}

double TruckModel::getMpg(double mpg, double gallons, double miles)
{
    // The test also keeps zero out of the division. The default does not apply on this path: 0
    // miles on 50 gallons gives 0.
    if (gallons > 0)
        return miles / gallons;
    return mpg < 1.0 ? defaultMpg : mpg;
}

// The objects used by makeTables() and by the connections are created in the initializer list, so
// the body can rely on them. The names passed to the HttpTableListModel objects appear again as
// the first name of their entries in makeTables().
TruckModel::TruckModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TruckPage.qml"), parent)
    , m_request(new HttpRequest(this))
    , m_fuelCardsModel(new SearchMultiComboBoxModel(QStringLiteral("fuel-cards"), QStringLiteral("truckId"),
          QStringLiteral("id"), { QStringLiteral("cardNumber"), QStringLiteral("rfid") }, this))
    , m_transpondersModel(new SearchMultiComboBoxModel(QStringLiteral("transponders"),
          QStringLiteral("truckId"), QStringLiteral("id"), { QStringLiteral("transponderNumber") }, this))
    , m_reassignmentModel(new ReassignmentModel(this))
    , m_inspectionModel(new HttpTableListModel(QStringLiteral("truck_inspections"), this))
    , m_ticketsModel(new HttpTableListModel(QStringLiteral("truck_tickets"), this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("truck_files"), this))
    , m_commentsModel(new TruckCommentsListModel(this))
    , m_fuelCardTransactionsModel(new HttpTableListModel(QStringLiteral("truck_fuel_cards"), this))
    , m_odometersModel(new HttpTableListModel(QStringLiteral("truck_odometers"), this))
    , m_maintenancesModel(new HttpTableListModel(QStringLiteral("truck_maintenance"), this))
    , m_tollsModel(new HttpTableListModel(QStringLiteral("truck_tolls"), this))
    , m_claimsModel(new HttpTableListModel(QStringLiteral("truck_claims"), this))
    , m_accidentsModel(new HttpTableListModel(QStringLiteral("truck_accidents"), this))
    , m_vehicleInspectionModel(new HttpTableListModel(QStringLiteral("truck_vehicle_inspections"), this))
    , m_inventoryModel(new HttpTableListModel(QStringLiteral("truck_inventory"), this))
    , m_chargesModel(new HttpTableListModel(QStringLiteral("truck_charges"), this))
    , m_recurringChargesModel(new HttpTableListModel(QStringLiteral("truck_recurring_charges"), this))
    , m_groupModel(new MultiComboBoxModel(this))
    , m_mainGroupModel(new ComboBoxListModel(this))
    , m_fuelTypes(new ComboBoxListModel(this))
    , m_alert(new CommentsAllertPopupHelper(this))
    , m_expirationDate(rule(HighligtsManager::TruckExpirationDays), true)
    , m_liabilityOffDate(rule(HighligtsManager::TruckLiabilityOffDateDays), true)
    , m_tax2290DueDate(rule(HighligtsManager::TruckTax2290Days), true)
{
    m_groupsLoader = new DriverGroupsLoader(
        m_groupModel, QStringLiteral("trucks/groups"), tr("Unable to load truck groups."), this);
    // Keeps the text and passes it on at once, so a failure to load the groups is reported without
    // waiting for the truck's own load or save.
    connect(m_groupsLoader, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
    // A truck without fuel type is a choice of its own, shown blank.
    m_fuelTypes->addItem(QStringLiteral(" "), QString());
    // The rows keep the order of the table. Only the visible text is translated; the value is the
    // key, so a choice such as "cng" means the same in any language.
    for (const FuelType &type : knownFuelTypes)
        m_fuelTypes->addItem(tr(type.name), QString::fromLatin1(type.key));
    // The date rule hangs on the signal and not on a setter, so it runs for whatever emits
    // driverIdChanged.
    connect(this, &TruckModel::driverIdChanged, this, &TruckModel::onDriverChanged);
    // Has to come after the table models exist, because their pointers are copied into the setups.
    makeTables();
    connect(m_alert, &CommentsAllertPopupHelper::allert, this, &TruckModel::commentAlert);
}

// Objects that have this model as their QObject parent are deleted along with it, so no cleanup is
// written out.
TruckModel::~TruckModel() = default;

// Describes the columns of the truck's tables and hands them to the models. An entry names the
// model, two table names, the key of one of its columns and then the columns themselves. A column
// begins with its title and the key of its value in a row, and ends with the alignment and the
// kind of value, where T::None stands for no special kind.
void TruckModel::makeTables()
{
    using T = SqlTableColumn;
    using Setup = TabTables::Table;
    // The key named before the columns is transactionDate here and date for the charges; the other
    // setups name id. In each setup that key is also the key of a listed column.
    const Setup fuelCards { m_fuelCardTransactionsModel, "truck_fuel_cards", "fuel_card_transactions",
        "transactionDate",
        { { "ID", "id", 100, 0x0D, left, T::None },
            { "Transaction Date", "transactionDate", 110, 0x09, centre, T::DateTime },
            { "Card #", "cardNumber", 80, 0x09, left, T::None },
            { "Invoice", "invoice", 100, 0x09, left, T::None }, { "Unit", "unit", 100, 0x09, left, T::None },
            { "Location", "locationName", 150, 0x01, left, T::None },
            { "City", "city", 150, 0x09, left, T::None }, { "State", "state", 50, 0x09, left, T::None },
            { "Item", "item", 50, 0x09, left, T::None },
            { "Discount", "discount", 110, 0x09, right, T::Money },
            { "Fees", "fees", 110, 0x09, right, T::Money },
            { "Amount", "amount", 110, 0x09, right, T::Money },
            { "Total", "total", 110, 0x09, right, T::Money } } };
    // Configured like the tables below, although listTables() does not include this model.
    const Setup inspections { m_inspectionModel, "truck_inspections", "truck_inspections", "id",
        { { "ID", "id", 50, 0x0D, left, T::None }, { "Date", "date", 130, 0x0D, centre, T::DateTime },
            { "Type", "type", 180, 0x0D, left, T::TruckInspectionType },
            { "File Name", "fileName", 150, 0x0D, left, T::None },
            { "Odometer", "odometer", 100, 0x0D, left, T::None },
            { "Comments", "comments", 500, 0x09, left, T::None } } };
    // A further table needs an entry here besides its model in the constructor, and it becomes
    // part of listTables() only if it is added there too.
    const Setup others[] = {
        { m_odometersModel, "truck_odometers", "truck_odometers", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "Date", "date", 130, 0x09, centre, T::DateTime },
                { "Odometer", "odometer", 130, 0x09, left, T::None },
                { "Comments", "comments", 500, 0x09, left, T::None } } },
        { m_maintenancesModel, "truck_maintenance", "maintenances", "id",
            { { "ID", "id", 50, 0x0D, left, T::None },
                { "Date From", "dateFrom", 130, 0x09, centre, T::DateTime },
                { "Date To", "dateTo", 130, 0x09, centre, T::DateTime },
                { "Invoice Number", "invoiceNumber", 130, 0x09, left, T::None },
                { "Odometer", "odometer", 130, 0x09, left, T::None },
                { "Amount", "amount", 120, 0x09, left, T::Money },
                { "Invoicing Company", "invoicingCompany", 130, 0x09, left, T::None },
                { "Expense Account", "expenseAccount", 140, 0x09, left, T::None },
                { "Description", "description", 500, 0x09, left, T::None } } },
        { m_tollsModel, "truck_tolls", "tolls", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Transaction Date", "transactionDate", 130, 0x09, centre, T::DateTime },
                { "Post Date", "postDate", 130, 0x09, centre, T::DateTime },
                { "Amount", "amount", 130, 0x09, left, T::Money },
                { "Location", "location", 250, 0x09, left, T::None } } },
        { m_ticketsModel, "truck_tickets", "tickets", "id",
            { { "ID", "id", 50, 0x0D, left, T::None },
                { "Ticket #", "ticketNumber", 130, 0x09, left, T::None },
                { "Status", "status", 130, 0x09, left, T::TicketStatus },
                { "DOT Recordable", "dot", 130, 0x09, left, T::YesNo },
                { "State", "state", 130, 0x09, left, T::None },
                { "Violation #", "violationCode", 130, 0x09, left, T::None },
                { "Amount", "amount", 130, 0x09, left, T::Money } } },
        { m_claimsModel, "truck_claims", "claims", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "File #", "caseNumber", 130, 0x09, left, T::None },
                { "Status", "status", 70, 0x09, left, T::ClaimStatus },
                { "Date Of Loss", "dateOfLost", 130, 0x09, centre, T::DateTime },
                { "Location of Loss", "locationName", 130, 0x09, left, T::None },
                { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Truck", "truckName", 130, 0x09, left, T::None },
                { "3rd Party File Number", "fileNumber", 130, 0x09, left, T::None } } },
        { m_accidentsModel, "truck_accidents", "accidents", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "File #", "caseNumber", 130, 0x09, left, T::None },
                { "Status", "status", 70, 0x09, left, T::AccidentStatus },
                { "Date Of Loss", "dateOfLost", 130, 0x09, centre, T::DateTime },
                { "Location", "locationName", 130, 0x09, left, T::None },
                { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Trailer", "trailerName", 130, 0x09, left, T::None },
                { "Claimant Name", "claimantName", 130, 0x09, left, T::None } } },
        { m_vehicleInspectionModel, "truck_vehicle_inspections", "vehicle_inspections", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "User", "userName", 130, 0x09, left, T::None },
                { "Type", "type", 150, 0x09, left, T::VehicleInspectionType },
                { "Date", "date", 130, 0x09, centre, T::DateTime },
                { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Miles", "miles", 120, 0x09, left, T::None },
                { "Next Oil Change", "nextOilChange", 200, 0x09, left, T::None } } },
        { m_inventoryModel, "truck_inventory", "truck_inventory", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "Date", "date", 130, 0x09, centre, T::Date },
                { "Quantity", "quantity", 100, 0x09, left, T::None },
                { "Name", "name", 150, 0x09, left, T::None },
                { "Comments", "comments", 150, 0x09, left, T::None } } },
        { m_chargesModel, "truck_charges", "truck_charges", "date",
            { { "ID", "id", 100, 0x0D, left, T::None },
                { "Type", "type", 100, 0x09, centre, T::TruckDeductionType },
                { "Recurring Charge ID", "recurringChargeId", 170, 0x09, left, T::None },
                { "Date", "date", 110, 0x09, centre, T::Date },
                { "Rate", "rate", 110, 0x09, right, T::Money },
                { "Invoicing Company", "invoicingCompany", 150, 0x09, left, T::None },
                { "Expense Account", "expenseAccount", 150, 0x09, left, T::None },
                { "Vendor", "vendorName", 150, 0x09, left, T::None },
                { "Description", "description", 200, 0x09, left, T::None } } },
        { m_recurringChargesModel, "truck_recurring_charges", "truck_recurring_charges", "id",
            { { "ID", "id", 100, 0x0D, left, T::None },
                { "Type", "type", 100, 0x09, centre, T::TruckDeductionType },
                { "Start Date", "dateFrom", 110, 0x09, centre, T::Date },
                { "End Date", "dateTo", 110, 0x09, centre, T::Date },
                { "Rate", "rate", 110, 0x09, right, T::Money },
                { "Invoicing Company", "invoicingCompany", 150, 0x01, left, T::None },
                { "Expense Account", "expenseAccount", 150, 0x01, left, T::None },
                { "Vendor", "vendorName", 150, 0x01, left, T::None },
                { "Frequency", "recurring", 100, 0x09, left, T::TruckDeductionRecurring },
                { "Charge Day", "recurringChargeDay", 120, 0x01, left, T::TruckDeductionDay },
                { "Description", "description", 200, 0x09, left, T::None } } },
    };
    // Shared by the setups above, so that they are all configured under the same "TruckModel"
    // name.
    const auto configure = [](const Setup &setup) { TabTables::configure("TruckModel", setup); };
    configure(fuelCards);
    configure(inspections);
    // The files table takes its columns directly through initColumns(). The column entries have
    // the same form as above, but there is no setup with table names or a key column.
    m_filesModel->initColumns(truckModelColumnsOf({ { "ID", "id", 50, 0x0D, left, T::None },
        { "Date", "date", 130, 0x09, centre, T::DateTime }, { "Name", "name", 250, 0x0D, left, T::None },
        { "Expiration", "expiration", 110, 0x0D, centre, T::Date },
        { "Comments", "comments", 500, 0x09, left, T::None } }));
    for (const Setup &setup : others)
        configure(setup);
}

// Returns the list as its base type. The conversion needs the complete ComboBoxListModel class,
// which the includes above provide.
QAbstractListModel *TruckModel::mainGroupModel() const
{
    return m_mainGroupModel;
}

// This getter and those after it hand out the base type TableModel, so a user does not depend on
// which class stands behind a table. The object stays in use by this model, and the receiver must
// not delete it.
TableModel *TruckModel::inspectionModel() const
{
    return m_inspectionModel;
}

TableModel *TruckModel::vehicleInspectionModel() const
{
    return m_vehicleInspectionModel;
}

// The comments have a model class of their own, created without a table name and not described in
// makeTables().
TableModel *TruckModel::commentsModel() const
{
    return m_commentsModel;
}

TableModel *TruckModel::inventoryModel() const
{
    return m_inventoryModel;
}

TableModel *TruckModel::filesModel() const
{
    return m_filesModel;
}

TableModel *TruckModel::chargesModel() const
{
    return m_chargesModel;
}

TableModel *TruckModel::recurringChargesModel() const
{
    return m_recurringChargesModel;
}

TableModel *TruckModel::ticketsTableModel() const
{
    return m_ticketsModel;
}

// The inspections, files and comments tables are not in this list, so code that walks it does not
// reach them. The inspections are left out although their model has the same type as the members
// listed. The list is built anew on each call, but its pointers lead to the model's own tables.
QList<HttpTableListModel *> TruckModel::listTables() const
{
    return { m_fuelCardTransactionsModel, m_odometersModel, m_maintenancesModel, m_tollsModel, m_ticketsModel,
        m_claimsModel, m_accidentsModel, m_vehicleInspectionModel, m_inventoryModel, m_chargesModel,
        m_recurringChargesModel };
}

// The assignment date follows the driver: the loaded date when the loaded
// driver is back, today for another one, none without driver.
void TruckModel::onDriverChanged()
{
    // Until m_loaded is set, a driver change leaves the assignment date alone, so filling in a
    // record does not replace the date that comes with it.
    if (!m_loaded)
        return;
    // Say the truck was loaded with driver 7, assigned on 1 March. Choosing driver 9 gives today
    // by the server's date, going back to 7 restores 1 March, and removing the driver gives a null
    // date. The isValid() test matters for a truck loaded without driver: two empty keys would
    // otherwise match and bring back the initial date.
    if (m_driverId.isValid() && m_driverId.toString() == m_initialDriverId.toString())
        m_assignedDate = m_initialAssignedDate;
    else
        m_assignedDate = m_driverId.isValid() ? DateHelper::currentServerDate() : QDate();
    // Sent even when the date comes out the same. A date set earlier through setAssignedDate() is
    // replaced by the one worked out here.
    Q_EMIT dataChanged();
}

// Plain setters: a changed value is stored and announced.
#define TRUCK_SETTER(Name, Type, member)                                                                     \
    void TruckModel::Name(Type value)                                                                        \
    {                                                                                                        \
        if (truckModelAssign(member, value))                                                                 \
            Q_EMIT dataChanged();                                                                            \
    }
// Record keys: empty text and "0" leave the key empty.
#define TRUCK_KEY_SETTER(Name, member)                                                                       \
    void TruckModel::Name(const QString &id)                                                                 \
    {                                                                                                        \
        if (DB::assignKey(member, id))                                                                       \
            Q_EMIT dataChanged();                                                                            \
    }

// The lines below expand to one setter each. Plain values are compared through truckModelAssign(),
// keys through DB::assignKey(), and a call that changes nothing stays silent. setFuelType() takes
// the key and not the displayed name; it does not check it against knownFuelTypes, so an
// unfamiliar key is kept although getFuelTypeName() has no name for it. The macros are undefined
// after the last setter so that their names do not reach the rest of the source.
TRUCK_SETTER(setMake, const QString &, m_make)
TRUCK_SETTER(setModel, const QString &, m_model)
TRUCK_SETTER(setVin, const QString &, m_vin)
TRUCK_SETTER(setState, const QString &, m_state)
TRUCK_SETTER(setPlate, const QString &, m_plate)
TRUCK_SETTER(setYear, const QString &, m_year)
TRUCK_SETTER(setUnit, const QString &, m_unit)
TRUCK_SETTER(setComments, const QString &, m_comments)
TRUCK_SETTER(setFuelType, const QString &, m_fuelType)
TRUCK_KEY_SETTER(setTrailerId, m_trailerId)
TRUCK_KEY_SETTER(setLocationId, m_locationId)
TRUCK_KEY_SETTER(setCompanyId, m_companyId)
TRUCK_KEY_SETTER(setCustomerId, m_customerId)
TRUCK_KEY_SETTER(setOwnerId, m_ownerId)
TRUCK_KEY_SETTER(setLessorId, m_lessorId)
TRUCK_KEY_SETTER(setLesseeId, m_lesseeId)
TRUCK_KEY_SETTER(setTrailerInProgressOrderId, m_trailerInProgressOrderId)
TRUCK_KEY_SETTER(setLoadBoardDatProviderId, m_loadBoardDatProviderId)
TRUCK_SETTER(setLocationDate, const QDateTime &, m_locationDate)
TRUCK_SETTER(setAssignedDate, const QDate &, m_assignedDate)
TRUCK_SETTER(setLiabilityOnDate, const QDate &, m_liabilityOnDate)
TRUCK_SETTER(setPurchaseDate, const QDate &, m_purchaseDate)
TRUCK_SETTER(setMpg, double, m_mpg)
TRUCK_SETTER(setActive, bool, m_active)
TRUCK_SETTER(setTrailerEnabled, bool, m_trailerEnabled)

#undef TRUCK_SETTER
#undef TRUCK_KEY_SETTER

void TruckModel::setDispatcherId(const QString &id)
{
    // Emits its own signal and no dataChanged, so a listener to dataChanged alone is not told here
    // of a new dispatcher.
    if (DB::assignKey(m_dispatcherId, id))
        Q_EMIT dispatcherIdChanged();
}

void TruckModel::setPostingIdDAT(const QString &id)
{
    // Stored as plain text and not as a record key, so "0" is kept as it is and does not count as
    // empty.
    if (truckModelAssign(m_postingIdDAT, id))
        Q_EMIT postingIdDATChanged();
}

void TruckModel::setMainGroup(const QString &id)
{
    // Follows the key rules: empty text or "0" leaves the truck without a main group. Like the
    // dispatcher, it is announced by a signal of its own in place of dataChanged.
    if (DB::assignKey(m_mainGroup, id))
        Q_EMIT mainGroupChanged();
}

#include "moc_TruckModel.cpp"
