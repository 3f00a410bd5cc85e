// What a caller reads of an answer about a kind: stored credentials as
// markers where reads mask them, the fields he may not read left out.
#include "records/RecordRoutes.h"

#include "gate/Gate.h"
#include "records/AnswerMask.h"
#include "records/KindRegistry.h"

#include <httplib.h>

#include <algorithm>

namespace localserver {
namespace {

// Stored credentials of the kind as the marker, in one record, an array or
// a page of records.
void recordRoutesMarkCredentials(const RecordKind &kind, nlohmann::json &answer)
{
    if (answer.is_array()) {
        for (nlohmann::json &item : answer)
            recordRoutesMarkCredentials(kind, item);
        return;
    }
    if (!answer.is_object())
        return;
    if (const auto items = answer.find("items");
        items != answer.end() && items->is_array() && !kind.field("items"))
        recordRoutesMarkCredentials(kind, *items);
    for (const FieldSpec &field : kind.fields) {
        if (!field.isCredential())
            continue;
        const auto it = answer.find(field.name);
        if (it != answer.end() && it->is_string() && !it->get_ref<const std::string &>().empty())
            *it = credentialMarker;
    }
}

} // namespace

void RecordRoutes::maskAnswer(
    const RecordTarget &target, const AnswerShape &answers, httplib::Response &res) const
{
    const Caller &caller = Caller::current();
    const auto company = m_companies.of(target.scope.tenantId);
    const AnswerMask edge(m_store, company.list());
    // A paper's figures are masked whoever reads them, then printed.
    const bool paper = bool(answers.paper);
    if (res.status >= 300 || (!paper && !masksCredentials(target) && !edge.masks(caller, target, answers)))
        return;
    const auto type = res.get_header_value("Content-Type");
    if (type.rfind("application/json", 0) != 0)
        return;
    auto answer = nlohmann::json::parse(res.body, nullptr, false);
    if (answer.is_discarded())
        return;
    if (masksCredentials(target))
        recordRoutesMarkCredentials(*target.scope.kind, answer);
    edge.apply(caller, target, answers, answer);
    if (paper)
        return answers.paper(answer, res);
    res.body = answer.dump();
}

nlohmann::json RecordRoutes::answerOf(const RecordTarget &target, nlohmann::json answer) const
{
    const RecordKind &kind = *target.scope.kind;
    if (masksCredentials(target))
        recordRoutesMarkCredentials(kind, answer);
    gate::mask(Caller::current(), m_store.kinds(), kind, answer);
    return answer;
}

bool RecordRoutes::masksCredentials(const RecordTarget &target) const
{
    const RecordKind &kind = *target.scope.kind;
    // A view is a sign-in's own read (the ELD portal's login): it keeps its fields.
    const bool credentials = std::any_of(
        kind.fields.begin(), kind.fields.end(), [](const FieldSpec &field) { return field.isCredential(); });
    return !(!credentials || kind.isView() || kind.sharedCredentials
        || (m_mayReadCredentials && m_mayReadCredentials(target.author.userId, target.scope.tenantId)));
}

} // namespace localserver
