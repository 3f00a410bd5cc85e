/*
 * Checks the dispatch report model in two ways: with rows handed to it directly, for what its
 * tables show, sort and refuse, and with requests to a local service, for the query sent and the
 * totals that come back. The model keeps a list of coordinators beside tables of orders, truck
 * totals, coordinator totals and a grand total, and several tests check which changes clear the
 * shown orders. Cells are found by column title and read as displayed text, which number() turns
 * back into figures. Exports are judged by the workbook's cells and the generated HTML.
 */
#include "XlsxWorkbook.h"
#include "common/SessionFixture.h"
#include "models/reports/DispatchReportsTableModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "models/tables/TableValueFormatter.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
// Upper limits in milliseconds; the longer one is for PDF printing.
constexpr int waitMs = 20000;
constexpr int printWaitMs = 120000;

// The report with its protected export at hand.
class Dispatch : public DispatchReportsTableModel
{
public:
    using DispatchReportsTableModel::reportToXlsx;
};

// Splits a query into decoded pairs, keeping their order and repeated names: "ids=12&ids=15" gives
// two entries. This lets a test compare a whole query with an exact list.
QList<std::pair<QString, QString>> itemsOf(const QString &query)
{
    QList<std::pair<QString, QString>> out;
    for (const auto &[name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}

// Finds a column by its title, so the tests do not depend on the order of columns; the result is
// -1 when no column has that title.
int column(const TableModel &table, const QString &title)
{
    for (int c = 0; c < table.columnCount(); ++c)
        // The title stands above the header's total and average lines.
        if (table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0)
            == title)
            return c;
    return -1;
}

QVariant cell(const TableModel &table, int row, const QString &title, int role = Qt::DisplayRole)
{
    return table.index(row, column(table, title)).data(role);
}

// A money or number text as a number ("$1,234.50" gives 1234.5).
double number(QString text)
{
    // Currency signs and thousands separators go, while the point and the minus stay. A text
    // without digits, such as an empty cell, becomes 0 and adds nothing to a sum.
    text.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
    return text.toDouble();
}

// Makes a sample row for fillDispatchReports(). An invalid orderId leaves the key out altogether
// instead of storing an empty value, which gives the case of a row without an order.
QVariantMap orderRow(const QString &type, const QVariant &orderId)
{
    QVariantMap row { { "coordinatorName", "Cora Coordinator" }, { "truckUnitNumber", "101" },
        { "orderType", type }, { "rate", 1000.5 }, { "total", 1100.0 },
        { "dateFrom", "2026-03-02T08:00:00" } };
    if (orderId.isValid())
        row.insert("orderId", orderId);
    return row;
}
} // namespace

// The dispatch report against the local service's demo: Northwind's orders
// dispatched by Cora Coordinator.
class TestRevenueReports : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    QTemporaryDir folder;
    LocalServer &server() { return session->server(); }

    // Gives the items of the latest request to the path. When none was logged, the placeholder
    // pair makes a comparison fail with a readable difference, which an empty list could not tell
    // from a request without a query.
    QList<std::pair<QString, QString>> lastQuery(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        return log.isEmpty() ? QList<std::pair<QString, QString>> { { "none", "" } }
                             : itemsOf(log.last().toMap().value("query").toString());
    }

    // Progress below zero means idle, so this is also true for a report that was not started or
    // that failed. coraReport() therefore checks exportEnabled() as well.
    static bool answered(ReportsModel &report)
    {
        return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
    }

    // Cora's report of the last weeks, as the page asks it.
    bool coraReport(Dispatch &report)
    {
        // The list is filled by a request of its own, so the rows have to be awaited before
        // select() can ask for their orders.
        report.addAll();
        if (!QTest::qWaitFor([&] { return report.rowCount() > 0; }, waitMs))
            return false;
        // Widens the range from the default 15 days back to 60, so that more of the demo's orders
        // fall into it.
        report.setDateFrom(DateHelper::currentServerDate().addDays(-60));
        report.select();
        return answered(report) && report.exportEnabled();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        Timing::setScale(1); // PDF printing keeps its real time limit
        QVERIFY(folder.isValid());
    }

    // Runs before each test and data row, so lastQuery() and the request counts see only what the
    // current one has sent.
    void init() { server().clearRequestLog(); }

    void requestOfTwoCoordinators()
    {
        Dispatch report;
        // A new report covers the 15 days up to the server's current date, not the date of the
        // machine running the test.
        QCOMPARE(report.dateTo(), DateHelper::currentServerDate());
        QCOMPARE(report.dateFrom(), report.dateTo().addDays(-15));
        report.addItem("12", "Ann");
        report.addItem("15", "Ben");
        report.select();
        // Progress is 0 as soon as select() returns, so answered() cannot mistake the report for
        // an idle one.
        QCOMPARE(report.progress(), 0);
        QVERIFY(answered(report));
        const QString from = report.dateFrom().toString(Qt::ISODate);
        const QString to = report.dateTo().toString(Qt::ISODate);
        // The comparison covers the order of the items too: first the modes and dates, then one
        // "ids" item per coordinator in the order they were added. The two flags show the modes a
        // new report starts with.
        const QList<std::pair<QString, QString>> expected { { "byDelivery", "true" }, { "dateFrom", from },
            { "dateTo", to }, { "byOrder", "false" }, { "ids", "12" }, { "ids", "15" } };
        QCOMPARE(lastQuery("reports/dispatch"), expected);
    }

    void refusedCoordinators_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("id 0") << "0"
                              << "Zero";
        QTest::newRow("not a number") << "7a"
                                      << "Letters";
        // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit value.
        QTest::newRow("past the range") << "4294967296"
                                        << "Large";
        QTest::newRow("empty name") << "8"
                                    << "";
        // The id alone decides what counts as a repeat: 5 is refused although its name differs
        // from the listed one.
        QTest::newRow("already listed") << "5"
                                        << "Again";
    }

    // A refused coordinator leaves the list and the shown report as they are.
    void refusedCoordinators()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        Dispatch report;
        report.addItem("5", "Listed");
        report.fillDispatchReports({ orderRow("General", 10) });
        report.addItem(id, name);
        QCOMPARE(report.rowCount(), 1);
        QCOMPARE(report.reportModel()->rowCount(), 1);
        // The counterpart to the refusals: a valid id is appended at index 1, starts unchecked and
        // clears the shown orders. It proves that the checks above did not pass merely because
        // addItem() leaves the report alone.
        report.addItem("9", "New");
        QCOMPARE(report.rowCount(), 2);
        QCOMPARE(report.index(1).data(ListMenuItemsModel::TextRole).toString(), "New");
        QVERIFY(!report.index(1).data(ListMenuItemsModel::CheckedRole).toBool());
        QCOMPARE(report.reportModel()->rowCount(), 0);
    }

    void typesAndOrderIds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("orderId");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint>("opens");
        QTest::newRow("general") << "General" << QVariant(41) << "General" << 41u;
        QTest::newRow("suborder") << "Suborder" << QVariant(42) << "Suborder" << 42u;
        // "None" and types the report does not know are shown as an empty cell, but the order
        // behind the row can still be opened if it has an id.
        QTest::newRow("none") << "None" << QVariant(43) << "" << 43u;
        QTest::newRow("unknown type, no order") << "Freight" << QVariant() << "" << 0u;
    }

    void typesAndOrderIds()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, orderId);
        QFETCH(QString, shown);
        QFETCH(uint, opens);
        Dispatch report;
        report.fillDispatchReports({ orderRow(type, orderId) });
        const TableModel &orders = *report.reportModel();
        QCOMPARE(cell(orders, 0, "Type").toString(), shown);
        QCOMPARE(report.orderId(0), opens);
        // There is one row, so 1 and -1 lie just outside the table; both give 0, the same value as
        // a row without an order.
        QCOMPARE(report.orderId(1), 0u);
        QCOMPARE(report.orderId(-1), 0u);
    }

    // Pickups keep their time: rows of one day sort by the moment.
    void pickupsSortByTime()
    {
        Dispatch report;
        QVariantMap late = orderRow("General", 2);
        late.insert("dateFrom", "2026-03-02T17:30:00");
        QVariantMap early = orderRow("General", 1);
        early.insert("dateFrom", "2026-03-02T06:15:00");
        report.fillDispatchReports({ late, early });
        TableModel &orders = *report.reportModel();
        orders.sort(column(orders, "Pickup Date"), Qt::AscendingOrder);
        // The later pickup was put in first, so order 1 on top can only come from sorting by time,
        // as both rows share a date. It also shows that orderId() follows the row as sorted, not
        // as filled in.
        QCOMPARE(report.orderId(0), 1u);
        orders.sort(column(orders, "Pickup Date"), Qt::DescendingOrder);
        QCOMPARE(report.orderId(0), 2u);
    }

    // Only the truck totals offer the summary.
    void summaryNeedsTruckRows()
    {
        Dispatch report;
        report.fillDispatchReports({ orderRow("General", 1) });
        // Order rows are present but the truck totals are empty, which must not be enough; a
        // single truck row then turns the summary on.
        report.fillDispatchTotal({});
        QVERIFY(!report.summaryEnabled());
        report.fillDispatchTotal({ QVariantMap { { "truckUnitNumber", "101" } } });
        QVERIFY(report.summaryEnabled());
    }

    void invalidDates()
    {
        Dispatch report;
        report.fillDispatchReports({ orderRow("General", 1) });
        const QDate to = report.dateTo();
        QSignalSpy changed(&report, &DispatchReportsTableModel::dateToChanged);
        // An invalid end date is refused: the old date stays, no signal is sent and the shown
        // orders remain.
        report.setDateTo(QDate());
        QCOMPARE(report.dateTo(), to);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(report.reportModel()->rowCount(), 1);
        // The start date is treated differently. An invalid one is accepted as a real change, and
        // so it clears the shown orders.
        report.setDateFrom(QDate());
        QVERIFY(!report.dateFrom().isValid());
        QCOMPARE(report.reportModel()->rowCount(), 0);
    }

    // Cora's orders: every row is hers, the truck and coordinator totals add
    // up to the grand total, and a mode switch keeps what is shown.
    // Each row's pickup day is the day the order's own pickup shows (its
    // shipper window, read as the order page reads it), also for pickups
    // late or early in the company's day.
    void pickupDaysAreTheOrders()
    {
        Dispatch report;
        report.setCalculateByDeliveryDate(false);
        QVERIFY(coraReport(report));
        const TableModel &orders = *report.reportModel();
        QVERIFY(orders.rowCount() > 0);
        for (int row = 0; row < orders.rowCount(); ++row) {
            // Asks the service for the order behind each row, so the expected day comes from the
            // order itself and not from the report. The spy is attached before get() so that the
            // finish cannot be missed.
            HttpRequest request;
            QSignalSpy done(&request, &HttpRequest::finished);
            request.get(QStringLiteral("orders/%1").arg(report.orderId(row)));
            QVERIFY(done.wait(waitMs));
            const HttpResult result = done.first().first().value<HttpResult>();
            QVERIFY2(result.isSuccess() && result.parser, qPrintable(result.errorText));
            const QDateTime pickup
                = result.parser->first().value(QStringLiteral("shipperDateFrom")).toDateTime();
            // An order without a valid pickup time gives nothing to compare with, so its row is
            // passed over.
            if (!pickup.isValid())
                continue;
            // The expected day goes through the formatter for date columns, so the comparison does
            // not depend on how dates are written.
            QCOMPARE(cell(orders, row, "Pickup Date").toString(),
                TableValueFormatter::format(SqlTableColumn::Date, 0, pickup.date()).toString());
        }
    }

    void coraOrders()
    {
        Dispatch report;
        QVERIFY(coraReport(report));
        QStringList names;
        for (int row = 0; row < report.rowCount(); ++row)
            names.append(report.index(row).data(ListMenuItemsModel::TextRole).toString());
        QVERIFY2(names.contains("Cora Coordinator"), qPrintable(names.join(", ")));
        const TableModel &orders = *report.reportModel();
        QVERIFY(orders.rowCount() > 0);
        for (int row = 0; row < orders.rowCount(); ++row) {
            QCOMPARE(cell(orders, row, "Coordinator").toString(), "Cora Coordinator");
            QVERIFY(report.orderId(row) > 0);
        }
        // Adds up a column from its displayed text, so the result carries the rounding of the
        // cells.
        auto sum = [](const TableModel &table, const QString &title) {
            double total = 0;
            for (int row = 0; row < table.rowCount(); ++row)
                total += number(cell(table, row, title).toString());
            return total;
        };
        // The reference for the sums below. It must be above zero, or empty tables would agree
        // with each other and prove nothing.
        const double grand = number(cell(*report.totalModel(), 0, "Orders Total").toString());
        QVERIFY(grand > 0);
        QVERIFY(qAbs(sum(*report.longTotalModel(), "Orders Total Rate") - grand) < 0.01);
        QVERIFY(qAbs(sum(*report.shortTotalModel(), "Orders Total Rate") - grand) < 0.01);
        // Each row shows its order's total to the cent; the grand total adds
        // the unrounded ones.
        QVERIFY2(qAbs(sum(orders, "Order Total") - grand) < 0.01 + 0.005 * orders.rowCount(),
            qPrintable(QString::number(sum(orders, "Order Total"), 'f', 4) + " against " + QString::number(grand, 'f', 4)));
        // With 20 orders the tolerance above is 0.01 + 0.005 * 20 = 0.11, as rounding to the cent
        // can shift each row by half a cent.
        QVERIFY(report.summaryEnabled());

        // The grand total shows no header lines; the other tables do for a
        // user allowed them (the demo's administrator).
        QVERIFY(!report.totalModel()->hasTotalHeader());
        QVERIFY(!report.totalModel()->hasAverageHeader());
        for (const TableModel *table :
            { report.reportModel(), report.longTotalModel(), report.shortTotalModel() })
            QVERIFY(table->hasTotalHeader() && table->hasAverageHeader());
        // Each column sums its own cells.
        const TableModel &trucks = *report.longTotalModel();
        const QStringList header
            = trucks.headerData(column(trucks, "Orders Total Rate"), Qt::Horizontal, Qt::DisplayRole)
                  .toString()
                  .split(QLatin1Char('\n'));
        // The header text holds the title on its first line and the total on the second, so index
        // 1 exists only with two lines or more.
        QVERIFY2(header.size() >= 2, qPrintable(header.join("|")));
        QVERIFY2(qAbs(number(header.at(1)) - grand) < 0.01, qPrintable(header.join("|")));
        QString tip;
        // The tooltip is read from the model of columns, where each column is a row, so the title
        // has to be searched for there. If it is missing, tip stays empty and the comparison
        // fails.
        for (int c = 0; c < orders.columns()->rowCount(); ++c)
            if (orders.columns()->index(c, 0).data(ColumnsModel::TitleRole).toString() == "ARpM")
                tip = orders.columns()->index(c, 0).data(ColumnsModel::ToolTipRole).toString();
        QCOMPARE(tip, "Average Rate per Mile");

        // Changing the three modes alone must not clear the orders or disable exporting. The
        // reference taken earlier goes on showing the report's current rows.
        report.setCalculateByOrder(true);
        report.setFullReport(false);
        report.setCalculateByDeliveryDate(false);
        QVERIFY(orders.rowCount() > 0);
        QVERIFY(report.exportEnabled());
        // A single new coordinator clears it; "All" would not.
        report.addItem("999", "Someone");
        QCOMPARE(orders.rowCount(), 0);
        QVERIFY(!report.exportEnabled());
    }

    void sheets_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("reportFirstTitle");
        QTest::addColumn<QString>("totalFirstTitle");
        // The two modes put different tables on the sheets: full starts its Report with the
        // coordinator and its Total with the truck, while short has them the other way round.
        QTest::newRow("full") << true << "Coordinator"
                              << "Truck";
        QTest::newRow("short") << false << "Truck"
                               << "Coordinator";
    }

    void sheets()
    {
        QFETCH(bool, full);
        QFETCH(QString, reportFirstTitle);
        QFETCH(QString, totalFirstTitle);
        Dispatch report;
        QVERIFY(coraReport(report));
        report.setFullReport(full);
        const XlsxWorkbook book(report.reportToXlsx());
        QVERIFY(book.isValid());
        // The names and their order are the same in both modes; only the contents of the first two
        // sheets change.
        QCOMPARE(book.sheetNames(), (QStringList { "Report", "Total", "Grand Total" }));
        QCOMPARE(book.sheet("Report").cell("A1").value.toString(), reportFirstTitle);
        QCOMPARE(book.sheet("Total").cell("A1").value.toString(), totalFirstTitle);
        QCOMPARE(book.sheet("Grand Total").cell("A1").value.toString(), "Orders Rate Total");
        // A rate per mile shows one figure, the grand total's: no sheet
        // prints a mean of its rows' rates under its column.
        for (const char *name : { "Report", "Total" }) {
            const XlsxWorkbook::Sheet sheet = book.sheet(QString::fromLatin1(name));
            QString letter;
            // Cell keys join letter and row, so "K1" splits into "K" and "1". The loop looks in
            // row 1 for the title and remembers the letter of its column.
            for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
                if (cell.key().mid(1) == "1" && cell.value().value.toString() == "ARpM")
                    letter = cell.key().left(1);
            QVERIFY2(!letter.isEmpty(), name);
            // Walks down that column only. The test for a row above 0 keeps out two-letter
            // columns: "AA1" leaves "A1" after its first letter, which converts to 0, so it is not
            // taken for column A.
            for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
                if (cell.key().left(1) == letter && cell.key().mid(1).toInt() > 0)
                    QVERIFY2(!cell.value().value.toString().startsWith("Avg"),
                        qPrintable(QString::fromLatin1(name) + " " + cell.key() + ": " + cell.value().value.toString()));
        }

        // The PDF holds the same two tables under its headings.
        report.exportToFile(QUrl::fromLocalFile(folder.filePath(full ? "full.pdf" : "short.pdf")));
        auto *builder = qobject_cast<HtmlReportBuilder *>(report.reportBuilder());
        QVERIFY(builder);
        const QString html = builder->generate(-1);
        for (const char *heading : { "Dispatch Report", "Report:", "Total:", "Grand Total:" })
            QVERIFY2(html.contains(QLatin1String(heading)), heading);
        // Each title belongs to one mode only, so checking for its absence as well shows that the
        // HTML follows setFullReport().
        QCOMPARE(html.contains("Order Rate"), full);
        QCOMPARE(html.contains("AGpT"), !full);
        // Printing goes on after exportToFile() returns. Waiting here lets it finish before the
        // report goes out of scope.
        QVERIFY(QTest::qWaitFor([&] { return report.exportEnabled(); }, printWaitMs));
    }

    // Two quick add-alls list everyone once.
    void addAllTwice()
    {
        Dispatch report;
        report.addAll();
        report.addAll();
        // Two logged requests prove that the second addAll() really asked again, so a list without
        // repeats is not just the result of a skipped call.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestLog("users/coordinators/short-list").size() == 2; }, waitMs));
        QVERIFY(QTest::qWaitFor([&] { return report.rowCount() > 0; }, waitMs));
        QStringList ids = report.items();
        const qsizetype listed = ids.size();
        // If no id was listed twice, removing duplicates leaves the number of ids unchanged.
        ids.removeDuplicates();
        QCOMPARE(ids.size(), listed);
    }
};

int main(int argc, char *argv[])
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestRevenueReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_revenuereports.moc"
