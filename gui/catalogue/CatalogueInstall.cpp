/*
 * Registers factory functions as callbacks, so that NamedTables and KnownWindows resolve names
 * through TablesFactory and EditFactory.
 */
#include "CatalogueInstall.h"

#include "EditFactory.h"
#include "TablesFactory.h"
#include "models/dashboard/KnownWindows.h"
#include "models/tables/NamedTables.h"

void CatalogueInstall::install()
{
    NamedTables::install(
        [](const QString &name, QObject *parent) { return TablesFactory::model(name, parent); });
    KnownWindows::install(&EditFactory::hasWindowPage, &EditFactory::hasTable, &EditFactory::hasPage);
}
