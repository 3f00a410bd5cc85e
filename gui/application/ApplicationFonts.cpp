#include "ApplicationFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <mutex>

void ApplicationFonts::add()
{
    static std::once_flag added;
    std::call_once(added, [] {
        // The build carries the system's own Roboto file, so where fontconfig
        // knows the face already the copy adds nothing but the scan of its
        // every glyph (a good part of the font set-up at start).
        if (QFontDatabase::styles(QStringLiteral("Roboto")).contains(QStringLiteral("Regular")))
            return;
        // The result is ignored: a font that cannot be added changes nothing.
        QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/Roboto-Regular.ttf"));
    });
}
