#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// A truck group's "highlightSetId" names one of the company's presets
// ("highlight-sets"); empty text, null or 0 is the default. A create or
// update naming anything else is refused (400 {"message"}); driver groups
// have no preset.
class TruckGroupPresets
{
public:
    TruckGroupPresets(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
