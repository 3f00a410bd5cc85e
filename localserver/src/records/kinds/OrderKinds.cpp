#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

RecordKind ordersKind()
{
    RecordKind orders;
    orders.path = "orders";
    orders.idsPerCompany = true; // the id is the company's own order number
    orders.fields = { indexed(required(text("orderNumber", "Order"))),
        indexed(field("customerId", FieldType::Integer, "Customer")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(text("status", "Status"), "Booked")),
        indexed(field("pickupDate", FieldType::Date, "Pickup")),
        field("deliveryDate", FieldType::Date, "Delivery"), text("pickupCity", "From"),
        text("deliveryCity", "To"), indexed(field("rate", FieldType::Number, "Rate")),
        field("miles", FieldType::Integer, "Miles"),
        withDefault(field("late", FieldType::Bool, "Late"), false), text("notes", "Notes"),
        field("bookedAt", FieldType::DateTime, "Booked at"),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        field("deliveryLocationId", FieldType::Integer, "Delivery location"),
        indexed(field("deliveredAt", FieldType::DateTime, "Delivered at")),
        field("preplanningRoutes", FieldType::Json, "Planned routes"),
        // The order groups the order belongs to (ids).
        field("groupIds", FieldType::Json, "Groups"),
        // The order record as the order page edits it.
        withDefault(text("type", "Type"), "General"), field("pickupId", FieldType::Integer, "Shipper"),
        field("coDriverId", FieldType::Integer, "Co-driver"),
        field("trailerId", FieldType::Integer, "Trailer"),
        indexed(field("carrierId", FieldType::Integer, "Carrier")),
        indexed(field("tenderId", FieldType::Integer, "Tender")),
        indexed(field("generalOrderId", FieldType::Integer, "General order")),
        field("planningUserId", FieldType::Integer, "Coordinator"),
        field("createdBy", FieldType::Integer, "Entered by"),
        field("invoicingCompanyId", FieldType::Integer, "Invoicing company"),
        field("billingPickupId", FieldType::Integer, "Blind shipper"),
        field("billingDeliveryId", FieldType::Integer, "Blind consignee"),
        field("orderGroupId", FieldType::Integer, "Default group"),
        field("orderGroups", FieldType::Json, "Groups"),
        field("driverGroups", FieldType::Json, "Driver groups"), text("externalNotes", "External notes"),
        text("dispatchNotes", "Dispatch notes"), text("equipmentType", "Equipment"),
        field("pallets", FieldType::Integer, "Pallets"), field("weight", FieldType::Integer, "Weight"),
        text("pieces", "Pieces"), text("seal", "Seal"), text("tarp", "Tarp"), text("hazMatType", "HazMat"),
        text("temperatureRange", "Temperature range"), text("billingMethod", "Billing method"),
        text("billingType", "Billing type"),
        field("fixedLoadedMiles", FieldType::Number, "Fixed loaded miles"),
        field("startPointLocationId", FieldType::Integer, "Start point"),
        field("startPointDate", FieldType::DateTime, "Start point date"),
        field("statusChangeDate", FieldType::DateTime, "Status changed"), text("holdReason", "Hold reason"),
        withDefault(field("powerOnly", FieldType::Bool, "Power only"), false),
        text("carrierDispatch", "Carrier dispatch"),
        // Written by the service's own paths only: the tracking request, the
        // shared link and the date the invoice goes to factoring.
        field("macropoint", FieldType::Json), text("trackingId"), text("trackingLink"),
        field("startTracking", FieldType::DateTime), field("endTracking", FieldType::DateTime),
        field("factoringScheduledDate", FieldType::DateTime) };
    // The order page (a new order's status and its author, a Quote's step to
    // Unassigned, its gross pay with "Orders: Edit Gross Pay", its billing
    // while the order is open or with "Orders: Edit Final Data": the kind's
    // rules), a rate confirmation's and a load board's new order (whose
    // loaded miles the rules leave to the service's count) and the fields of
    // the order form that addOrderStatusFields() describes. Its number,
    // truck, drivers, trailer and carrier (the connect, dispatch and bids'
    // roads), its LTL load, tender, hold, TONU, tracking, invoicing and mail,
    // its places, dates, miles and totals (recounted from its stops and
    // charges), its groups' ids and the lists' columns are the service's.
    declareWritable(orders,
        { "customerId", "status", "rate", "type", "pickupId", "deliveryLocationId", "planningUserId",
            "createdBy", "invoicingCompanyId", "billingPickupId", "billingDeliveryId", "orderGroupId",
            "orderGroups", "driverGroups", "externalNotes", "dispatchNotes", "equipmentType", "pallets",
            "weight", "pieces", "seal", "tarp", "hazMatType", "temperatureRange", "billingMethod",
            "billingType", "fixedLoadedMiles", "startPointLocationId", "startPointDate", "statusChangeDate",
            "powerOnly", "carrierDispatch", "loadNumber", "pickupNumber", "deliveryNumber", "commodity",
            "cargoValue", "payUnit", "temperatureMin", "temperatureMax", "loadedMiles", "loadBoardProviderId",
            "dispatched", "ltl", "shipperDateFrom", "shipperDateTo", "consigneeDateFrom", "consigneeDateTo",
            "bol", "loadedTrailer", "loadedTrailerReleased", "emptyTrailer", "emptyTrailerReleased",
            "carrierDriver", "carrierDriverPhone", "carrierTruck", "carrierTrailer", "invoiceNumber",
            "etaFreeDay" });
    // What the order's invoice bills: its rate and the charges billed to the
    // customer, recounted on every write of the order or of a charge.
    orders.counted = { "accessorialsTotal", "orderTotal", "totalRate" };
    orders.aliases = { { "billCustomerId", "customerId" }, { "deliveryId", "deliveryLocationId" } };
    orders.relations = { { "customer", "customers", "customerId" }, { "driver", "drivers", "driverId" },
        { "coDriver", "drivers", "coDriverId" }, { "truck", "trucks", "truckId" },
        { "trailer", "trailers", "trailerId" }, { "carrier", "carriers", "carrierId" },
        { "pickupLocation", "locations", "pickupId" },
        { "deliveryLocation", "locations", "deliveryLocationId" }, { "tender", "edi-tenders", "tenderId" } };
    orders.computed = { { "billCustomerName", FieldType::Text, "{customer.name}", "Bill customer" },
        { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
        // What an express code issued on the order takes from its driver:
        // whether the driver may draw advances and whom owner charges go to.
        { "driverAdvance", FieldType::Bool, "{driver.advance}", "Driver advance" },
        { "driverPayToOwnerId", FieldType::Integer, "{driver.payToOwnerId}", "Driver pay to owner" },
        { "orderTrucks", FieldType::Text, "{truck.unitNumber}", "Truck" },
        { "qBInvoiceRefNumber", FieldType::Text, "{invoiceNumber}", "Invoice #" },
        { "orderMargin", FieldType::Number, "COALESCE({rate}, 0) - COALESCE({payUnit}, 0)", "Margin" },
        // The days since the order was billed, as of the service's today.
        { "invoiceAge", FieldType::Text, "CAST(MAX(0, days_since({emailSentDate})) AS TEXT)", "Invoice Age" },
        { "pickupShortAddr", FieldType::Text, "{pickupLocation.city} || ', ' || {pickupLocation.state}",
            "Pickup address" },
        { "deliveryShortAddr", FieldType::Text, "{deliveryLocation.city} || ', ' || {deliveryLocation.state}",
            "Delivery address" } };
    orders.defaultRelations = { "customer" };
    // The orders search: pick-up and delivery within a radius of a saved
    // location or a zip code, and orders of any of the chosen groups.
    orders.nearbyFilters = { { "pickupLocationId", "pickupZip", "pickupRadius", "pickupZip", "", "" },
        { "deliveryLocationId", "deliveryZip", "deliveryRadius", "deliveryZip", "", "" } };
    orders.idListFilters = { { "groups", "groupIds" } };
    orders.counters = { { "files", "files", "" }, { "photos", "photos", "" }, { "stops", "stops", "" },
        { "ltls", "orders", "generalOrderId" }, { "charges", "charges", "" }, { "bids", "bids", "" },
        { "history", "history", "" }, { "movements", "movements", "" },
        { "extraPays", "driver-charges", "orderId" }, { "expressCodes", "express-codes", "orderId" } };
    orders.hints = { { HintSpec::Kind::Color, {}, { { "late", { { "$eq", true } } } }, "#ff9933" },
        { HintSpec::Kind::ToolTip, {}, { { "late", { { "$eq", true } } } }, "Delivery is late" },
        { HintSpec::Kind::Color, "rate", { { "rate", { { "$gte", 5000 } } } }, "#4caf50" } };
    orders.defaultSort = { "pickupDate||DESC" };
    // The orders search: pick-up and delivery within a radius of a saved
    // location or a zip code, and orders of any of the chosen groups.
    orders.nearbyFilters = { { "pickupLocationId", "pickupZip", "pickupRadius", "pickupZip", "", "" },
        { "deliveryLocationId", "deliveryZip", "deliveryRadius", "deliveryZip", "", "" } };
    orders.idListFilters = { { "groups", "orderGroups" } };
    orders.attachments = true;
    orders.children = { "movements", "stops", "charges", "bids", "history" };
    return orders;
}

// The calls of an order along its route; "type" and "status" are the key
// names of the client's stop enumerations.
RecordKind stopsKind()
{
    RecordKind stops;
    stops.path = "stops";
    stops.owned = true;
    stops.fields
        = { withDefault(text("type", "Type"), "Stop"), withDefault(text("status", "Status"), "Available"),
              field("locationId", FieldType::Integer, "Location"),
              field("ltlOrderId", FieldType::Integer, "LTL order"),
              field("tenderStopId", FieldType::Integer, "Tender stop"),
              field("scheduledDateFrom", FieldType::DateTime, "From"),
              field("scheduledDateTo", FieldType::DateTime, "To"),
              field("actualDateFrom", FieldType::DateTime, "Check in"),
              field("actualDateTo", FieldType::DateTime, "Check out"),
              field("priority", FieldType::Integer, "Priority"), text("stopNumber", "Stop #"),
              text("trailer", "Trailer"), text("comments", "Comments"),
              field("payUnit", FieldType::Number, "Gross pay") };
    // The stop form and the dispatch list (its gross pay with its right, a
    // Dispatched stop's arrival and departure with the dispatch right: the
    // kind's rules); the rest with addOrderLegFields(). A new stop names its
    // place in the order ("priority": the rate confirmation's and the load
    // board's orders send each stop's, the stop form leaves it to the route,
    // which puts it last); moving it later is the move actions'. Its links to
    // an LTL order, a paired stop and a tender stop are the actions'.
    declareWritable(stops,
        { "type", "status", "locationId", "scheduledDateFrom", "scheduledDateTo", "actualDateFrom",
            "actualDateTo", "priority", "stopNumber", "trailer", "comments", "payUnit" });
    stops.relations = { { "location", "locations", "locationId" } };
    stops.computed = { { "locationName", FieldType::Text, "{location.name}", "Location" },
        { "address", FieldType::Text,
            "{location.address} || ', ' || {location.city} || ', ' || {location.state}", "Address" } };
    stops.defaultSort = { "priority||ASC", "id||ASC" };
    return stops;
}

RecordKind bidsKind()
{
    RecordKind bids;
    bids.path = "bids";
    bids.owned = true;
    bids.fields = { field("carrierId", FieldType::Integer, "Carrier"),
        field("price", FieldType::Number, "Price"), withDefault(text("status", "Status"), "Unapproved"),
        text("comments", "Comments"), field("createdAt", FieldType::DateTime, "Created"),
        field("date", FieldType::DateTime, "Date"), field("createdBy", FieldType::Integer, "Entered by") };
    // The bid's form; its approval and who entered it when are the service's.
    declareWritable(bids, { "carrierId", "price", "comments" });
    bids.relations = { { "carrier", "carriers", "carrierId" } };
    bids.computed = { { "carrierName", FieldType::Text, "{carrier.name}", "Carrier" },
        { "userName", FieldType::Text, userNameOf("createdBy"), "User" } };
    bids.defaultSort = { "id||DESC" };
    return bids;
}

// What happened to an order, written by the service only.
RecordKind historyKind()
{
    RecordKind history;
    history.path = "history";
    history.owned = true;
    history.fields = { field("movementId", FieldType::Integer, "Movement"),
        field("date", FieldType::DateTime, "Date"), field("userId", FieldType::Integer, "User"),
        text("action", "Action"), text("comment", "Comment") };
    history.computed = { { "userName", FieldType::Text, userNameOf("userId"), "User/Driver" } };
    history.defaultSort = { "date||DESC", "id||DESC" };
    return history;
}

} // namespace

std::vector<RecordKind> orderKinds()
{
    std::vector<RecordKind> kinds;
    kinds.push_back(ordersKind());
    kinds.push_back(stopsKind());
    kinds.push_back(bidsKind());
    kinds.push_back(historyKind());
    return kinds;
}

} // namespace localserver
