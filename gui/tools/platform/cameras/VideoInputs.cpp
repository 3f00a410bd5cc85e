// The camera scan of DeviceFeatures, with Qt Multimedia (and PulseAudio and
// the codecs it brings), in a module that loads with the first scan.
#include <QCameraDevice>
#include <QMediaDevices>

extern "C" Q_DECL_EXPORT int ferrowVideoInputCount()
{
    return int(QMediaDevices::videoInputs().size());
}
