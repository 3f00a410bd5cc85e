#pragma once

#include "records/KindRules.h"

#include <string>

namespace localserver {

// The rules of the company's provider accounts whose connection the service
// holds, one instance per kind ("factoring-providers",
// "email-smtp-providers", "load-board-providers", "fuel-card-providers",
// "quickbooks-providers"), on every road that writes one (Preferences' save,
// a bulk write):
// - "loggedIn" is the service's, set by the web sign-in alone: a write never
//   sets it, and moving an account to a provider without web sign-in clears
//   it;
// - factoring: "provider" the key of a factoring provider, "companyId" a
//   company of the tenant, one account per invoicing company (409);
// - e-mail: "type" 0-3 or its key (stored as the key), "authType" a key,
//   "userId" an active system user, "companyId" a company (400);
// - load boards: "provider" a key, "customerId" a customer, "companyId" a
//   company; "carrierCode" and "integrationId" are texts kept under
//   "additionalData";
// - fuel cards: "provider" and "type" (Default, Custom) keys unless sent back
//   unchanged, "companyId" a company; an EFS
//   (IMAP) connection is read-only (409); a mailbox the service provides
//   (TcsIMAP, QuikqIMAP, PilotFlyJ of type Default) keeps no credentials and
//   gets the login "<tenant>-<id>@fuelcards.example.com" once created;
// - QuickBooks: "type" Desktop or Online, "companyId" a company with no
//   other QuickBooks account (409), each expense account one of that
//   company's chart or null; "realmId" is the service's, made at sign-in;
//   "paycheckStaffAccountId" is kept under its older name too.
class ProviderAccountKindRules : public KindRules
{
public:
    explicit ProviderAccountKindRules(std::string path)
        : m_path(std::move(path))
    { }

    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

    // The login of the mailbox the service provides a fuel-card connection.
    static std::string mailboxLogin(const std::string &tenant, std::int64_t id);

private:
    void checkFactoring(KindWrite &write);
    void checkEmail(KindWrite &write);
    void checkLoadBoard(KindWrite &write);
    void checkFuelCard(KindWrite &write);
    void checkQuickBooks(KindWrite &write);

    std::string m_path;
};

} // namespace localserver
