#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;
class CompanyContext;
class RecordStore;

// Accidents and insurance claims, under "/api/app/":
//   POST accidents | PUT accidents/<id>   rights 163 (add) and 164 (edit), else 403;
//        a "status" other than Open, Pending and Close or a negative
//        "damagesCost" 400 {"message"}
//   POST claims | PUT claims/<id>         rights 44 (add) and 45 (edit), else 403;
//        a "status" other than Open, Close and Pending, a "type" other than
//        None, Cargo, Liability, PhysicalDamage and Occupational, or a
//        negative amount 400 {"message"}
//   POST|DELETE accidents/<a>/claims/<c> | claims/<c>/accidents/<a>
//        one link, from either side (rights 164 and 45); linking twice keeps
//        one; a record of another company 404
//   GET  accidents/<a>/claims/list | claims/<c>/accidents/list   the linked records
class SafetyRecordRules
{
public:
    SafetyRecordRules(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store), m_companies(companies), m_accounts(accounts)
    { }

    RecordRoutes::Extension extension();

private:
    bool links(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
