// Writable by declaration. Made from the records' dispatch table and the kind
// registry, not from a list of cases: for every kind and every write shape
// the table declares for it (the plain create and change, the bulk write
// with and without "answer=records", and the import save of a kind the lists
// import), each field the kind does not declare writable is set through the
// door and must be refused with the one sentence of the declaration, an
// administrator's write too, storing nothing; a field it declares writable
// with rights of its own is refused so to each demo user without them. A kind
// that declares no field takes no client write at all. A kind or a field
// added later is therefore refused on every door until someone declares it.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace localserver::test {
namespace {

constexpr const char *writableAdmin = "admin@northwind.example.com";

// One kind as its doors name it: a top-level kind, or an owned kind under
// one owner ("orders/stops").
using WritableKind = DoorKind;

using WritableWorld = TableWorld<struct WritableDoorsTables>;

// A door of a kind: a declared write shape, as a request is sent through it.
struct WritableDoor
{
    enum class Shape { Create, Change, Bulk, BulkAnswer, Import };
    Shape shape;
    std::string label;
    // A create a route answers with words of its own (a pay run's post on
    // "settlements"): the route may refuse a word it cannot take (400, a
    // payee it does not know) before the declaration's sentence.
    bool routeWords = false;
};

// The write shapes the table declares for the kind (under one of its owners
// for an owned kind): "POST <base>", "PUT <base>/:id" (a singleton's
// "PUT <base>"), "POST <base>/bulk" in both of its forms, and the import
// save that an imported kind's bulk write without a query item is.
std::vector<WritableDoor> writableDoorsOf(const RecordDispatch &table, const WritableKind &kind)
{
    const std::string base = kind.owner.empty() ? kind.kind : kind.owner + "/:id/" + kind.kind;
    bool create = false, change = false, bulk = false, singleton = false, routeWords = false;
    const RecordKind *kindOf = nullptr;
    std::set<std::string> serviceOnly;
    for (const RecordDispatch::Entry &entry : table.entries()) {
        if (!entry.kind || entry.kind->path != kind.kind || entry.ownerKind != kind.owner)
            continue;
        const std::string &method = entry.shape.method;
        const std::string &shape = entry.shape.shape;
        singleton = singleton || entry.kind->singleton;
        kindOf = entry.kind;
        // A shape only the service's own staff may send is no client's door.
        if (entry.shape.rights.rule == ShapeRights::Rule::Service) {
            serviceOnly.insert(method + " " + shape);
            continue;
        }
        if (method == "POST" && shape == base && !entry.kind->singleton) {
            create = true;
            routeWords = routeWords || (!entry.generic && !entry.shape.rights.recordBody);
        }
        if (method == "PUT" && (shape == base + "/:id" || (entry.kind->singleton && shape == base)))
            change = true;
        if (method == "POST" && shape == base + "/bulk")
            bulk = true;
    }
    create = create && !serviceOnly.count("POST " + base);
    change = change && !serviceOnly.count("PUT " + base + "/:id") && !serviceOnly.count("PUT " + base);
    // A kind whose route checks its writes takes none in bulk, from anyone
    // (the field domains' tests show its refusal).
    bulk = bulk && !serviceOnly.count("POST " + base + "/bulk") && kindOf
        && gate::takesBulk(*kindOf, kind.owner);
    const bool imported = kind.owner.empty() && ImportLayouts::isImportKind(kind.kind);
    using S = WritableDoor::Shape;
    std::vector<WritableDoor> doors;
    if (change)
        doors.push_back({ S::Change, "plain change" });
    if (create)
        doors.push_back({ S::Create, routeWords ? "create the route answers" : "plain create", routeWords });
    if (bulk) {
        doors.push_back({ S::BulkAnswer, "bulk item answering the records" });
        doors.push_back({ imported ? S::Import : S::Bulk, imported ? "import row" : "bulk item" });
    }
    (void)singleton;
    return doors;
}

// A value of the field other than `now` (null for a new record: other than
// its default and than nothing).
nlohmann::json writableOtherValue(const FieldSpec &field, const nlohmann::json &now, int token)
{
    const nlohmann::json was = now.is_null() ? field.defaultValue : now;
    switch (field.type) {
    case FieldType::Integer:
        return was.is_number_integer() ? nlohmann::json(was.get<std::int64_t>() + 7)
                                       : nlohmann::json(987600 + token);
    case FieldType::Number:
        return was.is_number() ? nlohmann::json(was.get<double>() + 7.5) : nlohmann::json(9876.5 + token);
    case FieldType::Bool:
        return !(was.is_boolean() && was.get<bool>());
    case FieldType::Date:
        return was == "2026-11-23" ? "2026-11-24" : "2026-11-23";
    case FieldType::DateTime:
        return "2026-11-23T10:" + std::to_string(10 + token % 40) + ":00.000Z";
    case FieldType::Json:
        return nlohmann::json::array({ { { "id", 987600 + token } } });
    case FieldType::Text:
    case FieldType::Secret:
        break;
    }
    return "Door " + std::to_string(token);
}

// The declaration's refusal of what the service alone writes (`what`: "The
// records of x" or "The field "y" of x"), with the reason its kind gives.
std::string writableAlone(const RecordKind &kind, const std::string &what)
{
    const bool many = what.rfind("The records", 0) == 0;
    return what + (many ? " are" : " is") + " written by the service alone"
        + (kind.serviceWrites.empty() ? std::string(".") : ": " + kind.serviceWrites + ".");
}

// The sentence a door answers, without the prefix a bulk item ("Item 1: ")
// or an import row ("Record 1: ") puts before it.
std::string writableSentence(std::string text)
{
    for (const char *prefix : { "Item 1: ", "Record 1: " })
        if (text.rfind(prefix, 0) == 0)
            return text.substr(std::string(prefix).size());
    return text;
}

class WritableDoors : public ::testing::TestWithParam<WritableKind>
{
protected:
    WritableWorld &world = WritableWorld::get();

    Reply as(const std::string &email, const std::string &method, const std::string &path,
        const nlohmann::json &body)
    {
        return world.send(email, method, path, body.dump());
    }

    // The first stored records of the kind (under the first owners that
    // hold some), newest owners first: the oldest are the closed ones.
    struct Target
    {
        std::string path; // "orders/148/stops"
        std::int64_t ownerId = 0;
        std::int64_t id = 0;
    };

    std::vector<Target> targetsOf(const WritableKind &kind, const RecordKind &described)
    {
        std::vector<Target> found;
        const auto firstIds = [&](const std::string &path, std::int64_t ownerId) {
            const Reply list = as(writableAdmin, "GET",
                path + "/list?limit=3&sort=" + httplib::detail::encode_query_param("id||ASC") + "&fields=id",
                nullptr);
            for (const nlohmann::json &row : DemoWorld::recordsOf(list.json))
                if (row.is_object() && row.contains("id"))
                    found.push_back({ path, ownerId, row.value("id", std::int64_t(0)) });
        };
        if (described.singleton) {
            found.push_back({ kind.kind, 0, 0 });
            return found;
        }
        if (kind.owner.empty()) {
            firstIds(kind.kind, 0);
            return found;
        }
        const Reply owners = as(writableAdmin, "GET",
            kind.owner + "/list?limit=40&sort=" + httplib::detail::encode_query_param("id||DESC")
                + "&fields=id",
            nullptr);
        for (const nlohmann::json &row : DemoWorld::recordsOf(owners.json)) {
            const std::int64_t ownerId = row.value("id", std::int64_t(0));
            if (found.empty())
                m_anyOwner = ownerId;
            firstIds(kind.owner + "/" + std::to_string(ownerId) + "/" + kind.kind, ownerId);
            if (found.size() >= 6)
                break;
        }
        return found;
    }

    // The record as the service stores it (null when it is gone).
    nlohmann::json raw(const WritableKind &kind, const Target &target)
    {
        const std::string path = kind.owner.empty()
            ? kind.kind
            : kind.owner + "/" + std::to_string(target.ownerId) + "/" + kind.kind;
        return world.stored(path, target.id);
    }

    std::int64_t m_anyOwner = 0;
};

// One door's answer to a write it must refuse.
struct WritableRefusal
{
    bool refused = false;
    int status = 0;
    std::string sentence;
};

WritableRefusal writableRefusalOf(const Reply &reply, bool import)
{
    WritableRefusal out;
    out.status = reply.status;
    if (reply.status >= 300) {
        out.refused = true;
        out.sentence = writableSentence(reply.message());
    } else if (import && reply.json.is_object() && reply.json.value("errorCount", 0) > 0) {
        // An import answers its refused rows among its errors.
        out.refused = true;
        out.status = 403;
        const nlohmann::json messages = reply.json.value("errorMessages", nlohmann::json::array());
        out.sentence = messages.empty() ? std::string() : writableSentence(messages[0].get<std::string>());
    }
    return out;
}

TEST_P(WritableDoors, RefusesEveryFieldItDoesNotDeclareOnEveryDoor)
{
    const WritableKind &kind = GetParam();
    const RecordDispatch &table = world.table();
    const RecordKind *described = nullptr;
    for (const RecordDispatch::Entry &entry : table.entries())
        if (entry.kind && entry.kind->path == kind.kind && entry.ownerKind == kind.owner)
            described = entry.kind;
    ASSERT_NE(described, nullptr) << kind.name() << " has no shape in the dispatch table";
    const std::vector<WritableDoor> doors = writableDoorsOf(table, kind);
    if (doors.empty())
        GTEST_SKIP() << kind.name() << " declares no write shape";

    const std::vector<Target> targets = targetsOf(kind, *described);
    const std::optional<Target> target = targets.empty() ? std::nullopt : std::optional(targets.front());
    const std::int64_t ownerId = target ? target->ownerId : m_anyOwner;
    if (!kind.owner.empty() && !ownerId)
        GTEST_SKIP() << kind.name() << ": no " << kind.owner << " record to write under";
    const std::string collection
        = kind.owner.empty() ? kind.kind : kind.owner + "/" + std::to_string(ownerId) + "/" + kind.kind;
    const bool declared = std::any_of(described->fields.begin(), described->fields.end(),
        [](const FieldSpec &field) { return field.writable; });
    const std::string whole = writableAlone(*described, "The records of " + kind.name());

    int token = 0;
    int tried = 0;
    // Sends the write of `field` (null: a write of nothing) through the door
    // as `email` (`fresh`: a new record), and expects `sentence` and
    // nothing stored. A change is the record as stored with the field
    // changed, as a page saves its form; a new record holds the kind's
    // required fields besides.
    const auto through = [&](const WritableDoor &door, bool fresh, const FieldSpec *field,
                             const std::string &email, const std::string &sentence) {
        using S = WritableDoor::Shape;
        const bool creating = fresh || door.shape == S::Create || door.shape == S::Import;
        if (!creating && !target)
            return;
        if (creating && described->singleton)
            return;
        ++token;
        ++tried;
        const nlohmann::json before = creating ? nlohmann::json() : raw(kind, *target);
        const nlohmann::json was
            = field && before.is_object() ? before.value(field->name, nlohmann::json()) : nlohmann::json();
        nlohmann::json item = nlohmann::json::object();
        if (creating) {
            for (const FieldSpec &other : described->fields)
                if (other.required && !other.internal && other.writable)
                    item[other.name] = other.type == FieldType::Text
                        ? nlohmann::json("Door row " + std::to_string(token))
                        : writableOtherValue(other, nullptr, token);
        } else if (before.is_object()) {
            // As the user's page holds the record: without what he may not read.
            for (const FieldSpec &other : described->fields)
                if (other.writable && !other.internal && !other.isCredential() && before.contains(other.name)
                    && !gate::hides(world.callerOf(email), other))
                    item[other.name] = before[other.name];
        }
        if (field)
            item[field->name] = writableOtherValue(*field, creating ? nlohmann::json() : was, token);
        if (!creating && !described->singleton)
            item["id"] = target->id;
        const std::int64_t countBefore = creating ? world.totalOf(collection) : 0;
        const std::string record
            = described->singleton ? collection : collection + "/" + std::to_string(target ? target->id : 0);
        Reply reply;
        switch (door.shape) {
        case S::Change:
            item.erase("id");
            reply = as(email, "PUT", record, item);
            break;
        case S::Create:
            reply = as(email, "POST", collection, item);
            break;
        case S::BulkAnswer:
            reply = as(email, "POST", collection + "/bulk?answer=records", nlohmann::json::array({ item }));
            break;
        case S::Bulk:
        case S::Import:
            reply = as(email, "POST", collection + "/bulk", nlohmann::json::array({ item }));
            break;
        }
        const std::string what = kind.name() + " "
            + (field ? "\"" + field->name + "\"" : "a write of nothing") + " through the " + door.label
            + (creating ? " of a new record" : "") + " as " + email;
        const WritableRefusal refusal = writableRefusalOf(reply, door.shape == S::Import);
        EXPECT_TRUE(refusal.refused) << what << " is taken: " << reply.body.substr(0, 300);
        if (refusal.refused && !(door.routeWords && refusal.status == 400)) {
            EXPECT_EQ(refusal.status, 403) << what << ": " << reply.body.substr(0, 300);
            EXPECT_EQ(refusal.sentence, sentence) << what;
        }
        if (creating) {
            EXPECT_EQ(world.totalOf(collection), countBefore) << what << " stores a record";
        } else if (field) {
            const nlohmann::json after = raw(kind, *target);
            EXPECT_EQ(after.value(field->name, nlohmann::json()), was) << what << " stores it";
            if (after.value(field->name, nlohmann::json()) != was)
                world.hook("POST", "/test/records?tenantId=northwind&path=" + collection,
                    nlohmann::json::array({ { { "id", target->id }, { field->name, was } } }));
        }
    };
    // Each door, and the bulk write's items of new records besides.
    const auto eachDoor = [&](const WritableDoor &door, const auto &send) {
        send(false);
        if (door.shape == WritableDoor::Shape::Bulk || door.shape == WritableDoor::Shape::BulkAnswer)
            send(true);
    };

    for (const WritableDoor &door : doors) {
        if (!declared) {
            // No client write at all: one of nothing, and one of each field.
            eachDoor(door, [&](bool fresh) {
                through(door, fresh, nullptr, writableAdmin, whole);
                for (const FieldSpec &field : described->fields)
                    if (!field.internal && !field.isCredential())
                        through(door, fresh, &field, writableAdmin, whole);
            });
            continue;
        }
        for (const FieldSpec &field : described->fields) {
            if (field.internal || field.isCredential() || field.sentBack)
                continue; // a page's placeholder of a service field: below
            if (!field.writable) {
                // The service's alone: the administrator's write is refused too.
                eachDoor(door, [&](bool fresh) {
                    through(door, fresh, &field, writableAdmin,
                        writableAlone(*described, "The field \"" + field.name + "\" of " + kind.kind));
                });
                continue;
            }
            if (field.writeRights.empty() || door.shape == WritableDoor::Shape::Import)
                continue;
            // Writable with rights of its own: refused to each demo user
            // without them who may change the kind's records.
            for (const char *email : doorUsers) {
                const Caller &caller = world.callerOf(email);
                if (std::all_of(field.writeRights.begin(), field.writeRights.end(),
                        [&](int right) { return caller.holds(right); }))
                    continue;
                if (!target
                    || (door.shape != WritableDoor::Shape::Change
                        && door.shape != WritableDoor::Shape::BulkAnswer))
                    continue;
                const std::string record
                    = described->singleton ? collection : collection + "/" + std::to_string(target->id);
                if (as(email, "PUT", record, nlohmann::json::object()).status != 200)
                    continue; // he may not change the record at all
                through(door, false, &field, email,
                    !field.writeRefusal.empty() ? field.writeRefusal
                                                : "You have no right to change the field \"" + field.name
                            + "\" of " + kind.kind + ".");
            }
        }
    }
    // A kind whose every field is declared has nothing of the service's to refuse.
    (void)tried;
}

INSTANTIATE_TEST_SUITE_P(Registry, WritableDoors, ::testing::ValuesIn(doorKinds()), doorKindTestName);

// A service field its page sends back on every save: a factoring account
// connected to the Apex portal stays connected through its page's save,
// which sends every flag, "loggedIn" too, as false.
TEST(WritableSentBack, APagesPlaceholderKeepsTheServicesValue)
{
    WritableWorld &world = WritableWorld::get();
    const KindRegistry kinds(describedKinds());
    std::vector<std::string> sentBack;
    for (const auto &kind : kinds.kinds())
        for (const FieldSpec &field : kind->fields)
            if (field.sentBack)
                sentBack.push_back(kind->path + "." + field.name);
    EXPECT_EQ(sentBack, std::vector<std::string> { "factoring-providers.loggedIn" })
        << "a field sent back by its page needs its case here";

    const std::string record = "factoring-providers/1";
    const Reply set = world.hook("POST", "/test/records?tenantId=northwind&path=factoring-providers",
        nlohmann::json::array({ { { "id", 1 }, { "provider", "Apex" }, { "loggedIn", true } } }));
    ASSERT_EQ(set.status, 201) << set.body.substr(0, 200);
    const nlohmann::json page = { { "provider", "Apex" }, { "companyId", 1 }, { "subject", "" },
        { "email", "" }, { "host", "" }, { "user", "" }, { "client", "" }, { "sendOnlyApprovedOrdersFiles", false },
        { "mergeFiles", false }, { "sendSubmittalForm", false }, { "matchInvoicesByDriver", false },
        { "testEnv", false }, { "loggedIn", false } };
    const Reply saved = world.send(writableAdmin, "PUT", record, page.dump());
    EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 200);
    EXPECT_EQ(world.send(writableAdmin, "GET", record).json.value("loggedIn", false), true)
        << "the page's save disconnected the account";
}

} // namespace
} // namespace localserver::test
