/*
 * Runs the inspections QML tests on a plain RecordFixture, which the factory handed to the base
 * makes from a session and "VI".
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
        : RecordTestSetup("InspectionFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("VI"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(inspections, Setup)
#include "setup.moc"
