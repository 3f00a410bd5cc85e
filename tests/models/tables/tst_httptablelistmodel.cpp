/*
 * Runs the paged list model against a local service and checks what it asks, when it asks and what
 * it keeps of the replies. A slot builds a model, as a rule with list(), sets it up and loads it
 * through loaded(), then compares the service's request log or the model's rows, sort, counts and
 * colors with what it expects. armFault makes the service fail, delay or replace a reply. Requests
 * sent by the test's own helpers reach the same service, so the order of helper calls and request
 * counts matters.
 */
#include "ServiceListFixture.h"

#include "common/SessionTestCase.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace ServiceListFixture;

namespace {
// A list table with the hooks the record tables fill.
class HookedList : public HttpTableListModel
{
public:
    using HttpTableListModel::HttpTableListModel;

    // Plain values behind the three hooks. A test fills them once the model is made, and the next
    // load gets them through the overrides; left empty, they add nothing to the query.
    QUrlQuery params;
    QStringList extras;
    QList<QPair<QString, Qt::SortOrder>> extraSorts;

    QUrlQuery extraQueryParameters() const override { return params; }
    QStringList extraFields() const override { return extras; }
    QList<QPair<QString, Qt::SortOrder>> extraSortFields() const override { return extraSorts; }

    // Sets the id of the record the list belongs to. The tab's counter is asked for under it, as
    // in customers, then this id, then counters.
    void ownedBy(const QString &id) { m_foreignKey = id; }
};

// The condition setActiveOnlyFilter(true, "active") must put into the search, by itself or as one
// part of an $and.
const char activeTrue[] = "{\"active\":{\"$eq\":true}}";
} // namespace

// The paged list model against the local service: what it asks, how it
// collapses loads, what it takes from the replies.
class TestHttpTableListModel : public SessionTestCase
{
    Q_OBJECT

private:
    // The path goes in twice because the constructor's argument and setPath are separate settings,
    // and select() sends nothing while either is empty. The limit of 50 shows up again in the
    // expected queries and bounds the number of rows.
    static std::unique_ptr<HookedList> list(
        const QString &path, const QStringList &shown, const QStringList &hidden = {})
    {
        auto model = std::make_unique<HookedList>(path);
        model->setPath(path);
        model->setColumns(columns(shown, hidden));
        model->setLimitCount(50);
        return model;
    }

    // Lets queued replies and 0 ms timers run.
    // How many orders the signed-in company has, as the service counts them.
    static int ordersTotal()
    {
        // One field of one record is enough, since total counts the records beyond the page too.
        // The result is -1 when no reply comes within 10 seconds or when it has no number under
        // total. This is a request to orders/list like the model's own, so a test has to count
        // requests before it calls this.
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("orders/list?fields=id&limit=1"));
        if (!done.wait(10000))
            return -1;
        return done.first().at(0).value<HttpResult>().document.object().value(QLatin1String("total")).toInt(-1);
    }

    // Runs several rounds because handling one event can queue the next. It does not wait for the
    // network: a reply still under way may come after it returns.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void listQuery()
    {
        using Items = QList<QPair<QString, QString>>;
        // setup changes a new model before its load; expected holds the items of the query in the
        // order they must be sent.
        struct Case
        {
            const char *name;
            std::function<void(HookedList &)> setup;
            Items expected;
        };
        auto filterModel = [] {
            auto *filter = new TableFilterModel(QList<QPair<QString, QVariant>> { { "status", "Booked" } });
            return filter;
        };
        const QString statusBooked = filterModel()->toHttpFilter();
        const QList<Case> cases {
            { "plain", [](HookedList &) {},
                Items { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
                    { "fields", "orderNumber,rate" }, { "showToolTipsAndColors", "true" }, { "idName", "id" },
                    { "distinct", "0" } } },
            { "hooks first, extra fields first, table's sort term first",
                [](HookedList &m) {
                    // extraSorts follows the model's own sort, so pickupDate only orders records
                    // of equal rate. The setters below each change one item of the plain query:
                    // page 2, skipCount true, idName orderNumber, distinct 1.
                    m.params.addQueryItem("scope", "open");
                    m.extras = QStringList { "driverId", "late" };
                    m.extraSorts = { { "pickupDate", Qt::DescendingOrder } };
                    m.setSort(QStringLiteral("rate"), Qt::AscendingOrder);
                    m.setPage(2);
                    m.setSkipCount(true);
                    m.setIdName("orderNumber");
                    m.setDistinct(true);
                },
                Items { { "scope", "open" }, { "limit", "50" }, { "page", "2" }, { "skipCount", "true" },
                    { "fields", "driverId,late,orderNumber,rate" }, { "sort", "rate||ASC,pickupDate||DESC" },
                    { "showToolTipsAndColors", "true" }, { "idName", "orderNumber" }, { "distinct", "1" } } },
            { "no limit is limit 0; extra sort terms alone",
                [](HookedList &m) {
                    // A limit of -1 is sent as 0. The model has no sort of its own here, so the
                    // extra term makes up the whole sort item.
                    m.setLimitCount(-1);
                    m.extraSorts = { { "orderNumber", Qt::DescendingOrder } };
                },
                Items { { "limit", "0" }, { "page", "1" }, { "skipCount", "false" },
                    { "fields", "orderNumber,rate" }, { "sort", "orderNumber||DESC" },
                    { "showToolTipsAndColors", "true" }, { "idName", "id" }, { "distinct", "0" } } },
            { "active only: the one condition", [](HookedList &m) { m.setActiveOnlyFilter(true, "active"); },
                Items { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
                    { "fields", "orderNumber,rate" }, { "search", activeTrue },
                    { "showToolTipsAndColors", "true" }, { "idName", "id" }, { "distinct", "0" } } },
            { "filter model, active only and filter: one $and",
                [&](HookedList &m) {
                    // The parts of the $and have a fixed order: filter model, active only, filter.
                    // They are set in another order here, so the order of the calls does not
                    // decide.
                    m.setActiveOnlyFilter(true, "active");
                    m.setFilterModel(filterModel());
                    m.setFilter("{\"late\":{\"$eq\":false}}");
                },
                Items { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
                    { "fields", "orderNumber,rate" },
                    { "search",
                        QStringLiteral("{\"$and\":[%1,%2,{\"late\":{\"$eq\":false}}]}")
                            .arg(statusBooked, activeTrue) },
                    { "showToolTipsAndColors", "true" }, { "idName", "id" }, { "distinct", "0" } } },
            { "a filter that is no JSON is left out", [](HookedList &m) { m.setFilter("late = false"); },
                Items { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
                    { "fields", "orderNumber,rate" }, { "showToolTipsAndColors", "true" }, { "idName", "id" },
                    { "distinct", "0" } } },
        };
        for (const Case &c : cases) {
            // Emptied for each case, so that exactly one request can be expected after the load.
            server().clearRequestLog();
            // notes is hidden, and no expected fields item has it: of the columns, just the shown
            // ones are asked for.
            auto model = list("orders", { "orderNumber", "rate" }, { "notes" });
            c.setup(*model);
            // ignoreMessage does more than silence the warning: Qt Test fails the slot if the
            // message never comes. It is therefore set for this one case alone.
            if (QByteArray(c.name).contains("no JSON"))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("filter of the list.*orders.*no JSON"));
            QVERIFY2(loaded(*model), c.name);
            const QList<QUrlQuery> sent = queries(server(), "orders/list");
            QVERIFY2(sent.size() == 1, c.name);
            const Items got = items(sent.first());
            // Comparing the names first checks the order of the items. It also makes both lists
            // equally long, so the loop below can use one index for got and c.expected.
            QVERIFY2(
                names(sent.first()) ==
                    [&] {
                        QStringList n;
                        for (const auto &item : c.expected)
                            n.append(item.first);
                        return n;
                    }(),
                qPrintable(QStringLiteral("%1: %2").arg(c.name, names(sent.first()).join(","))));
            for (int i = 0; i < got.size(); ++i) {
                // A search is compared as parsed JSON, so spacing and the order of keys do not
                // matter. The isNull check is needed because two texts that fail to parse would
                // otherwise compare equal.
                const bool same = got[i].first == "search"
                    ? json(got[i].second) == json(c.expected[i].second) && !json(got[i].second).isNull()
                    : got[i].second == c.expected[i].second;
                QVERIFY2(
                    same, qPrintable(QStringLiteral("%1: %2=%3").arg(c.name, got[i].first, got[i].second)));
            }
        }
    }

    void nothingWithoutTableOrPath()
    {
        HttpTableListModel noPath("orders");
        QSignalSpy starting(&noPath, &HttpTableModel::startLoading);
        noPath.select();
        // The braces matter: with round brackets around QString() the line would declare a
        // function instead of a model.
        HttpTableListModel noTable { QString() };
        noTable.setPath("orders");
        QSignalSpy startingToo(&noTable, &HttpTableModel::startLoading);
        noTable.select();
        // A load put off to the event loop would start here, so the zeros below cover delayed
        // loads too.
        settle();
        QCOMPARE(starting.size() + startingToo.size(), 0);
        QCOMPARE(server().requestCount("orders/list"), 0);
    }

    void selectsDuringALoadCollapse_data()
    {
        QTest::addColumn<int>("status");
        // Status 0 keeps the service's normal reply and leaves just the delay; 500 fails the first
        // request, and the second one gets a normal answer.
        QTest::newRow("after a successful load") << 0;
        QTest::newRow("after a failed load") << 500;
    }
    void selectsDuringALoadCollapse()
    {
        QFETCH(int, status);
        auto model = list("orders", { "orderNumber" });
        // The 300 ms keep the first load open while the other selects arrive. The first select
        // starts a load and the three behind it become one more, so four calls make two requests.
        server().armFault("orders/list", status, 1, { { "delayMs", 300 } });
        QSignalSpy loads(model.get(), &HttpTableModel::rowsLoaded);
        QSignalSpy errors(model.get(), &TableModel::error);
        model->select();
        model->select();
        model->select();
        model->select();
        // rowsLoaded comes after a failed load as well, so both data rows wait for two.
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 10000);
        settle();
        QVERIFY(!model->request()->isInProgress());
        QCOMPARE(server().requestCount("orders/list", "GET"), 2);
        QCOMPARE(errors.size(), status ? 1 : 0);
        // The second load fills the table even where the first one failed. A page holds at most 50
        // rows, so with more orders than that the limit is the number to expect.
        QCOMPARE(model->rowCount(), qMin(ordersTotal(), model->limitCount()));
    }

    void sortIsTheService()
    {
        auto model = list("orders", { "orderNumber", "rate" });
        QVERIFY(loaded(*model));
        QSignalSpy loads(model.get(), &HttpTableModel::rowsLoaded);
        model->sort(0, Qt::DescendingOrder);
        QVERIFY(loads.wait());
        QCOMPARE(model->sortColumn(), 0);
        QCOMPARE(model->sortOrder(), Qt::DescendingOrder);
        // The service's order: every number at most the one above it.
        const auto rows = model->rows();
        // With fewer than two rows the loop below would compare nothing and pass.
        QVERIFY(rows.size() > 1);
        for (qsizetype row = 1; row < rows.size(); ++row)
            QVERIFY(rows.at(row).first().toString() <= rows.at(row - 1).first().toString());
        QCOMPARE(queries(server(), "orders/list").last().queryItemValue("sort"), "orderNumber||DESC");

        // Asking for the sort already in force must not load again. The two requests counted below
        // are the first load and the one after the change of sort.
        model->sort(0, Qt::DescendingOrder);
        settle();
        QVERIFY(!model->request()->isInProgress());
        QCOMPARE(server().requestCount("orders/list"), 2);

        // A name no column has is ignored; a hidden one sorts but reads -1.
        model->setSort(QStringLiteral("nothing"), Qt::AscendingOrder);
        QCOMPARE(model->sortColumnName(), "orderNumber");
        auto hidden = list("orders", { "orderNumber" }, { "rate" });
        hidden->setSort(QStringLiteral("rate"), Qt::AscendingOrder);
        // sortColumn() counts places among the shown columns, and the hidden rate has none.
        QCOMPARE(hidden->sortColumn(), -1);
        QCOMPARE(hidden->sortColumnName(), "rate");
    }

    // The list view puts the columns' sort back on the model at every
    // reload: a sort asked for by name becomes the columns' sort and so
    // outlasts the reload, while a default sort leaves the one the user saved.
    void sortByNameOutlastsTheReload()
    {
        auto model = list("orders", { "orderNumber", "rate" });
        ColumnsModel *all = model->columns();
        // The columns start out sorted by orderNumber. The setSort by name below has to move this
        // mark to rate, at row 1, and write its order there too.
        all->setData(all->index(0, 0), true, ColumnsModel::SortedColumnRole);
        model->setSort(QStringLiteral("rate"), Qt::DescendingOrder);
        const int sorted = all->getSortedColumnIndex();
        QCOMPARE(sorted, 1);
        const auto order = Qt::SortOrder(all->index(sorted, 0).data(ColumnsModel::SortOrderRole).toInt());
        QCOMPARE(order, Qt::DescendingOrder);
        // Does what the list view does at a reload: the sort read from the columns goes back to
        // the model. No column is hidden here, so row 1 among all columns is also place 1 among
        // the shown ones.
        model->setSort(sorted, order);
        QVERIFY(loaded(*model));
        QCOMPARE(queries(server(), "orders/list").last().queryItemValue("sort"), "rate||DESC");

        auto defaulted = list("orders", { "orderNumber", "rate" });
        ColumnsModel *saved = defaulted->columns();
        saved->setData(saved->index(0, 0), true, ColumnsModel::SortedColumnRole);
        // Unlike setSort by name, this changes the model's sort but leaves the columns' mark on
        // orderNumber.
        defaulted->setDefaultSort(QStringLiteral("rate"), Qt::DescendingOrder);
        QCOMPARE(saved->getSortedColumnIndex(), 0);
        QCOMPARE(defaulted->sortColumnName(), "rate");
    }

    // The sort a user saved comes back with the columns, by the sorted
    // column's name, also where a hidden or moved column stands before it
    // (the restored sort once took the column's place among all columns for
    // its place among the shown ones).
    void savedSortComesBackWithItsColumn()
    {
        // Built by hand because list() sets its columns at once. Here the hidden flag, the sort
        // mark and the order have to be on the columns before setColumns takes the sort from them.
        auto model = std::make_unique<HookedList>(QStringLiteral("orders"));
        model->setPath(QStringLiteral("orders"));
        ColumnsModel *all = columns({ "orderNumber", "customerName", "rate", "miles" });
        all->setData(all->index(0, 0), true, ColumnsModel::HiddenRole);
        all->setData(all->index(2, 0), true, ColumnsModel::SortedColumnRole);
        all->setData(all->index(2, 0), int(Qt::DescendingOrder), ColumnsModel::SortOrderRole);
        model->setColumns(all);
        QCOMPARE(model->sortColumnName(), "rate");
        QCOMPARE(model->sortOrder(), Qt::DescendingOrder);
        // Row 2 of all columns is place 1 of the shown ones: orderNumber is hidden, customerName
        // has place 0, rate has place 1.
        QCOMPARE(model->sortColumn(), 1);
        model->setLimitCount(50);
        QVERIFY(loaded(*model));
        QCOMPARE(queries(server(), "orders/list").last().queryItemValue("sort"), "rate||DESC");
    }

    void skipCountLivesForOneSuccessfulLoad()
    {
        auto model = list("orders", { "orderNumber" });
        QVERIFY(loaded(*model));
        const int total = ordersTotal();
        QVERIFY(total > 10);
        QCOMPARE(model->count(), total);

        // A failed load keeps it.
        model->setSkipCount(true);
        server().armFault("orders/list", 500, 1);
        QSignalSpy skipChanges(model.get(), &HttpTableListModel::skipCountChanged);
        // loaded() holds here although the service answers 500: it tells that a load has ended,
        // not that it brought rows.
        QVERIFY(loaded(*model));
        QVERIFY(model->skipCount());
        QCOMPARE(skipChanges.size(), 0);

        // The service then leaves "total" out: the count stays.
        model->setPage(2);
        model->setLimitCount(10);
        QVERIFY(loaded(*model));
        QVERIFY(!model->skipCount());
        // The spy began after setSkipCount(true), so the one change it sees is the return to false
        // after the successful load.
        QCOMPARE(skipChanges.size(), 1);
        QCOMPARE(queries(server(), "orders/list").last().queryItemValue("skipCount"), "true");
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->count(), total);

        // "total": 0 is a count.
        server().armFault("orders/list", 200, 1,
            { { "body", QVariantMap { { "items", QVariantList {} }, { "total", 0 } } } });
        QVERIFY(loaded(*model));
        QCOMPARE(model->count(), 0);
        QCOMPARE(model->rowCount(), 0);
    }

    void tabCounter()
    {
        // O'Brien Hauling's orders, counted by the list itself.
        auto customers = list("customers", { "id", "name" });
        customers->setFilter("{\"name\":{\"$eq\":\"O'Brien Hauling\"}}");
        QVERIFY(loaded(*customers));
        QCOMPARE(customers->rowCount(), 1);
        // The id column is shown, so this is the record's id. With the column hidden, rowId would
        // give the row number and the filter below would pick another customer's orders.
        const QString customerId = customers->rowId(0);
        auto orders = list("orders", { "orderNumber" });
        orders->setFilter(QStringLiteral("{\"customerId\":{\"$eq\":%1}}").arg(customerId));
        QVERIFY(loaded(*orders));
        // Taken from the service instead of written down, so the test does not depend on how many
        // orders the demo gives this customer.
        const int expected = orders->count();
        QVERIFY(expected > 0);

        auto tab = list("orders", { "orderNumber" });
        tab->ownedBy(customerId);
        // The three settings make up the counter's request: this resource, the owner's id set by
        // ownedBy, and the counter key as the value of tabs. They must be in place before the
        // load, which asks for the counter as well.
        tab->setExtraCounterKeyPath("customers");
        tab->setCounterKey("orders");
        QSignalSpy totals(tab.get(), &TableModel::totalCountChanged);
        QVERIFY(loaded(*tab));
        // The counter has a reply of its own that can come after the rows, so the check has to
        // wait for it.
        QTRY_COMPARE(totals.size(), 1);
        QCOMPARE(tab->totalCount(), expected);
        const QList<QUrlQuery> asked
            = queries(server(), QStringLiteral("customers/%1/counters").arg(customerId));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryItemValue("tabs"), "orders");

        // A failed counter changes nothing; the path's first part names the
        // resource when no other is set.
        tab->setExtraCounterKeyPath(QString());
        // The path's first part is customers again, so the counter goes to the same place as
        // before and its number of requests rises from 1 to 2.
        tab->setPath(QStringLiteral("customers/%1/files").arg(customerId));
        server().armFault("customers/*/counters", 500, 1);
        QSignalSpy loads(tab.get(), &HttpTableModel::rowsLoaded);
        tab->select();
        QTRY_COMPARE(server().requestCount(QStringLiteral("customers/%1/counters").arg(customerId)), 2);
        // The rows may already have come while the line above waited. wait() notices only signals
        // sent after it is called, so the spy's size is looked at first.
        QVERIFY(loads.size() == 1 || loads.wait());
        // Gives the model time to take the counter's failed reply; the checks below could
        // otherwise pass before it arrives.
        settle();
        QCOMPARE(tab->totalCount(), expected);
        QCOMPARE(totals.size(), 1);
    }

    void colorsAndToolTipsOfThePage()
    {
        // Added before ordersTotal() is called, so that the page has room for it. The order has a
        // high rate but is not late: its rate cell gets a color while the row has none.
        QCOMPARE(server()
                     .addRecords(DemoAccounts::northwind, "orders",
                         QVariantMap { { "orderNumber", "NW-9001" }, { "rate", 9000 }, { "late", false } })
                     .size(),
            1);
        auto model = list("orders", { "orderNumber", "rate" });
        model->setSort(QStringLiteral("orderNumber"), Qt::AscendingOrder);
        // One page holds every order, whatever the demo has.
        model->setLimitCount(qMax(ordersTotal(), 1));
        QVERIFY(loaded(*model));
        const QStringList numbers = column(*model, 0);
        // NW-1009 reached its pickup late.
        const int late = int(numbers.indexOf("NW-1009"));
        const int onTime = int(numbers.indexOf("NW-1001"));
        const int large = int(numbers.indexOf("NW-9001"));
        // indexOf gives -1 for a number that is not there; the checks below would then ask for the
        // colors of a row that does not exist.
        QVERIFY(late >= 0 && onTime >= 0 && large >= 0);

        QCOMPARE(model->rowColor(late), "#ff9933");
        // The row's color and tool tip also answer for its cells, here the rate cell. This holds
        // for existing columns: column 5 of the same row gives an empty color.
        QCOMPARE(model->columnColor(late, 1), "#ff9933");
        QCOMPARE(model->rowToolTip(late), "Delivery is late");
        QCOMPARE(model->columnToolTip(late, 0), "Delivery is late");
        QCOMPARE(model->index(late, 1).data(Qt::ToolTipRole).toString(), "Delivery is late");
        QCOMPARE(model->columnColor(large, 1), "#4caf50");
        QCOMPARE(model->columnColor(large, 0), "");
        QCOMPARE(model->rowColor(large), "");
        QCOMPARE(model->columnColor(onTime, 0), "");
        QCOMPARE(model->columnColor(late, 5), "");
        // The list has an entry for each row, empty where the row has no color, so it can be read
        // by row number.
        QCOMPARE(model->rowColors().size(), model->rowCount());
        QCOMPARE(model->rowColors().at(late), "#ff9933");
        QCOMPARE(model->rowColors().at(onTime), "");

        // The next page replaces them.
        model->setFilter("{\"late\":{\"$eq\":false}}");
        QVERIFY(loaded(*model));
        // The page now has no late orders, so a color kept from the page before would be counted
        // here.
        QCOMPARE(model->rowColors().count("#ff9933"), 0);
    }

    void filterModelHoldingTheFlagSwitchesActiveOnlyOff()
    {
        auto model = list("customers", { "name" });
        model->setActiveOnlyFilter(true, "active");
        QVERIFY(model->hasActiveOnlyFilter());
        QSignalSpy activeChanges(model.get(), &HttpTableListModel::activeOnlyChanged);
        QSignalSpy filterChanges(model.get(), &HttpTableListModel::filterModelChanged);
        // The filter has its own condition on active, here false, against the true of active only.
        // It is made without a parent, and the model becomes its parent when it is set.
        auto *filter = new TableFilterModel(QList<QPair<QString, QVariant>> { { "active", false } });
        model->setFilterModel(filter);
        QVERIFY(!model->hasActiveOnlyFilter());
        QVERIFY(!model->activeOnly());
        QCOMPARE(activeChanges.size(), 1);
        QCOMPARE(activeChanges.first().first().toBool(), false);
        QCOMPARE(filter->parent(), model.get());
        // Setting the same filter again must not delete it, although the model is its parent. The
        // signal still comes: two calls, two signals.
        model->setFilterModel(filter);
        QCOMPARE(model->filterModel(), filter);
        QCOMPARE(filterChanges.size(), 2);
        QVERIFY(loaded(*model));
        // FullyDecoded turns the percent codes back into plain JSON. The search has to be the
        // filter's condition alone: joined with active only it would ask for active both false and
        // true, which no record meets.
        QCOMPARE(
            json(queries(server(), "customers/list").last().queryItemValue("search", QUrl::FullyDecoded)),
            json(filter->toHttpFilter()));
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->cellData(row, QStringLiteral("name")).toString();
        QVERIFY2(shown.contains("Rocky Ridge Lumber"), qPrintable(shown.join(", "))); // inactive
        QVERIFY2(!shown.contains("O'Brien Hauling"), qPrintable(shown.join(", ")));   // active

        // A filter model owned elsewhere is followed to its end.
        QObject owner;
        // This filter already has a parent, and deleting it by hand takes it off the parent's list
        // of children. The model has to let go of its pointer at that moment, or filterModel()
        // would return a deleted object.
        auto *foreign = new TableFilterModel(&owner);
        model->setFilterModel(foreign);
        delete foreign;
        QCOMPARE(model->filterModel(), nullptr);
    }

    // A list that has been read reads again after the program's own write
    // of its records succeeds; a refused write, a read, other records and a
    // record's tab (its window reloads it) leave it be.
    void writesOfItsRecordsAreReadAgain_data()
    {
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("a change of one of its records") << "orders"
                                                        << "orderNumber"
                                                        << "PUT"
                                                        << "orders/129" << 200 << true;
        QTest::newRow("an action on one of them") << "orders"
                                                  << "orderNumber"
                                                  << "POST"
                                                  << "orders/129/hold" << 200 << true;
        QTest::newRow("a refused change") << "orders"
                                          << "orderNumber"
                                          << "PUT"
                                          << "orders/129" << 409 << false;
        QTest::newRow("a change of other records") << "orders"
                                                   << "orderNumber"
                                                   << "PUT"
                                                   << "locations/1" << 200 << false;
        QTest::newRow("a read") << "orders"
                                << "orderNumber"
                                << "GET"
                                << "orders/129" << 200 << false;
        // The list's path begins with orders, and the order it belongs to is the one written, yet
        // it shows that order's stops and must not read again by itself.
        QTest::newRow("a record's tab") << "orders/129/stops"
                                        << "type"
                                        << "PUT"
                                        << "orders/129" << 200 << false;
    }
    void writesOfItsRecordsAreReadAgain()
    {
        QFETCH(QString, listPath);
        QFETCH(QString, shown);
        QFETCH(QString, verb);
        QFETCH(QString, written);
        QFETCH(int, answer);
        QFETCH(bool, readAgain);
        auto model = list(listPath, { shown });
        QVERIFY(loaded(*model));
        settle();
        // Made after the first load has settled, so the start of that load is not counted.
        QSignalSpy starts(model.get(), &HttpTableModel::startLoading);
        // The service answers as if it had written: nothing of the demo changes.
        server().armFault(
            written, answer, 1, { { "body", QVariantMap { { "id", 129 }, { "message", "No." } } } });
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        if (verb == QLatin1String("PUT"))
            request.put(written, HttpParams { { QStringLiteral("comments"), QStringLiteral("Followed") } });
        else if (verb == QLatin1String("POST"))
            request.post(written, HttpParams());
        else
            request.get(written);
        QVERIFY(done.wait(10000));
        // Proves that the request met the planned answer. Without it, a request that failed for
        // another reason would also leave the list alone, and the rows that expect no reload would
        // pass for nothing.
        QCOMPARE(done.first().at(0).value<HttpResult>().isSuccess(), answer == 200);
        // A read again is asked for on the next turn.
        settle();
        // Counts loads that start, not loads that finish, so the reply to the second read need not
        // have come.
        QCOMPARE(starts.size(), readAgain ? 1 : 0);
        // An armed answer that was not used up would otherwise meet a request of a later test.
        server().clearFaults();
    }

    void extraFieldsFollowTheColumns()
    {
        auto model = list("orders", { "orderNumber" }, { "rate" });
        // Each row gets three cells: late, miles and the shown orderNumber; the hidden rate is not
        // asked for. Column 0 still means orderNumber, while extraData counts within extras, where
        // 0 is late and 1 is miles.
        model->extras = QStringList { "late", "miles" };
        model->setSort(QStringLiteral("orderNumber"), Qt::AscendingOrder);
        QVERIFY(loaded(*model));
        QCOMPARE(model->rows().first().size(), 3);
        const QStringList numbers = column(*model, 0);
        const int first = int(numbers.indexOf("NW-1001"));
        const int late = int(numbers.indexOf("NW-1009"));
        QVERIFY(first >= 0 && late >= 0);
        // NW-1001 holds record id 129.
        QCOMPARE(model->extraData(first, 1).toInt(),
            server().record(DemoAccounts::northwind, "orders", 129).value("miles").toInt());
        // Two missing values would both read 0 and compare equal above; a number over 0 rules that
        // out.
        QVERIFY(model->extraData(first, 1).toInt() > 0);
        QCOMPARE(model->extraData(first, 0).toBool(), false);
        QCOMPARE(model->extraData(late, 0).toBool(), true);
        // A row before the first gives an invalid value, and so does index 2, one past the two
        // extras.
        QVERIFY(!model->extraData(-1, 0).isValid());
        QVERIFY(!model->extraData(0, 2).isValid());
        // The id column is hidden: the row number stands in.
        QCOMPARE(model->rowId(5), "5");
    }
};

// Unlike QTEST_GUILESS_MAIN, this creates a GUI application object when Qt GUI or Qt Widgets is
// linked, and a core one otherwise.
QTEST_MAIN(TestHttpTableListModel)
#include "tst_httptablelistmodel.moc"
