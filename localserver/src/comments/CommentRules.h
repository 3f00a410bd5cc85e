#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;

// The rights of the comments tab of every record that keeps them, under
// "/api/app/<owner path>/<owner id>/comments" (what a comment holds and who
// changes an alert comment are its kind's rules, CommentKindRules). The
// author is the signed-in user (the kind's author stamps); a PUT keeps the
// keys it does not send.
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
    RecordStore &m_store;
    CompanyContext &m_companies;
    const AccountStore &m_accounts;
};

} // namespace localserver
