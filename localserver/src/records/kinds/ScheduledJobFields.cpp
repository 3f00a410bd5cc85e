#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {

void addScheduledJobFields(std::vector<RecordKind> &kinds)
{
    const auto jobs = std::find_if(kinds.begin(), kinds.end(),
        [](const RecordKind &kind) { return kind.path == "scheduled-jobs" && !kind.owned; });
    if (jobs == kinds.end())
        return;
    // What a job works on and does, as key names.
    for (FieldSpec spec :
        { withDefault(text("type", "Type"), "None"), withDefault(text("action", "Action"), "None") })
        if (!jobs->field(spec.name))
            jobs->fields.push_back(std::move(spec));
    // What the list's Items column shows of a job: a link to each of its
    // records ("/settlements/<id>", "/orders/<id>"), in the job's order. Only
    // whole-number ids make a link, so the text holds no markup of a client's.
    if (!jobs->computedField("items"))
        jobs->computed.push_back({ "items", FieldType::Text,
            "SELECT group_concat('<a href=\"/' || CASE {type} WHEN 'Settlements' THEN 'settlements' "
            "WHEN 'Invoicing' THEN 'orders' END || '/' || e.value || '\">#' || e.value || '</a>', ' ') "
            "FROM json_each(CASE WHEN json_valid({jobParams}) THEN {jobParams} END, '$.ids') e "
            "WHERE e.type = 'integer'",
            "Items" });
    // A settlement is held by the settlements job still waiting to run whose
    // items name it, however it came there (a run sent later, an item added,
    // a job made by the service): the lists offer only free ones. Invoicing
    // jobs mark their orders themselves ("scheduledJobID" of an order).
    const auto settlements = std::find_if(kinds.begin(), kinds.end(),
        [](const RecordKind &kind) { return kind.path == "settlements" && !kind.owned; });
    if (settlements == kinds.end())
        return;
    const std::string held = "SELECT j.id FROM \"" + jobs->table()
        + "\" j, json_each(j.\"jobParams\", '$.ids') e WHERE j.tenant_id = {tenant_id} AND j.\"status\" = "
          "'Scheduled' AND j.\"type\" = 'Settlements' AND e.value = {id} ORDER BY j.id LIMIT 1";
    settlements->computed.push_back({ "scheduledJobID", FieldType::Integer, held, "Scheduled job" });
}

} // namespace localserver
