#include "demo/DemoListRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "records/kinds/ListFields.h"
#include "util/DateTimeText.h"

#include <algorithm>

#include <cctype>
#include <set>
#include <string_view>

namespace localserver {
namespace {

// "pickupCity" -> "Pickup City".
std::string words(const std::string &name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 0)
            out += char(std::toupper(static_cast<unsigned char>(c)));
        else if (std::isupper(static_cast<unsigned char>(c))
            && !std::isupper(static_cast<unsigned char>(name[i - 1])))
            out += std::string(" ") + c;
        else
            out += c;
    }
    return out;
}

bool contains(std::string text, const char *part)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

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
            rows = 0;
        }
        if (!kind || kind->singleton)
            return;
        const ListScope scope { kind, m_tenantId, {}, 0 };
        std::vector<std::int64_t> ids = existing(*kind);
        // A kind the other demo sets filled keeps their rows (and tests
        // count them); the store writes the change log itself.
        if (!ids.empty() || kind->path == "changes-logs")
            rows = 0;
        for (int n = int(ids.size()); n < rows; ++n)
            ids.push_back(m_store.create(scope, record(*kind, list, n), m_values.list()));
        // Records of other demo sets get the fields only lists show, and
        // the listed fields they all leave empty.
        std::set<std::string> empty;
        for (const ListField &field : list.fields)
            if (const FieldSpec *spec = kind->field(field.name);
                spec && !spec->listed && allEmpty(*kind, *spec))
                empty.insert(spec->name);
        for (std::size_t n = 0; n < ids.size(); ++n) {
            const nlohmann::json missing = record(*kind, list, int(n), empty);
            if (!missing.empty())
                m_store.update(scope, ids[n], missing, m_values.list());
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

    bool allEmpty(const RecordKind &kind, const FieldSpec &spec)
    {
        auto statement = m_store.database().prepare("SELECT 1 FROM \"" + kind.table()
            + "\" WHERE tenant_id = ?1 AND \"" + spec.name + "\" IS NOT NULL LIMIT 1");
        statement.bind(1, m_tenantId);
        return !statement.step();
    }

    // A new record: every listed field and every required one.
    nlohmann::json record(const RecordKind &kind, const ListKind &list, int n) const
    {
        return record(kind, list, n, {}, true);
    }

    // An existing record: the fields added for the lists and those of `empty`.
    nlohmann::json record(
        const RecordKind &kind, const ListKind &list, int n, const std::set<std::string> &empty) const
    {
        return record(kind, list, n, empty, false);
    }

    nlohmann::json record(const RecordKind &kind, const ListKind &list, int n,
        const std::set<std::string> &empty, bool creating) const
    {
        nlohmann::json out = nlohmann::json::object();
        for (const ListField &field : list.fields) {
            const FieldSpec *spec = kind.field(field.name);
            if (!spec || spec->internal || (!creating && !spec->listed && !empty.count(spec->name)))
                continue;
            if (spec->name == "active" && creating)
                continue; // the default: active
            if (!spec->listed && isRelationKey(kind, spec->name)) {
                // A reference to another record: made numbers name none, so
                // an empty one names the company's first record of that kind.
                if (const std::int64_t id = creating ? 0 : firstRelated(kind, spec->name))
                    out[spec->name] = id;
                continue;
            }
            out[spec->name] = value(spec->name, spec->type, field.codes, n);
        }
        if (creating) {
            for (const FieldSpec &spec : kind.fields)
                if (spec.required && !out.contains(spec.name))
                    out[spec.name] = value(spec.name, spec.type, nullptr, n);
        }
        return out;
    }

    std::int64_t firstRelated(const RecordKind &kind, const std::string &key) const
    {
        for (const RelationSpec &relation : kind.relations) {
            if (relation.many || relation.key != key)
                continue;
            const RecordKind *other = m_store.kinds().find(relation.kind);
            if (!other || other->owned)
                return 0;
            auto statement = m_store.database().prepare(
                "SELECT id FROM \"" + other->table() + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
            statement.bind(1, m_tenantId);
            return statement.step() ? statement.integer(0) : 0;
        }
        return 0;
    }

    static bool isRelationKey(const RecordKind &kind, const std::string &name)
    {
        return std::any_of(kind.relations.begin(), kind.relations.end(),
            [&](const RelationSpec &r) { return !r.many && r.key == name; });
    }

    nlohmann::json value(const std::string &name, FieldType type, const char *codes, int n) const
    {
        switch (type) {
        case FieldType::Integer:
            return n + 1;
        case FieldType::Number:
            return 100.0 + 25.5 * n;
        case FieldType::Bool:
            return n % 2 == 0;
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
        if (codes) {
            const auto all = split(codes);
            return all[std::size_t(n) % all.size()];
        }
        const std::string number = std::to_string(n + 1);
        if (contains(name, "phone"))
            return "+1312555010" + number;
        if (contains(name, "email"))
            return "demo" + number + "@" + m_tenantId + ".example.com";
        if (contains(name, "zip"))
            return "6060" + number;
        if (contains(name, "state"))
            return "IL";
        if (contains(name, "country") || contains(name, "nation"))
            return "US";
        if (contains(name, "color"))
            return "#1e88e5";
        return words(name) + " " + number;
    }

    std::string day(int days) const
    {
        const auto today = datetime::parseDateTime(m_values.today, 0);
        return datetime::civilFromDays(*today / 86400000 - days);
    }

    RecordStore &m_store;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

} // namespace

bool DemoListRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-list-records'").step())
            return;
        Filler north(store, companies, "northwind");
        Filler blue(store, companies, "bluecanyon");
        for (const ListKind &list : listKinds()) {
            north.fill(list, northwindRows);
            // Blue Canyon keeps no fuel cards of its own: tests page through
            // the cards they give it.
            if (std::string_view(list.path) != "fuel-cards")
                blue.fill(list, blueCanyonRows);
        }
        // References to kinds filled after the one that holds them.
        for (const ListKind &list : listKinds())
            north.fill(list, northwindRows);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-list-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
