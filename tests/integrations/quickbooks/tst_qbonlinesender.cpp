/*
 * Sends customer requests through the sender to a test server and judges each by its outcome and
 * by the calls the server logged. A test connects a company, loads its configuration, hands that
 * to a sender and passes a request to send(), which waits for finished() and collects the result.
 * Refusals are armed per path beforehand: 429 leads to a repeat, 401 to a renewal of the token, a
 * duplicate to an update if the company allows it. Counting the calls shows that the sender stops
 * where it should, which the outcome alone would not tell.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBOnlineRequestSender.h"
#include "tools/quickbooks/QBCustomer.h"
#include "tools/quickbooks/QBCustomerQuery.h"
#include "tools/quickbooks/QBOnlineResponse.h"

#include <QPointer>

// The QuickBooks Online sender against the service's stand-in: how each
// request goes out, the renewal of the token, repeats after 429, the
// rewrite of duplicates and the failures that end a request.
class TestQBOnlineSender : public QuickBooksTestCase
{
    Q_OBJECT

    struct Outcome
    {
        // Stays false when the wait ran out. The other fields are empty then, so an empty error
        // proves success only together with this flag or an id.
        bool finished = false;
        QString error;
        QString id;
        QString code;
    };

    // Sends one request through a sender given the company's configuration.
    static Outcome send(QBOnlineRequestSender &sender, IQBFieldRequest *request, bool updated = false)
    {
        // Created ahead of the call, or a signal emitted inside send() would go unrecorded.
        QSignalSpy finished(&sender, &IQBRequestSender::finished);
        if (updated)
            sender.sendUpdated(request);
        else
            sender.send(request);
        Outcome outcome;
        // A request that cannot go out reports before send() returns.
        outcome.finished = !finished.isEmpty() || finished.wait(20000);
        if (!outcome.finished)
            return outcome;
        // The answer may be null, as when nothing came back. The id and code are then left empty,
        // and the reason is found in the sender's error message.
        const auto answer = finished.first().at(0).value<QBResponseShared>();
        outcome.error = sender.getErrorMessage();
        outcome.id = answer ? answer->getId() : QString();
        outcome.code = answer ? answer->getStatusCode() : QString();
        return outcome;
    }

    // A customer as the realm stores it. The SyncToken is its version: QuickBooks expects the
    // current one with an update and raises it by one on success.
    QJsonObject customer(const QString &id, const QString &name, const QString &syncToken = "0")
    {
        return { { "Id", id }, { "DisplayName", name }, { "SyncToken", syncToken } };
    }

private Q_SLOTS:
    void queriesGoByGetAndBodiesByPost()
    {
        const Company company = connectedCompany();
        // The sender works on this object itself and writes renewed tokens into it, so it must
        // outlive the sender. Declaring it first makes sure of that.
        QuickBooksConfig config;
        // loadConfig() returns an error text, empty when the configuration was loaded.
        QCOMPARE(loadConfig(config, company.id), QString());
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Harbor Feed Supply";
        const Outcome created = send(sender, &create);
        QVERIFY(created.finished);
        QCOMPARE(created.error, QString());
        QVERIFY(!created.id.isEmpty());
        QBCustomerQuery lookup(1, 100, nullptr);
        lookup.name = "Harbor Feed Supply";
        const Outcome found = send(sender, &lookup);
        QCOMPARE(found.error, QString());
        // The lookup by name has to lead back to the very customer created by the first request.
        QCOMPARE(found.id, created.id);
        const QVariantList posts = server().requestLog(company.path("customer"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().toMap().value("method").toString(), "POST");
        const QVariantList queries = server().requestLog(company.path("query"));
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.first().toMap().value("method").toString(), "GET");
        QCOMPARE(
            queries.first().toMap().value("headers").toMap().value("Accept").toString(), "application/json");
    }

    void updatesLookUpTheirSyncTokenFirst_data()
    {
        QTest::addColumn<QString>("syncToken");
        QTest::addColumn<int>("lookups");
        // Without a SyncToken the sender has to query for it first, at the cost of one extra call.
        // With one in hand the query would be wasted.
        QTest::newRow("id only: looked up") << QString() << 1;
        QTest::newRow("id and SyncToken: sent at once") << "3" << 0;
    }
    void updatesLookUpTheirSyncTokenFirst()
    {
        QFETCH(QString, syncToken);
        QFETCH(int, lookups);
        const Company company
            = connectedCompany({}, { { "Customer", QJsonArray { customer("7", "Delta Bakery", "3") } } });
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer update(nullptr);
        update.id = "7";
        // editSequence is the field that travels as SyncToken. Empty means that the caller knows
        // only the id.
        update.editSequence = syncToken;
        update.name = "Delta Bakery & Cafe";
        const Outcome outcome = send(sender, &update);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.id, "7");
        QCOMPARE(server().requestCount(company.path("query")), lookups);
        const QList<QJsonObject> bodies = postedBodies(company, "customer");
        QCOMPARE(bodies.size(), 1);
        // Both ways must send the version stored in the realm, whether it was looked up or given.
        QCOMPARE(bodies.first().value("SyncToken").toString(), "3");
        // The step from 3 to 4 shows that the update was accepted and applied once.
        QCOMPARE(
            realmRecord(company.realm, "Customer", "Delta Bakery & Cafe").value("SyncToken").toString(), "4");
    }

    void tooManyRequestsAreRepeatedTenTimes_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("succeeds");
        // The limit is one first call and ten repeats. Ten refusals still leave the eleventh call
        // to succeed, while eleven use up every call.
        QTest::newRow("ten 429s, then an answer") << 10 << true;
        QTest::newRow("eleven 429s: the last one is the answer") << 11 << false;
    }
    void tooManyRequestsAreRepeatedTenTimes()
    {
        QFETCH(int, refusals);
        QFETCH(bool, succeeds);
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        server().armFault(company.path("customer"), 429, refusals);
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Rate Limited Ltd";
        const Outcome outcome = send(sender, &create);
        QVERIFY(outcome.finished);
        // Both rows come to 11: min(10 + 1, 11) and min(11 + 1, 11). The second shows that no
        // twelfth call is made.
        QCOMPARE(server().requestCount(company.path("customer")), std::min(refusals + 1, 11));
        // Once the repeats are used up, the last 429 reaches the caller as an error without an id.
        QCOMPARE(outcome.error.isEmpty(), succeeds);
        QCOMPARE(outcome.id.isEmpty(), !succeeds);
    }

    void unauthorizedRenewsTheToken_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("renewals");
        QTest::addColumn<QString>("error");
        // Zero refusals stand for a token that the realm itself has expired, so that only a
        // renewed token gets through. An armed 401 would go away by itself.
        QTest::newRow("an expired token, renewed once") << 0 << 1 << QString();
        // The first call and the calls after both renewals are refused. The third 401 is final,
        // which keeps a token that never works from causing an endless loop.
        QTest::newRow("refused after two renewals") << 3 << 2 << "Unauthorized";
    }
    void unauthorizedRenewsTheToken()
    {
        QFETCH(int, refusals);
        QFETCH(int, renewals);
        QFETCH(QString, error);
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // Kept to show later that the renewal replaced the token in the configuration itself.
        const QString first = config.accessToken();
        if (refusals)
            server().armFault(company.path("customer"), 401, refusals);
        else
            QCOMPARE(
                server()
                    .exchange("POST", "/test/qbo/realms/" + company.realm.toUtf8() + "/expire-token", "{}")
                    .status,
                200);
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Renewal Freight";
        const Outcome outcome = send(sender, &create);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.error, error);
        const QString tokenPath = QStringLiteral("quickbooks-providers/%1/token").arg(company.providerId);
        int renewed = 0;
        for (const QVariant &entry : server().requestLog(tokenPath))
            renewed += entry.toMap().value("params").toMap().value("refresh").toString() == "true";
        QCOMPARE(renewed, renewals);
        QVERIFY(config.accessToken() != first);
        // The same attempt again after each renewal: never more calls than that.
        QCOMPARE(server().requestCount(company.path("customer")), renewals + 1);
        QCOMPARE(outcome.id.isEmpty(), !error.isEmpty());
    }

    void aRenewalKeepsTheAttemptCount()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // Five 429s, a 401, then six more 429s: the renewal neither uses up
        // a repeat nor gives the repeats back, so the sixth of them ends it.
        server().armFault(company.path("customer"), 429, 5);
        // Refusals armed on the same path are used up in the order in which they were armed.
        server().armFault(company.path("customer"), 401, 1);
        server().armFault(company.path("customer"), 429, 6);
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Counted Attempts Co";
        const Outcome outcome = send(sender, &create);
        QVERIFY(outcome.finished);
        QVERIFY(!outcome.error.isEmpty());
        QCOMPARE(outcome.id, QString());
        // One first call, ten repeats and the one resend after the renewal. Were the count reset
        // by the renewal, a further call would find no refusal left and succeed.
        QCOMPARE(server().requestCount(company.path("customer")), 12);
        // An empty object means that no such customer exists: none of the twelve calls got as far
        // as creating it.
        QCOMPARE(realmRecord(company.realm, "Customer", "Counted Attempts Co"), QJsonObject());
    }

    void aFailedRenewalEndsTheRequest()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        server().armFault(company.path("customer"), 401, 1);
        // The renewal fails with a message of its own. The caller must see that text rather than
        // the 401 that set it off, and the customer request must not be sent again.
        server().armFault(QStringLiteral("quickbooks-providers/%1/token").arg(company.providerId), 500, 1,
            { { "body", QVariantMap { { "message", "The provider's token is gone" } } } });
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Lost Token Co";
        const Outcome outcome = send(sender, &create);
        QCOMPARE(outcome.error, "The provider's token is gone");
        QCOMPARE(outcome.id, QString());
        QCOMPARE(server().requestCount(company.path("customer")), 1);
    }

    void duplicates_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withId");
        QTest::addColumn<bool>("updated");
        QTest::newRow("6240, rewrite off") << false << "6240" << false << false;
        QTest::newRow("6240, rewrite on: an update") << true << "6240" << false << true;
        QTest::newRow("6140, rewrite on: an update") << true << "6140" << false << true;
        // The id says which customer is meant, so a name taken by another one is an error for the
        // user to solve and no reason to write to that other customer.
        QTest::newRow("a request with an id is not rewritten") << true << "6240" << true << false;
    }
    void duplicates()
    {
        QFETCH(bool, rewrite);
        QFETCH(QString, code);
        QFETCH(bool, withId);
        QFETCH(bool, updated);
        // The realm holds the name twice wanted as customer 31, with version 2. Customer 32 is
        // there for the case with an id.
        const Company company = connectedCompany({ { "rewriteExisting", rewrite } },
            { { "Customer",
                QJsonArray { customer("31", "Granite Works", "2"), customer("32", "Slate Works") } } });
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // The server answers 6240 by itself because the name is taken. 6140 has to be armed, and
        // for one call only, so that the update which follows gets through.
        if (code == "6140")
            server().armFault(company.path("customer"), 400, 1,
                { { "body",
                    QVariantMap { { "Fault",
                        QVariantMap { { "Error",
                            QVariantList { QVariantMap { { "Message", "Duplicate Document Number Error" },
                                { "Detail",
                                    "Duplicate Document Number Error : You must specify a different "
                                    "number." },
                                { "code", "6140" } } } } } } } } });
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer request(nullptr);
        request.name = "Granite Works";
        // Renames customer 32 to the name of 31. The SyncToken is given so that no lookup is
        // needed, and the count of queries below can be expected to be zero.
        if (withId) {
            request.id = "32";
            request.editSequence = "0";
        }
        const Outcome outcome = send(sender, &request);
        QVERIFY(outcome.finished);
        if (updated) {
            QCOMPARE(outcome.error, QString());
            QCOMPARE(outcome.id, "31");
            // Without an id the caller links the record to the QuickBooks customer.
            QCOMPARE(request.id, QString());
            const QList<QJsonObject> bodies = postedBodies(company, "customer");
            // The refused create comes first, the update second. The update carries the id and
            // version of the customer that already had the name.
            QCOMPARE(bodies.size(), 2);
            QCOMPARE(bodies.last().value("Id").toString(), "31");
            QCOMPARE(bodies.last().value("SyncToken").toString(), "2");
            return;
        }
        QCOMPARE(outcome.code, code);
        QVERIFY(outcome.error.startsWith("The name supplied already exists."));
        // No query and no second post: the sender did not even begin a rewrite.
        QCOMPARE(server().requestCount(company.path("query")), 0);
        QCOMPARE(server().requestCount(company.path("customer")), 1);
    }

    void anEmptyAnswerIsNoResponse()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // Status 200 without a body. The status alone must not pass for success, since there is no
        // id to link.
        server().armFault(company.path("customer"), 200, 1, { { "bodyText", "" } });
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Silent Answer Inc";
        QCOMPARE(send(sender, &create).error, "No response!");
    }

    void theSandboxHostWhenAsked()
    {
        const Company company = connectedCompany({ { "sandbox", true } });
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // The company's setting has to arrive in the configuration, from which the sender chooses
        // the host.
        QVERIFY(config.isSandbox());
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Sandbox Hauling";
        const Outcome outcome = send(sender, &create);
        QCOMPARE(outcome.error, QString());
        // The second argument of path() asks for the sandbox address. Checking both counts shows
        // that the request went there and nowhere else.
        QCOMPARE(server().requestCount(company.path("customer", true)), 1);
        QCOMPARE(server().requestCount(company.path("customer")), 0);
    }

    void plainHttpOnlyToLoopback()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // A plain http address outside the own machine would expose the access token on the way,
        // so the sender must refuse it before anything is sent.
        qputenv("FERROW_QUICKBOOKS_HOST", "http://quickbooks.example.com/qbo");
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomer create(nullptr);
        create.name = "Cleartext Co";
        const Outcome outcome = send(sender, &create);
        // Removed before the first check, because a failing QCOMPARE leaves the function at once
        // and the variable would then reach the tests that follow.
        qunsetenv("FERROW_QUICKBOOKS_HOST");
        QCOMPARE(outcome.error, "No response!");
        QCOMPARE(server().requestCount("/qbo/*"), 0);
    }

    void aNameWithSignsIsFound()
    {
        // In a URL "#" starts the fragment, "&" separates parameters, "+" can be read as a space
        // and "%" starts an escape. The second customer is what is left of the name when it is cut
        // at "#", so a wrong encoding could find 42 instead of 41.
        const Company company = connectedCompany({},
            { { "Customer", QJsonArray { customer("41", "Dock #5 & A+B 100%"), customer("42", "Dock ") } } });
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        QBOnlineRequestSender sender;
        sender.setConfig(&config);
        QBCustomerQuery lookup(1, 100, nullptr);
        lookup.name = "Dock #5 & A+B 100%";
        const Outcome outcome = send(sender, &lookup);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.id, "41");
    }

    void aDeletedSenderEmitsNothing()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        QCOMPARE(loadConfig(config, company.id), QString());
        // One 429 for the sender that goes, two for the one that stays.
        server().armFault(company.path("customer"), 429, 3);
        // Created on the heap because it has to go away in the middle of its request.
        QPointer<QBOnlineRequestSender> sender = new QBOnlineRequestSender;
        sender->setConfig(&config);
        QSignalSpy finished(sender.data(), &IQBRequestSender::finished);
        QBCustomer create(nullptr);
        create.name = "Gone Before Answer";
        sender->send(&create);
        // Waits until the server has counted the first call, so that this sender has taken its one
        // refusal and is deleted with the request still open.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(company.path("customer")), 1, 10000);
        delete sender;
        // The other sender's two repeats outlast the first one's pending
        // repeat, which would have gone out before them.
        QBOnlineRequestSender other;
        other.setConfig(&config);
        QBCustomer next(nullptr);
        next.name = "After The Gone One";
        const Outcome outcome = send(other, &next);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(finished.count(), 0);
        // One call from the deleted sender, then two refused and one answered from the other.
        QCOMPARE(server().requestCount(company.path("customer")), 4);
        QCOMPARE(realmRecord(company.realm, "Customer", "Gone Before Answer"), QJsonObject());
    }
};

QTEST_MAIN(TestQBOnlineSender)
#include "tst_qbonlinesender.moc"
