#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The records of these tests go through the shared record fixture,
// registered as OrdersMadeFixture (module ferrow.testing); their orders are
// numbered "OM-1", "OM-2", ...
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("OrdersMadeFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("OM"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(ordersmade, Setup)
#include "setup.moc"
