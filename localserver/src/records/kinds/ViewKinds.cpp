#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// A read-only list of the records of `source` under `path`.
RecordKind viewOf(const std::vector<RecordKind> &kinds, const std::string &source, std::string path)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == source && !kind.owned; });
    RecordKind view;
    view.path = std::move(path);
    view.source = source;
    if (it != kinds.end()) {
        view.fields = it->fields;
        view.relations = it->relations;
        view.computed = it->computed;
        view.aliases = it->aliases;
        view.hints = it->hints;
        view.defaultSort = it->defaultSort;
    }
    return view;
}

} // namespace

std::vector<RecordKind> viewKinds(const std::vector<RecordKind> &kinds)
{
    std::vector<RecordKind> views;

    // The orders the accounting screen works on: delivered, invoiced,
    // completed and TONU ones.
    RecordKind accounting = viewOf(kinds, "orders", "orders-accounting");
    accounting.condition = { { "status",
        { { "$in",
            nlohmann::json::array(
                { nlohmann::json::array({ "'Delivered'", "'Invoiced'", "'Completed'", "'TONU'" }) }) } } } };
    // Its "customer" is the bill-to customer's name.
    for (RelationSpec &relation : accounting.relations)
        if (relation.name == "customer")
            relation.name = "customerRecord";
    for (ComputedSpec &computed : accounting.computed) {
        for (auto at = computed.expression.find("{customer."); at != std::string::npos;
             at = computed.expression.find("{customer.", at))
            computed.expression.replace(at, 10, "{customerRecord.");
    }
    accounting.computed.push_back({ "customer", FieldType::Text, "{customerRecord.name}", "Customer" });
    // What the invoice comes to: the total with accessorials, else the rate.
    accounting.computed.push_back(
        { "ordersTotal", FieldType::Number, "COALESCE({totalRate}, {rate}, 0)", "Orders total" });
    // The key names of the order's documents, as stored: "Invoice,BOL,POD".
    accounting.computed.push_back({ "filesTypes", FieldType::Text,
        "SELECT group_concat(f.\"type\") FROM \"rec_files\" f WHERE f.tenant_id = {tenant_id} AND "
        "f.\"ownerKind\" = 'orders' AND f.\"ownerId\" = {id} AND COALESCE(f.\"type\", '') <> ''",
        "Files" });
    views.push_back(std::move(accounting));

    // The trucks of the planning screen, with their week's calendar (the
    // planning screen fills it from the truck's orders).
    RecordKind planning = viewOf(kinds, "trucks", "trucks-planning");
    planning.computed.push_back({ "calendarItems", FieldType::Json, "json('[]')", "Calendar" });
    // The trucks near a zip code ("nearbyDate" names the day; the last known
    // place stands for it).
    planning.nearbyFilters = { { "", "nearbyZip", "nearbyRadius", "", "latitude", "longitude" } };
    views.push_back(std::move(planning));

    return views;
}

} // namespace localserver
