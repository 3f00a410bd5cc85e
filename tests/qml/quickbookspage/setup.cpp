/*
 * Starts the quickbookspage QML tests with the shared record fixture as it is, made on demand by
 * the factory handed to the base class.
 */
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("QbPageFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("QBP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(quickbookspage, Setup)
#include "setup.moc"
