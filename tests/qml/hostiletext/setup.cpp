#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The hostile-text tests reach the service through the shared record
// fixture, registered as TextFixture (module ferrow.testing).
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("TextFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("HT"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(hostiletext, Setup)
#include "setup.moc"
