#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;

// The writes of staff users ("users"), which keep the sign-in side of a
// system user in the accounts store: the login e-mail is the account's, the
// type and rights are its membership in the company, so the user's next
// token carries them.
//   POST users | PUT (PATCH) users/<id> | DELETE users/<id>
//   GET  users/<id>?extraData=true     adds {"extraData": {"userPasswordCreated"}}
//   GET  users/<id>/settlements/list   the user's settlements, as "settlements/list"
// Making a user a system user, or changing "systemUser", "email", "type" or
// "rights" of one, needs an administrator or the right to edit system users
// (403, nothing stored). A system user needs an e-mail (400) that no other
// account has (409); a new one gets an account without password, and a
// changed e-mail moves the login, which then needs a new password.
class StaffUserRoutes
{
public:
    StaffUserRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void save(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void remove(const Session &session, const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void readWithExtraData(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void listSettlements(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
