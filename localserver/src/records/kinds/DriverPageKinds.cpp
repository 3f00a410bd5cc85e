#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

RecordKind *driverPageKindsKindAt(std::vector<RecordKind> &kinds, const std::string &path)
{
    for (RecordKind &kind : kinds)
        if (kind.path == path && !kind.owned)
            return &kind;
    return nullptr;
}

void addField(RecordKind *kind, const FieldSpec &spec)
{
    if (kind && !kind->field(spec.name))
        kind->fields.push_back(spec);
}

} // namespace

void addDriverPageFields(std::vector<RecordKind> &kinds)
{
    // The company's highlighting and notifications presets, which a truck
    // group may carry (its trucks then follow that preset's rules).
    if (!driverPageKindsKindAt(kinds, "highlight-sets")) {
        RecordKind sets;
        sets.path = "highlight-sets";
        sets.fields = { indexed(required(text("name", "Name"))) };
        // Named in Preferences.
        declareWritable(sets, { "name" });
        sets.defaultSort = { "name||ASC" };
        kinds.push_back(std::move(sets));
    }
    addField(driverPageKindsKindAt(kinds, "truck-groups"), text("highlightSetId", "Highlighting preset"));
    // The truck group's form picks it.
    if (RecordKind *groups = driverPageKindsKindAt(kinds, "truck-groups"))
        declareWritable(*groups, { "highlightSetId" });

    // What the ELD providers report of a truck's driver: the duty status and
    // the remaining seconds of each clock, one row per truck. The stand-in's
    // feed of the providers; "eld-providers/hos-status" reads it.
    if (!driverPageKindsKindAt(kinds, "eld-hos-clocks")) {
        RecordKind clocks;
        clocks.path = "eld-hos-clocks";
        clocks.fields = { indexed(required(field("truckId", FieldType::Integer, "Truck"))),
            text("status", "Status"), field("driveTime", FieldType::Integer, "Drive"),
            field("shiftTime", FieldType::Integer, "Shift"), field("cycleTime", FieldType::Integer, "Cycle"),
            field("breakTime", FieldType::Integer, "Break") };
        kinds.push_back(std::move(clocks));
    }
    // A driver's own id at the ELD provider of the truck.
    addField(driverPageKindsKindAt(kinds, "drivers"), text("eldId", "ELD id"));
    // The ELD account an import took the driver or truck from, and its id
    // there: a later import of that account updates the record.
    for (const char *path : { "drivers", "trucks" }) {
        addField(driverPageKindsKindAt(kinds, path),
            field("eldLinkProviderId", FieldType::Integer, "ELD import account"));
        addField(driverPageKindsKindAt(kinds, path), text("eldLinkId", "ELD import id"));
    }
}

} // namespace localserver
