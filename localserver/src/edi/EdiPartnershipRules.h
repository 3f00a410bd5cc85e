#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The rules of the customers' EDI partnerships, before the generic record
// routes store them, under "/api/app/":
//   POST edi-partnerships | PUT (PATCH) edi-partnerships/<id>
//        "providerId" must name an active EDI provider of the company,
//        "customerId" one of its customers, "partnershipId" at most 25
//        characters without blanks, "updateInterval" one of the key names
//        None, FifteenMinutes, ThirtyMinutes, OneHour, TwoHours, ThreeHours,
//        FourHours, OneDay (400 {"message"}, nothing stored); a PUT checks
//        the keys it sends
class EdiPartnershipRules
{
public:
    EdiPartnershipRules(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();

private:
    void check(const RecordTarget &target, const nlohmann::json &body, bool creating);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
