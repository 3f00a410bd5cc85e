#pragma once

#include "records/RecordKind.h"

#include <span>
#include <string_view>
#include <vector>

namespace localserver::gate {

// A field that holds what a field of another kind says (a movement's pay
// method is its driver's own, or the leg's copy of it): whoever may not read
// the source field reads the copy nowhere either, in records, embedded
// records, lists, filters, exports and write answers alike.
struct FieldCopy
{
    std::string_view kind; // the copying kind's path (an owned kind's own path: "movements")
    bool owned = false;
    std::string_view field;
    std::string_view sourceKind; // a top-level kind
    std::string_view sourceField;
};

// Every copy of a field guarded by a read right.
std::span<const FieldCopy> fieldCopies();

// Gives each copy its source field's read right, on the kind and on every
// view of it (the movements list); run once the source fields have theirs.
void addCopiedFieldRights(std::vector<RecordKind> &kinds);

} // namespace localserver::gate
