/*
 * Runs the preload steps in sequence on one thread, fonts first because the GUI thread waits for
 * them.
 */
#include "StartupPreload.h"

#include "ApplicationFonts.h"
#include "QmlPluginPreload.h"

#include <QFontDatabase>
#include <QImageReader>

std::thread StartupPreload::start()
{
    return std::thread([] {
        ApplicationFonts::add();
        QmlPluginPreload::load();
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}
