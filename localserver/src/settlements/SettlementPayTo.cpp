/*
 * Works out which vendor a settlement pays and what its payee is called. Both answers start from
 * the payee link found in the settlement's JSON, then read the payee's record. The vendor falls
 * back to the payee's earlier settlements, the name to the one on the settlement itself.
 */
#include "settlements/SettlementPayTo.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"

namespace localserver::settlementpayto {

namespace {

// The payee's field of a settlement and the kind it names.
struct Payee
{
    const char *field = nullptr;
    const char *kind = nullptr;
    std::int64_t id = 0;
};

// The first non-zero link wins, driver before carrier before user. An id found under "userId" is
// still reported as "UserID", since the field name becomes a column name in vendorAtPosting's
// query.
Payee payeeOf(const nlohmann::json &settlement)
{
    using driverpay::number;
    if (const std::int64_t id = number(settlement, "driverId"))
        return { "driverId", "drivers", id };
    if (const std::int64_t id = number(settlement, "carrierId"))
        return { "carrierId", "carriers", id };
    if (const std::int64_t id = number(settlement, "UserID"))
        return { "UserID", "users", id };
    if (const std::int64_t id = number(settlement, "userId"))
        return { "UserID", "users", id };
    return {};
}

std::optional<nlohmann::json> readOf(RecordStore &store, const ListContext &context, const std::string &tenantId,
    const char *kind, std::int64_t id)
{
    // Id 0 means no link, so the store is not asked.
    if (!id)
        return std::nullopt;
    return store.read({ &store.kinds().get(kind), tenantId, {}, 0 }, id, context);
}

} // namespace

std::int64_t paidVendorOf(const nlohmann::json &settlement)
{
    return driverpay::number(settlement, "vendorId");
}

std::int64_t vendorAtPosting(RecordStore &store, const ListContext &context, const std::string &tenantId,
    const nlohmann::json &settlement)
{
    using driverpay::number;
    using driverpay::text;
    if (const std::int64_t named = paidVendorOf(settlement))
        return named;
    const Payee payee = payeeOf(settlement);
    if (!payee.id)
        return 0;
    const bool owner = text(settlement, "type") == "Owner";
    // The std::string makes this compare characters, not pointers. Carriers have no pay-to of
    // their own here and go straight to their history.
    if (payee.kind != std::string("carriers"))
        if (const auto record = readOf(store, context, tenantId, payee.kind, payee.id))
            if (const std::int64_t own = number(*record, owner ? "payToOwnerId" : "payToId"))
                return own;
    // Where the payee's pay went before: its latest settlement naming a
    // vendor, of the same side (an owner's share goes to the owner's).
    const RecordKind &settlements = store.kinds().get("settlements");
    Database &db = store.database();
    auto guard = db.lock();
    // Ids are cast so that those stored as text match too, and the settlement itself is left out
    // by ?4. If settlement 10 names vendor 5, 12 names none and 14, an owner's, names 9, the
    // driver's side gets 5 and the owner's 9.
    auto found = db.prepare("SELECT CAST(\"vendorId\" AS INTEGER) FROM \"" + settlements.table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"" + payee.field
        + "\" AS INTEGER) = ?2 AND CAST(COALESCE(\"vendorId\", 0) AS INTEGER) <> 0"
          " AND (COALESCE(\"type\", '') = 'Owner') = ?3 AND id <> ?4 ORDER BY id DESC LIMIT 1");
    found.bindAll(tenantId, payee.id, owner ? 1 : 0, number(settlement, "id"));
    return found.step() ? found.integer(0) : 0;
}

std::string payeeNameOf(RecordStore &store, const ListContext &context, const std::string &tenantId,
    const nlohmann::json &settlement)
{
    using driverpay::text;
    const Payee payee = payeeOf(settlement);
    // Without a payee the kind is null; "drivers" only fills the argument, as id 0 reads nothing.
    // Inside the block the kind is therefore set, which the string comparison needs.
    if (const auto record = readOf(store, context, tenantId, payee.kind ? payee.kind : "drivers", payee.id)) {
        if (payee.kind == std::string("drivers")) {
            const std::string name = text(*record, "firstName") + " " + text(*record, "lastName");
            // A lone space means both name parts are empty, so the settlement's own name is used.
            if (name != " ")
                return name;
        } else if (!text(*record, "name").empty()) {
            return text(*record, "name");
        }
    }
    return text(settlement, "name");
}

} // namespace localserver::settlementpayto
