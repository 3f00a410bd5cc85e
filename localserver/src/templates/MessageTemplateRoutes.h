#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The filled message texts the client asks for, {"message": text}:
//   GET orders/<id>/message-template?sendPayUnit=true|false   (template "order")
//   GET drivers/<id>/settlement-message-template/<settlement> (template "settlement")
// The text is the template of the record's main group (the order group's
// "orderPickupTemplate", the driver group's "settlementMessageTemplate"),
// else the company's default of the preferences ("TemplateOrderPickup",
// "TemplateDriverSettlement"), else its "message-templates" record of that
// name, else a built-in text.
class MessageTemplateRoutes
{
public:
    MessageTemplateRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    static const char *defaultText(const std::string &name);

private:
    bool handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    std::string templateText(
        const std::string &tenantId, const std::string &name, const nlohmann::json &record);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
