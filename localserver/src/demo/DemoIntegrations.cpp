/*
 * Adds the partner accounts of two demo companies, one function for each, inside a single
 * transaction. Records that refer to others are added after them: the EDI partnerships need the id
 * of their provider and of a customer found by name. The service accounts share one outline, with
 * whatever is particular to a service kept in additionalData. A row in meta stops a second run.
 */
#include "demo/DemoIntegrations.h"

#include "database/Database.h"
#include "demo/DemoCompanySettings.h"
#include "demo/DemoTenant.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Both companies' Maps accounts come from here, with the same key, and differ in provider, toll
// setting and routing type. The map key goes into password while login stays empty.
nlohmann::json maps(const char *provider, bool avoidTolls, int routingType)
{
    return { { "type", "Maps" }, { "login", "" }, { "password", DemoCompanySettings::mapKey }, { "active", true },
        { "sandbox", false },
        { "additionalData",
            { { "mapsHighwayOnly", false }, { "mapsAvoidHighways", false }, { "mapsAvoidTolls", avoidTolls },
                { "mapsCloseBorders", false }, { "mapsRoutingType", routingType },
                { "mapsProvider", provider } } } };
}

void demoIntegrationsNorthwind(DemoTenant &t)
{
    const std::int64_t company = t.find("companies", "name", "Northwind Freight Lines");
    // The id is kept because both partnerships below name it as their providerId, so the hub has
    // to be added before them.
    const std::int64_t hub = t.add("edi-providers",
        { { "name", "Northwind EDI Hub" }, { "companyId", company },
            { "url", "https://edi-hub.northwind.example.com/api" }, { "apiKey", "nw-edi-hub-4417" },
            { "active", true } });
    // No partnership below refers to this inactive provider, so its id is not kept.
    t.add("edi-providers",
        { { "name", "Old EDI Gateway" }, { "companyId", company },
            { "url", "https://gateway.old-edi.example.com" }, { "apiKey", "old-gateway-0001" },
            { "active", false } });
    t.add("edi-partnerships",
        { { "providerId", hub }, { "customerId", t.find("customers", "name", "O'Brien Hauling") },
            { "partnershipId", "OBRIEN-EDI-204" }, { "updateInterval", "FifteenMinutes" },
            { "sendUpdatesOnDispatch", true } });
    t.add("edi-partnerships",
        { { "providerId", hub }, { "customerId", t.find("customers", "name", "Prairie Grain Co-op") },
            { "partnershipId", "PRAIRIE-EDI" }, { "updateInterval", "OneDay" },
            { "sendUpdatesOnDispatch", false } });

    t.add("service-providers", maps("google", true, 0));
    // The doubled braces around partnerMacropointId matter: a list of string-keyed pairs becomes a
    // JSON object, while a single pair of braces would make an array of two strings.
    t.add("service-providers",
        { { "type", "Macropoint" }, { "login", "northwind-mp" }, { "password", "mp-demo-pass" },
            { "active", true }, { "sandbox", false },
            { "additionalData", { { "partnerMacropointId", "MP-NW-1001" } } } });
    t.add("service-providers",
        { { "type", "Twilio" }, { "login", "SK-demo-northwind" }, { "password", "twilio-demo-secret" },
            { "active", true }, { "sandbox", false },
            { "additionalData", { { "phoneNumber", "+13125550142" }, { "accountSid", "AC-demo-0042" } } } });
    t.add("service-providers",
        { { "type", "Driveroo" }, { "login", "" }, { "password", "driveroo-demo" }, { "active", true },
            { "sandbox", false },
            { "additionalData",
                { { "inspectionsFeedUuid", "6f1c2a40-8d3e-4b7a-9c21-5e4f3a2b1c0d" },
                    { "workOrderFeedUuid", "8b3d4e60-1a2b-4c3d-8e4f-6a7b8c9d0e1f" } } } });
    // json::object() stores an empty object; a bare pair of braces would give null instead.
    t.add("service-providers",
        { { "type", "Fourkites" }, { "login", "" }, { "password", "fk-demo-key" }, { "active", false },
            { "sandbox", false }, { "additionalData", nlohmann::json::object() } });

    // Of the three keys this one alone carries a lastUsed time; the other two leave the field out.
    t.add("api-keys",
        { { "name", "Dispatch board" }, { "type", "Read" }, { "service", "ApiV1" }, { "active", true },
            { "apiKey", "5d0833a5ed947c807b24a1da3deb0d6676dca3a7bbe40b60219427e6db8a3d54" },
            { "lastUsed", "2026-01-05T14:30:00.000Z" } });
    t.add("api-keys",
        { { "name", "Accounting sync" }, { "type", "Write" }, { "service", "ApiV1" }, { "active", false },
            { "apiKey", "a4e2a308ca7092bd267c04beb6f8f089cd604ccf6cdc28edb6a6a412ee8cc5c2" } });
    t.add("api-keys",
        { { "name", "Alerts applet" }, { "type", "Read" }, { "service", "IFTTT" }, { "active", true },
            { "apiKey", "1f372fff8b1637f951e7a78db81c0280c83abdc52380d74bf9df279258076ffc" } });
}

void demoIntegrationsBlueCanyon(DemoTenant &t)
{
    // Kept for when the company takes EDI tenders again.
    t.add("edi-providers",
        { { "name", "Canyon EDI Link" }, { "companyId", t.find("companies", "name", "Blue Canyon Logistics") },
            { "url", "https://edi.bluecanyon.example.com" }, { "apiKey", "bc-edi-link-2207" },
            { "active", true } });
    t.add("service-providers", maps("trimble", false, 1));
    // Fourkites is active here and inactive for Northwind, so the demo holds an account in either
    // state.
    t.add("service-providers",
        { { "type", "Fourkites" }, { "login", "" }, { "password", "fk-bluecanyon-key" }, { "active", true },
            { "sandbox", false }, { "additionalData", nlohmann::json::object() } });
}

} // namespace

bool DemoIntegrations::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Leaves the lambda with seeded still false, so seed returns false and neither company
        // gets a second set.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-integrations'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoIntegrationsNorthwind(north);
        DemoTenant blue(store, companies, "bluecanyon");
        demoIntegrationsBlueCanyon(blue);
        // One marker stands for both companies. It is written last and in the same transaction as
        // their records, so it is not stored without them.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-integrations', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
