#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *payeePayFieldsTopKind(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && !kind.owned && !kind.isView(); });
    return it == kinds.end() ? nullptr : &*it;
}

void payeePayFieldsAddMissing(RecordKind *kind, std::initializer_list<FieldSpec> specs)
{
    if (!kind)
        return;
    for (const FieldSpec &spec : specs)
        if (!kind->field(spec.name) && !kind->alias(spec.name))
            kind->fields.push_back(spec);
}

} // namespace

void addPayeePayFields(std::vector<RecordKind> &kinds)
{
    // Carriers and staff users approved for the next pay run of their kind.
    for (const char *path : { "carriers", "users" })
        payeePayFieldsAddMissing(payeePayFieldsTopKind(kinds, path),
            { withDefault(field("settlementApproved", FieldType::Bool, "Approved for settlement"), false) });
    // Approved on the pay run's page, with the right to prepare settlements.
    for (const char *path : { "carriers", "users" })
        declareWritable(kinds, path, { "settlementApproved" });
    // What a carrier's settlement takes of each of its charges.
    payeePayFieldsAddMissing(payeePayFieldsTopKind(kinds, "carrier-charges"),
        { withDefault(field("settlementInclude", FieldType::Bool, "In the settlement"), true),
            withDefault(text("settlementSkipped", "Skip mark"), "NoSkip") });
}

} // namespace localserver
