#include "ApplicationFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace {
std::atomic<bool> applicationFontsAdded { false };
} // namespace

void ApplicationFonts::add()
{
    static std::once_flag added;
    std::call_once(added, [] {
        // The build carries the system's own Roboto file, so where fontconfig
        // knows the face already the copy adds nothing but the scan of its
        // every glyph (a good part of the font set-up at start).
        if (!QFontDatabase::styles(QStringLiteral("Roboto")).contains(QStringLiteral("Regular"))) {
            // The result is ignored: a font that cannot be added changes nothing.
            QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/Roboto-Regular.ttf"));
        }
        applicationFontsAdded.store(true, std::memory_order_release);
    });
}

bool ApplicationFonts::isAdded()
{
    return applicationFontsAdded.load(std::memory_order_acquire);
}
