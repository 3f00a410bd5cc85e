#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;

// Accidents and insurance claims, under "/api/app/":
//   POST accidents | PUT accidents/<id>   rights 163 (add) and 164 (edit), else 403;
//        a "status" other than Open, Pending and Close or a negative
//        "damagesCost" 400 {"message"}
//   POST claims | PUT claims/<id>         rights 44 (add) and 45 (edit), else 403;
//        a "status" other than Open, Close and Pending, a "type" other than
//        None, Cargo, Liability, PhysicalDamage and Occupational, or a
//        negative amount 400 {"message"}
class SafetyRecordRules
{
public:
    explicit SafetyRecordRules(AccountStore &accounts) : m_accounts(accounts) { }

    RecordRoutes::Extension extension();

private:
    AccountStore &m_accounts;
};

} // namespace localserver
