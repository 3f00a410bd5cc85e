/*
 * Backs the edit page of one inspection record: it fills the drop-down lists, sets up four child
 * tables and defines the record's setters. The constructor does the wiring, taking the text of
 * each list row from the name functions below, so a row always pairs a translated text with the
 * integer value of its enumerator. Files and comments receive only their columns here, while
 * violations and tickets also go through a common helper for sorting, table name and row limit.
 * The accessors then hand out these same objects under their base types, and macros generate the
 * setters for the plain fields and the record keys.
 */
#include "InspectionModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordSetters.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/db/KeyRules.h"

#include <QCoreApplication>

namespace {

using InspectionModelT = SqlTableColumn;
using TabTables::centre;
using TabTables::left;
using TabTables::right;

// A column of the violations table: a precision and a tool tip of its own.
SqlTableColumn *violationColumn(const char *title, const char *key, int width, int attributes,
    Qt::Alignment alignment, InspectionModelT::Type type, int precision = 2, const char *toolTip = nullptr)
{
    // The title and tool tip arrive as plain literals and are translated here, under the same
    // "InspectionModel" context that the QT_TRANSLATE_NOOP marks carry; with a different context
    // the lookup would miss and the English text would show. The attributes come as an int, which
    // QFlags does not accept implicitly, hence fromInt. A column without a tool tip gets an empty
    // string.
    return new SqlTableColumn(InspectionModelT::AUTO_ID,
        QCoreApplication::translate("InspectionModel", title), QString::fromLatin1(key), width,
        QFlags<InspectionModelT::Attribute>::fromInt(attributes), alignment, type, precision,
        toolTip ? QCoreApplication::translate("InspectionModel", toolTip) : QString(), 0);
}

// Builds the columns of the violations table on the heap, without a parent; the constructor passes
// the result straight to inspectionModelConfigure, which gives it to the table.
ColumnsModel *violationColumns()
{
    // Columns are added in the order of this list. The precision parameter stands before the tool
    // tip, so a column that wants a tool tip has to state a precision too: "OOS" and "IEP" pass 0
    // for that place, while "Certify" stops at its type and gets precision 2 and no tool tip.
    auto *columns = new ColumnsModel;
    for (SqlTableColumn *column : { violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "ID"), "id", 50, 13,
                                        left, InspectionModelT::None),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Unit"), "unit", 110, 9, left,
                 InspectionModelT::InspectionViolationUnit),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Violation Code"), "violationCode", 130, 9,
                 left, InspectionModelT::None),
             // The roadside meaning: the unit or driver was put out of service.
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "OOS"), "oos", 100, 9, centre,
                 InspectionModelT::YesNo, 0, QT_TRANSLATE_NOOP("InspectionModel", "Out of Service")),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Violation Category"), "violationCategory",
                 160, 9, left, InspectionModelT::None),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Violation Discovered"),
                 "violationDiscovered", 160, 9, left, InspectionModelT::None),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "State Citation Number"),
                 "stateCitationNumber", 160, 9, left, InspectionModelT::None),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "State Citation Result"),
                 "stateCitationResult", 150, 9, left, InspectionModelT::None),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Certify"), "certify", 100, 9, centre,
                 InspectionModelT::YesNo),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "Post Crash"), "postCrash", 100, 9, centre,
                 InspectionModelT::YesNo),
             violationColumn(QT_TRANSLATE_NOOP("InspectionModel", "IEP"), "iep", 100, 9, left,
                 InspectionModelT::None, 0,
                 QT_TRANSLATE_NOOP("InspectionModel", "Intermodal Equipment Provider")) })
        columns->addColumn(column);
    return columns;
}

// Common setup of the violations and tickets tables. The state key and the table name are separate
// arguments because they may differ: violations use "inspection_violations" for both, tickets use
// "inspection_tickets" and "tickets".
void inspectionModelConfigure(
    HttpTableListModel *table, ColumnsModel *columns, const char *stateKey, const char *tableName)
{
    table->setColumns(columns, QString::fromLatin1(stateKey), true);
    // The sort names a column key, so column sets passed in here need an "id" column; both current
    // ones have it. Descending order puts the highest id at the top.
    table->setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    table->setTable(QString::fromLatin1(tableName));
    table->setLimitCount(25);
}

} // namespace

// The lists and tables are all created with this object as their parent, so Qt deletes them
// together with it and no destructor has to do so. Texts are translated while the constructor
// runs, which means a translator has to be installed before the model is created.
InspectionModel::InspectionModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/InspectionPage.qml"), parent)
    , m_courtResultsModel(new ComboBoxListModel(this))
    , m_statusModel(new ComboBoxListModel(this))
    , m_levelsModel(new ComboBoxListModel(this))
    , m_sourceModel(new ComboBoxListModel(this))
    , m_dataQStatusModel(new ComboBoxListModel(this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("inspection_files"), this))
    , m_commentsModel(new CommentsListHttpModel(QStringLiteral("inspection_comments"), this))
    , m_violationsModel(new HttpTableListModel(QStringLiteral("inspection_violations"), this))
    , m_ticketsModel(new HttpTableListModel(QStringLiteral("inspection_tickets"), this))
{
    // The row for "nothing chosen" shows a single space and carries the value 0. It is added by
    // hand because the name functions return an empty string for the unset enumerators. The status
    // list gets no such row, so it offers only real statuses.
    const QString blank = QStringLiteral(" ");
    m_courtResultsModel->addItem(blank, 0);
    for (const CourtResult r :
        { NotGuiltyOrDismissed, ConvincedOfDifferentCharge, ConvincedOfOriginalCharge })
        m_courtResultsModel->addItem(getCourtResultName(r), int(r));
    // "Close" before "Pending", as the lists have always shown them.
    for (const Status s : { Open, Close, Pending })
        m_statusModel->addItem(getStatusName(s), int(s));
    // The loop walks the integer values from Full to Enhanced, so the levels must stay contiguous
    // and in that order. A new level placed after Enhanced would not be listed until the upper
    // bound is moved, and a gap in the values would add a row with an empty text.
    m_levelsModel->addItem(blank, 0);
    for (int l = Full; l <= Enhanced; ++l)
        m_levelsModel->addItem(getInspectionLevelName(InspectionLevel(l)), l);
    // Source is a scoped enum, so it needs explicit casts both ways: to int for counting and for
    // the row's value, and back to Source for the name. The bounds rule of the levels loop holds
    // here as well.
    m_sourceModel->addItem(blank, 0);
    for (int s = int(Source::FmcaDownload); s <= int(Source::Other); ++s)
        m_sourceModel->addItem(getSourceName(Source(s)), s);
    // Rows follow the numeric order of the enumerators, not the order of the cases in
    // getDataQStatusName. Renumbering DataQStatus would therefore reorder the drop-down and change
    // the values it carries.
    m_dataQStatusModel->addItem(blank, 0);
    for (int s = int(DataQStatus::Open); s <= int(DataQStatus::ClosedWithAction); ++s)
        m_dataQStatusModel->addItem(getDataQStatusName(DataQStatus(s)), s);

    using TabTables::Column;
    // Titles are only marked for translation here; the context given as the first argument has to
    // match the one in the marks. The second string of each row is the column's key, not a text
    // for the user.
    m_filesModel->initColumns(TabTables::columns("InspectionModel",
        { { QT_TRANSLATE_NOOP("InspectionModel", "ID"), "id", 50, 13, left, InspectionModelT::None },
            { QT_TRANSLATE_NOOP("InspectionModel", "Date"), "date", 130, 9, centre,
                InspectionModelT::DateTime },
            { QT_TRANSLATE_NOOP("InspectionModel", "Name"), "name", 250, 13, left, InspectionModelT::None },
            { QT_TRANSLATE_NOOP("InspectionModel", "Comments"), "comments", 500, 9, left,
                InspectionModelT::None } }));
    // Both the author and the last editor of a comment have a name and a date column, so an edited
    // comment can be told from an untouched one.
    m_commentsModel->initColumns(TabTables::columns("InspectionModel",
        { { QT_TRANSLATE_NOOP("InspectionModel", "ID"), "id", 50, 13, left, InspectionModelT::None },
            { QT_TRANSLATE_NOOP("InspectionModel", "Date"), "date", 130, 9, centre,
                InspectionModelT::DateTime },
            { QT_TRANSLATE_NOOP("InspectionModel", "Created By"), "createdByName", 100, 9, left,
                InspectionModelT::None },
            { QT_TRANSLATE_NOOP("InspectionModel", "User Type"), "userType", 110, 9, centre,
                InspectionModelT::UserType },
            { QT_TRANSLATE_NOOP("InspectionModel", "Modified By"), "modifiedByName", 110, 9, centre,
                InspectionModelT::None },
            { QT_TRANSLATE_NOOP("InspectionModel", "Modified Date"), "modifiedDate", 110, 9, centre,
                InspectionModelT::DateTime },
            { QT_TRANSLATE_NOOP("InspectionModel", "Comments"), "comments", 500, 13, left,
                InspectionModelT::None } }));
    // The columns come from violationColumns rather than TabTables::columns because two of them
    // need a tool tip and a precision, which the rows given to TabTables::columns here do not
    // carry.
    inspectionModelConfigure(
        m_violationsModel, violationColumns(), "inspection_violations", "inspection_violations");
    // The ticket rows repeat the key "violationCode" that the violations table uses, under the
    // shorter title "Violation #".
    inspectionModelConfigure(m_ticketsModel,
        TabTables::columns("InspectionModel",
            { { QT_TRANSLATE_NOOP("InspectionModel", "ID"), "id", 50, 13, left, InspectionModelT::None },
                { QT_TRANSLATE_NOOP("InspectionModel", "Ticket #"), "ticketNumber", 130, 9, left,
                    InspectionModelT::None },
                { QT_TRANSLATE_NOOP("InspectionModel", "Status"), "status", 150, 9, left,
                    InspectionModelT::TicketStatus },
                { QT_TRANSLATE_NOOP("InspectionModel", "DOT Recordable"), "dot", 60, 9, centre,
                    InspectionModelT::YesNo },
                { QT_TRANSLATE_NOOP("InspectionModel", "State"), "state", 70, 9, left,
                    InspectionModelT::None },
                { QT_TRANSLATE_NOOP("InspectionModel", "Amount"), "amount", 200, 9, right,
                    InspectionModelT::Money },
                { QT_TRANSLATE_NOOP("InspectionModel", "Violation #"), "violationCode", 120, 9, left,
                    InspectionModelT::None } }),
        "inspection_tickets", "tickets");
}

// The switch has no default, so a compiler with switch warnings on can point out a status added
// without a text. A value outside the enumerators, for example one cast from an integer, falls
// through to the empty string.
QString InspectionModel::getStatusName(InspectionModel::Status status)
{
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

// Empty has a case of its own, which keeps the switch complete, and yields an empty string like an
// unknown value does.
QString InspectionModel::getCourtResultName(InspectionModel::CourtResult result)
{
    switch (result) {
    case NotGuiltyOrDismissed:
        return tr("Not Guilty / Dismissed");
    case ConvincedOfDifferentCharge:
        return tr("Convicted of a Different Charge");
    case ConvincedOfOriginalCharge:
        return tr("Convicted of a Original Charge");
    case Empty:
        break;
    }
    return QString();
}

// Called with a cast integer by the loop that fills the levels list, so each value from Full to
// Enhanced needs a case here to get a readable row.
QString InspectionModel::getInspectionLevelName(InspectionModel::InspectionLevel level)
{
    switch (level) {
    case Full:
        return tr("Full");
    case Walkaround:
        return tr("Walkaround");
    case DriverOnly:
        return tr("Driver only");
    case Special:
        return tr("Special Inspection");
    case VehicleOnly:
        return tr("Vehicle only");
    case Enhanced:
        return tr("Enhanced Inspection");
    case None:
        break;
    }
    return QString();
}

// None gives an empty text; the source list shows its own blank row for that state instead.
QString InspectionModel::getSourceName(InspectionModel::Source source)
{
    switch (source) {
    case Source::FmcaDownload:
        return tr("FMCSA Download");
    case Source::Manual:
        return tr("Manual");
    case Source::Other:
        return tr("Other");
    case Source::None:
        break;
    }
    return QString();
}

// Three of the texts are longer than their enumerator names suggest, Pending for instance reads
// "Pending Requestor Response", so the same word differs from the Pending of getStatusName.
QString InspectionModel::getDataQStatusName(InspectionModel::DataQStatus status)
{
    switch (status) {
    case DataQStatus::Open:
        return tr("Open");
    case DataQStatus::OpenInReview:
        return tr("Open in Review");
    case DataQStatus::Pending:
        return tr("Pending Requestor Response");
    case DataQStatus::Forwarded:
        return tr("Forwarded to Another Office for Resolution");
    case DataQStatus::ClosedWithNoAction:
        return tr("Closed with no Action Taken");
    case DataQStatus::ClosedWithAction:
        return tr("Closed with Action Taken");
    case DataQStatus::None:
        break;
    }
    return QString();
}

// The accessors return base class pointers, and that conversion needs the full definition of the
// concrete model, which the includes of this file supply. The objects stay owned by this model, so
// callers must not delete them.
QAbstractListModel *InspectionModel::courtResultsModel() const
{
    return m_courtResultsModel;
}
QAbstractListModel *InspectionModel::statusModel() const
{
    return m_statusModel;
}
QAbstractListModel *InspectionModel::inspectionLevelsModel() const
{
    return m_levelsModel;
}
QAbstractListModel *InspectionModel::sourceModel() const
{
    return m_sourceModel;
}
QAbstractListModel *InspectionModel::dataQStatusModel() const
{
    return m_dataQStatusModel;
}
// The four tables are likewise handed out as TableModel, which hides from the caller that files
// and comments have classes of their own.
TableModel *InspectionModel::filesModel() const
{
    return m_filesModel;
}
TableModel *InspectionModel::commentsModel() const
{
    return m_commentsModel;
}
TableModel *InspectionModel::violationsModel() const
{
    return m_violationsModel;
}
TableModel *InspectionModel::ticketsModel() const
{
    return m_ticketsModel;
}

// Local shorthands that fix the class name for the shared setter macros; they are undefined again
// after the list so that the names do not reach further. A type with a bare comma in it, such as a
// two-argument template, would be split into two macro arguments.
#define INSPECTION_SETTER(setter, type, member) FERROW_RECORD_SETTER(InspectionModel, setter, type, member)
// The variant for record keys takes no type argument, so all key setters get theirs from the
// shared macro.
#define INSPECTION_KEY_SETTER(setter, member) FERROW_RECORD_KEY_SETTER(InspectionModel, setter, member)

// Each line defines one member function, so its name and parameter type must agree with the class
// declaration. Strings and dates go by const reference, while flags, enums and the amount go by
// value. A new field belongs in this list, or in the key group at its end when it refers to
// another record.
INSPECTION_SETTER(setReportNumber, const QString &, m_reportNumber)
INSPECTION_SETTER(setState, const QString &, m_state)
INSPECTION_SETTER(setDate, const QDate &, m_date)
INSPECTION_SETTER(setCourtDate, const QDate &, m_courtDate)
INSPECTION_SETTER(setCourtMember, bool, m_courtMember)
INSPECTION_SETTER(setDeductible, bool, m_deductible)
INSPECTION_SETTER(setStatus, InspectionModel::Status, m_status)
INSPECTION_SETTER(setCourtResult, InspectionModel::CourtResult, m_courtResult)
INSPECTION_SETTER(setLevel, InspectionModel::InspectionLevel, m_level)
INSPECTION_SETTER(setAmount, double, m_amount)
INSPECTION_SETTER(setDatePosted, const QDate &, m_datePosted)
INSPECTION_SETTER(setDateReceived, const QDate &, m_dateReceived)
INSPECTION_SETTER(setDateVerified, const QDate &, m_dateVerified)
INSPECTION_SETTER(setDateSubmittedToDataQ, const QDate &, m_dateSubmittedToDataQ)
INSPECTION_SETTER(setDataQReviewDate, const QDate &, m_dataQReviewDate)
INSPECTION_SETTER(setReplyDueDate, const QDate &, m_replyDueDate)
INSPECTION_SETTER(setSource, InspectionModel::Source, m_source)
INSPECTION_SETTER(setDataQStatus, InspectionModel::DataQStatus, m_dataQStatus)
INSPECTION_KEY_SETTER(setDriverId, m_driverId)
INSPECTION_KEY_SETTER(setTruckId, m_truckId)
INSPECTION_KEY_SETTER(setTrailerId, m_trailerId)
INSPECTION_KEY_SETTER(setCompanyId, m_companyId)
INSPECTION_KEY_SETTER(setDefenderId, m_defenderId)
INSPECTION_KEY_SETTER(setAccidentId, m_accidentId)
INSPECTION_KEY_SETTER(setReceivedBy, m_receivedBy)
INSPECTION_KEY_SETTER(setVerifiedBy, m_verifiedBy)

#undef INSPECTION_SETTER
#undef INSPECTION_KEY_SETTER

#include "moc_InspectionModel.cpp"
