#pragma once

namespace localserver {

class AccountStore;
class Database;
class PasswordHasher;

// The demo companies and sign-ins (listed in the README), written once into a
// fresh database; a database that holds them already is left as it is.
class DemoData
{
public:
    static constexpr const char *password = "Demo#2026";
    static constexpr const char *temporaryPassword = "Welcome#2026";

    // True when it seeded now, false when the demo data was there already.
    static bool seed(Database &db, AccountStore &accounts, const PasswordHasher &hasher);
};

} // namespace localserver
