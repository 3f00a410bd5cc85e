#pragma once

#include <string>

namespace localserver::reports {

// The SQL of a movement's loaded miles (`alias` names its row of
// rec_movements): its miles, or 0 for an empty leg.
std::string loadedMilesSql(const std::string &alias);

// The part of an order's rate that legs hauling `loadedMiles` of it earn,
// as the legs' gross pay shares it: their part of the order's loaded
// miles (an empty leg earns none of the rate). An order whose legs hauled
// no loaded miles shares it by all its miles; one without miles gives its
// whole rate to the only row it has.
double rateShare(double loadedMiles, double orderLoadedMiles, double miles, double orderMiles);

} // namespace localserver::reports
