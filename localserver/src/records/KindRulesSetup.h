#pragma once

namespace localserver {

class RecordStore;

// Every kind's rules, added to the store that runs them (KindRules).
class KindRulesSetup
{
public:
    static void addTo(RecordStore &store);
};

} // namespace localserver
