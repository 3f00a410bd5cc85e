#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class CompanyContext;
class RecordStore;

// One entry of the change log as its page reads it, under "/api/app/":
//   GET changes-logs/<id>[?relations={"user":true}]
//       {"id", "timeStamp", "tableName", "itemId", "actionId" ("I", "U" or
//        "D"), "email", "stateBefore", "stateAfter"} and, with the relation,
//       "user" {"id", "login", "firstName", "lastName"} (null when the user
//       is gone). The states are "field=value" parts joined by ";" (empty
//       before an insert and after a delete). An unknown entry 404.
class ChangeLogRoutes
{
public:
    ChangeLogRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
