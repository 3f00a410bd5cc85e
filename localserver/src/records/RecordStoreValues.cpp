// A body's values as the row stores them, and the records they name.
#include "records/RecordStore.h"

#include "auth/EmailAddress.h"
#include "http/HttpError.h"
#include "mail/OutgoingMail.h"
#include "records/KindRegistry.h"
#include "records/ScopeSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace localserver {
namespace {

// The ids a stored value of an id field names: one for a number or a
// number's text, each of a JSON list's ids or objects with an "id" (or
// their texts); none for null, 0 or a value that is no id.
std::vector<std::int64_t> recordStoreNamedIds(const SqlValue &value)
{
    // Any input that is no id ends as 0, which is erased below. An object without an "id" gives
    // null and so 0. A text counts only when all of it is a number: "12" gives 12, while "12a" and
    // " 12" give 0.
    const auto idOf = [](const nlohmann::json &item) -> std::int64_t {
        const nlohmann::json &id = item.is_object() ? item.value("id", nlohmann::json()) : item;
        if (id.is_number_integer())
            return id.get<std::int64_t>();
        if (id.is_string()) {
            const std::string &text = id.get_ref<const std::string &>();
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size())
                return number;
        }
        return 0;
    };
    std::vector<std::int64_t> ids;
    // Null and floating-point values match neither branch, so they name nothing.
    if (const auto *number = std::get_if<std::int64_t>(&value))
        ids.push_back(*number);
    else if (const auto *text = std::get_if<std::string>(&value)) {
        // With exceptions off, a text that is no JSON comes back discarded and is tried as a plain
        // number. "[3,{\"id\":4},\"5\"]" gives 3, 4 and 5. "007" is no JSON number, so it takes
        // the last branch and gives 7.
        const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_array()) {
            for (const nlohmann::json &item : parsed)
                ids.push_back(idOf(item));
        } else if (!parsed.is_discarded())
            ids.push_back(idOf(parsed));
        else
            ids.push_back(idOf(nlohmann::json(*text)));
    }
    std::erase(ids, 0);
    return ids;
}

} // namespace

// Turns a body into pairs of field name and stored value, throwing at the first field it refuses.
// When not creating, a field absent from the body gives no pair. When creating, a second pass asks
// for the required fields and fills in defaults.
std::vector<std::pair<std::string, SqlValue>> RecordStore::values(
    const RecordKind &kind, const nlohmann::json &body, const ListContext &context, bool creating)
{
    if (!body.is_object())
        throw HttpError::badRequest("A record must be a JSON object.");
    std::vector<std::pair<std::string, SqlValue>> out;
    // Looks only at pairs already stored. A credential sent as the marker leaves no pair, so on
    // creating it counts as absent in the second pass below.
    auto given = [&](const std::string &name) {
        return std::any_of(out.begin(), out.end(), [&](const auto &v) { return v.first == name; });
    };
    for (const auto &[written, value] : body.items()) {
        // The read-only test applies only to names written directly. A name written as an alias
        // goes on to the field lookup under the field it stands for.
        const AliasSpec *alias = kind.alias(written);
        const std::string &key = alias ? alias->field : written;
        if (!alias && (key == "id" || kind.relation(key) || kind.computedField(key)))
            continue; // read-only: the id, embedded relations, computed fields
        if (key == "extraData" && !kind.field(key))
            continue; // what a route's read adds beside the kind's fields (its counts), sent back

        // JSON objects iterate in key order here, so the first is the first by name, not by its
        // place in the request. The later value is dropped before anything checks it.
        if (given(key))
            continue; // a field written under two names keeps the first
        const FieldSpec *field = kind.field(key);
        // An internal field gets the same answer as one that does not exist.
        if (!field || field->internal)
            throw HttpError::badRequest("Unknown field \"" + key + "\" for " + kind.path + ".");
        // This has to come before the conversion, or the marker itself would be stored as the new
        // credential.
        if (field->isCredential() && value.is_string()
            && value.get_ref<const std::string &>() == credentialMarker)
            continue; // the marker a list or a read answered: the stored value stays
        // An empty text counts as missing too, since all_of holds for no characters. 0 and false
        // are values and pass. The unsigned char parameter matters because isspace is undefined
        // for negative values.
        if (field->required
            && (value.is_null()
                || (value.is_string()
                    && std::all_of(value.get_ref<const std::string &>().begin(),
                        value.get_ref<const std::string &>().end(),
                        [](unsigned char c) { return std::isspace(c); }))))
            throw HttpError::badRequest("The field \"" + key + "\" is required.");
        SqlValue stored = context.codec.toStored(key, field->type, value);
        // What an address field holds may reach a mail's head.
        if (value.is_string() && outgoingmail::isAddressField(key)
            && emailaddress::hasControlCharacter(value.get_ref<const std::string &>()))
            throw HttpError::badRequest("The e-mail address in \"" + key
                + "\" may not hold a line break or another control character.");
        out.emplace_back(key, std::move(stored));
    }
    // The required test comes before the default, so a required field must be sent even if its
    // kind gives a default. A field with neither stays out of the result.
    if (creating) {
        for (const FieldSpec &f : kind.fields) {
            if (f.internal || given(f.name))
                continue;
            if (f.required)
                throw HttpError::badRequest("The field \"" + f.name + "\" is required.");
            if (f.defaultValue.is_null())
                continue;
            // "now()" stands for the company's today (a record's creation date).
            const bool today = f.type == FieldType::Date && f.defaultValue == todayDefault;
            // A default goes through the same conversion as a sent value, so both are stored in
            // one form. Only a Date field has "now()" replaced by today.
            out.emplace_back(f.name,
                context.codec.toStored(
                    f.name, f.type, today ? nlohmann::json(context.today) : f.defaultValue));
        }
    }
    return out;
}

// Refuses a write that names records outside the scope's company. The first loop covers id fields
// and acts only for a user's write; the second covers to-one relations and runs for every write.
// An id of 0 means there is no stored record to compare with.
void RecordStore::checkReferences(const ListScope &scope,
    const std::vector<std::pair<std::string, SqlValue>> &values, bool byUser, std::int64_t id)
{
    // The kind's id fields: a user's write names in them only records of
    // its own company, save those the record holds already.
    for (const auto &[name, value] : values) {
        const FieldSpec *field = byUser ? scope.kind->field(name) : nullptr;
        if (!field || field->names.empty() || field->names == outsideIds)
            continue;
        std::vector<std::int64_t> named = recordStoreNamedIds(value);
        if (named.empty())
            continue;
        // Ids the record already holds are dropped from the check, so an unchanged reference
        // cannot block a write. With 3 and 4 stored and 3, 4 and 9 sent, only 9 is looked up.
        if (id) {
            auto stored = prepared(
                m_db, scopesql::recordCondition("SELECT " + quotedName(field->name) + " FROM ", scope, id));
            if (stored.step() && !stored.isNull(0)) {
                // An id list is stored as text and a single id may be an integer, so the column's
                // own type picks the form that recordStoreNamedIds reads.
                const SqlValue held = stored.columnType(0) == SQLITE_INTEGER ? SqlValue(stored.integer(0))
                                                                             : SqlValue(stored.text(0));
                for (std::int64_t kept : recordStoreNamedIds(held))
                    std::erase(named, kept);
            }
        }
        std::string kinds = field->names;
        // One id that is found in none of the kinds refuses the whole write.
        for (const std::int64_t one : named) {
            bool found = false;
            std::string first;
            // Tries the names between the bars until one has the record. For "a|bc" the first turn
            // takes "a" and moves to 2; the next finds no bar, so min gives the size, 4, and "bc"
            // is taken; at becomes 5 and the loop ends. Unknown names are passed over.
            for (std::size_t at = 0; at <= kinds.size() && !found;) {
                const std::size_t bar = std::min(kinds.find('|', at), kinds.size());
                const RecordKind *other = m_kinds.findNamed(kinds.substr(at, bar - at));
                if (other && first.empty())
                    first = other->path;
                // An owned kind's records of any owner in the company.
                found = other && exists({ other, scope.tenantId, {}, 0 }, one);
                at = bar + 1;
            }
            if (!found)
                throw HttpError::badRequest("The field \"" + field->name + "\" names no "
                    + (first.empty() ? kinds : first) + " record of this company.");
        }
    }
    // Only null passes unchecked here: a 0 is looked up like any other id. The value must be
    // stored as an integer, because std::get throws on another alternative.
    for (const RelationSpec &relation : scope.kind->relations) {
        if (relation.many)
            continue;
        const auto it = std::find_if(
            values.begin(), values.end(), [&](const auto &v) { return v.first == relation.key; });
        if (it == values.end() || std::holds_alternative<std::nullptr_t>(it->second))
            continue;
        const RecordKind &other = m_kinds.get(relation.kind);
        if (!exists({ &other, scope.tenantId, {}, 0 }, std::get<std::int64_t>(it->second)))
            throw HttpError::badRequest(
                "The field \"" + relation.key + "\" names no " + other.path + " record of this company.");
    }
}

// Finds the record in the scope that has the same natural key as the values. All key fields must
// be among the values; if one is absent, or the kind has no such key, there is no match.
std::optional<std::int64_t> RecordStore::naturalMatch(
    const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values)
{
    const RecordKind &kind = *scope.kind;
    if (kind.naturalKey.empty())
        return std::nullopt;
    SqlFragment sql;
    sql.append("SELECT id FROM " + quotedName(kind.table())).append(scopesql::scopeCondition(scope));
    for (const std::string &name : kind.naturalKey) {
        const auto it
            = std::find_if(values.begin(), values.end(), [&](const auto &v) { return v.first == name; });
        if (it == values.end())
            return std::nullopt;
        // IS also matches a null value with a NULL column, which = never does. Text and value are
        // added together, so the order of the values stays that of the "?" marks.
        sql.append(" AND " + quotedName(name) + " IS ").value(it->second);
    }
    auto statement = prepared(m_db, sql);
    // If several rows match, the first one SQLite returns is taken.
    if (statement.step())
        return statement.integer(0);
    return std::nullopt;
}

} // namespace localserver
