// Keys of fixed lists, from the catalogue of enumerated fields: over every
// field of every kind that holds a key of one, a filter by the key's number
// finds what the filter by the key finds (and a sort by the field orders by
// number); every field a user writes takes each of its keys, then refuses a
// key of no list with a sentence naming the field and keeps its value; and
// every filter of the program that compares a field with a number or an
// enumeration's value names a field the service answers by number.
#include "DemoWorld.h"
#include "QmlFilterColumns.h"

#include "records/Enumerations.h"
#include "records/kinds/Kinds.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace localserver::test {
namespace {

constexpr const char *enumerationsAdmin = "admin@northwind.example.com";

using EnumerationsWorld = TableWorld<struct EnumerationsTables>;

const std::vector<RecordKind> &enumerationsKinds()
{
    static const std::vector<RecordKind> kinds = describedKinds(true);
    return kinds;
}

// Where a field's records are listed: its kind's own list, or the list of
// the kind's records under the first record of an owner that keeps them.
struct EnumerationsPlace
{
    std::string path;  // "orders", "orders/131/stops"
    std::string owner; // the owner's kind, for an owned kind
};

std::vector<EnumerationsPlace> enumerationsPlacesOf(const EnumeratedField &at)
{
    EnumerationsWorld &world = EnumerationsWorld::get();
    std::vector<EnumerationsPlace> places;
    for (const RecordKind &kind : enumerationsKinds())
        if (kind.path == at.kind && !kind.owned && at.owner.empty())
            places.push_back({ kind.path, {} });
    if (!places.empty())
        return places;
    for (const RecordKind &owner : enumerationsKinds()) {
        if (owner.owned || owner.isView()
            || std::find(owner.children.begin(), owner.children.end(), std::string(at.kind)) == owner.children.end())
            continue;
        if (!at.owner.empty() && owner.path != at.owner)
            continue;
        // An owner that keeps a list of its own is that list's place.
        if (at.owner.empty() && enumerations::of(at.kind, at.field, owner.path) != at.list)
            continue;
        // An owner with such records, the first one.
        const Reply reply = world.send(enumerationsAdmin, "GET", owner.path + "/list?fields=id&limit=40");
        for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json)) {
            const std::string path = owner.path + "/" + std::to_string(item.value("id", 0)) + "/" + std::string(at.kind);
            const Reply held = world.send(enumerationsAdmin, "GET", path + "/list?fields=id&limit=1");
            if (held.status == 200 && !DemoWorld::recordsOf(held.json).empty()) {
                places.push_back({ path, owner.path });
                break;
            }
        }
    }
    return places;
}

std::vector<std::int64_t> enumerationsIds(const std::string &path, const nlohmann::json &search, Reply *answer = nullptr)
{
    const Reply reply = EnumerationsWorld::get().send(enumerationsAdmin, "GET",
        path + "/list?fields=id&limit=100000&sort=id%7C%7CASC&search=" + httplib::detail::encode_query_param(search.dump()));
    if (answer)
        *answer = reply;
    std::vector<std::int64_t> ids;
    for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json))
        ids.push_back(item.value("id", std::int64_t(0)));
    return ids;
}

TEST(Enumerations, FilterByNumberFindsWhatTheKeyFinds)
{
    int fields = 0;
    for (const EnumeratedField &at : enumerations::fields()) {
        if (!at.list->numbered)
            continue;
        const std::string field(at.field);
        for (const EnumerationsPlace &place : enumerationsPlacesOf(at)) {
            ++fields;
            std::size_t found = 0;
            for (const EnumerationKey &key : at.list->keys) {
                const std::string where = place.path + " " + field + " " + std::string(key.key);
                Reply reply;
                const auto byKey = enumerationsIds(place.path, { { field, { { "$eq", key.key } } } }, &reply);
                ASSERT_EQ(reply.status, 200) << where << ": " << reply.body;
                found += byKey.size();
                EXPECT_EQ(enumerationsIds(place.path, { { field, { { "$eq", key.number } } } }), byKey) << where;
                // A list's items come quoted: ['2'].
                EXPECT_EQ(enumerationsIds(place.path,
                              { { field, { { "$in", { "'" + std::to_string(key.number) + "'" } } } } }),
                    byKey)
                    << where;
                EXPECT_EQ(enumerationsIds(place.path, { { field, { { "$ne", key.number } } } }),
                    enumerationsIds(place.path, { { field, { { "$ne", key.key } } } }))
                    << where;
            }
            // The list sorts by the keys' numbers.
            const Reply sorted = EnumerationsWorld::get().send(enumerationsAdmin, "GET",
                place.path + "/list?limit=100000&fields=id," + field + "&sort=" + field + "%7C%7CASC");
            ASSERT_EQ(sorted.status, 200) << place.path << " " << field << ": " << sorted.body;
            int last = -1000;
            for (const nlohmann::json &item : DemoWorld::recordsOf(sorted.json)) {
                const nlohmann::json value = item.value(field, nlohmann::json());
                const EnumerationKey *key = value.is_string() ? at.list->byKey(value.get<std::string>()) : nullptr;
                if (!key)
                    continue;
                EXPECT_LE(last, key->number) << place.path << " sorted by " << field;
                last = key->number;
            }
            (void)found;
        }
    }
    EXPECT_GT(fields, 50);
}

// The demo holds a key of each field's list, or none: a truck's recurring
// charge a recurrence of the trucks' list, a skip mark a key, never "".
TEST(Enumerations, DemoHoldsKeysOfEachFieldsList)
{
    int values = 0;
    for (const EnumeratedField &at : enumerations::fields()) {
        const std::string field(at.field);
        for (const EnumerationsPlace &place : enumerationsPlacesOf(at)) {
            const Reply reply = EnumerationsWorld::get().send(
                enumerationsAdmin, "GET", place.path + "/list?limit=100000&fields=id," + field);
            ASSERT_EQ(reply.status, 200) << place.path << " " << field << ": " << reply.body;
            for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json)) {
                const nlohmann::json value = item.value(field, nlohmann::json());
                if (value.is_null())
                    continue;
                ++values;
                EXPECT_TRUE(value.is_string() && at.list->byKey(value.get<std::string>()))
                    << place.path << "/" << item["id"] << " " << field << " holds " << value << ", no key of "
                    << at.list->name;
            }
        }
    }
    EXPECT_GT(values, 500);
}

// The first record of the field's place, and its value as stored.
struct EnumerationsRecord
{
    std::string path; // "users/15/charges/6"
    nlohmann::json value;
};

std::optional<EnumerationsRecord> enumerationsFirst(const EnumerationsPlace &place, const std::string &field)
{
    EnumerationsWorld &world = EnumerationsWorld::get();
    const Reply list = world.send(enumerationsAdmin, "GET", place.path + "/list?fields=id&limit=1&sort=id%7C%7CASC");
    const auto items = DemoWorld::recordsOf(list.json);
    if (items.empty())
        return std::nullopt;
    const std::string path = place.path + "/" + std::to_string(items[0].value("id", 0));
    const Reply record = world.send(enumerationsAdmin, "GET", path);
    if (record.status != 200 || !record.json.is_object())
        return std::nullopt;
    return EnumerationsRecord { path, record.json.value(field, nlohmann::json()) };
}

// Keys a rule of the kind refuses with its own sentence: an account with a
// provider names one ("None" is no provider).
bool enumerationsRefusedByRule(const EnumerationsPlace &place, const std::string &field, std::string_view key)
{
    return place.path == "eld-providers" && field == "provider" && key == "None";
}

TEST(Enumerations, EveryFieldTakesItsKeysAndRefusesOthers)
{
    EnumerationsWorld &world = EnumerationsWorld::get();
    int fields = 0;
    for (const EnumeratedField &at : enumerations::fields()) {
        const RecordKind *kind = nullptr;
        for (const RecordKind &k : enumerationsKinds())
            if (k.path == at.kind && !k.isView())
                kind = &k;
        const FieldSpec *spec = kind ? kind->field(std::string(at.field)) : nullptr;
        if (!spec || !spec->writable)
            continue;
        const std::string field(at.field);
        for (const EnumerationsPlace &place : enumerationsPlacesOf(at)) {
            const auto record = enumerationsFirst(place, field);
            if (!record)
                continue;
            ++fields;
            const std::string where = record->path + " " + field;
            for (const EnumerationKey &key : at.list->keys) {
                if (enumerationsRefusedByRule(place, field, key.key))
                    continue;
                const Reply put = world.send(enumerationsAdmin, "PUT", record->path,
                    nlohmann::json { { field, key.key } }.dump());
                // A rule of the kind may refuse a step (an order's status),
                // never the field's list.
                EXPECT_EQ(put.message().find("must be one of"), std::string::npos) << where << " " << key.key << ": " << put.body;
                const nlohmann::json stored
                    = world.send(enumerationsAdmin, "GET", record->path).json.value(field, nlohmann::json());
                if (put.status != 200 || !at.list->numbered || stored != key.key)
                    continue;
                const std::int64_t id = std::stoll(record->path.substr(record->path.rfind('/') + 1));
                EXPECT_EQ(enumerationsIds(place.path, { { "id", { { "$eq", id } } }, { field, { { "$eq", key.number } } } }),
                    std::vector<std::int64_t> { id })
                    << where << " holds " << key.key << ", number " << key.number;
            }
            const nlohmann::json before = world.send(enumerationsAdmin, "GET", record->path).json.value(field, nlohmann::json());
            const Reply bad
                = world.send(enumerationsAdmin, "PUT", record->path, nlohmann::json { { field, "NoSuchKeyZ" } }.dump());
            // Refused by the field's list, or before it by a rule of the kind
            // (an order's status changes only through its operations).
            EXPECT_EQ(bad.status / 100, 4) << where << ": " << bad.body;
            if (bad.message().find("must be one of") != std::string::npos) {
                EXPECT_NE(bad.message().find("\"" + field + "\""), std::string::npos) << where << ": " << bad.body;
            }
            EXPECT_EQ(world.send(enumerationsAdmin, "GET", record->path).json.value(field, nlohmann::json()), before)
                << where;
            // The same on the kind's other doors that take the held value.
            const std::int64_t id = std::stoll(record->path.substr(record->path.rfind('/') + 1));
            const std::string bulk = record->path.substr(0, record->path.rfind('/')) + "/bulk";
            const std::pair<std::string, std::string> doors[] = { { "PATCH", record->path }, { "POST", bulk } };
            for (const auto &[method, path] : doors) {
                const auto bodyOf = [&, &method = method](const nlohmann::json &value) {
                    const nlohmann::json one { { field, value } };
                    return method == "PATCH" ? one.dump()
                                             : nlohmann::json::array({ { { "id", id }, { field, value } } }).dump();
                };
                // An import's save answers each row in its answer.
                const auto takes = [](const Reply &r) {
                    return r.status / 100 == 2 && !(r.json.is_object() && r.json.value("errorCount", 0) != 0);
                };
                if (!takes(world.send(enumerationsAdmin, method, path, bodyOf(before))))
                    continue; // no such door for the kind, or one that takes no record whole
                const Reply refused = world.send(enumerationsAdmin, method, path, bodyOf("NoSuchKeyZ"));
                EXPECT_FALSE(takes(refused)) << method << " " << path << " " << field << ": " << refused.body;
                // A value refused names its field (a lock may refuse first).
                if (refused.status == 400 || refused.status == 200) {
                    EXPECT_NE(refused.body.find(field), std::string::npos) << method << " " << path << ": " << refused.body;
                }
                EXPECT_EQ(world.send(enumerationsAdmin, "GET", record->path).json.value(field, nlohmann::json()), before)
                    << method << " " << where;
            }
            // Back to the demo's value (a value held goes back as it came).
            world.send(enumerationsAdmin, "PUT", record->path, nlohmann::json { { field, record->value } }.dump());
        }
    }
    EXPECT_GT(fields, 40);
}

// An open order's type on every door: a key of no list is a 400 naming the
// field, another type than the order was made as is refused, the held one
// passes; nothing is stored but what was held.
TEST(Enumerations, AnOrdersTypeIsRefusedNotDropped)
{
    EnumerationsWorld &world = EnumerationsWorld::get();
    const std::string id = world.idOf(enumerationsAdmin, "orders", { { "orderNumber", { { "$eq", "NW-1008" } } } });
    const std::string path = "orders/" + id;
    const nlohmann::json held = world.send(enumerationsAdmin, "GET", path).json.value("type", nlohmann::json());
    ASSERT_EQ(held, "General");
    const struct
    {
        const char *method;
        nlohmann::json type;
        int answer;
    } cases[] = { { "PUT", "NoSuchKeyZ", 400 }, { "PATCH", "NoSuchKeyZ", 400 }, { "POST", "NoSuchKeyZ", 400 },
        { "PUT", 2, 400 }, { "PUT", "Suborder", 409 }, { "PATCH", "None", 409 }, { "POST", "Suborder", 409 },
        { "PUT", "General", 200 }, { "POST", "General", 200 } };
    for (const auto &c : cases) {
        const bool bulk = std::string(c.method) == "POST";
        const nlohmann::json one { { "type", c.type } };
        const Reply reply = world.send(enumerationsAdmin, c.method, bulk ? "orders/bulk" : path,
            (bulk ? nlohmann::json::array({ { { "id", std::stoll(id) }, { "type", c.type } } }) : one).dump());
        EXPECT_EQ(reply.status, c.answer) << c.method << " " << c.type << ": " << reply.body;
        if (c.answer != 200) {
            EXPECT_NE(reply.message().find("\"type\""), std::string::npos) << reply.body;
        }
        EXPECT_EQ(world.send(enumerationsAdmin, "GET", path).json.value("type", nlohmann::json()), held)
            << c.method << " " << c.type;
    }
}

// The filters of the program: a QML TableFilterColumn block, or one made in
// C++, that compares a named field with a number or with the value of an
// enumeration ("SettlementItems.NoSkip", "UserModel::Dispatcher").
struct EnumerationsClientFilter
{
    std::string file;
    std::string field;
    std::string value; // "1", or the enumeration's key
    bool enumerated = false;
};

std::string enumerationsRead(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<EnumerationsClientFilter> enumerationsClientFilters()
{
    std::vector<EnumerationsClientFilter> filters;
    const std::regex number(R"re(^\s*(-?\d+)\s*$)re");
    const std::regex enumValue(R"re(^\s*[A-Z][A-Za-z0-9]*\.([A-Z][A-Za-z0-9]*)\s*$)re");
    for (const QmlFilterColumn &column : qmlFilterColumns()) {
        if (column.operation != "=" && column.operation != "<>" && column.operation != "!=")
            continue;
        std::smatch m;
        EnumerationsClientFilter filter { column.file, column.field, {}, false };
        if (std::regex_match(column.value, m, number))
            filter.value = m[1];
        else if (std::regex_match(column.value, m, enumValue)) {
            filter.value = m[1];
            filter.enumerated = true;
        } else
            continue;
        filters.push_back(filter);
    }
    // C++: new TableFilterColumn(QStringLiteral("name"), Class::Key, ...
    const std::regex made(R"re(TableFilterColumn\(\s*QStringLiteral\("([A-Za-z0-9_.]+)"\)\s*,\s*(?:[A-Za-z]+::)?(?:[A-Z][A-Za-z0-9]*::)([A-Z][A-Za-z0-9]*)\b)re");
    for (const auto &entry : std::filesystem::recursive_directory_iterator(FERROW_CLIENT_GUI)) {
        if (entry.path().extension() != ".cpp")
            continue;
        const std::string text = enumerationsRead(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), made); it != std::sregex_iterator(); ++it)
            filters.push_back({ entry.path().filename().string(), (*it)[1], (*it)[2], true });
    }
    return filters;
}

TEST(Enumerations, ClientFiltersByNumberNameFieldsAnsweredByNumber)
{
    const auto filters = enumerationsClientFilters();
    ASSERT_FALSE(filters.empty());
    bool skipMark = false;
    bool userType = false;
    for (const EnumerationsClientFilter &filter : filters) {
        // The service takes a name in another case too ("Type").
        std::string field = filter.field.substr(filter.field.rfind('.') + 1);
        field[0] = char(std::tolower(static_cast<unsigned char>(field[0])));
        bool numeric = false;
        bool keyed = false;
        for (const RecordKind &kind : enumerationsKinds()) {
            for (const FieldSpec &f : kind.fields)
                if (f.name == field && (f.type == FieldType::Integer || f.type == FieldType::Number || f.type == FieldType::Bool))
                    numeric = true;
            for (const ComputedSpec &c : kind.computed)
                if (c.name == field && (c.type == FieldType::Integer || c.type == FieldType::Number || c.type == FieldType::Bool))
                    numeric = true;
        }
        for (const EnumeratedField &at : enumerations::fields())
            if (at.field == field && at.list->numbered
                && (!filter.enumerated || at.list->byKey(filter.value)))
                keyed = true;
        skipMark = skipMark || (field == "settlementSkipped" && keyed);
        userType = userType || (field == "type" && filter.value == "Dispatcher" && keyed);
        EXPECT_TRUE(keyed || (!filter.enumerated && numeric))
            << filter.file << ": \"" << filter.field << "\" compared with " << filter.value
            << " is neither an enumeration the service answers by number nor a number";
    }
    EXPECT_TRUE(skipMark);
    EXPECT_TRUE(userType);
}

// The service's today, by its clock.
std::string enumerationsToday()
{
    const std::int64_t now = EnumerationsWorld::get().hook("GET", "/test/clock").json.value("now", std::int64_t(0));
    const auto today = datetime::parseDateTime(TimeZone::localDate("America/Chicago", now), 0);
    return datetime::civilFromDays(today.value_or(0) / 86400000);
}

// The records the service writes itself hold their keys, not an empty mark.
TEST(Enumerations, RecordsTheServiceWritesHoldTheirKeys)
{
    EnumerationsWorld &world = EnumerationsWorld::get();
    const std::string driver = world.idOf(enumerationsAdmin, "drivers", { { "firstName", { { "$eq", "Maria" } } } });
    const Reply made = world.send(enumerationsAdmin, "POST", "drivers/" + driver + "/charges",
        nlohmann::json { { "type", "Deduction" }, { "rate", 12.5 }, { "date", enumerationsToday() } }.dump());
    ASSERT_EQ(made.status / 100, 2) << made.body;
    const std::int64_t id = made.json.value("id", std::int64_t(0));
    const std::string path = "drivers/" + driver + "/charges";
    EXPECT_EQ(enumerationsIds(path, { { "id", { { "$eq", id } } }, { "settlementSkipped", { { "$eq", 0 } } }, { "ownerCharge", { { "$eq", 0 } } } }),
        std::vector<std::int64_t> { id });
    // The dispatchers the coordinator pickers offer: type = 1, system users.
    Reply users;
    const auto dispatchers = enumerationsIds("users", { { "$and", { { { "type", { { "$eq", 1 } } } }, { { "systemUser", { { "$eq", true } } } } } } }, &users);
    ASSERT_EQ(users.status, 200) << users.body;
    EXPECT_EQ(dispatchers, enumerationsIds("users", { { "$and", { { { "type", { { "$eq", "Dispatcher" } } } }, { { "systemUser", { { "$eq", true } } } } } } }));
    EXPECT_FALSE(dispatchers.empty());
}

} // namespace
} // namespace localserver::test
