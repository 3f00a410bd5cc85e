/*
 * Runs the ordertabs QML documents against a signed-in local service, with a fixture that seeds
 * records, makes upload files and imitates desktop drags. Records reach the service in two ways:
 * addRecord stores them directly in the tenant, while post and postFile send real requests as the
 * current user. Setup signs in before it builds the fixture, because the fixture keeps a reference
 * to the session and the user id is read from the access token. The documents then call the
 * fixture as a singleton.
 */
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// OrderTabsFixture (module ferrow.testing): the tests' own records on the
// local service, sign-ins of the demo users, local files to upload and drags
// of them from the desktop onto an item.
class OrderTabsFixture : public QObject
{
    Q_OBJECT

public:
    explicit OrderTabsFixture(SessionFixture &session)
        : m_session(session)
    { }

    // A new order of the signed-in company; its id.
    Q_INVOKABLE QString addOrder(QVariantMap fields)
    {
        // Counts up before use, so the orders are "OT-1", "OT-2" and so on. A caller's orderNumber
        // is overwritten, but its loadNumber is kept.
        const QString number = QStringLiteral("OT-%1").arg(++m_orders);
        fields.insert(QStringLiteral("orderNumber"), number);
        if (!fields.contains(QStringLiteral("loadNumber")))
            fields.insert(QStringLiteral("loadNumber"), number);
        return addRecord(QStringLiteral("orders"), fields);
    }
    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
        // An empty list from the service becomes an empty id, which callers can test for.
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
    // A file posted to the service as multipart form data; its id, or "".
    Q_INVOKABLE QString postFile(const QString &path, const QString &name, const QVariantMap &fields)
    {
        HttpRequest request;
        // The content is the same few bytes for every call; only the name, path and fields vary.
        request.multipart(path, { { name, QByteArray("%PDF-1.4 test") } }, HttpParams(fields));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.isSuccess() && result.parser
            ? result.parser->first().value(QStringLiteral("id")).toString()
            : QString();
    }
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        // An id that is not a number turns into 0 here.
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    Q_INVOKABLE bool signIn(const QString &email)
    {
        // The Latin-1 copy lives until the end of this statement, long enough for the call. The id
        // and formats are set again even when the sign-in fails, so check the result before
        // relying on userId.
        const bool signedIn = m_session.signIn(email.toLatin1().constData());
        takeUserId();
        useFormats();
        return signedIn;
    }
    Q_INVOKABLE QString userId() const { return QString::number(RightsChecker::getInstance()->getUserId()); }
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }

    Q_INVOKABLE QString writeFile(const QString &name, const QString &text) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The file is closed, and its buffer written out, when it goes out of scope, before the
        // caller can use the path.
        file.write(text.toUtf8());
        return path;
    }
    // A file of `size` bytes that holds no data on disk.
    Q_INVOKABLE QString sparseFile(const QString &name, qint64 size) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        // Growing the file by resize sets its length without writing content, so a test of size
        // limits can ask for a huge file cheaply.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return QString();
        return path;
    }
    Q_INVOKABLE QString folder() const { return m_folder.path(); }
    // Gives 0 for a missing file as well as for an empty one.
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }
    // Drags the files from outside the program onto the middle of `target`
    // and drops them there when the target takes them; whether it did.
    Q_INVOKABLE bool dragFiles(QQuickItem *target, const QStringList &paths, bool drop = true) const
    {
        // The events go to the window, so an item not yet placed in one cannot be a target.
        if (!target || !target->window())
            return false;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        QMimeData data;
        data.setUrls(urls);
        // Drag events carry window positions, hence the mapping to the scene. An unscaled 200 by
        // 100 item at (50, 20) gives (150, 70).
        const QPoint point
            = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QWindow *window = target->window();
        // The enter event has to come first, since it is what lets the window find the items under
        // the point. The events only point to `data`, which is fine because sendEvent returns
        // after delivery.
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        // The answer to the move, not to the enter, decides whether the target takes the files.
        const bool taken = move.isAccepted();
        if (drop && taken) {
            QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &dropped);
        } else {
            // Ends the drag when it was refused, or when the caller passed drop = false to look at
            // the hover state. The result still tells whether the target would have taken it.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window, &leave);
        }
        return taken;
    }

    // The signed-in user's id, as the sign-in page hands it over: from the access token.
    static void takeUserId()
    {
        // The token's parts are separated by dots and the second holds the JSON payload in
        // URL-safe Base64. With no such part, or no userId in it, the id becomes 0.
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
    // Deleted along with its files when the fixture goes, so paths handed out earlier are then
    // void.
    QTemporaryDir m_folder;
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
        // The sign-in must precede takeUserId, which reads the token it leaves in HttpManager.
        session = SessionFixture::signedIn();
        fixture = std::make_unique<OrderTabsFixture>(*session);
        OrderTabsFixture::takeUserId();
        OrderTabsFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "OrderTabsFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        // Reset before the session, whose reference it holds.
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<OrderTabsFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(ordertabs, Setup)
#include "setup.moc"
