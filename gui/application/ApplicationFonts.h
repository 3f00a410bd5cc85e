#pragma once

// The program's two font files (the barcode face and Roboto).
class ApplicationFonts
{
public:
    ApplicationFonts() = delete;

    // Adds both fonts once; a later or concurrent call (from another
    // thread: QFontDatabase is thread-safe) waits until they are in. Needs
    // the QGuiApplication.
    static void add();
};
