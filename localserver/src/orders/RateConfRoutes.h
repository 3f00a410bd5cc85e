#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace httplib {
class Server;
}

namespace localserver {

class Api;

// A rate confirmation turned into a new order:
//   POST orders/parse (multipart, the file in part "file")
//     the load as the preview reads it: "loadNumber", "puNumber",
//     "invoicingCompanyId" (0), "billToCustomer" {"id" (a stored customer with
//     the same MC number or name, else 0), "name", "mcNumber", "dotNumber",
//     "email", "phone", "address", "city", "state", "zip", "country"},
//     "commodity", "equipmentType", "pieces", "pallets", "weight", "rate",
//     "grossPay" (only when the document names one), "cargoValue",
//     "loadedMiles", "temperatureMin", "temperatureMax", and "stops" [{"name",
//     "address1", "city", "state", "zip", "country", "phone", "dateFrom",
//     "dateTo", "type", "stopNumber"}]. No file part 400; not a PDF 415;
//     a PDF that is not one of our rate confirmations 422 {"message"}.
//   POST orders/match-stops-locations {"stops": [{"itemId", "name", "address",
//     "city", "state", "zip", "country"}]}: "itemId" a whole number from 0,
//     the place's members in the domains of a location's fields (at most
//     1000 stops); another member 400
//     [{"itemId", "locations": [up to five stored locations with the same zip
//     and city (any case): {"id", "name", "address", "city", "state", "zip",
//     "country"}]}] in the order of the stops.
// With test hooks: GET /test/rate-confirmations?tenantId=... gives the
// sample files [{"fileName", "description", "base64"}].
class RateConfRoutes
{
public:
    static constexpr int candidateLimit = 5;

    RateConfRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);
    void registerHooksOn(httplib::Server &server);
    // Writes the sample files of a company into `folder`; false when it cannot.
    bool writeSamples(const std::string &tenantId, const std::filesystem::path &folder);

private:
    nlohmann::json parsed(const std::string &tenantId, const nlohmann::json &block);
    // The stored locations each stop of the body may be ({"itemId", "city", "zip"}).
    nlohmann::json matches(const std::string &tenantId, const std::vector<BodyReading> &stops);
    std::string usedLoadNumber(const std::string &tenantId);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
