#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class CompanyContext;
class EventBus;

// The company's partner accounts beyond their generic paths, under "/api/app/":
//   POST edi-providers, PUT edi-providers/<id>
//        "name", "companyId" (a company of the tenant), "url" and "apiKey"
//        required, "active" a boolean
//   POST edi-partnerships, PUT edi-partnerships/<id>
//        "providerId" an active EDI provider, "customerId" a customer,
//        "partnershipId" 1-25 characters without blanks, "updateInterval"
//        one of None, FifteenMinutes, ThirtyMinutes, OneHour, TwoHours,
//        ThreeHours, FourHours, OneDay, "sendUpdatesOnDispatch" a boolean
//   POST service-providers, PUT service-providers/<id>
//        "type" a key (None, MoneyCode, Maps, Twilio, Carrier411, RtsPro,
//        Transflo, Fourkites, Driveroo, Macropoint), "login", "password",
//        "sandbox", "active"; by type "accountPhone" and "accountSid"
//        (Twilio), "highwayOnly", "avoidHighways", "avoidTolls",
//        "closeBorders", "routingType" (Practical, Shortest, Fastest) and
//        "provider" (google, trimble) (Maps), "inspectionsFeedUuid" and
//        "workOrderFeedUuid" (Driveroo), "partnerMacropointId" (Macropoint).
//        The record answers these under "additionalData" ("phoneNumber",
//        "accountSid", "mapsHighwayOnly", ..., "mapsRoutingType" as a
//        number). Saving the active Maps account makes it what
//        "service-providers/maps" answers (event 1004 type 2); a Fourkites or
//        Macropoint account switches that tracker for the company (event
//        1004 type 7 or 9 with "active", the sign-in's "servicesEnabled").
//   POST api-keys, PUT api-keys/<id>
//        "name" required, "type" Read or Write, "service" ApiV1 or IFTTT,
//        "active" a boolean; a created key gets "apiKey" from 32 random
//        bytes, and "apiKey" and "lastUsed" of a client are ignored.
// Anything else is 400 {"message"}. The checks of a write are the kinds'
// rules (IntegrationKindRules, ServiceProviderKindRules).
class IntegrationRoutes
{
public:
    IntegrationRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records, EventBus &events)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
        , m_events(events)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    // Stores a service or API key account and answers it as stored.
    void save(const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
    EventBus &m_events;
};

} // namespace localserver
