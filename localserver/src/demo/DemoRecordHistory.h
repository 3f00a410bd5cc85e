#pragma once

#include <cstdint>
#include <string>

namespace localserver {

class CompanyContext;
class DemoWriter;
class RecordStore;
struct ListContext;

// The histories Northwind's record pages list: the usage log of its first
// part (six rows, work and stock orders), two recurring charges of Aisha
// Khan and her four settlements with the movements they pay (the last an
// owner settlement paired with the third). Written once; its meta key keeps
// the name databases seeded before hold. The trailers' drops are written
// with the trailers' fleet records, once every driver who dropped one is
// there.
class DemoRecordHistory
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

// The parts of the set, in the order they are written.
namespace demohistory {

// The id of the company's first record of the kind that matches `where`, 0 when none does.
std::int64_t firstId(RecordStore &store, const std::string &path, const std::string &tenantId,
    const std::string &where = "1 = 1");
// The air filter's log: its transfer from the Main to the Shop Warehouse.
void writePartLog(RecordStore &store, const ListContext &context, const std::string &tenant);
// Aisha Khan's recurring charges, her settlements and the movements they pay.
void writeOwnerOperatorPay(RecordStore &store, const ListContext &context, const std::string &tenant);
// The trailers the trucks dropped after their legs (written once the past
// loads and the live legs are).
void writeTrailerDrops(DemoWriter &w);

} // namespace demohistory

} // namespace localserver
