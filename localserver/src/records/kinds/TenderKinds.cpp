#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> tenderKinds()
{
    // Load tenders received through EDI, listed by state (-1: all).
    RecordKind tenders;
    tenders.path = "edi-tenders";
    tenders.fields = { indexed(withDefault(field("status", FieldType::Integer, "Status"), 0)),
        withDefault(field("accepted", FieldType::Bool, "Accepted"), false),
        withDefault(field("rejected", FieldType::Bool, "Rejected"), false), text("loadNumber", "Load number"),
        // What the trading partner notes on the tender; its answers carry them.
        field("warnings", FieldType::Json, "Partner warnings") };
    tenders.queryFilters = { { "status", "status", { "-1" } } };
    tenders.defaultSort = { "id||ASC" };

    // Jobs the service runs at a set time; "jobParams" holds the ids of the
    // records a job works on ({"ids": [...]}).
    RecordKind jobs;
    jobs.path = "scheduled-jobs";
    jobs.fields = { field("jobParams", FieldType::Json, "Parameters") };
    jobs.defaultSort = { "scheduledDate||ASC" };
    return { std::move(tenders), std::move(jobs) };
}

} // namespace localserver
