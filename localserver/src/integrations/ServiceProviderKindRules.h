#pragma once

#include "records/KindRules.h"

namespace localserver {

class EventBus;

// The rules of the company's accounts at outside services
// ("service-providers"), on every road that writes one (Preferences' save,
// a bulk write):
// - "type" a key (None, MoneyCode, Maps, Twilio, Carrier411, RtsPro,
//   Transflo, Fourkites, Driveroo, Macropoint), "sandbox", "active" and the
//   Maps flags booleans, the texts texts (400);
// - what only a type carries is sent by its own name and kept under
//   "additionalData" ("accountPhone" as "phoneNumber", "routingType"
//   Practical, Shortest or Fastest as "mapsRoutingType" 0-2, "provider"
//   google or trimble as "mapsProvider", ...); another type keeps none;
// - once stored, the active Maps account is what "service-providers/maps"
//   answers (event 1004 type 2), and a Fourkites or Macropoint account
//   switches that tracker for the company (event 1004 type 7 or 9).
class ServiceProviderKindRules : public KindRules
{
public:
    explicit ServiceProviderKindRules(EventBus &events)
        : m_events(events)
    { }

    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

private:
    EventBus &m_events;
};

} // namespace localserver
