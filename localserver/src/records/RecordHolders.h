#pragma once

#include "records/ListEngine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;
class KindRegistry;

// The records that still name one record by its id, whatever field holds
// it: the key of a declared to-one relation, or any field whose kind says
// it names records of that kind (FieldSpec::names: a number, a number's
// text, a list of ids or of objects with an "id"). A delete asks first, so
// that nothing a settlement, an invoice, a held row, a charge or a
// QuickBooks link names disappears under it.
//
// What goes with the record (its own owned records) holds nothing, nor does
// the record itself, nor a membership: a group's members let it go. A field that names records of several
// kinds holds the record only while no other of its kinds has a record of that id.
class RecordHolders
{
public:
    struct Holder
    {
        std::string path; // "settlements"; an owned kind's as "<owner>/<kind>" ("drivers/charges")
        std::string field;
        std::int64_t id = 0;
    };

    RecordHolders(Database &db, const KindRegistry &kinds)
        : m_db(db)
        , m_kinds(kinds)
    { }

    // The first record that names record `id` of the scope's kind; none when nothing does.
    std::optional<Holder> first(const ListScope &scope, std::int64_t id) const;
    // Takes record `id` of the scope's kind out of every field that lists it
    // as a membership (FieldSpec::membership): out of a list, a single id
    // emptied. Run by the delete, in its transaction, before it asks first().
    void letGo(const ListScope &scope, std::int64_t id) const;
    // The sentence a delete is refused with while `holder` names the record.
    static std::string refusal(const ListScope &scope, const Holder &holder);

private:
    std::optional<Holder> holderIn(const RecordKind &holder, const std::string &field, bool list,
        const ListScope &scope, std::int64_t id) const;
    // Whether a field's kinds ("a|b") name the scope's kind, and none of the
    // others has a record of `id`.
    bool names(const std::string &kinds, const ListScope &scope, std::int64_t id) const;

    Database &m_db;
    const KindRegistry &m_kinds;
};

} // namespace localserver
