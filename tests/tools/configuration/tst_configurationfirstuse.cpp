/*
 * Makes the first request for the ConfigurationManager singleton from a QtConcurrent thread, then
 * signs in to a local server and delivers one event to it. It has a single test, since a first use
 * happens once per process.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/ServerEvents.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include <memory>

// The configuration service first asked for by a thread of the pool, as a
// reply parse reading the time zone does when nothing else asked before: it
// still lives on the GUI thread and receives the service's events there.
class TestConfigurationFirstUse : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Both names have to be set before the manager exists, because its configuration file lies
        // in directories named after them.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        Timing::setScale(0.01);
    }

    void madeOnAPoolThreadLivesOnTheGuiThread()
    {
        QThread *made = nullptr;
        // The lambda writes to a local of this function by reference. That works because result()
        // blocks until the lambda has returned, so made is set before it is read.
        ConfigurationManager *config = QtConcurrent::run([&made] {
            ConfigurationManager *manager = ConfigurationManager::getInstance();
            made = QThread::currentThread();
            return manager;
        }).result();
        // Guards the premise: had the lambda run on this thread, the next check would prove
        // nothing.
        QVERIFY(made != QThread::currentThread());
        QCOMPARE(config->thread(), QThread::currentThread());
        QCOMPARE(config->getValue(ConfigurationManager::TimeZone).toString(), "America/Chicago");

        LocalServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.lastError()));
        QVERIFY(HttpTestSupport::signIn(server, DemoAccounts::admin));
        QCOMPARE(HttpManager::instance()->thread(), QThread::currentThread());
        const QString tenant = QString::fromLatin1(DemoAccounts::northwind);
        // The event travels over the stream, so the stream has to be up before anything is
        // delivered.
        QVERIFY(ServerEvents::waitForStream(server, tenant));

        // The spy must exist before the delivery. The count is read right after deliver() with no
        // further wait, so the signal has to have arrived by then.
        QSignalSpy reloaded(config, &ConfigurationManager::serverConfigReloaded);
        QVERIFY(ServerEvents::deliver(server, tenant, 1001,
            { { "changed",
                QVariantList { QVariantMap { { "name", "CompanyName" }, { "value", "Northwind" } } } } }));
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(config->getValue(ConfigurationManager::CompanyName).toString(), "Northwind");
    }
};

QTEST_GUILESS_MAIN(TestConfigurationFirstUse)
#include "tst_configurationfirstuse.moc"
