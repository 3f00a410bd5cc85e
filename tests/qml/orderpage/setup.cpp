#include "common/DemoAccounts.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// OrderPageFixture (module ferrow.testing): orders and other records of the
// tests' own on the local service, each order with a number of its own, and
// sign-ins of the other demo users.
class OrderPageFixture : public QObject
{
    Q_OBJECT

public:
    explicit OrderPageFixture(SessionFixture &session)
        : m_session(session)
    { }

    // A new order of the signed-in company; its id. It gets the load
    // number "OP-<n>" unless `fields` names one.
    Q_INVOKABLE QString addOrder(QVariantMap fields)
    {
        const QString number = QStringLiteral("OP-%1").arg(++m_orders);
        fields.insert(QStringLiteral("orderNumber"), number);
        if (!fields.contains(QStringLiteral("loadNumber")))
            fields.insert(QStringLiteral("loadNumber"), number);
        return addRecord(QStringLiteral("orders"), fields);
    }
    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }
    // A record posted to the service as the signed-in user; its id, or "".
    Q_INVOKABLE QString post(const QString &path, const QVariantMap &fields)
    {
        HttpRequest request;
        request.post(path, HttpParams(fields));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.isSuccess() && result.parser
            ? result.parser->first().value(QStringLiteral("id")).toString()
            : QString();
    }
    // A stored record as the service holds it.
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    Q_INVOKABLE bool signIn(const QString &email)
    {
        const bool signedIn = m_session.signIn(email.toLatin1().constData());
        takeUserId();
        useFormats();
        return signedIn;
    }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    Q_INVOKABLE QString userId() const { return QString::number(RightsChecker::getInstance()->getUserId()); }
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }

    // The signed-in user's id, as the sign-in page hands it over: from the access token.
    static void takeUserId()
    {
        const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
        const QByteArray payload
            = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
        RightsChecker::getInstance()->setUserId(
            uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
    }
    // The formats the sign-in hands over from the company's settings.
    static void useFormats()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    }

private:
    SessionFixture &m_session;
    int m_orders = 0;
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
        fixture = std::make_unique<OrderPageFixture>(*session);
        OrderPageFixture::takeUserId();
        OrderPageFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "OrderPageFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<OrderPageFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(orderpage, Setup)
#include "setup.moc"
