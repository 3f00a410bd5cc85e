#pragma once

#include "records/KindRules.h"

namespace localserver {

class EventBus;

// The company's ELD provider accounts ("eld-providers"), on every road that
// writes one (the ELD page's save, a bulk write):
// - "provider" (ELD, Motive, Samsara, TrackEnsure, AlfaELD, SwiftELD),
//   "matchDocumentBy" (LoadNumber, OrderID), "matchDriverBy" (PhoneNumber,
//   DriverLicense) and "matchTruckBy" (UnitNumber, PlateAndState) are key
//   names and "companyId" a company of the tenant (400), unless a value goes
//   back as the record holds it;
// - "loggedIn" is the service's, set by the Motive sign-in alone: a write
//   never sets it, and an account of another provider is not connected;
// - every change sends event 1006 {"activeCount" (the tenant's active
//   accounts), "provider" (as stored after the change), "action" (create,
//   update, delete), "id", "name", "active"} once it is stored; an account
//   moved off "ELD" to another provider is first announced as an "ELD"
//   "update" with "active" false, so that what lists ELD accounts drops it,
//   then as the update of its new provider.
class EldAccountRules : public KindRules
{
public:
    explicit EldAccountRules(EventBus &events)
        : m_events(events)
    { }

    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

private:
    EventBus &m_events;
};

} // namespace localserver
