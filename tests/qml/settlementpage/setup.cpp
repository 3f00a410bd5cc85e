/*
 * Hands the base setup a name and a callback, so the plain record fixture is built only once a
 * session exists to back it.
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
        : RecordTestSetup("SettlementFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("SP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(settlementpage, Setup)
#include "setup.moc"
