#include "database/Schema.h"

#include "database/Database.h"
#include "database/DatabaseError.h"

#include <array>

namespace localserver {
namespace {

constexpr std::array steps = {
    // 1: accounts, sign-in and tokens, events
    R"sql(
CREATE TABLE meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE tenants (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    mc_number TEXT NOT NULL DEFAULT '',
    dot_number TEXT NOT NULL DEFAULT '',
    settings TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    two_factor INTEGER NOT NULL DEFAULT 0,
    must_change_password INTEGER NOT NULL DEFAULT 0,
    policies_accepted INTEGER NOT NULL DEFAULT 1,
    active INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE memberships (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    tenant_id TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    user_type INTEGER NOT NULL,
    rights TEXT NOT NULL DEFAULT '',
    position INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, tenant_id)
);
CREATE TABLE sessions (
    id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    tenant_id TEXT NOT NULL REFERENCES tenants(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    revoked_at INTEGER
);
CREATE INDEX sessions_by_user ON sessions(user_id);
CREATE TABLE refresh_tokens (
    token_hash BLOB PRIMARY KEY,
    session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    used_at INTEGER,
    idempotency_key TEXT,
    successor_hash BLOB
);
CREATE INDEX refresh_tokens_by_session ON refresh_tokens(session_id);
CREATE TABLE verification_codes (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    purpose TEXT NOT NULL,
    code_mac BLOB NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts_left INTEGER NOT NULL,
    PRIMARY KEY (user_id, purpose)
);
CREATE TABLE events (
    tenant_id TEXT NOT NULL,
    id INTEGER NOT NULL,
    user_id INTEGER NOT NULL DEFAULT 0,
    action INTEGER NOT NULL,
    data TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (tenant_id, id)
);
)sql",
    // 2: the last sign-in of a member, shown on the staff user record
    R"sql(
ALTER TABLE memberships ADD COLUMN connect_date TEXT;
ALTER TABLE memberships ADD COLUMN client_version TEXT;
ALTER TABLE memberships ADD COLUMN ip_address TEXT;
)sql",
    // 3: the number a company's next record of a kind starts from ("Start Orders From")
    R"sql(
CREATE TABLE company_id_floors (
    kind TEXT NOT NULL,
    tenant_id TEXT NOT NULL,
    next_id INTEGER NOT NULL,
    PRIMARY KEY (kind, tenant_id)
);
)sql",
    // 4: a member whose staff user record is set inactive signs in no more
    R"sql(
ALTER TABLE memberships ADD COLUMN active INTEGER NOT NULL DEFAULT 1;
)sql",
    // 5: the NACHA files made: a company's files of one day each take the
    // next File ID Modifier, after a restart too; the bytes are answered
    // while the file's address is valid
    R"sql(
CREATE TABLE nacha_files (
    token TEXT PRIMARY KEY,
    tenant_id TEXT NOT NULL,
    company_id INTEGER NOT NULL,
    day TEXT NOT NULL,
    modifier TEXT NOT NULL,
    bytes BLOB,
    expires_at INTEGER NOT NULL
);
CREATE INDEX nacha_files_by_day ON nacha_files(tenant_id, company_id, day);
)sql",
    // 6: the highest id each kind has given (of one company, for the kinds
    // each company counts; of every company, tenant_id '', for the others),
    // so that a deleted record's id never names a new one
    R"sql(
CREATE TABLE record_id_highs (
    kind TEXT NOT NULL,
    tenant_id TEXT NOT NULL,
    high INTEGER NOT NULL,
    PRIMARY KEY (kind, tenant_id)
);
)sql",
};

} // namespace

void Schema::migrate(Database &db)
{
    auto guard = db.lock();
    auto version = db.prepare("PRAGMA user_version");
    version.step();
    const auto current = std::size_t(version.integer(0));
    if (current > steps.size())
        throw DatabaseError("the database was written by a newer ferrow-localserver (schema "
            + std::to_string(current) + "); use that version or another --data folder");
    for (std::size_t i = current; i < steps.size(); ++i) {
        db.transaction([&] {
            db.exec(steps[i]);
            db.exec("PRAGMA user_version = " + std::to_string(i + 1));
        });
    }
}

} // namespace localserver
