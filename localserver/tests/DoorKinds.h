#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace localserver::test {

// A kind as its doors name it: top-level, or owned under one owner
// ("orders/stops").
struct DoorKind
{
    std::string owner; // empty for a top-level kind
    std::string kind;

    std::string name() const { return owner.empty() ? kind : owner + "/" + kind; }
};

void PrintTo(const DoorKind &kind, std::ostream *out);

// Every kind that has doors of its own: what the router declares its
// generic shapes for (records/RecordRoutes.cpp declareGeneric()), top-level
// kinds and the kinds owned under them, views left out.
std::vector<DoorKind> doorKinds();

} // namespace localserver::test
