#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/platform/DeviceFeatures.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("StockFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("ST"));
        })
    {
        // A stand-in camera: the Documents tab offers "Capture Photo" on a
        // machine with a video input.
        DeviceFeatures::setCameraAvailable(true);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(stock, Setup)
#include "setup.moc"
