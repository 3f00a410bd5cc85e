#pragma once

#include "gate/Caller.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class KindRegistry;
class ValueCodec;
struct FieldSpec;
struct RecordKind;
struct RecordReadRights;
struct RecordTarget;

// The rights and masks every road into the records passes: a plain write, a
// bulk write, an import, a write's answer, an embedded record, a list, a
// filter, an export and an event all ask the same questions here.
namespace gate {

enum class Action { Add, Edit, Remove };

// The rights of adding, changing, deleting and reading a kind's records, as
// its row declares them (gate/RightsTable.h): 0 is no right, and a write
// that asks it is refused.
struct KindRights
{
    int add = 0;
    int edit = 0;
    int remove = 0;
    int view = 0; // 0 on an owned kind: its owner's
};

// The rights of a top-level kind, or of a kind owned by `ownerKind` (its
// own row, else its owner's edit right); nullopt for a kind that declares
// none (which the tests refuse, and the gate refuses every write of).
std::optional<KindRights> kindRights(std::string_view kind, std::string_view ownerKind = {});

// 403 unless the caller may add, change or delete records of the kind.
void requireWrite(const Caller &caller, const RecordKind &kind, const std::string &ownerKind, Action action);
// Before a bulk write of the kind: 405 for a kind whose routes check the
// rights and values of its writes (they take one record at a time), from
// every caller, an administrator too; 403 for a caller who may neither add
// nor change its records.
void requireBulk(const Caller &caller, const RecordKind &kind, const std::string &ownerKind);
// Whether the kind takes bulk writes at all (its checks are its rules', not a route's).
bool takesBulk(const RecordKind &kind, std::string_view ownerKind);
// The one check of the fields a client's write sets, run by
// RecordStore::create and update on every write with an author (plain,
// bulk, import, owned records, files, actions) and by the router on a plain
// write's body before its handler, with the same sentences:
// - a kind that declares no writable field (RecordKind::writable) takes no
//   client write: 403 "The records of <kind> are written by the service
//   alone." (`ownerKind` names an owned kind's owner);
// - a field the kind does not declare writable that the body sets to
//   another value than `stored` (for a new record, `stored` null: than its
//   default or nothing) answers 403 "The field "x" of <kind> is written by
//   the service alone.", an administrator's write too; a new record's
//   name of computedAliases() is left to the check of the record made;
// - a field the caller may not read (FieldSpec::readRight, or what the
//   kind computes under its name), 403 "You have no right to change the
//   field ..." whatever its value, save a new record's field left to nothing;
// - a writable field with write rights the caller lacks, 403 "You have no
//   right to change the field ..." (or the field's own sentence,
//   FieldSpec::writeRefusal);
// - a kind's reason (RecordKind::serviceWrites) follows the sentences of
//   what the service alone writes.
// `sets` names the service's fields the road sets itself (WriteOptions::
// sets: a dispatch's status, a posting's figures), which pass as if
// declared, on this write alone. With `codec` the same value in another
// spelling (5 and "5", a date-time with another offset) is no change.
void requireFieldWrites(const Caller &caller, const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, const ValueCodec *codec = nullptr, std::string_view ownerKind = {},
    const std::vector<std::string_view> &sets = {});

// Whether a write of the body needs the stored record for
// requireFieldWrites(): it names a field that the kind does not declare
// writable or that needs rights of its own.
bool namesGuardedField(const RecordKind &kind, const nlohmann::json &body);
// The names of the body that the store leaves out as no change: a name
// whose read the kind computes over a field only the service writes (an
// alias), sent as the record read answers it.
std::vector<std::string> answeredNames(const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, const ValueCodec *codec);
// 403 "The field "x" of <kind> is written by the service alone." for a name
// the kind computes (a driver's truck, a work order's total) sent with a
// value that the record answered neither before the write (`before`, null
// for a new record: nothing) nor after it (`after`). For a new record the
// names of computedAliases() too.
void requireComputedWrites(const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &before,
    const nlohmann::json &after, const ValueCodec *codec);
// The names of the body that are records the kind's page reads beside its
// fields (RecordKind::readEmbeds) naming what their key holds, as stored in
// `stored` (null for a new record) or as the body gives it, or the record
// it is kept under (`ownerKind`, `ownerId`: the path's): no change, left
// out of the write. 403 "The field "x" of <kind> is written by the service
// alone." for one that names other records.
std::vector<std::string> sentBackEmbeds(const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, std::string_view ownerKind, std::int64_t ownerId);
// The names of the body whose read the kind computes over a field only the
// service writes (a driver's "payToOwnerName", a truck's "companyName"): a
// new record's are no write, left out of the insert and checked against the
// record made (requireComputedWrites), as a stored record's against it.
// A name whose field the road sets itself (`sets`, WriteOptions::sets: an
// import's driver name as its file gives it) is the road's write.
std::vector<std::string> computedAliases(
    const RecordKind &kind, const nlohmann::json &body, const std::vector<std::string_view> &sets = {});
// Whether the name is one of computedAliases().
bool isComputedAlias(const RecordKind &kind, const std::string &name);
// Whether the body names a field the kind computes.
bool namesComputed(const RecordKind &kind, const nlohmann::json &body);
// Whether the kind declares any field writable (RecordKind::writable).
bool declaresWritable(const RecordKind &kind);
// 403 "The records of <kind> are written by the service alone." unless
// the kind declares a writable field: a client's write or delete of a kind
// no client writes (RecordStore runs it on every such write that names no
// operation of the service).
void requireDeclared(const RecordKind &kind, std::string_view ownerKind = {});

bool hides(const Caller &caller, const FieldSpec &field);
// The same of the field in an answer carrying `record`: the right the record
// picks (FieldSpec::recordRights), else the field's own.
bool hides(const Caller &caller, const FieldSpec &field, const nlohmann::json &record);
// Whether some record may show the caller a name whose right its record
// picks: a list keeps its column, and each row is masked by its own right.
bool readsSome(const Caller &caller, const RecordReadRights &rights);
// Whether every record shows it him: a filter or a sort on it is his, and
// no row needs masking (true where no record picks the right).
bool readsAll(const Caller &caller, const RecordReadRights &rights);
// Whether the caller reads what a name of the kind shows in its lists (a
// field, an alias, a computed field or a dotted name through a relation):
// false for a name its lists leave out for him.
bool reads(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, std::string_view name);
// Whether the caller misses a field of the kind or of a record it embeds.
bool masks(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind);
// Removes what the caller may not read from an answer about the kind: one
// record, an array of them or a page of them ({"items": [...]}), with the
// records embedded by the kind's relations.
void mask(const Caller &caller, const KindRegistry &kinds, const RecordKind &kind, nlohmann::json &answer);
// 403 unless the caller may read what the request names: of a kind whose
// whole records need its view right (RecordKind::viewRight), one without it
// reads only its lists and single records (masked to what the pickers
// show), not the records under them nor the other paths of a record.
void requireView(const Caller &caller, const KindRegistry &kinds, const RecordTarget &target);
// The 400 of a filter or sort key the caller may not read.
[[noreturn]] void refuseField(const std::string &name);

} // namespace gate
} // namespace localserver
