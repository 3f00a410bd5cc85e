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

    RecordRoutes::Extension extension();

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
