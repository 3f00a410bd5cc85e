/*
 * Runs the dashboard widget models against a local HTTP service and checks both ends: the requests
 * the service logged and the rows the models then show. One signed-in session is started before
 * the first test and shared by the whole class, so faults and the request log are wiped before
 * each test. A typical test arms a canned answer or a delay, calls load(), and then waits with a
 * signal spy or a QTRY macro, because answers arrive through the event loop. Request counts are
 * compared only after such a wait.
 */
#include "common/DemoAccounts.h"
#include "common/SessionFixture.h"
#include "models/dashboard/DispatchModel.h"
#include "models/dashboard/OrdersModel.h"
#include "models/dashboard/QuickAccessModel.h"
#include "models/dashboard/WidgetDataListModel.h"
#include "models/dashboard/WidgetsListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QSignalSpy>
#include <QTest>

#include <QPointer>

#include <memory>

namespace {

// A widget whose query a test chooses, sent on the quick-access path.
class ProbeWidget : public WidgetModel
{
public:
    using WidgetModel::WidgetModel;

    // Read through extraQueryParameters(), so a test fills it before it calls getWidgetUrl() or
    // load().
    QUrlQuery query;
    // Goes up in the answer callback, not on sending: waiting for 1 means the round trip is over
    // and the request can be looked up in the service's log.
    int handled = 0;

    int rowCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    QUrlQuery extraQueryParameters() const override { return query; }
    void load() override
    {
        setLoading(true);
        sendWidgetRequest(QStringLiteral("widgets/quick-access"), [this](const HttpResult &) {
            ++handled;
            setLoading(false);
        });
    }
};

// Reads one role of every row as text. An invalid value turns into an empty string, so a missing
// field and an empty one look the same in the result.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, 0), role).toString());
    return texts;
}

// An invalid name or type leaves its key out of the row, while an empty string is sent as an empty
// value. So tile({}, "Table", "Missing") has no windowName at all, and tile("", "Table", "Empty")
// has one without text.
QVariantMap tile(const QVariant &name, const QVariant &type, const QString &title)
{
    QVariantMap row { { "iconSource", "qrc:/icons/ferrow/20x20@4/order.png" }, { "title", title } };
    if (name.isValid())
        row.insert("windowName", name);
    if (type.isValid())
        row.insert("windowType", type);
    return row;
}

} // namespace

// The requests of the dashboard widgets against the local service: the URL
// and its query, one request at a time, failed answers, and the lists of
// the figure and shortcut widgets.
class TestWidgetRequests : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase(); server() dereferences it and must not be called earlier.
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    // Gives an empty map when nothing was logged for the path. Values read from it are then empty
    // as well, so a comparison under QTRY simply tries again until the request shows up.
    QVariantMap lastRequest(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        return log.isEmpty() ? QVariantMap() : log.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // Qt Test runs none of the test functions when initTestCase() fails, so the tests need not
        // check the session themselves.
        QVERIFY2(session->start(DemoAccounts::admin), qPrintable(session->error()));
    }

    // Qt Test calls this before each test function and before each data row. An unused fault from
    // one case therefore cannot answer the next, and requestCount() starts from zero.
    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
    }

    // With no extra parameters the path must stay bare, without a trailing question mark.
    void urlWithoutQuery()
    {
        ProbeWidget widget;
        QCOMPARE(widget.getWidgetUrl("widgets/quick-access").toString(), QString("widgets/quick-access"));
    }

    // Each value holds characters that mean something inside a query string or lie outside ASCII.
    // A plus sign is the subtle one: form decoding reads a bare "+" as a space, so "1+1" would
    // come back as "1 1" unless it is escaped.
    void queryValuesArriveIntact_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << "Smith & Sons";
        QTest::newRow("equals") << "a=b";
        QTest::newRow("plus") << "1+1";
        QTest::newRow("all three and a slash") << "x&y=z+w/v";
        QTest::newRow("accent") << "Montréal";
    }
    void queryValuesArriveIntact()
    {
        QFETCH(QString, value);
        ProbeWidget widget;
        widget.query.addQueryItem("customerName", value);
        // A second parameter after the awkward one shows that an ampersand or equals sign in the
        // first value neither cuts it short nor spills into its neighbour.
        widget.query.addQueryItem("dateFrom", "2024-03-05");
        // Only the start of the URL is pinned here. The value itself is compared after the service
        // has decoded it, so the test does not depend on which escapes were chosen.
        QVERIFY(widget.getWidgetUrl("widgets/quick-access")
                    .toString()
                    .startsWith("widgets/quick-access?customerName="));
        widget.load();
        QTRY_COMPARE(widget.handled, 1);
        const QVariantMap params = lastRequest("widgets/quick-access").value("params").toMap();
        QCOMPARE(params.value("customerName").toString(), value);
        QCOMPARE(params.value("dateFrom").toString(), QString("2024-03-05"));
    }

    void aQuickSecondLoadWaitsForTheFirstAnswer()
    {
        QuickAccessModel tiles;
        QSignalSpy resets(&tiles, &QAbstractItemModel::modelReset);
        // Holds back the first answer, so that both calls of load() are made while it is
        // outstanding and the counts after the first reset can be read before the second answer
        // comes.
        server().armDelay("widgets/quick-access", 200);
        tiles.load();
        tiles.load();
        QVERIFY(resets.wait());
        // The second request goes only once the first has answered.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(server().requestCount("widgets/quick-access"), 1);
        // The second load is postponed, not dropped: it sends its own request and causes its own
        // reset.
        QTRY_COMPARE(resets.count(), 2);
        QCOMPARE(server().requestCount("widgets/quick-access"), 2);
    }

    void aFailedLoadKeepsTheLinesAndEndsLoading()
    {
        WidgetDataListModel figures("widgets/driver-equipment");
        figures.load();
        // load() has to raise the flag before it returns. Otherwise the wait for the end of
        // loading would succeed at once, before any answer.
        QVERIFY(figures.loading());
        QTRY_VERIFY(!figures.loading());
        const QStringList titles = column(figures, WidgetDataListModel::TitleRole);
        QVERIFY(titles.contains("Active Drivers"));
        // No equals sign in the query means that the plain figure list sends no parameters, unlike
        // the orders and dispatch widgets.
        QVERIFY(!lastRequest("widgets/driver-equipment").value("query").toString().contains('='));

        server().armFault("widgets/driver-equipment", 500);
        QSignalSpy loading(&figures, &WidgetModel::loadingChanged);
        figures.load();
        QVERIFY(figures.loading());
        QTRY_VERIFY(!figures.loading());
        // One change when loading starts and one when it ends; a failed answer must produce the
        // second as well.
        QCOMPARE(loading.count(), 2);
        QCOMPARE(column(figures, WidgetDataListModel::TitleRole), titles);
        // And the next load goes on as before.
        figures.load();
        QTRY_VERIFY(!figures.loading());
        // Three calls of load() and three requests: the failed one was not repeated by itself.
        QCOMPARE(server().requestCount("widgets/driver-equipment"), 3);
    }

    void filtersOfTheHeader()
    {
        DispatchModel dispatch;
        WidgetFiltersModel *filters = dispatch.filtersModel();
        // The filters are a child of their widget and are destroyed with it, which
        // widgetsChangedRebuildsTheList() relies on.
        QCOMPARE(filters->parent(), &dispatch);
        QCOMPARE(filters->rowCount(), 2);
        // Custom roles begin after Qt::UserRole, which is 256, hence 257 to 259. The byte arrays
        // are the names QML uses, so renaming one breaks the pages that read it.
        QCOMPARE(filters->roleNames(),
            (QHash<int, QByteArray> { { 257, "type" }, { 258, "filterProperty" }, { 259, "filterModel" } }));
        QCOMPARE(filters->data(filters->index(0), 257).toInt(), int(WidgetFiltersModel::Switch));
        QCOMPARE(filters->data(filters->index(1), 258).toString(), QString("calcPerDay"));
        auto *choices = filters->data(filters->index(0), 259).value<QAbstractListModel *>();
        QVERIFY(choices);
        QCOMPARE(column(*choices, ComboBoxListModel::TextRole), (QStringList { "Pickup", "Delivery" }));
        // Row 2 is just past the two rows and role 260 just past the three roles; both must give
        // an invalid QVariant.
        QVERIFY(!filters->data(filters->index(2), 257).isValid());
        QVERIFY(!filters->data(filters->index(0), 260).isValid());
        QVERIFY(dispatch.filtersVisible());

        WidgetFiltersModel own;
        ComboBoxListModel list;
        QSignalSpy inserted(&own, &QAbstractItemModel::rowsInserted);
        // A filter without a choices model is ignored: no row is added and no rowsInserted is
        // sent.
        own.addFilter(WidgetFiltersModel::ComboBox, "calcByPeriod", nullptr);
        QCOMPARE(own.rowCount(), 0);
        QCOMPARE(inserted.count(), 0);
        own.addFilter(WidgetFiltersModel::ComboBox, "calcByPeriod", &list);
        // Repeating the same property and list adds another row; addFilter() does not look for
        // duplicates.
        own.addFilter(WidgetFiltersModel::ComboBox, "calcByPeriod", &list);
        QCOMPARE(own.rowCount(), 2);
        QCOMPARE(own.data(own.index(1), 259).value<QAbstractListModel *>(), &list);
    }

    // daysBack is the distance from dateTo back to dateFrom. If today were 2024-03-10, 0 would
    // give dateFrom=2024-03-10 and 7 would give dateFrom=2024-03-03.
    void figureDates_data()
    {
        QTest::addColumn<bool>("orders");
        QTest::addColumn<bool>("perDay");
        QTest::addColumn<bool>("byPickup");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QString>("type");
        QTest::newRow("dispatch today by pickup") << false << true << true << 0 << "pickup";
        QTest::newRow("dispatch week by delivery") << false << false << false << 7 << "delivery";
        QTest::newRow("orders week by pickup") << true << false << true << 7 << "pickup";
        QTest::newRow("orders today by delivery") << true << true << false << 0 << "delivery";
    }
    void figureDates()
    {
        QFETCH(bool, orders);
        QFETCH(bool, perDay);
        QFETCH(bool, byPickup);
        QFETCH(int, daysBack);
        QFETCH(QString, type);
        std::unique_ptr<WidgetDataListModel> widget;
        if (orders)
            widget = std::make_unique<OrdersModel>();
        else
            widget = std::make_unique<DispatchModel>();
        QSignalSpy reloads(widget.get(), &WidgetModel::filterChanged);
        widget->setProperty("calcPerDay", perDay);
        widget->setProperty("calcByPickup", byPickup);
        // Writing what the switch already holds reloads nothing.
        widget->setProperty("calcPerDay", perDay);
        // Both switches start out on, so only turning one off emits filterChanged. "dispatch week
        // by delivery" turns off both and expects 1 + 1 = 2; "dispatch today by pickup" changes
        // nothing and expects 0.
        QCOMPARE(reloads.count(), (perDay ? 0 : 1) + (byPickup ? 0 : 1));
        widget->load();
        QTRY_VERIFY(!widget->loading());
        const QString path = orders ? "widgets/orders" : "widgets/dispatch";
        // The expected dates start from the date DateHelper gives for the server, not from
        // QDate::currentDate(), which may differ around midnight or across time zones.
        const QDate today = DateHelper::currentServerDate();
        // The figures' request of these switches (one request goes at a
        // time: the widget's may follow one still under way).
        QTRY_COMPARE(lastRequest(path).value("query").toString(),
            QString("dateTo=%1&dateFrom=%2&type=%3")
                .arg(today.toString(Qt::ISODate), today.addDays(-daysBack).toString(Qt::ISODate), type));
        // The order of the titles counts too, since whole lists are compared.
        const QStringList expected = orders ? QStringList { "Booked", "Canceled" }
                                            : QStringList { "Dispatched", "In Transit", "Delivered", "Late" };
        QTRY_COMPARE(column(*widget, WidgetDataListModel::TitleRole), expected);
    }

    // The dispatch figures read again once the program's own write of an
    // order (a dispatch, a status) or a tender has succeeded; a write of
    // other records or a refused one leaves them be.
    void writesOfOrdersReadTheFiguresAgain_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("answer");
        // Counts the widget's requests including the first load: 2 means that the write caused one
        // more read, 1 that it caused none.
        QTest::addColumn<int>("reads");
        QTest::newRow("an order dispatched") << "orders/129" << 200 << 2;
        QTest::newRow("a tender accepted") << "edi-tenders/3/accept" << 200 << 2;
        QTest::newRow("a refused dispatch") << "orders/129" << 409 << 1;
        QTest::newRow("a location changed") << "locations/1" << 200 << 1;
    }
    void writesOfOrdersReadTheFiguresAgain()
    {
        QFETCH(QString, written);
        QFETCH(int, answer);
        QFETCH(int, reads);
        DispatchModel dispatch;
        dispatch.load();
        // The first load must be finished before the write, or its own request and its
        // loadingChanged could be mistaken for the reread.
        QTRY_COMPARE(server().requestCount("widgets/dispatch"), 1);
        QTRY_VERIFY(!dispatch.loading());
        // The service answers as if it had written: nothing of the demo changes.
        server().armFault(
            written, answer, 1, { { "body", QVariantMap { { "id", 129 }, { "message", "No." } } } });
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.put(written, HttpParams { { QStringLiteral("dispatched"), true } });
        QVERIFY(done.wait(10000));
        QSignalSpy loading(&dispatch, &WidgetModel::loadingChanged);
        // Only rows that expect a reread wait for the signal; in the others it should never come
        // and the wait would run into its timeout.
        if (reads > 1)
            QVERIFY(loading.wait(10000));
        // Gives an unwanted reread a few turns of the event loop to start, so that the count of 1
        // means something in the rows that expect none.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QTRY_VERIFY(!dispatch.loading());
        QCOMPARE(server().requestCount("widgets/dispatch"), reads);
    }

    void linesAsTheServiceSendsThem()
    {
        WidgetDataListModel figures("widgets/driver-equipment");
        // A fault with status 200 is not a failure: it replaces the service's answer with the
        // given body. The value comes once as a number and once as text, and both must read as
        // text. A line without a title or tooltip is kept.
        server().armFault("widgets/driver-equipment", 200, 1,
            { { "body",
                QVariantList { QVariantMap { { "title", "Miles" }, { "value", 12.5 } },
                    QVariantMap { { "value", "3" }, { "tooltip", "no title" } } } } });
        figures.load();
        QTRY_VERIFY(!figures.loading());
        QCOMPARE(column(figures, WidgetDataListModel::TitleRole), (QStringList { "Miles", "" }));
        QCOMPARE(column(figures, WidgetDataListModel::ValueRole), (QStringList { "12.5", "3" }));
        QCOMPARE(column(figures, WidgetDataListModel::ToolTipRole), (QStringList { "", "no title" }));

        server().armFault("widgets/driver-equipment", 200, 1, { { "body", QVariantList() } });
        figures.load();
        QTRY_VERIFY(!figures.loading());
        // A successful empty answer clears the lines, in contrast to a failed one, which keeps
        // them.
        QCOMPARE(figures.rowCount(), 0);
    }

    void quickAccessTiles_data()
    {
        QTest::addColumn<QVariantList>("reply");
        QTest::addColumn<QStringList>("titles");
        // The expected window types as numbers: 0 for "Page", 1 for "Table", 2 for "EditView" and
        // -1 for a text that matches none of them.
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("a table") << QVariantList { tile("drivers", "Table", "Drivers") }
                                 << QStringList { "Drivers" } << QList<int> { 1 };
        // Titles decide what a duplicate is: the two tiles open different windows and still only
        // one remains.
        QTest::newRow("duplicate titles: the first stays")
            << QVariantList { tile("drivers", "Table", "Fleet"), tile("orders", "Table", "Fleet") }
            << QStringList { "Fleet" } << QList<int> { 1 };
        // A tile without a window name is dropped, whether the name is empty or absent.
        QTest::newRow("empty or missing window names") << QVariantList { tile("", "Table", "Empty"),
            tile({}, "Table", "Missing"), tile("orders", "Table", "Orders") }
                                                       << QStringList { "Orders" } << QList<int> { 1 };
        // The type must match exactly, including case. A tile whose type is not recognised keeps
        // its place with type -1, unlike one whose window name is missing.
        QTest::newRow("letter case, empty and missing types")
            << QVariantList { tile("drivers", "table", "Lower"), tile("drivers", "", "Empty"),
                   tile("drivers", {}, "Missing"), tile("drivers", "Table|Page", "Both") }
            << QStringList { "Lower", "Empty", "Missing", "Both" } << QList<int> { -1, -1, -1, -1 };
        // Of five tiles, three name a page, table or record the program does not know and are
        // dropped. The last two stay, with types 0 and 2.
        QTest::newRow("windows this build lacks")
            << QVariantList { tile("reports/NoSuchPage", "Page", "Report"),
                   tile("no_such_table", "Table", "List"), tile("no_such_record", "EditView", "Record"),
                   tile("planning/OrderPlanningPage", "Page", "Planning"),
                   tile("orders", "EditView", "New Order") }
            << QStringList { "Planning", "New Order" } << QList<int> { 0, 2 };
    }
    void quickAccessTiles()
    {
        QFETCH(QVariantList, reply);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, types);
        QuickAccessModel tiles;
        QSignalSpy resets(&tiles, &QAbstractItemModel::modelReset);
        server().armFault("widgets/quick-access", 200, 1, { { "body", reply } });
        tiles.load();
        QVERIFY(resets.wait());
        QCOMPARE(column(tiles, QuickAccessModel::TitleRole), titles);
        QList<int> got;
        for (int row = 0; row < tiles.rowCount(); ++row)
            got.append(tiles.data(tiles.index(row), QuickAccessModel::WindowTypeRole).toInt());
        QCOMPARE(got, types);
        QVERIFY(!tiles.data(tiles.index(0), 261).isValid());
        QVERIFY(!tiles.loading());
        QVERIFY(!tiles.filtersVisible());
    }

    void widgetsChangedRebuildsTheList()
    {
        // The administrator's set, from the service (the demo shows the
        // top lines to administrators and managers).
        session->deliver(1003);
        WidgetsListModel list;
        // The list may fill only after the service has answered, so the rows are waited for.
        QTRY_VERIFY(list.rowCount() > 0);
        QStringList stored;
        for (int row = 0; row < list.rowCount(); ++row)
            stored.append(list.data(list.index(row), WidgetsListModel::DBStoreName).toString());
        QVERIFY(stored.contains("TopTenRoutes"));
        // QPointer turns null when its object is destroyed, so the test can watch the old widget
        // go without ever touching freed memory.
        QPointer<QObject> widget
            = list.data(list.index(0), WidgetsListModel::WidgetModelRole).value<QObject *>();
        QPointer<QObject> filters = widget->property("filtersModel").value<QObject *>();
        QVERIFY(widget && filters);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QVERIFY(session->deliver(1003));
        QTRY_VERIFY(reset.count() > 0);
        // The old widgets and their filters go; new ones take their rows.
        QTRY_VERIFY(widget.isNull());
        // No further wait is needed: the filters belong to the widget and are destroyed along with
        // it.
        QVERIFY(filters.isNull());
        QVERIFY(list.data(list.index(0), WidgetsListModel::WidgetModelRole).value<QObject *>());
    }

    void quickAccessOfTheService()
    {
        // The administrator's tiles, as the service offers them; a failed
        // reload keeps them.
        QuickAccessModel tiles;
        QSignalSpy resets(&tiles, &QAbstractItemModel::modelReset);
        tiles.load();
        QVERIFY(resets.wait());
        const QStringList titles = column(tiles, QuickAccessModel::TitleRole);
        QVERIFY(titles.contains("Orders"));
        QVERIFY(titles.contains("Drivers"));
        QCOMPARE(
            tiles.data(tiles.index(titles.indexOf("Orders")), QuickAccessModel::WindowNameRole).toString(),
            QString("orders"));
        server().armFault("widgets/quick-access", 500);
        tiles.load();
        // A failed reload keeps the tiles, so there is no reset to wait for. The fault leaves the
        // armed list once it has been used, which shows that the failing answer was reached.
        QTRY_COMPARE(server().armedFaults().size(), 0);
        QTRY_VERIFY(server().requestCount("widgets/quick-access") == 2);
        QCOMPARE(column(tiles, QuickAccessModel::TitleRole), titles);
    }
};

// Needs the moc include after it, because a Q_OBJECT class defined in a .cpp file has its
// meta-object code compiled into that same file.
QTEST_MAIN(TestWidgetRequests)
#include "tst_widgetrequests.moc"
