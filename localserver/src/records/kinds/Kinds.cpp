#include "records/kinds/Kinds.h"

#include "records/kinds/ListFields.h"

namespace localserver {

std::vector<RecordKind> describedKinds(bool testKinds)
{
    std::vector<RecordKind> all;
    for (auto area : { configurationKinds, fleetKinds, orderKinds, companyKinds, groupKinds, fuelCardKinds,
             changeLogKinds, staffKinds, attachmentKinds, shopKinds, tenderKinds, trailerTabKinds,
             fleetInventoryKinds, carrierKinds })
        for (RecordKind &kind : area())
            all.push_back(std::move(kind));
    for (auto one : { trucksKind, eldProvidersKind, trailersKind, locationsKind, trailerDropsKind, zipsKind,
             commentsKind, movementsKind, vehicleInspectionsKind, driverDocumentTypesKind,
             companyDocumentTypesKind, quickBooksKind, driverPtoKind })
        all.push_back(one());
    if (testKinds)
        all.push_back(testGridKind());
    addOrderLegFields(all);
    addMovementRouteFields(all);
    addDispatchFields(all);
    addListFields(all);
    addTrailerTabFields(all);
    addFleetInventoryTabs(all);
    addDriverTabFields(all);
    addCarrierFields(all);
    addVendorFields(all);
    return all;
}

} // namespace localserver
