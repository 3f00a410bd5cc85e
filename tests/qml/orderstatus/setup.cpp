/*
 * Runs the orderstatus QML documents as a signed-in user and catches the links that would
 * otherwise leave the program. Setup signs in first, builds the fixture on that session and then
 * registers both with the engine. While the fixture lives, opened URLs end up in its list, which
 * the documents read and clear.
 */
#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// OrderStatusFixture (module ferrow.testing): the shared record fixture and
// the links the program handed to the system's browser.
class OrderStatusFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit OrderStatusFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("OS"))
    {
        // Qt calls the handler by its name, so "openUrl" must match the slot below. Any scheme not
        // registered here still goes to the system.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("ftp"), this, "openUrl");
    }
    ~OrderStatusFixture() override
    {
        // The handlers point at this object, so each scheme set in the constructor is released
        // here.
        for (const char *scheme : { "http", "https", "file", "ftp" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    Q_INVOKABLE QStringList openedLinks() const { return m_opened; }
    Q_INVOKABLE void clearOpenedLinks() { m_opened.clear(); }

public Q_SLOTS:
    void openUrl(const QUrl &url) { m_opened.append(url.toString()); }

private:
    QStringList m_opened;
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
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "OrderStatusFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        // The fixture was built on a reference to the session, so it goes first.
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<OrderStatusFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(orderstatus, Setup)
#include "setup.moc"
