#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *planningFieldsKindAt(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto kind = std::find_if(
        kinds.begin(), kinds.end(), [&](const RecordKind &k) { return k.path == path && !k.owned; });
    return kind == kinds.end() ? nullptr : &*kind;
}

bool planningFieldsDescribes(const RecordKind &kind, const std::string &name)
{
    return kind.field(name) || kind.computedField(name) || kind.alias(name);
}

} // namespace

void addPlanningFields(std::vector<RecordKind> &kinds)
{
    if (RecordKind *orders = planningFieldsKindAt(kinds, "orders")) {
        // The kinds of the order's documents, for the planning screen's
        // Files column: "POD,BOL". Looked for first: the distinct kinds need
        // a temporary table, which an order without documents spares.
        if (!planningFieldsDescribes(*orders, "fileTypes")) {
            const std::string typed = " FROM \"rec_files\" f WHERE f.tenant_id = {tenant_id} AND f.\"ownerKind\" = "
                                      "'orders' AND f.\"ownerId\" = {id} AND COALESCE(f.\"type\", '') <> ''";
            orders->computed.push_back({ "fileTypes", FieldType::Text,
                "SELECT CASE WHEN EXISTS (SELECT 1" + typed + ") THEN (SELECT group_concat(DISTINCT f.\"type\")"
                    + typed + ") END",
                "Files" });
        }
    }
    if (RecordKind *trucks = planningFieldsKindAt(kinds, "trucks")) {
        if (!planningFieldsDescribes(*trucks, "driverPhone"))
            trucks->computed.push_back({ "driverPhone", FieldType::Text,
                "SELECT d.\"phone\" FROM \"rec_drivers\" d WHERE d.id = {driverId} AND d.tenant_id = "
                "{tenant_id}",
                "Driver's phone" });
        // The order the truck moved for last: the order of its latest leg
        // (the one that ends last, not void and no quote), else its latest
        // planned pickup.
        if (!planningFieldsDescribes(*trucks, "lastMovementOrderId"))
            trucks->computed.push_back({ "lastMovementOrderId", FieldType::Integer,
                "SELECT COALESCE((SELECT m.\"ownerId\" FROM rec_movements m JOIN \"rec_orders\" o ON o.id = "
                "m.\"ownerId\" AND o.tenant_id = m.tenant_id WHERE m.tenant_id = {tenant_id} AND m.\"ownerKind\" = "
                "'orders' AND m.\"truckId\" = {id} AND COALESCE(o.\"status\", '') NOT IN ('Void', 'Quote') ORDER BY "
                "m.\"dateTo\" DESC, m.id DESC LIMIT 1), (SELECT o.id FROM \"rec_orders\" o WHERE o.tenant_id = "
                "{tenant_id} AND o.\"truckId\" = {id} ORDER BY o.\"pickupDate\" DESC, o.id DESC LIMIT 1))",
                "Last movement order" });
    }
    // The load boards a company posts its trucks to ("DAT", "TruckStop").
    if (RecordKind *companies = planningFieldsKindAt(kinds, "companies"))
        if (!planningFieldsDescribes(*companies, "loadBoardProviders"))
            companies->fields.push_back(field("loadBoardProviders", FieldType::Json, "Load boards"));
}

} // namespace localserver
