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

    RecordRoutes::Extension extension();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
