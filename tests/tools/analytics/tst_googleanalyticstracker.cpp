/*
 * Follows user actions from a QML object through GoogleAnalyticsTracker to two sinks of a
 * LocalServer: "collect" receives the events, "analytics" the report of the places visited. A case
 * loads a test document, hands one of its items to a static tracker method, waits for the sink to
 * fill and compares the result. The session, the collected places, the signed-in user and the
 * service host are shared by the whole process, so the order of the cases matters. The first one
 * signs in for all that follow, and places gathered by one case can turn up in the report of a
 * later one.
 */
#include "application/Application.h"
#include "common/LocalServer.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"
#include "models/users/UserModel.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"
#include "tools/http/HttpOrigin.h"
#include "tools/timing/Timing.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {
// The folder comes from the build as a macro. It must expand to a string literal, which
// QStringLiteral requires.
const QString qmlFolder = QStringLiteral(TRACKER_QML_DIR);

// The one event of a post the collection sink received.
QVariantMap sinkEvent(const QVariant &post)
{
    // A missing body or an empty event list ends in an empty map, so the two helpers below return
    // an empty name or empty parameters and the comparison fails without a crash.
    const QVariantMap body = post.toMap().value(QStringLiteral("body")).toMap();
    return body.value(QStringLiteral("events")).toList().value(0).toMap();
}

QString sinkEventName(const QVariant &post)
{
    return sinkEvent(post).value(QStringLiteral("name")).toString();
}

QVariantMap sinkEventParams(const QVariant &post)
{
    return sinkEvent(post).value(QStringLiteral("params")).toMap();
}
} // namespace

class TestGoogleAnalyticsTracker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    // Declared before the documents, since objects made by an engine must be gone before it is.
    std::unique_ptr<QQmlEngine> engine;
    // Owns the root objects. item() hands out raw pointers into these trees, which stay valid
    // until cleanupTestCase clears the list.
    std::vector<std::unique_ptr<QObject>> documents;
    // Zero stands for nobody signed in. signIn() stores the id from the server's answer, and later
    // cases compare against it or restore it.
    unsigned userId = 0;

    // An instance of a test document, and the item named `child` in it.
    QObject *item(const QString &document, const QString &child = QStringLiteral("button"))
    {
        QQmlComponent component(engine.get(), QUrl::fromLocalFile(qmlFolder + QLatin1Char('/') + document));
        std::unique_ptr<QObject> root(component.create());
        // A document that does not compile or cannot be created gives null; the component's errors
        // are logged because the caller sees just the null.
        if (!root) {
            qWarning() << component.errors();
            return nullptr;
        }
        // An empty name asks for the root itself. Otherwise findChild searches the whole tree by
        // objectName and gives null when nothing matches.
        QObject *found = child.isEmpty() ? root.get() : root->findChild<QObject *>(child);
        // Moving the owner does not move the object, so `found` stays valid even when it is the
        // root.
        documents.push_back(std::move(root));
        return found;
    }

    // Posts the collection sink received since `before`.
    QVariantList collectedSince(int before)
    {
        // With 3 posts before and 4 now, this is the fourth alone. The count must have been taken
        // since the sinks were last cleared.
        return server->sinkEntries(QStringLiteral("collect")).mid(before);
    }

    // The places of the first report to "main/analytics" the sink received.
    QStringList reportedActions()
    {
        // With no report yet this is an empty map, and the result an empty list.
        const QVariantMap report = server->sinkEntries(QStringLiteral("analytics")).value(0).toMap();
        return report.value(QStringLiteral("body")).toMap().value(QStringLiteral("actions")).toStringList();
    }

    int collectCount() { return int(server->sinkEntries(QStringLiteral("collect")).size()); }

    // Signs in over HTTP and then spreads the answer over the places the tracker reads from:
    // tokens and host, tenant name and analytics values, user type and id. The account is a real
    // one of the server, so the reports sent later carry an id it knows.
    void signIn()
    {
        const QByteArray body = QJsonDocument(
            QJsonObject { { QStringLiteral("login"), QString::fromLatin1(DemoAccounts::coordinator) },
                { QStringLiteral("password"), QString::fromLatin1(DemoAccounts::password) } })
                                    .toJson(QJsonDocument::Compact);
        const LocalServer::Reply reply = server->exchange("POST", "/api/app/auth/login", body);
        QCOMPARE(reply.status, 200);
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        HttpManager::instance()->setHostName(server->hostUrl());
        HttpManager::instance()->updateTokens(answer.value(QStringLiteral("token")).toObject());
        userId = unsigned(
            answer.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toInteger());
        // Zero would read as nobody signed in, and the later cases would wait for reports that do
        // not come.
        QVERIFY(userId != 0);

        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(
            ConfigurationManager::TenantName, answer.value(QStringLiteral("tenant")).toString());
        // The measurement id and the secret are set here and nowhere before, so an event triggered
        // before the sign-in finds neither.
        config->setTemporaryValue(
            ConfigurationManager::GoogleAnalytics4MeasurementId, QStringLiteral("G-TRACK"));
        config->setTemporaryValue(
            ConfigurationManager::GoogleAnalytics4ApiSecret, QStringLiteral("tracker-secret"));
        // The login case derives the expected user type from the same Type(1); change both
        // together.
        RightsChecker::getInstance()->setUserType(UserModel::Type(1));
        RightsChecker::getInstance()->setUserId(userId);
    }

private:
    // Clears the sinks once the earlier cases' posts have answered: a reply
    // that finishes later sends a report of its own, which a case would
    // take for the one its event caused.
    void clearSinksWhenQuiet()
    {
        // Both counters have to be zero at the same moment: the first covers the posts to the
        // collection host, the second the requests to the service, among them the reports that
        // such posts cause. The macro keeps the event loop running while it waits, so the replies
        // can come in.
        QTRY_VERIFY(GoogleAnalyticsTracker::postsUnderWay() == 0 && HttpOrigin::allInFlight() == 0);
        server->clearSinks();
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QmlWarningGuard::install();
        // Shortens the intervals that go through Timing::ms, so that the session case can sit out
        // a full expiry time.
        Timing::setScale(0.01);
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        // The types must be known before the first document that uses them is compiled.
        Application::registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
    }

    void cleanupTestCase()
    {
        // The objects go first, while the engine that created them is still alive.
        documents.clear();
        engine.reset();
    }

    // An event on the sign-in page comes before the account's analytics
    // values; the sign-in that follows must still be reported.
    void eventsBeforeTheSignInDoNotSilenceTheRun()
    {
        HttpManager::instance()->setHostName(QStringLiteral("app.example.com"));
        // The tracker runs here without a measurement id or secret. It must not settle on that
        // state, or the login below would never reach the sink.
        GoogleAnalyticsTracker::screenTriggered(
            item(QStringLiteral("DriverListPage.qml")), QStringLiteral("Sign in"));
        signIn();
        // Counted after the sign-in and without clearing the sinks, so that just the posts from
        // here on are looked at.
        const int before = collectCount();
        GoogleAnalyticsTracker::sendLogin(850);
        QTRY_COMPARE(collectedSince(before).size(), 1);
        const QVariantMap post = collectedSince(before).first().toMap();
        QCOMPARE(sinkEventName(post), QStringLiteral("login"));
        QCOMPARE(sinkEventParams(post).value(QStringLiteral("load_time")).toInt(), 850);
        QCOMPARE(sinkEventParams(post).value(QStringLiteral("session_id")).toString(),
            GoogleAnalyticsTracker::sessionId());
        const QVariantMap body = post.value(QStringLiteral("body")).toMap();
        // Tenant name and user id joined by a colon: a user with id 7 would give the tenant
        // followed by ":7". The tenant name was taken from the sign-in answer, so this also checks
        // that it reached the tracker.
        QCOMPARE(body.value(QStringLiteral("user_id")).toString(),
            QStringLiteral("%1:%2").arg(QString::fromLatin1(DemoAccounts::northwind)).arg(userId));
        QCOMPARE(body.value(QStringLiteral("user_properties"))
                     .toMap()
                     .value(QStringLiteral("user_type"))
                     .toMap()
                     .value(QStringLiteral("value"))
                     .toString(),
            UserModel::getAccountTypeName(UserModel::Type(1)));
    }

    void parametersFromTheObjectTree_data()
    {
        // The first six columns are the input, the last four the expected result. A row with an
        // empty location expects no parameters and no collected place at all.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("isScreen");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("action");

        // "Driver List" becomes "driver-list" in the address, lower case with a hyphen for the
        // space, while the collected action keeps its spelling. A host without a scheme gets
        // https.
        QTest::newRow("list page on a bare host")
            << "DriverListPage.qml"
            << "button"
            << "app.example.com"
            << "Drivers" << 0 << true << "https://app.example.com/driver-list"
            << "https://app.example.com/main"
            << "Drivers"
            << "Driver List";
        // The title is cut at the " - " separator, so "Driver - 17" is reported as "Driver" and
        // the number travels as the item id. The tab adds a second part to the address and to the
        // action, and the scheme given with the host is kept.
        QTest::newRow("page with a tab on a host with scheme")
            << "DriverPage.qml"
            << "button"
            << "http://127.0.0.1:9"
            << "Driver - 17" << 17 << true << "http://127.0.0.1:9/driver/general"
            << "http://127.0.0.1:9/driver-list"
            << "Driver"
            << "Driver/General";
        // The same page as above, but with isScreen false: the referrer stays empty although the
        // document names one.
        QTest::newRow("item event has no referrer")
            << "DriverPage.qml"
            << "button"
            << "h"
            << "Driver - 17" << 0 << false << "https://h/driver/general" << QString() << "Driver"
            << "Driver/General";
        // Nothing stands before the separator, so the tab's name takes the place of the title.
        QTest::newRow("title after the separator falls back to the tab")
            << "DriverPage.qml"
            << "button"
            << "h"
            << " - 17" << 0 << false << "https://h/driver/general" << QString() << "General"
            << "Driver/General";
        // This page has no tab to fall back on, so the page's own name is used.
        QTest::newRow("empty title falls back to the page")
            << "DriverListPage.qml"
            << "button"
            << "h" << QString() << 0 << false << "https://h/driver-list" << QString() << "Driver List"
            << "Driver List";
        QTest::newRow("names from two documents") << "OrderWindow.qml"
                                                  << "button"
                                                  << "h"
                                                  << "Order" << 5 << true << "https://h/order"
                                                  << "https://h/dispatch-board"
                                                  << "Order"
                                                  << "Order";
        // The empty child name makes item() return the root, so the search for names has to begin
        // at the trigger itself and not at its parent.
        QTest::newRow("the page itself") << "DriverListPage.qml" << QString() << "h"
                                         << "Drivers" << 0 << true << "https://h/driver-list"
                                         << "https://h/main"
                                         << "Drivers"
                                         << "Driver List";
        QTest::newRow("main page takes no part")
            << "MainPage.qml"
            << "button"
            << "h"
            << "Main" << 0 << true << QString() << QString() << QString() << QString();
        QTest::newRow("hidden item") << "DriverListPage.qml"
                                     << "hidden"
                                     << "h"
                                     << "Drivers" << 0 << true << QString() << QString() << QString()
                                     << QString();
        QTest::newRow("no names in the tree")
            << "Unnamed.qml"
            << "button"
            << "h"
            << "Plain" << 0 << true << QString() << QString() << QString() << QString();
    }

    void parametersFromTheObjectTree()
    {
        QFETCH(QString, document);
        QFETCH(QString, child);
        QFETCH(QString, host);
        QFETCH(QString, title);
        QFETCH(int, id);
        QFETCH(bool, isScreen);
        QFETCH(QString, location);
        QFETCH(QString, referrer);
        QFETCH(QString, pageTitle);
        QFETCH(QString, action);

        QObject *trigger = item(document, child);
        // Stops here on null, for which the tracker also returns empty parameters: a broken
        // document would otherwise pass the rows that expect none.
        QVERIFY(trigger);
        HttpManager::instance()->setHostName(host);
        // The places of earlier rows are still in the list. Its length before the call is what
        // separates the new entry from them.
        const QStringList before = GoogleAnalyticsTracker::collectedActions();
        const GoogleAnalyticsTracker::Params params
            = GoogleAnalyticsTracker::parseParametrs(trigger, title, id, isScreen);
        // Back to the test server before any check can return, since later cases send their
        // reports there.
        HttpManager::instance()->setHostName(server->hostUrl());
        const QStringList added = GoogleAnalyticsTracker::collectedActions().mid(before.size());

        if (location.isEmpty()) {
            QVERIFY(params.isEmpty());
            QVERIFY(added.isEmpty());
            return;
        }
        QCOMPARE(params.pageLocation, location);
        QCOMPARE(params.pageReferrer, referrer);
        QCOMPARE(params.pageTitle, pageTitle);
        // An id of 0 means no item and gives an empty text; 17 gives "17".
        QCOMPARE(params.eventItemId, id == 0 ? QString() : QString::number(id));
        QCOMPARE(params.sessionId, GoogleAnalyticsTracker::sessionId());
        QCOMPARE(added, QStringList { action });
    }

    void aNullItemGivesNothing()
    {
        const qsizetype before = GoogleAnalyticsTracker::collectedActions().size();
        QVERIFY(GoogleAnalyticsTracker::parseParametrs(nullptr, QStringLiteral("x"), 0, true).isEmpty());
        // A call without an item must not leave a place in the list either.
        QCOMPARE(GoogleAnalyticsTracker::collectedActions().size(), before);
    }

    // Each analytics reply reports the collected places to the service and
    // forgets them.
    void eventsAreSentAndThePlacesReported()
    {
        QObject *trigger = item(QStringLiteral("DriverListPage.qml"));
        clearSinksWhenQuiet();
        GoogleAnalyticsTracker::screenTriggered(trigger, QStringLiteral("Drivers"));
        // The report is sent when the event's reply arrives, so once it is in the sink the event
        // must be there too, and the lines below read it without waiting.
        QTRY_COMPARE(server->sinkEntries(QStringLiteral("analytics")).size(), 1);

        const QVariantList posts = server->sinkEntries(QStringLiteral("collect"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(sinkEventName(posts.first()), QStringLiteral("page_view"));
        QCOMPARE(sinkEventParams(posts.first()).value(QStringLiteral("page_location")).toString(),
            server->hostUrl() + QStringLiteral("/driver-list"));

        const QVariantMap report = server->sinkEntries(QStringLiteral("analytics")).first().toMap();
        QCOMPARE(report.value(QStringLiteral("tenantId")).toString(),
            QString::fromLatin1(DemoAccounts::northwind));
        QCOMPARE(report.value(QStringLiteral("userId")).toUInt(), userId);
        const QStringList actions = reportedActions();
        // The places of the earlier cases, then this page.
        QVERIFY(!actions.isEmpty());
        // New places are added at the end, so this page comes last whatever the earlier cases
        // left. The check above keeps last() off an empty list.
        QCOMPARE(actions.last(), QStringLiteral("Driver List"));
        QVERIFY(GoogleAnalyticsTracker::collectedActions().isEmpty());
    }

    void itemEventsUseTheirNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("created") << "create"
                                 << "item_create" << QStringList { "Driver/General" };
        QTest::newRow("changed") << "update"
                                 << "item_edit" << QStringList { "Driver/General" };
        QTest::newRow("deleted") << "delete"
                                 << "item_delete" << QStringList { "Driver/General" };
        // Two places come from one call: the one found in the tree, then the title as it was
        // passed, number included.
        QTest::newRow("named, with a tree") << "custom"
                                            << "file_view" << QStringList { "Driver/General", "Driver - 17" };
        QTest::newRow("named, without a tree") << "plain"
                                               << "loadboard_search" << QStringList { "Load Boards" };
        // The call leaves out the event name and the id, so the name falls back to "page_view" and
        // no item id is sent.
        QTest::newRow("unnamed, without a tree") << "plain-view"
                                                 << "page_view" << QStringList { "Load Boards" };
    }

    void itemEventsUseTheirNames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, eventName);
        QFETCH(QStringList, actions);
        QObject *trigger = item(QStringLiteral("DriverPage.qml"));
        clearSinksWhenQuiet();
        const QString title = QStringLiteral("Driver - 17");
        if (kind == QLatin1String("create"))
            GoogleAnalyticsTracker::itemCreateTriggered(trigger, title, 17);
        else if (kind == QLatin1String("update"))
            GoogleAnalyticsTracker::itemUpdateTriggered(trigger, title, 17);
        else if (kind == QLatin1String("delete"))
            GoogleAnalyticsTracker::itemDeleteTriggered(trigger, title, 17);
        else if (kind == QLatin1String("custom"))
            GoogleAnalyticsTracker::customScreenTriggered(trigger, title, eventName, 17);
        else if (kind == QLatin1String("plain"))
            GoogleAnalyticsTracker::customScreenTriggered(
                QStringLiteral("Load Boards"), QStringLiteral("Load Boards"), eventName, 17);
        else
            GoogleAnalyticsTracker::customScreenTriggered(
                QStringLiteral("Load Boards"), QStringLiteral("Load Boards"));

        // Waits for the report and not for the event, because the report comes second; after it
        // both sinks can be read.
        QTRY_COMPARE(server->sinkEntries(QStringLiteral("analytics")).size(), 1);
        const QVariant post = server->sinkEntries(QStringLiteral("collect")).value(0);
        QCOMPARE(sinkEventName(post), eventName);
        const QVariantMap params = sinkEventParams(post);
        QVERIFY(!params.contains(QStringLiteral("page_referrer")));
        // Covers both rows without a tree. The address is then made from the text passed in: "Load
        // Boards" becomes "/load-boards".
        if (kind.startsWith(QLatin1String("plain"))) {
            QCOMPARE(params.value(QStringLiteral("page_location")).toString(),
                server->hostUrl() + QStringLiteral("/load-boards"));
            QCOMPARE(params.value(QStringLiteral("page_title")).toString(), QStringLiteral("Load Boards"));
        }
        QCOMPARE(params.value(QStringLiteral("event_item_id")).toString(),
            kind == QLatin1String("plain-view") ? QString() : QStringLiteral("17"));
        // An exact comparison works because the report of the preceding case emptied the list. A
        // case placed before this one that collects places without sending an event would add them
        // here.
        QCOMPARE(reportedActions(), actions);
    }

    void theSessionEndsAfterAMinuteOfSilence()
    {
        QObject *trigger = item(QStringLiteral("DriverListPage.qml"));
        const QString first = GoogleAnalyticsTracker::parseParametrs(trigger, QString(), 0, false).sessionId;
        // Started after the call, so the tracker's own silence is at least as long as the one
        // measured here. QTRY_VERIFY gives up after five seconds, so the scaled expiry time has to
        // stay below that.
        QElapsedTimer silence;
        silence.start();

        // Half the time later the session goes on.
        QTRY_VERIFY(silence.elapsed() > Timing::ms(GoogleAnalyticsTracker::sessionExpiryTime / 2));
        const GoogleAnalyticsTracker::Params half
            = GoogleAnalyticsTracker::parseParametrs(trigger, QString(), 0, false);
        QCOMPARE(half.sessionId, first);
        // Within a session the engagement time keeps growing from its start, so it covers at least
        // the half just waited.
        QVERIFY(
            half.engagementTimeMsec >= quint32(Timing::ms(GoogleAnalyticsTracker::sessionExpiryTime / 2)));
        // The timer restarts after this send, so the full expiry time is counted from the last
        // thing the tracker was asked to do.
        GoogleAnalyticsTracker::sendScreenView(half);
        silence.restart();

        // After a silent minute a new one starts, its engagement time from zero.
        QTRY_VERIFY(silence.elapsed() > Timing::ms(GoogleAnalyticsTracker::sessionExpiryTime));
        const GoogleAnalyticsTracker::Params later
            = GoogleAnalyticsTracker::parseParametrs(trigger, QString(), 0, false);
        QVERIFY(later.sessionId != first);
        // The waits so far add up to one and a half expiry times. A start kept from the old
        // session would give at least that, so a value below one shows that the count began again.
        QVERIFY(later.engagementTimeMsec < quint32(Timing::ms(GoogleAnalyticsTracker::sessionExpiryTime)));
        QVERIFY(!QUuid::fromString(later.sessionId).isNull());
        QVERIFY(!later.sessionId.startsWith(QLatin1Char('{')));
    }

    // With nobody signed in, the places wait for a later report; the report
    // at quit sends them.
    void placesWaitForASignedInUser()
    {
        QObject *trigger = item(QStringLiteral("DriverListPage.qml"));
        clearSinksWhenQuiet();
        RightsChecker::getInstance()->setUserId(0);
        // Read from the tracker instead of written out, since the parse calls of the session case
        // can leave places of their own.
        const QStringList waiting
            = GoogleAnalyticsTracker::collectedActions() + QStringList { "Driver List" };
        // The spy needs the client the static methods send through, not a new one.
        QSignalSpy finished(GoogleAnalyticsTracker::tracker(), &GAnalytics4::finished);
        GoogleAnalyticsTracker::screenTriggered(trigger, QStringLiteral("Drivers"));
        QVERIFY(finished.wait());
        // The reply has finished; the report found nobody signed in.
        QCOMPARE(server->sinkEntries(QStringLiteral("analytics")).size(), 0);
        // The event itself went out, but its place is still waiting behind the older ones, in the
        // same order.
        QCOMPARE(GoogleAnalyticsTracker::collectedActions(), waiting);

        RightsChecker::getInstance()->setUserId(userId);
        // The cases so far called static methods only; now an instance exists while the quit
        // signal is raised.
        GoogleAnalyticsTracker tracker;
        // Raises the signal by name without ending the application, so the event loop can still
        // carry the report that the next line waits for.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        QTRY_COMPARE(server->sinkEntries(QStringLiteral("analytics")).size(), 1);
        QCOMPARE(reportedActions(), waiting);
        QVERIFY(GoogleAnalyticsTracker::collectedActions().isEmpty());
    }

    void trackerFromQml()
    {
        clearSinksWhenQuiet();
        QQmlComponent component(
            engine.get(), QUrl::fromLocalFile(qmlFolder + QStringLiteral("/SettlementsPage.qml")));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        QVERIFY(page->property("same").toBool());
        // The cast gives null for a missing property as well as for an object of another type, so
        // both fail here.
        QVERIFY(qobject_cast<GoogleAnalyticsTracker *>(page->property("first").value<QObject *>()));

        QMetaObject::invokeMethod(page.get(), "open");
        QMetaObject::invokeMethod(page.get(), "named");
        // The two calls on the page cause one post each.
        QTRY_COMPARE(server->sinkEntries(QStringLiteral("collect")).size(), 2);
        QStringList names;
        for (const QVariant &post : server->sinkEntries(QStringLiteral("collect")))
            names << sinkEventName(post);
        // The posts are independent and may arrive in either order, so the names are sorted before
        // the comparison.
        names.sort();
        QCOMPARE(names, QStringList({ "check_updates", "page_view" }));
    }
};

// QTEST_MAIN chooses the application class by the modules linked in, GUI included, which visual
// QML items need.
QTEST_MAIN(TestGoogleAnalyticsTracker)
#include "tst_googleanalyticstracker.moc"
