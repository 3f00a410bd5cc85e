/*
 * Creates the two demo companies with their settings, and the sign-ins that belong to them. One
 * transaction adds the tenants, then the users, then a membership per role with the rights of its
 * user type, and ends with a marker in the meta table that makes a later call return false without
 * writing. The tenant ids and the users' names are used by the other demo seeding to find its
 * records, so they are more than display text.
 */
#include "demo/DemoData.h"

#include "auth/AccountStore.h"
#include "auth/PasswordHasher.h"
#include "database/Database.h"
#include "demo/DemoRights.h"

#include <map>
#include <string_view>

namespace localserver {
namespace {

// Turns name and value pairs into the rows the settings keep: { "HideShop", "0" } becomes an
// object with name "HideShop", value "0" and a null companyId. Values are text throughout, numbers
// and switches included.
nlohmann::json config(std::initializer_list<std::pair<const char *, const char *>> values)
{
    // Made an array explicitly, so that an empty list of pairs gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto &[name, value] : values)
        list.push_back({ { "name", name }, { "value", value }, { "companyId", nullptr } });
    return list;
}

// The first text is the tenant's id, which the roles in the user table repeat.
Tenant demoDataNorthwind()
{
    Tenant t { "northwind", "Northwind Freight Lines", "MC100101", "2000101", {} };
    t.settings = {
        { "timezone", "America/Chicago" },
        { "defaultEmailFrom", "dispatch@northwind.example.com" },
        // Sign-ins of the service's own staff: their sign-in answers user id 0.
        { "serviceStaff", nlohmann::json::array({ "operator@example.com" }) },
        { "servicesEnabled",
            { { "fourkites", false }, { "macropoint", true }, { "wexCapital", false }, { "eld", true } } },
        { "googleAnalytics",
            { { "measurementId", "G-DEMO000001" }, { "apiSecret", "demo-analytics-secret" } } },
        { "customerParseEnable", true },
        { "smsEnabled", true },
        { "emailEnabled", true },
        { "config",
            config({ { "CompanyName", "Northwind Freight Lines" }, { "HideShop", "0" },
                { "EdiTendersEnabled", "1" }, { "SmartReportEnabled", "1" }, { "UppercaseFields", "0" },
                { "OrderPlanningWeekType", "sun-sat" },
                { "SettlementsHighlightUnbilledOrders", "1" }, { "ShopTaxRate", "8.25" }, { "ShopMargin", "12.5" },
                // A new order's gross pay is its rate less a fifth, as the
                // carriers of the demo's loads are paid.
                { "OrderTargetCostPercent", "20" } }) },
    };
    return t;
}

// Set against Northwind on purpose-built switches: the four services, SMS, customer parsing, the
// shop, EDI tenders, smart reports, uppercase fields and the planning week all have the other
// value here. E-mail is on and the target cost is 20 percent in both, and this company lists no
// service staff.
Tenant demoDataBlueCanyon()
{
    Tenant t { "bluecanyon", "Blue Canyon Logistics", "MC200202", "3000202", {} };
    t.settings = {
        { "timezone", "America/Denver" },
        { "defaultEmailFrom", "office@bluecanyon.example.com" },
        { "servicesEnabled",
            { { "fourkites", true }, { "macropoint", false }, { "wexCapital", true }, { "eld", false } } },
        { "googleAnalytics",
            { { "measurementId", "G-DEMO000002" }, { "apiSecret", "demo-analytics-secret-2" } } },
        { "customerParseEnable", false },
        { "smsEnabled", false },
        { "emailEnabled", true },
        { "config",
            config({ { "CompanyName", "Blue Canyon Logistics" }, { "HideShop", "1" },
                { "EdiTendersEnabled", "0" }, { "SmartReportEnabled", "0" }, { "UppercaseFields", "1" },
                { "OrderPlanningWeekType", "mon-sun" }, { "OrderLocationAddressRequired", "1" },
                { "TrailerDropLimitation", "1" }, { "OrderTimeLocationContinuity", "1" },
                { "OrderTargetCostPercent", "20" } }) },
    };
    return t;
}

// One company a user belongs to. The tenantId has to equal the id of a tenant added before, and
// userType both goes into the membership and selects its rights.
struct Role
{
    const char *tenantId;
    int userType;
};

struct DemoUser
{
    const char *email;
    const char *firstName;
    const char *lastName;
    // An initializer_list only refers to its elements. They live as long as the user table in
    // seed(), so a DemoUser copied out of it must not outlive that table.
    std::initializer_list<Role> roles;
    // The three flags are given by position after the roles, so setting a later one means writing
    // those before it: Polly's false, false, false reaches policiesAccepted.
    bool twoFactor = false;
    bool mustChangePassword = false;
    bool policiesAccepted = true;
};

} // namespace

bool DemoData::seed(Database &db, AccountStore &accounts, const PasswordHasher &hasher)
{
    // The lambda's result passes through the transaction and becomes the answer of seed().
    return db.transaction([&] {
        auto seeded = db.prepare("SELECT 1 FROM meta WHERE key = 'demo'");
        if (seeded.step())
            return false;
        // The tenants come first, since the memberships below name them by id.
        accounts.addTenant(demoDataNorthwind());
        accounts.addTenant(demoDataBlueCanyon());

        // Olivia alone has roles in two companies. Otto's e-mail has to match the serviceStaff
        // entry in Northwind's settings.
        const DemoUser users[] = {
            { "owner@example.com", "Olivia", "Owner", { { "northwind", 4 }, { "bluecanyon", 7 } } },
            { "admin@northwind.example.com", "Adam", "Admin", { { "northwind", 4 } } },
            { "custom@northwind.example.com", "Casey", "Custom", { { "northwind", 0 } } },
            { "coordinator@northwind.example.com", "Cora", "Coordinator", { { "northwind", 1 } } },
            { "safety@northwind.example.com", "Sam", "Safety", { { "northwind", 2 } } },
            { "accounting@northwind.example.com", "Ava", "Accounting", { { "northwind", 3 } } },
            { "trial@northwind.example.com", "Theo", "Trial", { { "northwind", 5 } } },
            { "shop@northwind.example.com", "Shane", "Shop", { { "northwind", 6 } } },
            { "manager@northwind.example.com", "Mia", "Manager", { { "northwind", 7 } } },
            { "dataentry@northwind.example.com", "Dana", "Entry", { { "northwind", 8 } } },
            { "twofactor@northwind.example.com", "Tess", "Factor", { { "northwind", 1 } }, true },
            { "newpassword@northwind.example.com", "Nate", "Newhire", { { "northwind", 1 } }, false, true },
            { "policies@northwind.example.com", "Polly", "Policies", { { "northwind", 3 } }, false, false,
                false },
            { "dispatch@bluecanyon.example.com", "Blake", "Canyon", { { "bluecanyon", 1 } } },
            { "operator@example.com", "Otto", "Operator", { { "northwind", 4 } } },
            // The company's settings are the administrator's: Blue Canyon has one of its own.
            { "admin@bluecanyon.example.com", "Bianca", "Admin", { { "bluecanyon", 4 } } },
        };
        // One hash per distinct password keeps the first start quick; every
        // later password change hashes with a salt of its own.
        std::map<std::string, std::string> hashes;
        for (const DemoUser &u : users) {
            const char *plain = u.mustChangePassword ? temporaryPassword : password;
            // The lookup inserts an empty text for a password not met before, and empty means not
            // hashed yet. The sixteen users share two passwords, so the hasher runs twice: once
            // for the usual one and once for Nate's temporary one.
            auto &hash = hashes[plain];
            if (hash.empty())
                hash = hasher.hash(plain);
            User user;
            user.email = u.email;
            user.passwordHash = hash;
            user.firstName = u.firstName;
            user.lastName = u.lastName;
            user.twoFactor = u.twoFactor;
            user.mustChangePassword = u.mustChangePassword;
            user.policiesAccepted = u.policiesAccepted;
            // The new id links the user to the memberships; Olivia's two carry the same one.
            const auto id = accounts.addUser(user);
            for (const Role &role : u.roles) {
                // Sam Safety checks the trucks out and in on their vehicle
                // inspections: Vehicle Inspection View (175), Add (172) and
                // Edit (173) besides the Safety type's defaults.
                const bool inspects = std::string_view(u.email) == "safety@northwind.example.com";
                accounts.addMembership({ id, role.tenantId, role.userType,
                    inspects ? demoRightsHex(role.userType, { 175, 172, 173 })
                             : demoRightsHex(role.userType) });
            }
        }
        // Marks the data as seeded within the same transaction, so the marker and the accounts are
        // committed together.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo', '1')");
        return true;
    });
}

} // namespace localserver
