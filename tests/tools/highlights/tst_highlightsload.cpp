/*
 * Runs the shared highlights manager against a service session: rules are posted over HTTP, the
 * manager fetches them again, and the outcome is read from its loaded and error signals and its
 * getters. The manager and the service keep their rules between tests, so the order of the tests
 * matters: the last one expects the value 30 that the first one stored.
 */
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using H = HighligtsManager;

// The process-wide manager, not a local one, because this is the object that the session's events
// reach.
H *manager()
{
    return HighligtsManager::getInstance();
}
} // namespace

// Reloading the rules from the service: by call, by event 1002, and failing.
class TestHighlightsLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;

    // Posts one rule and waits for the reply, so the caller knows whether the service accepted it
    // before going on.
    bool store(const HttpParams &rule)
    {
        HttpRequest request;
        request.post(QStringLiteral("highlights"), rule);
        return HttpTestSupport::waitForResult(request).isSuccess();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void loadMergesTheServiceRules()
    {
        // Each change on the service announces itself with 1002 and a reload.
        QSignalSpy loaded(manager(), &HighligtsManager::loaded);
        QVERIFY(store({ { "name", "TruckAiDays" }, { "warnValue", "30" }, { "earlyWarnValue", "45" } }));
        QVERIFY(store({ { "name", "DriverLicenseExpirationDays" }, { "warnValue", "10" }, { "active", false },
            { "warnColor", "#aa0000" } }));
        // Both reloads must be over before the local merge below, or a late one would overwrite
        // the value 1 set there.
        QTRY_COMPARE(loaded.count(), 2);

        // Held from the sign-in reply; the service has no TicketCourtDays.
        manager()->setConfiguration({ QVariantMap { { "name", "TruckAiDays" }, { "warnValue", "1" } },
            QVariantMap { { "name", "TicketCourtDays" }, { "warnValue", "14" } } });
        QCOMPARE(manager()->getValue(H::TruckAiDays), "1");

        // The merge above emitted loaded as well; without clearing, old emissions would mix with
        // the one from load().
        loaded.clear();
        QSignalSpy failed(manager(), &HighligtsManager::error);
        manager()->load();
        QVERIFY(loaded.wait());
        QCOMPARE(failed.count(), 0);
        QCOMPARE(manager()->getValue(H::TruckAiDays), "30");
        QCOMPARE(manager()->getEarlyValue(H::TruckAiDays), "45");
        QCOMPARE(manager()->getColor(H::TruckAiDays, true), "#eb5858");
        QVERIFY(manager()->highlightEnabled(H::TruckAiDays));
        QVERIFY(!manager()->highlightEnabled(H::DriverLicenseExpirationDays));
        QCOMPARE(manager()->getColor(H::DriverLicenseExpirationDays, true), "");
        QCOMPARE(manager()->getColor(H::DriverLicenseExpirationDays, false), "#aa0000");
        QCOMPARE(manager()->getValue(H::TicketCourtDays), "14"); // never removed
    }

    void event1002Reloads()
    {
        QSignalSpy loaded(manager(), &HighligtsManager::loaded);
        // Drops the requests of earlier tests, so that exactly one GET can be expected.
        session->server().clearRequestLog();
        QVERIFY(session->deliver(1002));
        // The reload may finish while deliver() still runs, and wait() alone would then time out
        // waiting for another emission.
        QVERIFY(loaded.count() == 1 || loaded.wait());
        const QVariantList requests = session->server().requestLog("highlights");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).toMap().value("method").toString(), "GET");
    }

    void failedLoadKeepsTheRules()
    {
        const auto before = manager()->allData();
        session->server().armFault(
            "highlights", 500, 1, { { "body", QVariantMap { { "message", "Down for maintenance" } } } });
        QSignalSpy loaded(manager(), &HighligtsManager::loaded);
        QSignalSpy failed(manager(), &HighligtsManager::error);
        manager()->load();
        QVERIFY(failed.wait());
        QCOMPARE(failed.count(), 1);
        // The error carries the manager's fixed text, not the message from the reply's body.
        QCOMPARE(failed.at(0).at(0).toString(), "Could not load Highlights configuration!");
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(manager()->allData().keys(), before.keys());
        QCOMPARE(manager()->getValue(H::TruckAiDays), "30");
    }
};

QTEST_GUILESS_MAIN(TestHighlightsLoad)
#include "tst_highlightsload.moc"
