#include "DemoWorld.h"

#include "gate/ActionRights.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace localserver::test {
namespace {

// One user of each demo type; every shape of the records' table is sent as
// each of them.
constexpr const char *dispatchUsers[] = {
    "custom@northwind.example.com",
    "coordinator@northwind.example.com",
    "safety@northwind.example.com",
    "accounting@northwind.example.com",
    "shop@northwind.example.com",
    "manager@northwind.example.com",
    "dataentry@northwind.example.com",
    "admin@northwind.example.com",
};

// A record id no demo company has: a request that passes the rights finds
// nothing to change.
constexpr const char *dispatchAbsentId = "987654";

class DispatchWorld : public DemoWorld
{
public:
    static DispatchWorld &get()
    {
        static DispatchWorld world;
        return world;
    }

    // Whom the service takes each demo user for: his rights as the
    // administrator reads them on the users page.
    const Caller &callerOf(const std::string &email)
    {
        if (m_callers.empty()) {
            const Reply users = send("admin@northwind.example.com", "GET", "users/list?limit=1000");
            const nlohmann::json &items
                = users.json.is_object() ? users.json.value("items", nlohmann::json::array()) : users.json;
            for (const nlohmann::json &user : items) {
                const std::string mail = user.value("email", nlohmann::json()).is_string()
                    ? user["email"].get<std::string>()
                    : std::string();
                if (mail.empty())
                    continue;
                m_callers.emplace(mail,
                    user.value("type", "") == "Administrator"
                        ? Caller::service()
                        : Caller::withRights(user.value("rights", nlohmann::json()).is_string()
                                ? user["rights"].get<std::string>()
                                : std::string()));
            }
        }
        const auto it = m_callers.find(email);
        if (it == m_callers.end())
            throw std::runtime_error("the users page does not list " + email);
        return it->second;
    }

    // One request over the user's own kept-alive connection.
    Reply call(
        const std::string &email, const std::string &method, const std::string &path, const std::string &body)
    {
        auto &client = m_clients[email];
        if (!client) {
            client = std::make_unique<httplib::Client>("127.0.0.1", m_port);
            client->set_keep_alive(true);
            client->set_tcp_nodelay(true);
        }
        httplib::Headers headers = TestClient::bearer(as(email));
        httplib::Request req;
        req.method = method;
        req.path = "/api/app/" + path;
        req.headers = headers;
        if (method != "GET" && method != "DELETE") {
            req.body = body;
            req.set_header("Content-Type", "application/json");
        }
        return replyOf(client->send(req));
    }

private:
    DispatchWorld()
        : DemoWorld(4, false)
    { }

    std::map<std::string, Caller> m_callers;
    std::map<std::string, std::unique_ptr<httplib::Client>> m_clients;
};

// A path of the shape: absent record ids, any segment as "zz".
std::string dispatchPathOf(const std::string &shape)
{
    std::string path;
    std::size_t start = 0;
    while (start <= shape.size()) {
        const std::size_t slash = std::min(shape.find('/', start), shape.size());
        const std::string part = shape.substr(start, slash - start);
        path += (path.empty() ? "" : "/")
            + (part == ":id"      ? std::string(dispatchAbsentId)
                    : part == "*" ? "zz"
                                  : part);
        start = slash + 1;
    }
    return path;
}

// Whether the kind's own right lets the caller through: the rights of routes
// that check their own and those open to everyone are everyone's, the
// service's own and an undeclared one (0) no one's.
bool dispatchHolds(const Caller &caller, int right)
{
    if (right == gate::serviceOnly || right == 0)
        return false;
    if (right == gate::checkedByItsRoute || right == gate::everyone)
        return true;
    return right == gate::administratorOnly ? caller.everything() : caller.holds(right);
}

// What the table says of one shape for one caller: whether it lets him
// through (nullopt: the table declares nothing that tells).
std::optional<bool> dispatchAllows(
    const RecordDispatch::Entry &entry, const Caller &caller, const KindRegistry &kinds)
{
    const ShapeRights &rights = entry.shape.rights;
    const RecordKind *kind = entry.kind;
    const bool besides = rights.names.empty()
        || std::any_of(rights.names.begin(), rights.names.end(),
            [&](std::string_view name) { return dispatchHolds(caller, gate::rightNumber(name)); });
    switch (rights.rule) {
    case ShapeRights::Rule::Named:
        if (rights.names.empty())
            return std::nullopt;
        return std::any_of(rights.names.begin(), rights.names.end(),
            [&](std::string_view name) { return dispatchHolds(caller, gate::rightNumber(name)); });
    case ShapeRights::Rule::Administrator:
        return caller.everything();
    case ShapeRights::Rule::Service:
        return false;
    case ShapeRights::Rule::Open:
        return true;
    case ShapeRights::Rule::KindView: {
        if (!kind)
            return std::nullopt;
        const RecordKind *viewed = entry.ownerKind.empty() ? kind : kinds.find(entry.ownerKind);
        if (!besides)
            return false;
        // A record's tab with a right of its own (a driver's charges).
        if (!entry.ownerKind.empty() && !caller.holds(gate::ownedViewRight(entry.ownerKind, kind->path)))
            return false;
        if (!viewed->viewRight || caller.holds(viewed->viewRight))
            return true;
        // A kind of money or personal data is read whole or not at all.
        if (viewed->viewWhole)
            return false;
        // Without it: what the pickers read of a top-level kind.
        const std::string &shape = entry.shape.shape;
        const std::string rest = shape.size() > kind->path.size() ? shape.substr(kind->path.size() + 1) : "";
        return entry.ownerKind.empty()
            && (rest.empty() || rest == "list" || rest == "list/search" || rest == ":id"
                || rest == "short-list");
    }
    case ShapeRights::Rule::KindAdd:
    case ShapeRights::Rule::KindEdit:
    case ShapeRights::Rule::KindRemove:
    case ShapeRights::Rule::KindBulk: {
        if (!kind)
            return std::nullopt;
        const auto own = gate::kindRights(kind->path, entry.ownerKind);
        if (!own || !besides)
            return false;
        if (rights.rule == ShapeRights::Rule::KindBulk)
            return caller.everything() || own->add == gate::checkedByItsRoute
                || own->edit == gate::checkedByItsRoute || dispatchHolds(caller, own->add)
                || dispatchHolds(caller, own->edit);
        const int right = rights.rule == ShapeRights::Rule::KindAdd ? own->add
            : rights.rule == ShapeRights::Rule::KindEdit            ? own->edit
                                                                    : own->remove;
        return dispatchHolds(caller, right);
    }
    }
    return std::nullopt;
}

// Whether a refusal is the router's own, for the rights a shape declares.
bool dispatchRouterRefused(const std::string &message)
{
    for (const char *sentence : { "You do not have permission to perform the action",
             "This path declares no right.", "Only an administrator may change the company's settings.",
             "Only the service operator may do this.", "Without the right to view ",
             "You have no right to read " })
        if (message.rfind(sentence, 0) == 0)
            return true;
    return message.find(" declare no right") != std::string::npos;
}

std::string dispatchNameOf(const RecordDispatch::Entry &entry)
{
    return entry.shape.method + " " + entry.shape.shape;
}

TEST(DispatchTable, EveryShapeDeclaresRightsOfTheCatalogue)
{
    DispatchWorld &world = DispatchWorld::get();
    std::set<std::string> seen;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const std::string name = dispatchNameOf(entry);
        const ShapeRights &rights = entry.shape.rights;
        EXPECT_TRUE(entry.shape.handler) << name;
        if (rights.rule == ShapeRights::Rule::Named) {
            EXPECT_FALSE(rights.names.empty()) << name << " declares no right";
            for (std::string_view right : rights.names)
                EXPECT_NE(gate::rightNumber(right), gate::serviceOnly)
                    << name << ": the catalogue's copy has no right " << right;
        }
        if (rights.rule == ShapeRights::Rule::Open) {
            EXPECT_FALSE(openReason(entry.shape.method, entry.shape.shape).empty())
                << name << " is open to everyone without a reason in openShapes()";
        }
        if (rights.rule != ShapeRights::Rule::Named && rights.rule != ShapeRights::Rule::Administrator
            && rights.rule != ShapeRights::Rule::Service && rights.rule != ShapeRights::Rule::Open) {
            EXPECT_TRUE(entry.kind) << name << " asks the rights of a kind it does not name";
        }
        seen.insert(name);
    }
    // Each open shape is declared where it is answered.
    for (const OpenShape &open : openShapes())
        EXPECT_TRUE(seen.count(std::string(open.method) + " " + std::string(open.shape)))
            << open.method << " " << open.shape << " is listed open but nobody declares it";
}

// Every kind says who reads it and, when it can be written, who adds,
// changes and deletes its records: a right of the catalogue, the
// administrator, the service alone, a route that checks the rights of its
// pages, or every user of the company with the reason. A right left at 0 is
// no right, and a kind that declares none is refused every write.
TEST(DispatchTable, EveryKindDeclaresItsReadAndWriteRights)
{
    const KindRegistry kinds(describedKinds(true));
    const auto declared = [](int right) { return right != 0; };
    for (const auto &kind : kinds.kinds()) {
        if (kind->owned)
            continue;
        const auto rights = gate::kindRights(kind->path);
        ASSERT_TRUE(rights) << kind->path << " declares no rights";
        const gate::KindRow *row = gate::kindRow(kind->path);
        ASSERT_TRUE(row) << kind->path;
        // A view of another kind reads with its source's right unless it declares one.
        const gate::KindRow *source = kind->isView() ? gate::kindRow(kind->source) : nullptr;
        EXPECT_TRUE(declared(rights->view) || (source && declared(source->view)))
            << kind->path << " declares no view right";
        if (!kind->isView()) {
            EXPECT_TRUE(declared(rights->add)) << kind->path << " declares no add right";
            EXPECT_TRUE(declared(rights->edit)) << kind->path << " declares no edit right";
            EXPECT_TRUE(declared(rights->remove)) << kind->path << " declares no delete right";
        }
        for (const int right : { rights->view, rights->add, rights->edit, rights->remove })
            if (right == gate::everyone) {
                EXPECT_FALSE(row->open.empty()) << kind->path << " is open to everyone without a reason";
            }
        // What the row says the kind is read with is what the gate asks.
        if (rights->view > 0) {
            EXPECT_EQ(kind->viewRight, rights->view) << kind->path;
        }
        if (rights->view == gate::everyone) {
            EXPECT_EQ(kind->viewRight, 0) << kind->path;
        }
        for (const std::string &child : kind->children) {
            const RecordKind *owned = kinds.findOwned(*kind, child);
            if (!owned || owned->isView())
                continue;
            const auto own = gate::kindRights(child, kind->path);
            ASSERT_TRUE(own) << kind->path << "/" << child << " declares no rights";
            EXPECT_TRUE(declared(own->add) && declared(own->edit) && declared(own->remove))
                << kind->path << "/" << child << " leaves a write right at 0";
        }
    }
}

TEST(DispatchTable, EachUserTypeGetsWhatTheTableSays)
{
    DispatchWorld &world = DispatchWorld::get();
    const KindRegistry kinds(describedKinds(true));
    // Not JSON: a request that passes the rights changes nothing.
    const std::string body = "not json";
    // A request passes the rights of every declaration of its shape.
    std::map<std::pair<std::string, std::string>, std::vector<const RecordDispatch::Entry *>> shapes;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        shapes[{ entry.shape.method, entry.shape.shape }].push_back(&entry);
    int sent = 0;
    for (const auto &[key, entries] : shapes) {
        const std::string base = key.first + " " + key.second;
        // One row of a list is enough to tell whether it answers. A bulk
        // write goes in each form a client's query gives it too: the query
        // chooses the answer, never the rights the path asks.
        const bool bulk = key.first == "POST" && key.second.size() > 5
            && key.second.compare(key.second.size() - 5, 5, "/bulk") == 0;
        std::vector<std::string> queries = { key.first == "GET" ? "?limit=1" : "" };
        if (bulk)
            queries.insert(queries.end(), { "?answer=records", "?type=Existing", "?format=csv" });
        for (const std::string &query : queries)
            for (const char *user : dispatchUsers) {
                const std::string name = base + query;
                const std::string path = dispatchPathOf(key.second) + query;
                bool allowed = true;
                for (const RecordDispatch::Entry *entry : entries) {
                    const std::optional<bool> allows = dispatchAllows(*entry, world.callerOf(user), kinds);
                    ASSERT_TRUE(allows.has_value()) << name << " declares no right the table can tell";
                    allowed = allowed && *allows;
                }
                const Reply reply = world.call(user, key.first, path, body);
                ++sent;
                ASSERT_NE(reply.status, 0) << name << " as " << user << ": no answer";
                EXPECT_LT(reply.status, 500) << name << " as " << user << ": " << reply.body.substr(0, 300);
                // A handler may refuse more than its declaration for reasons of
                // its own (a finer right of its page, the record's author or
                // state), never less; the router refuses exactly what it says.
                if (allowed) {
                    if (dispatchRouterRefused(reply.message())) {
                        EXPECT_NE(reply.status, 403)
                            << name << " refuses " << user
                            << ", whom its rights let through: " << reply.body.substr(0, 300);
                    }
                } else {
                    EXPECT_EQ(reply.status, 403) << name << " answers " << user
                                                 << ", who lacks its rights: " << reply.body.substr(0, 300);
                    EXPECT_FALSE(reply.message().empty())
                        << name << " refuses " << user << " without a sentence";
                }
            }
    }
    EXPECT_GT(sent, 0);
}

} // namespace
} // namespace localserver::test
