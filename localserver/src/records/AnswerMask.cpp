#include "records/AnswerMask.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordKind.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <httplib.h>

#include <map>

namespace localserver {

bool AnswerMask::masks(const Caller &caller, const RecordTarget &target, const AnswerShape &answers) const
{
    if (caller.everything())
        return false;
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
    if (answers.kinds.empty())
        gate::mask(caller, m_store.kinds(), *target.scope.kind, answer);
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
    if (caller.everything() || res.status >= 300
        || res.get_header_value("Content-Type").rfind("application/json", 0) != 0)
        return;
    auto answer = nlohmann::json::parse(res.body, nullptr, false);
    if (answer.is_discarded())
        return;
    applyTo(caller, tenantId, 0, answers, answer);
    res.body = answer.dump();
}

void AnswerMask::applyDrawn(const Caller &caller, const std::string &tenantId, std::int64_t pathId,
    const AnswerShape::Drawn &drawn, nlohmann::json &answer) const
{
    const RecordKind *kind = m_store.kinds().findNamed(drawn.kind);
    const FieldSpec *field = kind ? kind->field(drawn.field) : nullptr;
    if (!field)
        return;
    const ListScope scope { kind, tenantId, {}, 0 };
    // Each record read once, whatever number of rows name it.
    std::map<std::int64_t, bool> hidden;
    const auto hides = [&](std::int64_t id) {
        const auto known = hidden.find(id);
        if (known != hidden.end())
            return known->second;
        const auto record = id > 0 && !kind->owned ? m_store.read(scope, id, m_context) : std::nullopt;
        // A record that is not there shows nothing: what it would show is kept from him.
        const bool hides = record ? gate::hides(caller, *field, *record) : gate::hides(caller, *field);
        hidden.emplace(id, hides);
        return hides;
    };
    const auto maskRow = [&](nlohmann::json &row) {
        if (!row.is_object() || !row.contains(drawn.member))
            return;
        std::int64_t id = pathId;
        if (!drawn.key.empty()) {
            const nlohmann::json *holder = row.contains(drawn.key) ? &row
                : answer.is_object() && answer.contains(drawn.key) ? &answer
                                                                   : nullptr;
            if (!holder)
                return; // names no record of the kind
            id = recordid::ofValueOr(holder->value(drawn.key, nlohmann::json()), 0);
        }
        if (hides(id))
            row.erase(drawn.member);
    };
    nlohmann::json *rows = &answer;
    if (!drawn.rows.empty()) {
        if (!answer.is_object() || !answer.contains(drawn.rows))
            return;
        rows = &answer[drawn.rows];
    } else if (answer.is_object() && answer.contains("items") && answer["items"].is_array()) {
        rows = &answer["items"];
    }
    if (rows->is_array())
        for (nlohmann::json &row : *rows)
            maskRow(row);
    else
        maskRow(*rows);
}

} // namespace localserver
