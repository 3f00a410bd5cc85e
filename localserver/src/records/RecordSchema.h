#pragma once

namespace localserver {

class Database;
class KindRegistry;

// Makes the tables of the described kinds: one per kind ("rec_" + path), an
// id the server assigns, the tenant, one column per field, and indexes for the
// tenant and the fields marked indexed. Runs at every start after the schema
// migrations: a new kind gets its table and a new field its column, so a data
// folder of an older build keeps its records.
class RecordSchema
{
public:
    static void apply(Database &db, const KindRegistry &kinds);
};

} // namespace localserver
