// Every door of a kind meets the kind's rules alike. Made from the kinds'
// schema, not from a list of cases: each writable field of every kind with a
// plain write is sent bad values made from its type, through the plain write,
// a bulk item, a bulk item answering the records and, where the lists import
// the kind, an import row; every door refuses what another refuses, with the
// same sentence, stores nothing of what it refuses and stores the same of
// what it takes.
#include "RecordTest.h"

#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <map>
#include <set>

namespace localserver::test {
namespace {

// What one door did with a write.
struct DoorOutcome
{
    bool answered = false; // false: the door was not tried
    bool refused = false;
    int status = 0; // 0 for an import row, whose refusals carry no status
    std::string sentence;
    nlohmann::json stored; // what the field holds once the door took the write
    bool ignored = false;  // took the write and left the field as it was
};

std::string kindDoorsWithout(std::string text, std::string_view prefix)
{
    // "Item 1: ..." of a bulk item, "Record 1: ..." of an import row.
    if (text.rfind(prefix, 0) == 0)
        text.erase(0, prefix.size());
    return text;
}

// The fields a new record of an import is matched by: each holds a token of
// its own, so that no row of the test meets a stored one.
constexpr const char *kindDoorsKeyFields[] = { "name", "unitNumber", "firstName", "lastName", "mcNumber",
    "licenseNumber", "code", "cardNumber", "transponderNumber", "invoice", "address" };

// The cap of a text field a user's write keeps (the store's rule of names):
// the bad value past it is made only for caps a request carries cheaply.
std::size_t kindDoorsTextCap(const FieldSpec &field)
{
    std::string name;
    for (char c : field.name)
        name += char(std::tolower(static_cast<unsigned char>(c)));
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("content") || has("polyline"))
        return 0;
    for (std::string_view part : { "comment", "note", "description", "body", "message", "template", "detail",
             "instruction", "text", "memo", "reason", "extradata", "signature" })
        if (has(part))
            return 0; // 1 MB: the same rule as the smaller caps, at a cost
    if (name == "name" || (name.size() > 4 && name.compare(name.size() - 4, 4, "name") == 0))
        return 4u << 10;
    return 16u << 10;
}

// A value a required field of a new record holds.
nlohmann::json kindDoorsSample(const FieldSpec &field, int token)
{
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number:
        return 1;
    case FieldType::Bool:
        return false;
    case FieldType::Date:
        return "2026-12-01";
    case FieldType::DateTime:
        return "2026-12-01T08:00:00.000Z";
    case FieldType::Json:
        return nlohmann::json::array();
    default:
        return "DOOR " + std::to_string(token);
    }
}

class KindDoors : public RecordTest
{
protected:
    // A stored record of a kind, with the path its writes go to.
    struct Target
    {
        std::string path; // "trailers", "orders/148/stops"
        std::string hook; // the same for the test hooks' "path"
        std::int64_t id = 0;
    };

    Reply raw(const Target &target, std::int64_t id)
    {
        return client().get(
            "/test/records?tenantId=northwind&path=" + target.hook + "&id=" + std::to_string(id), {});
    }

    std::int64_t firstId(const std::string &path, bool otherCompany = false)
    {
        const Reply list = get(
            path + "/list", { { "limit", "1" }, { "sort", "id||ASC" }, { "fields", "id" } }, otherCompany);
        if (list.status != 200 || !list.json.is_object() || !list.json.contains("items")
            || list.json["items"].empty())
            return 0;
        return list.json["items"][0].value("id", std::int64_t(0));
    }

    // The first stored records of a top kind; of an owned kind, the first
    // records under the first owners that hold some.
    std::vector<Target> candidatesOf(const RecordKind &kind, const RecordKind *owner)
    {
        std::vector<Target> found;
        const auto firstIds = [&](const std::string &path) {
            const Reply list = get(path + "/list",
                { { "limit", owner ? "1" : "3" }, { "sort", "id||ASC" }, { "fields", "id" } });
            if (list.status == 200 && list.json.is_object() && list.json.contains("items"))
                for (const nlohmann::json &row : list.json["items"])
                    found.push_back({ path, path, row.value("id", std::int64_t(0)) });
        };
        if (!owner) {
            firstIds(kind.path);
            return found;
        }
        // The newest owners first: the oldest are the closed ones.
        const Reply owners
            = get(owner->path + "/list", { { "limit", "40" }, { "sort", "id||DESC" }, { "fields", "id" } });
        if (owners.status != 200 || !owners.json.contains("items"))
            return found;
        for (const nlohmann::json &row : owners.json["items"]) {
            firstIds(owner->path + "/" + row["id"].dump() + "/" + kind.path);
            if (found.size() >= 40)
                break;
        }
        return found;
    }

    // A record of Blue Canyon of the kind an id field names; 0 when none.
    std::int64_t foreignId(const std::string &names)
    {
        const std::string kind = names.substr(0, names.find('|'));
        if (kind.find('/') != std::string::npos)
            return 0;
        const auto it = m_foreign.find(kind);
        if (it != m_foreign.end())
            return it->second;
        return m_foreign[kind] = firstId(kind, true);
    }

    // The bad values of a field, made from its type.
    std::vector<std::pair<std::string, nlohmann::json>> badValuesOf(const FieldSpec &field)
    {
        std::vector<std::pair<std::string, nlohmann::json>> values;
        switch (field.type) {
        case FieldType::Text:
            values.push_back({ "an empty text", "" });
            values.push_back({ "a value no enumeration holds", "No such key ~" });
            if (const std::size_t cap = kindDoorsTextCap(field))
                values.push_back({ "a text past the cap", std::string(cap + 1, 'x') });
            values.push_back({ "a number where a text belongs", 12345 });
            break;
        case FieldType::Integer:
        case FieldType::Number:
            values.push_back({ "a negative number", -5 });
            values.push_back({ "a text where a number belongs", "many" });
            break;
        case FieldType::Bool:
            values.push_back({ "a text where a flag belongs", "perhaps" });
            break;
        case FieldType::Date:
        case FieldType::DateTime:
            values.push_back({ "a text that is no date", "soon" });
            values.push_back({ "a negative number", -5 });
            break;
        case FieldType::Json:
            values.push_back({ "a number where a list belongs", 12345 });
            break;
        case FieldType::Secret:
            break;
        }
        if (!field.names.empty() && field.names != outsideIds)
            if (const std::int64_t id = foreignId(field.names))
                values.push_back({ "a foreign company's id", id });
        return values;
    }

    DoorOutcome outcomeOf(const Reply &reply, std::string_view prefix)
    {
        DoorOutcome outcome;
        outcome.answered = true;
        outcome.refused = reply.status >= 300;
        if (outcome.refused) {
            outcome.status = reply.status;
            outcome.sentence = kindDoorsWithout(reply.message(), prefix);
        }
        return outcome;
    }

    std::map<std::string, std::int64_t> m_foreign;
};

// Where the write of a field meets another door's alike, or a refused one
// stores something: one line each.
struct DoorReport
{
    std::vector<std::string> lines;
    std::set<std::string> kinds;

    void add(const std::string &kind, const std::string &line)
    {
        kinds.insert(kind);
        lines.push_back(kind + ": " + line);
    }
};

std::string doorsShown(const DoorOutcome &o)
{
    if (!o.refused)
        return "takes it (stores " + o.stored.dump().substr(0, 60) + ")";
    return "refuses " + (o.status ? std::to_string(o.status) + " " : std::string()) + "\"" + o.sentence
        + "\"";
}

void compareDoors(DoorReport &report, const std::string &kind, const std::string &what,
    const std::vector<std::pair<std::string, DoorOutcome>> &doors)
{
    const auto &[firstName, first] = doors.front();
    for (std::size_t i = 1; i < doors.size(); ++i) {
        const auto &[name, other] = doors[i];
        if (!other.answered)
            continue;
        bool same = other.refused == first.refused;
        if (same && first.refused)
            same = other.sentence == first.sentence
                && (!other.status || !first.status || other.status == first.status);
        if (same && !first.refused && !other.stored.is_null() && !first.stored.is_null())
            same = other.stored == first.stored;
        if (!same)
            report.add(kind,
                what + ": the " + firstName + " " + doorsShown(first) + ", the " + name + " "
                    + doorsShown(other));
    }
}

// Kinds whose doors still differ: a route of theirs checks what their kind's
// rules do not (or the import save keeps a rule of its own).
// clang-format off
const std::set<std::string> kindDoorsOpen = {
};
// clang-format on

TEST_F(KindDoors, EveryDoorOfEveryKindRefusesAlikeAndStoresNothingItRefuses)
{
    const KindRegistry kinds(describedKinds(true));
    DoorReport report;
    std::vector<std::string> tried;
    int attempts = 0;
    int token = 0;
    for (const auto &top : kinds.kinds()) {
        if (top->owned)
            continue;
        std::vector<std::pair<const RecordKind *, const RecordKind *>> family = { { top.get(), nullptr } };
        for (const std::string &child : top->children)
            if (const RecordKind *owned = kinds.findOwned(*top, child))
                family.push_back({ owned, top.get() });
        for (const auto &[kindPtr, owner] : family) {
            const RecordKind &kind = *kindPtr;
            if (kind.isView() || kind.singleton)
                continue;
            const std::string name = owner ? owner->path + "/" + kind.path : kind.path;
            // A kind has a plain write of its records when the administrator
            // saves one back unchanged through it and through its bulk write.
            const bool imported = !owner && ImportLayouts::isImportKind(kind.path);
            std::optional<Target> target;
            for (const Target &candidate : candidatesOf(kind, owner)) {
                const std::string at = candidate.path + "/" + std::to_string(candidate.id);
                const std::string bulk = candidate.path + (imported ? "/bulk?answer=records" : "/bulk");
                if (send("PUT", at, nlohmann::json::object()).status == 200
                    && send("POST", bulk, nlohmann::json::array({ { { "id", candidate.id } } })).status
                        == 200) {
                    target = candidate;
                    break;
                }
            }
            if (!target)
                continue;
            const std::string record = target->path + "/" + std::to_string(target->id);
            const Reply beforeReply = raw(*target, target->id);
            ASSERT_EQ(beforeReply.status, 200) << name << beforeReply.body;
            const nlohmann::json before = beforeReply.json;
            tried.push_back(name);

            for (const FieldSpec &field : kind.fields) {
                if (field.internal || field.isCredential() || kind.relation(field.name))
                    continue;
                for (const auto &bad : badValuesOf(field)) {
                    // Named apart: a lambda below reads the value.
                    const auto &label = bad.first;
                    const nlohmann::json &value = bad.second;
                    ++attempts;
                    const std::string what = field.name + " = " + label;
                    const nlohmann::json original
                        = raw(*target, target->id).json.value(field.name, nlohmann::json());
                    // Puts back what a door took, as the service books it.
                    const auto restore = [&] {
                        nlohmann::json back = { { "id", target->id }, { field.name, original } };
                        const Reply put
                            = client().post("/test/records?tenantId=northwind&path=" + target->hook,
                                nlohmann::json::array({ back }));
                        EXPECT_EQ(put.status, 201) << name << " " << what << ": " << put.body;
                    };
                    const auto storedNow
                        = [&] { return raw(*target, target->id).json.value(field.name, nlohmann::json()); };
                    std::vector<std::pair<std::string, DoorOutcome>> doors;
                    const auto through
                        = [&](const std::string &door, const Reply &reply, std::string_view prefix) {
                              DoorOutcome outcome = outcomeOf(reply, prefix);
                              if (outcome.refused) {
                                  if (storedNow() != original)
                                      report.add(name,
                                          what + ": the " + door + " refuses it and stores it all the same");
                              } else {
                                  outcome.stored = storedNow();
                                  outcome.ignored = outcome.stored == original && value != original;
                                  restore();
                              }
                              doors.push_back({ door, std::move(outcome) });
                          };
                    nlohmann::json item = { { "id", target->id }, { field.name, value } };
                    through("plain write", send("PUT", record, { { field.name, value } }), "");
                    // An import kind's bulk write without "answer=records" is its
                    // import save, whose rows are new records (below).
                    if (!imported)
                        through("bulk item",
                            send("POST", target->path + "/bulk", nlohmann::json::array({ item })),
                            "Item 1: ");
                    through("bulk item answering the records",
                        send("POST", target->path + "/bulk?answer=records", nlohmann::json::array({ item })),
                        "Item 1: ");
                    // A file's cell is a text: an import row carries no number where a
                    // text belongs.
                    if (imported && !(field.type == FieldType::Text && value.is_number())) {
                        // An import row is a new record: it meets a new record's plain write.
                        // The row holds the stored record's dates, numbers and flags (its
                        // texts and links are its own), under keys of its own.
                        nlohmann::json row = nlohmann::json::object();
                        for (const FieldSpec &other : kind.fields)
                            if (!other.internal && !other.isCredential() && other.writable
                                && other.names.empty() && !other.name.ends_with("Id")
                                && !other.name.ends_with("Ids") && other.type != FieldType::Text
                                && other.type != FieldType::Json && !kind.relation(other.name)
                                && before.contains(other.name) && !before[other.name].is_null())
                                row[other.name] = before[other.name];
                        std::string key;
                        for (const char *keyField : kindDoorsKeyFields)
                            if (kind.field(keyField) && field.name != keyField) {
                                row[keyField] = "DOOR " + std::to_string(++token);
                                if (key.empty())
                                    key = keyField;
                            }
                        for (const FieldSpec &other : kind.fields)
                            if (other.required && !other.internal && !row.contains(other.name))
                                row[other.name] = kindDoorsSample(other, ++token);
                        row[field.name] = value;
                        const auto count = [&] {
                            if (key.empty())
                                return -1;
                            return get(kind.path + "/list",
                                { { "fields", "id" },
                                    { "search",
                                        nlohmann::json { { key, { { "$eq", row[key] } } } }.dump() } })
                                .json.value("total", -1);
                        };
                        const Reply created = send("POST", kind.path, row);
                        DoorOutcome plainNew = outcomeOf(created, "");
                        if (!plainNew.refused)
                            plainNew.stored = created.json.value(field.name, nlohmann::json());
                        for (const char *keyField : kindDoorsKeyFields)
                            if (kind.field(keyField) && field.name != keyField)
                                row[keyField] = "DOOR " + std::to_string(++token);
                        const Reply saved = send("POST", kind.path + "/bulk", nlohmann::json::array({ row }));
                        DoorOutcome import;
                        import.answered = true;
                        if (saved.status != 200) {
                            import = outcomeOf(saved, "Record 1: ");
                        } else if (saved.json.value("errorCount", 0) == 1) {
                            import.refused = true;
                            import.sentence = kindDoorsWithout(
                                saved.json["errorMessages"][0].get<std::string>(), "Record 1: ");
                        } else if (saved.json.value("skippedCount", 0) == 1) {
                            // The import keeps what the company holds: no rule speaks.
                            import.answered = false;
                        }
                        if (import.refused && count() > 0)
                            report.add(name, what + ": the import row refuses it and stores it all the same");
                        if (!import.refused && !key.empty())
                            if (const Reply found = get(kind.path + "/list",
                                    { { "fields", "id," + field.name },
                                        { "search",
                                            nlohmann::json { { key, { { "$eq", row[key] } } } }.dump() } });
                                found.json.contains("items") && !found.json["items"].empty())
                                import.stored = found.json["items"][0].value(field.name, nlohmann::json());
                        // An import reads a file's cells: one it cannot read is left
                        // out of the row it keeps, where a plain write refuses it
                        // (and a row the kind needs it for is refused for want of it).
                        const bool leftOut = plainNew.refused && import.stored != value
                            && (!import.refused
                                || import.sentence.find("\"" + field.name + "\"") == std::string::npos);
                        // A page's own form of a new record that leaves the field out is no door of it.
                        const bool plainIgnores
                            = !plainNew.refused && plainNew.stored.is_null() && !value.is_null();
                        if (!leftOut && !plainIgnores && import.answered && !key.empty())
                            compareDoors(report, name, what + " (a new record)",
                                { { "plain write of a new record", plainNew }, { "import row", import } });
                    }
                    // A form that leaves the field out (the page's own fields
                    // alone) is no door of it.
                    if (!doors.empty() && doors.front().second.ignored)
                        doors.erase(doors.begin());
                    if (doors.size() > 1)
                        compareDoors(report, name, what, doors);
                }
            }
        }
    }
    // The schema reaches the kinds of every part of the service.
    EXPECT_GT(tried.size(), 40u);
    EXPECT_GT(attempts, 500);
    for (const char *kind :
        { "trailers", "vendors", "carriers", "drivers", "trucks", "locations", "orders/stops" })
        EXPECT_NE(std::find(tried.begin(), tried.end(), kind), tried.end()) << kind << " was not tried";
    // The kinds whose doors still differ, each a rule one of its roads
    // keeps and the kind does not know yet: the list only shrinks. A kind
    // that differs and is not on it fails, as does one on it that no longer
    // differs.
    for (const std::string &line : report.lines)
        if (!kindDoorsOpen.count(line.substr(0, line.find(':'))))
            ADD_FAILURE() << line;
    for (const std::string &kind : kindDoorsOpen)
        EXPECT_TRUE(report.kinds.count(kind)) << kind << ": its doors agree now, take it off the open kinds";
}

} // namespace
} // namespace localserver::test
