/*
 * Fills the record store's registry with the rules of the kinds, each as an object of its own
 * under the kind's path. One function does it in a single pass: most paths are written out, a few
 * loops give one class to several paths, and a last loop works out the paths of comments from the
 * kinds the store knows. The classes meet only here, so a new rules class takes an include and a
 * registration. The registry owns the objects from then on.
 */
#include "app/KindRulesSetup.h"

#include "records/KindRegistry.h"
#include "records/RecordStore.h"

// Where the service is put together: the rules of every kind, one
// registration line each, added to the store that runs them. records/
// knows the rules only through KindRules; the domains' headers meet here.
// The rules of each group of kinds, one include block per group.
// Orders and what they hold.
#include "orders/BidKindRules.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderChargeKindRules.h"
#include "orders/OrderFileKindRules.h"
#include "orders/OrderGroupKindRules.h"
#include "orders/OrderKindRules.h"
#include "orders/StopKindRules.h"

// Customers.
#include "customers/CustomerContactKindRules.h"
#include "customers/CustomerKindRules.h"

// The shop's kinds.
#include "shop/PartCrossReferenceRules.h"
#include "shop/PartRules.h"
#include "shop/ServiceRules.h"
#include "shop/StockOrderPartRules.h"
#include "shop/StockOrderRules.h"
#include "shop/TransitionOrderPartRules.h"
#include "shop/TransitionOrderRules.h"
#include "shop/WorkOrderMechanicRules.h"
#include "shop/WorkOrderPartRules.h"
#include "shop/WorkOrderRules.h"
#include "shop/WorkOrderServiceRules.h"

// The dashboard.
#include "widgets/WidgetKindRules.h"

// The company's accounts with outside services.
#include "integrations/ExpressCodeProviderKindRules.h"
#include "integrations/IntegrationKindRules.h"
#include "integrations/ProviderAccountKindRules.h"
#include "integrations/TollProviderKindRules.h"

// The fleet, its people and its partners.
#include "accounting/AccountKindRules.h"
#include "quickbooks/QuickBooksLinkKindRules.h"
#include "accounting/ExpressCodeKindRules.h"
#include "accounting/TollKindRules.h"
#include "carriers/CarrierChargeKindRules.h"
#include "carriers/CarrierContactKindRules.h"
#include "carriers/CarrierInsuranceKindRules.h"
#include "carriers/CarrierKindRules.h"
#include "charges/AssetChargeKindRules.h"
#include "charges/DriverChargeKindRules.h"
#include "claims/AccidentKindRules.h"
#include "claims/ClaimFileKindRules.h"
#include "claims/ClaimKindRules.h"
#include "codes/CodeKindRules.h"
#include "comments/CommentKindRules.h"
#include "companies/CompanyFileKindRules.h"
#include "companies/CompanyKindRules.h"
#include "drivers/DriverKindRules.h"
#include "drivers/PaidTimeOffKindRules.h"
#include "fuelcards/FuelCardKindRules.h"
#include "fuelcards/FuelCardTransactionKindRules.h"
#include "inspections/VehicleInspectionKindRules.h"
#include "jobs/ScheduledJobKindRules.h"
#include "locations/LocationKindRules.h"
#include "locations/LocationOpenHoursKindRules.h"
#include "locations/TrailerDropKindRules.h"
#include "locations/WarehouseKindRules.h"
#include "safety/InspectionKindRules.h"
#include "safety/TicketKindRules.h"
#include "safety/ViolationKindRules.h"
#include "settlements/SettlementKindRules.h"
#include "trailers/EngineHoursKindRules.h"
#include "trailers/InventoryKindRules.h"
#include "trailers/OdometerKindRules.h"
#include "trailers/TrailerDimensionKindRules.h"
#include "trailers/TrailerKindRules.h"
#include "trailers/TransponderKindRules.h"
#include "trucks/TruckGroupKindRules.h"
#include "trucks/TruckInspectionKindRules.h"
#include "trailers/TrailerInspectionKindRules.h"
#include "trucks/TruckKindRules.h"
#include "users/StaffChargeKindRules.h"
#include "vendors/VendorKindRules.h"

// The program's usage counters.
#include "sinks/UsageKindRules.h"

#include <memory>

namespace localserver {

// The store's kinds have to be in place before this runs, because the closing loop reads them: a
// kind added later would get no rules for its comments from here. That loop takes the kinds that
// are not owned themselves and that own a kind named "comments", and registers the owner's path
// with "/comments" after it, so a kind at "trucks" that owns comments gives "trucks/comments". A
// new kind with comments therefore needs no line for them.
void KindRulesSetup::addTo(RecordStore &store)
{
    // This has to be a reference, so that the rules land in the store's own registry and not in a
    // copy that ends with this function.
    KindRulesRegistry &rules = store.rules();
    // Orders and what they hold.
    rules.add("orders", std::make_unique<OrderKindRules>());
    // A path with a slash names a kind held by the one before it, here the charges of an order. It
    // is registered on its own, and the line for "orders" does not cover it.
    rules.add("orders/charges", std::make_unique<OrderChargeKindRules>());
    rules.add("orders/movements", std::make_unique<MovementKindRules>());
    rules.add("orders/stops", std::make_unique<StopKindRules>());
    rules.add("orders/bids", std::make_unique<BidKindRules>());
    rules.add("orders/files", std::make_unique<OrderFileKindRules>());
    rules.add("order-groups", std::make_unique<OrderGroupKindRules>());

    // Customers.
    rules.add("customers", std::make_unique<CustomerKindRules>());
    rules.add("customers/contacts", std::make_unique<CustomerContactKindRules>());

    // The shop's kinds.
    rules.add("work-orders", std::make_unique<WorkOrderRules>());
    // The lines of a work order stand under a path of their own with hyphens, unlike an order's
    // charges with their slash. The key has to follow the kind's own path, since a string with a
    // slash here would be another key.
    rules.add("work-order-parts", std::make_unique<WorkOrderPartRules>());
    rules.add("work-order-services", std::make_unique<WorkOrderServiceRules>());
    rules.add("work-order-service-mechanics", std::make_unique<WorkOrderMechanicRules>());
    rules.add("services", std::make_unique<ServiceRules>());
    rules.add("parts", std::make_unique<PartRules>());
    rules.add("part-cross-references", std::make_unique<PartCrossReferenceRules>());
    rules.add("stock-orders", std::make_unique<StockOrderRules>());
    rules.add("stock-order-parts", std::make_unique<StockOrderPartRules>());
    rules.add("transition-orders", std::make_unique<TransitionOrderRules>());
    rules.add("transition-order-parts", std::make_unique<TransitionOrderPartRules>());

    // The dashboard.
    rules.add("widgets", std::make_unique<WidgetKindRules>());

    // The company's accounts with outside services.
    rules.add("express-code-providers", std::make_unique<ExpressCodeProviderKindRules>());
    // The class serves five kinds, and each object is given its path, which lets its rules tell
    // which kind they stand for. The path is passed twice, as key and as argument, and the loop
    // keeps the two equal. The literals live as long as the program, so the pointer stays good
    // whether it is kept or copied.
    for (const char *path : { "factoring-providers", "email-smtp-providers", "load-board-providers",
             "fuel-card-providers", "quickbooks-providers" })
        rules.add(path, std::make_unique<ProviderAccountKindRules>(path));
    rules.add("toll-providers", std::make_unique<TollProviderKindRules>());
    // These three also share a class that is told its path, but not the class of the provider
    // accounts above.
    for (const char *path : { "edi-providers", "edi-partnerships", "api-keys" })
        rules.add(path, std::make_unique<IntegrationKindRules>(path));

    // The fleet, its people and its partners.
    rules.add("drivers", std::make_unique<DriverKindRules>());
    // The same class serves the inventory of drivers and of trucks, in two separate objects, so
    // whatever one object might keep is not shared with the other. Its header lies under
    // trailers/, as does that of the odometers.
    rules.add("drivers/inventory", std::make_unique<InventoryKindRules>());
    // Single and recurring charges follow the same rules. Unlike the provider accounts, the object
    // is not told its path, so a rule that has to differ between the two needs the path from
    // elsewhere or a class of its own.
    for (const char *path : { "drivers/charges", "drivers/recurring-charges" })
        rules.add(path, std::make_unique<DriverChargeKindRules>());
    rules.add("drivers/pto", std::make_unique<PaidTimeOffKindRules>());
    // Trucks and trailers share one class for their charges, single and recurring, so a change to
    // it reaches these four kinds at once.
    for (const char *path :
        { "trucks/charges", "trailers/charges", "trucks/recurring-charges", "trailers/recurring-charges" })
        rules.add(path, std::make_unique<AssetChargeKindRules>());
    // The charges of users have their own class, apart from those of drivers and of trucks and
    // trailers, so a change meant for charges in general has to be made in each of these classes.
    for (const char *path : { "users/charges", "users/recurring-charges" })
        rules.add(path, std::make_unique<StaffChargeKindRules>());
    rules.add("trucks", std::make_unique<TruckKindRules>());
    rules.add("trucks/inventory", std::make_unique<InventoryKindRules>());
    rules.add("trucks/odometers", std::make_unique<OdometerKindRules>());
    // Four kinds have similar names and separate classes: "trucks/inspections",
    // "trailers/inspections", "inspections" and "vehicle-inspections". Mixing them up would still
    // compile, as the key is only a text.
    rules.add("trucks/inspections", std::make_unique<TruckInspectionKindRules>());
    rules.add("truck-groups", std::make_unique<TruckGroupKindRules>());
    rules.add("trailers", std::make_unique<TrailerKindRules>());
    rules.add("trailers/engine-hours", std::make_unique<EngineHoursKindRules>());
    rules.add("trailers/inspections", std::make_unique<TrailerInspectionKindRules>());
    rules.add("trailer-drops", std::make_unique<TrailerDropKindRules>());
    rules.add("trailer-dimensions", std::make_unique<TrailerDimensionKindRules>());
    rules.add("transponders", std::make_unique<TransponderKindRules>());
    rules.add("fuel-cards", std::make_unique<FuelCardKindRules>());
    rules.add("fuel-card-transactions", std::make_unique<FuelCardTransactionKindRules>());
    rules.add("carriers", std::make_unique<CarrierKindRules>());
    rules.add("carrier-contacts", std::make_unique<CarrierContactKindRules>());
    rules.add("carrier-insurance", std::make_unique<CarrierInsuranceKindRules>());
    rules.add("carrier-charges", std::make_unique<CarrierChargeKindRules>());
    rules.add("vendors", std::make_unique<VendorKindRules>());
    rules.add("companies", std::make_unique<CompanyKindRules>());
    rules.add("companies/files", std::make_unique<CompanyFileKindRules>());
    rules.add("locations", std::make_unique<LocationKindRules>());
    rules.add("location-open-hours", std::make_unique<LocationOpenHoursKindRules>());
    rules.add("warehouses", std::make_unique<WarehouseKindRules>());
    rules.add("accidents", std::make_unique<AccidentKindRules>());
    rules.add("claims", std::make_unique<ClaimKindRules>());
    rules.add("claims/files", std::make_unique<ClaimFileKindRules>());
    rules.add("inspections", std::make_unique<InspectionKindRules>());
    rules.add("inspections/violations", std::make_unique<ViolationKindRules>());
    rules.add("tickets", std::make_unique<TicketKindRules>());
    rules.add("vehicle-inspections", std::make_unique<VehicleInspectionKindRules>());
    rules.add("accounts", std::make_unique<AccountKindRules>());
    // A kind apart from "quickbooks-providers" above, with rules of its own.
    rules.add("quickbooks", std::make_unique<QuickBooksLinkKindRules>());
    rules.add("express-codes", std::make_unique<ExpressCodeKindRules>());
    rules.add("scheduled-jobs", std::make_unique<ScheduledJobKindRules>());
    rules.add("settlements", std::make_unique<SettlementKindRules>());
    // No include bears this class's name, so it reaches this file through another header.
    rules.add("settlement-movements", std::make_unique<SettlementMovementKindRules>());
    rules.add("tolls", std::make_unique<TollKindRules>());
    // The two sorts of codes share one class and get an object each, which is not told which of
    // the two it serves.
    rules.add("charges-codes", std::make_unique<CodeKindRules>());
    rules.add("wire-codes", std::make_unique<CodeKindRules>());
    // The comments of every kind that keeps them.
    for (const auto &owner : store.kinds().kinds())
        if (!owner->owned && store.kinds().findOwned(*owner, "comments"))
            rules.add(owner->path + "/comments", std::make_unique<CommentKindRules>());

    // The program's usage counters.
    rules.add("main/analytics", std::make_unique<UsageKindRules>());

    (void)rules;
}

} // namespace localserver
