#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QPointer>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// DispatchPageFixture (module ferrow.testing): the places, trucks and orders
// of the dispatch tests on the local service, and the order in which the
// stand-in messaging windows opened.
class DispatchPageFixture : public RecordFixture
{
    Q_OBJECT
    Q_PROPERTY(QStringList windows READ windows NOTIFY windowsChanged)

public:
    explicit DispatchPageFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("DP"))
    { }

    // An order with its stops, in their order (each a map of stop fields);
    // its id, or "" when the service refused the stops.
    Q_INVOKABLE QString addOrder(QVariantMap fields, const QVariantList &stops)
    {
        const QString id = RecordFixture::addOrder(fields);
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

Q_SIGNALS:
    void windowsChanged();

private:
    QStringList m_windows;
    QList<QPointer<QObject>> m_pages;
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("DispatchPageFixture",
            [](SessionFixture &session) { return std::make_unique<DispatchPageFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(dispatch, Setup)
#include "setup.moc"
