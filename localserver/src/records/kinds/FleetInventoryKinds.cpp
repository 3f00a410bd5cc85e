/*
 * Declares the equipment and odometer records kept under a driver or truck, and ties them to their
 * owners. One function builds the two owned kinds; the other edits a list of kinds in place,
 * giving drivers and trucks the matching child names and counters. An owner not yet in that list
 * gets nothing, so the list must be filled first.
 */
#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {

std::vector<RecordKind> fleetInventoryKinds()
{
    std::vector<RecordKind> kinds;

    // Equipment issued to a driver or kept on a truck ("drivers/<id>/inventory",
    // "trucks/<id>/inventory").
    RecordKind inventory;
    inventory.path = "inventory";
    inventory.owned = true;
    inventory.fields = { indexed(required(field("date", FieldType::Date, "Date"))),
        indexed(required(text("name", "Name"))),
        withDefault(field("quantity", FieldType::Integer, "Quantity"), 1), text("comments", "Comments") };
    // The inventory tab's form.
    declareWritable(inventory, { "date", "name", "quantity", "comments" });
    inventory.defaultSort = { "date||DESC" };
    kinds.push_back(std::move(inventory));

    // The odometer readings of a truck ("trucks/<id>/odometers").
    RecordKind odometers;
    odometers.path = "odometers";
    odometers.owned = true;
    odometers.fields = { indexed(required(field("date", FieldType::DateTime, "Date"))),
        withDefault(field("odometer", FieldType::Integer, "Odometer"), 0), text("comments", "Comments") };
    // The odometer tab's form.
    declareWritable(odometers, { "date", "odometer", "comments" });
    odometers.defaultSort = { "date||DESC" };
    kinds.push_back(std::move(odometers));

    return kinds;
}

void addFleetInventoryTabs(std::vector<RecordKind> &kinds)
{
    // Child and counter are checked apart, so a repeated call adds no duplicates and a tab listed
    // without a counter still gets one.
    const auto add = [](RecordKind &owner, const char *tab) {
        if (std::find(owner.children.begin(), owner.children.end(), tab) == owner.children.end())
            owner.children.push_back(tab);
        if (!owner.counter(tab))
            owner.counters.push_back({ tab, tab, "" });
    };
    for (RecordKind &kind : kinds) {
        // An owned kind's path leaves out its owner, as "inventory" does, so the path alone would
        // not prove a top-level kind.
        if (kind.owned)
            continue;
        if (kind.path == "drivers")
            add(kind, "inventory");
        if (kind.path == "trucks") {
            add(kind, "inventory");
            add(kind, "odometers");
        }
    }
}

} // namespace localserver
