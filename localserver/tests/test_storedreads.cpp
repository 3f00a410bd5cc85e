// A record is read back whatever JSON it holds. Made from the kind registry
// and the route tables: for every kind with doors, the newest record of
// Northwind is given each value of the catalogue in every field (through the
// test hooks, past every check, as an older write or an import may have left
// it; null in every field; a field of JSON also its own value with every value inside it of
// another type), a round of one value per field at a time, and every read route of the
// record (its own path, what is read under it, its list) answers without a
// fault. The record is given back what it held after each round. A kind of
// many fields has its rounds in parts that run apart (every part-th round).
#include "DemoWorld.h"
#include "DomainCatalogue.h"
#include "DoorKinds.h"

#include "app/ServerOptions.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <regex>

namespace localserver::test {
namespace {

constexpr const char *storedReadsAdmin = "admin@northwind.example.com";

using StoredReadsWorld = TableWorld<struct StoredReadsTables>;

// The paths that read the record at `record` (its kind's pattern `base`,
// "orders/:id/stops"), or the list `collection` that holds it: every GET the
// route tables declare under it with no other id to fill.
std::vector<std::string> storedReadsRoutes(StoredReadsWorld &world, const std::string &base,
    const std::string &collection, const std::string &record)
{
    std::vector<std::string> shapes;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.shape.method == "GET")
            shapes.push_back(entry.shape.shape);
    for (const Api::Route &route : world.apiRoutes())
        if (route.method == "GET")
            shapes.push_back(std::regex_replace(route.path, std::regex(R"(\(\\d\+\))"), ":id"));
    std::vector<std::string> paths;
    for (const std::string &shape : shapes) {
        if (shape.rfind(base + "/", 0) != 0)
            continue;
        std::string rest = shape.substr(base.size());
        std::string path = collection;
        if (rest.rfind("/:id", 0) == 0) {
            path = record;
            rest = rest.substr(4);
        }
        if (rest.find(':') != std::string::npos || rest.find_first_of("*()\\[") != std::string::npos)
            continue;
        path += rest;
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

// A JSON value with every value inside it (a member's, a list item's) made
// one of `as`: what an older write may have left in a field of JSON.
nlohmann::json storedReadsEvery(const nlohmann::json &value, const nlohmann::json &as)
{
    if (!value.is_structured())
        return as;
    nlohmann::json out = value;
    for (auto &item : out)
        item = storedReadsEvery(item, as);
    return out;
}

// The values a field of JSON may hold beyond the catalogue: the record's own
// with every value inside it null, a text, a number, a flag, a list or an object.
std::vector<DomainCase> storedReadsJson(const FieldSpec &field, const nlohmann::json &held)
{
    std::vector<DomainCase> cases;
    if (field.type != FieldType::Json || !held.is_structured() || held.empty())
        return cases;
    for (const nlohmann::json &as : { nlohmann::json(nullptr), nlohmann::json("x"), nlohmann::json(-1.5),
             nlohmann::json(true), nlohmann::json::array(), nlohmann::json::object() })
        cases.push_back({ "its own JSON with every value inside it another", storedReadsEvery(held, as) });
    return cases;
}

// The rounds of a kind's case that one part takes: every `parts`-th from `part`.
struct StoredReadsPart
{
    DoorKind kind;
    std::size_t part = 0;
    std::size_t parts = 1;
};

void PrintTo(const StoredReadsPart &part, std::ostream *out)
{
    *out << part.kind.name() << " " << part.part + 1 << "/" << part.parts;
}

// The catalogue of values a field is given, one a round.
std::vector<DomainCase> storedReadsCatalogue(const FieldSpec &field, const nlohmann::json &held)
{
    std::vector<DomainCase> cases = domainCatalogue(field);
    // No value, which any field may hold.
    if (!field.domain.mandatory)
        cases.push_back({ "no value", nullptr });
    for (DomainCase &c : storedReadsJson(field, held))
        cases.push_back(std::move(c));
    return cases;
}

// A round's writes (each field alone when the store refuses the round's
// values together) take as long as the kind has fields: a kind runs in a
// part for each this many of them.
constexpr std::size_t storedReadsFieldsPerPart = 50;

// Every kind in as many parts as its fields make, never more than the rounds
// its catalogue takes whatever the record holds.
std::vector<StoredReadsPart> storedReadsParts()
{
    const KindRegistry &registry = describedRegistry();
    std::vector<StoredReadsPart> out;
    for (const DoorKind &kind : doorKinds()) {
        const RecordKind *owner = kind.owner.empty() ? nullptr : registry.find(kind.owner);
        const RecordKind *described = kind.owner.empty() ? registry.find(kind.kind)
            : owner                                      ? registry.findOwned(*owner, kind.kind)
                                                         : nullptr;
        std::size_t parts = 1;
        if (described) {
            parts = std::max<std::size_t>(
                (described->fields.size() + storedReadsFieldsPerPart - 1) / storedReadsFieldsPerPart, 1);
            // The catalogues are counted only as far as the parts need
            // (every program start names the cases, and a text's catalogue
            // holds values of megabytes).
            std::size_t rounds = 1;
            for (const FieldSpec &field : described->fields)
                if (parts > rounds && field.name != "id")
                    rounds = std::max(rounds, storedReadsCatalogue(field, nullptr).size());
            parts = std::min(parts, rounds);
        }
        for (std::size_t part = 0; part < parts; ++part)
            out.push_back({ kind, part, parts });
    }
    return out;
}

std::string storedReadsPartName(const ::testing::TestParamInfo<StoredReadsPart> &info)
{
    const std::string kind = doorKindTestName({ info.param.kind, info.index });
    return info.param.parts == 1
        ? kind
        : kind + "_" + std::to_string(info.param.part + 1) + "of" + std::to_string(info.param.parts);
}

class StoredReads : public ::testing::TestWithParam<StoredReadsPart>
{
protected:
    StoredReadsWorld &world = StoredReadsWorld::get();

    using Fields = std::vector<std::pair<std::string, nlohmann::json>>;

    // Whether the store keeps the fields (name and value) in the record `id`.
    bool store(const std::string &collection, std::int64_t id, const Fields &fields)
    {
        nlohmann::json body = { { "id", id } };
        for (const auto &[name, value] : fields)
            body[name] = value;
        return world.hook("POST", "/test/records?tenantId=northwind&path=" + collection, body).status == 201;
    }

    // Stores in the record `id` each of the fields whose value the store
    // keeps (a value of that form in that field), and answers the names it
    // kept. When the store refuses them in one write (or they pass the
    // service's body cap), each is tried alone and given back what `before`
    // holds, and those kept go in writes as large as the service takes: a
    // write per field would rewrite the record once per field, a record
    // that may hold megabytes in every field of text by then.
    std::vector<std::string> storeEach(
        const std::string &collection, std::int64_t id, const Fields &fields, const nlohmann::json &before)
    {
        const std::size_t cap = ServerOptions().maxBodyBytes - 32;
        std::vector<std::size_t> sizes;
        std::size_t bytes = 0;
        for (const auto &field : fields)
            bytes += sizes.emplace_back(field.first.size() + field.second.dump().size() + 4);
        std::vector<std::string> kept;
        if (bytes < cap && store(collection, id, fields)) {
            for (const auto &field : fields)
                kept.push_back(field.first);
            return kept;
        }
        std::vector<std::size_t> keeps;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto &[name, value] = fields[i];
            if (!store(collection, id, { fields[i] }))
                continue; // the store keeps no value of that form in the field
            keeps.push_back(i);
            const nlohmann::json was = before.value(name, nlohmann::json());
            if (was != value)
                store(collection, id, { { name, was } });
        }
        // Should the store refuse some of them together, each alone.
        Fields part;
        bytes = 0;
        const auto write = [&] {
            const bool whole = store(collection, id, part);
            for (const auto &field : part)
                if (whole || store(collection, id, { field }))
                    kept.push_back(field.first);
            part.clear();
            bytes = 0;
        };
        for (const std::size_t i : keeps) {
            if (!part.empty() && bytes + sizes[i] >= cap)
                write();
            part.push_back(fields[i]);
            bytes += sizes[i];
        }
        if (!part.empty())
            write();
        return kept;
    }
};

TEST_P(StoredReads, EveryReadOfARecordAnswersWhateverItsFieldsHold)
{
    const DoorKind &kind = GetParam().kind;
    const RecordKind *described = kindDoors(world.table(), kind).described;
    if (!described)
        GTEST_SKIP() << kind.name() << " is no kind of the table";
    const DoorRecord newest = newestRecordOf(world, kind, described->singleton);
    if (!newest.id)
        GTEST_SKIP() << kind.name() << ": no record to read";
    const std::string base = kind.owner.empty() ? kind.kind : kind.owner + "/:id/" + kind.kind;
    const std::string record
        = described->singleton ? newest.collection : newest.collection + "/" + std::to_string(newest.id);
    const std::vector<std::string> reads = storedReadsRoutes(world, base, newest.collection, record);
    const nlohmann::json original = world.stored(newest.collection, newest.id);
    ASSERT_TRUE(original.is_object()) << record;

    std::vector<std::pair<const FieldSpec *, std::vector<DomainCase>>> catalogue;
    std::size_t rounds = 0;
    for (const FieldSpec &field : described->fields) {
        if (field.name == "id")
            continue;
        catalogue.emplace_back(
            &field, storedReadsCatalogue(field, original.value(field.name, nlohmann::json())));
        rounds = std::max(rounds, catalogue.back().second.size());
    }
    int opened = 0;
    for (std::size_t round = GetParam().part; round < rounds; round += GetParam().parts) {
        Fields values;
        std::map<std::string, std::string> shown;
        for (const auto &[field, cases] : catalogue)
            if (round < cases.size()) {
                values.emplace_back(field->name, cases[round].value);
                shown[field->name] = cases[round].value.dump().substr(0, 30);
            }
        // The round's values, those the store keeps some value of that form in.
        Fields back;
        std::string held;
        for (const std::string &name : storeEach(newest.collection, newest.id, values, original)) {
            back.emplace_back(name, original.value(name, nlohmann::json()));
            held += " " + name + "=" + shown[name];
        }
        for (const std::string &path : reads) {
            const Reply reply = world.send(storedReadsAdmin, "GET", path);
            ++opened;
            // No answer (the client gave up waiting) is no answer without a fault.
            EXPECT_TRUE(reply.status > 0 && reply.status < 500)
                << reply.status << " to GET " << path << " of a record holding" << held.substr(0, 1500)
                << ": " << reply.body.substr(0, 300);
        }
        // (In parts: the store's check of ids refuses some the demo holds.)
        storeEach(newest.collection, newest.id, back, original);
    }
    if (!opened)
        GTEST_SKIP() << kind.name() << " has no read route of its record";
}

INSTANTIATE_TEST_SUITE_P(Registry, StoredReads, ::testing::ValuesIn(storedReadsParts()), storedReadsPartName);

} // namespace
} // namespace localserver::test
