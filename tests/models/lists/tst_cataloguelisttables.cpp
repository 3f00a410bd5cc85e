/*
 * Builds list models by their catalogue id through TablesFactory, loads them from the local
 * service and checks the requests they send. Records needed for a test are posted with create, and
 * selectAndWait loads the rows, which has to happen before a row can be found by id and removed.
 * Deleting is followed through the models' signals and counted in the server's request log. That
 * log is cleared where earlier requests would blur the count.
 */
#include "catalogue/TablesFactory.h"
#include "common/RequestLog.h"
#include "common/SessionTestCase.h"
#include "models/charges/DriverRecurringChargeListModel.h"
#include "models/lists/GroupsTableListModel.h"
#include "models/orders/OrdersListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The returned pointer owns the model. It is null when the id gives no model of type T, which is
// why tests verify it before use.
template<typename T> std::unique_ptr<T> make(const QString &id)
{
    return std::unique_ptr<T>(qobject_cast<T *>(TablesFactory::model(id)));
}

// Posts a record, waits for the answer and returns the new id as text. A failed request or an
// answer without a parser gives an empty string, so callers can test for success with isEmpty.
QString create(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, HttpParams(fields));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    return result.isSuccess() && result.parser ? result.parser->first().value("id").toString() : QString();
}

// The spy is set up before select so that the signal cannot be missed; false means no rows were
// reported within 10 seconds.
bool selectAndWait(HttpTableListModel &table)
{
    QSignalSpy loaded(&table, &HttpTableModel::rowsLoaded);
    table.select();
    return loaded.wait(10000);
}

} // namespace

// The group, orders and recurring-charge lists of the catalogue against the
// local service: the group delete question with its counts, the orders
// search filters on every list request, a charge deleted under its driver.
class TestCatalogueListTables : public SessionTestCase
{
    Q_OBJECT

    int deletes() { return server().requestCount("*", "DELETE"); }

private Q_SLOTS:
    void groupDeleteAsksWithTheCounts()
    {
        const QString empty = create("driver-groups", { { "name", "Night team" } });
        const QString busy = create("driver-groups", { { "name", "Day team" } });
        const QString other = create("driver-groups", { { "name", "Weekend team" } });
        // All three drivers belong to the busy group through groupIds, but only Ann has it as
        // default; the default of Ben and Cal is the other group. This gives the 3 and the 1 in
        // the question below.
        for (const QString &name : { "Ann", "Ben", "Cal" })
            QVERIFY(!create("drivers",
                { { "firstName", name }, { "lastName", "Group" },
                    { "groupIds", QVariantList { busy.toInt() } },
                    { "defaultGroupId", name == QStringLiteral("Ann") ? busy.toInt() : other.toInt() } })
                         .isEmpty());
        auto groups = make<GroupsTableListModel>("driver_groups");
        QVERIFY(groups);
        QVERIFY(selectAndWait(*groups));
        QSignalSpy asked(groups.get(), &GroupsTableListModel::confirmDeleteRequested);
        QSignalSpy removed(groups.get(), &HttpTableModel::removed);
        QSignalSpy failed(groups.get(), &TableModel::error);

        // Removing a row only starts the question: the counts are fetched first and the DELETE
        // waits for confirmDelete. This group has no drivers, so the plain question is expected.
        QVERIFY(groups->removeRow(groups->rowIndexById(empty)));
        QVERIFY(asked.wait(10000));
        QCOMPARE(asked.last().first().toString(), "Do you want to delete the selected item(s)?");

        // Asking about a second group replaces the first as the one to be deleted, without the
        // first having been answered.
        QVERIFY(groups->removeRow(groups->rowIndexById(busy)));
        QVERIFY(asked.wait(10000));
        QCOMPARE(asked.last().first().toString(),
            "3 driver(s) are currently assigned to this group, 1 of which have it as default. Are you sure "
            "you "
            "want to proceed?");
        // Two questions were asked and nothing is deleted yet.
        QCOMPARE(deletes(), 0);

        // Yes deletes the group asked about last, once.
        QSignalSpy loaded(groups.get(), &HttpTableModel::rowsLoaded);
        groups->confirmDelete();
        QVERIFY(removed.wait(10000));
        QCOMPARE(removed.last().first().toString(), busy);
        QVERIFY(loaded.wait(10000));
        // The first confirmation used up the question, so this one has nothing to delete. The
        // short wait gives an unwanted request time to show in the log.
        groups->confirmDelete();
        QTest::qWait(50);
        QCOMPARE(server().requestCount(QStringLiteral("driver-groups/%1").arg(busy), "DELETE"), 1);
        // One DELETE in total, besides the one counted for the busy group, shows that the group
        // asked about first was left alone.
        QCOMPARE(deletes(), 1);
        QVERIFY(failed.isEmpty());

        // A failed warning shows its text and asks nothing.
        server().armFault(QStringLiteral("driver-groups/%1/delete-warning").arg(empty), 409);
        asked.clear();
        // The row is looked up again because the list was reloaded and positions may have moved.
        // The call still returns true, since the failure comes only with the answer.
        QVERIFY(groups->removeRow(groups->rowIndexById(empty)));
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.last().first().toString().isEmpty());
        QVERIFY(asked.isEmpty());
    }

    void groupRowsWithoutAnIdSendNothing()
    {
        auto groups = make<GroupsTableListModel>("driver_groups");
        // Ids "0" and "" both count as no id. The rows are listed all the same, which the count of
        // 2 confirms, but they cannot be removed.
        server().armFault("driver-groups/list", 200, 1,
            { { "body",
                QVariantMap { { "items",
                                  QVariantList { QVariantMap { { "id", "0" }, { "name", "Zero" } },
                                      QVariantMap { { "id", "" }, { "name", "Blank" } } } },
                    { "total", 2 } } } });
        QVERIFY(selectAndWait(*groups));
        QCOMPARE(groups->rowCount(), 2);
        server().clearRequestLog();
        QVERIFY(!groups->removeRow(0));
        QVERIFY(!groups->removeRow(1));
        // No question was asked, so confirming has no group to act on.
        groups->confirmDelete();
        QTest::qWait(50);
        QCOMPARE(server().requestCount("driver-groups/*"), 0);
    }

    void ordersListSendsItsFilters_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariantList>("groups");
        QTest::addColumn<QStringList>("expected"); // pickupLocationId, groups or "-" for none
        QTest::newRow("no filter") << QString() << QVariantList {} << QStringList { "", "-" };
        QTest::newRow("groups 3 and 5") << QString() << QVariantList { 3, 5 } << QStringList { "", "3,5" };
        // A location of "0" means none and is sent as an empty value.
        QTest::newRow("location 0") << "0" << QVariantList {} << QStringList { "", "-" };
        // The group is given as text here and as numbers above; both end up as plain numbers in
        // the query.
        QTest::newRow("location 7") << "7" << QVariantList { "2" } << QStringList { "7", "2" };
    }

    void ordersListSendsItsFilters()
    {
        QFETCH(QString, location);
        QFETCH(QVariantList, groups);
        QFETCH(QStringList, expected);
        auto orders = make<OrdersListModel>("orders");
        QVERIFY(orders);
        orders->setPickupLocationId(location);
        orders->setGroups(groups);
        QVERIFY(selectAndWait(*orders));
        const QList<QUrlQuery> sent = RequestLog::queries(server(), "orders/list");
        QCOMPARE(sent.size(), 1);
        const QStringList names = RequestLog::names(sent.first());
        const QStringList places { "pickupLocationId", "pickupZip", "pickupRadius", "deliveryLocationId",
            "deliveryZip", "deliveryRadius" };
        // These six parameters come first and in this order whether they are set or not: an unset
        // place is sent empty and an unset radius as 0. Only groups is left out when there are
        // none.
        QCOMPARE(names.mid(0, 6), places);
        QCOMPARE(sent.first().queryItemValue("pickupLocationId"), expected.at(0));
        QCOMPARE(sent.first().queryItemValue("pickupRadius"), "0");
        QCOMPARE(sent.first().queryItemValue("deliveryRadius"), "0");
        QCOMPARE(sent.first().queryItemValue("deliveryZip"), "");
        if (expected.at(1) == "-")
            QVERIFY(!names.contains("groups"));
        else
            QCOMPARE(sent.first().queryItemValue("groups", QUrl::FullyDecoded), expected.at(1));
    }

    void ordersFiltersClearWithoutLoading()
    {
        auto orders = make<OrdersListModel>("orders");
        orders->setPickupZip("60601");
        orders->setDeliveryRadius(50);
        orders->setDeliveryLocationId("4");
        orders->setGroups({ 1 });
        orders->clearFilters();
        QTest::qWait(50);
        // Neither the setters nor clearFilters may load the list; the first request comes from the
        // select below.
        QCOMPARE(server().requestCount("orders/list"), 0);
        QVERIFY(selectAndWait(*orders));
        const QUrlQuery sent = RequestLog::queries(server(), "orders/list").first();
        QCOMPARE(sent.queryItemValue("pickupZip"), "");
        QCOMPARE(sent.queryItemValue("deliveryRadius"), "0");
        QCOMPARE(sent.queryItemValue("deliveryLocationId"), "");
        QVERIFY(!RequestLog::names(sent).contains("groups"));
    }

    void recurringChargeDeletesUnderItsDriver()
    {
        auto charges = make<DriverRecurringChargeListModel>("driver_recurring_charges");
        QVERIFY(charges);
        QVERIFY(selectAndWait(*charges));
        QVERIFY(charges->rowCount() > 0);
        int row = 0;
        // Extra value 0 of a row holds its driver's id. Text that is empty or not a number
        // converts to 0, so the loop skips rows without a driver and the check after it fails if
        // none has one.
        while (row < charges->rowCount() && charges->extraData(row, 0).toString().toUInt() == 0)
            ++row;
        QVERIFY(row < charges->rowCount());
        // Both ids are copied before the removal, because after the reload the same position may
        // hold another charge.
        const QString id = charges->rowId(row);
        const QString driver = charges->extraData(row, 0).toString();
        server().clearRequestLog();
        QSignalSpy removed(charges.get(), &HttpTableModel::removed);
        QSignalSpy loaded(charges.get(), &HttpTableModel::rowsLoaded);
        QVERIFY(charges->removeRow(row));
        QVERIFY(removed.wait(10000));
        QCOMPARE(removed.last().first().toString(), id);
        // The reload must be finished before the id is looked up, so that -1 speaks of the new
        // rows.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(server().requestCount(
                     QStringLiteral("drivers/%1/recurring-charges/%2").arg(driver, id), "DELETE"),
            1);
        QCOMPARE(charges->rowIndexById(id), -1);

        // A row without its driver deletes nothing and says nothing.
        server().armFault("driver-recurring-charges/list", 200, 1,
            { { "body",
                QVariantMap {
                    { "items", QVariantList { QVariantMap { { "id", id } } } }, { "total", 1 } } } });
        QVERIFY(selectAndWait(*charges));
        QSignalSpy failed(charges.get(), &TableModel::error);
        server().clearRequestLog();
        // Without a driver the path of the DELETE cannot be built, so the call returns false at
        // once instead of reporting an error.
        QVERIFY(!charges->removeRow(0));
        QTest::qWait(50);
        QCOMPARE(deletes(), 0);
        QVERIFY(failed.isEmpty());
    }
};

QTEST_MAIN(TestCatalogueListTables)
#include "tst_cataloguelisttables.moc"
