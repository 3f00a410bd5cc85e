#include "ApplicationFonts.h"

#include <QFontDatabase>
#include <QString>

#include <mutex>

void ApplicationFonts::add()
{
    static std::once_flag added;
    std::call_once(added, [] {
        // Results are ignored: a font that cannot be added changes nothing.
        QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/code128.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/Roboto-Regular.ttf"));
    });
}
