/*
 * Gives every kind of record that has a list page some rows, for two demo companies, and completes
 * the columns those lists show. For each kind a Filler creates rows if the company has none, then
 * reads each record back and copies missing texts from the records it refers to. Values are
 * computed from the row number, so they follow a fixed pattern. Northwind's kinds are walked
 * twice, because a record can refer to a kind that is filled later; the second walk finds the rows
 * in place and only completes fields. All of it runs in one transaction behind a marker in meta.
 */
#include "demo/DemoListRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "records/kinds/ListFields.h"
#include "util/DateTimeText.h"

#include <algorithm>

#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace localserver {
namespace {

// "fuel-card-transactions" -> "Fuel card transaction": what one record of
// the kind is called.
std::string noun(const std::string &path)
{
    // For a path without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is
    // kept.
    std::string last = path.substr(path.rfind('/') + 1);
    if (last.size() > 1 && last.back() == 's')
        last.pop_back();
    for (char &c : last)
        if (c == '-')
            c = ' ';
    if (!last.empty())
        last[0] = char(std::toupper(static_cast<unsigned char>(last[0])));
    return last;
}

// Ignores case by lowering text alone, so part has to be given in lower case: "taxid" finds
// "taxId".
bool contains(std::string text, const char *part)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

// Cuts a comma-separated list into its parts. The last part is added after the loop, so the result
// has at least one entry even for an empty text, and value can divide by its size.
std::vector<std::string> split(const char *codes)
{
    std::vector<std::string> out;
    std::string part;
    for (const char *c = codes; *c; ++c) {
        if (*c == ',') {
            out.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    out.push_back(part);
    return out;
}

// Turns the rest of a column name into a field name: "UnitNumber" becomes "unitNumber".
std::string lowerFirst(std::string text)
{
    if (!text.empty())
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Null and the empty string are the two empty values; false and 0 count as filled.
bool nonEmpty(const nlohmann::json &value)
{
    return !value.is_null() && !(value.is_string() && value.get<std::string>().empty());
}

// Where the company's demo records are: its own neighbourhood of Chicago.
constexpr const char *places[] = { "Lakeshore", "Prairie", "Midway", "Riverside", "Harbor", "Summit" };
// Shares its index with places, so it needs at least as many entries; both have six.
constexpr const char *streets[]
    = { "1200 W Lake St", "455 N Halsted St", "3100 S Pulaski Rd", "87 E Wacker Dr", "2250 W Ogden Ave",
          "610 S Canal St" };

// Fills the lists of one company. The company's values are taken once in the constructor, so all
// rows are dated from the same day, and records read through references stay cached for the
// object's lifetime.
class Filler
{
public:
    Filler(RecordStore &store, CompanyContext &companies, std::string tenantId)
        : m_store(store)
        , m_values(companies.of(tenantId))
        , m_tenantId(std::move(tenantId))
    { }

    void fill(const ListKind &list, int rows)
    {
        const RecordKind *kind = m_store.kinds().find(list.path);
        if (kind && kind->isView()) {
            // Its fields are stored with the records of its source.
            kind = m_store.kinds().find(kind->source);
            // Zero rows turns off creation, so only the second half of fill runs, completing
            // fields on the records the source already has.
            rows = 0;
        }
        // A view over records kept under other records ("movements") fills nothing.
        if (kind && kind->isView())
            return;
        if (!kind || kind->singleton)
            return;
        const ListScope scope { kind, m_tenantId, {}, 0 };
        std::vector<std::int64_t> ids = existing(*kind);
        // A kind the other demo sets filled keeps their rows; the store
        // writes the change log itself, and the work orders set (seeded
        // later) writes the shop's work orders and services.
        if (!ids.empty() || kind->path == "changes-logs" || kind->path == "work-orders" || kind->path == "services")
            rows = 0;
        // rows is above zero here only when ids is empty, so n counts from 0 to rows - 1. The new
        // ids join the list and get their missing fields in the same call.
        for (int n = int(ids.size()); n < rows; ++n)
            ids.push_back(m_store.create(scope, created(*kind, list, n), m_values.list()));
        // The fields only lists show, and the listed fields every record
        // leaves empty, take what the records they name say (a customer's
        // name, the pickup location's city); a field nothing tells stays empty.
        std::set<std::string> empty;
        // Worked out once, before the updates: filling the first record would make allEmpty false
        // and leave the field empty in the others.
        for (const ListField &field : list.fields)
            if (const FieldSpec *spec = kind->field(field.name);
                spec && !spec->listed && allEmpty(*kind, *spec))
                empty.insert(spec->name);
        // A record for which nothing was found is not written at all.
        for (const std::int64_t id : ids) {
            const nlohmann::json missing = derived(*kind, list, id, empty);
            if (!missing.empty())
                m_store.update(scope, id, missing, m_values.list());
        }
    }

private:
    std::vector<std::int64_t> existing(const RecordKind &kind)
    {
        auto statement = m_store.database().prepare(
            "SELECT id FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 ORDER BY id");
        statement.bind(1, m_tenantId);
        std::vector<std::int64_t> ids;
        while (statement.step())
            ids.push_back(statement.integer(0));
        return ids;
    }

    // A company without rows of the kind counts as all empty. The test is for NULL, so a stored
    // empty string makes the field count as used, although nonEmpty would call it empty.
    bool allEmpty(const RecordKind &kind, const FieldSpec &spec)
    {
        auto statement = m_store.database().prepare("SELECT 1 FROM \"" + kind.table()
            + "\" WHERE tenant_id = ?1 AND \"" + spec.name + "\" IS NOT NULL LIMIT 1");
        statement.bind(1, m_tenantId);
        return !statement.step();
    }

    // A new record of a kind no other demo set fills: its required fields,
    // its name and its tax id (the vendor and company pages save no record
    // without one), each with a value of the kind it names (a phone number,
    // a ZIP code, a name); a required reference and the company it belongs
    // to name the company's first record of that kind.
    nlohmann::json created(const RecordKind &kind, const ListKind &list, int n) const
    {
        nlohmann::json out = nlohmann::json::object();
        for (const FieldSpec &spec : kind.fields) {
            if (spec.internal)
                continue;
            // The missing first letter lets the test match both "companyId" and
            // "invoicingCompanyId". Such a field is filled even when it is not required, and left
            // out when the company has no companies record. Keys that belong to a relation are
            // left to the branch below.
            if (spec.type == FieldType::Integer && spec.name.ends_with("ompanyId") && !isRelationKey(kind, spec.name)) {
                if (const std::int64_t id = first("companies"))
                    out[spec.name] = id;
                continue;
            }
            if (!spec.required && spec.name != "name" && spec.name != "taxId")
                continue;
            // With no record to point to, the key is left out of the new record rather than set to
            // 0.
            if (isRelationKey(kind, spec.name)) {
                if (const std::int64_t id = firstRelated(kind, spec.name))
                    out[spec.name] = id;
                continue;
            }
            const char *codes = nullptr;
            // The codes come from the list's description of the field; a field the list does not
            // show, or shows without codes, keeps a null pointer and gets a made-up text.
            for (const ListField &field : list.fields)
                if (spec.name == field.name)
                    codes = field.codes;
            out[spec.name] = value(kind, spec, codes, n);
        }
        return out;
    }

    // The listed text fields of a stored record that are empty and that one
    // of its references tells: "customerName" the customer's name,
    // "pickupCity" the city of the pickup location, "truckUnitNumber" the
    // truck's unit number.
    nlohmann::json derived(
        const RecordKind &kind, const ListKind &list, std::int64_t id, const std::set<std::string> &empty)
    {
        nlohmann::json out = nlohmann::json::object();
        const auto record = m_store.read({ &kind, m_tenantId, {}, 0 }, id, m_values.list());
        if (!record)
            return out;
        for (const ListField &field : list.fields) {
            const FieldSpec *spec = kind.field(field.name);
            // A field passes only if it is a text, is either marked listed or empty in all the
            // company's records, and has no value in this record. Texts already stored are
            // therefore not overwritten.
            if (!spec || spec->internal || spec->type != FieldType::Text
                || (!spec->listed && !empty.count(spec->name)) || nonEmpty(record->value(spec->name, nlohmann::json())))
                continue;
            // A referenced record is asked first and the record's own fields second. Both helpers
            // return a JSON null when they find nothing, which the string tests here filter out.
            nlohmann::json value = fromReference(kind, *record, spec->name);
            if (!value.is_string())
                value = fromOwnField(*record, spec->name);
            if (value.is_string() && !value.get<std::string>().empty())
                out[spec->name] = value;
        }
        return out;
    }

    // Splits the column name into a reference and a field of the record it points to. With the key
    // "truckId", "truckUnitNumber" matches the stem "truck" and reads "unitNumber" from that
    // truck.
    nlohmann::json fromReference(const RecordKind &kind, const nlohmann::json &record, const std::string &name)
    {
        for (const RelationSpec &relation : kind.relations) {
            if (relation.many)
                continue;
            const nlohmann::json key = record.value(relation.key, nlohmann::json());
            if (!key.is_number_integer() || key.get<std::int64_t>() <= 0)
                continue;
            // The relation's name, its key without "Id" and the key's other names.
            std::vector<std::string> stems { relation.name };
            if (relation.key.size() > 2 && relation.key.ends_with("Id"))
                stems.push_back(relation.key.substr(0, relation.key.size() - 2));
            for (const AliasSpec &alias : kind.aliases)
                if (alias.field == relation.key && alias.name.ends_with("Id"))
                    stems.push_back(alias.name.substr(0, alias.name.size() - 2));
            for (const std::string &stem : stems) {
                // The letter after the stem must be a capital, so that the stem "truck" matches
                // "truckName" but not "truckingName". A name equal to the stem matches too and
                // asks for the record's name.
                if (name != stem
                    && !(name.size() > stem.size() && name.starts_with(stem)
                        && std::isupper(static_cast<unsigned char>(name[stem.size()]))))
                    continue;
                // When the record cannot be read, the remaining stems of this relation are
                // skipped, as they share the same key, and the next relation is tried.
                const nlohmann::json *other = related(relation, key.get<std::int64_t>());
                if (!other)
                    break;
                const std::string part = name == stem ? "name" : lowerFirst(name.substr(stem.size()));
                std::vector<std::string> candidates { part };
                // Kinds keep their name in different fields, so these are tried in order and the
                // first filled text wins. A person with only a first and a last name is handled
                // after the loop.
                if (part == "name")
                    candidates.insert(candidates.end(), { "fullName", "companyName", "unitNumber" });
                for (const std::string &candidate : candidates)
                    if (const auto found = other->find(candidate);
                        found != other->end() && found->is_string() && !found->get<std::string>().empty())
                        return *found;
                if (part == "name" && other->contains("firstName"))
                    return other->value("firstName", std::string()) + " " + other->value("lastName", std::string());
                // The first stem that matches a readable record decides; if that record has no
                // such text, later relations are not tried.
                return nullptr;
            }
        }
        return nullptr;
    }

    // A listed code the record keeps under another name: "actionId" is the
    // change's "Action".
    static nlohmann::json fromOwnField(const nlohmann::json &record, const std::string &name)
    {
        if (name.size() <= 2 || !(name.ends_with("Id") || name.ends_with("ID")))
            return nullptr;
        const std::string stem = name.substr(0, name.size() - 2);
        // The lengths are compared before std::equal, which gets no end for the second range and
        // would otherwise run past a shorter key.
        for (auto field = record.begin(); field != record.end(); ++field)
            if (field.key() != name && field.key().size() == stem.size()
                && std::equal(stem.begin(), stem.end(), field.key().begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                   })
                && field->is_string())
                return *field;
        return nullptr;
    }

    // Reads a referenced record once and answers later requests from m_related. A failed read is
    // cached as an empty optional, so it is not repeated either. The pointer stays valid while
    // other records are added, because std::map does not move its entries.
    const nlohmann::json *related(const RelationSpec &relation, std::int64_t id)
    {
        const std::string key = relation.kind + "/" + std::to_string(id);
        if (const auto found = m_related.find(key); found != m_related.end())
            return found->second ? &*found->second : nullptr;
        const RecordKind *other = m_store.kinds().find(relation.kind);
        std::optional<nlohmann::json> record;
        // Owned and singleton kinds are not read, since the scope built here names no parent; they
        // end up cached as absent.
        if (other && !other->owned && !other->singleton)
            record = m_store.read({ other, m_tenantId, {}, 0 }, id, m_values.list());
        const auto &stored = m_related[key] = std::move(record);
        return stored ? &*stored : nullptr;
    }

    // Finds which kind a to-one key points to and returns the id of its first record, or 0 when no
    // relation uses the key or the kind has no record to offer.
    std::int64_t firstRelated(const RecordKind &kind, const std::string &key) const
    {
        for (const RelationSpec &relation : kind.relations)
            if (!relation.many && relation.key == key)
                return first(relation.kind);
        return 0;
    }

    // The id of the company's first record of a kind; 0 for none.
    std::int64_t first(const std::string &path) const
    {
        const RecordKind *other = m_store.kinds().find(path);
        if (!other || other->owned)
            return 0;
        auto statement = m_store.database().prepare(
            "SELECT id FROM \"" + other->table() + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
        statement.bind(1, m_tenantId);
        return statement.step() ? statement.integer(0) : 0;
    }

    // Only to-one relations count, as a relation to many has no single id to store.
    static bool isRelationKey(const RecordKind &kind, const std::string &name)
    {
        return std::any_of(kind.relations.begin(), kind.relations.end(),
            [&](const RelationSpec &r) { return !r.many && r.key == name; });
    }

    // Makes the value of a field for row n, by type first and for texts by what the field's name
    // contains. Row 2 gets the integer 3, the number 151.0 and the date two days before today.
    nlohmann::json value(const RecordKind &kind, const FieldSpec &spec, const char *codes, int n) const
    {
        switch (spec.type) {
        case FieldType::Integer:
            return n + 1;
        case FieldType::Number:
            return 100.0 + 25.5 * n;
        case FieldType::Bool:
            return false;
        case FieldType::Date:
            return day(n);
        case FieldType::DateTime:
            return day(n) + "T14:30:00Z";
        case FieldType::Json:
            return nullptr;
        case FieldType::Text:
        case FieldType::Secret:
            break;
        }
        // Rows take the codes in turn: with three codes, row 4 gets the one at index 1. This comes
        // before the name tests, so a coded field gets one of its own codes even if its name
        // contains "state" or "number".
        if (codes) {
            const auto all = split(codes);
            return all[std::size_t(n) % all.size()];
        }
        const std::string &name = spec.name;
        const std::size_t place = std::size_t(n) % std::size(places);
        // The six places repeat from row 6 on, so the row's number is added to keep the names
        // apart: row 0 is "Lakeshore Fuel card", row 6 "Lakeshore Fuel card 7".
        std::string suffix = n < int(std::size(places)) ? "" : " " + std::to_string(n + 1);
        // The order of these tests matters, as a name can contain several of the words:
        // "phoneNumber" has to be caught before "number", "emailAddress" before "address" and
        // "zipCode" before "code".
        if (contains(name, "phone") || contains(name, "fax")) {
            // The line number runs from 101 to 999 and is padded to four digits, so row 0 ends in
            // 0101 and row 899 starts over.
            const std::string line = std::to_string(101 + n % 899);
            return "+1312555" + std::string(4 - line.size(), '0') + line;
        }
        if (contains(name, "email")) {
            std::string local;
            for (const char c : noun(kind.path))
                if (std::isalnum(static_cast<unsigned char>(c)))
                    local += char(std::tolower(static_cast<unsigned char>(c)));
            return local + std::to_string(n + 1) + "@" + m_tenantId + ".example.com";
        }
        // The row number is padded to four digits and followed by a 0, so row 0 gets "36-4100010".
        if (contains(name, "taxid"))
            return "36-41" + std::string(4 - std::to_string(n + 1).size(), '0') + std::to_string(n + 1) + "0";
        if (contains(name, "zip"))
            return "60607";
        if (contains(name, "state"))
            return "IL";
        if (contains(name, "country") || contains(name, "nation"))
            return "USA";
        if (contains(name, "city"))
            return "Chicago";
        if (contains(name, "address"))
            return std::string(streets[place]);
        if (contains(name, "color"))
            return "#1e88e5";
        if (contains(name, "number") || contains(name, "code")) {
            // The first two letters of the kind's name in capitals, then a number from 1001: the
            // first of the "fuel-cards" is "FU-1001".
            std::string prefix;
            for (const char c : noun(kind.path))
                if (std::isalpha(static_cast<unsigned char>(c)) && prefix.size() < 2)
                    prefix += char(std::toupper(static_cast<unsigned char>(c)));
            return prefix + "-" + std::to_string(1001 + n);
        }
        return std::string(places[place]) + " " + noun(kind.path) + suffix;
    }

    // The date a number of days before the company's today. The parsed time is in milliseconds,
    // and 86400000 of them make a day, so the division gives whole days to count back from.
    std::string day(int days) const
    {
        const auto today = datetime::parseDateTime(m_values.today, 0);
        return datetime::civilFromDays(*today / 86400000 - days);
    }

    RecordStore &m_store;
    // Has to stay declared before m_tenantId: members are initialised in declaration order, and
    // the constructor reads tenantId for this one before moving it into the other.
    CompanyContext::Values m_values;
    std::string m_tenantId;
    std::map<std::string, std::optional<nlohmann::json>> m_related;
};

// Both walks over Northwind's lists use this test. If the second did not, fill would find no
// tenders there and create the rows the first walk left out.
bool northwindOwnsRecords(std::string_view path)
{
    return path != "edi-tenders";
}

} // namespace

bool DemoListRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Ends the lambda only; seeded stays false, and no Filler is built.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-list-records'").step())
            return;
        Filler north(store, companies, "northwind");
        Filler blue(store, companies, "bluecanyon");
        for (const ListKind &list : listKinds()) {
            // Northwind's tenders are those its partners sent (seeded later).
            if (northwindOwnsRecords(list.path))
                north.fill(list, northwindRows);
            // Blue Canyon keeps no fuel cards of its own: tests page through
            // the cards they give it.
            if (std::string_view(list.path) != "fuel-cards")
                blue.fill(list, blueCanyonRows);
        }
        // References to kinds filled after the one that holds them.
        for (const ListKind &list : listKinds())
            if (northwindOwnsRecords(list.path))
                north.fill(list, northwindRows);
        // Stored in the same transaction as the rows, after both companies are done, so the marker
        // stands for the complete set.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-list-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
