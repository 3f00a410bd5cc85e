#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

struct User
{
    std::int64_t id = 0;
    std::string email;
    std::string passwordHash {};
    std::string firstName {};
    std::string lastName {};
    bool twoFactor = false;
    bool mustChangePassword = false;
    bool policiesAccepted = true;
    bool active = true;
};

// A carrier company using the service. The id is text: the client sends it
// back as "X-Tenant-ID" and in the "tenant" field of a sign-in.
struct Tenant
{
    std::string id;
    std::string name;
    std::string mcNumber {};
    std::string dotNumber {};
    // What the sign-in reply tells about the company: "timezone",
    // "defaultEmailFrom", "servicesEnabled", "gpsTabView", "highlights",
    // "widgets", "config", "googleAnalytics", and the token flags
    // "customerParseEnable", "smsEnabled", "emailEnabled".
    nlohmann::json settings = nlohmann::json::object();
};

// What a user is in one tenant: the account type (0..8) and the rights string.
struct Membership
{
    std::int64_t userId = 0;
    std::string tenantId;
    int userType = 0;
    std::string rights;
    // False while the member's staff user record is inactive: its sessions
    // end and it signs in to the company no more.
    bool active = true;
};

} // namespace localserver
