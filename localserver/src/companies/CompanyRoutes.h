#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

// Checks of the files of the tenant's own companies before the generic
// record routes store them (the companies' own rules are CompanyKindRules),
// under "/api/app/":
//   POST companies/<id>/files | PUT companies/<id>/files/<f>
//        a "documentTypeId" that is no company document type of the tenant 400
class CompanyRoutes
{
public:
    explicit CompanyRoutes(RecordStore &store)
        : m_store(store)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The id of the tenant's main company; 0 when the tenant names none.
    std::int64_t mainCompany(const std::string &tenantId);

private:
    void checkFile(const RecordTarget &target, const httplib::Request &req);

    RecordStore &m_store;
};

} // namespace localserver
