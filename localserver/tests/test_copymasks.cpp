// What a road copies from its request into a record is its caller's write:
// whom a pay run's settlement pays (its "vendorId", of the driver's, the
// owner's paired, the staff member's and the carrier's settlement) passes
// the field's rights as that user, so a user who may not read whom a
// settlement pays neither names a vendor there nor has a payment file pay
// one. Each road is sent as each demo user type with a vendor of the demo.
//
// The route table says which roads copy what: a member of a write's body
// copied into a field guarded by a right of its own is declared as that
// field. Every such declared copy is sent as each demo user type with a
// value of its own: a user who may not write or read the field is refused,
// or stores nothing of it; one who may stores it.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "api/ApiAnswers.h"
#include "gate/Gate.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace localserver::test {
namespace {

using CopyMasksWorld = TableWorld<struct CopyMasksTables>;

constexpr const char *copyMasksAdmin = "admin@northwind.example.com";

// One road that books settlements and copies whom they pay from its request.
struct CopyMasksRoad
{
    const char *name;
    const char *type; // of the settlement that takes the copied vendor
    // The post's body naming `vendor`, with what it pays made fresh by the administrator.
    std::function<nlohmann::json(CopyMasksWorld &, std::int64_t vendor)> body;
    // The settlement of the answer that holds the copy.
    std::function<std::int64_t(const nlohmann::json &)> copiedIn;
};

std::int64_t copyMasksId(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string() && !value.get_ref<const std::string &>().empty())
        return std::stoll(value.get<std::string>());
    return 0;
}

std::int64_t copyMasksCompany(CopyMasksWorld &world)
{
    return world.firstOf("companies", { { "name", { { "$eq", "Northwind Freight Lines" } } } });
}

// A driver's pay run approved and a reimbursement of 300 owed to her.
nlohmann::json copyMasksDriverRun(CopyMasksWorld &world, const std::string &lastName)
{
    const std::string driver = world.keyed("{drivers:lastName=" + lastName + "}");
    EXPECT_EQ(world
                  .send(copyMasksAdmin, "POST", "settlements/approve",
                      nlohmann::json { { "ids", { std::stoll(driver) } }, { "settlementType", 0 } }.dump())
                  .status,
        200);
    const Reply owed = world.send(copyMasksAdmin, "POST", "drivers/" + driver + "/charges",
        nlohmann::json { { "type", "Reimbursement" }, { "rate", 300 }, { "date", "2026-11-29" } }.dump());
    EXPECT_EQ(owed.status, 201) << owed.body;
    return { { "driverId", std::stoll(driver) }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
        { "paycheck", 300 }, { "total", 300 }, { "invoicingCompanyId", copyMasksCompany(world) },
        { "type", "Driver" }, { "driverCharges", { { { "id", owed.json.value("id", 0) } } } } };
}

// The administrator deletes what a post made (an owner's paired settlement
// goes with its driver's), so that the payee's period is open to the next
// post.
void copyMasksUndoPost(CopyMasksWorld &world, const nlohmann::json &answer)
{
    const std::int64_t id = copyMasksId(answer.value("id", nlohmann::json()));
    const Reply gone = world.send(copyMasksAdmin, "DELETE", "settlements/" + std::to_string(id));
    EXPECT_TRUE(gone.status == 200 || gone.status == 204) << "settlement " << id << ": " << gone.body;
}

const CopyMasksRoad copyMasksRoads[] = {
    { "a driver's settlement", "Driver",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            nlohmann::json body = copyMasksDriverRun(world, "Lopez");
            body["vendorId"] = vendor;
            return body;
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
    { "an owner's paired settlement", "Owner",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            nlohmann::json body = copyMasksDriverRun(world, "Khan");
            body["pairedSettlement"] = { { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
                { "paycheck", 0 }, { "total", 0 }, { "invoicingCompanyId", copyMasksCompany(world) },
                { "vendorId", vendor }, { "type", "Owner" } };
            return body;
        },
        [](const nlohmann::json &answer) {
            return copyMasksId(
                answer.value("pairedSettlement", nlohmann::json::object()).value("id", nlohmann::json()));
        } },
    { "a carrier's settlement", "Carrier",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            const std::string carrier = world.keyed("{carriers:name=Red River Carriers}");
            const Reply owed = world.send(copyMasksAdmin, "POST", "carrier-charges",
                nlohmann::json { { "carrierId", std::stoll(carrier) }, { "type", "Reimbursement" },
                    { "rate", 640 }, { "date", "2026-12-29" } }
                    .dump());
            EXPECT_EQ(owed.status, 201) << owed.body;
            return nlohmann::json { { "carrierId", std::stoll(carrier) }, { "date", "2026-12-30" },
                { "cutoffDate", "2026-12-30" }, { "paycheck", 640 }, { "total", 640 },
                { "invoicingCompanyId", copyMasksCompany(world) }, { "type", "Carrier" },
                { "vendorId", vendor }, { "carrierCharges", { { { "id", owed.json.value("id", 0) } } } } };
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
    { "a staff member's settlement", "Staff",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            return nlohmann::json { { "userId", std::stoll(world.keyed("{users:name=Owen Brooks}")) },
                { "date", "2026-12-30" }, { "cutoffDate", "2026-12-30" }, { "paycheck", 900 },
                { "total", 900 }, { "invoicingCompanyId", copyMasksCompany(world) }, { "type", "Staff" },
                { "vendorId", vendor } };
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
};

TEST(CopyMasks, WhomAPostedSettlementPaysIsWrittenWithItsPayeesRight)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const RecordKind *settlements = kindDoors(world.table(), DoorKind { {}, "settlements" }).described;
    ASSERT_TRUE(settlements);
    const FieldSpec *vendorField = settlements->field("vendorId");
    ASSERT_TRUE(vendorField);
    const std::int64_t khan = std::stoll(world.keyed("{vendors:name=Khan Trucking LLC}"));
    int refused = 0;
    for (const CopyMasksRoad &road : copyMasksRoads)
        for (const char *user : doorUsers) {
            const bool hidden = gate::hides(world.callerOf(user), *vendorField, { { "type", road.type } });
            const std::string what
                = std::string(user) + " posting " + road.name + " paid to Khan Trucking LLC";
            const nlohmann::json body = road.body(world, khan);
            const Reply posted = world.send(user, "POST", "settlements?sendImmediately=0", body.dump());
            // (A user without the pay run's right is refused the post itself.)
            if (posted.status != 200) {
                if (posted.message()
                    == "You have no right to change the field \"vendorId\" of settlements.") {
                    ++refused;
                    EXPECT_TRUE(hidden) << what << " is refused a payee he may see";
                }
                continue;
            }
            const std::int64_t copied = road.copiedIn(posted.json);
            ASSERT_TRUE(copied) << what << ": " << posted.body;
            const std::int64_t stored
                = copyMasksId(world.stored("settlements", copied).value("vendorId", nlohmann::json()));
            if (hidden) {
                ADD_FAILURE() << what << " is answered 200 and stores vendor " << stored;
                // Nor does its payment file pay the vendor he named.
                const Reply nacha = world.send(user, "POST", "settlements/generate-nacha",
                    nlohmann::json { { "ids", { copied } } }.dump());
                EXPECT_FALSE(stored == khan && nacha.status == 200
                    && !nacha.json.value("files", nlohmann::json::array()).empty())
                    << what << ": its payment file pays the vendor he may not see: " << nacha.body;
            }
            // What he may write is stored as he wrote it.
            if (!hidden) {
                EXPECT_EQ(stored, khan) << what;
            }
            copyMasksUndoPost(world, posted.json);
        }
    // accounting@ and trial@ post settlements without the driver's pay right.
    EXPECT_GT(refused, 0);
}

// The right that reads a kind's records (an owned kind's: its owner's).
int copyMasksViewRight(const RecordKind &kind, const std::string &ownerKind)
{
    const auto own = gate::kindRights(ownerKind.empty() ? kind.path : ownerKind);
    return own ? own->view : 0;
}

// Whether a field is guarded by a right of its own: one to write it, or one
// to read it that a reader of its kind's records may lack. (A field every
// reader of the records reads is guarded by the route's own rights.)
bool copyMasksGuarded(const FieldSpec &field, int viewRight)
{
    return (field.readRight && field.readRight != viewRight) || !field.writeRights.empty()
        || !field.recordRights.empty();
}

// A kind's field by its name or an alias of it.
const FieldSpec *copyMasksFieldOf(const RecordKind &kind, const std::string &name)
{
    const FieldSpec *field = kind.field(name);
    if (!field)
        if (const AliasSpec *alias = kind.alias(name))
            field = kind.field(alias->field);
    return field && !field->internal ? field : nullptr;
}

// The kinds of the table by their doors' names ("orders/movements").
std::map<std::string, const RecordKind *> copyMasksKinds(CopyMasksWorld &world)
{
    std::map<std::string, const RecordKind *> kinds;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.kind)
            kinds.emplace(
                entry.ownerKind.empty() ? entry.kind->path : entry.ownerKind + "/" + entry.kind->path,
                entry.kind);
    return kinds;
}

// One member of a body, anywhere inside it ("pairedSettlement.vendorId",
// "stops[].grossPay").
struct CopyMasksMember
{
    std::string path;
    const BodyMember *member;
};

void copyMasksMembersOf(
    const std::vector<BodyMember> &members, const std::string &at, std::vector<CopyMasksMember> &out)
{
    for (const BodyMember &member : members) {
        const std::string path = at.empty() ? member.name : at + "." + member.name;
        out.push_back({ path, &member });
        if (member.domain.type == BodyDomain::Type::Object)
            copyMasksMembersOf(member.domain.members, path, out);
        if (member.domain.type == BodyDomain::Type::ObjectList)
            copyMasksMembersOf(member.domain.members, path + "[]", out);
    }
}

// The guarded field a Field member is declared as; null for another member.
const FieldSpec *copyMasksDeclared(
    const std::map<std::string, const RecordKind *> &kinds, const BodyMember &member)
{
    if (member.domain.type != BodyDomain::Type::Field)
        return nullptr;
    const std::string &named = member.domain.field;
    const auto kind = kinds.find(named.substr(0, named.rfind('.')));
    if (kind == kinds.end())
        return nullptr;
    const FieldSpec *field = copyMasksFieldOf(*kind->second, named.substr(named.rfind('.') + 1));
    const std::string owner = named.find('/') < named.rfind('.') ? named.substr(0, named.find('/')) : "";
    return field && copyMasksGuarded(*field, copyMasksViewRight(*kind->second, owner)) ? field : nullptr;
}

// Members of writes that bear the name of a guarded field of the route's
// kind and are no copy into it, each with why.
const std::map<std::string, std::string> copyMasksNoCopies = {
    { "POST settlements/preview payToId", "prints the statement a post would make: it stores nothing" },
};

TEST(CopyMasks, EveryMemberCopiedIntoAGuardedFieldIsDeclaredAsThatField)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const auto kinds = copyMasksKinds(world);
    std::set<std::string> seen;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        if (entry.shape.method == "GET" || !entry.kind || entry.shape.body.form == BodyShape::Form::Record)
            continue;
        const std::string route = entry.shape.method + " " + entry.shape.shape;
        std::vector<CopyMasksMember> members;
        copyMasksMembersOf(entry.shape.body.members, "", members);
        for (const CopyMasksMember &found : members) {
            if (found.member->domain.type == BodyDomain::Type::Field
                || found.member->domain.type == BodyDomain::Type::Object
                || found.member->domain.type == BodyDomain::Type::ObjectList)
                continue;
            const FieldSpec *field = copyMasksFieldOf(*entry.kind, found.member->name);
            if (!field || !copyMasksGuarded(*field, copyMasksViewRight(*entry.kind, entry.ownerKind)))
                continue;
            const std::string what = route + " " + found.path;
            if (!seen.insert(what).second)
                continue;
            EXPECT_TRUE(copyMasksNoCopies.count(what))
                << what << " bears the name of the guarded field " << entry.kind->path << "." << field->name
                << ": declare it as the field it is copied into, or say why it is no copy";
        }
    }
    for (const auto &[what, why] : copyMasksNoCopies)
        EXPECT_TRUE(seen.count(what)) << what << " (" << why << ") is no member of a write any more";
}

// The writes outside the records' router whose answer carries no record of
// a kind, as their handlers read: the kinds each stores, or why it stores
// none (a provider's call, a job, a mail, the service's own tables).
struct CopyMasksApiWrite
{
    const char *route;
    std::vector<std::string> kinds;
    const char *why = "";
};

const CopyMasksApiWrite copyMasksApiWrites[] = {
    { "PUT edi-tender-stops/(\\d+)/appointment", { "orders/stops" } },
    { "POST parts/(\\d+)/cross-reference-parts", { "part-cross-references" } },
    { "POST send/sms", { "text-messages" } },
    { "POST send/smsBulk", { "text-messages" } },
    // (A truck's postings are kept in its record.)
    { "POST load-boards/truck/post", { "trucks" } },
    { "POST load-boards/truck/get", { "trucks" } },
    { "POST load-boards/truck/refresh", { "trucks" } },
    { "POST load-boards/truck/update", { "trucks" } },
    { "POST load-boards/truck/delete", { "trucks" } },
    { "POST auth/logout", {}, "ends the session" },
    { "POST chat/channels", {}, "the chat's own channels and members" },
    { "PUT chat/channels/(\\d+)", {}, "the chat's own channels" },
    { "POST chat/channels/(\\d+)/members", {}, "the chat's own members" },
    { "POST chat/channels/(\\d+)/messages", {}, "the chat's own messages" },
    { "PUT chat/channels/(\\d+)/messages/(\\d+)", {}, "the chat's own messages" },
    { "POST customers/parse", {}, "reads the user's file or the public registry" },
    { "POST highlight-set-highlights/(\\d+)/bulk", {}, "a preset's rules, kept in the company's settings" },
    { "POST preferences/bulk", {}, "the company's settings" },
    { "POST preferences/default-order-id", {}, "the company's settings" },
    { "POST load-boards/book", {}, "a job that books a load on the board" },
    { "POST load-boards/cancel", {}, "cancels a booking's job" },
    { "POST load-boards/search", {}, "the boards' loads" },
    { "POST maps/distance", {}, "the miles between places" },
    { "POST maps/reverse-geocode", {}, "the address nearest a point" },
    { "POST reports/(.+)", {}, "a report's job" },
    // (The account under test is the form's, saved or not: its members
    // are declared as the account's fields for their domains.)
    { "POST send/test-email", {}, "a mail" },
    { "POST settlements/generate-nacha", {}, "a job that writes a payment file" },
};

const CopyMasksApiWrite *copyMasksApiWriteOf(const std::string &route)
{
    for (const CopyMasksApiWrite &write : copyMasksApiWrites)
        if (route == write.route)
            return &write;
    return nullptr;
}

// The records' router's own paths, whose shapes the table's entries declare.
bool copyMasksRecordsRouter(const Api::Route &route)
{
    return route.path == "(.+)";
}

// The kinds an `Api` write stores: its answer's, else the table's; null
// where neither says.
std::optional<std::vector<std::string>> copyMasksApiKinds(const Api::Route &route)
{
    const ApiAnswer *answer = apiAnswerOf(route.method, route.path);
    if (answer && answer->none.empty()) {
        std::vector<std::string> kinds = answer->answers.kinds;
        for (const AnswerShape::Held &held : answer->answers.held)
            kinds.push_back(held.kind);
        return kinds;
    }
    if (const CopyMasksApiWrite *write = copyMasksApiWriteOf(route.method + " " + route.path))
        return write->kinds;
    return std::nullopt;
}

TEST(CopyMasks, EveryMemberAnApiWriteCopiesIntoAGuardedFieldIsDeclaredAsThatField)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const auto kinds = copyMasksKinds(world);
    std::set<std::string> seen, tabled;
    int checked = 0;
    for (const Api::Route &route : world.apiRoutes()) {
        if (route.method == "GET" || copyMasksRecordsRouter(route) || route.body.members.empty())
            continue;
        const std::string name = route.method + " " + route.path;
        const ApiAnswer *answer = apiAnswerOf(route.method, route.path);
        if (copyMasksApiWriteOf(name)) {
            tabled.insert(name);
            EXPECT_FALSE(answer && answer->none.empty())
                << name << " declares the kinds of its answer: the table names them again";
        }
        const auto written = copyMasksApiKinds(route);
        if (!written) {
            ADD_FAILURE() << name << " answers no record of a kind: name the kinds it stores, or why none";
            continue;
        }
        std::vector<CopyMasksMember> members;
        copyMasksMembersOf(route.body.members, "", members);
        for (const std::string &kindName : *written) {
            const auto kind = kinds.find(kindName);
            if (kind == kinds.end()) {
                ADD_FAILURE() << name << " stores no kind " << kindName;
                continue;
            }
            ++checked;
            const std::string owner
                = kindName.find('/') == std::string::npos ? "" : kindName.substr(0, kindName.find('/'));
            for (const CopyMasksMember &found : members) {
                if (found.member->domain.type == BodyDomain::Type::Field
                    || found.member->domain.type == BodyDomain::Type::Object
                    || found.member->domain.type == BodyDomain::Type::ObjectList)
                    continue;
                const FieldSpec *field = copyMasksFieldOf(*kind->second, found.member->name);
                if (!field || !copyMasksGuarded(*field, copyMasksViewRight(*kind->second, owner)))
                    continue;
                const std::string what = name + " " + found.path;
                if (!seen.insert(what).second)
                    continue;
                EXPECT_TRUE(copyMasksNoCopies.count(what))
                    << what << " bears the name of the guarded field " << kindName << "." << field->name
                    << ": declare it as the field it is copied into, or say why it is no copy";
            }
        }
    }
    // The work orders' and the stock orders' lines, the EDI appointment's stop, ...
    EXPECT_GT(checked, 10);
    for (const CopyMasksApiWrite &write : copyMasksApiWrites)
        EXPECT_TRUE(tabled.count(write.route)) << write.route << " is no write with members any more";
}

// One request of a declared copy, made fresh by the administrator: sent as
// a user with `value` in the copied member, it stores into the record its
// answer (or its path) names.
struct CopyMasksSent
{
    std::string method;
    std::string path;
    nlohmann::json body;
    // The record the copy goes into, given the answer (0 for none), and
    // where it is stored ("settlements", "orders/17/movements").
    std::function<std::int64_t(const nlohmann::json &)> copiedIn;
    std::string collection = "settlements";
    // What the administrator takes back after a request answered 200.
    std::function<void(CopyMasksWorld &, const nlohmann::json &)> undo = {};
};

// One case of a declared copy: a record of a type (which picks the field's
// read right) and the request that copies `value` into it.
struct CopyMasksCase
{
    std::string name;
    const char *type;
    std::function<CopyMasksSent(CopyMasksWorld &, const nlohmann::json &value)> request;
};

// The requests of each declared copy of a guarded field: the route, its
// member and the cases it is sent in.
struct CopyMasksCopy
{
    const char *route;
    const char *member;
    std::vector<CopyMasksCase> cases;
};

// A pay run's post of one of copyMasksRoads.
CopyMasksCase copyMasksPost(const CopyMasksRoad &road)
{
    return { std::string("a post of ") + road.name, road.type,
        [&road](CopyMasksWorld &world, const nlohmann::json &value) {
            return CopyMasksSent { "POST", "settlements?sendImmediately=0",
                road.body(world, copyMasksId(value)), road.copiedIn, "settlements", copyMasksUndoPost };
        } };
}

// The settlement page's save of a stored settlement (the demo's, by its
// payee), its payee set back to `before` by the administrator first.
CopyMasksCase copyMasksSave(const char *method, const char *name, const char *type, const char *settlement)
{
    return { std::string(method) + " of " + name, type,
        [=](CopyMasksWorld &world, const nlohmann::json &value) {
            const std::string id = world.keyed(settlement);
            const std::string before = world.keyed("{vendors:name=Kim Payroll Services}");
            const nlohmann::json stored = world.stored("settlements", std::stoll(id));
            const Reply reset = world.send(copyMasksAdmin, "PUT", "settlements/" + id,
                nlohmann::json {
                    { "date", stored.value("date", nlohmann::json()) }, { "payToId", std::stoll(before) } }
                    .dump());
            EXPECT_EQ(reset.status, 200) << reset.body;
            return CopyMasksSent { method, "settlements/" + id,
                { { "date", stored.value("date", nlohmann::json()) }, { "payToId", value } },
                [id](const nlohmann::json &) { return std::stoll(id); } };
        } };
}

// A request of a record the demo holds, its copied field set back to
// another value by the administrator first: `path` and `body` name records
// by their keys and the value as "$value".
CopyMasksCase copyMasksRequest(const char *name, const char *method, const char *path, const char *body,
    nlohmann::json before, const char *collection, const char *record)
{
    return { name, "", [=](CopyMasksWorld &world, const nlohmann::json &value) {
                // A text of the body that is one key is the record's id; "$value" the value.
                const auto filled = [&](const nlohmann::json &with) {
                    nlohmann::json sent = nlohmann::json::parse(body);
                    for (auto &[member, held] : sent.items())
                        if (held == "$value")
                            held = with;
                        else if (held.is_string() && held.get_ref<const std::string &>().rfind('{', 0) == 0)
                            held = std::stoll(world.keyed(held.get<std::string>()));
                    return sent;
                };
                const std::string at = world.keyed(path);
                const Reply reset = world.send(copyMasksAdmin, method, at, filled(before).dump());
                EXPECT_EQ(reset.status, 200) << name << ": " << reset.body;
                const std::int64_t id = std::stoll(world.keyed(record));
                return CopyMasksSent { method, at, filled(value), [id](const nlohmann::json &) { return id; },
                    world.keyed(collection) };
            } };
}

// The dispatch of an order's first stop (NW-1020's) with the drop pay of an
// LTL load of the order, the load made once through the test hooks; the
// administrator takes the dispatch back and the load's gross pay is set
// back first.
CopyMasksCase copyMasksLtlDrop()
{
    return { "an LTL load's drop pay", "", [](CopyMasksWorld &world, const nlohmann::json &value) {
                const std::string order = world.keyed("{orders:orderNumber=NW-1020}");
                const std::string stop
                    = world.keyed("{orders/{orders:orderNumber=NW-1020}/stops:stopNumber=1}");
                static std::int64_t load = 0;
                if (!load) {
                    const Reply made = world.hook("POST", "/test/records?tenantId=northwind&path=orders",
                        { { "orderNumber", "NW-LTL-COPY" }, { "status", "Unassigned" },
                            { "generalOrderId", std::stoll(order) }, { "payUnit", 100 } });
                    EXPECT_EQ(made.status, 201) << made.body;
                    load = made.json.at(0).value("id", std::int64_t(0));
                }
                world.send(copyMasksAdmin, "POST", "orders/" + order + "/rollback",
                    nlohmann::json { { "stopId", std::stoll(stop) } }.dump());
                world.hook("POST", "/test/records?tenantId=northwind&path=orders",
                    { { "id", load }, { "payUnit", 100 } });
                const nlohmann::json body = { { "stops",
                    { { { "id", std::stoll(stop) }, { "dateFrom", "2027-01-04T08:00:00Z" },
                        { "dateTo", "2027-01-04T09:00:00Z" },
                        { "ltlStopSplitDropData",
                            { { { "ltlOrderId", load }, { "dropPayUnit", value } } } } } } } };
                return CopyMasksSent { "POST", "orders/" + order + "/stops/dispatch", body,
                    [](const nlohmann::json &) { return load; }, "orders" };
            } };
}

// A value of the field unlike what the demo holds in it.
nlohmann::json copyMasksValueFor(const FieldSpec &field, const nlohmann::json &vendor)
{
    if (field.names == "vendors")
        return vendor;
    if (field.type == FieldType::Text)
        return "Copied by the sweep";
    return 4321.5;
}

const CopyMasksCopy copyMasksCopies[] = {
    { "POST orders/:id/stops/dispatch", "stops[].ltlStopSplitDropData[].dropPayUnit",
        { copyMasksLtlDrop() } },
    { "PUT trucks/:id/notes", "planningNotes",
        { copyMasksRequest("a truck's planning notes", "PUT", "trucks/{trucks:unitNumber=101}/notes",
            R"({"planningNotes":"$value"})", "Set back by the sweep", "trucks",
            "{trucks:unitNumber=101}") } },
    { "POST orders/:id/movements/:id/update-driver-pay-method", "payValue",
        { copyMasksRequest("a leg's driver pay", "POST",
            "orders/{orders:orderNumber=NW-1020}/movements/{orders/{orders:orderNumber=NW-1020}/movements}/"
            "update-driver-pay-method",
            R"({"driverId":"{drivers:lastName=Lopez}","payMethod":1,"payValue":"$value","payValue2":0})", 0.5,
            "orders/{orders:orderNumber=NW-1020}/movements",
            "{orders/{orders:orderNumber=NW-1020}/movements}") } },
    { "POST orders/:id/movements/:id/update-driver-pay-method", "payValue2",
        { copyMasksRequest("a leg's second driver pay", "POST",
            "orders/{orders:orderNumber=NW-1020}/movements/{orders/{orders:orderNumber=NW-1020}/movements}/"
            "update-driver-pay-method",
            R"({"driverId":"{drivers:lastName=Lopez}","payMethod":1,"payValue2":"$value","payValue":0.5})", 0,
            "orders/{orders:orderNumber=NW-1020}/movements",
            "{orders/{orders:orderNumber=NW-1020}/movements}") } },
    { "POST settlements", "vendorId",
        { copyMasksPost(copyMasksRoads[0]), copyMasksPost(copyMasksRoads[2]),
            copyMasksPost(copyMasksRoads[3]) } },
    { "POST settlements", "pairedSettlement.vendorId", { copyMasksPost(copyMasksRoads[1]) } },
    { "PUT settlements/:id", "payToId",
        { copyMasksSave(
              "PUT", "a driver's settlement", "Driver", "{settlements:driverId={drivers:lastName=Lopez}}"),
            copyMasksSave(
                "PUT", "a staff settlement", "Staff", "{settlements:UserID={users:name=Grace Kim}}") } },
    { "PATCH settlements/:id", "payToId",
        { copyMasksSave(
              "PATCH", "a driver's settlement", "Driver", "{settlements:driverId={drivers:lastName=Lopez}}"),
            copyMasksSave(
                "PATCH", "a staff settlement", "Staff", "{settlements:UserID={users:name=Grace Kim}}") } },
};

// Every write's route ("PUT trucks/:id/notes", "PUT work-orders/(\\d+)") and
// body: the records' router's shapes and the paths outside it that store a
// record (a test mail's account, declared as the account's fields, is
// stored nowhere).
std::vector<std::pair<std::string, const BodyShape *>> copyMasksWrites(CopyMasksWorld &world)
{
    std::vector<std::pair<std::string, const BodyShape *>> writes;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.shape.method != "GET")
            writes.emplace_back(entry.shape.method + " " + entry.shape.shape, &entry.shape.body);
    for (const Api::Route &route : world.apiRoutes()) {
        const std::string name = route.method + " " + route.path;
        const CopyMasksApiWrite *write = copyMasksApiWriteOf(name);
        if (route.method != "GET" && !copyMasksRecordsRouter(route) && !(write && write->kinds.empty()))
            writes.emplace_back(name, &route.body);
    }
    return writes;
}

TEST(CopyMasks, EveryDeclaredCopyOfAGuardedFieldIsWrittenWithItsRightsAsEachUser)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const auto kinds = copyMasksKinds(world);
    const nlohmann::json khan = std::stoll(world.keyed("{vendors:name=Khan Trucking LLC}"));
    // Whether the stored value is the one sent (an id or a number as its digits too).
    const auto same = [](const nlohmann::json &stored, const nlohmann::json &sent) {
        const auto numberOf = [](const nlohmann::json &v) -> std::optional<double> {
            if (v.is_number())
                return v.get<double>();
            if (v.is_string() && !v.get_ref<const std::string &>().empty()
                && v.get_ref<const std::string &>().find_first_not_of("0123456789.-") == std::string::npos)
                return std::stod(v.get<std::string>());
            return std::nullopt;
        };
        const auto a = numberOf(stored), b = numberOf(sent);
        return a && b ? *a == *b : stored == sent;
    };
    std::set<std::string> declared;
    for (const auto &[route, body] : copyMasksWrites(world)) {
        std::vector<CopyMasksMember> members;
        copyMasksMembersOf(body->members, "", members);
        for (const CopyMasksMember &found : members) {
            const FieldSpec *field = copyMasksDeclared(kinds, *found.member);
            if (!field || !declared.insert(route + " " + found.path).second)
                continue;
            const CopyMasksCopy *copy = nullptr;
            for (const CopyMasksCopy &candidate : copyMasksCopies)
                if (route == candidate.route && found.path == candidate.member)
                    copy = &candidate;
            if (!copy) {
                ADD_FAILURE() << route << " copies " << found.path << " into the guarded field "
                              << found.member->domain.field << ": give the sweep a request of it";
                continue;
            }
            // The field's own refusal, or the gate's naming the member or the field.
            const auto refused = [&](const Reply &reply) {
                const std::string said = reply.message();
                return reply.status == 403
                    && (said == field->writeRefusal
                        || said.rfind(
                               "You have no right to change the field \"" + found.member->name + "\" of ", 0)
                            == 0
                        || said.rfind("You have no right to change the field \"" + field->name + "\" of ", 0)
                            == 0);
            };
            const nlohmann::json value = copyMasksValueFor(*field, khan);
            for (const CopyMasksCase &sent : copy->cases) {
                int stored = 0;
                for (const char *user : doorUsers) {
                    const Caller &caller = world.callerOf(user);
                    const bool may = !gate::hides(caller, *field, nlohmann::json { { "type", sent.type } })
                        && std::all_of(field->writeRights.begin(), field->writeRights.end(),
                            [&](int right) { return caller.holds(right); });
                    const CopyMasksSent request = sent.request(world, value);
                    const std::string what
                        = std::string(user) + " sending " + route + " " + found.path + " (" + sent.name + ")";
                    const Reply reply = world.send(user, request.method, request.path, request.body.dump());
                    if (refused(reply)) {
                        EXPECT_FALSE(may) << what << " is refused a field he may write";
                        continue;
                    }
                    // (A user without the route's own right is refused the request itself.)
                    if (reply.status != 200)
                        continue;
                    const std::int64_t into = request.copiedIn(reply.json);
                    ASSERT_TRUE(into) << what << ": " << reply.body;
                    const nlohmann::json now
                        = world.stored(request.collection, into).value(field->name, nlohmann::json());
                    if (may) {
                        EXPECT_TRUE(same(now, value)) << what << " stores " << now.dump();
                        ++stored;
                    } else {
                        EXPECT_FALSE(same(now, value))
                            << what << " is answered 200 and stores what he may not write";
                    }
                    if (request.undo)
                        request.undo(world, reply.json);
                }
                EXPECT_GT(stored, 0) << route << " " << found.path << " (" << sent.name
                                     << ") is stored by no demo user";
            }
        }
    }
    for (const CopyMasksCopy &copy : copyMasksCopies)
        EXPECT_TRUE(declared.count(std::string(copy.route) + " " + copy.member))
            << copy.route << " " << copy.member << " is no declared copy of a guarded field";
}

// The settlement page's save names its driver groups and whom it pays: the
// router refuses a record of another company (Blue Canyon's) with its one
// sentence, and the settlement keeps what it held; the company's own group
// is kept with its name.
TEST(CopyMasks, ASettlementsSaveNamesGroupsAndAPayeeOfItsOwnCompany)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const auto blueFirst = [&](const std::string &list) {
        const Reply reply
            = world.send("admin@bluecanyon.example.com", "GET", list + "/list?limit=1&sort=id%7C%7CASC");
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("items", nlohmann::json::array()).empty()
            ? std::int64_t(0)
            : reply.json["items"][0].value("id", std::int64_t(0));
    };
    const std::int64_t blueGroup = blueFirst("driver-groups");
    const std::int64_t blueVendor = blueFirst("vendors");
    ASSERT_TRUE(blueGroup && blueVendor);
    const std::string id = world.keyed("{settlements:driverId={drivers:lastName=Lopez}}");
    const nlohmann::json before = world.stored("settlements", std::stoll(id));
    const nlohmann::json date = before.value("date", nlohmann::json());
    const std::string blueGroupText = std::to_string(blueGroup), blueVendorText = std::to_string(blueVendor);
    struct Case
    {
        const char *what;
        nlohmann::json body;
        std::string sentence;
    };
    const Case cases[] = {
        { "another company's driver group",
            { { "date", date }, { "driverGroups", { { { "id", blueGroup } } } } },
            "The member \"driverGroups[0]\" names no driver-groups record of this company: " + blueGroupText
                + "." },
        { "another company's vendor", { { "date", date }, { "payToId", blueVendor } },
            "The member \"payToId\" names no vendors record of this company: " + blueVendorText + "." },
        { "another company's vendor by its digits", { { "date", date }, { "payToId", blueVendorText } },
            "The member \"payToId\" names no vendors record of this company: " + blueVendorText + "." },
    };
    for (const Case &c : cases)
        for (const char *method : { "PUT", "PATCH" }) {
            const Reply reply = world.send(copyMasksAdmin, method, "settlements/" + id, c.body.dump());
            EXPECT_EQ(reply.status, 400) << method << " " << c.what << ": " << reply.body;
            EXPECT_EQ(reply.message(), c.sentence) << method << " " << c.what;
            const nlohmann::json after = world.stored("settlements", std::stoll(id));
            for (const char *field : { "driverGroups", "vendorId" })
                EXPECT_EQ(after.value(field, nlohmann::json()), before.value(field, nlohmann::json()))
                    << method << " " << c.what << " ." << field;
        }
    const std::int64_t regional = std::stoll(world.keyed("{driver-groups:name=Regional}"));
    const Reply own = world.send(copyMasksAdmin, "PUT", "settlements/" + id,
        nlohmann::json { { "date", date }, { "driverGroups", { { { "id", regional } } } } }.dump());
    ASSERT_EQ(own.status, 200) << own.body;
    nlohmann::json groups
        = world.stored("settlements", std::stoll(id)).value("driverGroups", nlohmann::json());
    if (groups.is_string())
        groups = nlohmann::json::parse(groups.get<std::string>());
    EXPECT_EQ(groups, (nlohmann::json { { { "id", regional }, { "name", "Regional" } } }));
    world.send(copyMasksAdmin, "PUT", "settlements/" + id,
        nlohmann::json { { "date", date }, { "driverGroups", nlohmann::json::array() } }.dump());
}

} // namespace
} // namespace localserver::test
