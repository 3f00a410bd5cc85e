#include "records/kinds/Kinds.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

RecordKind *orderLegFieldsKindAt(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto it
        = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind &k) { return k.path == path; });
    return it == kinds.end() ? nullptr : &*it;
}

bool orderLegFieldsSameIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Adds the fields a kind does not describe yet (as a field or another name of
// one); those it has stay as they are. Column names ignore case, so a field
// the kind spells otherwise ("generalOrderID") is answered under this
// spelling too, as another name of it.
void orderLegFieldsAddMissing(RecordKind &kind, const std::vector<FieldSpec> &fields)
{
    for (const FieldSpec &f : fields) {
        if (kind.field(f.name) || kind.alias(f.name))
            continue;
        const auto spelled = std::find_if(kind.fields.begin(), kind.fields.end(),
            [&](const FieldSpec &known) { return orderLegFieldsSameIgnoringCase(known.name, f.name); });
        if (spelled != kind.fields.end())
            kind.aliases.push_back({ f.name, spelled->name });
        else
            kind.fields.push_back(f);
    }
}

FieldSpec orderLegFieldsKey(const char *name, const char *label)
{
    return indexed(field(name, FieldType::Integer, label));
}

} // namespace

void addOrderLegFields(std::vector<RecordKind> &kinds)
{
    RecordKind *orders = orderLegFieldsKindAt(kinds, "orders");
    if (!orders)
        return;
    if (!orderLegFieldsKindAt(kinds, "stops")) {
        RecordKind stops;
        stops.path = "stops";
        stops.owned = true;
        stops.defaultSort = { "priority||ASC", "id||ASC" };
        kinds.push_back(std::move(stops));
        orders = orderLegFieldsKindAt(kinds, "orders");
    }
    if (!orderLegFieldsKindAt(kinds, "history")) {
        // What happened to an order, written by the server alone.
        RecordKind history;
        history.path = "history";
        history.owned = true;
        history.authorStamps = true;
        history.fields = { text("action", "Action"), text("description", "Description"),
            field("userId", FieldType::Integer, "User"), text("userEmail", "User e-mail"),
            field("date", FieldType::DateTime, "Date"),
            field("createdById", FieldType::Integer, "Created by") };
        history.defaultSort = { "id||DESC" };
        kinds.push_back(std::move(history));
        orders = orderLegFieldsKindAt(kinds, "orders");
    }
    for (const char *child : { "stops", "movements", "history" })
        if (std::find(orders->children.begin(), orders->children.end(), child) == orders->children.end())
            orders->children.push_back(child);

    // What an order made from a rate confirmation carries.
    orderLegFieldsAddMissing(*orders,
        { indexed(text("loadNumber", "Load number")), text("pickupNumber", "Pickup numbers"),
            text("deliveryNumber", "Delivery numbers"), text("commodity", "Commodity"),
            text("equipmentType", "Equipment"), field("weight", FieldType::Number, "Weight"),
            field("pallets", FieldType::Integer, "Pallets"), text("pieces", "Pieces"),
            field("cargoValue", FieldType::Number, "Cargo value"),
            field("payUnit", FieldType::Number, "Gross pay"), text("temperatureMin", "Temperature from"),
            text("temperatureMax", "Temperature to"), field("loadedMiles", FieldType::Number, "Loaded miles"),
            orderLegFieldsKey("billCustomerId", "Bill to"),
            orderLegFieldsKey("invoicingCompanyId", "Invoicing company"),
            text("billingMethod", "Billing method"), text("billingType", "Billing type"),
            orderLegFieldsKey("pickupId", "Shipper"), field("pickupFrom", FieldType::DateTime, "Pickup from"),
            field("pickupTo", FieldType::DateTime, "Pickup to"),
            field("deliveryFrom", FieldType::DateTime, "Delivery from"),
            field("deliveryTo", FieldType::DateTime, "Delivery to") });
    // An order made from a load-board load names the account it was booked through.
    orderLegFieldsAddMissing(*orders, { orderLegFieldsKey("loadBoardProviderId", "Load board account") });

    // Trailers may be dropped at drop-and-hook locations (where the company limits drops).
    if (RecordKind *locations = orderLegFieldsKindAt(kinds, "locations"))
        orderLegFieldsAddMissing(
            *locations, { withDefault(field("dropAndHook", FieldType::Bool, "Drop and hook"), false) });

    // A stop of an order: where and when the truck calls, and what for.
    orderLegFieldsAddMissing(*orderLegFieldsKindAt(kinds, "stops"),
        { withDefault(text("type", "Type"), "Stop"), withDefault(text("status", "Status"), "Available"),
            field("scheduledDateFrom", FieldType::DateTime, "From"),
            field("scheduledDateTo", FieldType::DateTime, "To"),
            field("actualDateFrom", FieldType::DateTime, "Arrived"),
            field("actualDateTo", FieldType::DateTime, "Departed"),
            orderLegFieldsKey("locationId", "Location"), orderLegFieldsKey("pairedStopId", "Paired stop"),
            orderLegFieldsKey("ltlOrderId", "LTL order"), orderLegFieldsKey("tenderStopId", "Tender stop"),
            text("trailer", "Trailer"), text("stopNumber", "Stop number"), text("lateReason", "Late reason"),
            text("additionalDetails", "Late details"), text("comments", "Comments"),
            withDefault(field("dropPayUnit", FieldType::Number, "Gross pay"), 0),
            withDefault(field("priority", FieldType::Integer, "Priority"), 0) });

    // The stop form's late reason and an LTL drop's pay.
    declareWritable(
        *orderLegFieldsKindAt(kinds, "stops"), { "lateReason", "additionalDetails", "dropPayUnit" });
    // A movement: one leg, loaded or empty, with who drives it and its pay.
    orderLegFieldsAddMissing(*orderLegFieldsKindAt(kinds, "movements"),
        { withDefault(text("status", "Status"), "Loaded"), orderLegFieldsKey("truckId", "Truck"),
            orderLegFieldsKey("trailerId", "Trailer"), orderLegFieldsKey("driverId", "Driver"),
            orderLegFieldsKey("coDriverId", "Co-driver"), orderLegFieldsKey("carrierId", "Carrier"),
            orderLegFieldsKey("coordinatorId", "Coordinator"), orderLegFieldsKey("locationId", "Origin"),
            orderLegFieldsKey("locationEndId", "Destination"), orderLegFieldsKey("orderStopId", "Start stop"),
            orderLegFieldsKey("orderStopEndId", "End stop"), field("dateFrom", FieldType::DateTime, "Start"),
            field("dateTo", FieldType::DateTime, "End"),
            withDefault(field("distance", FieldType::Number, "Distance"), 0),
            withDefault(field("payUnit", FieldType::Number, "Gross pay"), 0),
            withDefault(field("priority", FieldType::Integer, "Priority"), 0),
            field("driverGroups", FieldType::Json, "Driver groups"),
            orderLegFieldsKey("generalOrderId", "LTL order"),
            field("milesPerState", FieldType::Json, "Miles per state"),
            field("pointDistance", FieldType::Number, "Point distance"), text("polyline", "Polyline"),
            orderLegFieldsKey("driverSettlementId", "Driver settlement"),
            withDefault(text("settlementDriverSkipped", "Driver skip mark"), "NoSkip"),
            orderLegFieldsKey("coDriverSettlementId", "Co-driver settlement"),
            withDefault(text("settlementCoDriverSkipped", "Co-driver skip mark"), "NoSkip"),
            orderLegFieldsKey("carrierSettlementId", "Carrier settlement"),
            withDefault(text("settlementCarrierSkipped", "Carrier skip mark"), "NoSkip") });
    // The route the movement form measured to a leg's new origin.
    declareWritable(
        *orderLegFieldsKindAt(kinds, "movements"), { "milesPerState", "pointDistance", "polyline" });

    // What an order, its stops and its movements held before their dispatch,
    // which its roll back gives back (orders/DispatchPlan.h).
    for (const char *kind : { "orders", "stops", "movements" })
        orderLegFieldsAddMissing(
            *orderLegFieldsKindAt(kinds, kind), { internal(field("planBeforeDispatch", FieldType::Json)) });
}

} // namespace localserver
