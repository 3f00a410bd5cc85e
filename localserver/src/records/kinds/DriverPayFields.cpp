#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *driverPayFieldsKindOf(std::vector<RecordKind> &kinds, const std::string &path, bool owned)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && kind.owned == owned && !kind.isView(); });
    return it == kinds.end() ? nullptr : &*it;
}

void driverPayFieldsAddMissing(RecordKind *kind, std::initializer_list<FieldSpec> specs)
{
    if (!kind)
        return;
    for (const FieldSpec &spec : specs)
        if (!kind->field(spec.name) && !kind->alias(spec.name))
            kind->fields.push_back(spec);
}

} // namespace

void addDriverPayFields(std::vector<RecordKind> &kinds)
{
    // A driver approved for the next pay run.
    driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, "drivers", false),
        { withDefault(field("settlementApproved", FieldType::Bool, "Approved for settlement"), false) });
    // Approved on the pay run's page, with the right to prepare settlements.
    declareWritable(kinds, "drivers", { "settlementApproved" });
    // Whether each role's pay run takes the leg; the skip marks and the
    // settlements that paid it are the leg's own fields.
    driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, "movements", true),
        { withDefault(field("settlementDriverInclude", FieldType::Bool, "In the driver's settlement"), true),
            withDefault(
                field("settlementCoDriverInclude", FieldType::Bool, "In the co-driver's settlement"), true),
            withDefault(
                field("settlementCarrierInclude", FieldType::Bool, "In the carrier's settlement"), true) });
    // A pay method of the leg's own for the driver ("driver...") or the
    // co-driver ("driver2..."): the method's number (0 takes the driver's
    // own method) and its one or two values.
    driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, "movements", true),
        { field("driverPayMethod", FieldType::Integer, "Driver pay method"),
            field("driverPayValue", FieldType::Number, "Driver pay value"),
            field("driverPayValue2", FieldType::Number, "Driver pay value 2"),
            field("driver2PayMethod", FieldType::Integer, "Co-driver pay method"),
            field("driver2PayValue", FieldType::Number, "Co-driver pay value"),
            field("driver2PayValue2", FieldType::Number, "Co-driver pay value 2") });
    // What a driver's settlement takes of each item: included or not, its
    // skip mark (NoSkip, Paid, Hidden) and whether the owner pays it (a
    // charge's "ownerCharge").
    driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, "charges", true),
        { withDefault(field("settlementInclude", FieldType::Bool, "In the settlement"), true),
            withDefault(text("settlementSkipped", "Skip mark"), "NoSkip") });
    for (const char *path : { "fuel-card-transactions", "express-codes", "tolls" })
        driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, path, false),
            { withDefault(field("settlementInclude", FieldType::Bool, "In the settlement"), true),
                withDefault(text("settlementSkipped", "Skip mark"), "NoSkip"),
                withDefault(field("payToOwner", FieldType::Bool, "Owner charge"), false),
                field("settlementId", FieldType::Integer, "Settlement") });
    // A driver's settlement and its owner's name each other.
    driverPayFieldsAddMissing(driverPayFieldsKindOf(kinds, "settlements", false),
        { field("pairedSettlementId", FieldType::Integer, "Paired settlement"),
            field("invoicingCompanyId", FieldType::Integer, "Invoicing company"),
            field("scheduledJobId", FieldType::Integer, "Scheduled sending"),
            field("distanceTotal", FieldType::Number, "Total miles"),
            field("distanceEmpty", FieldType::Number, "Empty miles"),
            field("distanceLoaded", FieldType::Number, "Loaded miles"),
            field("flatPaymentRate", FieldType::Number, "Flat rate"),
            field("flatPaymentUnits", FieldType::Number, "Flat units") });
}

} // namespace localserver
