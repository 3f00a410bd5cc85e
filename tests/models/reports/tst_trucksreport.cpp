/*
 * Follows the trucks report from its list of trucks to its exports, against a local server. A test
 * fills the list by hand or from the server, calls select to run the report job and waits until
 * the progress falls below 0. The results then stand in three tables, of movements, of trucks and
 * of totals, which are read by column title, exported and read back. The session and the temporary
 * folder are shared by the tests, while the request log is cleared before each one.
 */
#include "XlsxWorkbook.h"
#include "common/PdfFixtures.h"
#include "common/SessionFixture.h"
#include "models/reports/TrucksReportTableModel.h"
#include "models/reports/TrucksReportsListModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/files/FileWriter.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
constexpr int waitMs = 20000;
constexpr int printWaitMs = 120000;

// Makes the two export calls public, so that a test can run them directly on the list model.
class Trucks : public TrucksReportsListModel
{
public:
    using TrucksReportsListModel::reportToPdf;
    using TrucksReportsListModel::reportToXlsx;
};

using Query = QList<std::pair<QString, QString>>;

// Splits a query into decoded pairs in the order they were sent, so comparing two of these
// compares the order as well. An empty query gives an empty list.
Query itemsOf(const QString &query)
{
    Query out;
    for (const auto &[name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}

int column(const TableModel &table, const QString &title)
{
    // A header may carry a second line with its total, so the first line alone is compared: "Order
    // Total\nTotal: 12" is found as "Order Total". A title that is not there gives -1.
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0)
            == title)
            return c;
    return -1;
}

QString cell(const TableModel &table, int row, const QString &title)
{
    return table.index(row, column(table, title)).data(Qt::DisplayRole).toString();
}
} // namespace

// The trucks report against the local service's demo: Northwind's trucks
// 101-104 and their movements of the last two months; truck 101 is in the
// Reefers group (its colour).
class TestTrucksReport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    QTemporaryDir folder;
    LocalServer &server() { return session->server(); }

    Query lastQuery(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        // The "none" pair tells that no request came, which an empty list could not: that is what
        // a request without a query gives.
        return log.isEmpty() ? Query { { "none", "" } }
                             : itemsOf(log.last().toMap().value("query").toString());
    }

    static bool answered(ReportsModel &report)
    {
        // The progress is also -1 after a cancelled job, so true alone does not prove that there
        // is a result; fleetReport asks exportEnabled as well.
        return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
    }

    bool fleetReport(Trucks &trucks)
    {
        // The period is set first, because the list of trucks is asked for that period and a date
        // change cancels a running job. The 60 days are counted back from the server's date.
        trucks.setDateFrom(DateHelper::currentServerDate().addDays(-60));
        trucks.addAllForPeriod();
        // The trucks arrive later from the server; select has to wait for them, or the report
        // would be asked for an empty list.
        if (!QTest::qWaitFor([&] { return trucks.rowCount() > 0; }, waitMs))
            return false;
        trucks.select();
        return answered(trucks) && trucks.exportEnabled();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        Timing::setScale(1); // PDF printing keeps its real time limit
        QVERIFY(folder.isValid());
    }

    void init() { server().clearRequestLog(); }

    // With a company chosen, a truck of another company or of none is refused.
    void companyOfTrucks_data()
    {
        QTest::addColumn<bool>("byTruck");
        QTest::addColumn<QString>("truckCompany");
        QTest::addColumn<bool>("added");
        QTest::newRow("the chosen company") << true << "4" << true;
        QTest::newRow("another company") << true << "5" << false;
        QTest::newRow("no company") << true << "" << false;
        QTest::newRow("coordinators are not compared") << false << "5" << true;
    }

    void companyOfTrucks()
    {
        QFETCH(bool, byTruck);
        QFETCH(QString, truckCompany);
        QFETCH(bool, added);
        Trucks trucks;
        trucks.setCompanyId("4");
        trucks.setCalculateByTruck(byTruck);
        trucks.addItem("12", "101", truckCompany);
        QCOMPARE(trucks.rowCount(), added ? 1 : 0);
        // Where truck 12 was added above, this is a duplicate and is ignored; where it was
        // refused, this is the first that fits. The id "0" and the empty name are refused too, so
        // the count is 1 for each row of data.
        trucks.addItem("12", "101", "4");
        trucks.addItem("0", "Zero", "4");
        trucks.addItem("13", "", "4");
        QCOMPARE(trucks.rowCount(), 1);
    }

    void shortLists()
    {
        Trucks trucks;
        trucks.setCalculateByTruck(false);
        trucks.addAll();
        QVERIFY(QTest::qWaitFor(
            [&] { return !server().requestLog("users/coordinators/short-list").isEmpty(); }, waitMs));
        // The list of coordinators is asked without any query, unlike the list of trucks below.
        QCOMPARE(
            server().requestLog("users/coordinators/short-list").last().toMap().value("query").toString(),
            QString());
        trucks.setCalculateByTruck(true);
        trucks.setDateTo(QDate()); // refused: the period stays whole
        trucks.setDateFrom(QDate());
        trucks.addAllForPeriod();
        QVERIFY(QTest::qWaitFor([&] { return !server().requestLog("trucks/short-list").isEmpty(); }, waitMs));
        // The pair is the whole query, so neither of the refused dates shows up in it.
        QCOMPARE(lastQuery("trucks/short-list"), (Query { { "byDelivery", "true" } }));
    }

    // Rows of 25 and 36 values (the cells and the colour), the group colours,
    // "Loaded" and "Empty", and the exports by mode.
    void fleet()
    {
        Trucks trucks;
        QVERIFY(fleetReport(trucks));
        // The start of the period must be the first pair of the query, as an ISO date.
        QCOMPARE(lastQuery("reports/truck").first(),
            (std::pair<QString, QString> { "dateFrom", trucks.dateFrom().toString(Qt::ISODate) }));
        // The casts are not checked at run time: both tables have to be TrucksReportTableModel
        // objects.
        auto &movements = static_cast<TrucksReportTableModel &>(*trucks.reportModel());
        auto &perTruck = static_cast<TrucksReportTableModel &>(*trucks.trucksTotalModel());
        QVERIFY(movements.rowCount() > 0 && perTruck.rowCount() > 0);
        QCOMPARE(movements.rowItems(0).size(), 25);
        QCOMPARE(perTruck.rowItems(0).size(), 36);
        QCOMPARE(movements.rowColors().size(), movements.rowCount());
        QStringList loaded;
        for (int row = 0; row < movements.rowCount(); ++row)
            loaded.append(cell(movements, row, "Loaded"));
        QVERIFY(loaded.contains("Loaded"));
        for (const QString &value : loaded)
            QVERIFY2(value == "Loaded" || value == "Empty", qPrintable(value));
        for (int row = 0; row < perTruck.rowCount(); ++row) {
            // The order of the rows is not assumed, so the truck is found by its cell.
            if (cell(perTruck, row, "Truck") == "101")
                QCOMPARE(perTruck.rowColors().at(row), "#00acc1");
        }
        // The row count is one past the last row, and such a row gives the id 0 instead of reading
        // out of range.
        QCOMPARE(trucks.orderId(movements.rowCount()), 0u);
        QVERIFY(trucks.orderId(0) > 0);
        QCOMPARE(trucks.totalModel()->rowCount(), 1);

        QCOMPARE(XlsxWorkbook(trucks.reportToXlsx()).sheetNames(), (QStringList { "Report", "Total" }));
        // The mode is switched without another select: the exports take the rows already loaded
        // and swap the movements for the totals by truck.
        trucks.setFullReport(false);
        QCOMPARE(
            XlsxWorkbook(trucks.reportToXlsx()).sheetNames(), (QStringList { "Total by Trucks", "Total" }));
        // Two flags keep two failures apart: done tells that the callback ran, written what it was
        // given.
        bool done = false, written = false;
        const QString path = folder.filePath("trucks.pdf");
        trucks.reportToPdf(
            QUrl::fromLocalFile(path),
            [&](bool success) {
                written = success;
                done = true;
            },
            false);
        auto *builder = qobject_cast<HtmlReportBuilder *>(trucks.reportBuilder());
        // The cast gives null for a builder of another class, which must be caught before generate
        // is called on it.
        QVERIFY(builder);
        const QString html = builder->generate(-1);
        QVERIFY(html.contains("Total by Trucks:") && html.contains("Total:") && !html.contains("Report:"));
        QVERIFY(QTest::qWaitFor([&] { return done; }, printWaitMs));
        QVERIFY(written);

        // Read back: every column of the tables is on the page, the cells
        // in the case the window shows, and the file is readable as the
        // program's other files are.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Line breaks and runs of spaces become single spaces, so a text that the page breaks
        // between words is still found.
        const QString text = PdfFixtures::pdfText(file.readAll()).simplified();
        // Both pointers are cast to the base type because a braced list needs one type for its
        // elements.
        for (const TableModel *table : { static_cast<const TableModel *>(&perTruck), static_cast<const TableModel *>(trucks.totalModel()) })
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString title = table->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                // Each word whole: a header may wrap at its word ends.
                for (const QString &word : title.section(u'\n', 0, 0).split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(text.contains(word), qPrintable(word + " in " + text));
            }
        // Counts the cells that can show a change of case: "Empty" differs from its upper case,
        // "101" does not, and texts of up to 2 characters are passed over. Without the count, a
        // row of numbers alone would pass with nothing compared.
        int mixedCase = 0;
        for (int c = 0; c < perTruck.columnCount(); ++c) {
            const QString shown = perTruck.index(0, c).data(Qt::DisplayRole).toString();
            if (shown != shown.toUpper() && shown.size() > 2) {
                QVERIFY2(text.contains(shown), qPrintable(shown + " in " + text));
                ++mixedCase;
            }
        }
        QVERIFY(mixedCase > 0);
        const QString other = folder.filePath("other.txt");
        QVERIFY(FileWriter::save(other, "plain"));
        // The expected permissions are taken from a file just saved in the same folder, not from a
        // fixed mode, since the defaults depend on the system.
        QCOMPARE(QFile::permissions(path), QFile::permissions(other));
    }

    // The header sums a column of amounts, never a column of rates per mile:
    // neither a sum nor a mean of the rows' rates is a figure of the report
    // (the totals line holds its rate per mile).
    void rateColumnsHaveNoHeaderTotal()
    {
        Trucks trucks;
        QVERIFY(fleetReport(trucks));
        const TableModel &movements = *trucks.reportModel();
        const TableModel &perTruck = *trucks.trucksTotalModel();
        const auto header = [](const TableModel &table, const QString &title) {
            const int c = column(table, title);
            // A missing column gives an empty text, which makes the checks below fail, instead of
            // a header asked for section -1.
            return c < 0 ? QString() : table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        };
        QVERIFY2(header(movements, "Order Total").contains("\nTotal: "), qPrintable(header(movements, "Order Total")));
        QVERIFY2(header(perTruck, "Order Total").contains("\nTotal: "), qPrintable(header(perTruck, "Order Total")));
        for (const auto &[table, title] : { std::pair { &movements, "ARpM" }, std::pair { &perTruck, "ARpM" },
                 std::pair { &perTruck, "Cost Per Mile" } }) {
            const QString text = header(*table, title);
            // startsWith is needed beside the other two: the empty text of a missing column has
            // neither "Total:" nor "Avg.:" and would pass them.
            QVERIFY2(text.startsWith(title) && !text.contains("Total:") && !text.contains("Avg.:"), qPrintable(text));
        }
    }

    // A colour that QColor cannot read gives none.
    void unreadableColor()
    {
        Trucks trucks;
        auto &perTruck = static_cast<TrucksReportTableModel &>(*trucks.trucksTotalModel());
        // Each row starts with 35 empty cells; the colour follows as the 36th value.
        QList<QVariant> good(35), bad(35);
        good.append("#43a047");
        bad.append("not-a-colour");
        // The third row ends after its 35 cells, so a missing colour is covered as well as an
        // unreadable one.
        perTruck.setDataSet({ good, bad, QList<QVariant>(35) });
        QCOMPARE(perTruck.rowColor(0), "#43a047");
        QCOMPARE(perTruck.rowColor(1), QString());
        QCOMPARE(perTruck.rowColor(2), QString());
    }

    // A date change during a held job cancels it: DELETE, and nothing fills.
    void dateChangeCancels()
    {
        Trucks trucks;
        trucks.addItem("1", "101");
        // The hold comes before select, so the report is sure to be still running when the date
        // changes.
        QVERIFY(server().holdJobs(true));
        trucks.select();
        // The request must have reached the server first, so that there is a job to cancel.
        QVERIFY(QTest::qWaitFor([&] { return !server().requestLog("reports/truck").isEmpty(); }, waitMs));
        trucks.setDateFrom(trucks.dateFrom().addDays(-1));
        // The progress drops within the call to setDateFrom, while the DELETE goes out on its own
        // time and has to be waited for.
        QCOMPARE(trucks.progress(), -1);
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("jobs/reports/*", "DELETE") == 1; }, waitMs));
        // Once the hold is lifted the server may finish its jobs; the table has to stay empty all
        // the same.
        QVERIFY(server().holdJobs(false));
        QCOMPARE(trucks.reportModel()->rowCount(), 0);
        QVERIFY(!trucks.exportEnabled());
    }
};

int main(int argc, char *argv[])
{
    // QTEST_MAIN would make the application first, but QtWebEngineQuick::initialize has to run
    // before the application object exists. QApplication is made next and, as a local declared
    // earlier, outlives the test object.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestTrucksReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trucksreport.moc"
