#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;
class CompanyContext;
class RecordStore;

// Accidents and insurance claims, under "/api/app/":
//   POST accidents | PUT accidents/<id>   rights 163 (add) and 164 (edit), else 403
//   POST claims | PUT claims/<id>         rights 44 (add) and 45 (edit), else 403
//        (what each holds is its kind's rules, AccidentKindRules and
//        ClaimKindRules)
//   POST|DELETE accidents/<a>/claims/<c> | claims/<c>/accidents/<a>
//        one link, from either side (rights 164 and 45); linking twice keeps
//        one; a record of another company 404
//   GET  accidents/<a>/claims/list | claims/<c>/accidents/list   the linked records
//   GET  claims/<c>[?extraData=true]   with the relation "driver" it carries
//        "driver.extraData.hasOwner" (the driver is paid through an owner);
//        asked for, "extraData" {"countCharges"}: the driver charges naming
//        the claim
//   GET  claims/<c>/driver-charges/list   those charges
//   GET  claims/<c>/counters   also "charges", their number
class SafetyRecordRules
{
public:
    SafetyRecordRules(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool links(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool claimCharges(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
