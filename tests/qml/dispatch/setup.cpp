#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// DispatchPageFixture (module ferrow.testing): the places, trucks and orders
// of the dispatch tests on the local service, and the order in which the
// stand-in messaging windows opened.
class DispatchPageFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList windows READ windows NOTIFY windowsChanged)

public:
    explicit DispatchPageFixture(SessionFixture &session)
        : m_session(session)
    { }

    // A record stored as it stands (any status); its id.
    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }
    // An order with its stops, in their order (each a map of stop fields);
    // its id, or "" when the service refused the stops.
    Q_INVOKABLE QString addOrder(QVariantMap fields, const QVariantList &stops)
    {
        const QString number = QStringLiteral("DP-%1").arg(++m_orders);
        fields.insert(QStringLiteral("orderNumber"), number);
        if (!fields.contains(QStringLiteral("loadNumber")))
            fields.insert(QStringLiteral("loadNumber"), number);
        const QString id = addRecord(QStringLiteral("orders"), fields);
        if (id.isEmpty())
            return id;
        QVariantList items;
        int priority = 0;
        for (const QVariant &item : stops) {
            QVariantMap stop = item.toMap();
            stop.insert(QStringLiteral("priority"), priority++);
            items.append(stop);
        }
        HttpRequest request;
        request.postBulk(QStringLiteral("orders/%1/stops").arg(id), items);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        if (!result.isSuccess())
            qWarning("stops refused: %s", qPrintable(result.errorText));
        return result.isSuccess() ? id : QString();
    }
    // Sub-records posted in one request (stops, movements); their ids.
    Q_INVOKABLE QStringList seed(const QString &path, const QVariantList &records)
    {
        HttpRequest request;
        request.postBulk(path, records);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        QStringList ids;
        if (!result.isSuccess())
            qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
        else if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                ids.append(row.value(QStringLiteral("id")).toString());
        return ids;
    }
    // A record posted to the service as the signed-in user; its id, or "".
    Q_INVOKABLE QString post(const QString &path, const QVariantMap &fields)
    {
        HttpRequest request;
        request.post(path, HttpParams(fields));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        if (!result.isSuccess())
            qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
        return result.isSuccess() && result.parser
            ? result.parser->first().value(QStringLiteral("id")).toString()
            : QString();
    }
    // A stored record as the service holds it.
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    // The order's stops as the service lists them, in their order.
    Q_INVOKABLE QVariantList stops(const QString &orderId) const
    {
        HttpRequest request;
        request.setUrlQueryItems({ { QStringLiteral("sort"), QStringLiteral("priority||ASC") } });
        request.get(QStringLiteral("orders/%1/stops/list").arg(orderId));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.parser ? result.parser->first().value(QStringLiteral("items")).toList()
                             : QVariantList();
    }
    // Reads the company's map settings, as the sign-in does; mapReady()
    // once the map key has come.
    Q_INVOKABLE void loadMapSettings()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setValue(ConfigurationManager::MapKey, QString(), 0);
        config->readMapsServiceConfig();
    }
    Q_INVOKABLE bool mapReady() const
    {
        return !ConfigurationManager::getInstance()
                    ->getStringValue(ConfigurationManager::MapKey, 0)
                    .isEmpty();
    }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // Where the picture of the window goes (FERROW_SCREENSHOT), empty for none.
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }

    // The stand-in messaging pages report here when they open.
    Q_INVOKABLE void noteWindow(const QString &kind, QObject *page)
    {
        m_windows.append(kind);
        m_pages.append(page);
        Q_EMIT windowsChanged();
    }
    // The stand-in page that opened n-th, while its window lives.
    Q_INVOKABLE QObject *windowPage(int n) const { return m_pages.value(n); }
    Q_INVOKABLE void clearWindows()
    {
        m_windows.clear();
        m_pages.clear();
        Q_EMIT windowsChanged();
    }
    QStringList windows() const { return m_windows; }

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

Q_SIGNALS:
    void windowsChanged();

private:
    SessionFixture &m_session;
    QStringList m_windows;
    QList<QPointer<QObject>> m_pages;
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
        fixture = std::make_unique<DispatchPageFixture>(*session);
        DispatchPageFixture::takeUserId();
        DispatchPageFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "DispatchPageFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<DispatchPageFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(dispatch, Setup)
#include "setup.moc"
