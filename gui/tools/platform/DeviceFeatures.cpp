#include "DeviceFeatures.h"

#include "tools/printing/PrintEngine.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QSysInfo>

bool DeviceFeatures::cameraAvailable()
{
    static const bool available = !QMediaDevices::videoInputs().isEmpty()
        && QSysInfo::currentCpuArchitecture() != QLatin1String("i386");
    return available;
}

bool DeviceFeatures::printerAvailable()
{
    static const bool available = !PrintEngine::instance()->printerNames().isEmpty();
    return available;
}
