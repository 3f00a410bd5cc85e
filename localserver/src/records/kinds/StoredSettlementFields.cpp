#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *storedSettlementFieldsTopKind(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && !kind.owned && !kind.isView(); });
    return it == kinds.end() ? nullptr : &*it;
}

void storedSettlementFieldsAddMissing(RecordKind *kind, std::initializer_list<FieldSpec> specs)
{
    if (!kind)
        return;
    for (const FieldSpec &spec : specs)
        if (!kind->field(spec.name) && !kind->alias(spec.name))
            kind->fields.push_back(spec);
}

} // namespace

void addStoredSettlementFields(std::vector<RecordKind> &kinds)
{
    // What the settlement page reads besides the pay run's figures: its
    // driver groups ([{id, name}]), its QuickBooks link and the negative
    // charges that carried a debt over to the next run.
    storedSettlementFieldsAddMissing(storedSettlementFieldsTopKind(kinds, "settlements"),
        { field("driverGroups", FieldType::Json, "Driver groups"), text("qbListId", "QuickBooks id"),
            field("negativeDriverChargeId", FieldType::Integer, "Negative driver charge"),
            field("negativeCarrierChargeId", FieldType::Integer, "Negative carrier charge"),
            field("negativeUserChargeId", FieldType::Integer, "Negative user charge"),
            // What its figures were counted by, kept with them: the pay
            // (its method beside, "payMethod") and the fuel rule.
            field("payValue", FieldType::Number, "Pay value"),
            field("payValue2", FieldType::Number, "Pay value 2"),
            field("fuelFeesExcluded", FieldType::Bool, "Fuel fees not charged"),
            field("fuelDiscountExcluded", FieldType::Bool, "Fuel without discount"),
            // Each fuel row as it was charged when the settlement took it:
            // {"<transaction id>": {amount, fees, discount, total}}.
            field("fuelCharged", FieldType::Json, "Fuel as charged"),
            // What a correction did to the balance it carries, for its
            // statement: {"withdrawn": <deduction>} or {"carried": <deduction>}.
            field("balanceCorrection", FieldType::Json, "Balance corrected") });
    // The movement a settled movement's row stands for, so that detaching it
    // finds the row.
    storedSettlementFieldsAddMissing(storedSettlementFieldsTopKind(kinds, "settlement-movements"),
        { field("movementId", FieldType::Integer, "Movement") });
}

} // namespace localserver
