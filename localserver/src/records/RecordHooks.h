#pragma once

namespace httplib {
class Server;
}

namespace localserver {

class CompanyContext;
class RecordStore;

// Test-only paths (with --test-hooks) to read and write stored records of a
// company without signing in:
//   GET  /test/records?tenantId=...&path=orders&id=5    the record (404 when absent)
//   POST /test/records?tenantId=...&path=orders          body: a record or an array; the stored records
class RecordHooks
{
public:
    static void registerOn(httplib::Server &server, RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
