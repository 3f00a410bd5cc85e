#include "records/kinds/Kinds.h"

#include <algorithm>
#include <string_view>

namespace localserver {
namespace {

// What an id field names, for the field of that name in one kind ("kind"
// set) or in every kind that has it.
struct IdTarget
{
    const char *kind; // nullptr: every kind
    const char *field;
    const char *names;
    bool membership = false; // FieldSpec::membership
};

constexpr const char *outside = outsideIds;

// One kind's fields first: they name another kind than the same name does elsewhere.
constexpr IdTarget kindIdTargets[] = {
    // The groups a record belongs to: a group's delete takes it out of them.
    { "drivers", "groupIds", "driver-groups", true },
    { "drivers", "defaultGroupId", "driver-groups", true },
    { "trucks", "groupIds", "truck-groups", true },
    { "trucks", "defaultGroupId", "truck-groups", true },
    { "orders", "groupIds", "order-groups", true },
    { "customers", "groupIds", "customer-groups", true },
    // What a posted settlement was paid for stays: its groups hold them.
    { "settlements", "driverGroups", "driver-groups" },
    { "charges-codes", "users", "users" },
    { "wire-codes", "users", "users" },
    { "tolls", "providerId", "toll-providers" },
    // A file's document type is the company's or, for a driver's files, the drivers'.
    { "files", "documentTypeId", "company-document-types|driver-document-types" },
    // The service writes these: who wrote a comment, whom it notifies, what it
    // logged, all by the service's accounts.
    { "comments", "userId", outside },
    { "comments", "createdById", outside },
    { "comments", "modifiedById", outside },
    { "notifications", "userId", outside },
    { "history", "userId", outside },
    { "main/analytics", "userId", outside },
    { "changes-logs", "UserID", outside },
    // The record of the kind its "TableName" names.
    { "changes-logs", "RecordID", outside },
    // The record of the kind its "itemType" names.
    { "quickbooks", "itemId", outside },
    // Codes of fixed lists, not records: stop fee types, order statuses,
    // inspection sticker types; and the stops a tender brought, kept whole.
    { "drivers", "stopFeeTypes", outside },
    { "charges-codes", "moveStatuses", outside },
    { "wire-codes", "moveStatuses", outside },
    { "vehicle-inspections", "stickerTypes", outside },
    { "edi-tenders", "stops", outside },
    // The partner's own id of the partnership.
    { "edi-partnerships", "partnershipId", outside },
};

constexpr IdTarget idTargets[] = {
    { nullptr, "driverId", "drivers" },
    { nullptr, "coDriverId", "drivers" },
    { nullptr, "truckId", "trucks" },
    { nullptr, "trailerId", "trailers" },
    { nullptr, "reeferTrailerId", "trailers" },
    { nullptr, "dropTrailerId", "trailers" },
    { nullptr, "pickupTrailerId", "trailers" },
    { nullptr, "newTrailerId", "trailers" },
    { nullptr, "companyId", "companies" },
    { nullptr, "invoicingCompanyId", "companies" },
    { nullptr, "customerId", "customers" },
    { nullptr, "billCustomerId", "customers" },
    { nullptr, "carrierId", "carriers" },
    { nullptr, "vendorId", "vendors" },
    // Owners, lessors, claimants, towing companies, clinics and whom a
    // driver's pay goes to are vendors.
    { nullptr, "ownerId", "vendors" },
    { nullptr, "lessorId", "vendors" },
    { nullptr, "lesseeId", "vendors" },
    { nullptr, "claimantId", "vendors" },
    { nullptr, "towingCompanyId", "vendors" },
    { nullptr, "padaCompanyId", "vendors" },
    { nullptr, "driverPayToOwnerId", "vendors" },
    { nullptr, "coDriverPayToOwnerId", "vendors" },
    { nullptr, "locationId", "locations" },
    { nullptr, "locationEndId", "locations" },
    { nullptr, "towingLocationId", "locations" },
    { nullptr, "startPointLocationId", "locations" },
    { nullptr, "locationPointId", "locations" },
    { nullptr, "billingPickupId", "locations" },
    { nullptr, "billingDeliveryId", "locations" },
    { nullptr, "orderId", "orders" },
    { nullptr, "generalOrderId", "orders" },
    { nullptr, "generalOrderID", "orders" },
    { nullptr, "ltlOrderId", "orders" },
    { nullptr, "movementId", "orders/movements" },
    { nullptr, "releaseMovementId", "orders/movements" },
    { nullptr, "orderStopId", "orders/stops" },
    { nullptr, "orderStopEndId", "orders/stops" },
    { nullptr, "pairedStopId", "orders/stops" },
    { nullptr, "stopId", "orders/stops" },
    // Staff users, by their records in the company.
    { nullptr, "planningUserId", "users" },
    { nullptr, "dispatcherId", "users" },
    { nullptr, "coordinatorId", "users" },
    { nullptr, "userId", "users" },
    { nullptr, "UserID", "users" },
    { nullptr, "salesUserIds", "users" },
    { nullptr, "orderGroupId", "order-groups", true },
    { nullptr, "orderGroups", "order-groups", true },
    { nullptr, "driverGroups", "driver-groups", true },
    { nullptr, "highlightSetId", "highlight-sets" },
    { nullptr, "accountId", "accounts" },
    { nullptr, "parentId", "accounts" },
    { nullptr, "moneyCodesAccountId", "accounts" },
    { nullptr, "moneyCodesOwnerAccountId", "accounts" },
    { nullptr, "moneyCodesLeaseAccountId", "accounts" },
    { nullptr, "fuelCardsAccountId", "accounts" },
    { nullptr, "fuelCardsOwnerAccountId", "accounts" },
    { nullptr, "fuelCardsLeaseAccountId", "accounts" },
    { nullptr, "paycheckAccountId", "accounts" },
    { nullptr, "paycheckOwnerAccountId", "accounts" },
    { nullptr, "paycheckLeaseAccountId", "accounts" },
    { nullptr, "paycheckStaffAccountId", "accounts" },
    { nullptr, "paycheckAccountIdStaff", "accounts" },
    { nullptr, "tollsAccountId", "accounts" },
    { nullptr, "tollsOwnerAccountId", "accounts" },
    { nullptr, "tollsLeaseAccountId", "accounts" },
    { nullptr, "chargesStaffAccountId", "accounts" },
    { nullptr, "chargesCodeId", "charges-codes" },
    { nullptr, "recurringChargeId", "drivers/recurring-charges" },
    { nullptr, "driverChargeId", "drivers/charges" },
    { nullptr, "coDriverChargeId", "drivers/charges" },
    { nullptr, "negativeDriverChargeId", "drivers/charges" },
    { nullptr, "negativeUserChargeId", "users/charges" },
    { nullptr, "negativeCarrierChargeId", "carrier-charges" },
    { nullptr, "settlementId", "settlements" },
    { nullptr, "settlementID", "settlements" },
    { nullptr, "negativeSettlementId", "settlements" },
    { nullptr, "pairedSettlementId", "settlements" },
    { nullptr, "driverSettlementId", "settlements" },
    { nullptr, "coDriverSettlementId", "settlements" },
    { nullptr, "carrierSettlementId", "settlements" },
    { nullptr, "claimId", "claims" },
    { nullptr, "maintenanceId", "maintenances" },
    { nullptr, "accidentId", "accidents" },
    { nullptr, "inspectionId", "inspections" },
    { nullptr, "ticketId", "tickets" },
    { nullptr, "partId", "parts" },
    { nullptr, "warehouseId", "warehouses" },
    { nullptr, "workOrderServiceId", "work-order-services" },
    { nullptr, "multipointInspectionId", "multipoint-inspections" },
    { nullptr, "outboundInspectionId", "vehicle-inspections" },
    { nullptr, "fuelCardTransactionId", "fuel-card-provider-transactions" },
    { nullptr, "eldLinkProviderId", "eld-providers" },
    { nullptr, "loadBoardProviderId", "load-board-providers" },
    { nullptr, "partnershipId", "edi-partnerships" },
    { nullptr, "scheduledJobID", "scheduled-jobs" },
    { nullptr, "scheduledJobId", "scheduled-jobs" },
    // Ids of other systems: ELDs, tax offices, tracking, QuickBooks, load
    // boards and toll providers; and the stops and waypoints a tender or a
    // movement keeps in its own lists.
    { nullptr, "eldId", outside },
    { nullptr, "eldLinkId", outside },
    { nullptr, "taxId", outside },
    { nullptr, "trackingId", outside },
    { nullptr, "macropointId", outside },
    { nullptr, "clientId", outside },
    { nullptr, "realmId", outside },
    { nullptr, "qbListId", outside },
    { nullptr, "tenderStopId", outside },
    { nullptr, "startWaypointId", outside },
};

const IdTarget *idTargetOf(const RecordKind &kind, const std::string &field)
{
    for (const IdTarget &target : kindIdTargets)
        if (kind.path == target.kind && field == target.field)
            return &target;
    for (const IdTarget &target : idTargets)
        if (field == target.field)
            return &target;
    return nullptr;
}

} // namespace

void declareIdTargets(std::vector<RecordKind> &kinds)
{
    for (RecordKind &kind : kinds) {
        if (kind.isView())
            continue;
        for (FieldSpec &field : kind.fields) {
            const bool related = std::any_of(kind.relations.begin(), kind.relations.end(),
                [&](const RelationSpec &r) { return !r.many && r.key == field.name; });
            if (!field.names.empty() || related)
                continue;
            if (const IdTarget *target = idTargetOf(kind, field.name)) {
                field.names = target->names;
                field.membership = target->membership;
            }
        }
    }
}

} // namespace localserver
