#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The chat tests reach the service through the shared record fixture,
// registered as ChatFixture (module ferrow.testing).
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ChatFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("CH"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(chat, Setup)
#include "setup.moc"
