/*
 * Tests the IFTA, mileage and tolls report models, partly against the local service and partly by
 * handing them ready-made answers where exact figures count. The session is started once, and the
 * ids of the demo's trucks and two companies are looked up then and used by later tests. Requests
 * are judged by the service's log, which is emptied before each test. Several tables are filled
 * some time after the answer, so the tests poll for those instead of reading them at once. Other
 * tests look at what clears a result, what drops a running request and what the exports contain.
 */
#include "common/RequestLog.h"
#include "common/SessionFixture.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/reports/IFTATruckModel.h"
#include "models/reports/IFTATrucksListModel.h"
#include "models/reports/MileageReportsListModel.h"
#include "models/reports/ReportShortList.h"
#include "models/reports/TollsReportsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "models/tables/HtmlReportBuilder.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "XlsxWorkbook.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cmath>
#include <memory>

namespace {
constexpr int waitMs = 20000;

// An answer of the service as the report's request hands it over.
HttpResult answer(const QByteArray &json)
{
    // The body is set before parseResult(), which has to find it there. No request is made, so the
    // figures are exactly those of the text passed in.
    HttpResult result;
    result.setParser(new HttpResultParser());
    result.jsonBody = json;
    result.parseResult();
    return result;
}

// Opens the answer handler and the workbook export to the tests, so a canned answer can be put in
// and the bytes taken out.
struct TestIfta : IFTATrucksListModel
{
    using IFTATrucksListModel::handleResponse;
    using IFTATrucksListModel::reportToXlsx;
};
struct TestMileage : MileageReportsListModel
{
    using MileageReportsListModel::handleResponse;
    using MileageReportsListModel::reportToXlsx;
};

// Progress is below zero when nothing runs, so call this after starting a run; before one it is
// true at once.
bool idle(ReportsModel &report)
{
    return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
}

// A list of pairs and not a map: a name such as "states" may come several times, and the order is
// checked.
QList<std::pair<QString, QString>> itemsOf(const QUrlQuery &query)
{
    QList<std::pair<QString, QString>> out;
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}

// The table's columns are rows in the columns model, hence the column number in the place of the
// row.
bool hidden(TableModel *table, int column)
{
    return table->columns()->index(column, 0).data(ColumnsModel::HiddenRole).toBool();
}

// Two trucks in Illinois: the fleet row rounds at each addition and keeps
// the rates of the truck summed last.
const QByteArray twoTrucks = R"({"errors": [], "warnings": [], "fullReport": [
  {"truckId": 11, "mpg": 6.5, "truckReport": [
    {"state": "IL", "distanceDriven": 100.1235, "taxableGallons": 10.0004, "boughtGallons": 5.0006,
     "netTaxableGallons": 4.9998, "taxRate": 0.5, "taxSurchargeRate": 0.01, "tax": 2.344},
    {"state": "IN", "distanceDriven": "40", "taxableGallons": "4", "boughtGallons": "0",
     "netTaxableGallons": "4", "taxRate": "0.57", "taxSurchargeRate": "0", "tax": "2.28"}]},
  {"truckId": 12, "mpg": 0.5, "truckReport": [
    {"state": "IL", "distanceDriven": 50.0004, "taxableGallons": 5, "boughtGallons": 0,
     "netTaxableGallons": 5, "taxRate": 0.6, "taxSurchargeRate": 0.02, "tax": 1.226}]},
  {"truckId": 99, "mpg": 7, "truckReport": [{"state": "IL", "distanceDriven": 1000}]}]})";

} // namespace

// The IFTA, mileage and tolls report models against the local service's
// demo (Northwind's trucks 101-104 and their past loads NW-2001 onward, NW
// Dedicated importing its IFTA miles from Samsara) and against answers of
// the service's form where a figure must be exact.
class TestMileageReportModels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    QTemporaryDir folder;
    // Filled once in initTestCase() and only read later. A unit number that is missing gives an
    // empty id.
    QMap<QString, QString> truckIds; // by unit number
    // Ids of two companies, one with Samsara and one without; iftaFileRule() chooses between them.
    QString freightLines, dedicated;

    LocalServer &server() { return session->server(); }

    // Empty when nothing was sent to the path, so a comparison with an expected query fails.
    QList<std::pair<QString, QString>> lastQuery(const QString &path)
    {
        const auto queries = RequestLog::queries(server(), path);
        return queries.isEmpty() ? QList<std::pair<QString, QString>> {} : itemsOf(queries.last());
    }

private Q_SLOTS:
    // The ids are given out by the service, so they are looked up by unit number and company name
    // instead of being written into the tests.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        QVERIFY(folder.isValid());
        IFTATrucksListModel report;
        report.addAll();
        // The trucks come with a later answer, so the list is polled until at least four are in.
        QTRY_VERIFY_WITH_TIMEOUT(report.rowCount() >= 4, waitMs);
        for (int row = 0; row < report.rowCount(); ++row)
            truckIds.insert(report.index(row).data(ListMenuItemsModel::TextRole).toString(),
                report.index(row).data(ListMenuItemsModel::IdRole).toString());
        QVERIFY(truckIds.contains("101") && truckIds.contains("104"));
        ComboBoxListModel *companies = report.companiesModel();
        // This list fills without a call from the test, but it also needs time.
        QTRY_VERIFY_WITH_TIMEOUT(companies->rowCount() >= 3, waitMs);
        for (int row = 0; row < companies->rowCount(); ++row) {
            const QModelIndex company = companies->index(row);
            if (company.data(ComboBoxListModel::TextRole) == "NW Dedicated")
                dedicated = company.data(ComboBoxListModel::ValueRole).toString();
            if (company.data(ComboBoxListModel::TextRole) == "Northwind Freight Lines")
                freightLines = company.data(ComboBoxListModel::ValueRole).toString();
        }
        // Without both ids the company rows of iftaFileRule() would test nothing, so the whole run
        // stops here.
        QVERIFY(!dedicated.isEmpty() && !freightLines.isEmpty());
    }

    void init() { server().clearRequestLog(); }

    // The last column says whether the miles file goes along. Without Samsara it does for ELD and
    // TrackEnsure, provided there is a file. For the Samsara company the period decides: a whole
    // month or quarter sends none, any other period does, even with no provider chosen.
    void iftaFileRule_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<bool>("samsara");
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("multipart");
        using P = EldProvidersModel::Provider;
        QTest::newRow("no provider") << int(P::None) << false << "other" << true << false;
        QTest::newRow("Motive sends no file") << int(P::Motive) << false << "other" << true << false;
        QTest::newRow("ELD uploads") << int(P::ELD) << false << "other" << true << true;
        // The provider takes a file, but none was chosen, so the request is a plain one.
        QTest::newRow("ELD without a file asks plainly") << int(P::ELD) << false << "other" << false << false;
        QTest::newRow("TrackEnsure a whole month") << int(P::TrackEnsure) << false << "month" << true << true;
        QTest::newRow("Samsara company, no provider, other period") << int(P::None) << true << "other" << true << true;
        // The same provider sends its file for the other company; here the whole month overrules
        // it.
        QTest::newRow("Samsara company, ELD, whole month") << int(P::ELD) << true << "month" << true << false;
        QTest::newRow("Samsara company, Motive, whole quarter") << int(P::Motive) << true << "quarter" << true << false;
    }

    void iftaFileRule()
    {
        QFETCH(int, provider);
        QFETCH(bool, samsara);
        QFETCH(QString, period);
        QFETCH(bool, withFile);
        QFETCH(bool, multipart);
        // Written anew for each row. The content is small, as the test looks only at whether a
        // part named eldFile was sent.
        const QString csv = folder.filePath("miles.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Unit,State,Miles\n101,IL,100\n");
        file.close();
        IFTATrucksListModel report;
        // Each report loads its own company list. The test waits for it before choosing a company
        // and asking for its Samsara flag.
        QTRY_VERIFY_WITH_TIMEOUT(report.companiesModel()->rowCount() >= 3, waitMs);
        // April to June is a whole quarter and May 1 to 31 a whole month; May 1 to 20 is neither
        // and stands for "other".
        const QDate from = period == "quarter" ? QDate(2026, 4, 1) : QDate(2026, 5, 1);
        const QDate to = period == "quarter" ? QDate(2026, 6, 30) : period == "month" ? QDate(2026, 5, 31) : QDate(2026, 5, 20);
        report.setCompanyId(samsara ? dedicated : freightLines);
        QCOMPARE(report.hasActiveSamsaraProvider(), samsara);
        report.setDateFrom(from);
        report.setDateTo(to);
        report.setProvider(EldProvidersModel::Provider(provider));
        report.setIncludeUnidentifiedMiles(true);
        report.setFileName(withFile ? csv : QString());
        // Takes truck 104 with the Samsara company and 101 with the other one.
        report.addItem(truckIds.value(samsara ? "104" : "101"), samsara ? "104" : "101");
        // Attached before select(), so the signal cannot be missed.
        QSignalSpy finished(&report, &IFTATrucksListModel::finished);
        report.select();
        QVERIFY(finished.wait(waitMs));
        const QVariantList log = server().requestLog("reports/ifta");
        // The log was emptied before this row, so the one entry is this request.
        QCOMPARE(log.size(), 1);
        const QVariantMap sent = log.first().toMap();
        // A file needs a body with parts and makes the request a POST; without one it stays a GET.
        QCOMPARE(sent.value("method").toString(), multipart ? QString("POST") : QString("GET"));
        QStringList parts;
        for (const QVariant &part : sent.value("parts").toList())
            parts.append(part.toMap().value("name").toString());
        QCOMPARE(parts.contains("eldFile"), multipart);
        const QStringList names = RequestLog::names(QUrlQuery(sent.value("query").toString()));
        // The switch was turned on in every row, yet it is sent for the ELD provider only.
        QCOMPARE(names.contains("includeUnidentifiedMiles"), provider == int(EldProvidersModel::Provider::ELD));
        // The provider is left out when its number is 0.
        QCOMPARE(names.contains("eldProvider"), provider != 0);
        QCOMPARE(names.mid(0, 3), (QStringList { "byPickupDate", "dateFrom", "dateTo" }));
        // The start of the day in the service's zone, the last day included.
        const QString dateTo = QUrlQuery(sent.value("query").toString()).queryItemValue("dateTo", QUrl::FullyDecoded);
        QVERIFY2(dateTo.startsWith(to.toString(Qt::ISODate) + "T00:00:00"), qPrintable(dateTo));
    }

    // The canned answer has truck 11 in IL and IN, truck 12 in IL only, and truck 99, which is not
    // listed here. Some of its numbers are given as text and must count all the same.
    void iftaFleetSums()
    {
        TestIfta report;
        report.addItem("11", "T11");
        report.addItem("12", "T12");
        report.handleResponse(answer(twoTrucks));
        QVERIFY(report.exportEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(report.iftaTotalModel()->rowCount(), 2, waitMs);
        // Illinois miles are 100.1235 + 50.0004 = 150.1239, which the fleet row shows as 150.124.
        // The table is filled a little later than the answer, hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(report.iftaTotalModel()->rowItems(0).value(1).toDouble(), 150.124, waitMs);
        const QList<QVariant> illinois = report.iftaTotalModel()->rowItems(0);
        QCOMPARE(illinois.value(0).toString(), QString("IL"));
        // Taxable gallons 10.0004 + 5 come to 15.0, bought gallons 5.0006 + 0 to 5.001, and the
        // tax 2.344 + 1.226 to 3.57.
        QCOMPARE(illinois.value(2).toDouble(), 15.0);
        QCOMPARE(illinois.value(3).toDouble(), 5.001);
        QCOMPARE(illinois.value(7).toDouble(), 3.57);
        QCOMPARE(illinois.value(5).toDouble(), 0.6); // the last truck's rates
        QCOMPARE(illinois.value(6).toDouble(), 0.02);
        QCOMPARE(report.totalModel()->rowCount(), 1);
        // The grand total is not rounded like the fleet rows: 190.1239 over both states. The 1000
        // miles of truck 99 are not in it.
        QCOMPARE(report.totalModel()->rowItems(0).value(0).toDouble(), 100.1235 + 40 + 50.0004);
        // Miles over gallons for the whole fleet, not the mean of the trucks' own figures, which
        // would be 3.5 for 6.5 and 0.5.
        QCOMPARE(report.fleetMpG(), report.milesDrivenTotal() / report.taxableGallonsTotal());
        QCOMPARE(report.truckModel("99"), nullptr); // not listed: skipped

        // Truck 12 bought nothing and its service figure is below 1: 5.5.
        const XlsxWorkbook book(report.reportToXlsx());
        QVERIFY(book.isValid());
        QCOMPARE(book.sheetNames(), (QStringList { "Truck - T11", "Truck - T12", "Total" }));
        // Searches all cells of the sheet, so the test does not depend on where the line stands.
        bool found = false;
        for (const auto &cell : book.sheet("Truck - T12").cells)
            found = found || cell.value.toString() == "MpG = 5.50";
        QVERIFY(found);

        // The state filter re-filters at once; export waits for the next run.
        report.statesModel()->setCheckedValues(QList<QString> { "IN" });
        // Truck 11 keeps its IN line and loses IL; truck 12 has only IL and is left empty. Both
        // change at once, while the fleet table and totals follow later.
        QCOMPARE(report.truckModel("11")->rowCount(), 1);
        QCOMPARE(report.truckModel("12")->rowCount(), 0);
        QVERIFY(!report.exportEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(report.iftaTotalModel()->rowCount(), 1, waitMs);
        // Only the 40 Indiana miles of truck 11 remain.
        QTRY_COMPARE_WITH_TIMEOUT(report.totalModel()->rowItems(0).value(0).toDouble(), 40.0, waitMs);

        // Removing a truck: one totals line of the others, no fleet table.
        report.statesModel()->uncheckAll();
        // No checked state means every state, so IL and IN are back without asking the service
        // again.
        QTRY_COMPARE_WITH_TIMEOUT(report.iftaTotalModel()->rowCount(), 2, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(report.milesDrivenTotal(), 100.1235 + 40 + 50.0004, waitMs);
        // Row 0 is truck 11, the first added. What remains are the 50.0004 miles of truck 12, and
        // the totals line is right at once, with no wait.
        QVERIFY(report.remove(0));
        QCOMPARE(report.iftaTotalModel()->rowCount(), 0);
        QCOMPARE(report.totalModel()->rowCount(), 1);
        QCOMPARE(report.totalModel()->rowItems(0).value(0).toDouble(), 50.0004);
        QVERIFY(!report.exportEnabled());
    }

    // 80 miles over 0 taxable gallons: the figure has to be 0, both from the method and in the
    // totals row, and not infinity.
    void iftaFleetMpGWithoutTaxableGallons()
    {
        TestIfta report;
        report.addItem("11", "T11");
        report.handleResponse(answer(R"({"fullReport": [{"truckId": 11, "mpg": 6, "truckReport":
            [{"state": "TX", "distanceDriven": 80, "taxableGallons": 0, "tax": 0}]}]})"));
        QTRY_COMPARE_WITH_TIMEOUT(report.totalModel()->rowCount(), 1, waitMs);
        QCOMPARE(report.fleetMpG(), 0.0);
        QCOMPARE(report.totalModel()->rowItems(0).value(4).toDouble(), 0.0);
    }

    // A truck that the new answer does not mention must lose its old lines, or the table would
    // show figures of an earlier run.
    void iftaRerunEmptiesTrucksTheAnswerLeavesOut()
    {
        TestIfta report;
        report.addItem("11", "T11");
        report.addItem("12", "T12");
        report.handleResponse(answer(twoTrucks));
        // Shows that there was something to empty before the second run.
        QCOMPARE(report.truckModel("12")->rowCount(), 1);
        // The service knows neither truck now: both tables are empty.
        QSignalSpy finished(&report, &IFTATrucksListModel::finished);
        report.select();
        QVERIFY(finished.wait(waitMs));
        QCOMPARE(report.truckModel("11")->rowCount(), 0);
        QCOMPARE(report.truckModel("12")->rowCount(), 0);
    }

    // The text is shown as rich text, so signs such as < and & from the answer are escaped while
    // the headings and line breaks stay markup. Errors come before warnings, and a heading appears
    // only with messages of its kind.
    void iftaErrorText()
    {
        TestIfta report;
        // No answer yet, so there is no text and no lone heading.
        QCOMPARE(report.errorText(), QString());
        report.handleResponse(answer(R"({"warnings": ["Truck <104> bought no fuel & paid none"]})"));
        QCOMPARE(report.errorText(), QString("<b>Warnings:</b><br>Truck &lt;104&gt; bought no fuel &amp; paid none"));
        TestIfta failed;
        failed.handleResponse(answer(R"({"errors": ["<img src=x>"], "warnings": ["w"]})"));
        QCOMPARE(failed.errorText(), QString("<b>Errors:</b><br>&lt;img src=x&gt;<br><b>Warnings:</b><br>w"));
    }

    void iftaAgainstTheDemo()
    {
        IFTATrucksListModel report;
        report.setDateFrom(QDate(2020, 1, 1));
        // The period ends nine days before the server's date.
        report.setDateTo(DateHelper::currentServerDate().addDays(-9));
        report.addItem(truckIds.value("101"), "101");
        report.addItem(truckIds.value("104"), "104");
        report.addItem(truckIds.value("104"), "104"); // once
        report.addItem("0", "none");
        report.addItem("4294967296", "too big");
        report.addItem("1a", "letters");
        // A truck of the test's own that bought no fuel: the answer warns of it.
        const QVariantList own = server().addRecords(
            session->tenant(), QStringLiteral("trucks"), QVariantMap { { QStringLiteral("unitNumber"), "IF-0" } });
        QVERIFY(!own.isEmpty());
        report.addItem(own.first().toMap().value(QStringLiteral("id")).toString(), "IF-0");
        // Seven calls, three trucks: 101, 104 and the test's own. The second 104, the id "0",
        // 4294967296, which is one past 32 bits, and "1a" were refused.
        QCOMPARE(report.rowCount(), 3);
        QSignalSpy finished(&report, &IFTATrucksListModel::finished);
        report.select();
        QVERIFY(finished.wait(waitMs));
        // The warning must name the truck that bought nothing and must not name 104, so both
        // directions are checked.
        QVERIFY2(report.errorText().contains("Truck IF-0 bought no fuel"), qPrintable(report.errorText()));
        QVERIFY2(!report.errorText().contains("Truck 104 bought no fuel"), qPrintable(report.errorText()));
        // The fleet table is filled after finished() is emitted, so it is polled; the truck's own
        // table is read directly.
        QTRY_VERIFY_WITH_TIMEOUT(report.iftaTotalModel()->rowCount() > 3, waitMs);
        QVERIFY(report.truckModel(truckIds.value("101"))->rowCount() > 3);
        QVERIFY(report.exportEnabled());
    }

    // The rate goes along only when Texas is the single state. Each state is a "states" entry of
    // its own, so two states repeat the name.
    void mileageQuery_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<bool>("byDelivery");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("rate");
        QTest::newRow("TX with its rate") << QStringList { "TX" } << true
                                          << QStringList { "dateFrom", "dateTo", "byPickupDate", "taxRate", "states", "ids" }
                                          << "0.05";
        QTest::newRow("TX and OK send no rate") << QStringList { "OK", "TX" } << false
                                                << QStringList { "dateFrom", "dateTo", "byPickupDate", "states", "states", "ids" }
                                                << "";
        QTest::newRow("no state") << QStringList {} << true << QStringList { "dateFrom", "dateTo", "byPickupDate", "ids" } << "";
    }

    // Sends one request per row and goes through its pairs once, checking two values on the way
    // and the names at the end.
    void mileageQuery()
    {
        QFETCH(QStringList, states);
        QFETCH(bool, byDelivery);
        QFETCH(QStringList, names);
        QFETCH(QString, rate);
        MileageReportsListModel report;
        report.setCalculateByDeliveryDate(byDelivery);
        report.statesModel()->setCheckedValues(states);
        report.setTaxRate(0.05);
        report.addItem(truckIds.value("101"), "101");
        report.select();
        QVERIFY(idle(report));
        const auto sent = lastQuery("reports/mileage");
        QStringList sentNames;
        for (const auto &[name, value] : sent) {
            sentNames.append(name);
            // Rows that expect no rate never get here; that it is missing is proved by the
            // comparison of names below.
            if (name == "taxRate")
                QCOMPARE(value, rate);
            // The query carries the opposite of the model's switch: calculating by delivery date
            // sends "false" here.
            if (name == "byPickupDate")
                QCOMPARE(value, byDelivery ? QString("false") : QString("true"));
        }
        QCOMPARE(sentNames, names);
    }

    // The rate is written with six significant digits: 12.34567 becomes 12.3457, and a number past
    // a million takes the exponent form. A field that was emptied gives not-a-number and is sent
    // as 0.
    void mileageRateText_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a twentieth") << 0.05 << "0.05";
        QTest::newRow("none") << 0.0 << "0";
        QTest::newRow("six digits") << 12.34567 << "12.3457";
        QTest::newRow("a million") << 1234567.0 << "1.23457e+06";
        QTest::newRow("an emptied field") << std::nan("") << "0";
    }

    void mileageRateText()
    {
        QFETCH(double, rate);
        QFETCH(QString, sent);
        MileageReportsListModel report;
        // Texas alone has to be checked, or no rate would be sent at all.
        report.statesModel()->setCheckedValues(QList<QString> { "TX" });
        // Moves the rate to 1 first, so that the row's own value, 0 included, is set as a change.
        report.setTaxRate(1);
        report.setTaxRate(rate);
        report.select();
        QVERIFY(idle(report));
        // Stays empty if the rate is missing from the query, and no row expects an empty text.
        QString value;
        for (const auto &[name, text] : lastQuery("reports/mileage"))
            if (name == "taxRate")
                value = text;
        QCOMPARE(value, sent);
    }

    // Hiding the tax columns concerns the view only, while a new tax rate makes the reckoned
    // figures stale. The test goes through both on one filled report.
    void mileageTaxColumnsAndWorkbook()
    {
        TestMileage report;
        QVERIFY(hidden(report.mileageModel(), MileageReportsListModel::taxColumn));
        QVERIFY(hidden(report.totalModel(), MileageReportsListModel::totalTaxColumn));
        report.addItem(truckIds.value("101"), "101");
        report.setDateFrom(QDate(2020, 1, 1));
        report.statesModel()->setCheckedValues(QList<QString> { "TX" });
        report.setTaxRate(0.05);
        report.select();
        QVERIFY(idle(report));
        QVERIFY(report.exportEnabled());
        QVERIFY(report.mileageModel()->rowCount() > 0);
        // The argument says whether to hide, so false shows the column, in the lines and in the
        // totals alike.
        report.hideTaxRateColumn(false);
        QVERIFY(!hidden(report.mileageModel(), MileageReportsListModel::taxColumn));
        QVERIFY(!hidden(report.totalModel(), MileageReportsListModel::totalTaxColumn));
        QVERIFY(report.mileageModel()->rowCount() > 0); // nothing cleared
        const XlsxWorkbook book(report.reportToXlsx());
        QCOMPARE(book.sheetNames(), (QStringList { "Report", "Total" }));
        report.hideTaxRateColumn(true);
        QVERIFY(hidden(report.mileageModel(), MileageReportsListModel::taxColumn));
        // The same rate clears nothing; another one clears the result.
        report.setTaxRate(0.05);
        QVERIFY(report.exportEnabled());
        // 0.06 in place of 0.05: the lines, the totals and the export all go until the next run.
        report.setTaxRate(0.06);
        QVERIFY(!report.exportEnabled());
        QCOMPARE(report.mileageModel()->rowCount(), 0);
        QCOMPARE(report.totalModel()->rowCount(), 0);
    }

    // A filter changed while the report runs drops the run: its late answer,
    // reckoned for the old filter, fills no table under the new one.
    void mileageFilterChangeDropsTheRunningReport()
    {
        TestMileage report;
        report.addItem(truckIds.value("101"), "101");
        report.setDateFrom(QDate(2020, 1, 1));
        server().clearRequestLog();
        // Holds back the answer for 800 ms, so the change of rate below falls into the running
        // report.
        QVERIFY(server().armDelay(QStringLiteral("reports/mileage"), 800));
        report.select();
        QVERIFY(report.progress() >= 0);
        report.setTaxRate(0.06);
        // The run is dropped within the setter, without waiting for the service.
        QCOMPARE(report.progress(), -1);
        // The service has answered the old run by the time it logs it.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("reports/mileage")), 1, waitMs);
        // Gives a late answer the chance to be handled. Without this the tables might be empty
        // only because it had not been looked at yet.
        QCoreApplication::processEvents();
        QCOMPARE(report.mileageModel()->rowCount(), 0);
        QCOMPARE(report.totalModel()->rowCount(), 0);
        QVERIFY(!report.exportEnabled());
        // Calculate again: the new filter's figures.
        report.select();
        QVERIFY(idle(report));
        QVERIFY(report.exportEnabled());
        QVERIFY(report.mileageModel()->rowCount() > 0);
    }

    // The totals come from fields of their own in the answer and not from the lines. An empty list
    // of lines still gives one totals row and an export, but no summary.
    void mileageEmptyDataStillTotals()
    {
        TestMileage report;
        report.handleResponse(answer(R"({"data": [], "milesDrivenTotal": 10, "mpgAverage": 5})"));
        QCOMPARE(report.mileageModel()->rowCount(), 0);
        QCOMPARE(report.totalModel()->rowCount(), 1);
        QVERIFY(report.exportEnabled());
        QVERIFY(!report.summaryEnabled());
    }

    // The totals row says which gallons its MpG Average divides the miles by:
    // those the miles used, not the Gallons Total bought beside it.
    void mileageTotalsSayWhichGallons()
    {
        TestMileage report;
        // Reads the hint of a column in the totals table by its number; 3 is Gallons Total and 4
        // is MpG Average.
        const auto tip = [&](int column) {
            return report.totalModel()->columns()->index(column, 0).data(ColumnsModel::ToolTipRole).toString();
        };
        QCOMPARE(report.totalModel()->columns()->index(3, 0).data(ColumnsModel::TitleRole).toString(),
            QStringLiteral("Gallons Total"));
        QVERIFY2(tip(3).contains(QStringLiteral("bought")), qPrintable(tip(3)));
        QCOMPARE(report.totalModel()->columns()->index(4, 0).data(ColumnsModel::TitleRole).toString(),
            QStringLiteral("MpG Average"));
        QVERIFY2(tip(4).contains(QStringLiteral("gallons they used")), qPrintable(tip(4)));
    }

    // Checks the filter choice and the order of the request made for drivers.
    void tollsDriversQuery()
    {
        TollsReportsListModel report;
        QCOMPARE(report.filtersModel()->rowCount(), 3);
        report.setFilterType(int(TollsReportsListModel::FilterType::Drivers));
        report.setFilterType(7); // no such list: refused
        // Still 1, the number of Drivers: the refused 7 left the earlier choice in place.
        QCOMPARE(report.filterType(), 1);
        report.addAll();
        QTRY_VERIFY_WITH_TIMEOUT(report.rowCount() > 0, waitMs);
        report.calculate();
        QVERIFY(idle(report));
        const auto sent = lastQuery("reports/toll");
        // Four fixed pairs and then one "ids" per driver, so at least five.
        QVERIFY(sent.size() >= 5);
        QCOMPARE(sent.value(0).first, QString("dateFrom"));
        QCOMPARE(sent.value(1).first, QString("dateTo"));
        QCOMPARE(sent.value(2), (std::pair<QString, QString>("filterType", "Drivers")));
        // The transponder is sent even when nothing was typed, with an empty value.
        QCOMPARE(sent.value(3), (std::pair<QString, QString>("transponder", "")));
        QCOMPARE(sent.value(4).first, QString("ids"));
    }

    // The text is cut at each comma, and nothing is trimmed or dropped, so two commas always make
    // three parts: " , ," gives a blank, a blank and an empty part. An empty text gives one empty
    // part, not an empty list.
    void tollsTransponders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        // The parts go as typed; the service reads past the blanks.
        QTest::newRow("empty: no filter") << "" << QStringList { "" };
        QTest::newRow("two") << "EZ-1,EZ-2" << QStringList { "EZ-1", "EZ-2" };
        QTest::newRow("an empty part between two commas") << "EZ-1,,EZ-2" << QStringList { "EZ-1", "", "EZ-2" };
        QTest::newRow("a blank after a comma") << "EZ-1, EZ-2" << QStringList { "EZ-1", " EZ-2" };
        QTest::newRow("blanks and an empty part") << " EZ-1 , , EZ-2 " << QStringList { " EZ-1 ", " ", " EZ-2 " };
        QTest::newRow("commas only") << " , ," << QStringList { " ", " ", "" };
    }

    void tollsTransponders()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        // A static method, so no report or request is needed.
        QCOMPARE(TollsReportsListModel::transponderValues(text), values);
    }

    // One filled report goes through the list request, a workbook export, a file type it does not
    // write and a file that cannot be written. Export must be possible again after each.
    void tollsCoordinatorsAndExport()
    {
        TollsReportsListModel report;
        report.setFilterType(int(TollsReportsListModel::FilterType::Coordinators));
        report.addAll();
        QTRY_VERIFY_WITH_TIMEOUT(report.rowCount() > 0, waitMs);
        QStringList names;
        for (int row = 0; row < report.rowCount(); ++row)
            names.append(report.index(row).data(ListMenuItemsModel::TextRole).toString());
        QVERIFY2(names.contains("Cora Coordinator"), qPrintable(names.join(", ")));
        const auto asked = lastQuery("users/coordinators/short-list");
        // The coordinators are asked for with the report's name alone, without the period.
        QCOMPARE(asked, (QList<std::pair<QString, QString>> { { "report", "tolls" } }));

        report.setDateFrom(QDate(2020, 1, 1));
        report.calculate();
        QVERIFY(idle(report));
        QTRY_VERIFY_WITH_TIMEOUT(report.exportEnabled(), waitMs);
        QVERIFY(report.reportModel()->rowCount() > 0);
        QCOMPARE(report.totalModel()->rowCount(), 1);

        // Capital letters in the ending must be taken as a workbook too.
        const QString capitals = folder.filePath("tolls.XLSX");
        report.exportToFile(QUrl::fromLocalFile(capitals));
        // Export being available again marks the end of the writing, so the file is looked for
        // only after this.
        QTRY_VERIFY_WITH_TIMEOUT(report.exportEnabled(), waitMs);
        QVERIFY(QFile::exists(capitals));
        // Switched to the short form after the file was written: its sheets are still those of the
        // full report.
        report.setFullReport(false);
        QFile written(capitals);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(XlsxWorkbook(written.readAll()).sheetNames(), (QStringList { "Report", "Total" }));

        const QString csv = folder.filePath("tolls.csv");
        report.exportToFile(QUrl::fromLocalFile(csv));
        // Nothing was started for this ending, so export is still available and no file appears.
        QVERIFY(report.exportEnabled());
        QVERIFY(!QFile::exists(csv));

        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        // On Linux /dev/full is a device and not a folder, so no file can be created below it. The
        // failure has to arrive as an error signal.
        report.exportToFile(QUrl::fromLocalFile(QStringLiteral("/dev/full/tolls.xlsx")));
        QVERIFY(errors.wait(waitMs));
        QVERIFY(report.exportEnabled());
    }

    // A new add-all drops the answer of one still running: the list holds
    // only the newer answer, whatever order they come in.
    void addAllDropsTheOlderAnswer()
    {
        QObject context;
        // Holds the running request and turns null by itself once that object is deleted.
        QPointer<HttpRequest> slot;
        int older = 0, newer = 0;
        // Delays the first list by 1.5 seconds, so that the second one, sent later, overtakes it.
        QVERIFY(server().armDelay(QStringLiteral("trucks/short-list"), 1500));
        ReportShortList::send(&context, slot, QStringLiteral("trucks/short-list"), { { "report", "tolls" } },
            [&](const HttpResult &) { ++older; });
        // A second pointer to the older request, because the next send() puts the newer one into
        // the slot.
        const QPointer<HttpRequest> first = slot;
        // Uses the same slot, and that is what makes it replace the first request.
        ReportShortList::send(&context, slot, QStringLiteral("users/coordinators/short-list"),
            { { "report", "tolls" } }, [&](const HttpResult &) { ++newer; });
        QTRY_COMPARE_WITH_TIMEOUT(newer, 1, waitMs);
        // The older request answers later and goes, unheard.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), waitMs);
        QCOMPARE(older, 0);
        // The older request did reach the service; its callback stayed silent because the answer
        // was dropped, not because nothing was sent.
        QCOMPARE(server().requestCount(QStringLiteral("trucks/short-list")), 1);
    }

    // No truck is added: the transponder alone selects the tolls.
    void tollsShortReportPdf()
    {
        TollsReportsListModel report;
        report.setDateFrom(QDate(2020, 1, 1));
        report.setTransponders("EZ-000118");
        report.calculate();
        QVERIFY(idle(report));
        QVERIFY(report.reportModel()->rowCount() > 0);
        report.setFullReport(false);
        report.exportToFile(QUrl::fromLocalFile(folder.filePath("short.pdf")));
        auto *builder = qobject_cast<HtmlReportBuilder *>(report.reportBuilder());
        QVERIFY(builder);
        // Read from the builder while the PDF is still being printed.
        const QString html = builder->generate(-1);
        QVERIFY(html.contains("Total by Trucks:"));
        // The short form has the sums by trucks in place of the lines. "Total by Trucks:" does not
        // contain "Total:", so the last check needs the grand total's own heading.
        QVERIFY(!html.contains("Report:"));
        QVERIFY(html.contains("Total:"));
        // Printing takes longer than an answer, so it has a limit of two minutes. The wait also
        // keeps the report alive until the export is over.
        QTRY_VERIFY_WITH_TIMEOUT(report.exportEnabled(), 120000);
    }
};

int main(int argc, char **argv)
{
    // Must stand before the application object, which Qt requires for WebEngine.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestMileageReportModels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mileagereportmodels.moc"
