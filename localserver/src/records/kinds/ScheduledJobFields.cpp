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
}

} // namespace localserver
