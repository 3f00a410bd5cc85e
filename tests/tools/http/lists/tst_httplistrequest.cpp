/*
 * Sends list requests to a local service and compares what it logged, or the parser and status
 * that came back, with fixed expectations. The static binders are first checked alone on an empty
 * query, then together through a real request, where the percent-encoding shows. One signed-in
 * service is shared by the tests, and its log and armed faults are cleared before each of them. A
 * test must wait for the result before it reads the log, because the request is answered through
 * the event loop.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "models/messaging/HttpChannelRequest.h"
#include "models/messaging/HttpChannelResultParser.h"
#include "models/planning/HttpTruckPlanningListRequest.h"
#include "models/planning/HttpTruckPlanningListResultParser.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "models/tenders/HttpEdiTenderResultParser.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/http/lists/HttpListSearchRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;
// The sort order passes through a test data column, which needs its type known to the meta-type
// system.
Q_DECLARE_METATYPE(Qt::SortOrder)

// The list calls: the query as the service receives it, byte for byte, the
// export's file name, and the parser each request kind gives its results.
class TestHttpListRequest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

    QString receivedQuery(const QString &path) const
    {
        const QVariantList entries = server->requestLog(path);
        return entries.isEmpty() ? QStringLiteral("<none>")
                                 : entries.last().toMap().value("query").toString();
    }

    // Starts from an empty query, so the text shows just what the binder added and in which order.
    // It is fully decoded to keep the tables readable; the encoding is checked by
    // queryTextAsTheServiceReceivesIt.
    static QString binderItems(const std::function<void(QUrlQuery &)> &bind)
    {
        QUrlQuery query;
        bind(query);
        return query.toString(QUrl::FullyDecoded);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the service needs the environment, and signing in needs the running
        // service. If a check here fails, Qt Test runs none of the tests.
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.01);
        server = startService();
        QVERIFY(server->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));
    }

    void init()
    {
        // Qt Test calls this before each data row as well, so receivedQuery can't pick up the
        // query of an earlier row and an unused armed answer can't leak into the next one.
        server->clearFaults();
        server->clearRequestLog();
    }

    void binders_data()
    {
        using Q = QUrlQuery;
        QTest::addColumn<std::function<void(QUrlQuery &)>>("bind");
        QTest::addColumn<QString>("items");
        QTest::newRow("page and limit")
            << std::function<void(Q &)>([](Q &q) { HttpListRequest::bindPageAndLimit(q, 3, 50); })
            << "limit=50&page=3";
        // A limit below zero is sent as 0, not dropped and not passed on as -5; the page stays as
        // given.
        QTest::newRow("negative limit")
            << std::function<void(Q &)>([](Q &q) { HttpListRequest::bindPageAndLimit(q, 3, -5); })
            << "limit=0&page=3";
        QTest::newRow("fields") << std::function<void(Q &)>([](Q &q) {
            HttpListRequest::bindFields(q, { "id", "customer.name" });
        }) << "fields=id,customer.name";
        QTest::newRow("no fields") << std::function<void(Q &)>([](Q &q) {
            HttpListRequest::bindFields(q, {});
        }) << "";
        QTest::newRow("no sort") << std::function<void(Q &)>([](Q &q) { HttpListRequest::bindSort(q, {}); })
                                 << "";
        QTest::newRow("no search") << std::function<void(Q &)>([](Q &q) {
            HttpListRequest::bindSearch(q, {});
        }) << "";
        // Unlike the empty fields, sort and search above, which add nothing, a null name still
        // adds its item with an empty value.
        QTest::newRow("empty id name")
            << std::function<void(Q &)>([](Q &q) { HttpListRequest::bindIdName(q, QString()); }) << "idName=";
        // The first two flags are written as words, distinct as 1 or 0. Binding distinct twice
        // leaves two items, so a binder adds to the query and does not replace what is there.
        QTest::newRow("flags") << std::function<void(Q &)>([](Q &q) {
            HttpListRequest::bindSkipCount(q, true);
            HttpListRequest::bindShowToolTipsAndColors(q, false);
            HttpListRequest::bindDistinct(q, true);
            HttpListRequest::bindDistinct(q, false);
        }) << "skipCount=true&showToolTipsAndColors=false&distinct=1&distinct=0";
    }

    void binders()
    {
        QFETCH(std::function<void(QUrlQuery &)>, bind);
        QFETCH(QString, items);
        QCOMPARE(binderItems(bind), items);
    }

    void sortTerms_data()
    {
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("term");
        QTest::newRow("ascending") << Qt::AscendingOrder << "date||ASC";
        QTest::newRow("descending") << Qt::DescendingOrder << "date||DESC";
    }

    void sortTerms()
    {
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, term);
        QCOMPARE(HttpListRequest::getSortParams(QStringLiteral("date"), order), term);
    }

    void searchCombinesWithAnd()
    {
        HttpFilterFormatter *filters = HttpFilterFormatter::instance();
        const QString one
            = filters->formatColumnFilter(QStringLiteral("name"), HttpFilterFormatter::Equal, "Acme");
        const QString two
            = filters->formatColumnFilter(QStringLiteral("active"), HttpFilterFormatter::Equal, true);
        // A single filter goes out bare; the And condition appears with the second one.
        QCOMPARE(binderItems([&](QUrlQuery &q) { HttpListRequest::bindSearch(q, { one }); }),
            QStringLiteral("search=") + one);
        QCOMPARE(binderItems([&](QUrlQuery &q) {
            HttpListRequest::bindSearch(q, { one, two });
        }),
            QStringLiteral("search=")
                + filters->formatCondition(HttpFilterFormatter::And, QStringList { one, two }));
    }

    // Values holding the list syntax reach the service encoded in full.
    void queryTextAsTheServiceReceivesIt_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::newRow("sort only") << QString() << "limit=50&page=1&sort=name%7C%7CASC";
        // The quote, the ampersand and the plus sign inside the value must arrive as %27, %26 and
        // %2B. A bare ampersand would end the search item after "Brien ", and a bare plus could be
        // read as a space. The expected text is cut inside %24 by two adjacent literals, which the
        // compiler joins again.
        QTest::newRow("json filter") << QString::fromUtf8("{\"name\":{\"$eq\":\"O'Brien & Sons +1\"}}")
                                     << "limit=50&page=1&sort=name%7C%7CASC&search=%7B%22name%22%3A%7B%22%"
                                        "24eq%22%3A%22O%27Brien%20%26%20Sons%20%2B1%22%7D%7D";
        // The u with two dots is two bytes in UTF-8, so it arrives as %C3%BC.
        QTest::newRow("unicode") << QString::fromUtf8("{\"city\":{\"$cont\":\"M\u00fcnchen\"}}")
                                 << "limit=50&page=1&sort=name%7C%7CASC&search=%7B%22city%22%3A%7B%22%24cont%"
                                    "22%3A%22M%C3%BCnchen%22%7D%7D";
    }

    void queryTextAsTheServiceReceivesIt()
    {
        QFETCH(QString, filter);
        QFETCH(QString, query);
        QUrlQuery items;
        HttpListRequest::bindPageAndLimit(items, 1, 50);
        HttpListRequest::bindSort(
            items, { HttpListRequest::getSortParams(QStringLiteral("name"), Qt::AscendingOrder) });
        // An empty filter must become an empty list, not a list with one empty text, to stand for
        // a call without a search.
        HttpListRequest::bindSearch(items, filter.isEmpty() ? QStringList() : QStringList { filter });
        HttpListRequest request;
        request.getList(QStringLiteral("drivers"), items);
        waitForResult(request);
        QCOMPARE(receivedQuery(QStringLiteral("drivers/list")), query);
    }

    void exportTakesTheBaseFileName()
    {
        QUrlQuery items;
        HttpListRequest::bindFields(items, { "id", "number" });
        HttpListRequest request;
        request.getListExport(QStringLiteral("orders"), QStringLiteral("xlsx"),
            QStringLiteral("/tmp/Loads May.final.xlsx"), items);
        waitForResult(request);
        // The format goes into the path and the file name into the query. Both the folder and
        // everything from the first dot on are dropped, so "/tmp/Loads May.final.xlsx" becomes
        // "Loads May", not "Loads May.final".
        QCOMPARE(receivedQuery(QStringLiteral("orders/list/export/xlsx")),
            QStringLiteral("fields=id%2Cnumber&fileName=Loads%20May"));
    }

    void listResultsCarryTheListParser()
    {
        // A fault armed with status 200 serves as a prepared answer. Its total of 120 beside a
        // single item shows that the total is taken from the reply and not counted from the rows.
        server->armFault(QStringLiteral("drivers/list"), 200, 1,
            { { "body",
                QVariantMap { { "items", QVariantList { QVariantMap { { "id", 1 }, { "name", "Ann" } } } },
                    { "total", 120 },
                    { "colors", QVariantList { QVariantMap { { "index", 0 }, { "color", "red" } } } } } } });
        HttpListRequest request;
        request.fields = QStringList { "name", "id" };
        request.getList(QStringLiteral("drivers"), QUrlQuery());
        const HttpResult result = waitForResult(request);
        auto *list = qobject_cast<HttpListResultParser *>(result.parser);
        QVERIFY(list);
        QCOMPARE(list->total, 120);
        // The values follow the order of request.fields, name before id, although the item's map
        // lists id first.
        QCOMPARE(list->rows, (QList<QVariantList> { { "Ann", qlonglong(1) } }));
        QCOMPARE(list->colors.value(0).color, QStringLiteral("red"));
    }

    // A list the service refuses to read is the program's fault: the
    // service's words reach the log (where the tests' guard fails on them),
    // without the query; a refused write is no list and is not logged.
    void aRefusedListIsLoggedWithoutItsQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("unknown field") << "fields=name,noSuchField";
        QTest::newRow("unknown sort key") << "fields=name&sort=noSuchField%7C%7CASC";
    }
    void aRefusedListIsLoggedWithoutItsQuery()
    {
        QFETCH(QString, query);
        HttpListRequest request;
        // The message has to be announced before the request runs, and Qt Test fails the test if
        // it does not come. The pattern wants a space and the bracketed reason directly after
        // drivers/list, so a logged "?fields=name" would not match.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^The service refused the list request /\\S*drivers/list \\(.+\\)$")));
        request.getList(QStringLiteral("drivers"), QUrlQuery(query));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 400);
        QVERIFY(!result.errorText.isEmpty());
    }

    void eachKindItsParser()
    {
        // The test object is the parent of these requests, so those not yet deleted when a check
        // returns early are still freed with it.
        const QList<std::pair<HttpRequest *, const QMetaObject *>> kinds {
            { new HttpListSearchRequest(this), &HttpResultParser::staticMetaObject },
            { new HttpTruckPlanningListRequest(this), &HttpTruckPlanningListResultParser::staticMetaObject },
            { new HttpChannelRequest(this), &HttpChannelResultParser::staticMetaObject },
            { new HttpEdiTenderRequest(this), &HttpEdiTenderResultParser::staticMetaObject }
        };
        for (const auto &[request, parserType] : kinds) {
            // An empty array is enough as a body, since the parser's type is all that is compared.
            // The answer is armed again for each request.
            server->armFault(QStringLiteral("kinds"), 200, 1, { { "body", QVariantList {} } });
            request->get(QStringLiteral("kinds"));
            const HttpResult result = waitForResult(*request);
            QVERIFY(result.isSuccess());
            // Comparing the meta-objects demands the exact class; a qobject_cast would also accept
            // a parser derived from it. The request is deleted after this check, when its result
            // is no longer used.
            QCOMPARE(result.parser->metaObject(), parserType);
            delete request;
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpListRequest)
#include "tst_httplistrequest.moc"
