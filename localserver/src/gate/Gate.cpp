#include "gate/Gate.h"

#include "gate/ChangeStates.h"
#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordKind.h"
#include "records/RecordRoutes.h"
#include "records/ValueCodec.h"

#include <algorithm>
#include <optional>

namespace localserver::gate {
namespace {

constexpr int gateMaskDepth = 3; // embedded records followed into embedded records
// The member in which routes add to a record what its kind does not describe.
constexpr const char *gateExtraData = "extraData";

const KindRow *gateRowOf(std::string_view name)
{
    return kindRow(name);
}

// The field a body's name writes (under its own name or an alias); null for
// what no write stores (the id, relations, computed fields) and names the
// kind does not know (which the store refuses as such).
const FieldSpec *gateFieldOf(const RecordKind &kind, const std::string &name)
{
    const FieldSpec *field = kind.field(name);
    if (!field)
        if (const AliasSpec *alias = kind.alias(name))
            field = kind.field(alias->field);
    return field && !field->internal ? field : nullptr;
}

// A value as it is stored, to compare two spellings of it; nullopt for one
// the field cannot hold (which is a change, whatever is stored).
std::optional<SqlValue> gateStored(const FieldSpec &field, const nlohmann::json &value, const ValueCodec *codec)
{
    if (!codec || field.isCredential())
        return std::nullopt;
    try {
        return codec->toStored(field.name, field.type, value);
    } catch (const HttpError &) {
        return std::nullopt;
    }
}

// Whether `given` is the stored value of the field, in any spelling.
bool gateSame(const FieldSpec &field, const nlohmann::json &given, const nlohmann::json &stored, const ValueCodec *codec)
{
    if (given == stored)
        return true;
    if (field.type == FieldType::Json) {
        // A list or an object given as the text of it.
        const auto parsed = [](const nlohmann::json &v) {
            return v.is_string() ? nlohmann::json::parse(v.get_ref<const std::string &>(), nullptr, false) : v;
        };
        return parsed(given) == parsed(stored);
    }
    const auto a = gateStored(field, given, codec);
    const auto b = gateStored(field, stored, codec);
    return a && b && *a == *b;
}

// Whether a value sets nothing on a new record: the field's default, or,
// for a field without one, nothing at all (null, an empty text, list or
// object, a zero, false).
bool gateSetsNothing(const FieldSpec &field, const nlohmann::json &value, const ValueCodec *codec)
{
    if (!field.defaultValue.is_null() && field.defaultValue != todayDefault)
        return gateSame(field, value, field.defaultValue, codec);
    if (value.is_null() || (value.is_boolean() && !value.get<bool>())
        || (value.is_number() && value.get<double>() == 0.0) || (value.is_string() && value.get_ref<const std::string &>().empty())
        || ((value.is_array() || value.is_object()) && value.empty()))
        return true;
    if (const auto stored = gateStored(field, value, codec))
        return std::holds_alternative<std::nullptr_t>(*stored);
    return false;
}

// The read right of what a dotted name of the kind shows ("driver.payToOwnerId"):
// its field's own, or that of a relation's key on the way.
int gateDottedRight(const KindRegistry &kinds, const RecordKind &kind, std::string_view dotted)
{
    const RecordKind *at = &kind;
    for (;;) {
        const std::size_t dot = dotted.find('.');
        const std::string part(dotted.substr(0, dot));
        if (dot == std::string_view::npos) {
            const FieldSpec *field = at->field(part);
            return field ? field->readRight : 0;
        }
        const RelationSpec *relation = at->relation(part);
        if (!relation || relation->many)
            return 0;
        if (const FieldSpec *key = at->field(relation->key); key && key->readRight)
            return key->readRight;
        at = kinds.find(relation->kind);
        if (!at)
            return 0;
        dotted.remove_prefix(dot + 1);
    }
}

// Whether a computed field shows a field (its own record's, or another's)
// the caller may not read. A yes or no computed from one stays: whether a
// driver is paid through an owner is what the charge pages ask of every
// user, and tells no value.
// Whether the record picks a right the caller lacks (nullopt: it picks none).
std::optional<bool> gateRecordHides(const Caller &caller, const RecordReadRights &rights, const nlohmann::json *record)
{
    const std::optional<int> right = record ? rights.of(*record) : std::nullopt;
    if (!right)
        return std::nullopt;
    return !caller.holds(*right);
}

// `record`: the record the answer carries, where it picks the right
// (ComputedSpec::recordRights).
bool gateHidesComputed(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind,
    const ComputedSpec &computed, const nlohmann::json *record = nullptr)
{
    if (const auto picked = gateRecordHides(caller, computed.recordRights, record))
        return *picked;
    if (computed.readRight && !caller.holds(computed.readRight))
        return true;
    if (computed.type == FieldType::Bool)
        return false;
    const std::string &e = computed.expression;
    for (std::size_t open = e.find('{'); open != std::string::npos; open = e.find('{', open + 1)) {
        const std::size_t close = e.find('}', open);
        if (close == std::string::npos)
            return false;
        const std::string_view name(e.data() + open + 1, close - open - 1);
        if (!name.empty() && name[0] != '?' && !caller.holds(gateDottedRight(kinds, kind, name)))
            return true;
    }
    return false;
}

// Whether the caller may not read the records a to-many relation embeds.
bool gateMissesMany(
    const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, const RelationSpec &relation)
{
    if (kind.viewRight && !caller.holds(kind.viewRight))
        return true;
    if (!caller.holds(ownedViewRight(kind.path, relation.kind)))
        return true;
    const RecordKind *other = kinds.find(relation.kind);
    return other && other->viewWhole && !caller.holds(other->viewRight);
}

// Whether the caller misses the key of a to-one relation (and so the record it names).
bool gateHidesRelation(
    const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, const RelationSpec &relation)
{
    // The records under one the caller may not view whole, those its tab
    // shows with a right of its own, and those read whole or not at all.
    if (relation.many)
        return gateMissesMany(caller, kinds, kind, relation);
    const FieldSpec *key = kind.field(relation.key);
    return key && hides(caller, *key);
}

// Whether the caller reads a field or computed field of the kind by its own name.
bool gateReadsOwn(
    const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, const std::string &name)
{
    if (name == "id")
        return true;
    if (const FieldSpec *field = kind.field(name))
        return !field->internal && !hides(caller, *field);
    for (const ComputedSpec &computed : kind.computed)
        if (computed.name == name)
            return !gateHidesComputed(caller, kinds, kind, computed);
    return false;
}

bool gateMasks(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, int depth)
{
    if (kind.viewRight && !caller.holds(kind.viewRight))
        return true;
    // (A field whose right each record picks hides from one who lacks any of them.)
    if (std::any_of(kind.fields.begin(), kind.fields.end(), [&](const FieldSpec &field) {
            return hides(caller, field) || field.loggedState || !readsAll(caller, field.recordRights);
        }))
        return true;
    if (std::any_of(kind.computed.begin(), kind.computed.end(), [&](const ComputedSpec &computed) {
            return gateHidesComputed(caller, kinds, kind, computed) || !readsAll(caller, computed.recordRights);
        }))
        return true;
    if (std::any_of(kind.relations.begin(), kind.relations.end(), [&](const RelationSpec &relation) {
            return relation.many && gateMissesMany(caller, kinds, kind, relation);
        }))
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

// A change log's state in an answer, as its reader may read it of the
// record kind the entry names ("tableName", or "TableName" as stored).
void gateMaskState(const Caller &caller, const KindRegistry &kinds, nlohmann::json &answer, const std::string &name)
{
    const auto state = answer.find(name);
    if (state == answer.end() || !state->is_string())
        return;
    const RecordKind *logged = nullptr;
    for (const char *table : { "tableName", "TableName" })
        if (const auto it = answer.find(table); it != answer.end() && it->is_string())
            logged = loggedKind(kinds, it->get_ref<const std::string &>());
    *state = readableState(caller, logged, state->get_ref<const std::string &>());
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
        if (field.loggedState) {
            gateMaskState(caller, kinds, answer, field.name);
            continue;
        }
        if (!hides(caller, field, answer))
            continue;
        answer.erase(field.name);
        for (const AliasSpec &alias : kind.aliases)
            if (alias.field == field.name)
                answer.erase(alias.name);
    }
    for (const ComputedSpec &computed : kind.computed)
        if (gateHidesComputed(caller, kinds, kind, computed, &answer))
            answer.erase(computed.name);
    for (const RelationSpec &relation : kind.relations)
        if (gateHidesRelation(caller, kinds, kind, relation))
            answer.erase(relation.name);
    // What a route adds to a record beside its kind's fields (a settlement's
    // gross pay, a customer's balance) goes with the kind's view right, as
    // the fields it is made of do. (An embedded driver's yes or no of an
    // owner, which the charge pages ask of every user, stays.)
    if (depth == 0 && kind.viewRight && !caller.holds(kind.viewRight) && !kind.field(gateExtraData))
        answer.erase(gateExtraData);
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

// Whether `given` is what a read answers under the written name where the
// kind computes that name over the field it writes (an alias whose read is
// computed: a driver's "payToOwnerName" is its owner's name, else the text
// an import gave).
bool gateAnswered(const RecordKind &kind, const std::string &name, const nlohmann::json &given,
    const nlohmann::json &stored, const ValueCodec *codec)
{
    const ComputedSpec *computed = kind.alias(name) ? kind.computedField(name) : nullptr;
    if (!computed || !stored.is_object())
        return false;
    const FieldSpec as { .name = computed->name, .type = computed->type };
    return gateSame(as, given, stored.value(name, nlohmann::json()), codec);
}

// Whether the kind computes the read of a name it writes to a field only
// the service writes (an alias whose read is computed: a truck's
// "companyName" is its company's name, else the text an import gave).
bool gateComputedAlias(const RecordKind &kind, const std::string &name)
{
    if (!kind.alias(name) || !kind.computedField(name))
        return false;
    const FieldSpec *field = gateFieldOf(kind, name);
    return field && !field->writable && !field->sentBack;
}

// Whether the caller misses the field, or what the kind computes under the
// name written (a name derived from a masked id).
// A field guarded by its own read right, not by the kind's view right (a
// kind its writers may not read back, as the usage rows, takes their rows).
// `record`: the record written (stored, or a new one's body), where it picks the right.
bool gateMasksName(const Caller &caller, const RecordKind &kind, const FieldSpec &field, const std::string &name,
    const nlohmann::json &record)
{
    if (const auto picked = gateRecordHides(caller, field.recordRights, &record))
        return *picked;
    if (hides(caller, field) && field.readRight != kind.viewRight)
        return true;
    const ComputedSpec *computed = kind.computedField(name);
    return computed && computed->readRight && computed->readRight != kind.viewRight
        && !caller.holds(computed->readRight);
}

// The refusal of a write of what the service alone writes: "<what> are
// (`many`) or is written by the service alone", with the kind's reason.
std::string gateServiceAlone(const RecordKind &kind, const std::string &what, bool many)
{
    return what + (many ? " are" : " is") + " written by the service alone"
        + (kind.serviceWrites.empty() ? std::string(".") : ": " + kind.serviceWrites + ".");
}

} // namespace

std::optional<KindRights> kindRights(std::string_view kind, std::string_view ownerKind)
{
    if (ownerKind.empty()) {
        const KindRow *row = gateRowOf(kind);
        if (!row)
            return std::nullopt;
        return KindRights { row->add, row->edit, row->remove, row->view };
    }
    const std::string owned = std::string(ownerKind) + "/" + std::string(kind);
    if (const KindRow *row = gateRowOf(owned))
        return KindRights { row->add, row->edit, row->remove, row->view };
    // What a record keeps under it and declares no rights of its own
    // (files, photos, comments) changes the record: its edit right (the tab
    // of a record the user may not edit is read-only).
    const KindRow *owner = gateRowOf(ownerKind);
    if (!owner)
        return std::nullopt;
    return KindRights { owner->edit, owner->edit, owner->edit };
}

void requireWrite(const Caller &caller, const RecordKind &kind, const std::string &ownerKind, Action action)
{
    const auto rights = kindRights(kind.path, ownerKind);
    const std::string name = ownerKind.empty() ? kind.path : ownerKind + "/" + kind.path;
    if (!rights)
        throw HttpError::forbidden("The records of " + name + " declare no rights.");
    const int needed = action == Action::Add ? rights->add : action == Action::Edit ? rights->edit : rights->remove;
    // No right declared is no right: nobody writes what its kind does not say.
    if (needed == 0)
        throw HttpError::forbidden("The records of " + name + " declare no right to "
            + (action == Action::Add         ? "add"
                    : action == Action::Edit ? "change"
                                             : "delete")
            + " them.");
    if (needed == checkedByItsRoute || needed == everyone)
        return;
    if (needed == serviceOnly)
        throw HttpError::forbidden(gateServiceAlone(kind, "The records of " + name, true));
    if (caller.holds(needed))
        return;
    if (needed == administratorOnly)
        throw HttpError::forbidden("Only an administrator may change the company's settings.");
    // The sentence the program shows for every refused write.
    throw HttpError::forbidden("You do not have permission to perform the action");
}

void requireBulk(const Caller &caller, const RecordKind &kind, const std::string &ownerKind)
{
    // A kind whose checks sit in its route takes no bulk write from anyone,
    // an administrator neither: his values pass the same checks.
    const std::string name = ownerKind.empty() ? kind.path : ownerKind + "/" + kind.path;
    if (!takesBulk(kind, ownerKind))
        throw HttpError { 405, "The records of " + name + " are saved one at a time." };
    if (caller.everything())
        return;
    // Its items pass the rights of their writes one by one; a caller who may
    // neither add nor change any is refused before the first.
    try {
        requireWrite(caller, kind, ownerKind, Action::Add);
    } catch (const HttpError &) {
        requireWrite(caller, kind, ownerKind, Action::Edit);
    }
}

bool takesBulk(const RecordKind &kind, std::string_view ownerKind)
{
    const auto rights = kindRights(kind.path, ownerKind);
    return !rights || (rights->add != checkedByItsRoute && rights->edit != checkedByItsRoute);
}

void requireDeclared(const RecordKind &kind, std::string_view ownerKind)
{
    if (declaresWritable(kind))
        return;
    const std::string name = ownerKind.empty() ? kind.path : std::string(ownerKind) + "/" + kind.path;
    throw HttpError::forbidden(gateServiceAlone(kind, "The records of " + name, true));
}

bool declaresWritable(const RecordKind &kind)
{
    return std::any_of(
        kind.fields.begin(), kind.fields.end(), [](const FieldSpec &field) { return field.writable; });
}

void requireFieldWrites(const Caller &caller, const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, const ValueCodec *codec, std::string_view ownerKind,
    const std::vector<std::string_view> &sets)
{
    if (sets.empty())
        requireDeclared(kind, ownerKind);
    if (!body.is_object())
        return;
    const bool creating = !stored.is_object();
    for (const auto &[name, value] : body.items()) {
        const FieldSpec *field = gateFieldOf(kind, name);
        if (!field)
            continue;
        // The marker a read answered in place of a stored credential keeps it.
        if (field->isCredential() && value.is_string() && value.get_ref<const std::string &>() == credentialMarker)
            continue;
        const bool unchanged = creating ? gateSetsNothing(*field, value, codec)
                                        : gateSame(*field, value, stored.value(field->name, nlohmann::json()), codec)
                || gateAnswered(kind, name, value, stored, codec);
        // What the caller may not read he does not write either, whatever
        // the value: a value sent back unchanged would tell him what is
        // stored. A new record's field left to nothing sets nothing.
        // Named as the kind describes it or by an alias of it.
        const bool setByRoad = std::any_of(sets.begin(), sets.end(),
            [&](std::string_view set) { return gateFieldOf(kind, std::string(set)) == field; });
        if (!caller.everything() && !setByRoad && gateMasksName(caller, kind, *field, name, creating ? body : stored)
            && !(creating && unchanged))
            throw HttpError::forbidden("You have no right to change the field \"" + name + "\" of " + kind.path + ".");
        if (field->writable && field->writeRights.empty())
            continue;
        if (field->sentBack)
            continue;
        if (unchanged)
            continue;
        if (!field->writable) {
            // A new record's computed name is no change when it is what the
            // service computes for the record made: RecordStore::create
            // leaves it out of the insert and checks it against the record
            // after it (requireComputedWrites).
            if (setByRoad || (creating && gateComputedAlias(kind, name)))
                continue;
            throw HttpError::forbidden(
                gateServiceAlone(kind, "The field \"" + name + "\" of " + kind.path, false));
        }
        if (caller.everything())
            continue;
        if (std::all_of(field->writeRights.begin(), field->writeRights.end(),
                [&](int right) { return caller.holds(right); }))
            continue;
        throw HttpError::forbidden(!field->writeRefusal.empty()
                ? field->writeRefusal
                : "You have no right to change the field \"" + name + "\" of " + kind.path + ".");
    }
}

bool namesGuardedField(const RecordKind &kind, const nlohmann::json &body)
{
    if (!body.is_object())
        return false;
    for (const auto &[name, value] : body.items()) {
        const FieldSpec *field = gateFieldOf(kind, name);
        if (field && (!field->writable || !field->writeRights.empty() || field->readRight))
            return true;
        if (const ComputedSpec *computed = kind.computedField(name); computed && computed->readRight)
            return true;
    }
    return false;
}

std::vector<std::string> answeredNames(const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, const ValueCodec *codec)
{
    std::vector<std::string> names;
    if (!body.is_object() || !stored.is_object())
        return names;
    for (const auto &[name, value] : body.items()) {
        const AliasSpec *alias = kind.alias(name);
        const FieldSpec *field = alias ? gateFieldOf(kind, name) : nullptr;
        if (field && !field->writable && gateAnswered(kind, name, value, stored, codec))
            names.push_back(name);
    }
    return names;
}

namespace {

// The ids a read embed or its key names, in order: an id, its text, an
// object with one, or a list of these (or the text of a list); nothing for
// null. Nullopt for what names no records.
std::optional<std::vector<std::int64_t>> gateEmbedIds(const nlohmann::json &value)
{
    const auto one = [](const nlohmann::json &item) -> std::int64_t {
        const nlohmann::json id = item.is_object() ? item.value("id", nlohmann::json()) : item;
        if (id.is_number_integer())
            return id.get<std::int64_t>();
        if (!id.is_string())
            return 0;
        const std::string &text = id.get_ref<const std::string &>();
        if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return std::stoll(text);
    };
    std::vector<std::int64_t> ids;
    if (value.is_null())
        return ids;
    if (value.is_string() && !one(value)) {
        const nlohmann::json parsed = nlohmann::json::parse(value.get_ref<const std::string &>(), nullptr, false);
        return parsed.is_array() ? gateEmbedIds(parsed) : std::nullopt;
    }
    for (const nlohmann::json &item : value.is_array() ? value : nlohmann::json::array({ value })) {
        const std::int64_t id = one(item);
        if (id <= 0)
            return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

} // namespace

std::vector<std::string> sentBackEmbeds(const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, std::string_view ownerKind, std::int64_t ownerId)
{
    std::vector<std::string> names;
    if (!body.is_object())
        return names;
    for (const ReadEmbedSpec &embed : kind.readEmbeds) {
        if (!embed.owner.empty() && embed.owner != ownerKind)
            continue;
        const auto sent = body.find(embed.name);
        if (sent == body.end())
            continue;
        const auto named = gateEmbedIds(*sent);
        // The record it is kept under is the path's, new or stored, whatever a body says.
        const bool owner = embed.key == KindRegistry::ownerIdField;
        const auto held = owner
            ? std::optional(ownerId > 0 ? std::vector<std::int64_t> { ownerId } : std::vector<std::int64_t> {})
            : gateEmbedIds(stored.is_object() ? stored.value(embed.key, nlohmann::json()) : nlohmann::json());
        const auto given = !owner && body.contains(embed.key) ? gateEmbedIds(body[embed.key]) : std::nullopt;
        if (!named || (named != held && named != given))
            throw HttpError::forbidden(
                gateServiceAlone(kind, "The field \"" + embed.name + "\" of " + kind.path, false));
        names.push_back(embed.name);
    }
    return names;
}

void requireComputedWrites(const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &before,
    const nlohmann::json &after, const ValueCodec *codec)
{
    if (!body.is_object())
        return;
    for (const auto &[name, value] : body.items()) {
        const ComputedSpec *computed = kind.computedField(name);
        // (A stored record's alias is answeredNames()' and requireFieldWrites()'.)
        if (!computed || kind.field(name) || (kind.alias(name) && (before.is_object() || !gateComputedAlias(kind, name))))
            continue;
        const FieldSpec as { .name = computed->name, .type = computed->type };
        // As the record was read before the write or reads after it (a name
        // that follows an id the same write changes), or nothing at all.
        const bool answered = (before.is_object() && gateSame(as, value, before.value(name, nlohmann::json()), codec))
            || (after.is_object() && gateSame(as, value, after.value(name, nlohmann::json()), codec))
            || (!before.is_object() && gateSetsNothing(as, value, codec));
        if (!answered)
            throw HttpError::forbidden(gateServiceAlone(kind, "The field \"" + name + "\" of " + kind.path, false));
    }
}

bool isComputedAlias(const RecordKind &kind, const std::string &name)
{
    return gateComputedAlias(kind, name);
}

std::vector<std::string> computedAliases(
    const RecordKind &kind, const nlohmann::json &body, const std::vector<std::string_view> &sets)
{
    std::vector<std::string> names;
    if (!body.is_object())
        return names;
    for (const auto &item : body.items()) {
        const FieldSpec *field = gateFieldOf(kind, item.key());
        const bool setByRoad = std::any_of(sets.begin(), sets.end(),
            [&](std::string_view set) { return gateFieldOf(kind, std::string(set)) == field; });
        if (gateComputedAlias(kind, item.key()) && !setByRoad)
            names.push_back(item.key());
    }
    return names;
}

bool namesComputed(const RecordKind &kind, const nlohmann::json &body)
{
    if (!body.is_object())
        return false;
    return std::any_of(body.items().begin(), body.items().end(), [&](const auto &item) {
        return kind.computedField(item.key()) && !kind.alias(item.key()) && !kind.field(item.key());
    });
}

bool hides(const Caller &caller, const FieldSpec &field)
{
    return field.readRight != 0 && !caller.holds(field.readRight);
}

bool hides(const Caller &caller, const FieldSpec &field, const nlohmann::json &record)
{
    if (const auto picked = gateRecordHides(caller, field.recordRights, &record))
        return *picked;
    return hides(caller, field);
}

bool readsSome(const Caller &caller, const RecordReadRights &rights)
{
    return std::any_of(rights.rights.begin(), rights.rights.end(),
        [&](const std::pair<std::string, int> &right) { return caller.holds(right.second); });
}

bool readsAll(const Caller &caller, const RecordReadRights &rights)
{
    return std::all_of(rights.rights.begin(), rights.rights.end(),
        [&](const std::pair<std::string, int> &right) { return caller.holds(right.second); });
}

bool reads(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, std::string_view name)
{
    if (caller.everything())
        return true;
    if (kind.viewWhole && kind.viewRight && !caller.holds(kind.viewRight))
        return false;
    if (name.find('.') == std::string_view::npos) {
        const std::string own(name);
        if (const AliasSpec *alias = kind.alias(own))
            return gateReadsOwn(caller, kinds, kind, alias->field);
        return gateReadsOwn(caller, kinds, kind, own);
    }
    return caller.holds(gateDottedRight(kinds, kind, name));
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

void requireView(const Caller &caller, const KindRegistry &kinds, const RecordTarget &target)
{
    const RecordKind &kind = *target.scope.kind;
    const RecordKind *owner = target.ownerPath.empty() ? nullptr : kinds.find(target.scope.ownerKind);
    const RecordKind &viewed = owner ? *owner : kind;
    // A record's tab that shows money with a right of its own (a driver's charges).
    if (owner && !caller.holds(ownedViewRight(owner->path, kind.path)))
        throw HttpError::forbidden("You have no right to read the " + kind.path + " of " + owner->path + ".");
    if (!viewed.viewRight || caller.holds(viewed.viewRight))
        return;
    if (viewed.viewWhole)
        throw HttpError::forbidden("You have no right to read " + viewed.path + ".");
    const auto &rest = target.rest;
    if (!owner) {
        // Its lists, the search of its pickers and one record, as far as
        // the pickers read them; the names of the recipient lists.
        const bool shown = rest.empty() || (rest[0] == "list" && rest.size() <= 2)
            || (rest.size() == 1 && (rest[0] == "short-list" || RecordRoutes::parseId(rest[0])));
        if (shown)
            return;
    }
    throw HttpError::forbidden(
        "Without the right to view " + viewed.path + " you may read only what their pickers show.");
}

void refuseField(const std::string &name)
{
    throw HttpError::badRequest("You have no right to read the field \"" + name + "\".");
}

} // namespace localserver::gate
