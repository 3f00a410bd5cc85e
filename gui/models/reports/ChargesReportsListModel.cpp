/*
 * Turns the service's charges reply into three tables (single charges, sums per driver, grand
 * totals) and exports them as PDF or XLSX. The filters live in members and combo models;
 * calculate() writes them into a query for fetch(), and handleResponse() maps the reply to cells
 * through the column arrays. Changing a date, the charges code, the checked types or the driver
 * list resets the report. The type numbers 1 to 3, the column positions and the enum key names are
 * shared by arrays, filters and queries, so they have to change together.
 */
#include "ChargesReportsListModel.h"

#include "ReportTables.h"

#include "models/drivers/DriverModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

namespace {

using namespace ReportTables;
constexpr auto ChargesReportsListModelNone = SqlTableColumn::None;
constexpr auto ChargesReportsListModelMoney = SqlTableColumn::Money;
constexpr auto ChargesReportsListModelDate = SqlTableColumn::Date;
constexpr auto Subtype = SqlTableColumn::DriverRecurringChargeSubtype;
constexpr int chargesReportsListModelFixed = SqlTableColumn::VisibleByDefault;

// Marks a title for translation without translating it here, since the arrays are built before any
// translator could apply. The context is the same class name that the constructor hands to
// ReportTables::make.
#define CHARGES_TEXT(text) QT_TRANSLATE_NOOP("ChargesReportsListModel", text)

// The last string of an entry is the reply field its cell is read from. Rows are built in the
// order of this array, so moving an entry moves its cell along with its title. The key "driver" is
// the one the constructor passes with the ascending order.
const ReportColumn chargeColumns[] = {
    { CHARGES_TEXT("Driver"), "driver", 150, shown, left, ChargesReportsListModelNone, 2, "driverName" },
    { CHARGES_TEXT("Driver Groups"), "", 150, shown, left, ChargesReportsListModelNone, 2, "driverGroups" },
    { CHARGES_TEXT("Charge ID"), "", 100, shown, left, ChargesReportsListModelNone, 2, "chargeId" },
    { CHARGES_TEXT("Charges Code"), "", 150, shown, left, ChargesReportsListModelNone, 2, "chargesCode" },
    { CHARGES_TEXT("Recurring Charge ID"), "", 170, shown, left, ChargesReportsListModelNone, 2,
        "recurringChargeId" },
    { CHARGES_TEXT("Settlement ID"), "", 120, shown, left, ChargesReportsListModelNone, 2, "settlementId" },
    { CHARGES_TEXT("Date"), "", 130, shown, centred, ChargesReportsListModelDate, 2, "date" },
    { CHARGES_TEXT("Type"), "", 100, shown, left, ChargesReportsListModelNone, 2, "type" },
    { CHARGES_TEXT("Subtype"), "", 150, shown, left, Subtype, 2, "subtype" },
    { CHARGES_TEXT("Invoicing Company"), "", 150, shown, left, ChargesReportsListModelNone, 2,
        "invoicingCompanyName" },
    { CHARGES_TEXT("Expense Account"), "", 150, shown, left, ChargesReportsListModelNone, 2,
        "expenceAccount" },
    { CHARGES_TEXT("Rate"), "", 110, shown, right, ChargesReportsListModelMoney, 2, "rate" },
    { CHARGES_TEXT("Description"), "", 200, shown, left, ChargesReportsListModelNone, 2, "description" },
};

// The three type titles are the charge types' own names (set in the constructor).
ReportColumn chargesReportsListModelDriverColumns[] = {
    { CHARGES_TEXT("Driver"), "driver", 150, shown, left, ChargesReportsListModelNone, 2, "driverName" },
    { CHARGES_TEXT("Driver Groups"), "", 150, shown, left, ChargesReportsListModelNone, 2, "driverGroups" },
    { "", "", 110, shown, right, ChargesReportsListModelMoney, 2, "deduction" },
    { "", "", 150, shown, right, ChargesReportsListModelMoney, 2, "reimbursement" },
    { "", "", 110, shown, right, ChargesReportsListModelMoney, 2, "earnings" },
};

// The dotted fields are looked up as single keys, not as a path into a nested map, so the report
// map has to hold an entry named "totals.deductions" itself. The order deductions, reimbursements,
// earnings is the one typesChanged() counts on.
const ReportColumn chargesReportsListModelTotalColumns[] = {
    { CHARGES_TEXT("Deductions Total"), "", 110, chargesReportsListModelFixed, right,
        ChargesReportsListModelMoney, 2, "totals.deductions" },
    { CHARGES_TEXT("Reimbursements Total"), "", 150, chargesReportsListModelFixed, right,
        ChargesReportsListModelMoney, 2, "totals.reimbursements" },
    { CHARGES_TEXT("Earnings Total"), "", 110, chargesReportsListModelFixed, right,
        ChargesReportsListModelMoney, 2, "totals.earnings" },
};

// Fields whose cells become unsigned numbers although their columns have no type of their own;
// without this list they would be stored as text.
constexpr const char *idFields[] = { "chargeId", "recurringChargeId", "settlementId" };

// Builds one table row by reading each column's field from the reply row. A missing field still
// yields a cell, so that later cells stay under their titles: 0 for ids and money, an invalid
// date, or empty text.
QList<QVariant> chargesReportsListModelRowOf(std::span<const ReportColumn> columns, const QVariantMap &row)
{
    QList<QVariant> values;
    values.reserve(qsizetype(columns.size()));
    for (const ReportColumn &c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const QVariant value = row.value(field);
        // The id test comes first because id columns share the untyped kind with plain text and
        // would otherwise end in the last branch. Dates may arrive as QDate or as ISO text; of the
        // text only the first ten characters count, so "2024-03-05T08:00:00" gives 5 March 2024. A
        // subtype stays the text that the reply holds.
        if (std::find_if(std::begin(idFields), std::end(idFields),
                [&](const char *id) { return field == QLatin1String(id); })
            != std::end(idFields))
            values.append(value.toUInt());
        else if (c.type == ChargesReportsListModelDate)
            values.append(value.metaType().id() == QMetaType::QDate
                    ? value.toDate()
                    : QDate::fromString(value.toString().left(10), Qt::ISODate));
        else if (c.type == ChargesReportsListModelMoney)
            values.append(value.toDouble());
        else
            values.append(value.toString());
    }
    return values;
}

// Keeps the order and the number of the reply's entries. An entry that is not a map converts to an
// empty one and gives a row of default cells.
QList<QList<QVariant>> chargesReportsListModelRowsOf(
    std::span<const ReportColumn> columns, const QList<QVariant> &list)
{
    QList<QList<QVariant>> rows;
    rows.reserve(list.size());
    for (const QVariant &entry : list)
        rows.append(chargesReportsListModelRowOf(columns, entry.toMap()));
    return rows;
}

QString chargesReportsListModelTypeName(const QVariant &value)
{
    return ChargesTypeComboBoxListModel::getTypeName(ChargesTypeComboBoxListModel::Type(value.toInt()));
}

// Gives the enumerator's own name, so 4 becomes "ReimbursementWithout". These names go into the
// queries, which means that renaming an enumerator changes what the service receives. A number
// without an enumerator gives an empty string.
QString subtypeKey(const QVariant &value)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<ChargesReportsListModel::TypeSubtype>().valueToKey(value.toInt()));
}

// The subtypes each charge type offers, in the order the list shows them.
const QList<std::pair<int, QList<ChargesReportsListModel::TypeSubtype>>> &subtypesByType()
{
    using S = ChargesReportsListModel;
    // The numbers 1, 2 and 3 are compared with the checked values of the type list, and the
    // header's visibility getters use the same ones. The list is built once, on first use.
    static const QList<std::pair<int, QList<S::TypeSubtype>>> list {
        { 1, { S::DeductionWithout, S::DeductionEscrow, S::DeductionAdvance } },
        { 2, { S::ReimbursementWithout, S::ReimbursementEscrow } },
        { 3, { S::EarningsWithout, S::EarningsAdvance } },
    };
    return list;
}

} // namespace

ChargesReportsListModel::ChargesReportsListModel(QObject *parent)
    : ReportsModel(parent)
    , m_groups(new MultiComboBoxModel(this))
    , m_types(new MultiComboBoxModel(this))
    , m_subtypes(new MultiComboBoxModel(this))
{
    using Type = ChargesTypeComboBoxListModel::Type;
    // The tables come first, because typesChanged() works on the driver and total tables and is
    // connected further down.
    m_charges = ReportTables::make(this, "ChargesReportsListModel", chargeColumns,
        QStringLiteral("report_charges"), QStringLiteral("driver"), Qt::AscendingOrder);
    // The types' names stand as the titles of their sums.
    static const QByteArray names[] = { ChargesTypeComboBoxListModel::getTypeName(Type::Deduction).toUtf8(),
        ChargesTypeComboBoxListModel::getTypeName(Type::Reimbursement).toUtf8(),
        ChargesTypeComboBoxListModel::getTypeName(Type::Earnings).toUtf8() };
    // Column titles are raw pointers, so the names they point to are static and outlive the
    // constructor. Indexes 2 to 4 are the three sum columns after Driver and Driver Groups; they
    // get their titles before the array is passed to make().
    for (int i = 0; i < 3; ++i)
        chargesReportsListModelDriverColumns[2 + i].title = names[i].constData();
    m_drivers = ReportTables::make(this, "ChargesReportsListModel", chargesReportsListModelDriverColumns,
        QStringLiteral("report_charges_total"), QStringLiteral("driver"), Qt::AscendingOrder);
    m_total = ReportTables::make(this, "ChargesReportsListModel", chargesReportsListModelTotalColumns,
        QStringLiteral("report_charges_general_total"), QString(), Qt::AscendingOrder);
    // The period starts as the service's current day and the 15 days before it: on 20 March it
    // runs from 5 March. The members are set directly, without the resets and signals of the
    // setters.
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
    // The types start unchecked, which typeShown() reads as no filter, so all three sum columns
    // begin visible. The signal is connected only after the loop, so filling the list does not run
    // typesChanged().
    for (const Type type : { Type::Deduction, Type::Reimbursement, Type::Earnings })
        m_types->add(ChargesTypeComboBoxListModel::getTypeName(type), int(type), false);
    connect(m_types, &MultiComboBoxModel::displayTextChanged, this, &ChargesReportsListModel::typesChanged);
    m_groupsLoader = new DriverGroupsLoader(m_groups, this);
    connect(m_groupsLoader, &DriverGroupsLoader::failed, this, &ChargesReportsListModel::error);
    m_groupsLoader->load([] {});
}

QString ChargesReportsListModel::getSubtypeName(TypeSubtype subtype)
{
    switch (subtype) {
    case DeductionWithout:
        return tr("Deduction: (without subtype)");
    case DeductionEscrow:
        return tr("Deduction: Escrow/Security Deposit");
    case DeductionAdvance:
        return tr("Deduction: Advance");
    case ReimbursementWithout:
        return tr("Reimbursement: (without subtype)");
    case ReimbursementEscrow:
        return tr("Reimbursement: Escrow/Security Deposit");
    case EarningsWithout:
        return tr("Earnings: (without subtype)");
    case EarningsAdvance:
        return tr("Earnings: Advance");
    }
    // Reached only by a number that matches no enumerator. The switch has no default, so a
    // compiler can warn when a new enumerator lacks its name.
    return {};
}

// An empty selection means every type. With 1 and 3 checked, typeShown(2) is false; with nothing
// checked it is true.
bool ChargesReportsListModel::typeShown(int type) const
{
    const QVariantList checked = m_types->checkedValues();
    return checked.isEmpty() || checked.contains(type);
}

void ChargesReportsListModel::typesChanged()
{
    // The order here has to match the sum columns of both tables: they start at position 2 in the
    // drivers' table and at 0 in the totals. For reimbursements, i is 1, which hides or shows
    // column 3 there and column 1 here.
    const bool shown[] = { deductionsVisible(), reimbursementsVisible(), earningsVisible() };
    for (int i = 0; i < 3; ++i)
        ReportTables::setColumnHidden(m_drivers, 2 + i, !shown[i]);
    m_drivers->select();
    for (int i = 0; i < 3; ++i)
        ReportTables::setColumnHidden(m_total, i, !shown[i]);
    m_total->select();
    resetReport();
    // One signal serves the three visibility properties, since a single change of the selection
    // can alter several of them.
    Q_EMIT totalValueVisibleChanged();
}

// Rebuilds the subtype choices from the checked types. Types 1 and 3 give five entries, three
// deductions and two earnings; with no type checked the list is empty, unlike typeShown(), where
// that means all. Nothing in this class calls it: it is invoked from outside.
void ChargesReportsListModel::fillSubtype()
{
    // Read before the list is cleared, so that subtypes still on offer keep their check marks.
    // Marks of subtypes whose type was unchecked are dropped.
    const QVariantList wasChecked = m_subtypes->checkedValues();
    m_subtypes->clear();
    const QVariantList types = m_types->checkedValues();
    for (const auto &[type, subtypes] : subtypesByType()) {
        if (!types.contains(type))
            continue;
        for (const TypeSubtype subtype : subtypes)
            m_subtypes->add(getSubtypeName(subtype), int(subtype), wasChecked.contains(int(subtype)));
    }
}

void ChargesReportsListModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    // The report is reset before the signal goes out, so listeners already find the old result
    // gone.
    m_dateFrom = date;
    resetReport();
    Q_EMIT dateFromChanged();
}

void ChargesReportsListModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    resetReport();
    Q_EMIT dateToChanged();
}

void ChargesReportsListModel::setChargesCodeId(const QString &id)
{
    if (m_chargesCodeId == id)
        return;
    m_chargesCodeId = id;
    resetReport();
    Q_EMIT chargesCodeIdChanged();
}

// No reset is needed, because one reply fills both the charges and the drivers' sums. The flag
// only selects which of them an export contains.
void ChargesReportsListModel::setFullReport(bool full)
{
    if (m_fullReport == full)
        return;
    m_fullReport = full;
    Q_EMIT fullReportChanged();
}

// The id is stored as given, and its validity is judged here instead, so both queries leave the
// filter out for an id that is not a valid key.
QString ChargesReportsListModel::chosenCode() const
{
    return DB::ForeignKey(m_chargesCodeId).isValid() ? m_chargesCodeId : QString();
}

void ChargesReportsListModel::clearReport()
{
    for (TableModel *table : { m_charges, m_drivers, m_total })
        table->clear();
}

// Takes a driver only if the id is a number from 1 to 4294967295 and the name is not empty; "0",
// "-3" and "abc" are ignored. An id already listed is ignored too, leaving the existing entry and
// the report untouched.
void ChargesReportsListModel::addItem(const QString &id, const QString &fullName, const QString &payToName)
{
    bool number = false;
    const uint value = id.toUInt(&number);
    if (!number || value == 0 || fullName.isEmpty())
        return;
    for (const Item &item : std::as_const(ListMenuItemsModel::items))
        if (item.id == id)
            return;
    beginResetModel();
    Item item;
    item.id = id;
    item.text = fullName;
    item.extraText = payToName;
    ListMenuItemsModel::items.append(item);
    resetReport();
    endResetModel();
}

bool ChargesReportsListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const bool removed = ReportsModel::removeRows(row, count, parent);
    // A refused removal leaves the list as it was, so the report still fits it and stays.
    if (removed)
        resetReport();
    return removed;
}

void ChargesReportsListModel::addAll()
{
    addAllDrivers(DriverModel::None);
}

void ChargesReportsListModel::addAllCompanyDrivers()
{
    addAllDrivers(DriverModel::Company);
}

void ChargesReportsListModel::addAllOwnerOperators()
{
    addAllDrivers(DriverModel::Owner);
}

void ChargesReportsListModel::addAllLeasePurchaseDrivers()
{
    addAllDrivers(DriverModel::Lease);
}

// Replaces the list with the drivers the service returns for the current filters. The parameter
// names differ from those of calculate(): "chargesTypes" and "chargesSubtypes" here, "types" and
// "subtypes" there.
void ChargesReportsListModel::addAllDrivers(int type)
{
    clearEverything();
    resetReport();
    QList<std::pair<QString, QString>> query;
    // The period goes out only as a pair; if either date is invalid, neither is sent.
    if (m_dateFrom.isValid() && m_dateTo.isValid()) {
        query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
        query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
    }
    if (!chosenCode().isEmpty())
        query.append({ QStringLiteral("chargesCode"), chosenCode() });
    // Each checked value adds its own pair under the same name, so two checked types make the
    // parameter appear twice.
    for (const QVariant &value : m_types->checkedValues())
        query.append({ QStringLiteral("chargesTypes"), chargesReportsListModelTypeName(value) });
    for (const QVariant &value : m_subtypes->checkedValues())
        query.append({ QStringLiteral("chargesSubtypes"), subtypeKey(value) });
    if (type != DriverModel::None)
        query.append({ QStringLiteral("type"),
            QString::fromLatin1(QMetaEnum::fromType<DriverModel::Type>().valueToKey(type)) });
    query.append({ QStringLiteral("report"), QStringLiteral("charges") });

    // The payee goes to the same extra text that addItem() fills from payToName, so entries from
    // both ways look alike.
    listAllItems(QStringLiteral("drivers/short-list"), query, [](Item &item, const QVariantMap &row) {
        item.extraText = row.value(QStringLiteral("payTo")).toString();
    });
}

// Drops the shown result first, then sends the filters. An empty selection of types, subtypes or
// groups adds no parameter at all.
void ChargesReportsListModel::calculate()
{
    resetReport();
    QList<std::pair<QString, QString>> query {
        { QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) },
        { QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) },
    };
    if (!chosenCode().isEmpty())
        query.append({ QStringLiteral("chargesCode"), chosenCode() });
    for (const QVariant &value : m_types->checkedValues())
        query.append({ QStringLiteral("types"), chargesReportsListModelTypeName(value) });
    for (const QVariant &value : m_subtypes->checkedValues())
        query.append({ QStringLiteral("subtypes"), subtypeKey(value) });
    for (const QVariant &value : m_groups->checkedValues())
        query.append({ QStringLiteral("driverGroupsIds"), value.toString() });
    fetch(QStringLiteral("driver/charge"), query);
}

// An empty report object ends the handling early, leaving the tables and the export switch as they
// are.
void ChargesReportsListModel::handleResponse(const HttpResult &result)
{
    const QVariantMap report = reportObject(result);
    if (report.isEmpty())
        return;
    const QList<QVariant> charges = report.value(QStringLiteral("fullReport")).toList();
    const QList<QVariant> drivers = report.value(QStringLiteral("shortReport")).toList();
    m_charges->setDataSet(chargesReportsListModelRowsOf(chargeColumns, charges));
    m_drivers->setDataSet(chargesReportsListModelRowsOf(chargesReportsListModelDriverColumns, drivers));
    // The summary needs rows in at least one of the lists. The export below is enabled for any
    // report that is not empty, even one without charges.
    setSummaryEnabled(!charges.isEmpty() || !drivers.isEmpty());
    // The totals are fields of the report object itself, so the whole object is read as a single
    // row.
    m_total->setDataSet({ chargesReportsListModelRowOf(chargesReportsListModelTotalColumns, report) });
    setExportEnabled(true);
}

void ChargesReportsListModel::reportToPdf(
    const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport)
{
    // Has to run before builder() is dereferenced; it also takes over the callback.
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &pdf = *builder();
    pdf.title(tr("Driver Charges Report"), m_dateFrom, m_dateTo);
    // A complete report prints both tables whatever m_fullReport says. Otherwise the flag picks
    // one: the charges when set, the drivers' sums when not. The grand totals follow in each case.
    if (completeReport) {
        pdf.bigText(tr("Report:")).table(m_charges).newLine();
        pdf.bigText(tr("Total by Drivers:")).table(m_drivers).newLine();
    } else if (m_fullReport) {
        pdf.bigText(tr("Report:")).table(m_charges);
    } else {
        pdf.newLine().bigText(tr("Total by Drivers:")).table(m_drivers).newLine();
    }
    pdf.newLine().bigText(tr("Total:")).table(m_total).newLine();
    pdf.printToPdf(fileUrl, QPageLayout::Landscape, 0);
}

// Writes the one table chosen by m_fullReport, then the totals; there is no variant with both as
// in the PDF.
QByteArray ChargesReportsListModel::reportToXlsx()
{
    XlsxReportBuilder xlsx;
    if (m_fullReport)
        xlsx.table(tr("Report"), m_charges);
    else
        xlsx.table(tr("Total by Drivers"), m_drivers);
    xlsx.table(tr("Total"), m_total);
    return xlsx.generate();
}

#undef CHARGES_TEXT

#include "moc_ChargesReportsListModel.cpp"
