// A closed order's records are locked as the order is: every write the
// route table declares under an order (its legs, stops, charges, bids and
// files, their actions too), the order's actions that may change what it
// holds (its LTL loads, its connection, its hold) and its invoice number
// ask what the order's own write asks. Sent as each demo user type under a demo order of each closed
// status: without the right to edit final data nothing changes under a
// Completed or Invoiced order, and under a Paid or Void one nothing changes
// for anyone, save the files a Void order still takes and lets go. A record
// saved as it is stored changes nothing, and no lock refuses it.
#include "DemoWorld.h"
#include "DoorKinds.h"
#include "RecordTest.h"

#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

#include <functional>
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

// The actions on an order that are its own status steps or papers, each
// with the right and the rules of its own (the order status tests hold
// them): the lock table leaves them out.
const std::map<std::string, std::string> orderLocksOwnSteps = {
    { "complete", "a status step" },
    { "invoice", "a status step: it gives the order its invoice number" },
    { "clear", "a status step" },
    { "void", "a status step" },
    { "rollback", "a status step back, with the rights of rolling back" },
    { "mark-tonu", "a status step: the truck ordered but not used" },
    { "rc-generate", "a paper of the order, made from what it holds" },
    { "bol-generate", "a paper of the order, made from what it holds" },
    { "invoice-generate", "a paper of the order, made from what it holds" },
};

// The body of an action on an order: its required members (an id names the
// first record of its kind; an order an LTL order free to be added, as
// the actions that take one name it), none where one is of another kind.
nlohmann::json orderLocksActionBody(OrderLocksWorld &world, const BodyShape &shape)
{
    nlohmann::json body = nlohmann::json::object();
    for (const BodyMember &member : shape.members) {
        if (!member.required)
            continue;
        if (member.domain.type != BodyDomain::Type::Id || member.domain.kind.empty())
            return nullptr;
        const std::int64_t id = member.domain.kind == "orders" ? world.firstOf("orders",
                                    { { "$and",
                                        nlohmann::json::array({ { { "ltl", { { "$eq", true } } } },
                                            { { "status", { { "$eq", "Unassigned" } } } } }) } })
                                                               : world.firstOf(member.domain.kind);
        if (!id)
            return nullptr;
        body[member.name] = id;
    }
    return body;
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
    // The writes under an order, by their shape, and the actions on it that
    // may change what it holds.
    std::map<std::string, const RecordDispatch::Entry *> writes;
    std::map<std::string, const RecordDispatch::Entry *> actions;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const auto parts = orderLocksParts(entry.shape.shape);
        if (entry.shape.method != "GET" && !entry.generic && parts.size() == 3 && parts[0] == "orders"
            && parts[1] == ":id" && !orderLocksChildren.count(parts[2])
            && !orderLocksOwnSteps.count(parts[2]))
            actions.emplace(entry.shape.method + " " + entry.shape.shape, &entry);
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
                // A void order still takes its papers (OrderLocksSaves).
                if (!named
                    || (std::string(s.status) == "Void" && parts[2] == "files"
                        && (entry->shape.method == "DELETE"
                            || (entry->shape.method == "POST" && parts.size() == 3))))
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
            for (const auto &[name, entry] : actions) {
                const nlohmann::json body = orderLocksActionBody(world, entry->shape.body);
                if (!body.is_null())
                    requests.push_back({ entry->shape.method,
                        { base + "/" + orderLocksParts(entry->shape.shape)[2], body } });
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

using OrderLocksSaves = RecordTest;

// The first record kept under the order, as the service reads it; null when none.
nlohmann::json orderLocksFirst(
    const std::string &order, const std::string &child, const std::function<Reply(const std::string &)> &get)
{
    const Reply list = get(order + "/" + child + "/list?limit=1&sort=id||ASC");
    const auto rows
        = list.json.is_object() ? list.json.value("items", nlohmann::json::array()) : nlohmann::json();
    if (!rows.is_array() || rows.empty())
        return nullptr;
    const Reply record
        = get(order + "/" + child + "/" + std::to_string(rows[0].value("id", std::int64_t(0))));
    return record.status == 200 ? record.json : nlohmann::json();
}

// On a read-only Void order its files are still added and deleted; a stored
// file's details stay, and a paid order takes no new file.
TEST_F(OrderLocksSaves, AVoidOrderStillTakesAndLetsGoOfItsFiles)
{
    const std::string voided = "orders/" + std::to_string(idOf("orders", "status", "Void"));
    const std::string paid = "orders/" + std::to_string(idOf("orders", "status", "Paid"));
    const httplib::MultipartFormDataItems items { { "file", "%PDF-1.4 void", "void.pdf",
        "application/pdf" } };
    const Reply added = sendForm("POST", voided + "/files", items);
    ASSERT_EQ(added.status, 201) << added.body;
    ASSERT_TRUE(added.json.is_array() && added.json.size() == 1) << added.body;
    const std::string file = voided + "/files/" + std::to_string(added.json[0].value("id", std::int64_t(0)));
    EXPECT_EQ(get(file).status, 200);
    const Reply changed = send("PUT", file, { { "comments", "changed" } });
    EXPECT_EQ(changed.status, 409) << changed.body;
    EXPECT_EQ(changed.message(), "The order is Void and can no longer be changed.");
    const Reply deleted = send("DELETE", file);
    EXPECT_EQ(deleted.status, 200) << deleted.body;
    EXPECT_EQ(get(file).status, 404);

    const Reply refused = sendForm("POST", paid + "/files", items);
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_EQ(refused.message(), "The order is Paid and can no longer be changed.");
}

// Each record under a closed order saved back as it was read is accepted and
// stays as it is; a change of it is refused with the order's sentence.
TEST_F(OrderLocksSaves, ARecordSavedAsStoredUnderAClosedOrderIsNoChange)
{
    const KindRegistry kinds(describedKinds(true));
    const RecordKind *orders = kinds.find("orders");
    ASSERT_TRUE(orders);
    int saved = 0;
    const auto reader = [this](const std::string &path) { return get(path); };
    for (const char *status : { "ReadyToBill", "Paid", "Void" }) {
        const std::string order = "orders/" + std::to_string(idOf("orders", "status", status));
        // (A charge's save books what it pays: its page opens read-only
        // there, and the lock refuses it as it stands.)
        for (const char *child : { "files", "movements", "stops", "bids" }) {
            const nlohmann::json record = orderLocksFirst(order, child, reader);
            if (!record.is_object())
                continue;
            const std::string path
                = order + "/" + child + "/" + std::to_string(record.value("id", std::int64_t(0)));
            const std::string where = std::string(child) + " of a " + status + " order";
            const Reply same = send("PUT", path, record);
            EXPECT_EQ(same.status, 200) << where << ": " << same.body.substr(0, 300);
            EXPECT_EQ(get(path).json, record) << where;
            // As the file's page saves it: its blank comments sent as "".
            if (std::string(child) == "files") {
                const Reply page = send("PUT", path,
                    { { "comments",
                          record.value("comments", nlohmann::json()).is_null() ? nlohmann::json("")
                                                                               : record["comments"] },
                        { "type", record.value("type", nlohmann::json()) },
                        { "approved", record.value("approved", nlohmann::json()) } });
                EXPECT_EQ(page.status, 200) << where << ": " << page.body.substr(0, 300);
            }
            ++saved;
            const RecordKind *kind = kinds.findOwned(*orders, child);
            ASSERT_TRUE(kind) << child;
            // A file's page writes its comments.
            const nlohmann::json change = std::string(child) == "files"
                ? nlohmann::json { { "comments", "zq-locked" } }
                : orderLocksChange(*kind, record);
            ASSERT_FALSE(change.empty()) << where;
            nlohmann::json other = record;
            other.update(change);
            const nlohmann::json kept = get(path).json;
            const Reply changed = send("PUT", path, other);
            EXPECT_GE(changed.status, 400) << where << ": " << changed.body.substr(0, 300);
            EXPECT_EQ(get(path).json, kept) << where;
        }
    }
    EXPECT_GE(saved, 5);
}

} // namespace
} // namespace localserver::test
