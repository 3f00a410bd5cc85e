#include "gate/Gate.h"

#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordKind.h"

#include <algorithm>

namespace localserver::gate {
namespace {

constexpr int gateMaskDepth = 3; // embedded records followed into embedded records

const KindRow *gateRowOf(std::string_view name)
{
    const auto rows = kindRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const KindRow &row) { return row.kind == name; });
    return it == rows.end() ? nullptr : &*it;
}

// A value that sets nothing on a new record.
bool gateLeavesEmpty(const nlohmann::json &value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string &>().empty());
}

bool gateMasks(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, int depth)
{
    if (std::any_of(kind.fields.begin(), kind.fields.end(),
            [&](const FieldSpec &field) { return hides(caller, field); }))
        return true;
    if (depth >= gateMaskDepth)
        return false;
    for (const RelationSpec &relation : kind.relations) {
        const RecordKind *other = kinds.find(relation.kind);
        if (other && other != &kind && gateMasks(caller, kinds, *other, depth + 1))
            return true;
    }
    return false;
}

void gateMask(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, nlohmann::json &answer,
    int depth)
{
    if (answer.is_array()) {
        for (nlohmann::json &item : answer)
            gateMask(caller, kinds, kind, item, depth);
        return;
    }
    if (!answer.is_object())
        return;
    for (const FieldSpec &field : kind.fields) {
        if (!hides(caller, field))
            continue;
        answer.erase(field.name);
        for (const AliasSpec &alias : kind.aliases)
            if (alias.field == field.name)
                answer.erase(alias.name);
    }
    // A list's page: {"items": [...]} ({"data": [...]} on some paths).
    for (const char *page : { "items", "data" }) {
        if (kind.field(page))
            continue;
        if (const auto rows = answer.find(page); rows != answer.end() && rows->is_array())
            gateMask(caller, kinds, kind, *rows, depth);
    }
    if (depth >= gateMaskDepth)
        return;
    for (const RelationSpec &relation : kind.relations) {
        const auto embedded = answer.find(relation.name);
        if (embedded == answer.end())
            continue;
        if (const RecordKind *other = kinds.find(relation.kind))
            gateMask(caller, kinds, *other, *embedded, depth + 1);
    }
}

} // namespace

std::optional<KindRights> kindRights(std::string_view kind, std::string_view ownerKind)
{
    if (ownerKind.empty()) {
        const KindRow *row = gateRowOf(kind);
        if (!row)
            return std::nullopt;
        return KindRights { row->add, row->edit, row->remove };
    }
    const std::string owned = std::string(ownerKind) + "/" + std::string(kind);
    if (const KindRow *row = gateRowOf(owned))
        return KindRights { row->add, row->edit, row->remove };
    // Files, photos and comments change their record: its edit right (the
    // tab of a record the user may not edit is read-only).
    if (kind == "files" || kind == "photos" || kind == "comments") {
        const KindRow *owner = gateRowOf(ownerKind);
        const int edit = owner ? owner->edit : 0;
        return KindRights { edit, edit, edit };
    }
    // What else a record owns has routes that check rights of their own.
    return KindRights {};
}

void requireWrite(const Caller &caller, const RecordKind &kind, const std::string &ownerKind, Action action)
{
    const auto rights = kindRights(kind.path, ownerKind);
    const std::string name = ownerKind.empty() ? kind.path : ownerKind + "/" + kind.path;
    if (!rights)
        throw HttpError::forbidden("The records of " + name + " declare no rights.");
    const int needed = action == Action::Add ? rights->add : action == Action::Edit ? rights->edit : rights->remove;
    if (needed == serviceOnly)
        throw HttpError::forbidden("The records of " + name + " are written by the service alone.");
    if (caller.holds(needed))
        return;
    if (needed == administratorOnly)
        throw HttpError::forbidden("Only an administrator may change the company's settings.");
    // The sentence the program shows for every refused write.
    throw HttpError::forbidden("You do not have permission to perform the action");
}

void requireFieldWrites(
    const Caller &caller, const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored)
{
    if (caller.everything() || !body.is_object())
        return;
    for (const auto &[name, value] : body.items()) {
        const FieldSpec *field = kind.field(name);
        if (!field)
            if (const AliasSpec *alias = kind.alias(name))
                field = kind.field(alias->field);
        if (!field || field->writeRights.empty())
            continue;
        if (std::all_of(field->writeRights.begin(), field->writeRights.end(),
                [&](int right) { return caller.holds(right); }))
            continue;
        // What the client sends back as it read it changes nothing.
        if (stored.is_object() ? stored.contains(field->name) && stored[field->name] == value
                               : gateLeavesEmpty(value))
            continue;
        throw HttpError::forbidden(
            "You have no right to change the field \"" + name + "\" of " + kind.path + ".");
    }
}

bool hides(const Caller &caller, const FieldSpec &field)
{
    return field.readRight != 0 && !caller.holds(field.readRight);
}

bool masks(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind)
{
    return !caller.everything() && gateMasks(caller, kinds, kind, 0);
}

void mask(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, nlohmann::json &answer)
{
    if (!caller.everything())
        gateMask(caller, kinds, kind, answer, 0);
}

void refuseField(const std::string &name)
{
    throw HttpError::badRequest("You have no right to read the field \"" + name + "\".");
}

} // namespace localserver::gate
