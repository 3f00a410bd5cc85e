#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The companies of a tenant that can invoice a record:
//   GET companies/invoicing-list[?report=ifta]
// answers [{"id", "name", "extraData"}] of the active companies by name;
// "report=ifta" keeps those marked for the IFTA report, another report 400.
class InvoicingListRoutes
{
public:
    InvoicingListRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
