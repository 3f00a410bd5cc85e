/*
 * Answers device questions from function-local statics, so each scan runs at most once, on the
 * first call that needs it, and its answer stays until the process ends.
 */
#include "DeviceFeatures.h"

#include "LoadableModule.h"
#include "tools/printing/PrintEngine.h"

#include <QSysInfo>

#include <optional>

namespace {
std::optional<bool> &standInCamera()
{
    static std::optional<bool> camera;
    return camera;
}
} // namespace

bool DeviceFeatures::cameraAvailable()
{
    if (standInCamera().has_value())
        return *standInCamera();
    static const bool available = [] {
        // Qt Multimedia loads with the first scan, in the cameras module.
        const auto videoInputCount = reinterpret_cast<int (*)()>(
            LoadableModule::resolve(QStringLiteral("cameras"), "ferrowVideoInputCount"));
        // An unresolved entry point counts as no camera, and that answer is kept too.
        return videoInputCount && videoInputCount() > 0
            && QSysInfo::currentCpuArchitecture() != QLatin1String("i386");
    }();
    return available;
}

void DeviceFeatures::setCameraAvailable(bool available)
{
    standInCamera() = available;
}

bool DeviceFeatures::printerAvailable()
{
    static const bool available = !PrintEngine::instance()->printerNames().isEmpty();
    return available;
}
