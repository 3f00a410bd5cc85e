#pragma once

#include "records/RecordRoutes.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace localserver {

// A driver (as driver or co-driver) and a trailer are on one truck at most.
//   GET trucks/reassignment-info?assignedDriverId=&assignedCoDriverId=&assignedTrailerId=
//       &fuelCards[]=&transponders[]=&truckId=
// answers the groups of what a save would take from other trucks (empty
// when nothing): a driver or co-driver on another truck (kind 0 or 1, with
// kinds 3 and 4 for his fuel cards and transponders missing from the lists
// sent, named in "additional"), a trailer on another truck (2). A truck save
// (store(), called by the truck routes for POST trucks and PUT trucks/<id>)
// that takes an asset from another truck needs the matching
// "reassignments[]" kind, which moves it there and then; without it 409
// {"message"}. A save naming a fuel type the record does not know is
// refused with 400.
class TruckAssignmentRoutes
{
public:
    enum Kind { Driver = 0, CoDriver = 1, Trailer = 2, FuelCard = 3, Transponder = 4 };

    TruckAssignmentRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

    // Stores the truck's own fields (a create when `truckId` is 0) with the
    // moves the request's "reassignments[]" accept, and runs `more` with the
    // stored id, all in one transaction; the trucks that lost an asset are
    // announced. The stored id; throws HttpError 400 or 409.
    std::int64_t store(const RecordTarget &target, std::int64_t truckId, const nlohmann::json &fields,
        const httplib::Request &req, const std::function<void(std::int64_t id)> &more);

private:
    // Another truck holding the asset, as {"id", "unitNumber"}, and which of
    // its fields holds it.
    struct Holder
    {
        std::int64_t truckId = 0;
        std::string unitNumber;
        std::string field;
    };
    std::vector<Holder> holders(const std::string &tenantId, std::int64_t truckId,
        const std::vector<std::string> &fields, std::int64_t assetId);
    void info(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    nlohmann::json driverGroup(const std::string &tenantId, std::int64_t truckId, std::int64_t driverId,
        Kind kind, const std::set<std::int64_t> &cards, const std::set<std::int64_t> &transponders);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
};

} // namespace localserver
