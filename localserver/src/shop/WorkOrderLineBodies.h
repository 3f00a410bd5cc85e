#pragma once

#include "shapes/BodyShape.h"

#include <vector>

namespace localserver {

// The members of a work order's part line and service line as the order's
// page sends them, on their own paths and inside a new order. The order a
// line goes to is the path's (its "workOrderId" is "0" while the order is
// new); a part or a service is named by its id or its digits.
std::vector<BodyMember> workOrderPartLine();
std::vector<BodyMember> workOrderServiceLine();

} // namespace localserver
