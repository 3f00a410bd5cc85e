#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> describedKinds()
{
    std::vector<RecordKind> all;
    for (auto area : { configurationKinds, fleetKinds, companyKinds, groupKinds, fuelCardKinds,
             changeLogKinds, staffKinds, attachmentKinds })
        for (RecordKind &kind : area())
            all.push_back(std::move(kind));
    for (auto one : { trucksKind, trailersKind, locationsKind, zipsKind, commentsKind, movementsKind,
             driverDocumentTypesKind, companyDocumentTypesKind })
        all.push_back(one());
    return all;
}

} // namespace localserver
