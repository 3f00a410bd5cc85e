#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// What search fields suggest while the user types, and the check on a new
// location:
//   GET customers/search?search=<text>
//     the company's customers whose name holds the text (any case, "%" and
//     "_" as themselves), at most 10: [{name, mcNumber, dotNumber, address,
//     city, state, zip, country}]; no "search": 400.
//   GET locations/search?byField=[..]&source=[..]&sourceLimit=n&search=<text>
//     "byField" a JSON array of "name" and "address" (none: no field), "source" one of
//     "locations", "places" and "zips", "sourceLimit" 1 to 50 (else 400):
//     one array of at most sourceLimit rows per source, each {id, source,
//     name, address, city, state, zip, country, latitude, longitude}.
//     "places" come from the built-in place table, only for a company whose
//     map provider is "trimble"; "zips" match a five-digit or Canadian code
//     in the text, else cities starting with it (a trailing state narrows).
//   POST locations
//     refused with 400 "Address required" when the company's
//     OrderLocationAddressRequired is on and no address part is given.
class SuggestionRoutes
{
public:
    static constexpr int customerLimit = 10;
    static constexpr int maxSourceLimit = 50;

    SuggestionRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // Whether a company's configuration value reads as on ("1" or "true").
    bool companyFlag(const std::string &tenantId, const std::string &name);
    // The company's map provider key ("trimble", "google"), empty when none is set.
    std::string mapProvider(const std::string &tenantId);

private:
    void customers(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void locations(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    nlohmann::json savedLocations(
        const std::string &tenantId, const std::string &text, bool byName, bool byAddress, int limit);
    nlohmann::json zips(const std::string &tenantId, const std::string &text, int limit);
    void checkNewLocation(const RecordTarget &target, const httplib::Request &req);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
