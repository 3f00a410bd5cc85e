/*
 * Copies into the records of the two demo companies text values that another record or field
 * already holds. For every list kind, ListValues finds the stored kind behind it, notes which
 * unlisted fields are still null throughout, and walks the company's records. Each record's gaps
 * are looked up first through its relations and then among its own fields, and what is found is
 * saved in one update. The work and its marker row in meta share one transaction, so a second run
 * finds the marker and changes nothing.
 */
#include "demo/DemoListValues.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "records/kinds/ListFields.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace localserver {
namespace {

// Turns what follows a stem into a field name: "UnitNumber" becomes "unitNumber". An empty text
// comes back unchanged.
std::string lowerFirst(std::string text)
{
    if (!text.empty())
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Only null and "" count as empty; 0, false and an empty array are values.
bool nonEmpty(const nlohmann::json &value)
{
    return !value.is_null() && !(value.is_string() && value.get<std::string>().empty());
}

// Fills a company's records' list values.
class ListValues
{
public:
    ListValues(RecordStore &store, CompanyContext &companies, std::string tenantId)
        : m_store(store)
        , m_values(companies.of(tenantId))
        , m_tenantId(std::move(tenantId))
    { }

    void fill(const ListKind &list)
    {
        const RecordKind *kind = m_store.kinds().find(list.path);
        // A view's fields are stored with the records of its source; a view
        // over records kept under other records ("movements") fills nothing.
        if (kind && kind->isView()) {
            kind = m_store.kinds().find(kind->source);
            if (kind && (kind->owned || kind->isView()))
                return;
        }
        if (!kind || kind->singleton)
            return;
        const ListScope scope { kind, m_tenantId, {}, 0 };
        // The fields only lists show, and the listed fields every record
        // leaves empty, take what the records they name say (a customer's
        // name, the pickup location's city); a field nothing tells stays empty.
        std::set<std::string> empty;
        // Decided once, before the first update: filling one record makes the column non-null, so
        // a check made per record would stop after the first. An unlisted field with a value in
        // some record is left out for the whole company; a listed one is judged record by record
        // in derived().
        for (const ListField &field : list.fields)
            if (const FieldSpec *spec = kind->field(field.name);
                spec && !spec->listed && allEmpty(*kind, *spec))
                empty.insert(spec->name);
        for (const std::int64_t id : existing(*kind)) {
            const nlohmann::json missing = derived(*kind, list, id, empty);
            if (!missing.empty())
                m_store.update(scope, id, missing, m_values.list());
        }
    }

private:
    std::vector<std::int64_t> existing(const RecordKind &kind)
    {
        // The ids are read to the end before fill() updates a record, so no open query runs over
        // the table being changed.
        auto statement = m_store.database().prepare(
            "SELECT id FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 ORDER BY id");
        statement.bind(1, m_tenantId);
        std::vector<std::int64_t> ids;
        while (statement.step())
            ids.push_back(statement.integer(0));
        return ids;
    }

    bool allEmpty(const RecordKind &kind, const FieldSpec &spec)
    {
        // One row with a value settles it, hence LIMIT 1. The test is for NULL, so a stored ""
        // counts as a value here, unlike in nonEmpty(). With no rows for the company the answer is
        // true.
        auto statement = m_store.database().prepare("SELECT 1 FROM \"" + kind.table()
            + "\" WHERE tenant_id = ?1 AND \"" + spec.name + "\" IS NOT NULL LIMIT 1");
        statement.bind(1, m_tenantId);
        return !statement.step();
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
            // Lets through only text fields that are not internal, are listed or in `empty`, and
            // hold nothing in this record, so a stored value is not overwritten.
            const FieldSpec *spec = kind.field(field.name);
            if (!spec || spec->internal || spec->type != FieldType::Text
                || (!spec->listed && !empty.count(spec->name)) || nonEmpty(record->value(spec->name, nlohmann::json())))
                continue;
            nlohmann::json value = fromReference(kind, *record, spec->name);
            if (!value.is_string())
                value = fromOwnField(*record, spec->name);
            if (value.is_string() && !value.get<std::string>().empty())
                out[spec->name] = value;
        }
        return out;
    }

    nlohmann::json fromReference(const RecordKind &kind, const nlohmann::json &record, const std::string &name)
    {
        // Relations are tried in their order; the first whose stem fits the name and whose record
        // can be read decides. For "truckUnitNumber" and the stem "truck", the rest "UnitNumber"
        // becomes "unitNumber", which is read from the truck.
        for (const RelationSpec &relation : kind.relations) {
            if (relation.many)
                continue;
            const nlohmann::json key = record.value(relation.key, nlohmann::json());
            if (!key.is_number_integer() || key.get<std::int64_t>() <= 0)
                continue;
            // The relation's name, its key without "Id" and the key's other names.
            std::vector<std::string> stems { relation.name };
            // "customerId" gives the stem "customer". The length check keeps a key of just "Id"
            // from giving an empty stem, which would fit any name that starts with a capital.
            if (relation.key.size() > 2 && relation.key.ends_with("Id"))
                stems.push_back(relation.key.substr(0, relation.key.size() - 2));
            for (const AliasSpec &alias : kind.aliases)
                if (alias.field == relation.key && alias.name.ends_with("Id"))
                    stems.push_back(alias.name.substr(0, alias.name.size() - 2));
            for (const std::string &stem : stems) {
                // Either the whole name is the stem or a capital follows it: "truck" fits
                // "truckName" but not "truckerName".
                if (name != stem
                    && !(name.size() > stem.size() && name.starts_with(stem)
                        && std::isupper(static_cast<unsigned char>(name[stem.size()]))))
                    continue;
                const nlohmann::json *other = related(relation, key.get<std::int64_t>());
                // The relation's other stems lead to the same unreadable record, so the search
                // goes on with the next relation.
                if (!other)
                    break;
                const std::string part = name == stem ? "name" : lowerFirst(name.substr(stem.size()));
                std::vector<std::string> candidates { part };
                if (part == "name")
                    candidates.insert(candidates.end(), { "fullName", "companyName", "unitNumber" });
                for (const std::string &candidate : candidates)
                    if (const auto found = other->find(candidate);
                        found != other->end() && found->is_string() && !found->get<std::string>().empty())
                        return *found;
                if (part == "name" && other->contains("firstName"))
                    return other->value("firstName", std::string()) + " " + other->value("lastName", std::string());
                // Ends the search without trying later relations; derived() then turns to
                // fromOwnField().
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
        // Compares whole keys without regard to case and passes over values that are not strings;
        // the first match is returned.
        for (auto field = record.begin(); field != record.end(); ++field)
            if (field.key() != name && field.key().size() == stem.size()
                && std::equal(stem.begin(), stem.end(), field.key().begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                   })
                && field->is_string())
                return *field;
        return nullptr;
    }

    const nlohmann::json *related(const RelationSpec &relation, std::int64_t id)
    {
        const std::string key = relation.kind + "/" + std::to_string(id);
        if (const auto found = m_related.find(key); found != m_related.end())
            return found->second ? &*found->second : nullptr;
        const RecordKind *other = m_store.kinds().find(relation.kind);
        std::optional<nlohmann::json> record;
        if (other && !other->owned && !other->singleton)
            record = m_store.read({ other, m_tenantId, {}, 0 }, id, m_values.list());
        // A record that could not be read is cached as an empty optional and not looked up again.
        // The returned pointer stays valid while more records are cached, because std::map does
        // not move its elements on insertion.
        const auto &stored = m_related[key] = std::move(record);
        return stored ? &*stored : nullptr;
    }

    RecordStore &m_store;
    // Must stay declared before m_tenantId: members are initialized in this order, and
    // companies.of(tenantId) has to read the argument before it is moved from.
    CompanyContext::Values m_values;
    std::string m_tenantId;
    std::map<std::string, std::optional<nlohmann::json>> m_related;
};

} // namespace

bool DemoListValues::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // The key of the set that wrote these values beside filler rows once.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-list-records'").step())
            return;
        // A new ListValues for each company keeps the caches apart, as their keys hold only the
        // kind and the id.
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            ListValues values(store, companies, tenant);
            for (const ListKind &list : listKinds())
                values.fill(list);
        }
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-list-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
