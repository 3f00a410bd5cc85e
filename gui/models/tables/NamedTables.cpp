/*
 * Keeps one maker function for the whole program and forwards model requests to it; a later
 * install() replaces the earlier maker.
 */
#include "NamedTables.h"

namespace {

NamedTables::Maker &installedMaker()
{
    static NamedTables::Maker maker = nullptr;
    return maker;
}

} // namespace

void NamedTables::install(Maker maker)
{
    installedMaker() = maker;
}

TableModel *NamedTables::model(const QString &name, QObject *parent)
{
    const Maker maker = installedMaker();
    return maker ? maker(name, parent) : nullptr;
}
