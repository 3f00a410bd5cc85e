// The fields that name another record by its id: every kind says what each
// of them names, and a user's write, by whatever road, names in them only
// records of the user's own company.
#include "RecordTest.h"

#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <set>

namespace localserver::test {
namespace {

// Something must stand before the ending, and case counts: "driverId" and "groupIds" match, while
// a bare "Id" or a plain "id" does not.
bool looksLikeIdField(const std::string &name)
{
    for (const char *end : { "Id", "ID", "Ids", "IDs" })
        if (name.size() > std::string_view(end).size() && name.ends_with(end))
            return true;
    return false;
}

// A key that matches here needs no names of its own in EveryIdFieldSaysWhatItNames. A relation
// marked many excuses nothing, even when its key is this field.
bool relationKey(const RecordKind &kind, const std::string &field)
{
    for (const RelationSpec &relation : kind.relations)
        if (!relation.many && relation.key == field)
            return true;
    return false;
}

// Whether `path` (one of a field's `names` alternatives) is a described kind.
bool describedKind(const KindRegistry &kinds, const std::string &path)
{
    // The whole path is tried first; only when no kind has it is it read as an owner and an owned
    // kind.
    if (kinds.find(path))
        return true;
    // "drivers/charges" splits at its first slash into the owner "drivers" and the owned
    // "charges". Without a slash, or with an unknown owner, owner stays null and the && below
    // stops before substr runs on a missing position.
    const std::size_t slash = path.find('/');
    const RecordKind *owner = slash == std::string::npos ? nullptr : kinds.find(path.substr(0, slash));
    return owner && kinds.findOwned(*owner, path.substr(slash + 1));
}

// A JSON value stored as a list of ids or of objects with an id.
bool idList(const nlohmann::json &value)
{
    // An empty list shows nothing about what it would hold, so it does not count as a list of ids.
    if (!value.is_array() || value.empty())
        return false;
    // One item of another sort settles it: [4, 9] and [{"id": 4}] are lists of ids, [4, "x"] and
    // [4.5] are not. is_object() has to come before value(), which throws on anything but an
    // object.
    for (const nlohmann::json &item : value)
        if (!item.is_number_integer()
            && !(item.is_object() && item.value("id", nlohmann::json()).is_number_integer()))
            return false;
    return true;
}

TEST(IdFields, EveryIdFieldSaysWhatItNames)
{
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds()) {
        if (kind->isView())
            continue;
        for (const FieldSpec &field : kind->fields) {
            if (field.internal)
                continue;
            if (looksLikeIdField(field.name) && !relationKey(*kind, field.name)) {
                EXPECT_FALSE(field.names.empty())
                    << kind->path << "." << field.name << " names no kind: declare it in IdTargets.cpp";
            }
            // A field marked outsideIds has met the check above by not being empty, but its mark
            // is no list of kinds to look up.
            if (field.names.empty() || field.names == outsideIds)
                continue;
            // Walks the alternatives between the bars. For "a|b" the first pass takes "a" and sets
            // at to 2; the second finds no further bar, so min gives the length 3, takes "b" and
            // sets at to 4, which ends the loop. Because of the <=, a bar at the very end yields
            // an empty alternative that is looked up too.
            std::size_t at = 0;
            while (at <= field.names.size()) {
                const std::size_t bar = std::min(field.names.find('|', at), field.names.size());
                const std::string part = field.names.substr(at, bar - at);
                EXPECT_TRUE(describedKind(kinds, part)) << kind->path << "." << field.name << ": " << part;
                at = bar + 1;
            }
        }
    }
}

class IdFieldWrites : public RecordTest
{
};

// The demo's JSON fields that hold lists of ids are declared too: a list
// named otherwise than "...Ids" is found by what it holds.
TEST_F(IdFieldWrites, StoredListsOfIdsSayWhatTheyName)
{
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds()) {
        if (kind->isView() || kind->owned || kind->singleton)
            continue;
        std::vector<const FieldSpec *> lists;
        // Only JSON fields that declare no names are candidates, so declaring what a field names
        // takes it out of this test.
        for (const FieldSpec &field : kind->fields)
            if (field.type == FieldType::Json && !field.internal && field.names.empty())
                lists.push_back(&field);
        if (lists.empty())
            continue;
        // What the rows hold decides here, up to 200 of them for each kind; a kind whose list
        // gives no items is passed over and does not fail.
        const Reply reply = get(kind->path + "/list", { { "limit", "200" } });
        if (reply.status != 200 || !reply.json.contains("items"))
            continue;
        // Reports a field once for its kind, however many rows hold ids in it. The insert below
        // runs only after idList says yes, so a row without ids does not use up the report.
        std::set<std::string> reported;
        for (const nlohmann::json &row : reply.json["items"])
            for (const FieldSpec *field : lists) {
                nlohmann::json value = row.value(field->name, nlohmann::json());
                // A list can arrive as JSON text. With exceptions turned off, text that does not
                // parse becomes a discarded value, which is no array, so idList turns it down and
                // the test goes on.
                if (value.is_string())
                    value = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
                if (idList(value) && reported.insert(field->name).second)
                    ADD_FAILURE() << kind->path << "." << field->name << " holds ids (" << value.dump()
                                  << ") but names no kind: declare it in IdTargets.cpp";
            }
    }
}

// The foreign ids belong to records that exist, so a refusal comes from whose they are and not
// from an id nobody has. Each refused write is checked twice: by its answer, and by reading back
// that nothing was stored.
TEST_F(IdFieldWrites, AnotherCompanysIdsAreRefusedOnEveryRoad)
{
    // Records of Blue Canyon, whose ids Northwind's administrator sends.
    const Credentials blueAdmin = client().signIn("admin@bluecanyon.example.com");
    // Blue Canyon's own administrator sends the record, which makes it that company's. Returns the
    // new id, or 0 when the answer holds no record.
    const auto blueSeed = [&](const std::string &path, const nlohmann::json &record) {
        const Reply reply = client().send("POST", path + "/bulk?answer=records",
            nlohmann::json::array({ record }).dump(), TestClient::bearer(blueAdmin));
        EXPECT_EQ(reply.status, 200) << path << reply.body;
        return reply.json.is_array() && !reply.json.empty() ? reply.json[0].value("id", std::int64_t(0)) : 0;
    };
    // Sorting by id with a limit of one picks the lowest id, so repeated runs on the same data use
    // the same record. An empty list gives 0.
    const auto blueFirst = [&](const std::string &path) {
        const Reply list = get(path + "/list", { { "limit", "1" }, { "sort", "id||ASC" } }, true);
        EXPECT_EQ(list.status, 200) << path << list.body;
        return list.json["items"].empty() ? std::int64_t(0)
                                          : list.json["items"][0].value("id", std::int64_t(0));
    };
    const std::int64_t blueUser = blueFirst("users");
    const std::int64_t blueGroup = blueFirst("driver-groups");
    const std::int64_t blueAccount = blueFirst("accounts");
    const std::int64_t blueDriver = blueFirst("drivers");
    const std::int64_t bluePart = blueSeed("parts", { { "name", "Blue Canyon filter" } });
    const std::int64_t blueWarehouse = blueSeed("warehouses", { { "name", "Blue Canyon shelf" } });
    // Both helpers return 0 for a missing record. The test stops here then, since a write naming 0
    // would say nothing about another company's records.
    ASSERT_TRUE(blueUser && blueGroup && blueAccount && blueDriver && bluePart && blueWarehouse);

    // Northwind's own records to write them into.
    const std::int64_t part = seed("parts", { { { "name", "Northwind filter" } } }).at(0);
    const std::int64_t warehouse = seed("warehouses", { { { "name", "Northwind shelf" } } }).at(0);
    const std::int64_t card = seed("fuel-cards", { { { "cardNumber", "NW-ID-0001" } } }).at(0);
    const std::string cardPath = "fuel-cards/" + std::to_string(card);
    const Reply orders = get("orders/list", { { "limit", "1" }, { "sort", "id||ASC" } });
    ASSERT_FALSE(orders.json["items"].empty());
    const std::int64_t order = orders.json["items"][0]["id"];
    const Reply drivers = get("drivers/list", { { "limit", "1" }, { "sort", "id||ASC" } });
    ASSERT_FALSE(drivers.json["items"].empty());
    const std::int64_t driver = drivers.json["items"][0]["id"];

    struct Case
    {
        const char *road;
        const char *method;
        std::string path;
        nlohmann::json body;
        // Can differ from the field sent: the driver's "driverGroups" objects are refused under
        // "groupIds".
        const char *field;    // named in the refusal
        // Can differ from the path written to: the cross reference is a new record, so the part it
        // would have changed is read instead.
        std::string readBack; // the record that must not change
        const char *stored;   // its field
        const char *kind;     // the kind the refusal names
    };
    const std::string orderPath = "orders/" + std::to_string(order);
    const std::string driverPath = "drivers/" + std::to_string(driver);
    // The braces decide the JSON. Pairs of a name and a value make an object, as the plain writes
    // send; one more level around them makes a list of one object, as the bulk writes need.
    const Case cases[] = {
        { "plain", "PUT", orderPath, { { "planningUserId", blueUser } }, "planningUserId", orderPath,
            "planningUserId", "users" },
        { "bulk", "POST", "orders/bulk?answer=records",
            { { { "id", order }, { "planningUserId", blueUser } } }, "planningUserId", orderPath,
            "planningUserId", "users" },
        { "plain", "PUT", "warehouses/" + std::to_string(warehouse), { { "userId", blueUser } }, "userId",
            "warehouses/" + std::to_string(warehouse), "userId", "users" },
        { "bulk", "POST", "fuel-cards/bulk?answer=records", { { { "id", card }, { "driverId", blueDriver } } },
            "driverId", cardPath, "driverId", "drivers" },
        { "plain", "PUT", cardPath, { { "driverId", blueDriver } }, "driverId", cardPath, "driverId", "drivers" },
        { "plain", "POST", "part-cross-references", { { "partId", bluePart }, { "otherId", part } }, "partId",
            "parts/" + std::to_string(part), "crossReference", "parts" },
        { "plain", "PUT", driverPath, { { "driverGroups", { { { "id", blueGroup } } } } }, "groupIds",
            driverPath, "groupIds", "driver-groups" },
        { "bulk", "POST", "drivers/bulk?answer=records",
            { { { "id", driver }, { "groupIds", { blueGroup } } } }, "groupIds", driverPath, "groupIds",
            "driver-groups" },
    };
    for (const Case &c : cases) {
        const std::string what = std::string(c.road) + " " + c.method + " " + c.path + " " + c.body.dump();
        // Read just before the write, so each case compares with its own starting value. A field
        // the record lacks reads as null both times and still compares equal.
        const nlohmann::json before = get(c.readBack).json.value(c.stored, nlohmann::json());
        const Reply reply = send(c.method, c.path, c.body);
        EXPECT_EQ(reply.status, 400) << what << ": " << reply.body;
        // A bulk write names the item it refuses.
        EXPECT_TRUE(reply.message().ends_with(
            "The field \"" + std::string(c.field) + "\" names no " + c.kind + " record of this company."))
            << what << ": " << reply.message();
        EXPECT_EQ(get(c.readBack).json.value(c.stored, nlohmann::json()), before) << what;
    }

    // An owned record (a driver's charge) and a new record alike store nothing.
    const std::string charges = driverPath + "/charges";
    // A refused new charge gives no id to read back, so the list's total before and after shows
    // whether one was stored.
    const auto chargeCount = [&] { return get(charges + "/list").json.value("total", -1); };
    const int chargesBefore = chargeCount();
    const Reply charge = send("POST", charges,
        { { "accountId", blueAccount }, { "rate", 10 }, { "date", "2026-12-01" }, { "type", "Deduction" } });
    EXPECT_EQ(charge.status, 400) << charge.body;
    // A plain write answers with the bare sentence, so the whole message is compared here, not
    // just its ending as in the loop above.
    EXPECT_EQ(charge.message(), "The field \"accountId\" names no accounts record of this company.")
        << charge.body;
    EXPECT_EQ(chargeCount(), chargesBefore);
    const Reply created
        = send("POST", "warehouses", { { "name", "Foreign keeper" }, { "userId", blueUser } });
    EXPECT_EQ(created.status, 400) << created.body;
    // The refused warehouse has no id either, so it is searched for by a name used nowhere else in
    // this test.
    EXPECT_TRUE(get("warehouses/list", { { "search", R"({"name":{"$eq":"Foreign keeper"}})" } })
                    .json["items"]
                    .empty());

    // An import row likewise: refused with the same sentence, not stored.
    const Reply imported
        = send("POST", "trucks/bulk", { { { "unitNumber", "FOREIGN-1" }, { "dispatcherId", blueUser } } });
    const std::string refusal = "The field \"dispatcherId\" names no users record of this company.";
    // The import answers 200 even though it refuses its only row; the refusal shows in
    // insertedCount and errorMessages. The bulk writes with "answer=records" above answer 400
    // instead.
    ASSERT_EQ(imported.status, 200) << imported.body;
    EXPECT_EQ(imported.json.value("insertedCount", -1), 0) << imported.body;
    // Has to hold before the message is read, as the next check takes the first entry.
    ASSERT_EQ(imported.json["errorMessages"].size(), 1u) << imported.body;
    EXPECT_TRUE(imported.json["errorMessages"][0].get<std::string>().ends_with(refusal)) << imported.body;
    EXPECT_TRUE(
        get("trucks/list", { { "search", R"({"unitNumber":{"$eq":"FOREIGN-1"}})" } }).json["items"].empty());

    // The company's own ids, and what a record already holds, still save.
    const std::int64_t ownUser
        = get("users/list", { { "limit", "1" }, { "sort", "id||ASC" } }).json["items"][0]["id"];
    // The same fields of the same records that refused Blue Canyon's ids take Northwind's own, so
    // the refusals above do not come from fields closed to every write.
    EXPECT_EQ(send("PUT", "warehouses/" + std::to_string(warehouse), { { "userId", ownUser } }).status, 200);
    EXPECT_EQ(send("PUT", cardPath, { { "driverId", driver } }).status, 200);
}

} // namespace
} // namespace localserver::test
