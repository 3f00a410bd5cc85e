// Values by declaration. Made from the kind registry and the records'
// dispatch table, not from a list of cases: for every kind with doors and
// every field it declares writable, a value outside the field's domain (a
// negative amount, a year of no vehicle, a date of 1850, a text that names
// no record, a list that is none, a secret over its cap, a value of another
// type) is sent through each door that writes the kind (the plain change and
// create, the bulk write with and without "answer=records", the import
// save) as the administrator and as a demo user who holds the field's
// rights, and must be refused, storing nothing: by the field's domain, or
// before it by a rule or a lock of the kind with its own sentence, or left
// out by a route that takes no such value. Then the requests that were
// found to get through, each as its user, with the sentence that names
// the field.
#include "DemoWorld.h"
#include "DomainCatalogue.h"
#include "DoorKinds.h"
#include "RecordTest.h"

#include "gate/Gate.h"
#include "imports/ImportLayouts.h"
#include "records/FieldDomainCheck.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace localserver::test {
namespace {

constexpr const char *domainAdmin = "admin@northwind.example.com";

using DomainWorld = TableWorld<struct FieldDomainsTables>;

using DomainKind = DoorKind;

// A value the field's domain refuses: of its type (`typed`) past its range,
// outside the date window, no id, no list, over its cap; else one of another
// type.
struct DomainValue
{
    nlohmann::json value;
    bool typed = true;
};

// Nullopt for a JSON value that takes any JSON.
std::optional<DomainValue> domainOutsideValue(const FieldSpec &field, const std::string &owner)
{
    const auto untyped = [](nlohmann::json value) { return DomainValue { std::move(value), false }; };
    const FieldDomain &domain = field.domain;
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number:
        if (domain.min && fielddomain::ranged(field, owner))
            return DomainValue { field.type == FieldType::Integer
                    ? nlohmann::json(std::int64_t(std::floor(*domain.min)) - 5)
                    : nlohmann::json(*domain.min - 0.5) };
        if (domain.max && fielddomain::ranged(field, owner))
            return DomainValue { *domain.max + 1 };
        return untyped("not a number");
    case FieldType::Bool:
        return untyped("maybe");
    case FieldType::Date:
        return DomainValue { "1850-01-01" };
    case FieldType::DateTime:
        return DomainValue { "1850-01-01T10:00:00.000Z" };
    case FieldType::Text:
        if (domain.idText)
            return DomainValue { "abc" };
        if (!domain.choices.empty())
            return DomainValue { "None of the list" };
        [[fallthrough]];
    case FieldType::Secret:
        if (domain.maxBytes && domain.maxBytes <= (16u << 10))
            return DomainValue { std::string(domain.maxBytes + 1, 'x') };
        return untyped(nlohmann::json { { "not", "a text" } });
    case FieldType::Json:
        switch (domain.shape) {
        case FieldDomain::Shape::IdList:
        case FieldDomain::Shape::List:
            return DomainValue { "garbage" };
        case FieldDomain::Shape::Object:
        case FieldDomain::Shape::MilesByState:
            return DomainValue { nlohmann::json::array({ 1 }) };
        case FieldDomain::Shape::Any:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A value of a required field of a new record that its domain takes.
nlohmann::json domainInsideValue(const FieldSpec &field, int token)
{
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number:
        return field.domain.min ? *field.domain.min + 1 : 1;
    case FieldType::Bool:
        return true;
    case FieldType::Date:
        return "2026-11-23";
    case FieldType::DateTime:
        return "2026-11-23T10:00:00.000Z";
    case FieldType::Json:
        return nlohmann::json::array();
    case FieldType::Text:
    case FieldType::Secret:
        break;
    }
    return "Domain row " + std::to_string(token);
}

enum class DomainDoor { Change, Create, Bulk, BulkAnswer, Import };

const char *domainDoorName(DomainDoor door)
{
    switch (door) {
    case DomainDoor::Change:
        return "plain change";
    case DomainDoor::Create:
        return "plain create";
    case DomainDoor::Bulk:
        return "bulk item";
    case DomainDoor::BulkAnswer:
        return "bulk item answering the records";
    case DomainDoor::Import:
        return "import row";
    }
    return "";
}

// The write shapes the table declares for the kind that a client sends.
std::vector<DomainDoor> domainDoorsOf(const RecordDispatch &table, const DomainKind &kind, const RecordKind *&found)
{
    const KindDoors declared = kindDoors(table, kind);
    found = declared.described;
    std::vector<DomainDoor> doors;
    if (declared.change)
        doors.push_back(DomainDoor::Change);
    if (declared.create)
        doors.push_back(DomainDoor::Create);
    if (declared.bulk && found && gate::takesBulk(*found, kind.owner)) {
        doors.push_back(DomainDoor::BulkAnswer);
        doors.push_back(kind.owner.empty() && ImportLayouts::isImportKind(kind.kind) ? DomainDoor::Import
                                                                                     : DomainDoor::Bulk);
    }
    return doors;
}

class FieldDomains : public ::testing::TestWithParam<DomainKind>
{
protected:
    DomainWorld &world = DomainWorld::get();

    Reply as(const std::string &email, const std::string &method, const std::string &path,
        const nlohmann::json &body)
    {
        return world.send(email, method, path, body.is_null() ? std::string() : body.dump());
    }
};

TEST_P(FieldDomains, RefusesAValueOutsideEachWritableFieldsDomainOnEveryDoor)
{
    const DomainKind &kind = GetParam();
    const RecordKind *described = nullptr;
    const std::vector<DomainDoor> doors = domainDoorsOf(world.table(), kind, described);
    if (!described || doors.empty())
        GTEST_SKIP() << kind.name() << " has no write door";
    // Named apart, not bound: clang 14 takes no structured binding into a lambda.
    const DoorRecord first = newestRecordOf(world, kind, described->singleton);
    const auto &collection = first.collection;
    const auto id = first.id;
    if (collection.empty())
        GTEST_SKIP() << kind.name() << ": no " << kind.owner << " record to write under";
    const std::string record = described->singleton ? collection : collection + "/" + std::to_string(id);
    // Who writes: the administrator, and for each field the first demo user
    // who holds its rights and may change the record (a plain save of
    // nothing is taken).
    std::map<std::string, bool> changes;
    const auto mayChange = [&](const std::string &email) {
        if (!changes.count(email))
            changes[email] = id && as(email, "PUT", record, nlohmann::json::object()).status == 200;
        return changes[email];
    };
    int token = 0;
    for (const FieldSpec &field : described->fields) {
        if (!field.writable || field.internal || field.sentBack)
            continue;
        const std::optional<DomainValue> outside = domainOutsideValue(field, kind.owner);
        if (!outside)
            continue; // a JSON value kept as it came
        std::vector<std::string> logins = { domainAdmin };
        for (const char *email : doorUsers) {
            const Caller &caller = world.callerOf(email);
            if (std::all_of(field.writeRights.begin(), field.writeRights.end(),
                    [&](int right) { return caller.holds(right); })
                && mayChange(email)) {
                logins.push_back(email);
                break;
            }
        }
        for (const std::string &email : logins) {
            for (const DomainDoor door : doors) {
                const bool creating = door == DomainDoor::Create || door == DomainDoor::Import;
                // An import reads each cell as the text of a file and turns
                // it into its field's type itself: a value of another type
                // is no value of a file.
                if (door == DomainDoor::Import && !outside->typed)
                    continue;
                if (!creating && !mayChange(email))
                    continue;
                ++token;
                nlohmann::json item = nlohmann::json::object();
                if (creating)
                    for (const FieldSpec &other : described->fields)
                        if (other.required && other.writable && !other.internal)
                            item[other.name] = domainInsideValue(other, token);
                item[field.name] = outside->value;
                const nlohmann::json before = creating ? nlohmann::json() : world.stored(collection, id);
                const nlohmann::json was
                    = before.is_object() ? before.value(field.name, nlohmann::json()) : nlohmann::json();
                const std::int64_t countBefore = creating ? world.totalOf(collection) : 0;
                // The door's answer to the item: its refusal's sentence
                // (empty when it takes it).
                const auto sent = [&](nlohmann::json body) -> std::pair<Reply, std::string> {
                    nlohmann::json bulkItem = body;
                    if (!creating && !described->singleton)
                        bulkItem["id"] = id;
                    Reply reply;
                    switch (door) {
                    case DomainDoor::Change:
                        reply = as(email, "PUT", record, body);
                        break;
                    case DomainDoor::Create:
                        reply = as(email, "POST", collection, body);
                        break;
                    case DomainDoor::BulkAnswer:
                        reply = as(email, "POST", collection + "/bulk?answer=records",
                            nlohmann::json::array({ bulkItem }));
                        break;
                    case DomainDoor::Bulk:
                    case DomainDoor::Import:
                        reply = as(email, "POST", collection + "/bulk", nlohmann::json::array({ bulkItem }));
                        break;
                    }
                    std::string sentence = reply.status >= 300 ? reply.message() : std::string();
                    if (reply.status == 200 && reply.json.is_object() && reply.json.value("errorCount", 0) > 0) {
                        const nlohmann::json messages = reply.json.value("errorMessages", nlohmann::json::array());
                        sentence = !messages.empty() && messages[0].is_string() ? messages[0].get<std::string>()
                                                                                : reply.body.substr(0, 200);
                    }
                    return { reply, sentence };
                };
                const auto [reply, sentence] = sent(item);
                const std::string what = kind.name() + " \"" + field.name + "\" = "
                    + outside->value.dump().substr(0, 60) + " through the " + domainDoorName(door) + " as " + email;
                // A door that takes the write may only have left the value
                // out (a route that keeps the owner of the path, an import
                // that reads a cell its own way): the record never holds it.
                if (sentence.empty()) {
                    const nlohmann::json saved = DemoWorld::recordsOf(reply.json).empty()
                        ? nlohmann::json()
                        : DemoWorld::recordsOf(reply.json).front();
                    const nlohmann::json held = creating && saved.is_object()
                        ? world.stored(collection, saved.value("id", std::int64_t(0)))
                        : world.stored(collection, id);
                    EXPECT_NE(held.is_object() ? held.value(field.name, nlohmann::json()) : nlohmann::json(),
                        outside->value)
                        << what << " is taken and stored: " << reply.body.substr(0, 300);
                    continue;
                }
                if (creating) {
                    EXPECT_EQ(world.totalOf(collection), countBefore) << what << " stores a record";
                } else {
                    const nlohmann::json after = world.stored(collection, id);
                    EXPECT_EQ(after.value(field.name, nlohmann::json()), was) << what << " stores it";
                }
            }
        }
    }
}

// Whether a refusal names the field: by its name in quotes, or in the
// words of its label, as a kind's own rule says it ("A driver needs a
// first and a last name.").
bool domainNames(const std::string &sentence, const FieldSpec &field)
{
    const auto lower = [](std::string text) {
        for (char &c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string said = lower(sentence);
    const std::string label = lower(field.label.empty() ? field.name : field.label);
    return sentence.find("\"" + field.name + "\"") != std::string::npos
        || (!label.empty() && said.find(label) != std::string::npos);
}

// The doors of the catalogue: every door that changes or makes the kind's
// records as its page or table sends them (the import save is its own).
std::vector<std::string> domainCatalogueDoors(const RecordDispatch &table, const DomainKind &kind, const RecordKind *&found)
{
    std::vector<std::string> doors;
    for (const DomainDoor door : domainDoorsOf(table, kind, found))
        if (door == DomainDoor::Change)
            doors.push_back("PUT");
        else if (door == DomainDoor::Create)
            doors.push_back("POST");
        else if (door == DomainDoor::BulkAnswer)
            doors.push_back("bulk");
    if (kindDoors(table, kind).patch)
        doors.push_back("PATCH");
    return doors;
}

// The id of another company's record of the kind `names` names first
// (top-level kinds), one no record of Northwind holds; null for none.
nlohmann::json domainForeignId(DomainWorld &world, const std::string &names)
{
    const std::string kind = names.substr(0, names.find('|'));
    if (kind.empty() || kind == outsideIds || kind.find('/') != std::string::npos)
        return nullptr;
    static std::map<std::string, nlohmann::json> found;
    if (const auto it = found.find(kind); it != found.end())
        return it->second;
    nlohmann::json id;
    const Reply theirs = world.send("admin@bluecanyon.example.com", "GET", kind + "/list?limit=20&fields=id");
    for (const nlohmann::json &row : DemoWorld::recordsOf(theirs.json))
        if (row.is_object() && row.contains("id")
            && world.send(domainAdmin, "GET", kind + "/" + row["id"].dump()).status == 404) {
            id = row["id"];
            break;
        }
    return found[kind] = id;
}

TEST_P(FieldDomains, RefusesEveryValueOfTheCatalogueOnEveryDoor)
{
    const DomainKind &kind = GetParam();
    const RecordKind *described = nullptr;
    const std::vector<std::string> doors = domainCatalogueDoors(world.table(), kind, described);
    if (!described || doors.empty())
        GTEST_SKIP() << kind.name() << " has no write door";
    const DoorRecord first = newestRecordOf(world, kind, described->singleton);
    const std::string collection = first.collection;
    const std::int64_t id = first.id;
    if (collection.empty())
        GTEST_SKIP() << kind.name() << ": no " << kind.owner << " record to write under";
    const std::string record = described->singleton ? collection : collection + "/" + std::to_string(id);
    const bool changes = id && as(domainAdmin, "PUT", record, nlohmann::json::object()).status == 200;
    int token = 0;
    for (const FieldSpec &field : described->fields) {
        if (!field.writable || field.internal || field.sentBack)
            continue;
        std::vector<DomainCase> cases = domainCatalogue(field);
        for (DomainCase &member : domainListMembers(field, domainForeignId(world, field.names)))
            cases.push_back(std::move(member));
        if (cases.empty())
            continue;
        nlohmann::json was
            = changes ? world.stored(collection, id).value(field.name, nlohmann::json()) : nlohmann::json();
        std::int64_t total = world.totalOf(collection);
        for (const std::string &door : doors) {
            const bool creating = door == "POST";
            if (!creating && !changes)
                continue;
            for (const DomainCase &c : cases) {
                // A field its page marks mandatory that a new record may
                // leave out (an order from a tender) is mandatory once held.
                if ((creating || was.is_null()) && !field.required && std::string(c.group) == "mandatory")
                    continue;
                nlohmann::json item = nlohmann::json::object();
                if (creating) {
                    ++token;
                    for (const FieldSpec &other : described->fields)
                        if (other.required && other.writable && !other.internal)
                            item[other.name] = domainInsideValue(other, token);
                } else if (door == "bulk" && !described->singleton)
                    item["id"] = id;
                item[field.name] = c.value;
                const Reply reply = door == "bulk"
                    ? as(domainAdmin, "POST", collection + "/bulk?answer=records", nlohmann::json::array({ item }))
                    : as(domainAdmin, door, creating ? collection : record, item);
                std::string sentence = reply.status >= 300 ? reply.message() : std::string();
                if (reply.status == 200 && reply.json.is_object() && reply.json.value("errorCount", 0) > 0)
                    sentence = reply.json.value("errorMessages", nlohmann::json::array()).dump();
                const std::string what = std::string("[") + c.group + "] " + kind.name() + " \"" + field.name
                    + "\" = " + c.value.dump().substr(0, 40) + " through " + door;
                EXPECT_LT(reply.status, 500) << what << ": " << reply.body.substr(0, 200);
                EXPECT_FALSE(sentence.empty()) << what << " is answered " << reply.status << ": "
                                               << reply.body.substr(0, 200);
                // A new record or a bulk item may be refused for the rest of
                // what it holds (a file goes as a form, users one at a time);
                // a change of one field is refused for that field.
                if ((reply.status == 400 || reply.status == 413) && !sentence.empty()
                    && (door == "PUT" || door == "PATCH")) {
                    EXPECT_TRUE(domainNames(sentence, field))
                        << what << " is refused without naming the field: " << sentence.substr(0, 200);
                }
                if (creating) {
                    const std::int64_t now = world.totalOf(collection);
                    EXPECT_EQ(now, total) << what << " stores a record";
                    total = now;
                } else {
                    const nlohmann::json after
                        = world.stored(collection, id).value(field.name, nlohmann::json());
                    EXPECT_EQ(after, was) << what << " stores " << after.dump().substr(0, 60);
                    was = after;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, FieldDomains, ::testing::ValuesIn(doorKinds()), doorKindTestName);

// The requests that were found stored, each refused as the user who sent
// it, the record as it was. Records are named by their keys: "{kind:field=value}"
// in a path stands for the id of that record (the first record of the kind
// when no field is named).
using DomainRequest = RefusedRequest;

const char *const domainCoordinator = "coordinator@northwind.example.com";

TEST(FieldDomainRequests, EachIsRefusedAsItsUserAndStoresNothing)
{
    DomainWorld &world = DomainWorld::get();
    const std::string maria = "{drivers:lastName=Lopez}";
    const std::vector<DomainRequest> requests = {
        { "a place off the map", domainCoordinator, "PUT", "locations/{locations:name=Chicago Cross-Dock}",
            { { "latitude", -1000.5 }, { "longitude", 999 } }, 400,
            "locations/{locations:name=Chicago Cross-Dock}", "latitude" },
        { "a trailer of year -5", domainCoordinator, "PUT", "trailers/{trailers:unitNumber=5301}",
            { { "year", -5 } }, 400, "trailers/{trailers:unitNumber=5301}", "year" },
        { "an order of negative weight", domainCoordinator, "PUT", "orders/{orders:orderNumber=NW-1001}",
            { { "weight", -500 } }, 400, "orders/{orders:orderNumber=NW-1001}", "weight" },
        { "an order of negative rate", domainCoordinator, "PUT", "orders/{orders:orderNumber=NW-1001}",
            { { "rate", -100 } }, 400, "orders/{orders:orderNumber=NW-1001}", "rate" },
        { "a driver's groups that are no list", domainCoordinator, "PUT", "drivers/" + maria,
            { { "groupIds", "garbage" } }, 400, "drivers/" + maria, "groupIds" },
        { "an accident's order that is no id", domainCoordinator, "PUT", "accidents/{accidents:caseNumber=AC-101}",
            { { "orderId", "abc" } }, 400, "accidents/{accidents:caseNumber=AC-101}", "orderId" },
        { "a settlement of 1800", domainAdmin, "PUT", "settlements/{settlements}", { { "date", "1800-01-01" } },
            400, "settlements/{settlements}", "date" },
        { "an ELD password of 1.5 MB", domainAdmin, "PUT", "eld-providers/{eld-providers:name=Demo ELD}",
            { { "password", std::string(1500000, 'p') } }, 413, "eld-providers/{eld-providers:name=Demo ELD}",
            "password" },
        { "a driver's charge of no type through the bulk door", domainAdmin, "POST",
            "drivers/" + maria + "/charges/bulk",
            nlohmann::json::array({ { { "id", "{drivers/" + maria + "/charges}" }, { "type", "Earnings door" } } }),
            405, "drivers/" + maria + "/charges/{drivers/" + maria + "/charges}", "type" },
        { "a settlement's groups that are no list through the bulk door", domainAdmin, "POST",
            "settlements/bulk", nlohmann::json::array({ { { "id", "{settlements}" }, { "driverGroups", "garbage" } } }),
            400, "settlements/{settlements}", "driverGroups" },
        { "a job's parameters through the bulk door", domainAdmin, "POST", "scheduled-jobs/bulk",
            nlohmann::json::array({ { { "id", "{scheduled-jobs}" }, { "jobParams", { { "door", 1 } } } } }), 405,
            "scheduled-jobs/{scheduled-jobs}", "jobParams" },
        // (A job's plain change leaves its parameters as they are: its items
        // change through their own roads.)
        { "a new job's parameters of no job", domainAdmin, "POST", "scheduled-jobs",
            { { "type", "Settlements" }, { "action", "SettlementsExport" }, { "status", "Scheduled" },
                { "scheduledDate", "2099-01-01T08:00:00.000Z" }, { "jobParams", { { "door", 1 } } } },
            400, "scheduled-jobs/list?limit=1&fields=id", "total", "jobParams" },
        { "a customer's groups of ids and objects", domainAdmin, "POST", "customers/bulk?answer=records",
            nlohmann::json::array(
                { { { "id", "{customers:name=Heartland Foods}" }, { "groupIds", { 1, { { "id", 1 } } } } } }),
            400, "customers/{customers:name=Heartland Foods}", "groupIds" },
        { "a second map account", domainAdmin, "POST", "service-providers/maps/bulk",
            nlohmann::json::array({ { { "provider", "trimble" } } }), 409, "service-providers/maps",
            "provider" },
        { "a map provider of no list", domainAdmin, "POST", "service-providers/maps/bulk",
            nlohmann::json::array({ { { "provider", "bogus-provider" } } }), 400, "service-providers/maps",
            "provider" },
    };
    for (const DomainRequest &r : requests)
        expectRefused(world, r);
}

// The requests found storing what no page sends (or answering a 2xx that
// stored nothing), each refused as its user with a sentence naming the
// field, the record as it was.
TEST(FieldDomainRequests, ValuesOfNoTypeNoCeilingNoFormAreRefusedAsTheirUsers)
{
    DomainWorld &world = DomainWorld::get();
    const std::string order = "orders/{orders:orderNumber=NW-1001}";
    const std::string leg = order + "/movements/{" + order + "/movements}";
    const std::string truck = "trucks/{trucks:unitNumber=101}";
    const std::string staff = "users/{users:email=dataentry@northwind.example.com}";
    const nlohmann::json charge = { { "type", "Other" }, { "date", "2027-01-02" }, { "rate", 1e308 },
        { "quantity", 10 }, { "customerCharge", true } };
    std::vector<DomainRequest> requests = {
        { "a truck's MPG of 1e308", domainCoordinator, "PUT", truck, { { "mpG", 1e308 } }, 400, truck, "mpG" },
        { "an order's charge of rate 1e308", domainCoordinator, "POST", order + "/charges", charge, 400,
            order + "/charges/list?limit=1&fields=id", "total", "rate" },
        { "a leg's gross pay of 1e308", domainAdmin, "POST", leg + "/update-pay-unit", { { "payUnit", 1e308 } },
            400, leg, "payUnit" },
        { "a truck without its unit number", domainAdmin, "PUT", truck, { { "unitNumber", "" } }, 400, truck,
            "unitNumber" },
        { "a truck's unit number of blanks", domainAdmin, "PUT", truck, { { "unitNumber", "  " } }, 400, truck,
            "unitNumber" },
        { "an order without its rate", domainAdmin, "PUT", order, { { "rate", nullptr } }, 400, order, "rate" },
        { "an order without its customer", domainAdmin, "PUT", order, { { "customerId", nullptr } }, 400, order,
            "customerId" },
        { "a toll without its transponder", domainAdmin, "PUT", "tolls/{tolls}", { { "transponder", nullptr } },
            400, "tolls/{tolls}", "transponder" },
        { "a toll without its date", domainAdmin, "PUT", "tolls/{tolls}", { { "transactionDate", nullptr } }, 400,
            "tolls/{tolls}", "transactionDate" },
        { "a customer's e-mail that is none", domainCoordinator, "PUT", "customers/{customers:name=Heartland Foods}",
            { { "email", "not an e-mail" } }, 400, "customers/{customers:name=Heartland Foods}", "email" },
        { "a customer's phone that is none", domainCoordinator, "PUT", "customers/{customers:name=Heartland Foods}",
            { { "phoneNumber", "call me maybe" } }, 400, "customers/{customers:name=Heartland Foods}",
            "phoneNumber" },
        { "a staff user's login that is no address", domainAdmin, "PUT", staff, { { "email", "not an e-mail" } },
            400, staff, "email" },
        { "a staff user's login of 1.5 MB", domainAdmin, "PUT", staff,
            { { "email", std::string(1500000, 'a') + "@example.com" } }, 400, staff, "email" },
        { "a staff user's rights of 1.5 MB", domainAdmin, "PUT", staff, { { "rights", std::string(1500000, 'f') } },
            413, staff, "rights" },
        { "a leg's miles by state that are none", domainAdmin, "PUT", leg, { { "milesPerState", "garbage" } }, 400,
            leg, "milesPerState" },
        { "a leg's drawing of 1.5 MB", domainAdmin, "PUT", leg, { { "polyline", std::string(1500000, 'p') } }, 413,
            leg, "polyline" },
        { "a MacroPoint order tracked for -5 hours", domainAdmin, "PUT", order + "/macropoint",
            { { "macropointOrder", { { "trackingDuration", -5 } } } }, 400, order, "macropoint",
            "macropointOrder.trackingDuration" },
        { "a truck's location dated 1899 in UTC", domainAdmin, "PUT", truck,
            { { "locationDate", "1900-01-01T00:30:00+01:00" } }, 400, truck, "locationDate" },
        { "a fuel-card transaction dated by an object", domainAdmin, "PUT",
            "fuel-card-transactions/{fuel-card-transactions}", { { "transactionDate", { { "probe", { 1 } } } } },
            400, "fuel-card-transactions/{fuel-card-transactions}", "transactionDate" },
        { "an express code's amount of 1e308", domainAdmin, "PUT", "express-codes/{express-codes}",
            { { "amount", 1e308 } }, 400, "express-codes/{express-codes}", "amount" },
        { "planned miles of 1e308", domainAdmin, "POST", order + "/preplanning-miles",
            { { "routes", { { { "routeId", 1 }, { "distance", 1e308 } } } } }, 400, order, "preplanningRoutes",
            "distance" },
        { "a job's parameters through its save", domainAdmin, "PUT", "scheduled-jobs/{scheduled-jobs}",
            { { "jobParams", { { "ids", { 1 } }, { "door", 1 } } } }, 400, "scheduled-jobs/{scheduled-jobs}",
            "jobParams" },
    };
    // A form written as a number or a flag, and a date-time read past its
    // date, on the doors they were stored through.
    const std::string heartland = "customers/{customers:name=Heartland Foods}";
    const std::vector<DomainRequest> whole = {
        { "a billing e-mail of 5", domainAdmin, "PATCH", heartland, { { "billingEmail", 5 } }, 400, heartland,
            "billingEmail" },
        { "a driver's phone of true", domainAdmin, "PATCH", "drivers/{drivers:lastName=Lopez}",
            { { "phone", true } }, 400, "drivers/{drivers:lastName=Lopez}", "phone" },
        { "a new carrier's e-mail of 1e308", domainAdmin, "POST", "carriers",
            { { "name", "Form Freight" }, { "email", 1e308 } }, 400, "carriers/list?limit=1&fields=id", "total",
            "email" },
        { "a truck's location dated 24:00", domainAdmin, "PUT", truck, { { "locationDate", "2027-01-04T24:00:00Z" } },
            400, truck, "locationDate" },
        { "a truck's location dated 23:59:60", domainAdmin, "PATCH", truck,
            { { "locationDate", "2027-01-04T23:59:60Z" } }, 400, truck, "locationDate" },
        { "a driver born on 2027-02-29", domainAdmin, "PUT", "drivers/{drivers:lastName=Lopez}",
            { { "birthDate", "2027-02-29" } }, 400, "drivers/{drivers:lastName=Lopez}", "birthDate" },
    };
    requests.insert(requests.end(), whole.begin(), whole.end());
    // An order's status of every type but its key's, on every door that saves an order.
    for (const nlohmann::json &status : { nlohmann::json(1.5), nlohmann::json(true), nlohmann::json::array({ 1 }),
             nlohmann::json { { "a", 1 } } }) {
        requests.push_back({ "an order's status of no key", domainAdmin, "PUT", order, { { "status", status } },
            400, order, "status" });
        requests.push_back({ "an order's status of no key", domainAdmin, "PATCH", order, { { "status", status } },
            400, order, "status" });
        requests.push_back({ "an order's status of no key through the bulk door", domainAdmin, "POST",
            "orders/bulk?answer=records",
            nlohmann::json::array({ { { "id", "{orders:orderNumber=NW-1001}" }, { "status", status } } }), 400,
            order, "status" });
    }
    for (const DomainRequest &r : requests)
        expectRefused(world, r);
}

// A pay run's approval names drivers of the company that approves: one of
// another company's is refused, and nothing is approved.
TEST(FieldDomainRequests, AnotherCompanysDriverIsNotApproved)
{
    DomainWorld &world = DomainWorld::get();
    const std::string other = world.idOf("admin@bluecanyon.example.com", "drivers", nlohmann::json());
    const Reply before = world.send("admin@bluecanyon.example.com", "GET", "drivers/" + other);
    const Reply reply = world.send(domainAdmin, "POST", "settlements/approve",
        nlohmann::json { { "ids", { std::stoll(other) } }, { "settlementType", 0 } }.dump());
    EXPECT_EQ(reply.status, 400) << reply.body;
    EXPECT_NE(reply.message().find("\"ids\""), std::string::npos) << reply.message();
    const Reply after = world.send("admin@bluecanyon.example.com", "GET", "drivers/" + other);
    EXPECT_EQ(after.json.value("settlementApproved", nlohmann::json()),
        before.json.value("settlementApproved", nlohmann::json()));
}

// A body or a list's filter nested past the limit says so, whatever the
// route would say of a value that is no JSON.
TEST(FieldDomainRequests, NestingPastTheLimitSaysItsOwnSentence)
{
    DomainWorld &world = DomainWorld::get();
    std::string nested;
    for (int i = 0; i < 70; ++i)
        nested += "{\"a\":";
    nested += "1" + std::string(70, '}');
    const std::string list = std::string(70, '[') + std::string(70, ']');
    const std::pair<std::string, std::string> requests[] = {
        { "PUT", "trucks/{trucks:unitNumber=101}" },
        { "PUT", "drivers/{drivers:lastName=Lopez}/charges/{drivers/{drivers:lastName=Lopez}/charges}" },
        { "POST", "trucks" },
    };
    for (const auto &request : requests)
        for (const std::string &body : { nested, list }) {
            const Reply reply = world.send(domainAdmin, request.first, world.keyed(request.second), body);
            EXPECT_EQ(reply.status, 400) << request.second;
            EXPECT_EQ(reply.message(), "The request is nested too deeply.") << request.second;
        }
    const Reply search = world.send(domainAdmin, "GET",
        "trucks/list?search=" + httplib::detail::encode_query_param(nested));
    EXPECT_EQ(search.status, 400);
    EXPECT_EQ(search.message(), "The request is nested too deeply.");
}

// What users need stays taken: a discount, a toll's refund, a driver
// abroad, a birth date of 1950, the same instant written in another zone,
// phone numbers and addresses as the pages take them.
class FieldDomainsTaken : public RecordTest
{ };

TEST_F(FieldDomainsTaken, TheValuesUsersNeedAreStored)
{
    const std::string driver = "drivers/"
        + std::to_string(seed("drivers", { { { "firstName", "Ana" }, { "lastName", "Abroad" } } })[0]);
    const std::string order = "orders/" + std::to_string(storeAsService("orders", { { { "orderNumber", "DOMAIN-OK" } } })[0]);
    const std::string customer
        = "customers/" + std::to_string(seed("customers", { { { "name", "Domain Foods" } } })[0]);
    struct Case
    {
        const char *what;
        std::string path;
        nlohmann::json body;
        const char *field;
    };
    const Case cases[] = {
        { "a discount", order + "/charges", { { "type", "Other" }, { "rate", -25 } }, "rate" },
        { "a driver abroad", driver, { { "state", "ON" }, { "zip", "M5V 2T6" }, { "country", "CA" } }, "zip" },
        { "a birth date of 1950", driver, { { "birthDate", "1950-04-12" } }, "birthDate" },
        { "a phone with an extension", customer, { { "phoneNumber", "+1 (312) 555-0142 x12" } }, "phoneNumber" },
        { "a list of billing addresses", customer,
            { { "billingEmail", "ap@domain.example.com, billing@domain.example.com" } }, "billingEmail" },
        // The pages' validator looks for an address in the text: a name
        // written around it passes there, and so here.
        { "an address with its owner's name", customer, { { "email", "Ann Lee <ann.lee@domain.example.com>" } },
            "email" },
        { "a large amount", order, { { "rate", 250000.5 } }, "rate" },
        // A leap day, and the day's last second in the farthest zone.
        { "a birth date of a leap day", driver, { { "birthDate", "2028-02-29" } }, "birthDate" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool creating = c.path.find("/charges") != std::string::npos;
        const Reply reply = send(creating ? "POST" : "PUT", c.path, c.body);
        EXPECT_LT(reply.status, 300) << reply.body.substr(0, 300);
        EXPECT_EQ(reply.json.value(c.field, nlohmann::json()), c.body[c.field]);
    }
    // The same instant written in another zone is the value held.
    ASSERT_EQ(send("PUT", driver, { { "hireDate", "2026-03-02" } }).status, 200);
    const std::string truck
        = "trucks/" + std::to_string(seed("trucks", { { { "unitNumber", "DOMAIN-1" } } })[0]);
    ASSERT_EQ(send("PUT", truck, { { "locationDate", "1900-01-01T00:30:00Z" } }).status, 200);
    const Reply again = send("PUT", truck, { { "locationDate", "1900-01-01T01:30:00+01:00" } });
    EXPECT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(get(truck).json["locationDate"], "1900-01-01T00:30:00.000Z");
    const Reply farthest = send("PUT", truck, { { "locationDate", "2028-02-29T23:59:59+14:00" } });
    EXPECT_EQ(farthest.status, 200) << farthest.body;
    EXPECT_EQ(get(truck).json["locationDate"], "2028-02-29T09:59:59.000Z");
}

// The actions that write numbers take them within their ceilings: TONU's
// rates are money.
TEST_F(FieldDomainsTaken, TonuRatesLieWithinTheCeilingOfMoney)
{
    const std::string order = "orders/"
        + std::to_string(storeAsService("orders", { { { "orderNumber", "DOMAIN-TONU" }, { "status", "Unassigned" } } })[0]);
    for (const char *rate : { "customerRate", "driverRate", "coDriverRate" }) {
        SCOPED_TRACE(rate);
        const Reply refused = send("POST", order + "/mark-tonu", { { rate, 1e308 } });
        EXPECT_EQ(refused.status, 400) << refused.body;
        EXPECT_NE(refused.message().find(std::string("\"") + rate + "\""), std::string::npos) << refused.message();
        EXPECT_EQ(get(order).json["status"], "Unassigned");
    }
    EXPECT_EQ(get(order + "/charges/list").json.value("total", -1), 0);
}

// The demo's records save unchanged through their pages: every value a
// demo record holds in a field a user writes lies within the field's
// domain, however the demo seeded it, in every company of the demo.
TEST(FieldDomainsOfTheDemo, EveryDemoRecordLiesWithinItsFieldsDomains)
{
    DomainWorld &world = DomainWorld::get();
    const KindRegistry kinds(describedKinds());
    int checked = 0;
    const auto checkRows = [&](const RecordKind &kind, const std::string &owner, const std::string &path,
                               const std::string &email) {
        const Reply list = world.send(email, "GET", path + "/list?limit=1000");
        for (const nlohmann::json &row : DemoWorld::recordsOf(list.json)) {
            if (!row.is_object())
                continue;
            for (const FieldSpec &field : kind.fields) {
                if (!field.writable || field.internal || field.isCredential() || !row.contains(field.name))
                    continue;
                ++checked;
                try {
                    fielddomain::check(kind.path, field, row[field.name], owner);
                } catch (const HttpError &e) {
                    ADD_FAILURE() << path << " " << row.value("id", nlohmann::json()).dump() << " as " << email
                                  << ": " << e.what();
                }
            }
        }
    };
    for (const char *email : { domainAdmin, "admin@bluecanyon.example.com" }) {
        for (const auto &kind : kinds.kinds()) {
            if (kind->owned || kind->isView() || kind->singleton)
                continue;
            checkRows(*kind, {}, kind->path, email);
            for (const std::string &child : kind->children) {
                const RecordKind *owned = kinds.findOwned(*kind, child);
                if (!owned || owned->isView())
                    continue;
                const Reply owners = world.send(email, "GET", kind->path + "/list?limit=1000&fields=id");
                for (const nlohmann::json &owner : DemoWorld::recordsOf(owners.json))
                    if (owner.is_object() && owner.contains("id"))
                        checkRows(*owned, kind->path, kind->path + "/" + owner["id"].dump() + "/" + child, email);
            }
        }
    }
    EXPECT_GT(checked, 0) << "no demo record was read";
}

// The upload door: a file's form fields meet their domains as a JSON write's
// do, and a refused upload keeps no file.
class FieldDomainOwnDoors : public RecordTest
{ };

TEST_F(FieldDomainOwnDoors, AFormFieldOutsideItsDomainKeepsNoFile)
{
    const std::string files
        = "drivers/" + std::to_string(seed("drivers", { { { "firstName", "Uma" }, { "lastName", "Upload" } } })[0])
        + "/files";
    struct Case
    {
        const char *field;
        std::string value;
    };
    const Case cases[] = {
        { "expiration", "1850-01-01" },
        { "issued", "2150-06-01" },
        { "type", std::string((16u << 10) + 1, 't') },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const Reply refused = sendForm("POST", files,
            { { "file", "%PDF-1.4 medical card", "Medical card.pdf", "application/pdf" }, { c.field, c.value, "", "" } });
        EXPECT_GE(refused.status, 400) << refused.body.substr(0, 200);
        EXPECT_NE(refused.message().find(std::string("\"") + c.field + "\""), std::string::npos) << refused.message();
        EXPECT_EQ(get(files + "/list").json.value("total", -1), 0);
    }
    const Reply taken = sendForm("POST", files,
        { { "file", "%PDF-1.4 medical card", "Medical card.pdf", "application/pdf" },
            { "expiration", "2028-03-31", "", "" } });
    EXPECT_EQ(taken.status, 201) << taken.body.substr(0, 200);
}

// A charge's rate takes its owner's sign: an order's charge may be a
// discount, a driver's, truck's or staff user's charge is an amount of 0 or
// more.
TEST_F(FieldDomainOwnDoors, AChargesRateTakesItsOwnersSign)
{
    const std::string driver
        = "drivers/" + std::to_string(seed("drivers", { { { "firstName", "Rae" }, { "lastName", "Rate" } } })[0]);
    const std::string order
        = "orders/" + std::to_string(storeAsService("orders", { { { "orderNumber", "DOMAIN-RATE" } } })[0]);
    const Reply driverCharge = send("POST", driver + "/charges",
        { { "type", "Deduction" }, { "rate", -25 }, { "date", "2026-11-23" }, { "description", "Domain rate" } });
    EXPECT_EQ(driverCharge.status, 400) << driverCharge.body;
    EXPECT_NE(driverCharge.message().find("\"rate\""), std::string::npos) << driverCharge.message();
    EXPECT_EQ(get(driver + "/charges/list").json.value("total", -1), 0);
    const Reply discount = send("POST", order + "/charges", { { "type", "Other" }, { "rate", -25 } });
    EXPECT_EQ(discount.status, 201) << discount.body;
}

// A value a record already holds goes back as it came: a list key a newer
// client or an import stored saves unchanged, and only a changed value meets
// the field's domain.
TEST_F(FieldDomainOwnDoors, AValueTheRecordHoldsSavesUnchanged)
{
    const std::string driver = "drivers/"
        + std::to_string(storeAsService("drivers",
            { { { "firstName", "Old" }, { "lastName", "Import" }, { "type", "CompanyDriver" } } })[0]);
    const Reply unchanged = send("PUT", driver, { { "type", "CompanyDriver" }, { "firstName", "Olde" } });
    EXPECT_EQ(unchanged.status, 200) << unchanged.body;
    EXPECT_EQ(get(driver).json["firstName"], "Olde");
    const Reply changed = send("PUT", driver, { { "type", "LeasedDriver" } });
    EXPECT_EQ(changed.status, 400) << changed.body;
    EXPECT_NE(changed.message().find("\"type\""), std::string::npos) << changed.message();
    EXPECT_EQ(get(driver).json["type"], "CompanyDriver");
}

} // namespace
} // namespace localserver::test
