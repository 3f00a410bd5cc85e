/*
 * Makes list-table models by id through TablesFactory and checks what they are set up with: path,
 * page size, sort order, columns, filters and ownership. Rights, user id and configuration live in
 * shared singletons and shape a model while it is made, so the tests set them first and then make
 * a new model. Where the request itself matters, the test clears the server's request log,
 * triggers a load, waits for rowsLoaded and reads the logged parameters.
 */
#include "catalogue/TablesFactory.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrdersListModel.h"
#include "models/planning/OrdersPlanningListModel.h"
#include "models/planning/TrucksPlanningListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "models/tenders/TendersListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Gives the model to the caller as its only owner, since no parent is passed to the factory. The
// result is null for an unknown id, and also when the model is not an HttpTableListModel, so
// callers that may meet either check it first.
std::unique_ptr<HttpTableListModel> make(
    const QString &id, TableFilterModel *filter = nullptr, const QString &path = QString())
{
    return std::unique_ptr<HttpTableListModel>(
        qobject_cast<HttpTableListModel *>(TablesFactory::model(id, filter, path)));
}

// Makes a new model on each call, so the count reflects the rights and configuration of that
// moment. A missing model gives -1, which cannot be mistaken for a table with no columns.
int columnCount(const QString &id)
{
    const auto table = make(id);
    return table ? table->columns()->rowCount() : -1;
}

// Returns the first column marked as sorted, joined with its direction: a column "id" with a
// non-zero sort order gives "id||DESC", with zero "id||ASC". The result is empty when no column is
// sorted, which the rows without a first sort expect.
QString sortedColumn(const HttpTableListModel &table)
{
    const ColumnsModel *columns = table.columns();
    for (int row = 0; row < columns->rowCount(); ++row) {
        if (columns->data(columns->index(row), ColumnsModel::SortedColumnRole).toBool())
            return columns->data(columns->index(row), ColumnsModel::NameRole).toString()
                + (columns->data(columns->index(row), ColumnsModel::SortOrderRole).toInt() ? "||DESC"
                                                                                           : "||ASC");
    }
    return {};
}

// The value sits in the shared ConfigurationManager and stays there after the calling function
// ends, so a test that uses this has to undo it itself.
void setConfiguration(ConfigurationManager::ConfigurationName name, const QVariant &value)
{
    ConfigurationManager::getInstance()->setTemporaryValue(name, value);
}

} // namespace

// The list-table factory: the settings every id gets from the catalogue,
// the columns that depend on rights and configuration, and the active-only
// switch, against the demo accounts of the local service.
class TestTablesFactory : public SessionTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void unknownIdsGiveNull_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("capital") << "Orders";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "no_such_table";
        // This is the request path of the id "fuel_card_transactions". Ids use underscores and
        // paths use hyphens, and a path is not accepted in place of an id.
        QTest::newRow("path instead of id") << "fuel-card-transactions";
    }
    void unknownIdsGiveNull()
    {
        QFETCH(QString, id);
        QVERIFY(!TablesFactory::model(id, nullptr, QString(), nullptr));
        // The cast selects the overload that takes a parent object instead of a filter model. Both
        // overloads have to refuse an unknown id.
        QVERIFY(!TablesFactory::model(id, static_cast<QObject *>(nullptr)));
        QVERIFY(!TablesFactory::hasModel(id));
        QVERIFY(!TablesFactory::hasActiveOnlyFilter(id));
    }

    // pathArgument is what the caller passes, path is what the model must end up with. An empty
    // argument leaves the catalogue's own path in place. An empty firstSort means that no column
    // is sorted at first.
    void settings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pathArgument");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("httpExport");
        QTest::addColumn<bool>("integerIds");
        QTest::addColumn<QString>("firstSort");
        QTest::addColumn<QString>("className");

        QTest::newRow("fuel transactions, own path")
            << "fuel_card_transactions"
            << ""
            << "fuel-card-transactions"
            << "fuel_card_transactions" << 50 << true << true << "transactionDate||DESC"
            << "HttpTableListModel";
        // Same id as the row above, but the caller's path replaces the catalogue's, which narrows
        // the list to one driver. Table name, limit and sort stay the same. The next three rows
        // pass a path as well and must ignore it.
        QTest::newRow("fuel transactions, caller's path")
            << "fuel_card_transactions"
            << "drivers/3/fuel-card-transactions"
            << "drivers/3/fuel-card-transactions"
            << "fuel_card_transactions" << 50 << true << true << "transactionDate||DESC"
            << "HttpTableListModel";
        // Id and table name differ here: the planning list reports "orders", the same name as the
        // plain orders list. planningStatesAreKeptApart covers what follows from that.
        QTest::newRow("planning orders ignore a path") << "orders_planning"
                                                       << "anything"
                                                       << "orders"
                                                       << "orders" << 50 << true << true << "id||DESC"
                                                       << "OrdersPlanningListModel";
        QTest::newRow("change log ignores a path") << "changes_log"
                                                   << "anything"
                                                   << "changes-logs"
                                                   << "changes_log" << 50 << true << true << "id||DESC"
                                                   << "HttpTableListModel";
        // Neither path nor sort can be guessed from this id, and its record ids are text, so
        // integerIds is false here and true in the other rows.
        QTest::newRow("text messages: fixed path, text ids")
            << "sms_history"
            << "anything"
            << "text-messages"
            << "sms_history" << 50 << true << false << "dateUserCreated||DESC"
            << "HttpTableListModel";
        QTest::newRow("accounting pages by 200") << "orders_accounting"
                                                 << ""
                                                 << "orders-accounting"
                                                 << "orders_accounting" << 200 << true << true << "id||DESC"
                                                 << "OrdersAccountingListModel";
        QTest::newRow("zips export locally") << "zips"
                                             << ""
                                             << "zips"
                                             << "zips" << 50 << false << true << ""
                                             << "HttpTableListModel";
        // Path and table name come apart: the request goes to "trucks-planning", while the model
        // calls its table "trucks".
        QTest::newRow("planning trucks export locally") << "trucks_planning"
                                                        << ""
                                                        << "trucks-planning"
                                                        << "trucks" << 50 << false << true << ""
                                                        << "TrucksPlanningListModel";
        QTest::newRow("orders, newest first") << "orders"
                                              << ""
                                              << "orders"
                                              << "orders" << 50 << true << true << "id||DESC"
                                              << "OrdersListModel";
        QTest::newRow("claims, latest change first") << "claims"
                                                     << ""
                                                     << "claims"
                                                     << "claims" << 50 << true << true << "modifiedDate||DESC"
                                                     << "HttpTableListModel";
        QTest::newRow("movements, no sort") << "movements"
                                            << ""
                                            << "movements"
                                            << "movements" << 50 << true << true << ""
                                            << "HttpTableListModel";
        QTest::newRow("tenders") << "edi_tenders"
                                 << ""
                                 << "edi-tenders"
                                 << "edi_tenders" << 50 << true << true << ""
                                 << "TendersListModel";
        // The one row that starts in ascending order, so it covers the "||ASC" branch of
        // sortedColumn.
        QTest::newRow("driver groups") << "driver_groups"
                                       << ""
                                       << "driver-groups"
                                       << "driver_groups" << 50 << true << true << "id||ASC"
                                       << "GroupsTableListModel";
    }
    void settings()
    {
        QFETCH(QString, id);
        QFETCH(QString, pathArgument);
        const auto table = make(id, nullptr, pathArgument);
        QVERIFY(table);
        QTEST(table->path(), "path");
        QTEST(table->tableName(), "tableName");
        QTEST(table->limitCount(), "limit");
        QTEST(table->useHttpExport(), "httpExport");
        QTEST(table->isIdIntType(), "integerIds");
        QTEST(sortedColumn(*table), "firstSort");
        // Compares the exact class name, because qobject_cast would also accept a subclass, and a
        // specialised list could then stand in for a plain HttpTableListModel unnoticed.
        QTEST(QString::fromLatin1(table->metaObject()->className()), "className");
        QVERIFY(!table->parent());
    }

    // Here the models get a parent, so they are deleted with owner at the end of the function and
    // must not go into a unique_ptr as well. Two calls with the same id give two separate models.
    void parentAndDistinctModels()
    {
        QObject owner;
        auto *groups = TablesFactory::model(QStringLiteral("truck_groups"), &owner);
        QCOMPARE(groups->parent(), &owner);
        QCOMPARE(groups->property("groupType").toString(), "truck");
        auto *first = TablesFactory::model(QStringLiteral("drivers"), &owner);
        auto *second = TablesFactory::model(QStringLiteral("drivers"), &owner);
        QVERIFY(first != second);

        // For this list the rows are distinct and are identified by the "zip" column. It has no
        // active-only switch either, which makes it the counterexample to drivers further down.
        const auto zips = make(QStringLiteral("zips"));
        QVERIFY(zips->distinct());
        QCOMPARE(zips->rowIdName(), "zip");
        QVERIFY(!zips->hasActiveOnlyFilter());
    }

    // Planning lists keep their column state apart from the plain lists of
    // the same table name.
    void planningStatesAreKeptApart()
    {
        // Makes a new model for each reading, so the width comes from the saved column state and
        // not from the model that was edited. The column is found by its id, 1, because its
        // position may differ between the two lists.
        const auto widthOfShipper = [](const char *id) {
            const auto table = make(QString::fromLatin1(id));
            const ColumnsModel *columns = table->columns();
            return columns->data(columns->index(columns->indexById(1)), ColumnsModel::WidthRole).toInt();
        };
        const auto orders = make("orders");
        QCOMPARE(orders->tableName(), make("orders_planning")->tableName());
        ColumnsModel *columns = orders->columns();
        QVERIFY(columns->setData(columns->index(columns->indexById(1)), 333, ColumnsModel::WidthRole));
        // The saved width may reach newly made models with a delay, so the check is repeated until
        // it fits or times out. Once 333 has arrived for "orders", reading 215 for
        // "orders_planning" shows that the two do not share their state, despite the common table
        // name.
        QTRY_COMPARE(widthOfShipper("orders"), 333);
        QCOMPARE(widthOfShipper("orders_planning"), 215);
        // Puts the width back and waits until new models see it, so the changed state is not
        // carried into later tests.
        QVERIFY(columns->setData(columns->index(columns->indexById(1)), 215, ColumnsModel::WidthRole));
        QTRY_COMPARE(widthOfShipper("orders"), 215);
    }

    // The same id gives a different number of columns depending on who is signed in: drivers has
    // 58 for the admin and 47 for the coordinator, work orders 17 for the admin and 12 for the
    // shop account.
    void columnsByAccount_data()
    {
        QTest::addColumn<QByteArray>("email");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::newRow("coordinator drivers") << QByteArray(DemoAccounts::coordinator) << "drivers" << 47;
        QTest::newRow("admin drivers") << QByteArray(DemoAccounts::admin) << "drivers" << 58;
        QTest::newRow("shop work orders") << QByteArray(DemoAccounts::shop) << "work_orders" << 12;
        QTest::newRow("shop stock orders") << QByteArray(DemoAccounts::shop) << "stock_orders" << 6;
        QTest::newRow("shop services") << QByteArray(DemoAccounts::shop) << "services" << 3;
        QTest::newRow("admin work orders") << QByteArray(DemoAccounts::admin) << "work_orders" << 17;
        QTest::newRow("admin stock orders") << QByteArray(DemoAccounts::admin) << "stock_orders" << 7;
        QTest::newRow("admin services") << QByteArray(DemoAccounts::admin) << "services" << 4;
    }
    void columnsByAccount()
    {
        QFETCH(QByteArray, email);
        QFETCH(QString, id);
        // The sign-in has to succeed before the model is made, because the columns are chosen by
        // the rights held at that moment. On failure the session's error text is shown instead of
        // a misleading count.
        QVERIFY2(session->signIn(email.constData()), qPrintable(session->error()));
        QTEST(columnCount(id), "count");
    }

    // Each option is set before the model is made. HideShop takes one column from trucks and from
    // trailers, 40 down to 39. Enabling EDI tenders adds two to both order lists, 89 to 91 and 86
    // to 88, and "tenderId" comes last in the orders list.
    void columnsByConfiguration()
    {
        QVERIFY(session->signIn(DemoAccounts::admin));
        setConfiguration(ConfigurationManager::HideShop, true);
        QCOMPARE(columnCount("trucks"), 39);
        QCOMPARE(columnCount("trailers"), 39);
        setConfiguration(ConfigurationManager::HideShop, false);
        QCOMPARE(columnCount("trucks"), 40);
        QCOMPARE(columnCount("trailers"), 40);

        setConfiguration(ConfigurationManager::EdiTendersEnabled, false);
        QCOMPARE(columnCount("orders"), 89);
        QCOMPARE(columnCount("orders_planning"), 86);
        setConfiguration(ConfigurationManager::EdiTendersEnabled, true);
        QCOMPARE(columnCount("orders"), 91);
        QCOMPARE(columnCount("orders_planning"), 88);
        const auto orders = make("orders");
        const ColumnsModel *columns = orders->columns();
        QCOMPARE(columns->data(columns->index(columns->rowCount() - 1), ColumnsModel::NameRole), "tenderId");
        // Replaces both temporary values with an invalid QVariant, so that neither option stays
        // forced to true or false for the tests that follow.
        setConfiguration(ConfigurationManager::EdiTendersEnabled, QVariant());
        setConfiguration(ConfigurationManager::HideShop, QVariant());
    }

    void changesLogByUser()
    {
        RightsChecker *rights = RightsChecker::getInstance();
        // With user id 0 the log has 8 columns and no filter. With id 5 below it has 7 and a
        // filter that leaves only entries whose userID is above 0.
        rights->setUserId(0);
        auto system = make("changes_log");
        QCOMPARE(system->columns()->rowCount(), 8);
        QVERIFY(!system->filterModel());

        rights->setUserId(5);
        auto user = make("changes_log");
        QCOMPARE(user->columns()->rowCount(), 7);
        QVERIFY(user->filterModel());
        // No filter was passed in, so the factory made one. It is a child of the list and goes
        // away with it.
        QCOMPARE(user->filterModel()->parent(), user.get());
        QCOMPARE(user->filterModel()->toHttpFilter(), R"({"userID":{"$gt":"0"}})");

        // A caller's filter model that has a parent stays with it.
        QObject page;
        // The page owns this filter, and the factory must not take it over. It still adds its own
        // condition behind the caller's, so the count goes from 1 to 2 and the userID condition is
        // found at index 1.
        auto *callers = new TableFilterModel(&page);
        callers->add(new TableFilterColumn("TableName", "orders", "=", "AND", false));
        auto filtered = make("changes_log", callers);
        QCOMPARE(filtered->filterModel(), callers);
        QCOMPARE(callers->parent(), &page);
        QCOMPARE(callers->count(), 2);
        QCOMPARE(callers->data(1)->name(), "userID");
        QCOMPARE(callers->data(1)->operation(), ">");
        // The user id is shared state too. It goes back to 0 so that later tests do not run as
        // user 5.
        rights->setUserId(0);
    }

    void activeOnlyDrivers()
    {
        QVERIFY(session->signIn(DemoAccounts::admin));
        auto drivers = make("drivers");
        QVERIFY(drivers->hasActiveOnlyFilter());
        QVERIFY(drivers->activeOnly());
        // The spy is connected before select(), so the signal cannot be missed. Clearing the log
        // right before the load makes the count of exactly one request meaningful.
        QSignalSpy loaded(drivers.get(), &HttpTableModel::rowsLoaded);
        server().clearRequestLog();
        drivers->select();
        QVERIFY(loaded.wait());
        const QVariantList sent = server().requestLog("drivers/list");
        QCOMPARE(sent.size(), 1);
        // A log entry is a map with the request parameters under "params". The active-only
        // condition travels inside the "search" text, next to whatever else is searched for, hence
        // the check with contains.
        const QString search = sent.first().toMap().value("params").toMap().value("search").toString();
        QVERIFY2(search.contains(R"({"active":{"$eq":true}})"), qPrintable(search));
        QVERIFY(drivers->rowCount() > 0);

        // A filter without a parent is taken over by the list, unlike the one owned by a page in
        // changesLogByUser, so it is not deleted here. Its own condition on "active" turns the
        // active-only switch off, as the two would contradict each other. A condition on "state"
        // leaves the switch on.
        auto *onActive = new TableFilterModel;
        onActive->add(new TableFilterColumn("active", false, "=", "AND", false));
        const auto inactive = make("drivers", onActive);
        QVERIFY(!inactive->activeOnly());
        QCOMPARE(onActive->parent(), inactive.get());
        auto *onOther = new TableFilterModel;
        onOther->add(new TableFilterColumn("state", "IL", "=", "AND", false));
        QVERIFY(make("drivers", onOther)->activeOnly());
    }

    // A search field asks whether its table's list has the active-only
    // switch before it makes the list: the answer is the made model's.
    void activeOnlyAnswerWithoutAModel_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("filterColumn");
        QTest::addColumn<bool>("expected");
        QTest::newRow("drivers") << "drivers" << "" << true;
        // A filter on "active" takes the switch away, whatever value it asks for: here it is true,
        // in activeOnlyDrivers it is false.
        QTest::newRow("drivers filtered on active") << "drivers" << "active" << false;
        QTest::newRow("drivers filtered on another column") << "drivers" << "state" << true;
        QTest::newRow("no switch") << "zips" << "" << false;
    }
    void activeOnlyAnswerWithoutAModel()
    {
        QFETCH(QString, id);
        QFETCH(QString, filterColumn);
        QFETCH(bool, expected);
        // Builds a new filter on each call, because the two uses differ in ownership. The one for
        // the question stays with the unique_ptr, while the one passed to make() becomes the
        // list's. A single shared object would be deleted twice.
        const auto filter = [&]() -> TableFilterModel * {
            if (filterColumn.isEmpty())
                return nullptr;
            auto *model = new TableFilterModel;
            model->add(new TableFilterColumn(filterColumn, true, "=", "AND", false));
            return model;
        };
        QVERIFY(TablesFactory::hasModel(id));
        std::unique_ptr<TableFilterModel> asked(filter());
        QCOMPARE(TablesFactory::hasActiveOnlyFilter(id, asked.get()), expected);
        QCOMPARE(make(id, filter())->hasActiveOnlyFilter(), expected);
    }

    // Checks that filters set on the specialised list models arrive as request parameters. For
    // each list the order is the same: connect the spy, clear the log, trigger the load, wait,
    // then read the first logged request.
    void listModelsSendTheirFilters()
    {
        QVERIFY(session->signIn(DemoAccounts::admin));
        auto orders = make("orders");
        auto *list = qobject_cast<OrdersListModel *>(orders.get());
        QVERIFY(list);
        list->setPickupZip("60601");
        list->setPickupRadius(50);
        list->setGroups({ "1", "2" });
        QSignalSpy loaded(orders.get(), &HttpTableModel::rowsLoaded);
        server().clearRequestLog();
        orders->select();
        QVERIFY(loaded.wait());
        QVariantMap params = server().requestLog("orders/list").first().toMap().value("params").toMap();
        QCOMPARE(params.value("pickupZip").toString(), "60601");
        QCOMPARE(params.value("pickupRadius").toString(), "50");
        // The delivery radius was never set, yet it is sent as "0". The two groups are sent as one
        // text joined with a comma.
        QCOMPARE(params.value("deliveryRadius").toString(), "0");
        QCOMPARE(params.value("groups").toString(), "1,2");
        // After clearing, the groups parameter must be gone from the request altogether. The zip
        // only has to read as empty, which holds whether it is sent empty or left out. The same
        // spy serves again, since wait() waits for the next signal.
        list->clearFilters();
        server().clearRequestLog();
        orders->select();
        QVERIFY(loaded.wait());
        params = server().requestLog("orders/list").first().toMap().value("params").toMap();
        QCOMPARE(params.value("pickupZip").toString(), "");
        QVERIFY(!params.contains("groups"));

        auto trucks = make("trucks_planning");
        auto *planning = qobject_cast<TrucksPlanningListModel *>(trucks.get());
        QSignalSpy changed(planning, &TrucksPlanningListModel::filtersChanged);
        QSignalSpy trucksLoaded(trucks.get(), &HttpTableModel::rowsLoaded);
        server().clearRequestLog();
        // Setting the nearby filters starts the load by itself, without select(), so both spies
        // and the cleared log have to be in place before this call.
        planning->setNearbyFilters("60601", QDate(2026, 12, 28), 0);
        QCOMPARE(changed.size(), 1);
        QVERIFY(planning->isExraFilterSet());
        QVERIFY(trucksLoaded.wait());
        params = server().requestLog("trucks-planning/list").first().toMap().value("params").toMap();
        QCOMPARE(params.value("nearbyZip").toString(), "60601");
        QCOMPARE(params.value("nearbyDate").toString(), "2026-12-28");
        QCOMPARE(params.value("nearbyRadius").toString(), "0");
        // The same values again must not emit filtersChanged, so the count stays at 1. A radius of
        // 0 is a valid value and was sent as "0" above.
        planning->setNearbyFilters("60601", QDate(2026, 12, 28), 0);
        QCOMPARE(changed.size(), 1);

        auto tenders = make("edi_tenders");
        auto *tenderList = qobject_cast<TendersListModel *>(tenders.get());
        // The chosen state is sent as a number in text form: Accepted becomes "2". Renumbering the
        // enum would change what the service is asked for.
        tenderList->setTendersFilter(TendersListModel::Accepted);
        QSignalSpy tendersLoaded(tenders.get(), &HttpTableModel::rowsLoaded);
        server().clearRequestLog();
        tenders->select();
        QVERIFY(tendersLoaded.wait());
        params = server().requestLog("edi-tenders/list").first().toMap().value("params").toMap();
        QCOMPARE(params.value("status").toString(), "2");
        // Only the beginning of the field list is fixed, including its order, so fields added at
        // the end do not break the test.
        QVERIFY2(params.value("fields").toString().startsWith("status,accepted,rejected,loadNumber,"),
            qPrintable(params.value("fields").toString()));
    }
};

// As the class is declared in a source file, the .moc include below supplies its meta-object code
// and has to come after the class.
QTEST_MAIN(TestTablesFactory)
#include "tst_tablesfactory.moc"
