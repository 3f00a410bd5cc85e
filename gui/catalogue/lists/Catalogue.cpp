/*
 * Gathers the list tables of seven areas and answers lookups by id from a hash built once, on the
 * first find(), while ids() walks the areas again in the order of the array.
 */
#include "Catalogue.h"

#include <QHash>

namespace catalogue {
namespace {

constexpr std::span<const Entry> (*areas[])() = { ordersTables, fleetTables, partnersTables, safetyTables,
    shopTables, accountingTables, administrationTables };

const QHash<QString, const Entry *> &byId()
{
    static const QHash<QString, const Entry *> all = [] {
        QHash<QString, const Entry *> out;
        for (auto area : areas) {
            // The hash keeps the address of each entry, so the spans must refer to storage that
            // outlives it. If two entries share an id, insert() keeps the later one, while ids()
            // lists both.
            for (const Entry &entry : area())
                out.insert(QLatin1StringView(entry.id), &entry);
        }
        return out;
    }();
    return all;
}

} // namespace

const Entry *find(const QString &id)
{
    return byId().value(id, nullptr);
}

QStringList ids()
{
    QStringList out;
    for (auto area : areas) {
        for (const Entry &entry : area())
            out.append(QLatin1StringView(entry.id));
    }
    return out;
}

} // namespace catalogue
