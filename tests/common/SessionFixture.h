#pragma once

#include "DemoAccounts.h"
#include "LocalServer.h"
#include "TestEnvironment.h"

#include <QString>
#include <QVariantMap>

#include <memory>

// A client test program as it is after the sign-in page: folders of its own,
// the program's names, delays scaled to a hundredth, the local service
// running, a demo user signed in through the REST client and the event
// stream open. Make one in initTestCase() and check start().
class SessionFixture
{
public:
    explicit SessionFixture(const QStringList &serverArguments = {});

    // A started fixture, for the setup of a test program that cannot run
    // without one: a failed start ends the program with its reason.
    static std::unique_ptr<SessionFixture> signedIn(const QStringList &serverArguments = {});

    // Starts the service, signs in and waits for the event stream. False,
    // with error() telling why, when any step failed.
    bool start(const char *email = DemoAccounts::admin);
    // The same sign-in again (a new session of the same fixture).
    bool signIn(const char *email = DemoAccounts::admin);
    QString error() const { return m_error; }

    LocalServer &server() { return *m_server; }
    QString tenant() const { return m_tenant; }

    // Pushes an event to the signed-in tenant and waits until the client
    // has handled it.
    bool deliver(int action, const QVariantMap &data = {});

private:
    TestEnvironment m_environment;
    std::unique_ptr<LocalServer> m_server;
    QStringList m_serverArguments;
    QString m_tenant;
    QString m_error;
};
