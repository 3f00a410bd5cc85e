/*
 * Holds a trailer's editable fields together with the list models behind the tabs and choices of
 * its page. The constructor creates the models, fills the two choice lists and has makeTables set
 * up the table columns. Most setters store a changed value and emit dataChanged. The year takes
 * its own route: setYear emits yearChanged, which the constructor has connected to
 * updateYearColor, and that recomputes the warning colour and announces it through
 * yearColorChanged.
 */
#include "TrailerModel.h"

#include "FleetReplies.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/comments/TrailerCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/highlights/HighligtsManager.h"

namespace {

// Returns whether the field changed, so callers can emit only then. Field and value must have the
// same type, because T is deduced from both; an int field with a value of another type does not
// compile.
template<typename T> bool trailerModelAssign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// The trailer types a trailer can have, in the order the list offers them.
constexpr const char *trailerTypes[] = { "AC", "BT", "CN", "C", "CI", "CR", "CV", "DD", "LA", "DT", "F", "FA",
    "FN", "F2", "FZ", "FH", "MX", "FD", "FO", "FC", "FS", "FT", "FM", "FR", "HB", "IR", "LB", "LR", "LO",
    "MV", "NU", "PO", "R", "RA", "R2", "RZ", "RN", "RL", "RV", "RP", "RM", "RG", "SD", "SR", "SN", "SB", "ST",
    "SDB", "TA", "TN", "TS", "TT", "DV", "VA", "VW", "VS", "V2", "VZ", "VH", "VI", "VN", "VG", "VL", "OT",
    "VF", "VT", "VR", "VP", "VB", "V3", "VV", "VC", "VM" };

using TabTables::Column;

using TabTables::left;
using TabTables::right;
using TabTables::centre;

// Builds columns under the same "TrailerModel" name that makeTables passes to
// TabTables::configure, which keeps the files table in line with the others.
ColumnsModel *trailerModelColumnsOf(std::initializer_list<Column> list)
{
    return TabTables::columns("TrailerModel", list);
}

// The expiration rule, with the highlight manager made before the date item
// asks it for the rule.
HighligtsManager::HighlightName expirationRule()
{
    HighligtsManager::getInstance();
    return HighligtsManager::TrailerExpirationDays;
}

} // namespace

// The models get this object as parent and are deleted with it. They have to exist before the body
// runs, since makeTables configures them and the comment helper's signal is connected there.
TrailerModel::TrailerModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TrailerPage.qml"), parent)
    , m_typesModel(new ComboBoxListModel(this))
    , m_cargoTypesModel(new ComboBoxListModel(this))
    , m_inspectionsModel(new HttpTableListModel(QStringLiteral("trailer_inspections"), this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("trailer_files"), this))
    , m_commentsModel(new TrailerCommentsListModel(this))
    , m_maintenanceModel(new HttpTableListModel(QStringLiteral("trailer_maintenance"), this))
    , m_engineHoursModel(new HttpTableListModel(QStringLiteral("trailer_engine_hours"), this))
    , m_claimsModel(new HttpTableListModel(QStringLiteral("trailer_claims"), this))
    , m_accidentsModel(new HttpTableListModel(QStringLiteral("trailer_accidents"), this))
    , m_chargesModel(new HttpTableListModel(QStringLiteral("trailer_charges"), this))
    , m_recurringChargesModel(new HttpTableListModel(QStringLiteral("trailer_recurring_charges"), this))
    , m_alert(new CommentsAllertPopupHelper(this))
    , m_expirationDate(expirationRule(), true)
{
    // An entry is a shown text and a stored value, which may differ: "Roll Up" is stored as
    // "RollUp". The blank first entry stands for no choice and stores an empty string.
    m_cargoTypesModel->addItem(QStringLiteral(" "), QString());
    m_cargoTypesModel->addItem(QStringLiteral("Swing"), QStringLiteral("Swing"));
    m_cargoTypesModel->addItem(QStringLiteral("Roll Up"), QStringLiteral("RollUp"));
    m_typesModel->addItem(QStringLiteral(" "), QString());
    // The shown text combines the code and its name, but the value stays the bare code, so the
    // record is not affected by how the label is laid out.
    for (const char *code : trailerTypes) {
        const QString value = QString::fromLatin1(code);
        m_typesModel->addItem(getTypeNameFull(value), value);
    }
    makeTables();
    // Connected after the lists and tables are ready. From here on a year set through setYear
    // refreshes the colour without the setter knowing about it.
    connect(this, &TrailerModel::yearChanged, this, &TrailerModel::updateYearColor);
    connect(m_alert, &CommentsAllertPopupHelper::allert, this, &TrailerModel::commentAlert);
}

// Nothing is deleted by hand: the list models are QObject children of this object.
TrailerModel::~TrailerModel() = default;

void TrailerModel::makeTables()
{
    using T = SqlTableColumn;
    // In an entry, the first string repeats the name its model was constructed with, while the
    // second can differ, as with "trailer_maintenance" and "maintenances". The third names one of
    // the table's own columns: "id", except for the charges, which use "date". A column lists its
    // heading, the key of its value, width, flags, alignment and the kind of formatting. The key
    // has to match the reply's field name, so a heading may be reworded freely but a key may not.
    const TabTables::Table tables[] = {
        { m_inspectionsModel, "trailer_inspections", "trailer_inspections", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "Date", "date", 130, 0x0D, centre, T::DateTime },
                { "Type", "type", 180, 0x0D, left, T::TrailerInspectionType },
                { "File Name", "fileName", 130, 0x0D, left, T::None },
                { "Service Hours", "serviceHours", 140, 0x0D, left, T::None },
                { "Comments", "comments", 500, 0x09, left, T::None } } },
        { m_maintenanceModel, "trailer_maintenance", "maintenances", "id",
            { { "ID", "id", 50, 0x0D, left, T::None },
                { "Date From", "dateFrom", 130, 0x09, centre, T::DateTime },
                { "Date To", "dateTo", 130, 0x09, centre, T::DateTime },
                { "Invoice Number", "invoiceNumber", 130, 0x09, left, T::None },
                { "Amount", "amount", 120, 0x09, left, T::Money },
                { "Invoicing Company", "invoicingCompany", 130, 0x09, left, T::None },
                { "Expense Account", "expenseAccount", 140, 0x09, left, T::None },
                { "Description", "Description", 500, 0x09, left, T::None } } },
        { m_engineHoursModel, "trailer_engine_hours", "trailer_engine_hours", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "Date", "date", 130, 0x09, centre, T::DateTime },
                { "Engine Hours", "engineHours", 130, 0x09, left, T::None } } },
        { m_claimsModel, "trailer_claims", "claims", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "File #", "caseNumber", 130, 0x09, left, T::None },
                { "Status", "status", 70, 0x09, left, T::ClaimStatus },
                { "Date Of Loss", "dateOfLost", 130, 0x09, centre, T::DateTime },
                { "Location of Loss", "locationName", 130, 0x09, left, T::None },
                { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Truck", "truckName", 130, 0x09, left, T::None },
                { "3rd Party Claim Number", "fileNumber", 130, 0x09, left, T::None } } },
        { m_accidentsModel, "trailer_accidents", "accidents", "id",
            { { "ID", "id", 50, 0x0D, left, T::None }, { "File #", "caseNumber", 130, 0x09, left, T::None },
                { "Status", "status", 70, 0x09, left, T::AccidentStatus },
                { "Date Of Loss", "dateOfLost", 130, 0x09, centre, T::DateTime },
                { "Location", "locationName", 130, 0x09, left, T::None },
                { "Driver", "driverName", 130, 0x09, left, T::None },
                { "Truck", "truckName", 130, 0x09, left, T::None },
                { "Claimant Name", "claimantName", 130, 0x09, left, T::None } } },
        { m_chargesModel, "trailer_charges", "trailer_charges", "date",
            { { "ID", "id", 100, 0x0D, left, T::None },
                { "Type", "type", 100, 0x09, centre, T::TrailerDeductionType },
                { "Recurring Charge ID", "recurringChargeId", 170, 0x09, left, T::None },
                { "Date", "date", 110, 0x09, centre, T::Date },
                { "Rate", "rate", 110, 0x09, right, T::Money },
                { "Invoicing Company", "invoicingCompany", 150, 0x09, left, T::None },
                { "Expense Account", "expenseAccount", 150, 0x09, left, T::None },
                { "Vendor", "vendorName", 150, 0x09, left, T::None },
                { "Description", "description", 200, 0x09, left, T::None } } },
        { m_recurringChargesModel, "trailer_recurring_charges", "trailer_recurring_charges", "id",
            { { "ID", "id", 100, 0x0D, left, T::None },
                { "Type", "type", 100, 0x09, centre, T::TrailerDeductionType },
                { "Start Date", "dateFrom", 110, 0x09, centre, T::Date },
                { "End Date", "dateTo", 110, 0x09, centre, T::Date },
                { "Rate", "rate", 110, 0x09, right, T::Money },
                { "Invoicing Company", "invoicingCompany", 150, 0x01, left, T::None },
                { "Expense Account", "expenseAccount", 150, 0x01, left, T::None },
                { "Vendor", "vendorName", 150, 0x01, left, T::None },
                { "Frequency", "recurring", 100, 0x09, left, T::TrailerDeductionRecurring },
                { "Charge Day", "recurringChargeDay", 120, 0x01, left, T::TrailerDeductionDay },
                { "Description", "description", 200, 0x09, left, T::None } } },
    };
    // Wraps the call so that the first table and the loop below pass the same name.
    const auto configure = [](const TabTables::Table &setup) { TabTables::configure("TrailerModel", setup); };
    configure(tables[0]);
    // The files model has a different type with its own initColumns, so it stands outside the
    // array. It is set up between the inspections and the remaining tables.
    m_filesModel->initColumns(trailerModelColumnsOf({ { "ID", "id", 50, 0x0D, left, T::None },
        { "Date", "date", 130, 0x09, centre, T::DateTime }, { "Name", "name", 250, 0x0D, left, T::None },
        { "Expiration", "expiration", 110, 0x09, centre, T::Date },
        { "Comments", "comments", 500, 0x09, left, T::None } }));
    // Starts at 1 because tables[0] was configured before the files table; starting at 0 would
    // configure the inspections twice.
    for (std::size_t i = 1; i < std::size(tables); ++i)
        configure(tables[i]);
}

// Gives the label for a type code. A code without a known name is returned as it is, so the list
// shows the code and not a blank.
QString TrailerModel::getTypeNameFull(const QString &code)
{
    const QString name = EquipmentTypeListModel::getTypeName(code);
    if (name.isEmpty())
        return code;
    // Shorter codes get more spaces, so that the names start at roughly the same place in a
    // proportional font: "R" is followed by 7 spaces, "BT" by 4 and "SDB" by 2.
    const int gap = code.size() == 1 ? 7 : code.size() == 2 ? 4 : 2;
    return code + QString(gap, QLatin1Char(' ')) + name;
}

// This getter and the ones below return the concrete model as its TableModel base. The conversion
// needs the full class definitions, which are included above. The caller gets a borrowed pointer
// that lives as long as this object.
TableModel *TrailerModel::inspectionsModel() const
{
    return m_inspectionsModel;
}

TableModel *TrailerModel::commentsModel() const
{
    return m_commentsModel;
}

TableModel *TrailerModel::filesModel() const
{
    return m_filesModel;
}

TableModel *TrailerModel::chargesModel() const
{
    return m_chargesModel;
}

TableModel *TrailerModel::recurringChargesModel() const
{
    return m_recurringChargesModel;
}

// Colours the year once the trailer has reached the age set in the highlight rule. With a warning
// value of 10 and a server date in 2024, the year 2014 gives 10 >= 10 and is coloured, while 2015
// gives 9 and is not.
void TrailerModel::updateYearColor()
{
    // Cleared first, so that a year that is unreadable, zero or not old enough, or a rule that is
    // inactive or has no value, ends without a colour.
    m_yearColor.clear();
    const HighligtsManager::HighlightData rule
        = HighligtsManager::getInstance()->getData(HighligtsManager::TrailerServiceDueYears);
    bool yearRead = false;
    const int year = m_year.toInt(&yearRead, 10);
    if (yearRead && year != 0 && rule.active && !rule.warnValue.isEmpty()) {
        bool valueRead = false;
        int value = rule.warnValue.toInt(&valueRead, 10);
        // A rule value that is not a number counts as 0, so any year up to the current one is
        // coloured, but a future year is not.
        if (!valueRead)
            value = 0;
        // The server's date is used, so the age does not depend on the clock of the user's
        // machine. Only calendar years are compared; month and day play no part.
        if (DateHelper::currentServerDate().year() - year >= value)
            m_yearColor = QString::fromLatin1(HighlightDateFieldItem::warningColor);
    }
    // Sent on every run, even if the colour is the same as before.
    Q_EMIT yearColorChanged(m_yearColor);
}

// Plain setters: a changed value is stored and announced.
#define TRAILER_SETTER(Name, Type, member)                                                                   \
    void TrailerModel::Name(Type value)                                                                      \
    {                                                                                                        \
        if (trailerModelAssign(member, value))                                                               \
            Q_EMIT dataChanged();                                                                            \
    }
// Record keys: empty text and "0" leave the key empty; the written text
// decides whether anything changed.
#define TRAILER_KEY_SETTER(Name, member)                                                                     \
    void TrailerModel::Name(const QString &id)                                                               \
    {                                                                                                        \
        const bool changed = id != member.toString();                                                        \
        member = DB::ForeignKey(id);                                                                         \
        if (changed)                                                                                         \
            Q_EMIT dataChanged();                                                                            \
    }

// Setters that share one of the two patterns above; a new plain field needs just a line here,
// besides its declaration. The type given must match the member's, or trailerModelAssign fails to
// compile. Keys use the other macro, which compares with the old key's text before overwriting it.
TRAILER_SETTER(setType, const QString &, m_type)
TRAILER_SETTER(setMake, const QString &, m_make)
TRAILER_KEY_SETTER(setOwnerId, m_ownerId)
TRAILER_KEY_SETTER(setLessorId, m_lessorId)
TRAILER_KEY_SETTER(setLesseeId, m_lesseeId)
TRAILER_SETTER(setVin, const QString &, m_vin)
TRAILER_SETTER(setState, const QString &, m_state)
TRAILER_SETTER(setPlate, const QString &, m_plate)
TRAILER_SETTER(setMaxTemperature, const QString &, m_maxTemperature)
TRAILER_SETTER(setMinTemperature, const QString &, m_minTemperature)
TRAILER_SETTER(setWeight, int, m_weight)
TRAILER_SETTER(setUnitNumber, const QString &, m_unitNumber)
TRAILER_SETTER(setComments, const QString &, m_comments)
TRAILER_SETTER(setTruck, const QString &, m_truck)
TRAILER_SETTER(setDriver, const QString &, m_driver)
TRAILER_KEY_SETTER(setCustomerId, m_customerId)
TRAILER_KEY_SETTER(setLocationId, m_locationId)
TRAILER_SETTER(setLocationDate, const QDateTime &, m_locationDate)
TRAILER_SETTER(setPurchaseDate, const QDate &, m_purchaseDate)
TRAILER_SETTER(setActive, bool, m_active)
TRAILER_SETTER(setCargoHeight, int, m_cargoHeight)
TRAILER_SETTER(setCargoLength, int, m_cargoLength)
TRAILER_SETTER(setCargoWidth, int, m_cargoWidth)
TRAILER_SETTER(setRearDoorHeight, int, m_rearDoorHeight)
TRAILER_SETTER(setRearDoorWidth, int, m_rearDoorWidth)
TRAILER_SETTER(setWeightCapacity, int, m_weightCapacity)
TRAILER_SETTER(setRearDoorType, const QString &, m_rearDoorType)
TRAILER_SETTER(setPlatedTrailer, bool, m_platedTrailer)
TRAILER_SETTER(setAirRide, bool, m_airRide)
TRAILER_SETTER(setDockHigh, bool, m_dockHigh)
TRAILER_SETTER(setLiftGate, bool, m_liftGate)
TRAILER_SETTER(setLoadBars, bool, m_loadBars)
TRAILER_SETTER(setPalletJacks, bool, m_palletJacks)
TRAILER_SETTER(setStraps, bool, m_straps)

#undef TRAILER_SETTER
#undef TRAILER_KEY_SETTER

void TrailerModel::setYear(const QString &year)
{
    // Emits yearChanged and not dataChanged. The connected updateYearColor then runs, so a changed
    // year is followed by yearColorChanged as well.
    if (trailerModelAssign(m_year, year))
        Q_EMIT yearChanged(m_year);
}

void TrailerModel::setYearColor(const QString &color)
{
    // A colour set here lasts until the next change of year, when updateYearColor clears it and
    // works it out again.
    if (trailerModelAssign(m_yearColor, color))
        Q_EMIT yearColorChanged(m_yearColor);
}

#include "moc_TrailerModel.cpp"
