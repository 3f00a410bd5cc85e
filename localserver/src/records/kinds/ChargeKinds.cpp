#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

void chargeKindsAddMissing(RecordKind &kind, FieldSpec spec)
{
    if (!kind.field(spec.name) && !kind.computedField(spec.name) && !kind.alias(spec.name)
        && !kind.relation(spec.name))
        kind.fields.push_back(std::move(spec));
}

void addChild(RecordKind &kind, const std::string &child)
{
    if (std::find(kind.children.begin(), kind.children.end(), child) == kind.children.end())
        kind.children.push_back(child);
}

} // namespace

void addChargeFields(std::vector<RecordKind> &kinds)
{
    for (RecordKind &kind : kinds) {
        if (kind.isView())
            continue;
        if (kind.owned && kind.path == "charges") {
            // One-time charges of drivers, trucks and trailers; those booked
            // from a recurring charge name it and keep what they were
            // computed from.
            for (FieldSpec spec : { field("driverId", FieldType::Integer, "Driver"),
                     field("truckId", FieldType::Integer, "Truck"),
                     field("claimId", FieldType::Integer, "Claim"),
                     field("maintenanceId", FieldType::Integer, "Maintenance"),
                     field("accountId", FieldType::Integer, "Expense account"),
                     field("companyId", FieldType::Integer, "Invoicing company"),
                     field("chargesCodeId", FieldType::Integer, "Charges code"),
                     field("vendorId", FieldType::Integer, "Vendor"), text("vendorName", "Vendor"),
                     withDefault(field("ownerCharge", FieldType::Bool, "Owner charge"), false),
                     field("mileage", FieldType::Number, "Miles"),
                     field("engineHours", FieldType::Integer, "Engine hours"),
                     field("negativeSettlementId", FieldType::Integer, "Negative settlement"),
                     field("driverGroups", FieldType::Json, "Driver groups"),
                     field("extraData", FieldType::Json, "Extra data") })
                chargeKindsAddMissing(kind, spec);
            // (Their invoicing company and expense account are named from
            // their keys, as a recurring charge's are: addDriverTabFields.)
            // The order page counts and lists an order's extra pay by its
            // order: without an index that read every charge of the company.
            for (FieldSpec &spec : kind.fields)
                if (spec.name == "orderId")
                    spec.indexed = true;
            // The settlement that paid a charge, under the name pay runs write.
            if (kind.field("settlementID") && !kind.alias("settlementId"))
                kind.aliases.push_back({ "settlementId", "settlementID" });
        } else if (kind.owned && kind.path == "recurring-charges") {
            for (FieldSpec spec : { text("subtype", "Subtype"), text("recurringChargeDay", "Charge day"),
                     field("driverId", FieldType::Integer, "Driver"),
                     field("truckId", FieldType::Integer, "Truck"),
                     field("reeferTrailerId", FieldType::Integer, "Reefer trailer"),
                     field("accountId", FieldType::Integer, "Expense account"),
                     field("companyId", FieldType::Integer, "Invoicing company"),
                     field("chargesCodeId", FieldType::Integer, "Charges code"),
                     field("vendorId", FieldType::Integer, "Vendor"),
                     withDefault(field("countLimit", FieldType::Integer, "Count limit"), 0),
                     withDefault(field("rateLimit", FieldType::Number, "Amount limit"), 0),
                     withDefault(field("fixedCharge", FieldType::Number, "Fixed charge"), 0),
                     withDefault(field("ratePerMile", FieldType::Number, "Rate per mile"), 0),
                     withDefault(field("ownerCharge", FieldType::Bool, "Owner charge"), false),
                     field("showBalanceInSettlement", FieldType::Bool, "Balance in settlement"),
                     field("pauseDuringPto", FieldType::Bool, "Pause during PTO"),
                     withDefault(field("active", FieldType::Bool, "Active"), true),
                     field("extraData", FieldType::Json, "Extra data") })
                chargeKindsAddMissing(kind, spec);
            // The page reads the invoicing company as the expense account's.
            if (!kind.relation("account"))
                kind.relations.push_back({ "account", "accounts", "accountId" });
            // A trailer's recurring charge is its own; a driver's reefer
            // charge names the trailer whose engine hours it counts.
            for (ComputedSpec &computed : kind.computed)
                if (computed.name == "trailerId")
                    computed.expression
                        = "CASE WHEN {ownerKind} = 'trailers' THEN {ownerId} ELSE {reeferTrailerId} END";
        } else if (!kind.owned && kind.path == "trucks") {
            addChild(kind, "charges");
            addChild(kind, "recurring-charges");
        } else if (!kind.owned && kind.path == "accounts") {
            chargeKindsAddMissing(kind, field("companyId", FieldType::Integer, "Company"));
        }
    }
}

} // namespace localserver
