#include "gate/FieldCopies.h"

#include <string>

namespace localserver::gate {
namespace {

// clang-format off
constexpr FieldCopy fieldCopyTable[] = {
    // A leg's pay for each of its drivers: the driver's own method and
    // values, or the leg's copy of them.
    { "movements", true, "driverPayMethod", "drivers", "payMethod" },
    { "movements", true, "driverPayValue", "drivers", "payValue" },
    { "movements", true, "driverPayValue2", "drivers", "payValue2" },
    { "movements", true, "driver2PayMethod", "drivers", "payMethod" },
    { "movements", true, "driver2PayValue", "drivers", "payValue" },
    { "movements", true, "driver2PayValue2", "drivers", "payValue2" },
    // Whom the pay of the leg goes to: the driver's owner.
    { "movements", true, "driverPayToOwnerId", "drivers", "payToOwnerId" },
    { "movements", true, "coDriverPayToOwnerId", "drivers", "payToOwnerId" },
    // A settlement's row of a leg it pays: the pay method it was paid at.
    // (Its paycheck is a figure of the settlement, read with its pay run
    // and its totals.)
    { "settlement-movements", false, "payMethodName", "drivers", "payMethod" },
};
// clang-format on

int fieldCopiesReadRightOf(const std::vector<RecordKind> &kinds, const FieldCopy &copy)
{
    for (const RecordKind &kind : kinds)
        if (!kind.owned && kind.path == copy.sourceKind)
            if (const FieldSpec *field = kind.field(std::string(copy.sourceField)))
                return field->readRight;
    return 0;
}

} // namespace

std::span<const FieldCopy> fieldCopies()
{
    return fieldCopyTable;
}

void addCopiedFieldRights(std::vector<RecordKind> &kinds)
{
    for (const FieldCopy &copy : fieldCopyTable) {
        const int right = fieldCopiesReadRightOf(kinds, copy);
        if (right == 0)
            continue;
        for (RecordKind &kind : kinds) {
            // The kind itself, and the views that read its rows.
            const bool copying = kind.path == copy.kind && kind.owned == copy.owned;
            const bool viewing = kind.isView() && kind.source == copy.kind;
            if (!copying && !viewing)
                continue;
            for (FieldSpec &field : kind.fields)
                if (field.name == copy.field)
                    field.readRight = right;
            for (ComputedSpec &computed : kind.computed)
                if (computed.name == copy.field)
                    computed.readRight = right;
        }
    }
}

} // namespace localserver::gate
