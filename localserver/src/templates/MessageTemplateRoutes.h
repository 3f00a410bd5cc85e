#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The filled message texts the client asks for, {"message": text}:
//   GET orders/<id>/message-template?sendPayUnit=true|false   (template "order")
//   GET drivers/<id>/settlement-message-template/<settlement> (template "settlement")
// The company's "message-templates" record of that name is used, or a
// built-in text when it has none.
class MessageTemplateRoutes
{
public:
    MessageTemplateRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();

    static const char *defaultText(const std::string &name);

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    std::string templateText(const std::string &tenantId, const std::string &name);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
