/*
 * Serves two trailer reports, released and unreleased, with one class whose m_released flag picks
 * the columns, the table's name, the request path and the export rule. select() empties the table
 * and sends the filters, then handleResponse() turns the parsed rows into cells in column order. A
 * subclass supplies the title, the translation context and, if its report has one, the period.
 */
#include "TrailerReleaseReport.h"

#include "ReportTables.h"

#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>

namespace {

using namespace ReportTables;

// The titles are translated in the context of the model's own class.
#define TRAILER_COLUMNS(context)                                                                              \
    { QT_TRANSLATE_NOOP(context, "Driver"), "", 150, shown, left, SqlTableColumn::None, 2, "driverName" },       \
        { QT_TRANSLATE_NOOP(context, "Co-driver"), "", 150, shown, left, SqlTableColumn::None, 2, "coDriverName" }, \
        { QT_TRANSLATE_NOOP(context, "Truck"), "", 150, shown, left, SqlTableColumn::None, 2, "truckUnitNumber" }, \
        { QT_TRANSLATE_NOOP(context, "Trailer"), "trailer", 150, shown, left, SqlTableColumn::None, 2,           \
            "trailerUnitNumber" },                                                                            \
        { QT_TRANSLATE_NOOP(context, "Type"), "", 150, shown, left, SqlTableColumn::None, 2, "type" },            \
        { QT_TRANSLATE_NOOP(context, "Location"), "", 150, shown, left, SqlTableColumn::None, 2, "locationName" }, \
        { QT_TRANSLATE_NOOP(context, "Address"), "", 175, shown, left, SqlTableColumn::None, 2, "locationAddress" }, \
        { QT_TRANSLATE_NOOP(context, "Pickup Date"), "", 110, shown, centred, SqlTableColumn::Date, 2, "pickupDate" }, \
        { QT_TRANSLATE_NOOP(context, "Delivery Date"), "", 110, shown, centred, SqlTableColumn::Date, 2,         \
            "deliveryDate" }

const ReportColumn unreleasedColumns[] = { TRAILER_COLUMNS("UnreleasedTrailersReportModel") };
// The nine shared columns come first and the two release columns follow, so a row has eleven cells
// here and nine in the unreleased report.
const ReportColumn releasedColumns[] = { TRAILER_COLUMNS("ReleasedTrailersReportModel"),
    { QT_TRANSLATE_NOOP("ReleasedTrailersReportModel", "Released Date"), "", 110, shown, centred,
        SqlTableColumn::Date, 2, "dateReleased" },
    { QT_TRANSLATE_NOOP("ReleasedTrailersReportModel", "Trailer Released User"), "", 170, shown, left,
        SqlTableColumn::None, 2, "userReleased" } };

// A span lets two arrays of different lengths share one return type, and both arrays are static,
// so the view stays valid. The constructor and handleResponse() both ask here with the same flag,
// which keeps the cells in step with the table's columns.
std::span<const ReportColumn> trailerReleaseReportColumnsOf(bool released)
{
    if (released)
        return releasedColumns;
    return unreleasedColumns;
}

} // namespace

// Only the pointer to the context is kept, and it is read again at each answer and PDF. The caller
// must pass a string that outlives the object, such as a literal.
TrailerReleaseReport::TrailerReleaseReport(QObject *parent, const char *context, bool released)
    : ReportsModel(parent)
    , m_context(context)
    , m_released(released)
    , m_table(ReportTables::make(this, context, trailerReleaseReportColumnsOf(released),
          released ? QStringLiteral("report_released_trailers")
                   : QStringLiteral("report_unreleased_trailers"),
          QStringLiteral("trailer"), Qt::AscendingOrder))
{
    // These reports are narrowed by coordinator, type and search text, not by listed items.
    sendItemIds = false;
}

void TrailerReleaseReport::setDispatcherID(const QString &id)
{
    if (m_dispatcherID == id)
        return;
    m_dispatcherID = id;
    clear();
}

void TrailerReleaseReport::setTrailerType(int type)
{
    if (m_trailerType == type)
        return;
    m_trailerType = type;
    clear();
}

void TrailerReleaseReport::setDispatcherName(const QString &name)
{
    m_dispatcherName = name;
}

void TrailerReleaseReport::setTrailer(const QString &text)
{
    m_trailer = text;
}

void TrailerReleaseReport::clearReport()
{
    m_table->clear();
}

void TrailerReleaseReport::select()
{
    // Emptied before the request goes out, so the previous result isn't shown while the answer is
    // awaited or after a failure.
    clear();
    QList<std::pair<QString, QString>> query { { QStringLiteral("trailerType"), QString::number(m_trailerType) } };
    // Adds nothing unless the subclass overrides it.
    addPeriod(query);
    // The type is sent with each request, but the coordinator and the search text only when they
    // are set.
    if (DB::ForeignKey(m_dispatcherID).isValid())
        query.append({ QStringLiteral("coordinatorId"), m_dispatcherID });
    if (!m_trailer.isEmpty())
        query.append({ QStringLiteral("trailerSearch"), m_trailer });
    fetch(m_released ? QStringLiteral("trailer/released") : QStringLiteral("trailer/unReleased"), query);
}

void TrailerReleaseReport::handleResponse(const HttpResult &result)
{
    // A failure is passed on through the signal and leaves the table as select() left it, empty.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    const QString loaded = QCoreApplication::translate(m_context, "Loaded");
    const QString empty = QCoreApplication::translate(m_context, "Empty");
    QList<QList<QVariant>> rows;
    if (result.parser) {
        // The parser is read like a cursor, and an empty map marks its end.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            QList<QVariant> values;
            for (const ReportColumn &c : trailerReleaseReportColumnsOf(m_released)) {
                // A date keeps only the first ten characters of its text, so "2024-03-05T14:30:00"
                // gives 5 March 2024, and an empty text gives a null date.
                const QVariant value = row.value(QString::fromLatin1(c.field));
                // Recognised by its key, because its column type is None, as for plain text. The
                // value is read as true or false and shown as a word.
                if (qstrcmp(c.field, "type") == 0)
                    values.append(value.toBool() ? loaded : empty);
                else if (c.type == SqlTableColumn::Date)
                    values.append(value.toString().isEmpty() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate));
                else
                    values.append(value.toString());
            }
            rows.append(values);
        }
    }
    setSummaryEnabled(!rows.isEmpty());
    m_table->setDataSet(rows);
    // The unreleased list can be exported also when it is empty.
    setExportEnabled(!m_released || !rows.isEmpty());
}

void TrailerReleaseReport::reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool)
{
    initHtmlReportBuilder(std::move(done));
    HtmlReportBuilder &report = *builder();
    addTitle(report);
    // The same test as in select(), so the line is printed when the coordinator also narrows the
    // request. The name is escaped because an ampersand or angle bracket in it would be read as
    // HTML.
    if (DB::ForeignKey(m_dispatcherID).isValid()) {
        report.html(QStringLiteral("%1: %2<br>")
                        .arg(QCoreApplication::translate(m_context, "Coordinator"), m_dispatcherName.toHtmlEscaped()))
            .newLine();
    }
    report.bigText(QCoreApplication::translate(m_context, "Report:")).table(m_table);
    report.printToPdf(fileUrl, QPageLayout::Portrait, 0);
}

QByteArray TrailerReleaseReport::reportToXlsx()
{
    return TableConverter::table2xlsx(m_table);
}

#undef TRAILER_COLUMNS

#include "moc_TrailerReleaseReport.cpp"
