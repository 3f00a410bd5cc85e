/*
 * Starts a local service, signs in, fetches its demo orders over HTTP and exports them as CSV,
 * HTML, XLSX and PDF. initTestCase builds one table that all four format tests share, so a failure
 * there stops the rest. Each test saves a file to a common temporary folder and reads it back. The
 * checks combine fixed facts about the demo orders, such as NW-1001 and its rate, with counts
 * taken from the fetched rows.
 */
#include "XlsxWorkbook.h"

#include "common/DemoAccounts.h"
#include "common/PdfFixtures.h"
#include "common/TestEnvironment.h"
#include "models/tables/TableFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/CSVParser.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

using namespace HttpTestSupport;

namespace {
constexpr int Shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;

// A file that is missing or cannot be opened reads as empty, which lets the PDF test keep polling
// without a special case.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The demo orders of the local service, fetched as a list table fetches
// them, exported in the four formats the table export offers.
class TestTableExport : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the table and the server go before the
    // environment they were created in.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<TableModel> orders;
    int orderCount = 0; // the demo orders the table holds
    QString lastOrder; // the last of them by number
    QTemporaryDir out;

    // Suits the formats that are written before exportToFile returns. A failed comparison leaves
    // only this helper, so the calling test runs on to its own checks; the PDF test watches for
    // errors itself because its file arrives later.
    void exportTo(const QString &name)
    {
        QSignalSpy error(orders.get(), &TableModel::error);
        orders->exportToFile(QUrl::fromLocalFile(out.filePath(name)));
        QCOMPARE(error.count(), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"));
        TableFixture::signInWithAllRights(false);
        server = startService();
        QVERIFY(server->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));

        // The rows are positional, so this order must match the column list given to the table
        // below; the order number has to stay first, as lastOrder is read from there.
        const QStringList fields { "orderNumber", "customer.name", "status", "pickupDate", "rate", "miles" };
        QUrlQuery query;
        HttpListRequest::bindFields(query, fields);
        HttpListRequest::bindPageAndLimit(query, 1, 0);
        // Ascending order numbers put NW-1001 in the first data row, which the CSV and XLSX tests
        // count on.
        HttpListRequest::bindSort(query, { "orderNumber||ASC" });
        HttpListRequest request;
        request.fields = fields;
        request.getList(QStringLiteral("orders"), query);
        const HttpResult result = waitForResult(request);
        // A failed request prints the service's error text as the reason.
        QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
        QList<QList<QVariant>> rows;
        for (const QVariantList &row : result.parser->rows)
            rows.append(row);
        // The total check in the XLSX test needs more than one order, since it expects a sum above
        // the first rate.
        QVERIFY(rows.size() > 1);
        orderCount = int(rows.size());
        lastOrder = rows.last().first().toString();
        orders.reset(TableFixture::table(
            { { "Order", "orderNumber" }, { "Customer", "customer.name" },
                { "Status", "status", SqlTableColumn::None, Shown, 2, Qt::AlignHCenter },
                { "Pickup", "pickupDate", SqlTableColumn::Date, Shown, 2, Qt::AlignHCenter },
                { "Rate", "rate", SqlTableColumn::Money, Shown, 2, Qt::AlignRight },
                { "Miles", "miles", SqlTableColumn::Double, Shown, 0, Qt::AlignRight } },
            rows));
    }

    // Read back with the program's own CSV reader.
    void csv()
    {
        exportTo(QStringLiteral("orders.csv"));
        const QByteArray bytes = readFile(out.filePath(QStringLiteral("orders.csv")));
        // Starts at -1, so the 0 expected below shows that the parser set it and found no quoted
        // field left open.
        int unclosedLine = -1;
        const QList<QStringList> rows = CSVParser::parse(QString::fromUtf8(bytes), &unclosedLine);
        QCOMPARE(unclosedLine, 0);
        QCOMPARE(rows.size(), 1 + orderCount);
        // The header line ends in a comma; totals are lines of their titles.
        QCOMPARE(rows.first().size(), 7);
        // Only the first four titles are compared whole, because the numeric columns add their
        // totals to the title.
        QCOMPARE(rows.first().mid(0, 4), QStringList({ "Order", "Customer", "Status", "Pickup" }));
        // The title holds a line break, so it must be quoted in the file to come back as one
        // field. The amount itself is left out of the check.
        QVERIFY2(
            rows.first().at(4).startsWith(QStringLiteral("Rate\nTotal: $")), qPrintable(rows.first().at(4)));
        // The comma at the end of the header line reads as a seventh, empty field; the data rows
        // in the next check have six.
        QCOMPARE(rows.first().last(), QString());
        QCOMPARE(rows.at(1).size(), 6);
        QCOMPARE(rows.at(1).first(), QStringLiteral("NW-1001"));
        QCOMPARE(rows.at(1).at(4), QStringLiteral("$1,850.00")); // NW-1001's rate
        QCOMPARE(rows.last().first(), lastOrder);
        QVERIFY(bytes.endsWith("\n"));
    }

    void html()
    {
        exportTo(QStringLiteral("orders.html"));
        const QString html = QString::fromUtf8(readFile(out.filePath(QStringLiteral("orders.html"))));
        QVERIFY(html.startsWith(QStringLiteral("<style type=\"text/css\">")));
        QCOMPARE(html.count(QStringLiteral("table-row table-data")), orderCount);
        QVERIFY(html.contains(QStringLiteral(">NW-1024</div>")));
        QVERIFY(html.contains(QStringLiteral("align=\"right\">$1,850.00</div>")));
    }

    void xlsx()
    {
        exportTo(QStringLiteral("orders.xlsx"));
        const XlsxWorkbook workbook(readFile(out.filePath(QStringLiteral("orders.xlsx"))));
        QVERIFY(workbook.isValid());
        QCOMPARE(workbook.sheetNames(), QStringList { "Sheet1" });
        const XlsxWorkbook::Sheet sheet = workbook.sheets().first();
        QCOMPARE(sheet.cell("A1").value, QVariant("Order"));
        QCOMPARE(sheet.cell("A2").value, QVariant("NW-1001"));
        // The header is row 1 and NW-1001 is row 2, so NW-1024, 23 orders later, is in row 2 + 23
        // = 25. This holds as long as the demo numbers have no gaps up to there.
        QCOMPARE(sheet.cell("A25").value, QVariant("NW-1024"));
        QCOMPARE(sheet.cell("E2").value, QVariant(1850.0));
        QCOMPARE(sheet.cell("E2").numberFormat, QStringLiteral("[$$]#,##0.00"));
        // NW-1001 holds record id 129.
        QCOMPARE(sheet.cell("F2").value,
            QVariant(server->record(DemoAccounts::northwind, "orders", 129).value("miles").toDouble()));
        // A header is its title; its total is a row of numbers under the rows.
        QCOMPARE(sheet.cell("E1").value, QVariant("Rate"));
        // The orders fill rows 2 to orderCount + 1, so the totals follow in row orderCount + 2;
        // with 24 orders that would be row 26.
        const QString totals = QString::number(2 + orderCount);
        QCOMPARE(sheet.cell("A" + totals).value, QVariant("Total"));
        QVERIFY(sheet.cell("E" + totals).value.toDouble() > 1850.0);
        QCOMPARE(sheet.cell("E" + totals).numberFormat, QStringLiteral("[$$]#,##0.00"));
        // Six columns for the header and each order, plus six cells in the totals row; 24 orders
        // would give 6 * 25 + 6 = 156.
        QCOMPARE(sheet.cells.size(), 6 * (1 + orderCount) + 6);
    }

    void pdf()
    {
        QSignalSpy error(orders.get(), &TableModel::error);
        const QString path = out.filePath(QStringLiteral("orders.pdf"));
        orders->exportToFile(QUrl::fromLocalFile(path));
        // The PDF is made after exportToFile has returned, so the test keeps the event loop
        // running for up to a minute until the file appears.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 60000);
        // The file can exist before its content is complete, so its text is polled as well, until
        // an order number can be found in it.
        QTRY_VERIFY_WITH_TIMEOUT(
            PdfFixtures::pdfText(readFile(path)).contains(QStringLiteral("NW-1024")), 10000);
        QCOMPARE(error.count(), 0);
    }
};

// QtWebEngineQuick::initialize() has to run before the application object is created, which the
// usual test macro gives no place for. The test object is declared after the application and is
// therefore destroyed before it.
int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    // The process id gives runs at the same time different application names, and so different
    // standard paths where those are built from the name.
    app.setApplicationName(QStringLiteral("tst_tableexport-%1").arg(QCoreApplication::applicationPid()));
    TestTableExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tableexport.moc"
