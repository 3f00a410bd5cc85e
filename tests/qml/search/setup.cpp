#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// SearchFixture (module ferrow.testing): sign-ins of other demo users and
// records added to the signed-in company.
class SearchFixture : public QObject
{
    Q_OBJECT

public:
    explicit SearchFixture(SessionFixture &session)
        : m_session(session)
    { }

    Q_INVOKABLE bool signIn(const QString &email) { return m_session.signIn(email.toLatin1().constData()); }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // Adds the records to the signed-in company; their ids, in order.
    Q_INVOKABLE QStringList add(const QString &kind, const QVariantList &records)
    {
        QStringList ids;
        for (const QVariant &record : records) {
            const QVariantList stored
                = m_session.server().addRecords(m_session.tenant(), kind, record.toMap());
            ids.append(
                stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString());
        }
        return ids;
    }

    // A company preference for this run, as if the service had sent it.
    Q_INVOKABLE void setPreference(int name, const QString &value)
    {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::ConfigurationName(name), value, 0);
    }

    // The folder for the pictures of the fields: FERROW_SCREENSHOTS, empty
    // for none.
    Q_INVOKABLE QString screenshotFolder() const { return qEnvironmentVariable("FERROW_SCREENSHOTS"); }

private:
    SessionFixture &m_session;
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        // The 500 ms pause before suggestions becomes 100 ms: longer than
        // the keys a test types in a row, short enough to wait for.
        QuickTestSetup::useProgramLook(0.2, true);
        fixture = std::make_unique<SearchFixture>(*session);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "SearchFixture", fixture.get());
    }

    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<SearchFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(search, Setup)
#include "setup.moc"
