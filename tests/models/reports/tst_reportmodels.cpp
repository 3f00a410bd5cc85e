/*
 * Runs the report models against a local service and checks both ends of the exchange: the query a
 * model sends, read back from the service's request log, and the rows, totals and flags it holds
 * after the answer. A typical test builds its own model, sets filters, starts the request with
 * calculate() or select(), waits in answered() until progress turns negative, then reads the table
 * by column title or the log through lastQuery(). The session is created once in initTestCase()
 * and shared by the tests, while init() empties the request log before a test or data row starts.
 * Records added by one test therefore stay visible to later ones, so checks on shared data look
 * for known rows instead of exact totals.
 */
#include "common/SessionFixture.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/reports/DropTrailerReportModel.h"
#include "models/reports/MovementsHistory.h"
#include "models/reports/ReleasedTrailersReportModel.h"
#include "models/reports/UnreleasedTrailersReportModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {
// Upper limit for an answer or a signal, in milliseconds. The waits poll or listen and end as soon
// as their condition holds, so a large value costs time only when a test fails.
constexpr int waitMs = 20000;
// Limit for the PDF export, longer than waitMs because printing runs at its real speed.
constexpr int printWaitMs = 120000;

// Splits a query into name and value pairs, keeping their order and any repeated name, so
// "states=IL&states=WI" gives two pairs. A map would lose both, and the tests compare both. Values
// come back decoded and can be compared with plain text.
QList<std::pair<QString, QString>> itemsOf(const QString &query)
{
    QList<std::pair<QString, QString>> out;
    for (const auto &[name, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        out.append({ name, value });
    return out;
}

// Finds a column by its displayed title, matched exactly, and returns -1 when the title is not on
// show. The tests also use the -1 to prove that a column is hidden.
int column(const TableModel &table, const QString &title)
{
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title)
            return c;
    return -1;
}

// Reads the text a user would see, not the raw value. The title is looked up again on each call,
// so the tests don't depend on column positions. A title that isn't found passes -1 on to index(),
// so check the spelling first if a comparison reports an unexpected empty text.
QString cell(const TableModel &table, int row, const QString &title)
{
    return table.index(row, column(table, title)).data(Qt::DisplayRole).toString();
}
} // namespace

// The movements history, drop-trailer and trailers reports against the
// local service's demo: Northwind's movements of trucks 101-104 (the split
// drop of load GLP-21002, the empty move before it, Maria Lopez's paid trip
// of LSS-5501), and the trailers
// 5301-5305 dropped at the Chicago Cross-Dock (5301-5303 hooked again by
// their trucks, 5304 dropped once more at the Peoria Grain Terminal).
class TestReportModels : public QObject
{
    Q_OBJECT

private:
    // Stays empty until initTestCase() has run; server() dereferences it without a check.
    std::unique_ptr<SessionFixture> session;
    // Receives the exported PDF. QTemporaryDir deletes the folder with its content when the test
    // object goes away.
    QTemporaryDir folder;

    LocalServer &server() { return session->server(); }

    // The query of the last request to a report.
    QList<std::pair<QString, QString>> lastQuery(const QString &report)
    {
        // The pair "none" marks that no request was logged, which keeps it apart from a request
        // without parameters, whose list is empty. The log holds just the current test's requests
        // because init() clears it.
        const QVariantList log = server().requestLog(QStringLiteral("reports/") + report);
        return log.isEmpty() ? QList<std::pair<QString, QString>> { { "none", "" } }
                             : itemsOf(log.last().toMap().value("query").toString());
    }

    // Runs the event loop until the model reports a negative progress, and returns false after
    // waitMs. The condition is tested before any waiting, so call this after calculate() or
    // select(), not before.
    static bool answered(ReportsModel &report)
    {
        return QTest::qWaitFor([&] { return report.progress() < 0; }, waitMs);
    }

private Q_SLOTS:
    // Qt Test calls this once before the test functions; if a check fails here, they are not run.
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        Timing::setScale(1); // PDF printing keeps its real time limit
        QVERIFY(folder.isValid());
    }

    // Qt Test calls this before each test function and again for each data row, so lastQuery()
    // can't pick up a request of an earlier row.
    void init() { server().clearRequestLog(); }

    void movementsQuery_data()
    {
        QTest::addColumn<bool>("withStart");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("truckId");
        QTest::addColumn<QStringList>("names");
        // These three names are expected in this order in each row that sends a request, after the
        // dates and before the order.
        const QStringList flags { "drop", "showPreassigned", "powerOnly" };
        QTest::newRow("fresh") << true << "" << "" << (QStringList { "dateFrom", "dateTo" } + flags);
        QTest::newRow("an order without a start") << false << "20" << "" << (QStringList { "dateTo" } + flags + QStringList { "orderId" });
        QTest::newRow("id 0 unsent") << true << "0" << "0" << (QStringList { "dateFrom", "dateTo" } + flags);
        // The "none" is lastQuery()'s marker for an empty log: with no start date and an order of
        // 0, calculate() must not reach the service.
        QTest::newRow("order 0 runs nothing without dates") << false << "0" << "" << QStringList { "none" };
    }

    void movementsQuery()
    {
        QFETCH(bool, withStart);
        QFETCH(QString, orderId);
        QFETCH(QString, truckId);
        MovementsHistory report;
        // Kept before the start may be cleared below, since the sent dateFrom is compared with
        // this default.
        const QDateTime start = report.startDate();
        QCOMPARE(start.time(), QTime(0, 0));
        QCOMPARE(start.date(), DateHelper::currentServerDateTime().date().addDays(-15));
        QCOMPARE(report.endDate().date(), DateHelper::currentServerDateTime().date().addDays(7));
        // A null start is what takes dateFrom out of the query; the end date keeps its default and
        // is still sent.
        if (!withStart)
            report.setStartDate(QDateTime());
        report.setOrderId(orderId);
        report.setTruckId(truckId);
        report.calculate();
        QVERIFY(answered(report));
        const auto sent = lastQuery(QStringLiteral("movements-history"));
        QStringList names;
        for (const auto &item : sent)
            names.append(item.first);
        // Compares names and order with the current row's "names" column. It returns on a
        // mismatch, so first() below works on a list that isn't empty.
        QTEST(names, "names");
        // With a start date the positions are fixed: 0 dateFrom, 1 dateTo, 2 drop, 3
        // showPreassigned, 4 powerOnly. Without it they shift by one, so the values are checked
        // just for rows that begin with dateFrom.
        if (names.first() == QLatin1String("dateFrom")) {
            QCOMPARE(sent.at(0).second, start.toString(Qt::ISODate));
            QCOMPARE(sent.at(2).second, QStringLiteral("false"));
            QCOMPARE(sent.at(3).second, QStringLiteral("true"));
            QCOMPARE(sent.at(4).second, QStringLiteral("false"));
        }
    }

    void movementsRows()
    {
        MovementsHistory report;
        // A wide fixed range takes in the demo's movements whatever today's date is.
        report.setStartDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        report.setEndDate(QDateTime(QDate(2035, 1, 1), QTime(0, 0)));
        report.calculate();
        QVERIFY(answered(report));
        // A reference to the model's own table, so the row counts further down show the later
        // clearing.
        TableModel &table = *report.reportModel();
        // -1 stands for not found. If several rows match, the last one wins.
        int splitDrop = -1;
        int empty = -1;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (cell(table, row, "Load Number") != QLatin1String("GLP-21002"))
                continue;
            if (cell(table, row, "Type") == QLatin1String("Split Drop"))
                splitDrop = row;
            if (cell(table, row, "Loaded") == QLatin1String("Empty"))
                empty = row;
        }
        QVERIFY2(splitDrop >= 0, "the split drop of GLP-21002 is missing");
        QVERIFY(empty >= 0);
        QCOMPARE(cell(table, splitDrop, "Split/Drop"), QStringLiteral("Yes"));
        QCOMPARE(cell(table, splitDrop, "Truck"), QStringLiteral("101"));
        QCOMPARE(cell(table, splitDrop, "Coordinator"), QStringLiteral("Cora Coordinator"));
        // Asks for exactly three decimals at the end: "12.500" passes, "12.5" does not.
        QVERIFY(cell(table, splitDrop, "Distance").contains(QRegularExpression("\\.\\d{3}$")));
        QVERIFY(report.order(splitDrop) > 0);
        // cellData() is addressed by field name, not by title, so it also reaches columns that are
        // not displayed.
        QCOMPARE(QString::number(report.order(splitDrop)), table.cellData(splitDrop, "OrderID").toString());
        // Settlement ID starts hidden; the model still reads it.
        QCOMPARE(column(table, "Settlement ID"), -1);
        QCOMPARE(report.settlementId(splitDrop), table.cellData(splitDrop, "SettlementID").toUInt());
        // Maria Lopez's trip of LSS-5501 (NW-1004): the empty move and the
        // loaded leg, each paid by one of her stored settlements.
        QMap<QString, uint> paidBy;
        for (int row = 0; row < table.rowCount(); ++row)
            if (cell(table, row, "Load Number") == QLatin1String("LSS-5501")
                && cell(table, row, "Driver") == QLatin1String("Maria Lopez"))
                paidBy.insert(cell(table, row, "Loaded"), report.settlementId(row));
        // QMap returns its keys sorted, so the order of the rows doesn't matter here. Both legs
        // must be present, or the lookups below would give 0.
        QCOMPARE(paidBy.keys(), (QStringList { "Empty", "Loaded" }));
        QVERIFY(paidBy.value("Empty") > 0 && paidBy.value("Loaded") > 0);
        QVERIFY(paidBy.value("Empty") != paidBy.value("Loaded"));
        QVERIFY(report.exportEnabled());
        QVERIFY(report.summaryEnabled());

        // An equal value, or a locked field, keeps the rows; a new value clears them.
        const int rows = table.rowCount();
        // Created after the filters above were set, so it counts just the changes that follow.
        QSignalSpy filters(&report, &MovementsHistory::filtersChanged);
        report.setTruckId(report.truckId());
        report.setProperty("truckEnabled", false);
        QCOMPARE(filters.size(), 0);
        QCOMPARE(table.rowCount(), rows);
        report.setTruckId(QStringLiteral("1"));
        QCOMPARE(filters.size(), 1);
        // The rows are gone as soon as the setter returns, with no event loop pass in between,
        // unlike in the drop-trailer report.
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(!report.exportEnabled());
    }

    void movementsNoRows()
    {
        MovementsHistory report;
        report.setStartDate(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
        report.setEndDate(QDateTime(QDate(1990, 1, 2), QTime(0, 0)));
        // Must exist before calculate(), or an early error would go uncounted. An empty answer is
        // reported as one error with a text for the user.
        QSignalSpy errors(&report, &ListMenuItemsModel::error);
        report.calculate();
        QVERIFY(answered(report));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("We couldn't find any result for the query"));
        QVERIFY(!report.summaryEnabled());
        QCOMPARE(report.reportModel()->rowCount(), 0);
    }

    void dropTrailerRows()
    {
        DropTrailerReportModel report;
        QCOMPARE(report.dateTo(), DateHelper::currentServerDate());
        QCOMPARE(report.dateFrom(), DateHelper::currentServerDate().addDays(-15));
        QCOMPARE(report.trailersOnPool(), QStringLiteral("0"));
        QCOMPARE(report.averageDaysIdle(), QStringLiteral("0.000"));
        QCOMPARE(report.statesModel()->rowCount(), 56);
        // The demo's drops of the last weeks.
        const QDate today = DateHelper::currentServerDate();
        // Widens the default start of 15 days back to 30.
        report.setDateFrom(today.addDays(-30));
        report.setDateTo(today);
        report.calculate();
        QVERIFY(answered(report));
        const TableModel &table = *report.reportModel();
        QStringList trailers;
        qint64 idle = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            trailers.append(cell(table, row, "Trailer"));
            // Summed over rows, not trailers, to rebuild the average independently of the model.
            idle += cell(table, row, "Days Idle").toLongLong();
        }
        for (const char *unit : { "5301", "5302", "5303", "5304" })
            QVERIFY2(trailers.contains(unit), unit);
        QCOMPARE(trailers.count("5304"), 2);
        // The set drops repeated units. As 5304 has two rows, this number is smaller than the row
        // count, which shows that the pool counts trailers and not drops.
        const int distinct = int(QSet<QString>(trailers.begin(), trailers.end()).size());
        QCOMPARE(report.trailersOnPool(), QString::number(distinct));
        // The idle days of every drop over the trailers: 5304 brings both drops.
        QCOMPARE(report.averageDaysIdle(), QString::number(double(idle) / distinct, 'f', 3));
        QVERIFY(report.exportEnabled());

        // A filter change clears the result on the next pass of the event loop.
        QSignalSpy totals(&report, &DropTrailerReportModel::totalValueChanged);
        report.setDateFrom(report.dateFrom());
        QCOMPARE(totals.size(), 0);
        report.setDateFrom(QDate(2026, 3, 2));
        // The old rows are still there because the event loop has not run since the change;
        // totals.wait() below lets it run.
        QCOMPARE(table.rowCount(), trailers.size());
        QVERIFY(totals.wait(waitMs));
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(report.trailersOnPool(), QStringLiteral("0"));
    }

    // Two trailers of their own, dropped in June 2019: the first twice, idle
    // 4 days to its next drop and 6 to its release, the second once, idle 5.
    void dropTrailerAverageOverTrailers()
    {
        const QString tenant = session->tenant();
        // The returned records carry the ids given by the service, needed to link the drops below.
        const QVariantList trailers = server().addRecords(tenant, QStringLiteral("trailers"),
            QVariantList { QVariantMap { { "unitNumber", "DT-7" } }, QVariantMap { { "unitNumber", "DT-9" } } });
        QCOMPARE(trailers.size(), 2);
        const qint64 seven = trailers.at(0).toMap().value("id").toLongLong();
        const qint64 nine = trailers.at(1).toMap().value("id").toLongLong();
        qint64 location = 0;
        // Takes the first location that exists among ids 1 to 99, so the test doesn't rely on a
        // particular id. The loop ends at the first hit, and 0 means none was found.
        for (qint64 id = 1; id < 100 && location == 0; ++id)
            if (!server().record(tenant, QStringLiteral("locations"), id).isEmpty())
                location = id;
        QVERIFY(location > 0);
        // Builds one drop record. A null QVariant for released leaves the drop without a release.
        const auto drop = [location](qint64 trailer, const char *date, const QVariant &released) {
            return QVariantMap { { "trailerId", trailer }, { "locationId", location },
                { "dropDate", QString::fromLatin1(date) }, { "releasedAt", released } };
        };
        // The first drop of DT-7 has no release, so its idle time ends at the next drop: June 1 to
        // 5 is 4 days. The second runs from June 5 to 11, 6 days, and DT-9's from June 2 to 7, 5
        // days.
        QCOMPARE(server()
                     .addRecords(tenant, QStringLiteral("trailer-drops"),
                         QVariantList { drop(seven, "2019-06-01T08:00:00Z", QVariant()),
                             drop(seven, "2019-06-05T08:00:00Z", QStringLiteral("2019-06-11T08:00:00Z")),
                             drop(nine, "2019-06-02T08:00:00Z", QStringLiteral("2019-06-07T08:00:00Z")) })
                     .size(),
            3);

        DropTrailerReportModel report;
        report.setDateFrom(QDate(2019, 6, 1));
        report.setDateTo(QDate(2019, 6, 30));
        report.calculate();
        QVERIFY(answered(report));
        const TableModel &table = *report.reportModel();
        QCOMPARE(table.rowCount(), 3);
        QStringList days;
        for (int row = 0; row < table.rowCount(); ++row)
            days.append(cell(table, row, "Trailer") + ":" + cell(table, row, "Days Idle"));
        // Sorted because the order of the report's rows is not under test.
        days.sort();
        QCOMPARE(days, (QStringList { "DT-7:4", "DT-7:6", "DT-9:5" }));
        QCOMPARE(report.trailersOnPool(), QStringLiteral("2"));
        // 4 + 6 + 5 = 15 idle days over 2 trailers give 7.500; dividing by the 3 drops would give
        // 5.000.
        QCOMPARE(report.averageDaysIdle(), QStringLiteral("7.500"));
    }

    void dropTrailerFilters_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QString>("trailerId");
        QTest::addColumn<QStringList>("sent");
        // The states are named here as WI, IL but expected as IL, WI: the query follows the order
        // of the list, not of the choice.
        QTest::newRow("two states in list order") << QStringList { "WI", "IL" } << "" << QStringList { "states=IL", "states=WI" };
        QTest::newRow("no state") << QStringList() << "" << QStringList();
        QTest::newRow("trailer 15") << QStringList() << "15" << QStringList { "trailerId=15" };
        // An id of 0 counts as no trailer, so no trailerId is sent.
        QTest::newRow("trailer 0") << QStringList() << "0" << QStringList();
    }

    void dropTrailerFilters()
    {
        QFETCH(QStringList, states);
        QFETCH(QString, trailerId);
        DropTrailerReportModel report;
        MultiComboBoxModel &list = *report.statesModel();
        // Ticks the states through the model's roles, as a view would do.
        for (int row = 0; row < list.rowCount(); ++row)
            if (states.contains(list.index(row).data(MultiComboBoxModel::ValueRole).toString()))
                list.setData(list.index(row), true, MultiComboBoxModel::CheckedRole);
        report.setTrailerId(trailerId);
        report.calculate();
        QVERIFY(answered(report));
        QStringList sent;
        // The dates depend on today and are left out. If no request had been made, the "none"
        // marker would land in the list, so the rows that expect nothing also prove that a request
        // went out.
        for (const auto &[name, value] : lastQuery(QStringLiteral("trailer/drop")))
            if (name != QLatin1String("dateFrom") && name != QLatin1String("dateTo"))
                sent.append(name + "=" + value);
        QTEST(sent, "sent");
    }

    void dropTrailerWithoutRows()
    {
        DropTrailerReportModel report;
        report.setDateFrom(QDate(1990, 1, 1));
        report.setDateTo(QDate(1990, 1, 2));
        report.calculate();
        QVERIFY(answered(report));
        QCOMPARE(report.reportModel()->rowCount(), 0);
        // An empty result turns the export off here, whereas the unreleased trailers list can be
        // exported empty.
        QVERIFY(!report.exportEnabled());
        QVERIFY(!report.summaryEnabled());
        QCOMPARE(report.averageDaysIdle(), QStringLiteral("0.000"));
    }

    void trailersReports()
    {
        UnreleasedTrailersReportModel unreleased;
        ReleasedTrailersReportModel released;
        QCOMPARE(released.trailerType(), 1);
        QCOMPARE(released.dateTo(), DateHelper::currentServerDate());
        // Both requests are started before either is awaited, so the two models are busy side by
        // side.
        unreleased.select();
        released.select();
        QVERIFY(answered(unreleased));
        QVERIFY(answered(released));
        QCOMPARE(lastQuery(QStringLiteral("trailer/unReleased")),
            (QList<std::pair<QString, QString>> { { "trailerType", "1" } }));
        const auto releasedQuery = lastQuery(QStringLiteral("trailer/released"));
        // Checked before at(1) is read. The start date is the second of three items.
        QCOMPARE(releasedQuery.size(), 3);
        QCOMPARE(releasedQuery.at(1), std::make_pair(QStringLiteral("dateFrom"), released.dateFrom().toString(Qt::ISODate)));
        // Each model keeps its own result.
        const TableModel &table = *unreleased.reportModel();
        QStringList trailers;
        for (int row = 0; row < table.rowCount(); ++row)
            trailers.append(cell(table, row, "Trailer"));
        QVERIFY(trailers.contains("5305"));
        // One entry was added per row, so the position in the list is also the row in the table.
        QCOMPARE(cell(table, trailers.indexOf("5305"), "Location"), QStringLiteral("Chicago Cross-Dock"));
        // Trailer 5301 went back onto truck 101: its drop is released.
        QVERIFY(!trailers.contains("5301"));
        QVERIFY(unreleased.exportEnabled());

        // A type change clears; the same type or a search text keeps the rows.
        unreleased.setTrailerType(1);
        unreleased.setTrailer(QStringLiteral("zzz"));
        QCOMPARE(table.rowCount(), trailers.size());
        // The search text takes effect with this request. No trailer matches "zzz", so the table
        // empties.
        unreleased.select();
        QVERIFY(answered(unreleased));
        QCOMPARE(table.rowCount(), 0);
        QVERIFY2(unreleased.exportEnabled(), "an empty unreleased list can be exported");

        // The two null dates behave differently: a null end falls back to today, while a null
        // start stays in the query as a dateFrom without text.
        released.setDateTo(QDate());
        QCOMPARE(released.dateTo(), DateHelper::currentServerDate());
        released.setDateFrom(QDate());
        released.select();
        QVERIFY(answered(released));
        QCOMPARE(lastQuery(QStringLiteral("trailer/released")).at(1).second, QString());
    }

    // A coordinator's name containing markup must be printed as typed, so the generated HTML has
    // to hold it escaped and not as a bold tag.
    void coordinatorPrintsAsText()
    {
        UnreleasedTrailersReportModel report;
        report.setDispatcherID(QStringLiteral("3"));
        report.setDispatcherName(QStringLiteral("<b>A</b>"));
        report.exportToFile(QUrl::fromLocalFile(folder.filePath("trailers.pdf")));
        auto *builder = qobject_cast<HtmlReportBuilder *>(report.reportBuilder());
        // Stops the test here if the builder is of another type, before the pointer is used.
        QVERIFY(builder);
        const QString html = builder->generate(-1);
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;A&lt;/b&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b>A</b>")));
        // Waits for the export to finish, so that the model and the folder outlive the printing.
        QVERIFY(QTest::qWaitFor([&] { return report.exportEnabled(); }, printWaitMs));
    }
};

// Written out instead of using QTEST_MAIN because the web engine has to be set up before the
// application object exists.
int main(int argc, char **argv)
{
    // Qt requires this call before the QApplication is constructed.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestReportModels test;
    // The return value is the number of failed tests, so 0 tells the caller that the run passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportmodels.moc"
