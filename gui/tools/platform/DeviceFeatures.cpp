#include "DeviceFeatures.h"

#include "tools/printing/PrintEngine.h"

#include <QCameraDevice>
#include <QMediaDevices>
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
    static const bool available = !QMediaDevices::videoInputs().isEmpty()
        && QSysInfo::currentCpuArchitecture() != QLatin1String("i386");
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
