#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class Api;

// Charges codes and wire codes beyond their generic paths, under "/api/app/":
//   (what a code holds is its kind's rules, CodeKindRules)
//   GET  <codes>/<id>?relations={"account":true,"users":true}&mergeRelations=true
//        the record with its account and "users" as [{id, name}]
//   GET  quickbooks-money-codes-account?companyId=<id>
//        {"moneyCodesAccountId"} of the company's QuickBooks provider (0 when none); a
//        company of another tenant or none 404, an id that is no number 400
class CodeRoutes
{
public:
    CodeRoutes(RecordStore &store, RecordRoutes &records)
        : m_store(store)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
    void registerOn(Api &api);

private:
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    RecordRoutes &m_records;
};

} // namespace localserver
