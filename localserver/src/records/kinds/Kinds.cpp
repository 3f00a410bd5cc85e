#include "records/kinds/Kinds.h"

#include "gate/RightsTable.h"
#include "records/kinds/ListFields.h"

namespace localserver {

std::vector<RecordKind> describedKinds(bool testKinds)
{
    std::vector<RecordKind> all;
    for (auto area : { configurationKinds, fleetKinds, orderKinds, companyKinds, groupKinds, fuelCardKinds,
             changeLogKinds, staffKinds, attachmentKinds, shopKinds, workOrderKinds, tenderKinds, trailerTabKinds,
             fleetInventoryKinds, carrierKinds, truckTabKinds, codeKinds, safetyKinds,
             integrationKinds, accountingKinds })
        for (RecordKind &kind : area())
            all.push_back(std::move(kind));
    for (auto one : { trucksKind, eldProvidersKind, tollProvidersKind, trailersKind, locationsKind, locationOpenHoursKind, trailerDropsKind, zipsKind,
             commentsKind, movementsKind, vehicleInspectionsKind, multipointInspectionsKind, driverDocumentTypesKind,
             companyDocumentTypesKind, quickBooksKind, driverPtoKind, customerContactsKind,
             factoringProvidersKind, notificationsKind, quickBooksProvidersKind })
        all.push_back(one());
    if (testKinds)
        all.push_back(testGridKind());
    addOrderLegFields(all);
    addMovementRouteFields(all);
    addDispatchFields(all);
    addPlanningFields(all);
    addListFields(all);
    addTrailerTabFields(all);
    addFleetInventoryTabs(all);
    addDriverTabFields(all);
    addDriverPayFields(all);
    addCarrierFields(all);
    addPayeePayFields(all);
    addStoredSettlementFields(all);
    // Charges keep the truck they name; only the truck tabs' other owned
    // records read it from their owner.
    addChargeFields(all);
    addTruckTabFields(all);
    addVendorFields(all);
    addDriverPageFields(all);
    addCompanyFields(all);
    addOrderStatusFields(all);
    addCommentOwners(all);
    addScheduledJobFields(all);
    addAccountingFields(all);
    addClaimFields(all);
    addListNames(all);
    declareIdTargets(all);
    completeOwnedViews(all);
    gate::addFieldRights(all);
    return all;
}

} // namespace localserver
