/*
 * Drives the driver charges report model and checks it in three places: its own tables, the query
 * text the local service logged, and the exported HTML and workbook. One session is started before
 * the first test and shared by the rest, while the request log is emptied ahead of each test and
 * data row. Tests build their own report object; those that need figures look up Samuel Reed's id,
 * add him, calculate and wait until progress turns negative. Main prepares Qt WebEngine before the
 * application object exists, because the PDF export needs it.
 */
#include "XlsxWorkbook.h"
#include "common/SessionFixture.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/reports/ChargesReportsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
// Upper bound for one answer. qWaitFor returns as soon as its condition holds, so the full 20
// seconds pass only when a test fails.
constexpr int waitMs = 20000;
// Printing gets six times the limit of an ordinary answer.
constexpr int printWaitMs = 120000;

// The report with its protected exports at hand.
class Charges : public ChargesReportsListModel
{
public:
    using ChargesReportsListModel::reportToPdf;
    using ChargesReportsListModel::reportToXlsx;
};

using Query = QList<std::pair<QString, QString>>;

// Keeps the pairs in the order they were sent, repeated names included, so comparing two results
// checks order as well as content. "types=Deduction&ids=7" becomes { types, Deduction }, { ids, 7
// }; percent escapes are decoded first.
Query itemsOf(const QString &query)
{
    Query out;
    for (const auto &[name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}

// Names come in row order, which the callers compare too.
QStringList names(const MultiComboBoxModel &list)
{
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row)
        out.append(list.index(row, 0).data(MultiComboBoxModel::NameRole).toString());
    return out;
}

// Finds the row by its shown name and sets the check through setData(). QVERIFY2 returns only from
// this helper: an unknown name marks the test as failed, but the calling test runs on.
void check(MultiComboBoxModel &list, const QString &name, bool checked = true)
{
    // indexOf gives -1 for an unknown name, which must not reach index() below.
    const int row = int(names(list).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    list.setData(list.index(row, 0), checked, MultiComboBoxModel::CheckedRole);
}

// columns() is itself a model with one row per table column, so the table's column number is
// passed as the row.
bool hidden(const TableModel &table, int column)
{
    return table.columns()->index(column, 0).data(ColumnsModel::HiddenRole).toBool();
}

// Compares only the first line of a header, so a title followed by a line break and more text
// still matches. Gives -1 when no header fits.
int column(const TableModel &table, const QString &title)
{
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0)
            == title)
            return c;
    return -1;
}

// Takes the column by title, so tests keep working when columns move; a title that is not there
// goes on to index() as -1.
QString cell(const TableModel &table, int row, const QString &title)
{
    return table.index(row, column(table, title)).data(Qt::DisplayRole).toString();
}
} // namespace

// The driver charges report against the local service's demo: Samuel
// Reed's charges of the last two weeks (an escrow deposit and its refund, a
// fuel advance and its repayment, a lumper and a safety bonus).
class TestChargesReport : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase() has run; server() dereferences it and must not be called earlier.
    std::unique_ptr<SessionFixture> session;
    // Deletes itself with the printed files when the test object goes.
    QTemporaryDir folder;
    LocalServer &server() { return session->server(); }

    Query lastQuery(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        // With nothing logged the result is the pair "none" and an empty text, so a failed
        // comparison shows that no request came rather than an empty query.
        return log.isEmpty() ? Query { { "none", "" } }
                             : itemsOf(log.last().toMap().value("query").toString());
    }

    // Progress is negative when no run is going on, also before the first one, so this has to
    // follow calculate(). The wait keeps the event loop turning, which lets the answers come in.
    static bool answered(ReportsModel &report)
    {
        return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
    }

    // Samuel's id, as the drivers list answers it.
    QString samuel()
    {
        // A report of its own does the lookup, so the caller's list and filters stay untouched.
        // Its driver list request does land in the shared log, though. An empty id means no answer
        // in time or no such driver.
        Charges probe;
        probe.addAll();
        if (!QTest::qWaitFor([&] { return probe.rowCount() > 0; }, waitMs))
            return {};
        for (int row = 0; row < probe.rowCount(); ++row)
            if (probe.index(row).data(ListMenuItemsModel::TextRole).toString() == "Samuel Reed")
                return probe.index(row).data(ListMenuItemsModel::IdRole).toString();
        return {};
    }

    // True only when the run ended and left something to export. Both parts are needed, since
    // progress also turns negative when a run is cancelled, and then export stays off.
    bool samuelsReport(Charges &report)
    {
        const QString id = samuel();
        if (id.isEmpty())
            return false;
        report.addItem(id, "Samuel Reed", "");
        report.calculate();
        return answered(report) && report.exportEnabled();
    }

private Q_SLOTS:
    // Runs once, before the tests. If a check fails here, Qt Test runs none of them, so they can
    // rely on the session and the folder.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        Timing::setScale(1); // PDF printing keeps its real time limit
        QVERIFY(folder.isValid());
    }

    // Qt Test calls this before every test function and every data row. Without it, a wait for
    // "some request was logged" could be met by the request of an earlier row.
    void init() { server().clearRequestLog(); }

    // The state before anything is set: a period reaching back 15 days from the server's date, so
    // an end on the 20th starts on the 5th, and no filter chosen.
    void fresh()
    {
        Charges report;
        QCOMPARE(report.dateTo(), DateHelper::currentServerDate());
        QCOMPARE(report.dateFrom(), report.dateTo().addDays(-15));
        QVERIFY(report.chargesCodeId().isEmpty());
        QVERIFY(report.fullReport());
        QCOMPARE(names(*report.typesModel()), (QStringList { "Deduction", "Reimbursement", "Earnings" }));
        QVERIFY(report.typesModel()->checkedValues().isEmpty());
        // Subtypes appear only for checked types, and none is checked yet.
        QCOMPARE(report.subtypesModel()->rowCount(), 0);
        // No checked type means no restriction, so all three sums show.
        QVERIFY(report.deductionsVisible() && report.reimbursementsVisible() && report.earningsVisible());
    }

    // Each row is tried as a second driver after id 5 and must leave the list at one entry.
    void refusedDrivers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("id 0") << "0"
                              << "Zero";
        QTest::newRow("letters") << "ab"
                                 << "Letters";
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds.
        QTest::newRow("past 32 bits") << "4294967296"
                                      << "Large";
        QTest::newRow("negative") << "-3"
                                  << "Negative";
        // The id alone would do; it is the missing name that refuses this one.
        QTest::newRow("empty name") << "8"
                                    << "";
        // Same id under another name: the id decides what counts as a repeat.
        QTest::newRow("already listed") << "5"
                                        << "Again";
    }

    void refusedDrivers()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        Charges report;
        report.addItem("5", "Listed", "");
        report.addItem(id, name, "Owner Co");
        QCOMPARE(report.rowCount(), 1);
        // The row count would also stay 1 if the second call overwrote the first entry. The extra
        // text, empty at first and "Owner Co" in the second call, tells the two apart.
        QCOMPARE(report.index(0).data(ListMenuItemsModel::ExtraTextRole).toString(), "");
    }

    // The subtypes of the checked types, in order, keeping those checked.
    void subtypesFollowTypes()
    {
        Charges report;
        check(*report.typesModel(), "Deduction");
        check(*report.typesModel(), "Earnings");
        report.fillSubtype();
        // Each checked type opens with its "(without subtype)" entry, followed by its own
        // subtypes: three rows for Deduction and two for Earnings. The unchecked Reimbursement
        // adds none.
        QCOMPARE(names(*report.subtypesModel()),
            (QStringList { "Deduction: (without subtype)", "Deduction: Escrow/Security Deposit",
                "Deduction: Advance", "Earnings: (without subtype)", "Earnings: Advance" }));
        // This entry is the fifth row now and the second after the next refill, so its check has
        // to follow the subtype and not the row number.
        check(*report.subtypesModel(), "Earnings: Advance");
        check(*report.typesModel(), "Deduction", false);
        report.fillSubtype();
        QCOMPARE(names(*report.subtypesModel()),
            (QStringList { "Earnings: (without subtype)", "Earnings: Advance" }));
        // The checked values are the subtypes' enum numbers, not their names.
        QCOMPARE(report.subtypesModel()->checkedValues(),
            (QVariantList { int(ChargesReportsListModel::EarningsAdvance) }));
        check(*report.typesModel(), "Earnings", false);
        report.fillSubtype();
        // Here no checked type gives an empty list, although for the report itself it means all
        // types.
        QCOMPARE(report.subtypesModel()->rowCount(), 0);
    }

    // Earnings alone hides the other two types' sums and clears the report.
    void earningsAlone()
    {
        Charges report;
        // Starts from a filled report, so that the emptied tables further down prove something.
        QVERIFY(samuelsReport(report));
        QVERIFY(report.reportModel()->rowCount() > 0);
        // Attached after the first run, so it counts only what checking the type emits: one
        // signal, though two sums disappear.
        QSignalSpy visible(&report, &ChargesReportsListModel::totalValueVisibleChanged);
        check(*report.typesModel(), "Earnings");
        QCOMPARE(visible.count(), 1);
        QVERIFY(!report.deductionsVisible() && !report.reimbursementsVisible() && report.earningsVisible());
        // The sums of deductions, reimbursements and earnings sit in columns 2, 3 and 4 of the
        // table by drivers, and in 0, 1 and 2 of the grand total.
        QVERIFY(hidden(*report.chargesTotalModel(), 2) && hidden(*report.chargesTotalModel(), 3));
        QVERIFY(!hidden(*report.chargesTotalModel(), 4));
        QVERIFY(hidden(*report.totalModel(), 0) && hidden(*report.totalModel(), 1)
            && !hidden(*report.totalModel(), 2));
        // The figures were reckoned for the old filter, so they go at once, and export goes with
        // them until the next run.
        QCOMPARE(report.reportModel()->rowCount(), 0);
        QCOMPARE(report.totalModel()->rowCount(), 0);
        QVERIFY(!report.exportEnabled());
        // Unchecking the only type lifts the restriction, and all three columns return.
        check(*report.typesModel(), "Earnings", false);
        for (int c = 2; c < 5; ++c)
            QVERIFY(!hidden(*report.chargesTotalModel(), c));
        QVERIFY(report.deductionsVisible());
    }

    // The expected names in the order sent. An empty code and "0" both mean no code and leave
    // chargesCode out; "3" puts it between the dates and the types.
    void reportQuery_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("no code") << "" << QStringList { "dateFrom", "dateTo", "types", "subtypes", "ids" };
        QTest::newRow("code 0") << "0" << QStringList { "dateFrom", "dateTo", "types", "subtypes", "ids" };
        QTest::newRow("a code") << "3"
                                << QStringList { "dateFrom", "dateTo", "chargesCode", "types", "subtypes",
                                       "ids" };
    }

    void reportQuery()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, order);
        Charges report;
        report.addItem("7", "Seven", "");
        check(*report.typesModel(), "Deduction");
        report.fillSubtype();
        check(*report.subtypesModel(), "Deduction: Escrow/Security Deposit");
        report.setChargesCodeId(code);
        report.calculate();
        // Only the query matters here, so the end of the run is enough, whatever it found for
        // driver 7.
        QVERIFY(answered(report));
        const Query sent = lastQuery("reports/driver/charge");
        QStringList sentNames;
        for (const auto &item : sent)
            sentNames.append(item.first);
        // Comparing the whole list of names also catches a parameter that should have been left
        // out. The values are looked up one by one after it, without the dates.
        QCOMPARE(sentNames, order);
        QVERIFY(sent.contains({ "types", "Deduction" }));
        // The subtype travels as a key of its own, not as the text shown in the list.
        QVERIFY(sent.contains({ "subtypes", "DeductionEscrow" }));
        QVERIFY(sent.contains({ "ids", "7" }));
        if (code == "3")
            QVERIFY(sent.contains({ "chargesCode", "3" }));
    }

    // The first column is an index into the table of methods in addAllQuery(), so the two must be
    // kept in the same order.
    void addAllQuery_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("validFrom");
        QTest::addColumn<QString>("type");
        QTest::newRow("all") << 0 << true << "";
        QTest::newRow("company") << 1 << true << "Company";
        QTest::newRow("owner operators") << 2 << true << "Owner";
        QTest::newRow("lease purchase") << 3 << true << "Lease";
        QTest::newRow("no period") << 0 << false << "";
    }

    void addAllQuery()
    {
        QFETCH(int, which);
        QFETCH(bool, validFrom);
        QFETCH(QString, type);
        Charges report;
        // A null start date makes the period invalid.
        if (!validFrom)
            report.setDateFrom(QDate());
        check(*report.typesModel(), "Reimbursement");
        report.fillSubtype();
        check(*report.subtypesModel(), "Reimbursement: Escrow/Security Deposit");
        // Pointers to the four add-all methods, picked by the row's number: 2 calls
        // addAllOwnerOperators(). They are members of the base class and are called on the derived
        // object.
        void (ChargesReportsListModel::*adds[])() = { &ChargesReportsListModel::addAll,
            &ChargesReportsListModel::addAllCompanyDrivers, &ChargesReportsListModel::addAllOwnerOperators,
            &ChargesReportsListModel::addAllLeasePurchaseDrivers };
        (report.*adds[which])();
        // Waits for the logged request and not for rows, as only the query is checked.
        QVERIFY(
            QTest::qWaitFor([&] { return !server().requestLog("drivers/short-list").isEmpty(); }, waitMs));
        const Query sent = lastQuery("drivers/short-list");
        Query expected;
        // Without a start date neither date is expected, even though the report still has an end
        // date.
        if (validFrom)
            expected = { { "dateFrom", report.dateFrom().toString(Qt::ISODate) },
                { "dateTo", report.dateTo().toString(Qt::ISODate) } };
        expected.append(std::pair<QString, QString> { "chargesTypes", "Reimbursement" });
        expected.append(std::pair<QString, QString> { "chargesSubtypes", "ReimbursementEscrow" });
        if (!type.isEmpty())
            expected.append(std::pair<QString, QString> { "type", type });
        expected.append(std::pair<QString, QString> { "report", "charges" });
        // Compares the full list: an extra pair or a changed order fails as well.
        QCOMPARE(sent, expected);
    }

    // Samuel's charges by their subtypes' names; the exports by mode.
    void samuelsCharges()
    {
        Charges report;
        QVERIFY(samuelsReport(report));
        const TableModel &charges = *report.reportModel();
        QStringList rows;
        // Joins three cells into one text, so they are checked as belonging to the same row. A
        // charge without a code ends in a bare bar, as in "Escrow deposit|Deduction|".
        for (int row = 0; row < charges.rowCount(); ++row)
            rows.append(cell(charges, row, "Description") + "|" + cell(charges, row, "Type") + "|"
                + cell(charges, row, "Charges Code"));
        for (const char *expected : { "Escrow deposit|Deduction|",
                 "Fuel advance on the road|Earnings|Fuel advance", "Lumper at Peoria|Reimbursement|Lumper" })
            QVERIFY2(rows.contains(QLatin1String(expected)), qPrintable(rows.join("; ")));
        // One driver was added, so the table by drivers has one line.
        QCOMPARE(report.chargesTotalModel()->rowCount(), 1);
        QCOMPARE(cell(*report.chargesTotalModel(), 0, "Driver"), "Samuel Reed");
        QVERIFY(report.summaryEnabled());

        QCOMPARE(XlsxWorkbook(report.reportToXlsx()).sheetNames(), (QStringList { "Report", "Total" }));
        report.setFullReport(false);
        // Changing the mode keeps the result: no new run is needed, and only the choice of sheets
        // differs.
        QVERIFY(report.exportEnabled());
        QVERIFY(charges.rowCount() > 0);
        QCOMPARE(
            XlsxWorkbook(report.reportToXlsx()).sheetNames(), (QStringList { "Total by Drivers", "Total" }));
    }

    // The last two columns say which sections the HTML must have. Full mode prints the lines,
    // short mode the sums by drivers, and the complete flag brings both even though full is off.
    void pdfSections_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("byDrivers");
        QTest::newRow("full") << true << false << true << false;
        QTest::newRow("short") << false << false << false << true;
        QTest::newRow("for the summary") << false << true << true << true;
    }

    void pdfSections()
    {
        QFETCH(bool, full);
        QFETCH(bool, complete);
        QFETCH(bool, report);
        QFETCH(bool, byDrivers);
        Charges charges;
        QVERIFY(samuelsReport(charges));
        charges.setFullReport(full);
        bool done = false;
        // Names the file after the data row, so the rows do not write over each other. The
        // callback sets a local variable, which is why the test waits for it at the end.
        charges.reportToPdf(
            QUrl::fromLocalFile(folder.filePath(QTest::currentDataTag() + QStringLiteral(".pdf"))),
            [&](bool) { done = true; }, complete);
        auto *builder = qobject_cast<HtmlReportBuilder *>(charges.reportBuilder());
        QVERIFY(builder);
        // The builder can be asked for its HTML while printing is still going on.
        const QString html = builder->generate(-1);
        QVERIFY(html.contains("Driver Charges Report"));
        // The colon matters: the heading "Driver Charges Report" has none and so does not count as
        // the section. Likewise "Total by Drivers:" does not contain "Total:".
        QCOMPARE(html.contains("Report:"), report);
        QCOMPARE(html.contains("Total by Drivers:"), byDrivers);
        QVERIFY(html.contains("Total:"));
        QVERIFY(QTest::qWaitFor([&] { return done; }, printWaitMs));
    }

    // Two quick add-alls list everyone once.
    void addAllTwice()
    {
        Charges report;
        report.addAll();
        report.addAll();
        // Both requests have to be logged before the rows are judged, or only one answer might be
        // tested.
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestLog("drivers/short-list").size() == 2; }, waitMs));
        QVERIFY(QTest::qWaitFor([&] { return report.rowCount() > 0; }, waitMs));
        QStringList ids = report.items();
        const qsizetype listed = ids.size();
        // The size stays the same only if no id was there twice.
        ids.removeDuplicates();
        QCOMPARE(ids.size(), listed);
    }

    // A date change during a running report stops its job: nothing fills.
    void changeCancelsTheJob()
    {
        Charges report;
        // Looked up before the jobs are held, as a request apart from the report.
        const QString id = samuel();
        QVERIFY(!id.isEmpty());
        report.addItem(id, "Samuel Reed", "");
        // Holding the jobs keeps the report running until the date is changed, however fast the
        // service is.
        QVERIFY(server().holdJobs(true));
        report.calculate();
        // Zero right after the call: the run counts as started before any answer.
        QCOMPARE(report.progress(), 0);
        // The service must have the request first, otherwise there would be no job to delete.
        QVERIFY(
            QTest::qWaitFor([&] { return !server().requestLog("reports/driver/charge").isEmpty(); }, waitMs));
        report.setDateFrom(report.dateFrom().addDays(-1));
        QCOMPARE(report.progress(), -1);
        // Cancelling reaches the service too, as exactly one DELETE for the job.
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("jobs/reports/*", "DELETE") == 1; }, waitMs));
        // The server is shared, so the hold must be lifted for whatever runs next.
        QVERIFY(server().holdJobs(false));
        QCOMPARE(report.reportModel()->rowCount(), 0);
        QVERIFY(!report.exportEnabled());
    }
};

int main(int argc, char *argv[])
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestChargesReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chargesreport.moc"
