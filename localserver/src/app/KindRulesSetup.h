#pragma once

namespace localserver {

class RecordStore;

// Every kind's rules, added to the store that runs them (KindRules): a
// plain list, registered where the service is put together (app/Server.cpp),
// so that records/ depends on no domain.
class KindRulesSetup
{
public:
    static void addTo(RecordStore &store);
};

} // namespace localserver
