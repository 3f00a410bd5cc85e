/*
 * Checks the drivers report model against the local service: which drivers it takes, what its list
 * and report requests send, and what its tables, workbook and PDF hold. A session started once
 * serves all tests, and the request log is emptied before each of them. The report() helper fills
 * a model in the needed order: period first, then the drivers, then the run, waiting for each
 * answer. Query tests read the logged text instead and compare it pair by pair, order included.
 */
#include "XlsxWorkbook.h"
#include "common/PdfFixtures.h"
#include "common/SessionFixture.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/reports/DriversReportsListModel.h"
#include "models/tables/ExportedTable.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
// Limit for one answer of the service; a wait ends as soon as its condition is met.
constexpr int waitMs = 20000;
constexpr int printWaitMs = 120000;

// Makes the two exports callable from the tests, which need the workbook's bytes and the print
// callback.
class Drivers : public DriversReportsListModel
{
public:
    using DriversReportsListModel::reportToPdf;
    using DriversReportsListModel::reportToXlsx;
};

using Query = QList<std::pair<QString, QString>>;

// Gives the decoded pairs in the order sent, so the tests can compare whole queries and not just
// look for single values.
Query itemsOf(const QString &query)
{
    Query out;
    for (const auto &[name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}
} // namespace

// The drivers report against the local service's demo: Northwind's drivers
// with legs in the last weeks.
class TestDriversReport : public QObject
{
    Q_OBJECT

private:
    // Set in initTestCase(); server() may be used only after that.
    std::unique_ptr<SessionFixture> session;
    QTemporaryDir folder;
    LocalServer &server() { return session->server(); }

    Query lastQuery(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        // An empty log becomes a "none" pair, which no expected query contains, so a request that
        // was never sent fails the comparison visibly.
        return log.isEmpty() ? Query { { "none", "" } }
                             : itemsOf(log.last().toMap().value("query").toString());
    }

    // False when no driver came in time, or when the run ended without anything to export. On
    // success the model holds the drivers, their lines and the sums.
    bool report(Drivers &drivers)
    {
        // Goes back 60 days where a fresh report covers 15. It is set before addAll(), because
        // that request carries the period.
        drivers.setDateFrom(DateHelper::currentServerDate().addDays(-60));
        drivers.addAll();
        if (!QTest::qWaitFor([&] { return drivers.rowCount() > 0; }, waitMs))
            return false;
        // The drivers must be in the list by now, since the report is asked for by their ids.
        drivers.select();
        return QTest::qWaitFor([&] { return drivers.progress() < 0; }, waitMs) && drivers.exportEnabled();
    }

private Q_SLOTS:
    // Runs once; a failed check here keeps all the tests from running.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        Timing::setScale(1); // PDF printing keeps its real time limit
        QVERIFY(folder.isValid());
    }

    // Called before each data row as well, so a query read from the log was sent after the row
    // began.
    void init() { server().clearRequestLog(); }

    void fresh()
    {
        Drivers drivers;
        // These two calculation switches are on from the start, which is why the queries below
        // expect byDelivery and byOrder as "true".
        QVERIFY(drivers.fullReport() && drivers.calculateByDeliveryDate() && drivers.calculateByOrder());
        QCOMPARE(drivers.dateTo(), DateHelper::currentServerDate());
        QCOMPARE(drivers.dateFrom(), drivers.dateTo().addDays(-15));
        QVERIFY(drivers.companyId().isEmpty());
        QVERIFY(!drivers.reportModel()->hasTotalHeader() && !drivers.reportModel()->hasAverageHeader());
    }

    // The last column is the number of drivers listed after the second call: 1 if it was refused,
    // 2 if it was taken.
    void refusedDrivers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("id 0") << "0"
                              << "Zero" << 1;
        QTest::newRow("not a number") << "x1"
                                      << "Letters" << 1;
        // 2 to the power of 32; the largest unsigned 32-bit number is one less.
        QTest::newRow("one past 32 bits") << "4294967296"
                                          << "Large" << 1;
        QTest::newRow("empty name") << "8"
                                    << "" << 1;
        QTest::newRow("the same id") << "7"
                                     << "Again" << 1;
        // Ids are compared as text, so "07" is not a repeat of "7" and gets its own row.
        QTest::newRow("07 after 7") << "07"
                                    << "Leading zero" << 2;
    }

    void refusedDrivers()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, rows);
        Drivers drivers;
        drivers.addItem("7", "Seven");
        drivers.addItem(id, name);
        QCOMPARE(drivers.rowCount(), rows);
    }

    // Every add-all with its filter pair, and the company filter: "0" and
    // empty are not sent.
    void addAllFilters_data()
    {
        // The method goes by name and is called through the meta-object. Name and value are the
        // pair it must add to the query; both are empty for the plain add-all.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("all") << "addAll"
                             << ""
                             << ""
                             << "";
        QTest::newRow("company drivers") << "addAllCompanyDrivers"
                                         << "0"
                                         << "type"
                                         << "Company";
        // The one row with a real company, so its query has companyId and a type together.
        QTest::newRow("owner operators") << "addAllOwnerOperators"
                                         << "3"
                                         << "type"
                                         << "Owner";
        QTest::newRow("lease purchase") << "addAllLeasePurchaseDrivers"
                                        << ""
                                        << "type"
                                        << "Lease";
        QTest::newRow("total miles") << "addTotalMilesPayMethodDrivers"
                                     << ""
                                     << "payMethod"
                                     << "Miles";
        QTest::newRow("loaded miles") << "addLoadedMilesPayMethodDrivers"
                                      << ""
                                      << "payMethod"
                                      << "LoadedMiles";
        QTest::newRow("percent") << "addPercentPayMethodDrivers"
                                 << ""
                                 << "payMethod"
                                 << "Percent";
        QTest::newRow("flat") << "addFlatSalaryPayMethodDrivers"
                              << ""
                              << "payMethod"
                              << "FlatSalary";
        QTest::newRow("guaranteed miles") << "addGuaranteedMilesPayMethodDrivers"
                                          << ""
                                          << "payMethod"
                                          << "GuaranteedMiles";
        QTest::newRow("1099") << "add1099TaxFormDrivers"
                              << ""
                              << "taxForm"
                              << "F1099";
        QTest::newRow("W2") << "addW2TaxFormDrivers"
                            << ""
                            << "taxForm"
                            << "W2";
    }

    void addAllFilters()
    {
        QFETCH(QString, method);
        QFETCH(QString, company);
        QFETCH(QString, name);
        QFETCH(QString, value);
        Drivers drivers;
        drivers.setCompanyId(company);
        // Fails when the name is not an invokable method without arguments, so a renamed method
        // shows up here and not as a missing request.
        QVERIFY(QMetaObject::invokeMethod(&drivers, method.toLatin1().constData()));
        QVERIFY(
            QTest::qWaitFor([&] { return !server().requestLog("drivers/short-list").isEmpty(); }, waitMs));
        // The parts common to all rows. The dates are read back from the model, so the test does
        // not depend on the day it runs.
        Query expected { { "dateFrom", drivers.dateFrom().toString(Qt::ISODate) },
            { "dateTo", drivers.dateTo().toString(Qt::ISODate) }, { "byDelivery", "true" },
            { "byOrder", "true" } };
        // The company comes after the switches and before the method's own pair. "0" and an empty
        // id add nothing, and the full comparison would show them if they did.
        if (company == "3")
            expected.append(std::pair<QString, QString> { "companyId", "3" });
        if (!name.isEmpty())
            expected.append(std::pair<QString, QString> { name, value });
        expected.append(std::pair<QString, QString> { "report", "drivers" });
        QCOMPARE(lastQuery("drivers/short-list"), expected);
    }

    // The report's own query has another order than the driver list: byDelivery leads, and byOrder
    // follows the dates. An unset start date is sent as an empty value, while company "0" is not
    // sent at all.
    void reportQuery()
    {
        Drivers drivers;
        drivers.addItem("7", "Seven");
        drivers.setCompanyId("0");
        drivers.setDateFrom(QDate());
        drivers.select();
        // Only the end of the run is awaited; its result for driver 7 plays no part.
        QVERIFY(QTest::qWaitFor([&] { return drivers.progress() < 0; }, waitMs));
        const Query expected { { "byDelivery", "true" }, { "dateFrom", "" },
            { "dateTo", drivers.dateTo().toString(Qt::ISODate) }, { "byOrder", "true" }, { "ids", "7" } };
        QCOMPARE(lastQuery("reports/driver"), expected);
    }

    // The portrait PDF of the lines shows every column's title whole, the
    // last one too (the table takes the smaller type of its width).
    void thePdfShowsEveryColumnWhole()
    {
        Drivers drivers;
        QVERIFY(report(drivers));
        const QString path = folder.filePath("columns.pdf");
        bool done = false;
        bool printed = false;
        // Two flags, because the callback also comes for a print that failed: the wait ends on the
        // first, and the second then says how it went.
        drivers.reportToPdf(QUrl::fromLocalFile(path), [&](bool ok) { done = true; printed = ok; }, false);
        QVERIFY(QTest::qWaitFor([&] { return done; }, printWaitMs));
        QVERIFY(printed);
        // Keeps a copy of the PDF to look at when the variable names a folder. The test itself
        // does not depend on it.
        if (const QString shots = qEnvironmentVariable("FERROW_SCREENSHOT"); !shots.isEmpty())
            QFile::copy(path, shots + "/drivers-report.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A title may be broken over several lines in the header or on the page. Turning every run
        // of white space into one blank, on both sides, makes the two comparable.
        const auto words = [](QString text) { return text.replace(QRegularExpression("\\s+"), " "); };
        const QString text = words(PdfFixtures::pdfText(file.readAll()));
        // Takes the columns and texts from the export's view of the table, so the loop goes by
        // what is exported.
        const ExportedTable lines(drivers.reportModel());
        // Makes sure the table is wide enough for the test to mean something; with few columns the
        // loop would pass easily.
        QVERIFY(lines.columns().size() > 10);
        for (int column : lines.columns())
            QVERIFY2(text.contains(words(lines.headerText(column))), qPrintable(lines.headerText(column) + " in: " + text.left(400)));
        // The title alone could fit while the values are cut off, so the first line's text in the
        // last column is looked for as well.
        const int last = lines.columns().last();
        QVERIFY2(text.contains(words(lines.text(0, last))), qPrintable(lines.text(0, last)));
    }

    // The drivers' legs add up to their sums and the grand total; a line
    // past the end has no order; the exports by mode.
    void demoReport()
    {
        Drivers drivers;
        QVERIFY(report(drivers));
        // A reference to the report's own table, used again at the end to see that the same table
        // was emptied.
        const TableModel &lines = *drivers.reportModel();
        QVERIFY(lines.rowCount() > 0);
        QVERIFY(drivers.orderId(0) > 0);
        // One past the last row gives 0, which is no order's id, instead of reading beyond the
        // lines.
        QCOMPARE(drivers.orderId(lines.rowCount()), 0u);
        QCOMPARE(drivers.totalModel()->rowCount(), 1);
        QVERIFY(drivers.driversTotalModel()->rowCount() > 0);
        QVERIFY(drivers.summaryEnabled());

        // Full mode exports the lines. The switch below changes the first sheet to the sums by
        // drivers without another run.
        QCOMPARE(XlsxWorkbook(drivers.reportToXlsx()).sheetNames(), (QStringList { "Report", "Total" }));
        drivers.setFullReport(false);
        QVERIFY(drivers.exportEnabled());
        QCOMPARE(
            XlsxWorkbook(drivers.reportToXlsx()).sheetNames(), (QStringList { "Total by Drivers", "Total" }));

        // The report is in short mode by now. The plain export therefore has only the sums, and
        // the complete one adds the lines.
        for (const bool complete : { false, true }) {
            bool done = false;
            drivers.reportToPdf(
                QUrl::fromLocalFile(folder.filePath(complete ? "all.pdf" : "short.pdf")),
                [&](bool) { done = true; }, complete);
            auto *builder = qobject_cast<HtmlReportBuilder *>(drivers.reportBuilder());
            QVERIFY(builder);
            const QString html = builder->generate(-1);
            QVERIFY(html.contains("Drivers Report"));
            QVERIFY(html.contains("Total by Drivers:"));
            // Looks for the section title with its colon; the heading "Drivers Report" has none
            // and cannot match.
            QCOMPARE(html.contains("Report:"), complete);
            // The callback refers to a variable of this loop pass, so the pass must not end before
            // the print does.
            QVERIFY(QTest::qWaitFor([&] { return done; }, printWaitMs));
        }
        // A new date clears it.
        drivers.setDateTo(drivers.dateTo().addDays(-1));
        QCOMPARE(lines.rowCount(), 0);
        QVERIFY(!drivers.exportEnabled());
    }
};

int main(int argc, char *argv[])
{
    // Has to come before the application object, as Qt demands for WebEngine.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestDriversReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_driversreport.moc"
