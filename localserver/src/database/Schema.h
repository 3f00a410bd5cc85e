#pragma once

namespace localserver {

class Database;

// Brings the database to the newest schema. Each step runs once, in order,
// recorded in PRAGMA user_version; later features append steps, never edit
// one that has shipped.
class Schema
{
public:
    static void migrate(Database &db);
};

} // namespace localserver
