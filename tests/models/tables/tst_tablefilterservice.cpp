/*
 * Sends grouped filters to a locally started service and compares the order numbers that come
 * back. Each row goes through TableFilterModel to get its filter text, which is bound to a list
 * request together with a page, a limit and a sort. The service is started and signed in to once,
 * and all rows share it. Only the demo orders are compared, so other orders in the answer don't
 * matter.
 */
#include "FilterConditions.h"

#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

// The grouped filters as the service's list engine reads them: the orders
// each one finds among the demo company's 24.
class TestTableFilterService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Members are destroyed in reverse order, so the server goes first, while the environment
    // still exists.
    std::unique_ptr<LocalServer> server;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.01);
        server = startService();
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
        // without a signed-in service.
        QVERIFY(server->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));
    }

    void ordersFound_data()
    {
        QTest::addColumn<QList<FilterCondition>>("conditions");
        QTest::addColumn<QStringList>("orders");
        // The demo orders by status: Delivered NW-1010, NW-1016 and NW-1024;
        // Invoiced NW-1005 and NW-1017 (NW-1017 on time); Void NW-1006 alone.
        QTest::newRow("a list, then OR: two groups") << QList<FilterCondition> {
            { "status", QStringList { "Delivered" }, "IN" }, { "orderNumber", "NW-1001", "=", "OR" }
        } << QStringList { "NW-1001", "NW-1010", "NW-1016", "NW-1024" };
        // The list names eleven statuses, which leaves only the Void order NW-1006. The two
        // grouped ORs then add NW-1001 and NW-1002.
        QTest::newRow("a nested OR inside the group") << QList<FilterCondition> {
            { "status",
                QStringList { "Quote", "Unassigned", "Assigned", "InProgress", "Delivered", "ReadyToBill",
                    "TONU", "Invoiced", "PartiallyPaid", "Paid", "Completed" },
                "NOT IN" },
            { "orderNumber", "NW-1001", "=", "OR", true }, { "orderNumber", "NW-1002", "=", "OR", true }
        } << QStringList { "NW-1001", "NW-1002", "NW-1006" };
        // Invoiced gives NW-1005 and NW-1017; the second condition removes NW-1005, and the third
        // keeps NW-1017 because it is on time.
        QTest::newRow("three conditions joined by AND") << QList<FilterCondition> { { "status", "Invoiced" },
            { "orderNumber", "NW-1005", "<>" }, { "late", false } }
                                                        << QStringList { "NW-1017" };
        // If late = true were sent, NW-1017 would be missing from the result.
        QTest::newRow("a grouped AND is left out") << QList<FilterCondition> { { "status", "Invoiced" },
            { "late", true, "=", "AND", true } } << QStringList { "NW-1005", "NW-1017" };
    }
    void ordersFound()
    {
        QFETCH(QList<FilterCondition>, conditions);
        QFETCH(QStringList, orders);
        TableFilterModel filter;
        addConditions(filter, conditions);

        QUrlQuery items;
        // A limit of 100 leaves room for the 24 demo orders on the first page.
        HttpListRequest::bindPageAndLimit(items, 1, 100);
        // The lists are compared in order, so the expected numbers are written ascending to match
        // this sort.
        HttpListRequest::bindSort(
            items, { HttpListRequest::getSortParams("orderNumber", Qt::AscendingOrder) });
        HttpListRequest::bindSearch(items, { filter.toHttpFilter() });
        HttpListRequest request;
        // Asking for one field puts the order number at position 0 of each row, where the loop
        // below reads it.
        request.fields = QStringList { "orderNumber" };
        request.getList(QStringLiteral("orders"), items);
        const HttpResult result = waitForResult(request);
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        auto *list = qobject_cast<HttpListResultParser *>(result.parser);
        QVERIFY(list);
        // What the filter finds among the demo orders NW-1001 to NW-1024.
        static const QRegularExpression demoOrder(QStringLiteral("^NW-10(0[1-9]|1[0-9]|2[0-4])$"));
        QStringList found;
        for (const QVariantList &row : list->rows)
            if (const QString number = row.value(0).toString(); demoOrder.match(number).hasMatch())
                found.append(number);
        QCOMPARE(found, orders);
    }
};

QTEST_GUILESS_MAIN(TestTableFilterService)
#include "tst_tablefilterservice.moc"
