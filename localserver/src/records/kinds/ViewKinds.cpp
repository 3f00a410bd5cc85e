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

// A read-only list of the records of the owned kind `source` that records
// of `ownerKind` keep, under `path`; `computed` comes first and hides the
// source's fields of the same names.
RecordKind ownedView(const std::vector<RecordKind> &kinds, const std::string &source, std::string path,
    const std::string &ownerKind, std::vector<ComputedSpec> computed)
{
    const auto owned = std::find_if(
        kinds.begin(), kinds.end(), [&](const RecordKind &kind) { return kind.path == source && kind.owned; });
    RecordKind view;
    view.path = std::move(path);
    view.source = source;
    view.computed = std::move(computed);
    const auto hidden = [&view](const std::string &name) { return view.computedField(name) != nullptr; };
    if (owned != kinds.end()) {
        for (const FieldSpec &field : owned->fields)
            if (!hidden(field.name))
                view.fields.push_back(field);
        for (const ComputedSpec &more : owned->computed)
            if (!hidden(more.name))
                view.computed.push_back(more);
        view.relations = owned->relations;
        view.aliases = owned->aliases;
    }
    view.fields.push_back({ "ownerKind", FieldType::Text, {}, false, true, true });
    view.fields.push_back({ "ownerId", FieldType::Integer, {}, false, true, true });
    view.computed.push_back({ "keptBy", FieldType::Text, "{ownerKind}", "Kept by" });
    view.condition = { { "keptBy", { { "$eq", ownerKind } } } };
    view.defaultSort = { "id||DESC" };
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
    // The truck's last order, as the Last Order column opens it (by its id):
    // the latest planned pickup of its own orders, not void and no quote.
    planning.computed.push_back({ "lastOrder", FieldType::Text,
        "SELECT CAST(o.id AS TEXT) FROM \"rec_orders\" o WHERE o.tenant_id = {tenant_id} AND o.\"truckId\" = {id} "
        "AND COALESCE(o.\"status\", '') NOT IN ('Void', 'Quote') ORDER BY o.\"pickupDate\" DESC, o.id DESC LIMIT 1",
        "Last Order" });
    // The truck's last movement, where its latest leg (the one that ends
    // last, of its orders not void and no quote) goes from and to:
    // "Green Bay, WI - Chicago, IL". Its order is the truck's
    // lastMovementOrderId, which the Last Movement column opens.
    planning.computed.push_back({ "lastMovement", FieldType::Text,
        "SELECT NULLIF(trim(COALESCE(m.\"origin\", '') || ' - ' || COALESCE(m.\"destination\", ''), ' -'), '') "
        "FROM rec_movements m JOIN \"rec_orders\" o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
        "WHERE m.tenant_id = {tenant_id} AND m.\"ownerKind\" = 'orders' AND m.\"truckId\" = {id} "
        "AND COALESCE(o.\"status\", '') NOT IN ('Void', 'Quote') "
        "ORDER BY m.\"dateTo\" DESC, m.id DESC LIMIT 1",
        "Last Movement" });
    // The driver's phone, and the newest message of the driver's
    // conversation: the direct chat with the driver or the text messages
    // (the Phone and Last Message columns open the one it came by).
    planning.computed.push_back({ "phone", FieldType::Text,
        "SELECT d.\"phone\" FROM \"rec_drivers\" d WHERE d.id = {driverId} AND d.tenant_id = {tenant_id}",
        "Phone" });
    const auto newest = [](const std::string &column) {
        return "SELECT x." + column
            + " FROM (SELECT m.body AS body, 1 AS chat, strftime('%Y-%m-%dT%H:%M:%fZ', m.createdDate / 1000.0, "
              "'unixepoch') AS at, m.id AS seq FROM chat_messages m JOIN chat_channels c ON c.id = m.channel "
              "AND c.type = 'DM' AND c.tenant = {tenant_id} WHERE EXISTS (SELECT 1 FROM chat_members cm WHERE "
              "cm.channel = c.id AND cm.driverId = {driverId}) "
              "UNION ALL SELECT t.\"body\", 0, t.\"dateCreated\", t.id FROM \"rec_text_messages\" t WHERE "
              "t.tenant_id = {tenant_id} AND t.\"driverId\" = {driverId} AND t.\"dateCreated\" IS NOT NULL) x "
              "ORDER BY x.at DESC, x.chat DESC, x.seq DESC LIMIT 1";
    };
    planning.computed.push_back({ "lastMessage", FieldType::Text, newest("body"), "Last Message" });
    planning.computed.push_back({ "isLastMessageFromChat", FieldType::Bool,
        "COALESCE((" + newest("chat") + "), 0)", "Last message by chat" });
    // The trucks near a zip code ("nearbyDate" names the day; the last known
    // place stands for it).
    planning.nearbyFilters = { { "", "nearbyZip", "nearbyRadius", "", "latitude", "longitude" } };
    views.push_back(std::move(planning));

    // Every driver's recurring charges in one list: the charges each driver
    // keeps (a driver page writes them under the driver), with the driver's
    // name. A row opens the charge itself ("driver-recurring-charges/<id>").
    RecordKind driverCharges = ownedView(kinds, "recurring-charges", "driver-recurring-charges", "drivers",
        { { "driverId", FieldType::Integer, "{ownerId}", "Driver" },
            { "driverName", FieldType::Text,
                "SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), '')"
                " FROM \"rec_drivers\" d WHERE d.id = {ownerId} AND d.tenant_id = {tenant_id}",
                "Driver" } });
    // A leasing or reefer charge keeps no rate of its own: each pay run works
    // it out from its fixed charge and its rate per mile or engine hour.
    const nlohmann::json perMile = { { "subtype",
        { { "$in",
            nlohmann::json::array({ nlohmann::json::array(
                { "'EquipmentLeasingMiles'", "'EquipmentLeasingOdometer'" }) }) } } } };
    driverCharges.hints = { { HintSpec::Kind::ToolTip, "rate", perMile,
                                "Worked out in each pay run: the fixed charge plus the rate per mile" },
        { HintSpec::Kind::ToolTip, "rate",
            { { "subtype",
                { { "$in", nlohmann::json::array({ nlohmann::json::array({ "'Reefer'" }) }) } } } },
            "Worked out in each pay run: the fixed charge plus the rate per engine hour" } };
    views.push_back(std::move(driverCharges));

    // Every driver's one-time charges in one list: the charges each driver
    // keeps (a driver page, an order's extra pay and accessorials, a claim
    // and a maintenance write them under the driver, where the driver's pay
    // runs read them), with the driver's name and who made each. An order's
    // Extra Pay tab lists these by their order. A charge's invoicing company
    // is its expense account's, else its own, else its order's.
    views.push_back(ownedView(kinds, "charges", "driver-charges", "drivers",
        { { "driverId", FieldType::Integer, "{ownerId}", "Driver" },
            { "invoicingCompany", FieldType::Text,
                "SELECT c.\"name\" FROM \"rec_companies\" c WHERE c.tenant_id = {tenant_id} AND c.id = COALESCE("
                "(SELECT a.\"companyId\" FROM \"rec_accounts\" a WHERE a.id = {accountId} AND a.tenant_id = "
                "{tenant_id}), {companyId}, (SELECT o.\"invoicingCompanyId\" FROM \"rec_orders\" o WHERE o.id = "
                "{orderId} AND o.tenant_id = {tenant_id}))",
                "Invoicing company" },
            { "driverName", FieldType::Text,
                "SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), "
                "'')"
                " FROM \"rec_drivers\" d WHERE d.id = {ownerId} AND d.tenant_id = {tenant_id}",
                "Driver" },
            { "createdByName", FieldType::Text,
                "SELECT NULLIF(trim(u.first_name || ' ' || u.last_name), '') FROM \"rec_changes_logs\" l"
                " JOIN users u ON u.id = l.\"UserID\" WHERE l.tenant_id = {tenant_id}"
                " AND l.\"TableName\" = 'charges' AND l.\"RecordID\" = {id} AND l.\"Action\" = 'I'"
                " ORDER BY l.id LIMIT 1",
                "Created by" } }));

    // Every staff user's one-time charges in one list: the charges each user
    // keeps (the user page writes them under the user), with the user and
    // the expense account each books to. A staff settlement's charges are
    // these by their user.
    views.push_back(ownedView(kinds, "charges", "user-charges", "users",
        { { "userId", FieldType::Integer, "{ownerId}", "User" },
            { "userName", FieldType::Text,
                "SELECT u.\"name\" FROM \"rec_users\" u WHERE u.id = {ownerId} AND u.tenant_id = {tenant_id}",
                "User" },
            { "expenseAccount", FieldType::Text,
                "COALESCE((SELECT a.\"name\" FROM \"rec_accounts\" a WHERE a.id = {accountId} AND a.tenant_id = "
                "{tenant_id}), NULLIF({expenseAccountName}, ''))",
                "Expense account" } }));

    // Every order's movements in one list (their order's number, status and
    // company come with the movements themselves).
    views.push_back(ownedView(kinds, "movements", "movements", "orders", {}));

    return views;
}

// A view over records kept under their owners takes what was described of
// them after it was made.
void completeOwnedViews(std::vector<RecordKind> &kinds)
{
    for (RecordKind &view : kinds) {
        if (!view.isView())
            continue;
        const auto topLevel = std::find_if(kinds.begin(), kinds.end(),
            [&](const RecordKind &kind) { return kind.path == view.source && !kind.owned && !kind.isView(); });
        const auto owned = std::find_if(kinds.begin(), kinds.end(),
            [&](const RecordKind &kind) { return kind.path == view.source && kind.owned; });
        if (topLevel != kinds.end() || owned == kinds.end())
            continue;
        const RecordKind source = *owned;
        const auto named = [&view](const std::string &name) {
            return view.field(name) || view.computedField(name) || view.relation(name) || view.alias(name);
        };
        for (const FieldSpec &field : source.fields)
            if (!named(field.name))
                view.fields.push_back(field);
        // What the source computes, the view computes too (its list fields
        // were stored fields when it was made).
        for (const ComputedSpec &computed : source.computed) {
            std::erase_if(view.fields, [&](const FieldSpec &field) { return field.name == computed.name; });
            if (!named(computed.name))
                view.computed.push_back(computed);
        }
        for (const RelationSpec &relation : source.relations)
            if (!named(relation.name))
                view.relations.push_back(relation);
        for (const AliasSpec &alias : source.aliases)
            if (!named(alias.name))
                view.aliases.push_back(alias);
    }
}

} // namespace localserver
