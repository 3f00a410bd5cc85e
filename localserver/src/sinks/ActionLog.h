#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// POST main/analytics {"actions": [texts]}: one "main/analytics" record per
// action, with the user and the time; {"count": n}.
class ActionLog
{
public:
    ActionLog(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
