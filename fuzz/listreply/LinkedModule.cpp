// The fuzz target carries the simdjson module's code itself: the module's
// entry point is linked in, and this stands for the loading of the module.
#include "tools/http/lists/ListReplyReading.h"
#include "tools/platform/LoadableModule.h"

#include <cstring>

extern "C" const ListReplyReading *ferrowListReplyReading();

QFunctionPointer LoadableModule::resolve(const QString &name, const char *symbol)
{
    if (name == QLatin1String("simdjson") && std::strcmp(symbol, listReplyReadingEntryName) == 0)
        return reinterpret_cast<QFunctionPointer>(&ferrowListReplyReading);
    return nullptr;
}
