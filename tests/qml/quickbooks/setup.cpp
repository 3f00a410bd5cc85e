/*
 * Runs the quickbooks QML tests on one signed-in session and lets them read back the records held
 * for a QuickBooks company. Qt Quick Test calls the slots of Setup by name: applicationAvailable
 * builds the session and the fixture, qmlEngineAvailable registers them for QML, and
 * cleanupTestCase destroys them.
 */
#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// QuickBooksFixture (module ferrow.testing): the record fixture with the
// records of a QuickBooks company the service's stand-in holds.
class QuickBooksFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit QuickBooksFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("QB"))
    { }

    // The records of one entity of the QuickBooks company `realm`.
    Q_INVOKABLE QVariantList qboRecords(const QString &realm, const QString &entity)
    {
        // A reply that is no JSON object, or lacks the entity, passes down this chain as empty
        // values and ends as an empty list.
        const auto reply = session().server().exchange("GET", "/test/qbo/realms/" + realm.toUtf8());
        return QJsonDocument::fromJson(reply.body)
            .object()
            .value(QStringLiteral("records"))
            .toObject()
            .value(entity)
            .toVariant()
            .toList();
    }
};

class Setup : public QObject
{
    Q_OBJECT

public:
    // Qt WebEngine has to be initialised before the application object exists; this constructor
    // runs that early, applicationAvailable would be too late.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<QuickBooksFixture>(*session);
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "QuickBooksFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        // The fixture works on a reference to the session, so it goes first.
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<QuickBooksFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(quickbooks, Setup)

#include "setup.moc"
