// A record that another names by its id stays: over every field of every
// kind that says what it names, whatever the holder stores (a number, a
// number's text, a list of ids or of objects with an "id"), a delete of the
// named record is refused naming the holder, and passes once nothing names
// it; what goes with a record (its own owned records) never keeps it.
// Through the service: what settlements, charges and drivers name.
#include "RecordTest.h"
#include "database/Database.h"
#include "database/Schema.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordSchema.h"
#include "records/RecordStore.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace localserver::test {
namespace {

const RecordKind *holdersNamedKind(const KindRegistry &kinds, const std::string &path)
{
    if (const RecordKind *kind = kinds.find(path))
        return kind;
    const std::size_t slash = path.find('/');
    const RecordKind *owner = slash == std::string::npos ? nullptr : kinds.find(path.substr(0, slash));
    return owner ? kinds.findOwned(*owner, path.substr(slash + 1)) : nullptr;
}

// The kinds a field's "names" gives ("a|b"), with the owner path of each owned one.
std::vector<std::pair<const RecordKind *, std::string>> holdersTargets(
    const KindRegistry &kinds, const std::string &names)
{
    std::vector<std::pair<const RecordKind *, std::string>> found;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t bar = std::min(names.find('|', at), names.size());
        const std::string part = names.substr(at, bar - at);
        at = bar + 1;
        if (const RecordKind *kind = holdersNamedKind(kinds, part))
            found.emplace_back(
                kind, part.find('/') == std::string::npos ? std::string() : part.substr(0, part.find('/')));
    }
    return found;
}

class RecordHoldersStore : public ::testing::Test
{
protected:
    RecordHoldersStore()
        : m_db(Database::openMemory())
        , m_kinds(describedKinds(true))
    {
        Schema::migrate(*m_db);
        RecordSchema::apply(*m_db, m_kinds);
        m_store = std::make_unique<RecordStore>(*m_db, m_kinds);
    }

    // A bare row of the kind, as its table keeps it; its id.
    std::int64_t row(const RecordKind &kind, const std::string &tenant, const std::string &ownerKind,
        std::int64_t ownerId, const std::string &field = {}, const std::string &value = {})
    {
        auto guard = m_db->lock();
        std::string columns = "tenant_id", values = "?1";
        if (kind.owned) {
            columns += ", \"ownerKind\", \"ownerId\"";
            values += ", ?2, ?3";
        }
        if (!field.empty()) {
            columns += ", \"" + field + "\"";
            values += kind.field(field)->type == FieldType::Integer ? ", CAST(?4 AS INTEGER)" : ", ?4";
        }
        auto insert
            = m_db->prepare("INSERT INTO \"" + kind.table() + "\" (" + columns + ") VALUES (" + values + ")");
        insert.bind(1, tenant);
        if (kind.owned)
            insert.bind(2, ownerKind).bind(3, ownerId);
        if (!field.empty())
            insert.bind(4, value);
        insert.run();
        return m_db->lastInsertRowId();
    }

    void drop(const RecordKind &kind, std::int64_t id)
    {
        auto guard = m_db->lock();
        m_db->prepare("DELETE FROM \"" + kind.table() + "\" WHERE id = ?1").bindAll(id).run();
    }

    // What a row's field holds, as its table keeps it; "NULL" for nothing.
    std::string cell(const RecordKind &kind, std::int64_t id, const std::string &field)
    {
        auto guard = m_db->lock();
        auto read = m_db->prepare("SELECT \"" + field + "\" FROM \"" + kind.table() + "\" WHERE id = ?1");
        read.bindAll(id);
        if (!read.step())
            return "(no row)";
        return read.isNull(0) ? std::string("NULL") : read.text(0);
    }

    // The store's answer to the delete: empty when it passed.
    std::string removed(const ListScope &scope, std::int64_t id)
    {
        try {
            m_store->remove(scope, id);
        } catch (const HttpError &error) {
            return std::to_string(error.status()) + " " + error.what();
        }
        return {};
    }

    void lettingGo(const RecordKind &holder, const FieldSpec &field, const RecordKind &named,
        const std::string &ownerPath, int &tenant);

    std::unique_ptr<Database> m_db;
    KindRegistry m_kinds;
    std::unique_ptr<RecordStore> m_store;
};

// A membership (a driver's groups, its default group) holds nothing: the
// named record's delete passes and takes it out of the field, keeping the
// other members in their order.
void RecordHoldersStore::lettingGo(const RecordKind &holder, const FieldSpec &field, const RecordKind &named,
    const std::string &ownerPath, int &tenant)
{
    const std::string where = holder.path + "." + field.name + " -> " + named.path;
    // What the field stores, and what it holds once the named record went.
    std::vector<std::pair<std::string, std::string>> shapes { { "%", "NULL" } };
    if (field.type != FieldType::Integer)
        shapes = { { "%", "NULL" }, { "[%]", "[]" }, { "[%,\"%\"]", "[]" } };
    if (field.type == FieldType::Json)
        shapes.insert(shapes.end(),
            { { "[777777,%,888888]", "[777777,888888]" }, { "[{\"id\":%}]", "[]" },
                { "[{\"id\":777777,\"name\":\"Night\"},{\"id\":%,\"name\":\"Day\"}]",
                    "[{\"id\":777777,\"name\":\"Night\"}]" },
                { "{\"id\":%}", "NULL" } });
    for (const auto &[shape, left] : shapes) {
        const std::string company = "m" + std::to_string(++tenant);
        const std::string owner = named.owned ? (ownerPath.empty() ? "owner" : ownerPath) : "";
        const ListScope scope { &named, company, owner, named.owned ? 1 : 0 };
        const std::int64_t id = row(named, company, owner, 1);
        std::string value = shape;
        for (std::size_t at = value.find('%'); at != std::string::npos; at = value.find('%'))
            value.replace(at, 1, std::to_string(id));
        const std::int64_t member = row(holder, company, "elsewhere", 999, field.name, value);
        // Another company's member of the same id stays as it is.
        const std::int64_t stranger = row(holder, company + "x", "elsewhere", 999, field.name, value);
        EXPECT_EQ(removed(scope, id), "") << where << " as " << value;
        EXPECT_FALSE(m_store->exists(scope, id)) << where << " as " << value;
        EXPECT_EQ(cell(holder, member, field.name), left) << where << " as " << value;
        EXPECT_EQ(cell(holder, stranger, field.name), value) << where << ": another company's " << value;
    }
}

TEST_F(RecordHoldersStore, EveryIdFieldKeepsTheRecordItNames)
{
    int tenant = 0, checked = 0;
    for (const auto &holder : m_kinds.kinds()) {
        if (holder->isView())
            continue;
        for (const FieldSpec &field : holder->fields) {
            if (field.names.empty() || field.names == outsideIds)
                continue;
            for (const auto &[named, ownerPath] : holdersTargets(m_kinds, field.names)) {
                const std::string where = holder->path + "." + field.name + " -> " + named->path;
                // What the field stores for the id: a number, its text, or
                // a list of ids or of objects with an "id".
                std::vector<std::string> shapes { "%" };
                if (field.type == FieldType::Json)
                    shapes = { "%", "[%]", "[{\"id\":%}]", "{\"id\":%}" };
                else if (field.type == FieldType::Text)
                    shapes = { "%", "[%]" };
                if (field.membership) {
                    lettingGo(*holder, field, *named, ownerPath, tenant);
                    ++checked;
                    continue;
                }
                for (const std::string &shape : shapes) {
                    const std::string company = "t" + std::to_string(++tenant);
                    const std::string owner = named->owned ? (ownerPath.empty() ? "owner" : ownerPath) : "";
                    const ListScope scope { named, company, owner, named->owned ? 1 : 0 };
                    const std::int64_t id = row(*named, company, owner, 1);
                    std::string value = shape;
                    value.replace(value.find('%'), 1, std::to_string(id));
                    // Owned elsewhere, so that nothing of it goes with the named record.
                    const std::int64_t holding = row(*holder, company, "elsewhere", 999, field.name, value);
                    const std::string refused = removed(scope, id);
                    EXPECT_EQ(refused.substr(0, 3), "409") << where << " as " << value << ": " << refused;
                    EXPECT_NE(refused.find(" used by "), std::string::npos) << where << ": " << refused;
                    EXPECT_NE(refused.find("\"" + field.name + "\" names it"), std::string::npos)
                        << where << ": " << refused;
                    EXPECT_TRUE(m_store->exists(scope, id)) << where;
                    // Named by nothing, it goes.
                    drop(*holder, holding);
                    EXPECT_EQ(removed(scope, id), "") << where;
                    EXPECT_FALSE(m_store->exists(scope, id)) << where;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 200);
}

// A record's own owned records go with it, whatever they name: its charges
// naming their driver, its stops named by its movements.
TEST_F(RecordHoldersStore, WhatGoesWithARecordKeepsNothing)
{
    int tenant = 0, checked = 0;
    for (const auto &owner : m_kinds.kinds()) {
        if (owner->isView() || owner->owned || owner->children.empty())
            continue;
        for (const std::string &child : owner->children) {
            const RecordKind *owned = m_kinds.findOwned(*owner, child);
            for (const FieldSpec &field : owned->fields) {
                const auto targets = holdersTargets(m_kinds, field.names);
                if (field.type != FieldType::Integer || field.names == outsideIds
                    || std::none_of(targets.begin(), targets.end(),
                        [&](const auto &t) { return t.first == owner.get(); }))
                    continue;
                const std::string company = "c" + std::to_string(++tenant);
                const std::int64_t id = row(*owner, company, {}, 0);
                const std::int64_t held
                    = row(*owned, company, owner->path, id, field.name, std::to_string(id));
                EXPECT_EQ(removed({ owner.get(), company, {}, 0 }, id), "")
                    << owner->path << "/" << child << "." << field.name;
                EXPECT_FALSE(m_store->exists({ owned, company, {}, 0 }, held)) << owner->path << "/" << child;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 5);
}

} // namespace
} // namespace localserver::test

namespace localserver::test {
namespace {

class RecordHoldersService : public RecordTest
{
protected:
    // The demo record of a list whose `field` holds a value, by the first row that does.
    std::int64_t firstNaming(const std::string &list, const std::string &field, const std::string &also = {})
    {
        const Reply rows = get(list, { { "fields", "id," + field + (also.empty() ? "" : "," + also) } });
        for (const auto &row : rows.json["items"])
            if (row.value(field, nlohmann::json()).is_number_integer()
                && (also.empty() || !row.value(also, nlohmann::json()).is_null()))
                return row[field].get<std::int64_t>();
        ADD_FAILURE() << list << " names nothing in " << field << ": " << rows.body;
        return 0;
    }
};

// A group's delete, after its warning, takes it out of its members: the
// drivers' and trucks' groups and default group, the customers' groups.
TEST_F(RecordHoldersService, AGroupsDeleteTakesItOutOfItsMembers)
{
    struct Member
    {
        const char *groups;
        const char *path;
        const char *keyField;
        const char *key;
        bool hasDefault;
    };
    const Member members[] = {
        { "driver-groups", "drivers", "lastName", "Lopez", true },
        { "truck-groups", "trucks", "unitNumber", "101", true },
        { "customer-groups", "customers", "name", "Heartland Foods", false },
    };
    for (const Member &m : members) {
        const std::string where = std::string(m.groups) + " of " + m.path;
        const Reply kept = send("POST", m.groups, { { "name", "Kept team" } });
        const Reply gone = send("POST", m.groups, { { "name", "Gone team" } });
        ASSERT_EQ(kept.status, 201) << where << ": " << kept.body;
        ASSERT_EQ(gone.status, 201) << where << ": " << gone.body;
        const std::int64_t keptId = kept.json["id"].get<std::int64_t>();
        const std::int64_t goneId = gone.json["id"].get<std::int64_t>();
        const std::string member
            = std::string(m.path) + "/" + std::to_string(idOf(m.path, m.keyField, m.key));
        nlohmann::json body = { { "groupIds", { keptId, goneId } } };
        if (m.hasDefault)
            body["defaultGroupId"] = goneId;
        const Reply joined = send("PATCH", member, body);
        ASSERT_EQ(joined.status, 200) << where << ": " << joined.body;

        const Reply deleted = send("DELETE", std::string(m.groups) + "/" + std::to_string(goneId));
        EXPECT_EQ(deleted.status, 200) << where << ": " << deleted.body;
        const Reply after = get(member);
        ASSERT_EQ(after.status, 200) << after.body;
        EXPECT_EQ(after.json["groupIds"], nlohmann::json::array({ keptId })) << where << ": " << after.body;
        if (m.hasDefault) {
            EXPECT_TRUE(after.json["defaultGroupId"].is_null()) << where << ": " << after.body;
        }
        EXPECT_EQ(get(std::string(m.groups) + "/" + std::to_string(goneId)).status, 404) << where;
        // The group it still belongs to is kept, and its delete lets it go too.
        EXPECT_EQ(send("DELETE", std::string(m.groups) + "/" + std::to_string(keptId)).status, 200) << where;
        EXPECT_EQ(get(member).json["groupIds"], nlohmann::json::array()) << where;
    }
}

TEST_F(RecordHoldersService, WhatSettlementsChargesAndDriversNameIsNotDeleted)
{
    const std::int64_t khan = idOf("vendors", "name", "Khan Trucking LLC");
    const std::int64_t kim = idOf("vendors", "name", "Kim Payroll Services");
    const std::int64_t aisha = idOf("drivers", "lastName", "Khan");
    const std::int64_t foster = idOf("drivers", "lastName", "Foster");
    // Her pay no longer goes to her company's vendor; her settlements still pay it.
    ASSERT_EQ(send("PATCH", "drivers/" + std::to_string(aisha), { { "payToOwnerId", kim } }).status, 200);
    // A new vendor a fresh settlement pays, and one nothing names.
    const Reply payroll = send("POST", "vendors", { { "name", "Foster Payroll LLC" }, { "type", "NA" } });
    const Reply spare = send("POST", "vendors", { { "name", "Spare Parts Depot" }, { "type", "NA" } });
    ASSERT_EQ(payroll.status, 201) << payroll.body;
    ASSERT_EQ(spare.status, 201) << spare.body;
    const std::int64_t fresh = payroll.json["id"].get<std::int64_t>();
    ASSERT_EQ(send("PATCH", "drivers/" + std::to_string(foster), { { "payToId", fresh } }).status, 200);
    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { foster } }, { "settlementType", 0 } }).status, 200);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", foster }, { "date", "2027-01-03" }, { "cutoffDate", "2027-01-03" },
            { "invoicingCompanyId", company() }, { "type", "Driver" } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t settlement = posted.json["id"].get<std::int64_t>();
    ASSERT_EQ(send("PATCH", "drivers/" + std::to_string(foster), { { "payToId", nullptr } }).status, 200);

    struct Case
    {
        const char *name;
        std::string path;
        std::string holder; // what the refusal names
    };
    const Case cases[] = {
        { "a vendor stored settlements pay", "vendors/" + std::to_string(khan), "settlements record" },
        { "a new vendor a fresh settlement pays", "vendors/" + std::to_string(fresh),
            "settlements record " + std::to_string(settlement) + ", whose \"vendorId\"" },
        { "a claim a driver's charge is for",
            "claims/" + std::to_string(firstNaming("driver-charges/list", "claimId")), "charges record" },
        { "a maintenance a driver's charge is for",
            "maintenances/" + std::to_string(firstNaming("driver-charges/list", "maintenanceId")),
            "charges record" },
        { "an account settled staff charges book on",
            "accounts/" + std::to_string(firstNaming("user-charges/list", "accountId", "settlementID")),
            " used by " },
    };
    for (const Case &c : cases) {
        const Reply refused = send("DELETE", c.path);
        EXPECT_EQ(refused.status, 409) << c.name << ": " << refused.body;
        EXPECT_NE(refused.message().find(c.holder), std::string::npos) << c.name << ": " << refused.body;
        EXPECT_EQ(get(c.path).status, 200) << c.name << ": the record is gone";
    }
    const Reply read = get("settlements/" + std::to_string(settlement));
    EXPECT_EQ(read.json.value("payToName", ""), "Foster Payroll LLC") << read.body;
    // What nothing names still goes.
    const std::string unnamed = "vendors/" + spare.json["id"].dump();
    EXPECT_EQ(send("DELETE", unnamed).status, 200);
    EXPECT_EQ(get(unnamed).status, 404);
}

// Every road that undoes an order's trip, on an order one of whose legs a
// settlement holds: refused naming the settlement, the order, its legs and
// its drivers' pay left as they were; let go by the settlement, the trip is
// the order's to undo again.
TEST_F(RecordHoldersService, ATripASettlementPaysIsNotUndoneOnAnyRoad)
{
    const std::int64_t foster = idOf("drivers", "lastName", "Foster");
    const auto order = [&](const nlohmann::json &record) {
        nlohmann::json body = { { "invoicingCompanyId", company() }, { "type", "General" } };
        body.update(record);
        return storeAsService("orders", nlohmann::json::array({ body }))[0];
    };
    // Completed when its run paid it, then under way again as the service
    // stores it (a trip handed on to another leg).
    const std::int64_t trip = order({ { "orderNumber", "PT-1" }, { "status", "Completed" },
        { "driverId", foster }, { "dispatched", true } });
    const std::int64_t load
        = order({ { "orderNumber", "PT-2" }, { "status", "Unassigned" }, { "ltl", true } });
    const std::int64_t carried = order({ { "orderNumber", "PT-3" }, { "status", "Unassigned" },
        { "ltl", true }, { "generalOrderId", trip } });
    const std::string path = "orders/" + std::to_string(trip);
    const std::int64_t leg = storeAsService(path + "/movements",
        { { { "status", "Loaded" }, { "driverId", foster }, { "distance", 420.5 }, { "payUnit", 900 },
            { "dateFrom", "2026-12-18T08:00:00Z" }, { "dateTo", "2026-12-19T12:00:00Z" } } })[0];
    // A TONU order whose kept leg the same settlement pays, invoiced.
    const std::int64_t turned = order(
        { { "orderNumber", "PT-4" }, { "status", "Completed" }, { "driverId", foster }, { "tonu", true } });
    const std::string turnedPath = "orders/" + std::to_string(turned);
    const std::int64_t kept = storeAsService(turnedPath + "/movements",
        { { { "status", "Loaded" }, { "driverId", foster }, { "distance", 80 }, { "payUnit", 150 },
            { "dateFrom", "2026-12-20T08:00:00Z" }, { "dateTo", "2026-12-20T12:00:00Z" } } })[0];
    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { foster } }, { "settlementType", 0 } }).status, 200);
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", foster }, { "date", "2027-01-03" }, { "cutoffDate", "2027-01-03" },
            { "invoicingCompanyId", company() }, { "type", "Driver" },
            { "movementsForDriver", { { { "id", leg } }, { { "id", kept } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t settlement = posted.json["id"].get<std::int64_t>();
    storeAsService("orders", { { { "id", trip }, { "status", "InProgress" } } });
    storeAsService("orders", { { { "id", turned }, { "status", "Invoiced" } } });
    const std::string sentence
        = "Settlement " + std::to_string(settlement) + " pays movement " + std::to_string(leg) + " of ";

    struct Road
    {
        const char *name;
        std::string path;
        nlohmann::json body;
    };
    const Road roads[] = {
        { "roll back", path + "/rollback", nlohmann::json::object() },
        { "TONU", path + "/mark-tonu",
            { { "customerRate", 100 }, { "driverRate", 50 }, { "driverChargeDate", "2026-12-20" } } },
        { "clear", path + "/clear?clearAccessorials=true&clearExtraPay=true", nlohmann::json::object() },
        { "void", path + "/void", nlohmann::json::object() },
        { "LTL load on", path + "/add-ltl", { { "ltlOrderId", load } } },
        { "LTL load off", path + "/delete-ltl", { { "ltlOrderId", carried } } },
    };
    for (const Road &road : roads) {
        const Reply refused = send("POST", road.path, road.body);
        EXPECT_EQ(refused.status, 409) << road.name << ": " << refused.body;
        EXPECT_NE(refused.message().find(sentence), std::string::npos) << road.name << ": " << refused.body;
    }
    const Reply stored = get(path);
    EXPECT_EQ(stored.json.value("status", ""), "InProgress") << stored.body;
    EXPECT_NE(stored.json["tonu"], true) << stored.body;
    const Reply legs = get(path + "/movements");
    ASSERT_EQ(legs.json.size(), 1u) << legs.body;
    EXPECT_EQ(legs.json[0].value("driverSettlementId", nlohmann::json()), settlement) << legs.body;
    EXPECT_EQ(legs.json[0].value("payUnit", 0.0), 900) << legs.body;
    EXPECT_TRUE(get(path + "/driver-charges/list").json["items"].empty()) << "a second pay for the trip";
    EXPECT_TRUE(get(path + "/charges").json.empty());
    EXPECT_TRUE(get("orders/" + std::to_string(load)).json["generalOrderId"].is_null());
    EXPECT_EQ(get("orders/" + std::to_string(carried)).json["generalOrderId"], trip);

    // Its invoice rolls back to TONU; the TONU is not rolled back to a trip.
    const Reply billed = send("POST", turnedPath + "/rollback");
    EXPECT_EQ(billed.status, 200) << billed.body;
    EXPECT_EQ(billed.json.value("status", ""), "TONU") << billed.body;
    const Reply reopened = send("PUT", turnedPath, { { "status", "Unassigned" } });
    EXPECT_EQ(reopened.status, 409) << reopened.body;
    EXPECT_NE(reopened.message().find(
                  "pays movement " + std::to_string(kept) + " of this order: it cannot be rolled back"),
        std::string::npos)
        << reopened.body;
    EXPECT_EQ(get(turnedPath).json.value("status", ""), "TONU");

    // Let go, the trip is the order's again.
    ASSERT_EQ(
        send("DELETE", "settlements/" + std::to_string(settlement) + "/movements/" + std::to_string(leg))
            .status,
        200);
    const Reply tonu
        = send("POST", path + "/mark-tonu", { { "driverRate", 50 }, { "driverChargeDate", "2026-12-20" } });
    EXPECT_EQ(tonu.status, 200) << tonu.body;
}

// A paid order's invoice and completion are rolled back as before: its trip
// and pay stay as paid. Its trip is not: the roll back that would open it
// again names the settlement.
TEST_F(RecordHoldersService, APaidOrdersBillingRollsBackItsTripDoesNot)
{
    const std::int64_t id = idOf("orders", "orderNumber", "NW-2122");
    const std::string path = "orders/" + std::to_string(id);
    const Reply legs = get(path + "/movements");
    std::int64_t settlement = 0;
    for (const auto &leg : legs.json)
        if (leg.value("settlementDriverSkipped", "") == "Paid"
            && leg["driverSettlementId"].is_number_integer())
            settlement = leg["driverSettlementId"].get<std::int64_t>();
    ASSERT_NE(settlement, 0) << legs.body;
    ASSERT_EQ(get(path).json.value("status", ""), "Completed");
    for (const char *status : { "Invoiced", "Delivered" }) {
        const Reply back = send("POST", path + "/rollback");
        ASSERT_EQ(back.status, 200) << back.body;
        EXPECT_EQ(back.json.value("status", ""), status);
    }
    // The order's own roll back, again, and its delivery's stop.
    std::int64_t delivery = 0;
    for (const auto &leg : legs.json)
        if (leg["orderStopEndId"].is_number_integer())
            delivery = leg["orderStopEndId"].get<std::int64_t>();
    ASSERT_NE(delivery, 0) << legs.body;
    for (const nlohmann::json &body :
        { nlohmann::json::object(), nlohmann::json::object(), nlohmann::json { { "stopId", delivery } } }) {
        const Reply refused = send("POST", path + "/rollback", body);
        EXPECT_EQ(refused.status, 409) << body << ": " << refused.body;
        EXPECT_NE(refused.message().find("Settlement " + std::to_string(settlement) + " pays movement"),
            std::string::npos)
            << body << ": " << refused.body;
    }
    EXPECT_EQ(send("POST", path + "/mark-tonu", { { "driverRate", 50 } }).status, 409);
    EXPECT_EQ(get(path).json.value("status", ""), "Delivered");
    // What the run counted of its legs.
    const auto counted = [](const nlohmann::json &rows) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto &row : rows)
            kept.push_back(
                { row["id"], row["status"], row["payUnit"], row["distance"], row["driverSettlementId"],
                    row["settlementDriverSkipped"], row["orderStopId"], row["orderStopEndId"] });
        return kept;
    };
    EXPECT_EQ(counted(get(path + "/movements").json), counted(legs.json));
}

} // namespace
} // namespace localserver::test

namespace localserver::test {
namespace {

class RecordHoldersDemo : public RecordTest
{
};

// The ids a listed value names: a number, a number's text, a list of either
// or of objects with an "id".
std::vector<std::int64_t> holdersDemoIds(const nlohmann::json &value)
{
    std::vector<std::int64_t> ids;
    const auto one = [&ids](const nlohmann::json &item) {
        const nlohmann::json &id = item.is_object() ? item.value("id", nlohmann::json()) : item;
        if (id.is_number_integer() && id.get<std::int64_t>() > 0)
            ids.push_back(id.get<std::int64_t>());
        else if (id.is_string() && !id.get<std::string>().empty()
            && id.get<std::string>().find_first_not_of("0123456789") == std::string::npos)
            ids.push_back(std::stoll(id.get<std::string>()));
    };
    if (value.is_array())
        for (const auto &item : value)
            one(item);
    else
        one(value);
    return ids;
}

// Over every top-level kind's id fields that name another top-level kind:
// a record the demo names there is not deleted through its door, or its
// delete lets go of what named it; never is it named once gone.
TEST_F(RecordHoldersDemo, WhatTheDemoNamesIsNotDeletedThroughItsDoor)
{
    const KindRegistry kinds(describedKinds(true));
    int checked = 0;
    for (const auto &holder : kinds.kinds()) {
        if (holder->isView() || holder->owned || holder->singleton)
            continue;
        for (const FieldSpec &field : holder->fields) {
            if (field.names.empty() || field.names == outsideIds || field.names.find('|') != std::string::npos
                || field.names.find('/') != std::string::npos || field.internal)
                continue;
            const RecordKind *named = kinds.find(field.names);
            if (!named || named->singleton || named->isView())
                continue;
            const Reply rows
                = get(holder->path + "/list", { { "fields", "id," + field.name }, { "limit", "1000" } });
            if (rows.status != 200)
                continue;
            std::int64_t id = 0, holding = 0;
            for (const auto &row : rows.json["items"])
                for (const std::int64_t one : holdersDemoIds(row.value(field.name, nlohmann::json())))
                    if (!id && get(named->path + "/" + std::to_string(one)).status == 200) {
                        id = one;
                        holding = row.value("id", std::int64_t(0));
                    }
            if (!id)
                continue;
            const std::string path = named->path + "/" + std::to_string(id);
            const Reply answer = send("DELETE", path);
            if (answer.status == 403 || answer.status == 404 || answer.status == 405)
                continue; // no client deletes it
            const std::string where = holder->path + "." + field.name + " -> " + path;
            if (answer.status == 409) {
                EXPECT_EQ(get(path).status, 200) << where << ": deleted";
            } else {
                // A delete that lets go of what names it (a scheduled job
                // its orders, a settlement its items): nothing names it after.
                EXPECT_EQ(answer.status / 100, 2) << where << ": " << answer.body;
                const Reply after = get(holder->path + "/list",
                    { { "fields", "id," + field.name },
                        { "search", nlohmann::json { { "id", { { "$eq", holding } } } }.dump() } });
                for (const auto &row : after.json["items"]) {
                    const auto ids = holdersDemoIds(row.value(field.name, nlohmann::json()));
                    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0)
                        << where << ": still named by " << row;
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

} // namespace
} // namespace localserver::test
