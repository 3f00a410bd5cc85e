#pragma once

#include "RightsChecker.h"

#include <span>

// The catalogue of rights as data: every right's key text, label and group,
// the group labels and the layout of the group tree. RightsChecker builds its
// look-ups from these tables once; nothing else edits them.
class RightsCatalogue
{
public:
    struct Entry
    {
        RightsChecker::Right right;
        const char *key;
        const char *label; // source text, translated in the context "RightsChecker"
        RightsChecker::GroupFlag group;
    };

    struct GroupName
    {
        RightsChecker::GroupFlag group;
        const char *label; // source text, translated in the context "RightsChecker"
    };

    // A group and the group it is shown under; TopLevel for the groups
    // directly under the root.
    struct GroupPlace
    {
        RightsChecker::GroupFlag group;
        int parent;
    };
    static constexpr int TopLevel = -1;

    // In catalogue order: group by group as the rights editor shows them,
    // within a group in the order getGroupRights() returns them.
    static std::span<const Entry> entries();
    static std::span<const GroupName> groupNames();
    // In display order; a group always follows the group it is shown under.
    static std::span<const GroupPlace> groupLayout();
};
