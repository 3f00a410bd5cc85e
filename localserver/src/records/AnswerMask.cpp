#include "records/AnswerMask.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordKind.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <map>

namespace localserver {

bool AnswerMask::masks(const Caller &caller, const RecordTarget &target, const AnswerShape &answers) const
{
    if (caller.everything())
        return false;
    if (!answers.drawn.empty())
        return true;
    if (answers.kinds.empty())
        return gate::masks(caller, m_store.kinds(), *target.scope.kind);
    for (const std::string &name : answers.kinds)
        if (const RecordKind *kind = m_store.kinds().find(name);
            kind && gate::masks(caller, m_store.kinds(), *kind))
            return true;
    return false;
}

void AnswerMask::apply(const Caller &caller, const RecordTarget &target, const AnswerShape &answers,
    nlohmann::json &answer) const
{
    if (caller.everything())
        return;
    if (answers.kinds.empty()) {
        gate::mask(caller, m_store.kinds(), *target.scope.kind, answer);
    } else {
        for (const std::string &name : answers.kinds)
            if (const RecordKind *kind = m_store.kinds().find(name))
                gate::mask(caller, m_store.kinds(), *kind, answer);
    }
    for (const AnswerShape::Drawn &drawn : answers.drawn)
        applyDrawn(caller, target, drawn, answer);
}

void AnswerMask::applyDrawn(const Caller &caller, const RecordTarget &target, const AnswerShape::Drawn &drawn,
    nlohmann::json &answer) const
{
    const RecordKind *kind = m_store.kinds().find(drawn.kind);
    const FieldSpec *field = kind ? kind->field(drawn.field) : nullptr;
    if (!field)
        return;
    const ListScope scope { kind, target.scope.tenantId, {}, 0 };
    // Each record read once, whatever number of rows name it.
    std::map<std::int64_t, bool> hidden;
    const auto hides = [&](std::int64_t id) {
        const auto known = hidden.find(id);
        if (known != hidden.end())
            return known->second;
        const auto record = id > 0 ? m_store.read(scope, id, m_context) : std::nullopt;
        // A record that is not there shows nothing: what it would show is kept from him.
        const bool hides = record ? gate::hides(caller, *field, *record) : gate::hides(caller, *field);
        hidden.emplace(id, hides);
        return hides;
    };
    const std::int64_t pathId = target.rest.empty() ? 0 : RecordRoutes::parseId(target.rest[0]);
    const auto maskRow = [&](nlohmann::json &row) {
        if (!row.is_object() || !row.contains(drawn.member))
            return;
        const std::int64_t id
            = drawn.key.empty() ? pathId : recordid::ofValueOr(row.value(drawn.key, nlohmann::json()), 0);
        if (hides(id))
            row.erase(drawn.member);
    };
    nlohmann::json *rows = &answer;
    if (answer.is_object() && answer.contains("items") && answer["items"].is_array())
        rows = &answer["items"];
    if (rows->is_array())
        for (nlohmann::json &row : *rows)
            maskRow(row);
    else
        maskRow(*rows);
}

} // namespace localserver
