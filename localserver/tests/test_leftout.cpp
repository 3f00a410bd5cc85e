// A write that leaves a member out says nothing of the field the member
// meets: what the record holds stays, and so does every stored field the
// write does not name. Every write of the route table whose body meets a
// kind's field is swept, each optional member left out in turn.
#include "DemoWorld.h"

#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace localserver::test {
namespace {

struct LeftOutTag;
using LeftOutWorld = TableWorld<LeftOutTag>;

// The members of a domain, anywhere inside it, that meet a kind's field:
// "stops[].grossPay" -> "orders/stops.dropPayUnit".
void leftOutFieldsOf(
    const std::vector<BodyMember> &members, const std::string &at, std::map<std::string, std::string> &out)
{
    for (const BodyMember &member : members) {
        const std::string path = at.empty() ? member.name : at + "." + member.name;
        const BodyDomain &domain = member.domain;
        if (domain.type == BodyDomain::Type::Field && !member.required)
            out[path] = domain.field;
        if (domain.type == BodyDomain::Type::Object)
            leftOutFieldsOf(domain.members, path, out);
        if (domain.type == BodyDomain::Type::ObjectList)
            leftOutFieldsOf(domain.members, path + "[]", out);
    }
}

// The member a body path names in a shape ("stops[].grossPay"); nullptr
// when the shape declares none.
const BodyMember *leftOutMemberOf(const std::vector<BodyMember> &members, const std::string &path)
{
    const std::size_t dot = path.find('.');
    const std::string head = path.substr(0, dot);
    const std::string name
        = head.size() > 2 && head.substr(head.size() - 2) == "[]" ? head.substr(0, head.size() - 2) : head;
    for (const BodyMember &member : members)
        if (member.name == name)
            return dot == std::string::npos ? &member
                                            : leftOutMemberOf(member.domain.members, path.substr(dot + 1));
    return nullptr;
}

// A write of a record the demo holds: the route, who sends it, the request
// ("$name" stands for the id the names below give), the stored records it
// writes ("<collection>:<id>") and the stored fields it sets whatever its
// body says; `writes` gives the field each member of another domain than a
// field's stores ("stops[].dropTrailer=dropTrailer").
struct LeftOutWrite
{
    const char *route;
    const char *user;
    const char *path;
    const char *body;
    const char *records;
    const char *sets;
    const char *writes = "";
    // What the administrator sends after each write to take it back
    // ("POST orders/$order/rollback {...}|..."), so that the next one meets the
    // record as it was.
    const char *undo = "";
};

// The demo records the writes name, by their keys.
const std::map<std::string, std::string> leftOutNames = {
    { "$order", "{orders:orderNumber=NW-1020}" },
    { "$stop1", "{orders/{orders:orderNumber=NW-1020}/stops:stopNumber=1}" },
    { "$leg", "{orders/{orders:orderNumber=NW-1020}/movements}" },
    { "$stop2", "{orders/{orders:orderNumber=NW-1020}/stops:stopNumber=2}" },
    { "$invoiced", "{orders:orderNumber=NW-1017}" },
    { "$staffSettlement", "{settlements:UserID={users:name=Grace Kim}}" },
    { "$vendor", "{vendors:name=Khan Trucking LLC}" },
};

// clang-format off
const LeftOutWrite leftOutWrites[] = {
    { "POST orders/:id/stops/dispatch", "coordinator@northwind.example.com", "orders/$order/stops/dispatch",
        R"({"stops":[{"id":$stop1,"dateFrom":"2027-01-04T08:00:00Z","dateTo":"2027-01-04T09:00:00Z"},)"
        R"({"id":$stop2,"dateFrom":"2027-01-04T12:00:00Z","dateTo":"2027-01-04T13:00:00Z","grossPay":762.93,)"
        R"("dropTrailer":false,"sendLocationUpdate":false,"lateReason":"AF","additionalDetails":"Gate 4"}]})",
        "orders/$order/stops:$stop1,orders/$order/stops:$stop2", "status",
        "stops[].dropTrailer=dropTrailer,stops[].sendLocationUpdate=sendLocationUpdate",
        R"(POST orders/$order/rollback {"stopId":$stop2}|POST orders/$order/rollback {"stopId":$stop1})" },
    { "POST orders/:id/movements/save-miles", "admin@northwind.example.com", "orders/$order/movements/save-miles",
        R"({"routes":[{"routeId":$leg,"tollDistance":12,"tollCost":4.5,"calculatedBy":"trimble",)"
        R"("pointsDistance":[410.5]}]})",
        "orders/$order/movements:$leg", "miles,distance", "routes[].calculatedBy=calculatedBy" },
    { "POST orders/:id/hold", "admin@northwind.example.com", "orders/$order/hold", R"({"reason":"Waiting for papers"})",
        "orders:$order", "hold", "", "POST orders/$order/unhold" },
    { "POST orders/:id/invoice-generate", "admin@northwind.example.com", "orders/$invoiced/invoice-generate",
        R"({"invoiceNumber":"INV-LEFT-OUT"})", "orders:$invoiced", "" },
    // A staff settlement's page: its paycheck's total follows it, and the
    // vendor's id and name (read as "payToId") the vendor it pays.
    { "PUT settlements/:id", "admin@northwind.example.com", "settlements/$staffSettlement",
        R"({"date":"2026-12-20","driverGroups":[],"payToId":$vendor,"paycheck":1234.5})",
        "settlements:$staffSettlement", "total,payToId,payToName", "date=date,payToId=vendorId" },
    { "PATCH settlements/:id", "admin@northwind.example.com", "settlements/$staffSettlement",
        R"({"date":"2026-12-21","driverGroups":[],"payToId":$vendor,"paycheck":1240})",
        "settlements:$staffSettlement", "total,payToId,payToName", "date=date,payToId=vendorId" },
};
// clang-format on

// The writes of the table that meet a kind's field and are no change of a
// stored record, with why a member left out of them keeps nothing.
const std::map<std::string, std::string> leftOutOthers = {
    { "POST orders/:id/movements/:id/add-empty-move",
        "adds an empty move: a member left out is its field's default" },
    { "POST driver-recurring-charges/bulk",
        "adds a charge to each driver: a member left out is its default" },
    { "POST orders-accounting/factoring", "schedules a sending: the job's date left out is now" },
    { "POST quickbooks/remove-item", "names the link it removes: it writes no field of a record" },
    { "POST quickbooks/*/:id", "sends documents: an invoice number left out is the document's own" },
    { "POST orders/:id/preplanning-miles", "plans the trip before its legs exist: the plan is stored whole" },
    { "POST settlements", "posts a new settlement: whom it pays left out is its payee's own pay-to" },
};

std::string leftOutFilled(LeftOutWorld &world, std::string text)
{
    for (const auto &[name, key] : leftOutNames)
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), world.keyed(key));
    return text;
}

// Why a route keeps nothing of a member left out: its own line, else that of
// the line whose "*" stands for one of its path's segments (the QuickBooks
// exports by their names are "POST quickbooks/*/:id" sending documents).
const std::string *leftOutWhyNone(const std::string &route)
{
    if (const auto it = leftOutOthers.find(route); it != leftOutOthers.end())
        return &it->second;
    for (const auto &[pattern, why] : leftOutOthers) {
        const std::size_t star = pattern.find('*');
        if (star == std::string::npos || route.compare(0, star, pattern, 0, star) != 0)
            continue;
        const std::size_t end = route.find('/', star);
        if (end != std::string::npos && end > star && route.substr(end) == pattern.substr(star + 1))
            return &why;
    }
    return nullptr;
}

// Every optional member of a body, as a path to it: "stops/1/grossPay".
void leftOutPathsOf(const nlohmann::json &value, const nlohmann::json::json_pointer &at,
    const std::string &named, std::vector<std::pair<nlohmann::json::json_pointer, std::string>> &out)
{
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            leftOutPathsOf(value[i], at / i, named + "[]", out);
        return;
    }
    if (!value.is_object())
        return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string path = named.empty() ? it.key() : named + "." + it.key();
        out.emplace_back(at / it.key(), path);
        leftOutPathsOf(it.value(), at / it.key(), path, out);
    }
}

// The stored fields a body names (or its members write).
std::set<std::string> leftOutNamedFields(
    const nlohmann::json &body, const BodyShape &shape, const LeftOutWrite &write)
{
    std::map<std::string, std::string> writes;
    for (const std::string &item : DemoWorld::listed(write.writes))
        writes[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
    std::vector<std::pair<nlohmann::json::json_pointer, std::string>> paths;
    leftOutPathsOf(body, nlohmann::json::json_pointer(), "", paths);
    std::set<std::string> named;
    for (const auto &[pointer, path] : paths) {
        if (const BodyMember *member = leftOutMemberOf(shape.members, path);
            member && member->domain.type == BodyDomain::Type::Field)
            named.insert(member->domain.field.substr(member->domain.field.find('.') + 1));
        if (writes.count(path))
            named.insert(writes[path]);
    }
    for (const std::string &field : DemoWorld::listed(write.sets))
        named.insert(field);
    return named;
}

TEST(LeftOutMembers, EveryWriteOfAStoredFieldIsSwept)
{
    LeftOutWorld &world = LeftOutWorld::get();
    std::set<std::string> swept;
    for (const LeftOutWrite &write : leftOutWrites)
        swept.insert(write.route);
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        if (entry.shape.method == "GET")
            continue;
        std::map<std::string, std::string> fields;
        leftOutFieldsOf(entry.shape.body.members, "", fields);
        const std::string route = entry.shape.method + " " + entry.shape.shape;
        if (!fields.empty()) {
            EXPECT_TRUE(swept.count(route) || leftOutWhyNone(route))
                << route << " writes a stored field from a member: sweep it, or say why none is kept";
        }
    }
}

// Each member left out in turn: the write is taken, and every stored field
// of the records it writes that the rest of the body does not name holds
// what it held before.
TEST(LeftOutMembers, AMemberLeftOutKeepsWhatIsStored)
{
    LeftOutWorld &world = LeftOutWorld::get();
    for (const LeftOutWrite &write : leftOutWrites) {
        const std::string route = write.route;
        const std::string method = route.substr(0, route.find(' '));
        const RecordDispatch::Entry *found = nullptr;
        for (const RecordDispatch::Entry &entry : world.table().entries())
            if (entry.shape.method + " " + entry.shape.shape == route && entry.shape.body.declared()
                && (!found || !entry.shape.body.members.empty()))
                found = &entry; // (the route's own shape over the kind's record a path shares)
        ASSERT_NE(found, nullptr) << route << " is no declared write";
        const std::string path = leftOutFilled(world, write.path);
        const nlohmann::json whole = nlohmann::json::parse(leftOutFilled(world, write.body));
        std::vector<std::pair<std::string, std::int64_t>> records;
        for (const std::string &item : DemoWorld::listed(leftOutFilled(world, write.records)))
            records.emplace_back(item.substr(0, item.find(':')), std::stoll(item.substr(item.find(':') + 1)));
        std::vector<std::pair<nlohmann::json::json_pointer, std::string>> paths;
        leftOutPathsOf(whole, nlohmann::json::json_pointer(), "", paths);
        for (const auto &[pointer, memberPath] : paths) {
            const BodyMember *member = leftOutMemberOf(found->shape.body.members, memberPath);
            ASSERT_NE(member, nullptr) << route << ": " << memberPath << " is no member of its body";
            if (member->required)
                continue;
            SCOPED_TRACE(route + " without " + pointer.to_string());
            nlohmann::json body = whole;
            body[pointer.parent_pointer()].erase(pointer.back());
            std::vector<nlohmann::json> before;
            for (const auto &[collection, id] : records)
                before.push_back(world.stored(collection, id));
            const Reply reply = world.send(write.user, method, path, body.dump());
            ASSERT_EQ(reply.status, 200) << reply.body.substr(0, 300);
            const std::set<std::string> named = leftOutNamedFields(body, found->shape.body, write);
            for (std::size_t i = 0; i < records.size(); ++i) {
                const nlohmann::json after = world.stored(records[i].first, records[i].second);
                for (auto it = before[i].begin(); it != before[i].end(); ++it)
                    if (!named.count(it.key())) {
                        EXPECT_EQ(after.value(it.key(), nlohmann::json()), it.value())
                            << records[i].first << " " << records[i].second << " ." << it.key();
                    }
            }
            std::stringstream undo(leftOutFilled(world, write.undo));
            for (std::string request; std::getline(undo, request, '|');) {
                const std::size_t space = request.find(' '), body = request.find(' ', space + 1);
                const Reply back = world.send(DemoWorld::northwindAdmin, request.substr(0, space),
                    request.substr(space + 1, body - space - 1),
                    body == std::string::npos ? std::string("{}") : request.substr(body + 1));
                ASSERT_EQ(back.status, 200) << request << ": " << back.body.substr(0, 300);
            }
        }
    }
}

} // namespace
} // namespace localserver::test
