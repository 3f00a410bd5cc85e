#include "records/NamedFilters.h"

namespace localserver {
namespace {

const std::vector<NamedFilter> &table()
{
    static const std::vector<NamedFilter> filters = {
        // The orders search: orders driven by the driver (or co-driver), of
        // the truck, the trailer or the carrier.
        { "orders", "driverSearchFilter", { "driverId", "coDriverId" } },
        { "orders", "truckSearchFilter", { "truckId" } },
        { "orders", "trailerSearchFilter", { "trailerId" } },
        { "orders", "carrierSearchFilter", { "carrierId" } },
        // The codes the order charge and express code pages offer: those
        // issued in the order's status, and those a user may use (a code
        // naming no user is for everyone).
        { "charges-codes", "definedOrderStatus", { "moveStatuses" }, true },
        { "wire-codes", "definedOrderStatus", { "moveStatuses" }, true },
        { "charges-codes", "user", { "users" }, true, true },
        { "wire-codes", "user", { "users" }, true, true },
        // The charges a stored settlement may take: those booked for its
        // invoicing company, which a driver's, truck's or trailer's charge
        // names by its expense account's company, or by its own where it
        // names no account (as its "Invoicing Company" column reads it).
        { "charges", "accountIdSearch", { "invoicingCompanyId" } },
        { "carrier-charges", "accountIdSearch", { "companyId" } },
    };
    return filters;
}

} // namespace

const NamedFilter *namedFilter(const std::string &kind, const std::string &name)
{
    for (const NamedFilter &filter : table())
        if (filter.kind == kind && filter.name == name)
            return &filter;
    return nullptr;
}

bool isNamedSet(const std::string &kind, const std::string &name, bool inSet)
{
    if (inSet)
        return kind == "vehicle-inspections" && name == "inboundOutboundFilter";
    return (kind == "trailers" && name == "unassignedTrailers")
        || (kind == "multipoint-inspections" && name == "unassignedInspections");
}

} // namespace localserver
