#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "tools/http/HttpManager.h"
#include "tools/rights/RightsChecker.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// RateConfFixture (module ferrow.testing): the service's sample rate
// confirmations as files to drop, other files to drop beside them, the
// desktop's drag and drop, and the company's records on the service.
class RateConfFixture : public QObject
{
    Q_OBJECT

public:
    explicit RateConfFixture(SessionFixture &session)
        : m_session(session)
    { }

    // The sample files' addresses by file name ("rc-known-locations.pdf",
    // ...), as the service writes them now (the used load number is that of
    // the newest order).
    Q_INVOKABLE QVariantMap samples()
    {
        QVariantMap samples;
        const LocalServer::Reply reply = m_session.server().exchange(
            "GET", "/test/rate-confirmations?tenantId=" + m_session.tenant().toUtf8());
        const QJsonArray files = QJsonDocument::fromJson(reply.body).array();
        for (const QJsonValue &file : files)
            samples.insert(file[QLatin1String("fileName")].toString(),
                write(file[QLatin1String("fileName")].toString(),
                    QByteArray::fromBase64(file[QLatin1String("base64")].toString().toLatin1())));
        return samples;
    }
    // A copy of a sample under another name.
    Q_INVOKABLE QString copy(const QString &sampleName, const QString &name)
    {
        QFile file(QUrl(samples().value(sampleName).toString()).toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return write(name, file.readAll());
    }
    // A PNG image saved under `name`.
    Q_INVOKABLE QString image(const QString &name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return write(name, bytes);
    }
    // A PDF that is no rate confirmation of the service.
    Q_INVOKABLE QString foreignPdf(const QString &name)
    {
        return write(name,
            QByteArrayLiteral("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                              "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                              "trailer << /Root 1 0 R >>\n%%EOF\n"));
    }

    // Drags the addresses onto the item's middle and drops them, as the
    // desktop does. Whether the window took the drag.
    Q_INVOKABLE bool drop(QQuickItem *item, const QStringList &urls)
    {
        QMimeData data;
        QList<QUrl> list;
        for (const QString &url : urls)
            list.append(QUrl(url));
        data.setUrls(list);
        return RecordFixture::sendDrag(item, data, true);
    }

    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const
    {
        return m_session.server().record(m_session.tenant(), path, id.toLongLong());
    }
    Q_INVOKABLE QVariantList addRecords(const QString &path, const QVariantMap &fields)
    {
        return m_session.server().addRecords(m_session.tenant(), path, fields);
    }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // The folder pictures go to (FERROW_SCREENSHOT_DIR); empty: none are taken.
    Q_INVOKABLE QString screenshotDir() const { return qEnvironmentVariable("FERROW_SCREENSHOT_DIR"); }
    Q_INVOKABLE bool exists(const QString &path) const { return QFile::exists(path); }

    // The signed-in user's id, as the sign-in page hands it over: from the access token.
    static void takeUserId()
    {
        const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
        const QByteArray payload
            = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
        RightsChecker::getInstance()->setUserId(
            uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
    }

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    SessionFixture &m_session;
    QTemporaryDir m_folder;
};

// Starts the local service and signs the Northwind administrator in.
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
        fixture = std::make_unique<RateConfFixture>(*session);
        RateConfFixture::takeUserId();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "RateConfFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RateConfFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(rateconfparser, Setup)
#include "setup.moc"
