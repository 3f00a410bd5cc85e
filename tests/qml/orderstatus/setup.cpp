#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// OrderStatusFixture (module ferrow.testing): the tests' own records on the
// local service.
class OrderStatusFixture : public QObject
{
    Q_OBJECT

public:
    explicit OrderStatusFixture(SessionFixture &session)
        : m_session(session)
    { }

    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }

private:
    SessionFixture &m_session;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<OrderStatusFixture>(*session);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "OrderStatusFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<OrderStatusFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(orderstatus, Setup)
#include "setup.moc"
