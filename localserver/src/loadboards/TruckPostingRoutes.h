#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenPair.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Api;

// A truck's availability posted on the stand-in DAT board, under "/api/app/".
// The postings live in the truck's "postingData" list, one entry per posting:
// every key posted, "provider" "dat", "postingId", "createdDate",
// "updatedDate" (UTC) and "isExposed".
//   GET  trucks/<id>/posting-info   {"equipmentType" (the board's code of the
//        truck's trailer: "V" dry van, "R" reefer, "F" flatbed), "length"
//        (feet, from the trailer's inside length), "weight" (pounds it may
//        carry), "referenceId" (the unit number)}; 0 for what is unknown;
//        another tenant's truck 404
//   POST load-boards/truck/post {"companyId", "truckId", "equipmentType",
//        "referenceId", "ltl", "length", "weight", "comments",
//        "minRatePerMile", "contactType" ("Phone", "Cell", "Email"),
//        "exposure" {"earliestAvailability", "latestAvailability"}, "origin"
//        {"city", "state", "zip"}, "destination" {"type" "Place" with
//        "placeInfo" {"city", "state", "zip"}, "Area" with "areaInfo"
//        {"states" (at most 100 texts)}, or "Open"}}
//        {"errors": [], "ids": [{"postingId": "DAT-<unit>-<n>"}]}; a new
//        posting replaces the truck's earlier DAT posting. The board's
//        refusals answer 200 {"errors": [{"provider": "dat", "message"}]}:
//        a length outside 1-199, a weight below 1, comments over 70
//        characters, an availability ending before the company's today, an
//        origin ZIP code the ZIP list lacks, a place without city or ZIP, an
//        area without states. 400 {"message"} for an unknown company or
//        truck, a company without an active DAT account, a "contactType"
//        that is none of the three or a destination type that is none of them
//   POST load-boards/truck/get, refresh, delete {"companyId", "truckId",
//        "ids" {"postingId", "provider"}}; POST load-boards/truck/update
//        {"companyId", "updatingTruck" {"postingId", "provider",
//        "updatingTruckData" {"ltl", "length", "weight", "comments",
//        "minRatePerMile", "contactType", "exposure", "isExposed"}}}: the
//        posting of the tenant's trucks with that id ("dat" read without
//        regard to case); get, refresh (a new "updatedDate") and update (the
//        board's checks of a post) answer {"errors": [], "postedTrucks":
//        [{"postedTruckData"}]}, delete {"errors": []}; an unknown posting
//        {"errors": [{"provider": "dat", "message": "Posting not found"}]}
class TruckPostingRoutes
{
public:
    static constexpr int maximumComments = 70;
    static constexpr int maximumLength = 199;

    TruckPostingRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

private:
    // Where a posting lives: its truck and its place in the truck's list.
    struct Found
    {
        std::int64_t truckId = 0;
        nlohmann::json postings;
        std::size_t index = 0;
    };

    ListScope scope(const std::string &tenantId, const char *path) const;
    nlohmann::json postingInfo(const std::string &tenantId, std::int64_t truckId);
    nlohmann::json post(const std::string &tenantId, const BodyReading &body);
    nlohmann::json onPosting(
        const std::string &tenantId, const std::string &operation, const BodyReading &body);
    // The posting the body's ids name ({"postingId", "provider"}).
    std::optional<Found> find(const std::string &tenantId, const BodyReading &ids);
    bool hasDatAccount(const std::string &tenantId, std::int64_t companyId);
    bool knowsZip(const std::string &tenantId, const std::string &zip);
    // The board's refusals of the posting's values; empty when it takes them.
    nlohmann::json refusals(const std::string &tenantId, const BodyReading &values, bool withLane);
    void writePostings(const std::string &tenantId, std::int64_t truckId, const nlohmann::json &postings);
    std::string now() const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    std::atomic<int> m_next { 1 };
};

} // namespace localserver
