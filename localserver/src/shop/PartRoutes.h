#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// Checks of the part catalogue before the generic record routes store a
// part, under "/api/app/" (rights PartView 137 to read a part, PartAdd 134,
// PartEdit 135, PartDelete 136; administrators hold them all, others get
// 403 {"message"}; the lists stay open to the order pages' part search):
//   POST parts | PUT (PATCH) parts/<id> | DELETE parts/<id>
//        a "category" that is not a category id ("2.5.6.": one to three
//        groups of digits, each ending in a full stop; empty for none) or a
//        "warranty" that is not a whole number of months from 0 to 65535 is
//        refused (400 {"message"}); "quantity" is the service's own sum and
//        is refused in a body (400)
class PartRoutes
{
public:
    explicit PartRoutes(AccountStore &accounts)
        : m_accounts(accounts)
    { }

    RecordRoutes::Extension extension();

    // Throws HttpError 400 with the reason for a body it refuses.
    static void checkPart(const nlohmann::json &body);

private:
    void requireRight(const Session &session, int right, const char *what) const;

    AccountStore &m_accounts;
};

} // namespace localserver
