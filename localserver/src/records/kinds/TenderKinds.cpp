#include "records/kinds/Kinds.h"

#include <cctype>

namespace localserver {

std::vector<RecordKind> tenderKinds()
{
    // Load tenders received through EDI, listed by state (-1: all).
    RecordKind tenders;
    tenders.path = "edi-tenders";
    // The hub brings them in and their answers change them; the operator of
    // the tenders page deletes those he is done with.
    tenders.clientRemoves = true;
    // "status" is stored as its number (Available 0, Canceled 1, Updated 4),
    // which the lists show; a tender read answers it as its key name.
    tenders.fields = { indexed(withDefault(field("status", FieldType::Integer, "Status"), 0)),
        withDefault(field("accepted", FieldType::Bool, "Accepted"), false),
        withDefault(field("rejected", FieldType::Bool, "Rejected"), false), text("loadNumber", "Load number"),
        // The EDI partnership the tender came through (its record id).
        field("partnershipId", FieldType::Integer, "Partnership"),
        // What the trading partner notes on the tender; its answers carry them.
        field("warnings", FieldType::Json, "Partner warnings"),
        field("offerDate", FieldType::DateTime, "Offer date"),
        field("offerExpiration", FieldType::DateTime, "Offer expiration"),
        field("pickupDateFrom", FieldType::DateTime, "Pickup from"),
        field("pickupDateTo", FieldType::DateTime, "Pickup to"),
        field("deliveryDateFrom", FieldType::DateTime, "Delivery from"),
        field("deliveryDateTo", FieldType::DateTime, "Delivery to"),
        // The shipper's and the consignee's saved locations.
        field("pickupId", FieldType::Integer, "Shipper"),
        field("deliveryId", FieldType::Integer, "Consignee"), text("bolNumber", "BOL number"),
        text("pickupNumber", "Pickup number"), text("deliveryNumber", "Delivery number"),
        text("seal", "Seal"), text("equipmentType", "Equipment"), text("trailerNumber", "Trailer number"),
        field("rate", FieldType::Number, "Rate"), field("loadedMiles", FieldType::Number, "Loaded miles"),
        field("weight", FieldType::Integer, "Weight"), field("pieces", FieldType::Integer, "Pieces"),
        field("pallets", FieldType::Integer, "Pallets"),
        field("trailerLength", FieldType::Integer, "Trailer length"),
        field("trailerHeight", FieldType::Integer, "Trailer height"),
        field("trailerWidth", FieldType::Integer, "Trailer width"),
        withDefault(field("powerOnly", FieldType::Bool, "Power only"), false), text("comments", "Comments"),
        field("invoicingCompanyId", FieldType::Integer, "Invoicing company"),
        field("billCustomerId", FieldType::Integer, "Bill-to customer"),
        // The stops as the partner sent them: [{"id", "type" (Pickup or
        // Delivery), "locationId", "name", "address", "city", "state", "zip",
        // "dateFrom", "dateTo"}], in route order.
        field("stops", FieldType::Json, "Stops") };
    tenders.relations
        = { { "shipper", "locations", "pickupId" }, { "consignee", "locations", "deliveryId" } };
    // The lists show the parties' places.
    for (const char *party : { "shipper", "consignee" })
        for (const char *part : { "name", "city", "state", "zip", "country" }) {
            std::string name = std::string(party) + char(std::toupper(part[0])) + (part + 1);
            tenders.computed.push_back(
                { std::move(name), FieldType::Text, "{" + std::string(party) + "." + part + "}", {} });
        }
    tenders.computed.push_back({ "customerName", FieldType::Text, "{billCustomer.name}", "Customer" });
    tenders.computed.push_back(
        { "invoicingCompanyName", FieldType::Text, "{invoicingCompany.name}", "Invoicing company" });
    tenders.relations.push_back({ "billCustomer", "customers", "billCustomerId" });
    tenders.relations.push_back({ "invoicingCompany", "companies", "invoicingCompanyId" });
    // The lists' "status" item is the state the client shows (0 Available,
    // 1 Canceled, 2 Accepted, 3 Rejected, 4 Updated, 5 Expired); only
    // Canceled and Updated are a stored status, the others come with the
    // list's search.
    tenders.queryFilters = { { "status", "status", { "-1", "0", "2", "3", "5" } } };
    tenders.defaultSort = { "id||ASC" };

    // Tenders the partners hold for the company until the service retrieves
    // them ("edi-tenders/retrieve"): the tender document of a partnership,
    // marked once it was brought in ("edi-tenders/reset" clears the mark).
    RecordKind waiting;
    waiting.path = "edi-waiting-tenders";
    waiting.fields = { indexed(field("partnershipId", FieldType::Integer, "Partnership")),
        withDefault(field("retrieved", FieldType::Bool, "Retrieved"), false),
        field("tender", FieldType::Json, "Tender") };
    waiting.defaultSort = { "id||ASC" };

    // Jobs the service runs at a set time; "jobParams" holds the ids of the
    // records a job works on ({"ids": [...]}).
    RecordKind jobs;
    jobs.path = "scheduled-jobs";
    // A job starts Scheduled, however a client names it.
    jobs.fields = { field("jobParams", FieldType::Json, "Parameters"),
        withDefault(field("status", FieldType::Text, "Status"), "Scheduled") };
    // The settlement and invoicing pages schedule a job: its type and action,
    // its date and its items ("jobParams", whose user the route sets); its
    // status and result are the service's, which runs it. A tender is the EDI
    // hub's: the tenders page accepts, rejects and retrieves through its
    // actions, and waiting tenders are the service's alone.
    declareWritable(jobs, { "type", "action", "scheduledDate", "jobParams" });
    jobs.defaultSort = { "scheduledDate||ASC" };
    return { std::move(tenders), std::move(waiting), std::move(jobs) };
}

} // namespace localserver
