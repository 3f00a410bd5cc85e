// A closed order's records are locked as the order is: every write the
// route table declares under an order (its legs, stops, charges, bids and
// files, their actions too) and its invoice number ask what the order's own
// write asks. Sent as each demo user type under a demo order of each closed
// status: without the right to edit final data nothing changes under a
// Completed or Invoiced order, and under a Paid or Void one nothing changes
// for anyone.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "orders/OrderRules.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace localserver::test {
namespace {

using OrderLocksWorld = TableWorld<struct OrderLocksTables, 8>;

// Every demo user type; the administrator holds the right to edit final data.
constexpr const char *orderLocksUsers[] = {
    "coordinator@northwind.example.com",
    "safety@northwind.example.com",
    "accounting@northwind.example.com",
    "trial@northwind.example.com",
    "shop@northwind.example.com",
    "manager@northwind.example.com",
    "dataentry@northwind.example.com",
    "custom@northwind.example.com",
    "admin@northwind.example.com",
};

// The records kept under an order that its lock holds.
const std::set<std::string> orderLocksChildren = { "movements", "stops", "charges", "bids", "files" };

struct OrderLocksStatus
{
    const char *status;
    bool closed; // Paid and Void: locked for everyone
};
constexpr OrderLocksStatus orderLocksStatuses[] = {
    { "Completed", false },
    { "Invoiced", false },
    { "Paid", true },
    { "Void", true },
};

// A change of a record of the kind: a figure its page writes, else a text.
nlohmann::json orderLocksChange(const RecordKind &kind, const nlohmann::json &record)
{
    for (const char *figure : { "payUnit", "rate", "price", "quantity" })
        if (const FieldSpec *field = kind.field(figure); field && field->writable)
            return { { figure,
                record.value(figure, nlohmann::json()).is_number() ? record[figure].get<double>() + 1234.5
                                                                   : 1234.5 } };
    for (const FieldSpec &field : kind.fields)
        if (field.writable && field.type == FieldType::Text && field.names.empty() && !field.internal)
            return { { field.name, "zq-locked" } };
    return nlohmann::json::object();
}

std::vector<std::string> orderLocksParts(const std::string &shape)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= shape.size();) {
        const std::size_t slash = std::min(shape.find('/', start), shape.size());
        parts.push_back(shape.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

TEST(OrderLocks, WhatIsUnderAClosedOrderIsLockedAsTheOrderIs)
{
    OrderLocksWorld &world = OrderLocksWorld::get();
    // The writes under an order, by their shape.
    std::map<std::string, const RecordDispatch::Entry *> writes;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const auto parts = orderLocksParts(entry.shape.shape);
        if (entry.shape.method == "GET" || parts.size() < 3 || parts[0] != "orders" || parts[1] != ":id"
            || !orderLocksChildren.count(parts[2]))
            continue;
        writes.emplace(entry.shape.method + " " + entry.shape.shape, &entry);
    }
    ASSERT_FALSE(writes.empty());
    int tried = 0;
    for (const OrderLocksStatus &s : orderLocksStatuses) {
        const std::int64_t order = world.firstOf("orders", { { "status", { { "$eq", s.status } } } });
        if (!order)
            continue;
        const std::string base = "orders/" + std::to_string(order);
        // What must stay: the order's invoice number and every record under it.
        const auto held = [&] {
            nlohmann::json all
                = { { "invoiceNumber", world.read(base).value("invoiceNumber", nlohmann::json()) } };
            for (const std::string &child : orderLocksChildren)
                all[child] = world.read(base + "/" + child + "/list?limit=1000&sort=id||ASC");
            return all;
        };
        for (const char *user : orderLocksUsers) {
            const bool locked = s.closed || !world.callerOf(user).holds(OrderRules::editFinalDataRight);
            if (!locked)
                continue;
            // The order's own invoice number, and each write under it.
            std::vector<std::pair<std::string, std::pair<std::string, nlohmann::json>>> requests = {
                { "PATCH", { base, { { "invoiceNumber", "X-1" } } } },
                { "PUT", { base, { { "invoiceNumber", "X-1" } } } },
            };
            for (const auto &[name, entry] : writes) {
                const auto parts = orderLocksParts(entry->shape.shape);
                const RecordKind *kind = entry->kind;
                const auto records
                    = DemoWorld::recordsOf(world.read(base + "/" + parts[2] + "/list?limit=1&sort=id||ASC"));
                const nlohmann::json record = records.empty()
                    ? nlohmann::json()
                    : world.read(base + "/" + parts[2] + "/"
                        + std::to_string(records[0].value("id", std::int64_t(0))));
                std::string path = base + "/" + parts[2];
                bool named = true;
                for (std::size_t i = 3; i < parts.size(); ++i) {
                    if (parts[i] == ":id") {
                        named = record.is_object();
                        path += "/"
                            + std::to_string(record.is_object() ? record.value("id", std::int64_t(0)) : 0);
                    } else {
                        path += "/" + (parts[i] == "*" ? std::string("zz") : parts[i]);
                    }
                }
                if (!named)
                    continue;
                nlohmann::json body
                    = kind && record.is_object() ? orderLocksChange(*kind, record) : nlohmann::json::object();
                // A new record: one as the order holds it.
                if (parts.size() == 3 && entry->shape.method == "POST" && record.is_object()) {
                    body = record;
                    body.erase("id");
                }
                requests.push_back({ entry->shape.method, { path, body } });
            }
            for (const auto &[method, request] : requests) {
                const auto &[path, body] = request;
                const nlohmann::json before = held();
                const Reply reply
                    = world.send(user, method, path, method == "DELETE" ? std::string() : body.dump());
                ++tried;
                const std::string what = std::string(user) + " " + method + " " + path + " "
                    + body.dump().substr(0, 120) + " on a " + s.status + " order";
                EXPECT_TRUE(reply.status >= 400 || held() == before)
                    << what << " is answered " << reply.status
                    << " and changes it: " << reply.body.substr(0, 300);
                EXPECT_NE(reply.status, 500) << what << ": " << reply.body.substr(0, 300);
                if (reply.status == 403 || reply.status == 409) {
                    EXPECT_FALSE(reply.message().empty()) << what << " is refused without a sentence";
                }
            }
        }
    }
    EXPECT_GT(tried, 0);
}

} // namespace
} // namespace localserver::test
