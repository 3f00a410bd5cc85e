/*
 * Runs the shared manager in a signed-in session against the fixture's server. Widgets are posted
 * to the service, the manager reloads on request or on event 1003, and signal spies show when a
 * reload has ended and how. The test functions share one manager and one server, so the set left
 * by one function is the starting point of the next.
 */
#include "common/DemoAccounts.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"
#include "tools/widgets/WidgetsManager.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
WidgetsManager *manager()
{
    return WidgetsManager::getInstance();
}
} // namespace

// Reloading the widget set from the service: by call, by event 1003, and
// failing; and the set of the signed-in user in dashboard order.
class TestWidgetsLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;

    // Blocks until the reply has arrived, so the local request outlives its own call. True means
    // the service accepted the widget; the reload that follows may still be running.
    bool store(const HttpParams &widget)
    {
        HttpRequest request;
        request.post(QStringLiteral("widgets"), widget);
        return HttpTestSupport::waitForResult(request).isSuccess();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // A failure here returns from initTestCase(), and Qt Test then skips the test functions,
        // so none of them runs without a session.
        QVERIFY2(session->start(DemoAccounts::admin), qPrintable(session->error()));
        // The expected lists below are worked out for user type 4.
        QCOMPARE(int(RightsChecker::getInstance()->getUserType()), 4);
    }

    void loadReplacesTheSet()
    {
        // The company's set on the service is the demo set, changed here;
        // each change announces itself with 1003 and a reload.
        QSignalSpy loaded(manager(), &WidgetsManager::loaded);
        QVERIFY(store({ { "name", "TopTenCustomers" }, { "active", true }, { "userTypes", "1,4" } }));
        // Leaves out type 4, so Dispatch must be missing from the result below although it is
        // active. DailyGross is missing for the opposite reason: the type fits but it is inactive.
        QVERIFY(store({ { "name", "Dispatch" }, { "active", true }, { "userTypes", "1" } }));
        QVERIFY(store({ { "name", "DailyGross" }, { "active", false }, { "userTypes", "4" } }));
        QVERIFY(store({ { "name", "TopTenRoutes" }, { "active", true }, { "userTypes", "4,7" } }));
        // Waits for all four reloads. A late one would otherwise overwrite the "Weather" set below
        // or be mistaken for the reload under test.
        QTRY_COMPARE(loaded.count(), 4);

        // Held from the sign-in reply; not on the service.
        manager()->setConfiguration(
            { QVariantMap { { "name", "Weather" }, { "active", true }, { "userTypes", "4" } } });
        QCOMPARE(manager()->getActiveForUser(), QStringList { "Weather" });

        loaded.clear();
        QSignalSpy failed(manager(), &WidgetsManager::error);
        // Created after setConfiguration() has published "Weather", so it counts only what load()
        // causes.
        QSignalSpy changed(ConfigurationManager::getInstance(), &ConfigurationManager::configChanged);
        manager()->load();
        QVERIFY(loaded.wait());
        QCOMPARE(failed.count(), 0);
        QVERIFY(!manager()->widgets().contains("Weather"));

        // By name: the active ones that user type 4 sees.
        QStringList active = manager()->getActiveForUser();
        QCOMPARE(active,
            (QStringList {
                "DriversAndEquipment", "Orders", "QuickAccess", "TopTenCustomers", "TopTenRoutes" }));
        // The dashboard puts them in its own order.
        std::stable_sort(active.begin(), active.end(), [](const QString &a, const QString &b) {
            // By name TopTenCustomers precedes TopTenRoutes, but their priorities are 6 and 5, so
            // the sort swaps them. QuickAccess, with 0, moves to the front.
            return manager()->priority(a) < manager()->priority(b);
        });
        QCOMPARE(active,
            (QStringList {
                "QuickAccess", "DriversAndEquipment", "Orders", "TopTenRoutes", "TopTenCustomers" }));
        // The reply path leaves ActiveWidgets to the dashboard.
        QCOMPARE(
            ConfigurationManager::getInstance()->getValue(ConfigurationManager::ActiveWidgets).toStringList(),
            QStringList { "Weather" });
        QCOMPARE(changed.count(), 0);
    }

    void event1003Reloads()
    {
        QSignalSpy loaded(manager(), &WidgetsManager::loaded);
        session->server().clearRequestLog();
        QVERIFY(session->deliver(1003));
        // wait() notices only signals emitted after it starts. The count is checked first in case
        // the reload already finished inside deliver().
        QVERIFY(loaded.count() == 1 || loaded.wait());
        const QVariantList requests = session->server().requestLog("widgets");
        // Exactly one request: the event must not trigger a second reload.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).toMap().value("method").toString(), "GET");
    }

    void failedLoadKeepsTheSet()
    {
        const QStringList before = manager()->getActiveForUser();
        // With an empty set, the final comparison would pass even if the failure had cleared
        // everything.
        QVERIFY(!before.isEmpty());
        // Armed before load(), so that the reload meets the error reply.
        session->server().armFault("widgets", 500);
        QSignalSpy loaded(manager(), &WidgetsManager::loaded);
        QSignalSpy failed(manager(), &WidgetsManager::error);
        manager()->load();
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).toString(), "Could not load Widgets configuration!");
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(manager()->getActiveForUser(), before);
    }
};

QTEST_GUILESS_MAIN(TestWidgetsLoad)
#include "tst_widgetsload.moc"
