#pragma once

#include "maps/GeoMath.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace localserver {

class CompanyContext;
class PacketCipher;
class RecordStore;

// What the map services know of the companies: whose map key a request
// carries, and where the places those companies know lie (their saved
// "locations" and the "zips" gazetteer), matched by ZIP, "City, ST" or name.
class MapAccounts
{
public:
    MapAccounts(RecordStore &store, CompanyContext &companies, const PacketCipher &cipher)
        : m_store(store)
        , m_companies(companies)
        , m_cipher(cipher)
    { }

    // The tenants whose map key is `key`; empty for a wrong or empty key.
    std::vector<std::string> tenantsWithKey(const std::string &key);

    // The place of an address text ("60606", "Chicago, IL", "Chicago Cross-Dock",
    // "2200 S Halsted St, Chicago, IL 60608") or of its parts.
    std::optional<geo::LatLon> geocode(const std::vector<std::string> &tenants, const std::string &text);
    std::optional<geo::LatLon> geocode(
        const std::vector<std::string> &tenants, const nlohmann::json &address);

private:
    std::vector<nlohmann::json> rows(const std::string &tenant, const char *kind);

    RecordStore &m_store;
    CompanyContext &m_companies;
    const PacketCipher &m_cipher;
};

} // namespace localserver
