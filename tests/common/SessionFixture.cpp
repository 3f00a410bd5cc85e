/*
 * Brings a test program into the signed-in state in a fixed order: application names and scaled
 * delays, configuration, local service, sign-in, event stream. start() creates the server and
 * hands over to signIn(), which keeps the tenant that deliver() later pushes events to. A step
 * that fails stops the chain and leaves its reason in m_error.
 */
#include "SessionFixture.h"

#include "ServerEvents.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>

SessionFixture::SessionFixture(const QStringList &serverArguments)
    : m_serverArguments(serverArguments)
{
    // m_environment is a member, so it has redirected the standard folders before this body runs
    // and before the configuration is created.
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    Timing::setScale(0.01);
    // As in the program, the configuration exists before the stream opens.
    ConfigurationManager::getInstance();
}

bool SessionFixture::start(const char *email)
{
    m_server = std::make_unique<LocalServer>(m_serverArguments);
    if (!m_server->isRunning()) {
        m_error = QStringLiteral("the local service did not start: ") + m_server->lastError();
        return false;
    }
    return signIn(email);
}

bool SessionFixture::signIn(const char *email)
{
    if (!HttpTestSupport::signIn(*m_server, email)) {
        m_error = QStringLiteral("the sign-in of %1 failed").arg(QString::fromLatin1(email));
        return false;
    }
    // Read after the sign-in and before the wait, which pushes its probe events to this tenant.
    m_tenant = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::TenantName, 0);
    if (!ServerEvents::waitForStream(*m_server, m_tenant)) {
        m_error = QStringLiteral("the event stream did not open");
        return false;
    }
    return true;
}

bool SessionFixture::deliver(int action, const QVariantMap &data)
{
    return ServerEvents::deliver(*m_server, m_tenant, action, data);
}

std::unique_ptr<SessionFixture> SessionFixture::signedIn(const QStringList &serverArguments)
{
    auto session = std::make_unique<SessionFixture>(serverArguments);
    if (!session->start())
        qFatal("The demo session did not start: %s", qPrintable(session->error()));
    return session;
}
