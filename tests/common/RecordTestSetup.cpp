#include "common/RecordTestSetup.h"

#include "application/ApplicationMain.h"
#include "application/ProgramStartup.h"
#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>

RecordTestSetup::RecordTestSetup(
    const char *fixtureName, FixtureFactory makeFixture, QStringList serverArguments)
    : m_fixtureName(fixtureName)
    , m_makeFixture(std::move(makeFixture))
    , m_serverArguments(std::move(serverArguments))
{
    // Before the application exists, as web views need: the program's own
    // preparation, which leaves the web engine to load with the first view.
    ProgramStartup::prepareWebEngine();
}

RecordTestSetup::~RecordTestSetup() = default;

void RecordTestSetup::applicationAvailable()
{
    QuickTestSetup::useProgramLook(0.1);
    m_session = SessionFixture::signedIn(m_serverArguments);
    m_fixture = m_makeFixture(*m_session);
    RecordFixture::takeUserId();
    RecordFixture::useFormats();
}

void RecordTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    QuickTestSetup::prepareEngine(engine);
    // The start-up texts the program sets (the About box reads them).
    ApplicationMain::setContextProperties(*engine);
    qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &m_session->server());
    qmlRegisterSingletonInstance("ferrow.testing", 1, 0, m_fixtureName, m_fixture.get());
}

void RecordTestSetup::cleanupTestCase()
{
    m_fixture.reset();
    m_session.reset();
}
