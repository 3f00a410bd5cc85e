/*
 * Resolves the printing module's entry point once per process and keeps the result, so a failed
 * load is not tried again.
 */
#include "PrintingModule.h"

#include "tools/platform/LoadableModule.h"

const PrintingModule *PrintingModule::instance()
{
    static const PrintingModule *const loaded = [] {
        const auto entry = reinterpret_cast<PrintingModuleEntry>(
            LoadableModule::resolve(QStringLiteral("printing"), printingModuleEntryName));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}
