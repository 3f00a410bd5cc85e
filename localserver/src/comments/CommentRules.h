#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;

// The rules of the comments on records, before the generic record routes
// store them, under "/api/app/<owner path>/<owner id>/comments":
//   POST | PUT (PATCH) /<c>   a "score" other than a whole number 0-10 400
//   PUT (PATCH) | DELETE /<c> another user's alert comment, by a user who is
//                             no administrator (user 0 may): 403 {"message"}
// The author is the signed-in user (the kind's author stamps); a PUT keeps
// the keys it does not send.
class CommentRules
{
public:
    CommentRules(RecordStore &store, CompanyContext &companies, const AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    void checkAuthor(const Session &session, const RecordTarget &target, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
    const AccountStore &m_accounts;
};

} // namespace localserver
