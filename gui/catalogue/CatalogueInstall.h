#pragma once

// Hands the catalogue in to the models that need a window or a list by
// name: NamedTables makes tables with TablesFactory, KnownWindows asks
// EditFactory. The program calls install() once at start, before the first
// model is made.
class CatalogueInstall
{
public:
    static void install();
};
