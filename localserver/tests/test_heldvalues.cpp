// Values a record holds. Made from the kind registry and the records'
// dispatch table: for every kind with doors and every field it declares
// writable, a value the field's domain refuses is stored as an older
// record or an import left it (through the test hooks, past every check),
// then the record is saved back unchanged, the held value beside another
// field as its page sends them, through each door that changes the kind
// (the plain change, PATCH, the bulk write with and without
// "answer=records", and the import save of the kinds it saves back): each
// takes it and keeps the value. A changed value outside the domain is
// still refused on the same doors.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Gate.h"
#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace localserver::test {
namespace {

constexpr const char *heldValuesAdmin = "admin@northwind.example.com";

using HeldValuesWorld = TableWorld<struct HeldValuesTables>;

// A value outside the field's domain that the store keeps when no check
// runs, and a second one, changed; nullopt for a field whose values all
// lie within its domain or that the store keeps only checked (lists,
// objects, flags, ids in texts).
struct HeldPair
{
    nlohmann::json held;
    nlohmann::json changed;
};

// Whether a date ends what the record's dates span (its "dateTo", an expiry).
bool heldEnds(const FieldSpec &field)
{
    std::string name;
    for (char c : field.name)
        name += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char *end : { "to", "end", "expir", "until", "due", "last" })
        if (name.find(end) != std::string::npos && (std::string(end) != "to" || name.size() > 2))
            return std::string(end) != "to" || name.compare(name.size() - 2, 2, "to") == 0;
    return false;
}

// The keys the field takes under the owner (none: any text).
const std::vector<std::string> &heldChoices(const FieldDomain &domain, const std::string &owner)
{
    for (const auto &[under, keys] : domain.choicesUnder)
        if (under == owner)
            return keys;
    return domain.choices;
}

std::optional<HeldPair> heldOutside(const FieldSpec &field, const std::string &owner)
{
    const FieldDomain &domain = field.domain;
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number:
        if (domain.ceiling > 0 && domain.ceiling < 1e15) {
            const double past = domain.ceiling * 2;
            return field.type == FieldType::Integer
                ? HeldPair { std::int64_t(past), std::int64_t(past) + 1 }
                : HeldPair { past, past + 0.5 };
        }
        return std::nullopt;
    // Before the window, save an end past it: a record's end comes after its start.
    case FieldType::Date:
        return heldEnds(field) ? HeldPair { "2101-05-01", "2101-05-02" } : HeldPair { "1899-05-01", "1899-05-02" };
    case FieldType::DateTime:
        return heldEnds(field) ? HeldPair { "2101-05-01T10:00:00.000Z", "2101-05-02T10:00:00.000Z" }
                               : HeldPair { "1899-05-01T10:00:00.000Z", "1899-05-02T10:00:00.000Z" };
    case FieldType::Text:
        if (domain.idText)
            return std::nullopt;
        if (!heldChoices(domain, owner).empty())
            return HeldPair { "HeldKeyOfOldZ", "OtherKeyOfNoListZ" };
        if (domain.form == FieldDomain::Form::Email)
            return HeldPair { "not an e-mail", "still not an e-mail" };
        if (domain.form == FieldDomain::Form::Phone)
            return HeldPair { "n/a", "call me maybe" };
        if (domain.maxBytes && domain.maxBytes <= (16u << 10))
            return HeldPair { std::string(domain.maxBytes + 1, 'h'), std::string(domain.maxBytes + 2, 'c') };
        return std::nullopt;
    case FieldType::Secret:
    case FieldType::Bool:
    case FieldType::Json:
        return std::nullopt;
    }
    return std::nullopt;
}

// What a saved record may not keep as it holds it, each with its reason:
// the service's own figures, and the rules of a kind that check the record
// as a whole (what it holds too) with their own sentence.
struct HeldOwnRule
{
    const char *kind; // as DoorKind::name() says it
    const char *field; // nullptr: every field of the kind
    const char *reason;
};

constexpr HeldOwnRule heldOwnRules[] = {
    { "orders", "loadedMiles", "the service measures an order's miles from its stops on every save" },
    { "orders", "emptyMiles", "the service measures an order's miles from its stops on every save" },
    { "accounts", "accountClass", "an account's class and type are checked together, as the chart holds them" },
    { "accounts", "accountType", "an account's class and type are checked together, as the chart holds them" },
    { "factoring-providers", "provider", "a provider account names a provider the service connects to" },
    { "load-board-providers", "provider", "a provider account names a provider the service connects to" },
    { "toll-providers", "provider", "a provider account names a provider the service connects to" },
    { "service-providers", "type", "a provider account names a provider the service connects to" },
    { "stock-order-parts", "serialNumber", "a part line with a serial number keeps its quantity of one" },
    { "stock-order-parts", "quantity", "a part line with a serial number keeps its quantity of one" },
    { "transition-order-parts", "quantity", "a part line with a serial number keeps its quantity of one" },
    { "work-order-parts", "quantity", "a part line with a serial number keeps its quantity of one" },
    { "scheduled-jobs", nullptr, "a job changes only while scheduled: its route reads its status, type and action as held" },
};

bool heldByOwnRule(const DoorKind &kind, const FieldSpec &field)
{
    return std::any_of(std::begin(heldOwnRules), std::end(heldOwnRules), [&](const HeldOwnRule &rule) {
        return kind.name() == rule.kind && (!rule.field || field.name == rule.field);
    });
}

enum class HeldDoor { Put, Patch, Bulk, BulkAnswer };

const char *heldDoorName(HeldDoor door)
{
    switch (door) {
    case HeldDoor::Put:
        return "PUT";
    case HeldDoor::Patch:
        return "PATCH";
    case HeldDoor::Bulk:
        return "bulk (the import save of an importable kind)";
    case HeldDoor::BulkAnswer:
        return "bulk answering the records";
    }
    return "";
}

// The doors that change a record of the kind, as the table declares them
// for a client. The bulk write of an importable kind is its import save,
// which makes new records of its rows save those it matches by their unit
// number (trucks, trailers): only there does it save a record back.
std::vector<HeldDoor> heldDoorsOf(const RecordDispatch &table, const DoorKind &kind, const RecordKind *&found)
{
    const KindDoors declared = kindDoors(table, kind);
    found = declared.described;
    std::vector<HeldDoor> doors;
    if (declared.change)
        doors.push_back(HeldDoor::Put);
    if (declared.patch)
        doors.push_back(HeldDoor::Patch);
    // (A singleton's bulk write adds its one record; it changes none.)
    if (declared.bulk && found && !found->singleton && gate::takesBulk(*found, kind.owner)) {
        doors.push_back(HeldDoor::BulkAnswer);
        if (!kind.owner.empty() || !ImportLayouts::isImportKind(kind.kind) || found->field("unitNumber"))
            doors.push_back(HeldDoor::Bulk);
    }
    return doors;
}

class HeldValues : public ::testing::TestWithParam<DoorKind>
{
protected:
    HeldValuesWorld &world = HeldValuesWorld::get();

    Reply as(const std::string &method, const std::string &path, const nlohmann::json &body)
    {
        return world.send(heldValuesAdmin, method, path, body.is_null() ? std::string() : body.dump());
    }

    std::string hookPath(const std::string &collection) const
    {
        return "/test/records?tenantId=northwind&path=" + collection;
    }

    // Writes the value as the service's own bookings do: no check runs.
    bool store(const std::string &collection, std::int64_t id, const std::string &field, const nlohmann::json &value)
    {
        return world.hook("POST", hookPath(collection), { { "id", id }, { field, value } }).status == 201;
    }

    // The door's answer to one item: empty when it takes it, else its sentence.
    std::string sent(HeldDoor door, const std::string &collection, const std::string &record, std::int64_t id,
        bool singleton, const nlohmann::json &body, int &status)
    {
        nlohmann::json item = body;
        if (!singleton)
            item["id"] = id;
        Reply reply;
        switch (door) {
        case HeldDoor::Put:
            reply = as("PUT", record, body);
            break;
        case HeldDoor::Patch:
            reply = as("PATCH", record, body);
            break;
        case HeldDoor::BulkAnswer:
            reply = as("POST", collection + "/bulk?answer=records", nlohmann::json::array({ item }));
            break;
        case HeldDoor::Bulk:
            reply = as("POST", collection + "/bulk", nlohmann::json::array({ item }));
            break;
        }
        status = reply.status;
        if (reply.status >= 300)
            return reply.message().empty() ? reply.body.substr(0, 200) : reply.message();
        if (reply.json.is_object() && reply.json.value("errorCount", 0) > 0)
            return reply.json.value("errorMessages", nlohmann::json::array()).dump().substr(0, 300);
        return {};
    }
};

TEST_P(HeldValues, AValueTheRecordHoldsSavesUnchangedOnEveryDoorAndAChangedOneIsRefused)
{
    const DoorKind &kind = GetParam();
    const RecordKind *described = nullptr;
    const std::vector<HeldDoor> doors = heldDoorsOf(world.table(), kind, described);
    if (!described || doors.empty())
        GTEST_SKIP() << kind.name() << " has no door that changes its records";
    const DoorRecord newest = newestRecordOf(world, kind, described->singleton);
    const std::string collection = newest.collection;
    const std::int64_t id = newest.id;
    if (!id)
        GTEST_SKIP() << kind.name() << ": no record to save";
    const std::string record = described->singleton ? collection : collection + "/" + std::to_string(id);
    // A record its state or a lock keeps from every change says so of an
    // empty save too: there is nothing to save back.
    if (as("PUT", record, nlohmann::json::object()).status != 200)
        GTEST_SKIP() << kind.name() << ": " << record << " takes no change";
    const nlohmann::json original = world.stored(collection, id);
    ASSERT_TRUE(original.is_object()) << record;
    // Another field the page sends beside the held one, as the record holds it.
    std::string beside;
    for (const FieldSpec &other : described->fields)
        if (other.writable && !other.internal && !other.sentBack && !other.isCredential() && !other.guarded
            && other.type == FieldType::Text && !other.domain.mandatory && heldOutside(other, kind.owner)
            && !heldByOwnRule(kind, other) && original.contains(other.name) && original[other.name].is_string()) {
            beside = other.name;
            break;
        }
    // The doors that take the record saved back as it stands (a kind saved
    // one record at a time refuses its bulk write whatever it holds).
    std::vector<HeldDoor> open;
    for (const HeldDoor door : doors) {
        nlohmann::json unchanged = nlohmann::json::object();
        if (!beside.empty())
            unchanged[beside] = original[beside];
        if (door == HeldDoor::Bulk && kind.owner.empty() && ImportLayouts::isImportKind(kind.kind))
            unchanged["unitNumber"] = original["unitNumber"];
        int status = 0;
        if (sent(door, collection, record, id, described->singleton, unchanged, status).empty())
            open.push_back(door);
    }
    int tried = 0;
    for (const FieldSpec &field : described->fields) {
        if (!field.writable || field.internal || field.sentBack || field.isCredential() || field.guarded
            || field.name == beside || heldByOwnRule(kind, field))
            continue;
        const std::optional<HeldPair> outside = heldOutside(field, kind.owner);
        if (!outside)
            continue;
        const nlohmann::json was = original.value(field.name, nlohmann::json());
        ASSERT_TRUE(store(collection, id, field.name, outside->held)) << kind.name() << " " << field.name;
        const nlohmann::json held = world.stored(collection, id).value(field.name, nlohmann::json());
        if (held.is_null())
            continue; // the store keeps none of it (a rule of the kind's own bookings)
        for (const HeldDoor door : open) {
            ++tried;
            const std::string what = kind.name() + " \"" + field.name + "\" holding " + held.dump().substr(0, 40)
                + " through " + heldDoorName(door);
            nlohmann::json body = { { field.name, held } };
            if (!beside.empty())
                body[beside] = original[beside];
            // The import save finds the record by its unit number (as it holds it).
            const bool byUnit = door == HeldDoor::Bulk && kind.owner.empty() && ImportLayouts::isImportKind(kind.kind);
            if (byUnit && field.name != "unitNumber")
                body["unitNumber"] = original["unitNumber"];
            int status = 0;
            const std::string refusal = sent(door, collection, record, id, described->singleton, body, status);
            EXPECT_TRUE(refusal.empty()) << what << " is answered " << status << ": " << refusal;
            EXPECT_EQ(world.stored(collection, id).value(field.name, nlohmann::json()), held)
                << what << " is not kept";
            nlohmann::json changed = { { field.name, outside->changed } };
            if (byUnit && field.name != "unitNumber")
                changed["unitNumber"] = original["unitNumber"];
            const std::string refused = sent(door, collection, record, id, described->singleton, changed, status);
            EXPECT_FALSE(refused.empty()) << what << ": a changed value " << outside->changed.dump().substr(0, 40)
                                          << " is taken";
            EXPECT_LT(status, 500) << what;
            EXPECT_EQ(world.stored(collection, id).value(field.name, nlohmann::json()), held)
                << what << ": a changed value is stored";
        }
        ASSERT_TRUE(store(collection, id, field.name, was)) << kind.name() << " " << field.name << " put back";
    }
    if (tried == 0)
        GTEST_SKIP() << kind.name() << " has no field a held value could lie outside of";
}

INSTANTIATE_TEST_SUITE_P(Registry, HeldValues, ::testing::ValuesIn(doorKinds()), doorKindTestName);

} // namespace
} // namespace localserver::test
