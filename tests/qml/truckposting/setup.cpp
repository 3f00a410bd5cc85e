#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The posting tests read the demo's trucks through the shared record
// fixture, registered as PostingFixture (module ferrow.testing).
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("PostingFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("TP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(truckposting, Setup)
#include "setup.moc"
