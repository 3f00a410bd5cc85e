#pragma once

// What the machine offers the attachment pages, asked once per process: the
// device scans are slow and every record model and table asks.
class DeviceFeatures
{
public:
    DeviceFeatures() = delete;

    // At least one camera, on a processor the system does not name "i386".
    static bool cameraAvailable();
    // Answers cameraAvailable() from now on instead of the device scan: a
    // stand-in camera for machines without one (tests and screenshots).
    static void setCameraAvailable(bool available);
    // The system listed at least one printer.
    static bool printerAvailable();
};
