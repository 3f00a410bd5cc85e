#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {

void addOrderStatusFields(std::vector<RecordKind> &kinds)
{
    const auto movements = std::find_if(
        kinds.begin(), kinds.end(), [](const RecordKind &k) { return k.path == "movements" && k.owned; });
    // The movement's own coordinator, for the order's movements table.
    if (movements != kinds.end() && !movements->computedField("coordinatorName"))
        movements->computed.push_back({ "coordinatorName", FieldType::Text,
            "SELECT u.\"name\" FROM \"rec_users\" u WHERE u.id = {coordinatorId} AND u.tenant_id = {tenant_id}",
            "Coordinator" });
    const auto trucks = std::find_if(
        kinds.begin(), kinds.end(), [](const RecordKind &k) { return k.path == "trucks" && !k.owned; });
    if (trucks == kinds.end() || trucks->computedField("connectTruckSearch"))
        return;
    // What the truck is found by when it is connected to an order: its unit
    // number and, when it has one, its driver ("101 - Ann Lee").
    trucks->computed.push_back({ "connectTruckSearch", FieldType::Text,
        "{unitNumber} || COALESCE(' - ' || (SELECT d.\"firstName\" || ' ' || d.\"lastName\" FROM "
        "\"rec_drivers\" d WHERE d.id = {driverId} AND d.tenant_id = {tenant_id}), '')",
        "Truck" });
}

} // namespace localserver
