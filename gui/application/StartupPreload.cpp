#include "StartupPreload.h"

#include "ApplicationFonts.h"

#include <QFontDatabase>
#include <QImageReader>

std::thread StartupPreload::start()
{
    return std::thread([] {
        ApplicationFonts::add();
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}
