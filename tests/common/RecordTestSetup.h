#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QQmlEngine;
class RecordFixture;
class SessionFixture;

// The setup object of a Qt Quick test program of record pages: the
// program's look with every delay scaled to a tenth, web views ready, a
// session signed in to the local service as the demo administrator, and in
// ferrow.testing the service as TestServer and the test's record fixture
// under its own name. A program's Setup derives from it and names its
// fixture and how it is made (and, when it needs them, the service's own
// arguments).
class RecordTestSetup : public QObject
{
    Q_OBJECT

public:
    using FixtureFactory = std::function<std::unique_ptr<RecordFixture>(SessionFixture &)>;

    RecordTestSetup(const char *fixtureName, FixtureFactory makeFixture, QStringList serverArguments = {});
    ~RecordTestSetup() override;

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    const char *m_fixtureName;
    FixtureFactory m_makeFixture;
    QStringList m_serverArguments;
    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<RecordFixture> m_fixture;
};
