// A list filter's value is read by its field's type: over the fields of every
// kind's list, one field of each type and every field that holds a key of a
// numbered list, each comparison operator takes the values of the field's
// type and refuses the others with 400 naming the field; what a comparison
// finds is what the field's values say (numbers as numbers, keys by their
// list's order), never every row or none because a value was read as text.
#include "DemoWorld.h"
#include "QmlFilterColumns.h"

#include "records/Enumerations.h"
#include "records/RecordKind.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <set>

namespace localserver::test {
namespace {

constexpr const char *filterTypesAdmin = "admin@northwind.example.com";

class FilterTypesWorld : public DemoWorld
{
public:
    static FilterTypesWorld &get()
    {
        static FilterTypesWorld world;
        return world;
    }

    // A list read over a kept-alive connection, as the administrator.
    Reply list(
        const std::string &path, const nlohmann::json &search, const std::string &more = "fields=id&limit=1")
    {
        if (!m_keptAlive) {
            m_keptAlive = std::make_unique<httplib::Client>("127.0.0.1", m_port);
            m_keptAlive->set_keep_alive(true);
            m_keptAlive->set_tcp_nodelay(true);
        }
        std::string target = "/api/app/" + path + "/list?" + more;
        if (!search.is_null())
            target += "&search=" + httplib::detail::encode_query_param(search.dump());
        return replyOf(m_keptAlive->Get(target, TestClient::bearer(as(filterTypesAdmin))));
    }

private:
    FilterTypesWorld()
        : DemoWorld(4, false)
    { }

    std::unique_ptr<httplib::Client> m_keptAlive;
};

const std::vector<RecordKind> &filterTypesKinds()
{
    static const std::vector<RecordKind> kinds = describedKinds(true);
    return kinds;
}

const std::vector<std::string> &filterTypesOperators()
{
    static const std::vector<std::string> ops = { "$eq", "$ne", "$gt", "$lt", "$gte", "$lte" };
    return ops;
}

// The values a comparison of a field of the type takes, and those it
// refuses: a list, an object, and what is no value of the type or past
// what the type holds.
struct FilterTypesValues
{
    std::vector<nlohmann::json> good;
    std::vector<nlohmann::json> bad;
    std::vector<nlohmann::json> badOrdered = {}; // refused by $gt and the others, not by $eq and $ne
};

const nlohmann::json &filterTypesHuge()
{
    static const nlohmann::json huge = nlohmann::json::parse("99999999999999999999");
    return huge;
}

FilterTypesValues filterTypesValuesOf(FieldType type, const Enumeration *list)
{
    const nlohmann::json list1 = nlohmann::json::array({ 1 });
    const nlohmann::json object = { { "a", 1 } };
    if (list) {
        const EnumerationKey &key = list->keys.back();
        return { { std::string(key.key), key.number, std::to_string(key.number), 999 },
            { list1, object, 1.5, 1e20, filterTypesHuge(), nlohmann::json::parse("9223372036854775808"),
                true },
            { "NoSuchKey", nullptr } };
    }
    switch (type) {
    case FieldType::Integer:
        return { { 1, -1, "1", 1.5, 0 },
            { list1, object, "abc", 1e20, filterTypesHuge(), nlohmann::json::parse("9223372036854775808"),
                true },
            { nullptr } };
    case FieldType::Number:
        return { { 1.5, -12.5, "2.5", 1e20, 0 }, { list1, object, "abc", true }, { nullptr } };
    case FieldType::Bool:
        return { { true, false, 0, 1, "1" }, { list1, object, 1.5, "maybe", 2 }, { nullptr } };
    case FieldType::Date:
        return { { "2026-01-02" }, { list1, object, "abc", 5 }, { nullptr } };
    case FieldType::DateTime:
        return { { "2026-01-02T10:00:00Z" }, { list1, object, "abc", 5 }, { nullptr } };
    default:
        return { { "a", "", 1, "O''Brien" }, { list1, object }, { nullptr } };
    }
}

// A field the lists filter on, with its list of keys when it holds one.
struct FilterTypesField
{
    std::string kind;
    const FieldSpec *field;
    const Enumeration *list;
};

bool filterTypesFilterable(const FieldSpec &field)
{
    return !field.internal && !field.credential && field.type != FieldType::Secret
        && field.type != FieldType::Json;
}

// Per kind with a list: the first field of each type, and every field that
// holds a key of a numbered list.
std::vector<FilterTypesField> filterTypesFields()
{
    std::vector<FilterTypesField> fields;
    for (const RecordKind &kind : filterTypesKinds()) {
        if (kind.owned || kind.singleton)
            continue;
        if (FilterTypesWorld::get().list(kind.path, nullptr).status != 200)
            continue;
        std::set<FieldType> typed;
        for (const FieldSpec &field : kind.fields) {
            if (!filterTypesFilterable(field))
                continue;
            const Enumeration *list = enumerations::of(kind, field.name);
            if (list && !list->numbered)
                list = nullptr;
            if (list || typed.insert(field.type).second)
                fields.push_back({ kind.path, &field, list });
        }
    }
    return fields;
}

TEST(FilterTypes, EachOperatorTakesTheValuesOfItsFieldsTypeAndRefusesOthers)
{
    FilterTypesWorld &world = FilterTypesWorld::get();
    std::set<std::string> kinds;
    std::map<FieldType, int> types;
    int enumerated = 0;
    for (const FilterTypesField &at : filterTypesFields()) {
        kinds.insert(at.kind);
        ++types[at.field->type];
        enumerated += at.list != nullptr;
        const std::string &name = at.field->name;
        const FilterTypesValues values = filterTypesValuesOf(at.field->type, at.list);
        for (const std::string &op : filterTypesOperators()) {
            const bool ordered = op != "$eq" && op != "$ne";
            const auto sent = [&](const nlohmann::json &value) {
                return at.kind + " " + name + " " + op + " " + value.dump();
            };
            for (const nlohmann::json &value : values.good) {
                const Reply reply = world.list(at.kind, { { name, { { op, value } } } });
                EXPECT_EQ(reply.status, 200) << sent(value) << ": " << reply.body.substr(0, 300);
            }
            std::vector<nlohmann::json> bad = values.bad;
            if (ordered)
                bad.insert(bad.end(), values.badOrdered.begin(), values.badOrdered.end());
            for (const nlohmann::json &value : bad) {
                const Reply reply = world.list(at.kind, { { name, { { op, value } } } });
                EXPECT_EQ(reply.status, 400) << sent(value) << ": " << reply.body.substr(0, 300);
                EXPECT_NE(reply.message().find("\"" + name + "\""), std::string::npos)
                    << sent(value) << " refused without naming the field: " << reply.body.substr(0, 300);
            }
        }
    }
    EXPECT_GT(kinds.size(), 60u);
    EXPECT_GT(enumerated, 40);
    for (const FieldType type : { FieldType::Text, FieldType::Integer, FieldType::Number, FieldType::Bool,
             FieldType::Date, FieldType::DateTime })
        EXPECT_GT(types[type], 3) << "few fields of type " << int(type);
}

// The ids and values of the field over the whole list.
std::vector<std::pair<std::int64_t, nlohmann::json>> filterTypesRows(
    const std::string &kind, const std::string &field)
{
    const Reply reply = FilterTypesWorld::get().list(kind, nullptr, "fields=id," + field + "&limit=100000");
    std::vector<std::pair<std::int64_t, nlohmann::json>> rows;
    for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json))
        rows.emplace_back(item.value("id", std::int64_t(0)), item.value(field, nlohmann::json()));
    return rows;
}

std::set<std::int64_t> filterTypesFound(const std::string &kind, const nlohmann::json &search)
{
    const Reply reply = FilterTypesWorld::get().list(kind, search, "fields=id&limit=100000");
    EXPECT_EQ(reply.status, 200) << kind << " " << search.dump() << ": " << reply.body.substr(0, 300);
    std::set<std::int64_t> ids;
    for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json))
        ids.insert(item.value("id", std::int64_t(0)));
    return ids;
}

bool filterTypesHolds(double held, const std::string &op, double bound)
{
    return op == "$gt" ? held > bound
        : op == "$lt"  ? held < bound
        : op == "$gte" ? held >= bound
                       : held <= bound;
}

// A comparison finds the rows whose value compares so: a key by its place in
// its list (named by itself or its number), a number as a number (a whole
// number's field with a fraction too).
TEST(FilterTypes, AComparisonFindsTheRowsWhoseValuesCompareSo)
{
    int compared = 0;
    for (const FilterTypesField &at : filterTypesFields()) {
        const FieldType type = at.field->type;
        if (!at.list && type != FieldType::Integer && type != FieldType::Number)
            continue;
        const std::string &name = at.field->name;
        const auto rows = filterTypesRows(at.kind, name);
        // The number each row holds, by its key's place for a key.
        std::vector<std::pair<std::int64_t, double>> held;
        std::set<double> seen;
        for (const auto &[id, value] : rows) {
            if (at.list) {
                const EnumerationKey *key
                    = value.is_string() ? at.list->byKey(value.get<std::string>()) : nullptr;
                if (key) {
                    held.emplace_back(id, key->number);
                    seen.insert(key->number);
                }
            } else if (value.is_number()) {
                held.emplace_back(id, value.get<double>());
                seen.insert(value.get<double>());
            }
        }
        if (seen.size() < 2)
            continue;
        ++compared;
        // Between the two lowest values the demo holds, and at the lowest.
        const double low = *seen.begin();
        const double next = *std::next(seen.begin());
        std::vector<std::pair<nlohmann::json, double>> bounds;
        if (at.list) {
            const EnumerationKey *key = at.list->byNumber((long long)low);
            bounds = { { std::string(key->key), low }, { key->number, low } };
        } else {
            bounds = { { low, low }, { (low + next) / 2, (low + next) / 2 } };
            if (type == FieldType::Integer && next - low < 2)
                bounds.pop_back();
        }
        for (const auto &[value, bound] : bounds)
            for (const std::string op : { "$gt", "$lt", "$gte", "$lte" }) {
                std::set<std::int64_t> expected;
                for (const auto &[id, number] : held)
                    if (filterTypesHolds(number, op, bound))
                        expected.insert(id);
                EXPECT_EQ(filterTypesFound(at.kind, { { name, { { op, value } } } }), expected)
                    << at.kind << " " << name << " " << op << " " << value.dump();
            }
    }
    EXPECT_GT(compared, 30);
}

// The requests found by hand: a skip mark and an order's status compared
// with a fraction or a number past every key were answered every row or
// none; a list or an object were answered no rows.
struct FilterTypesCase
{
    const char *kind;
    const char *search;
};

TEST(FilterTypes, TheFoundFiltersAreRefusedNamingTheField)
{
    const FilterTypesCase cases[] = {
        { "tolls", R"({"settlementSkipped":{"$gt":1.5}})" },
        { "tolls", R"({"settlementSkipped":{"$lt":1.5}})" },
        { "tolls", R"({"settlementSkipped":{"$gt":1e20}})" },
        { "tolls", R"({"settlementSkipped":{"$gt":99999999999999999999}})" },
        { "tolls", R"({"settlementSkipped":{"$eq":[1]}})" },
        { "tolls", R"({"settlementSkipped":{"$eq":{"a":1}}})" },
        { "orders", R"({"status":{"$gt":1.5}})" },
        { "orders", R"({"status":{"$lt":1e20}})" },
        { "orders", R"({"status":{"$gte":99999999999999999999}})" },
        { "orders", R"({"status":{"$eq":[1]}})" },
        { "orders", R"({"status":{"$eq":{"a":1}}})" },
        { "orders", R"({"status":{"$in":[1.5]}})" },
        { "tolls", R"({"settlementSkipped":{"$notin":[1e20]}})" },
    };
    for (const FilterTypesCase &c : cases) {
        const nlohmann::json search = nlohmann::json::parse(c.search);
        const std::string field = search.begin().key();
        const Reply reply = FilterTypesWorld::get().list(c.kind, search);
        EXPECT_EQ(reply.status, 400) << c.kind << " " << c.search << ": " << reply.body.substr(0, 300);
        EXPECT_NE(reply.message().find("\"" + field + "\""), std::string::npos) << c.kind << " " << c.search;
    }
}

// The program's own filters that the type of their field decides: a QML
// TableFilterColumn that compares a named field with true or false, or
// orders it (">", "<="): a flag's field holds flags, an ordered field is no
// key of a numbered list unless the value is a key or its number.
using FilterTypesClientFilter = QmlFilterColumn;

std::vector<FilterTypesClientFilter> filterTypesClientFilters()
{
    std::vector<FilterTypesClientFilter> filters;
    for (const QmlFilterColumn &column : qmlFilterColumns()) {
        const bool flag = column.value == "true" || column.value == "false";
        const std::string &op = column.operation;
        const bool ordered = op == ">" || op == "<" || op == ">=" || op == "<=";
        if (flag || ordered)
            filters.push_back(column);
    }
    return filters;
}

TEST(FilterTypes, TheProgramsFlagAndOrderedFiltersNameFieldsOfTheirType)
{
    const auto filters = filterTypesClientFilters();
    int flags = 0;
    int ordered = 0;
    for (const FilterTypesClientFilter &filter : filters) {
        const std::string field = filter.serviceField();
        std::set<FieldType> types;
        bool keyed = false;
        for (const RecordKind &kind : filterTypesKinds())
            if (const FieldSpec *spec = kind.field(field)) {
                types.insert(spec->type);
                const Enumeration *list = enumerations::of(kind, field);
                keyed = keyed || (list && list->numbered);
            }
        const std::string where
            = filter.file + ": \"" + filter.field + "\" " + filter.operation + " " + filter.value;
        if (filter.value == "true" || filter.value == "false") {
            ++flags;
            EXPECT_TRUE(types.count(FieldType::Bool) || types.count(FieldType::Integer))
                << where << " compares a field that holds no flag with a flag";
        } else {
            ++ordered;
            EXPECT_FALSE(keyed) << where << " orders a key of a numbered list by a value of its own";
        }
    }
    EXPECT_GT(flags, 10);
    EXPECT_GT(ordered, 3);
}

} // namespace
} // namespace localserver::test
