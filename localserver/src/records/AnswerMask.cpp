/*
 * Takes out of a JSON answer what its caller may not read and leaves the rest as it stands.
 * apply() masks the path's own kind when the shape declares none, then hands over to applyTo(),
 * which goes through the declared kinds, the held members and last the drawn ones. The gate
 * functions decide on rights; the code here finds the kinds, rows and record ids to ask them
 * about. A kind or field name the registry does not know is skipped without an error, and a caller
 * for whom everything() holds gets the answer unchanged.
 */
#include "records/AnswerMask.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordKind.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <httplib.h>

#include <algorithm>
#include <map>

namespace localserver {

// Answers from the declaration alone, before there is an answer to look at, so a true means that
// something may be masked, not that something will be.
bool AnswerMask::masks(const Caller &caller, const RecordTarget &target, const AnswerShape &answers) const
{
    if (caller.everything())
        return false;
    // Whether a drawn member is hidden can depend on the record each row names, so any drawn
    // member counts as masking.
    if (!answers.drawn.empty())
        return true;
    for (const AnswerShape::Held &held : answers.held)
        if (const RecordKind *kind = m_store.kinds().findNamed(held.kind);
            kind && gate::masks(caller, m_store.kinds(), *kind))
            return true;
    if (answers.kinds.empty())
        return gate::masks(caller, m_store.kinds(), *target.scope.kind);
    for (const std::string &name : answers.kinds)
        if (const RecordKind *kind = m_store.kinds().findNamed(name);
            kind && gate::masks(caller, m_store.kinds(), *kind))
            return true;
    return false;
}

void AnswerMask::apply(const Caller &caller, const RecordTarget &target, const AnswerShape &answers,
    nlohmann::json &answer) const
{
    if (caller.everything())
        return;
    // applyTo() knows no path, so the fallback to the path's own kind has to happen here; with
    // declared kinds this step is left out.
    if (answers.kinds.empty())
        gate::mask(caller, m_store.kinds(), *target.scope.kind, answer);
    // The first path segment is the record that drawn members without a key belong to; a path
    // without one gives 0, which is no record.
    const std::int64_t pathId = target.rest.empty() ? 0 : RecordRoutes::parseId(target.rest[0]);
    applyTo(caller, target.scope.tenantId, pathId, answers, answer);
}

void AnswerMask::applyTo(const Caller &caller, const std::string &tenantId, std::int64_t pathId,
    const AnswerShape &answers, nlohmann::json &answer) const
{
    if (caller.everything())
        return;
    for (const std::string &name : answers.kinds)
        if (const RecordKind *kind = m_store.kinds().findNamed(name))
            gate::mask(caller, m_store.kinds(), *kind, answer);
    for (const AnswerShape::Held &held : answers.held) {
        // An unknown kind stays null here and is tested in the lambda, so its member is left
        // alone.
        const RecordKind *kind = m_store.kinds().findNamed(held.kind);
        // The answer's member, or that of each row of an array answer.
        const auto maskHeld = [&](nlohmann::json &holder) {
            if (kind && holder.is_object() && holder.contains(held.member))
                gate::mask(caller, m_store.kinds(), *kind, holder[held.member]);
        };
        if (answer.is_array())
            for (nlohmann::json &row : answer)
                maskHeld(row);
        else
            maskHeld(answer);
    }
    for (const AnswerShape::Drawn &drawn : answers.drawn)
        applyDrawn(caller, tenantId, pathId, drawn, answer);
}

void AnswerMask::applyToAnswer(const Caller &caller, const std::string &tenantId, const AnswerShape &answers,
    httplib::Response &res) const
{
    // Only successful JSON answers are parsed. The prefix test also accepts a type with
    // parameters, such as "application/json; charset=utf-8".
    if (caller.everything() || res.status >= 300
        || res.get_header_value("Content-Type").rfind("application/json", 0) != 0)
        return;
    // With exceptions turned off a body that does not parse comes back discarded, and the response
    // keeps its bytes.
    auto answer = nlohmann::json::parse(res.body, nullptr, false);
    if (answer.is_discarded())
        return;
    // No path names a record here, so a drawn member without a key gets id 0 and is judged by the
    // field's right alone.
    applyTo(caller, tenantId, 0, answers, answer);
    res.body = answer.dump();
}

bool AnswerMask::hides(const Caller &caller, const AnswerShape::Drawn &drawn) const
{
    if (caller.everything())
        return false;
    const RecordKind *kind = m_store.kinds().findNamed(drawn.kind);
    const FieldSpec *field = kind ? kind->field(drawn.field) : nullptr;
    if (!field)
        return false;
    if (drawn.reported)
        return byOwnRight(*kind, *field) && gate::hides(caller, *field);
    return gate::hides(caller, *field) || missesTab(caller, drawn.kind);
}

// With a view right of 5, a read right of 5 or 0 adds nothing and gives false, while 9 gives true;
// rights picked by each record count as own in either case.
bool AnswerMask::byOwnRight(const RecordKind &kind, const FieldSpec &field)
{
    return !field.recordRights.rights.empty() || (field.readRight != 0 && field.readRight != kind.viewRight);
}

bool AnswerMask::missesTab(const Caller &caller, const std::string &kindName) const
{
    // A record kept under another is read through its owner's tab, with
    // that tab's right (a truck's charges).
    const std::size_t slash = kindName.find('/');
    if (slash == std::string::npos)
        return false;
    // For "trucks/charges" the owner is "trucks" and the list "charges". A tab right of 0 means
    // that none is asked.
    const int tab = gate::ownedViewRight(kindName.substr(0, slash), kindName.substr(slash + 1));
    return tab != 0 && !caller.holds(tab);
}

void AnswerMask::applyDrawn(const Caller &caller, const std::string &tenantId, std::int64_t pathId,
    const AnswerShape::Drawn &drawn, nlohmann::json &answer) const
{
    const RecordKind *kind = m_store.kinds().findNamed(drawn.kind);
    const FieldSpec *field = kind ? kind->field(drawn.field) : nullptr;
    if (!field)
        return;
    // The scope carries no owner, which is why records of an owned kind are not read below and are
    // judged by field and tab instead.
    const ListScope scope { kind, tenantId, {}, 0 };
    const bool tabMissed = !drawn.reported && missesTab(caller, drawn.kind);
    // A report's column whose field has no right of its own is hidden for no row, whatever the
    // caller holds.
    const bool ownRight = !drawn.reported || byOwnRight(*kind, *field);
    // Each record read once, whatever number of rows name it.
    std::map<std::int64_t, bool> hidden;
    // Decides for one record id and remembers the result, so a list of 200 rows naming the same
    // customer costs one read.
    const auto hides = [&](std::int64_t id) {
        const auto known = hidden.find(id);
        if (known != hidden.end())
            return known->second;
        const auto record = id > 0 && !kind->owned ? m_store.read(scope, id, m_context) : std::nullopt;
        // A record that is not there shows nothing: what it would show is kept from him.
        const bool hides = tabMissed
            || (ownRight && (record ? gate::hides(caller, *field, *record) : gate::hides(caller, *field)));
        hidden.emplace(id, hides);
        return hides;
    };
    const auto maskRow = [&](nlohmann::json &row) {
        if (!row.is_object() || !row.contains(drawn.member))
            return;
        std::int64_t id = pathId;
        // The key is looked for in the row first and then at the top of the answer, which serves
        // answers that name their record once above the rows.
        if (!drawn.key.empty()) {
            const nlohmann::json *holder = row.contains(drawn.key) ? &row
                : answer.is_object() && answer.contains(drawn.key) ? &answer
                                                                   : nullptr;
            if (!holder)
                return; // names no record of the kind
            id = recordid::ofValueOr(holder->value(drawn.key, nlohmann::json()), 0);
        }
        // The member is removed, not set to null, so a client sees no trace of it in the row.
        if (hides(id))
            row.erase(drawn.member);
    };
    // The rows: the answer's own (or its "items"), else those of its member
    // `rows`, and through "a/b" those each row of "a" holds in its "b".
    std::vector<nlohmann::json *> holders;
    // Without a rows path an "items" array wins over the answer itself; an "items" that is no
    // array leaves the answer to be treated as a row.
    if (drawn.rows.empty()) {
        holders.push_back(answer.is_object() && answer.contains("items") && answer["items"].is_array()
                ? &answer["items"]
                : &answer);
    } else {
        // Goes down one path segment per round. For "a/b" the first round collects each "a", the
        // second each "b" within those, and then start is 4, past the length of 3, which ends the
        // loop. The pointers lead into the answer itself, so what maskRow() erases is gone from
        // it.
        std::vector<nlohmann::json *> at { &answer };
        for (std::size_t start = 0; start <= drawn.rows.size();) {
            const std::size_t slash = std::min(drawn.rows.find('/', start), drawn.rows.size());
            const std::string member = drawn.rows.substr(start, slash - start);
            start = slash + 1;
            std::vector<nlohmann::json *> next;
            for (nlohmann::json *node : at) {
                const auto collect = [&](nlohmann::json &holder) {
                    if (holder.is_object() && holder.contains(member))
                        next.push_back(&holder[member]);
                };
                if (node->is_array())
                    for (nlohmann::json &row : *node)
                        collect(row);
                else
                    collect(*node);
            }
            at = std::move(next);
        }
        holders = std::move(at);
    }
    // A holder may be an array of rows or a single object; maskRow() passes over whatever is not
    // an object.
    for (nlohmann::json *rows : holders) {
        if (rows->is_array())
            for (nlohmann::json &row : *rows)
                maskRow(row);
        else
            maskRow(*rows);
    }
}

} // namespace localserver
