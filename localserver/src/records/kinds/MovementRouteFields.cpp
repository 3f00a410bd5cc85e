#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *movementRouteFieldsKindAt(std::vector<RecordKind> &kinds, const std::string &path)
{
    const auto it
        = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind &k) { return k.path == path; });
    return it == kinds.end() ? nullptr : &*it;
}

void addIfMissing(RecordKind *kind, const FieldSpec &spec)
{
    if (kind && !kind->field(spec.name) && !kind->alias(spec.name))
        kind->fields.push_back(spec);
}

} // namespace

void addMovementRouteFields(std::vector<RecordKind> &kinds)
{
    // The part of a movement's route that an earlier dispatch locked (points
    // with their legs inline), and the older flat form of a stored route:
    // one row per point, each leg marked "locked" or not.
    RecordKind *movements = movementRouteFieldsKindAt(kinds, "movements");
    addIfMissing(movements, field("routeLocked", FieldType::Json, "Locked route"));
    addIfMissing(movements, field("waypointRows", FieldType::Json, "Route rows"));
    // Miles per gallon, for the fuel figures of the order page's map.
    addIfMissing(movementRouteFieldsKindAt(kinds, "trucks"), field("mpG", FieldType::Number, "MPG"));
}

} // namespace localserver
