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
        : RecordTestSetup("ShopFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("WO"));
        })
    {
        // A stand-in camera: the Documents tab offers "Capture Photo" on a
        // machine with a video input.
        DeviceFeatures::setCameraAvailable(true);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(workorder, Setup)
#include "setup.moc"
