/*
 * Builds the customer and driver kinds, in that order, into one list.
 */
#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> fleetKinds()
{
    std::vector<RecordKind> kinds;

    kinds.push_back(customersKind());
    kinds.push_back(driversKind());
    return kinds;
}

} // namespace localserver
