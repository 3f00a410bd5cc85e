// A record is read back whatever JSON it holds. Made from the kind registry
// and the route tables: for every kind with doors, the newest record of
// Northwind is given each value of the catalogue in every field (through the
// test hooks, past every check, as an older write or an import may have left
// it; null in every field; a field of JSON also its own value with every value inside it of
// another type), a round of one value per field at a time, and every read route of the
// record (its own path, what is read under it, its list) answers without a
// fault. The record is given back what it held after each round.
#include "DemoWorld.h"
#include "DomainCatalogue.h"
#include "DoorKinds.h"

#include "records/RecordDispatch.h"

#include <gtest/gtest.h>
#include <httplib.h>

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

class StoredReads : public ::testing::TestWithParam<DoorKind>
{
protected:
    StoredReadsWorld &world = StoredReadsWorld::get();

    // Empty when the store keeps the fields, else its answer.
    std::string store(const std::string &collection, const nlohmann::json &fields)
    {
        const Reply reply = world.hook("POST", "/test/records?tenantId=northwind&path=" + collection, fields);
        return reply.status == 201 ? std::string()
                                   : std::to_string(reply.status) + " " + reply.body.substr(0, 300);
    }
};

TEST_P(StoredReads, EveryReadOfARecordAnswersWhateverItsFieldsHold)
{
    const DoorKind &kind = GetParam();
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
        catalogue.emplace_back(&field, domainCatalogue(field));
        // No value, which any field may hold.
        if (!field.domain.mandatory)
            catalogue.back().second.push_back({ "no value", nullptr });
        for (DomainCase &c : storedReadsJson(field, original.value(field.name, nlohmann::json())))
            catalogue.back().second.push_back(std::move(c));
        rounds = std::max(rounds, catalogue.back().second.size());
    }
    int opened = 0;
    for (std::size_t round = 0; round < rounds; ++round) {
        nlohmann::json back = { { "id", newest.id } };
        nlohmann::json roundValues = { { "id", newest.id } };
        std::string held;
        for (const auto &[field, cases] : catalogue)
            if (round < cases.size())
                roundValues[field->name] = cases[round].value;
        // The round's values in one write; field by field when the store
        // keeps some value of that form in no field.
        const bool whole = store(newest.collection, roundValues).empty();
        for (const auto &[field, cases] : catalogue) {
            if (round >= cases.size())
                continue;
            if (!whole
                && !store(newest.collection, { { "id", newest.id }, { field->name, cases[round].value } })
                        .empty())
                continue; // the store keeps no value of that form in the field
            back[field->name] = original.value(field->name, nlohmann::json());
            held += " " + field->name + "=" + cases[round].value.dump().substr(0, 30);
        }
        for (const std::string &path : reads) {
            const Reply reply = world.send(storedReadsAdmin, "GET", path);
            ++opened;
            EXPECT_LT(reply.status, 500) << "GET " << path << " of a record holding" << held.substr(0, 1500)
                                         << ": " << reply.body.substr(0, 300);
        }
        // (Field by field: the store's check of ids refuses some the demo holds.)
        if (!store(newest.collection, back).empty())
            for (const auto &[name, was] : back.items())
                store(newest.collection, { { "id", newest.id }, { name, was } });
    }
    if (!opened)
        GTEST_SKIP() << kind.name() << " has no read route of its record";
}

INSTANTIATE_TEST_SUITE_P(Registry, StoredReads, ::testing::ValuesIn(doorKinds()), doorKindTestName);

} // namespace
} // namespace localserver::test
