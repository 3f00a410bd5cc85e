/*
 * Assembles the complete list of record kinds: area functions and single-kind functions supply the
 * base descriptions, then a fixed chain of passes amends that one vector in place. Later passes
 * rely on what earlier ones left, so their order matters. Writable names are merely collected
 * while kinds are described; near the end markWritable resolves them to stored fields, and a wrong
 * one throws std::logic_error instead of being dropped.
 */
#include "records/kinds/Kinds.h"

#include "gate/RightsTable.h"
#include "records/kinds/ListFields.h"

#include <algorithm>
#include <stdexcept>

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
    // Its last step appends the read-only views, so the passes below meet views in the list as
    // well as stored kinds.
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
    // Needs addListFields before it: it reads the listed mark set there, and the views must be
    // present to mirror the names computed on their sources.
    addListNames(all);
    declareIdTargets(all);
    completeOwnedViews(all);
    // Comes after addListNames, which renames some stored fields and leaves aliases behind;
    // declared names are looked up against that result.
    markWritable(all);
    gate::addFieldRights(all);
    declareDomains(all);
    return all;
}

void declareWritable(std::vector<RecordKind> &kinds, const std::string &path,
    std::initializer_list<const char *> names, bool owned)
{
    // A path alone can be ambiguous, since a top-level kind and one kept under owners may share
    // it, so both path and owned must match.
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && kind.owned == owned; });
    if (it == kinds.end())
        throw std::logic_error("No kind " + path + " to declare writable fields of.");
    declareWritable(*it, names);
}

void markWritable(std::vector<RecordKind> &kinds)
{
    for (RecordKind &kind : kinds) {
        const std::string name = (kind.owned ? "the owned kind " : "the kind ") + kind.path;
        if (kind.isView() && !kind.writable.empty())
            throw std::logic_error(name + " is a view and declares writable fields.");
        for (const std::string &declared : kind.writable) {
            // A declared alias marks the stored field behind it: where addListNames has renamed a
            // settlement's "type", that name leads to "payeeType".
            const AliasSpec *alias = kind.alias(declared);
            const std::string &target = alias ? alias->field : declared;
            const auto field = std::find_if(
                kind.fields.begin(), kind.fields.end(), [&](const FieldSpec &f) { return f.name == target; });
            // Computed fields are not searched, so declaring one fails here just as a misspelt or
            // internal name does.
            if (field == kind.fields.end() || field->internal)
                throw std::logic_error(
                    name + " declares \"" + declared + "\" writable, which is none of its fields.");
            field->writable = true;
        }
        // A counted figure is one the kind holds, stored or computed.
        for (const std::string &counted : kind.counted)
            if (!kind.field(counted) && !kind.computedField(counted))
                throw std::logic_error(name + " counts \"" + counted + "\", which is none of its fields.");
    }
}

} // namespace localserver
