#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The pay side of staff users:
//   POST users/<id>/recurring-charges/create-charges  creates each charge due up
//        to the company's today, once: {"created": n}
//   GET|HEAD settlements/<id>/file                   the settlement as a PDF
//   GET  settlements/<id>/email                       {"email", "name"} of its recipient
//   POST settlements/<id>/update-email-sent-date      the e-mail went out now
//   GET  quickbooks-providers/companies-with-charges  [{"id"}] of the invoicing
//        companies whose default charges are set
class StaffPayRoutes
{
public:
    StaffPayRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
    { }

    void registerOn(Api &api); // before the record paths
    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void createCharges(const RecordTarget &target, httplib::Response &res);
    nlohmann::json settlement(const RecordTarget &target, std::int64_t id);
    void sendFile(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void sendRecipient(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void markSent(const RecordTarget &target, std::int64_t id, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
};

} // namespace localserver
