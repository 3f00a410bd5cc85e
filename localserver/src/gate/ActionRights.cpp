/*
 * Turns the names of rights into numbers and refuses with a 403 a caller who holds none of those
 * an action asks for. The mailing and scheduling checks choose names by the kind of job, look up
 * their numbers and leave the decision to requireAny(). A name found in no table becomes a number
 * no caller passes, so a misspelling can only withhold access, not grant it. shapeOf() stands
 * apart: it reduces a request to a pattern without its ids.
 */
#include "gate/ActionRights.h"

#include "gate/Caller.h"
#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "records/RecordRoutes.h"

#include <algorithm>

namespace localserver::gate {
namespace {

// The catalogue's rights that the records' shapes ask besides those of
// gate/RightsTable, by the program's names and numbers.
// clang-format off
constexpr NamedRight actionRightsOfShapes[] = {
    { "TruckView", 5 }, { "TrailerView", 9 }, { "LocationView", 25 },
    { "OrderInvoice", 34 }, { "OrderComplete", 35 }, { "OrderClear", 37 }, { "OrderVoid", 38 },
    { "ClaimView", 43 }, { "OrderPlanningView", 53 }, { "OrderConnect", 54 }, { "ChangesLogView", 61 },
    { "FuelCardTransactionsView", 80 }, { "ExpressCodesView", 85 }, { "CarrierView", 101 },
    { "MaintenanceView", 125 }, { "TollView", 132 }, { "AccidentsView", 166 }, { "OrderRollBack", 171 },
    { "DriverRecurringChargeForAll", 177 }, { "OrderEditDistance", 194 }, { "RecurringChargesAdd", 206 },
    { "RecurringChargesEdit", 207 }, { "RecurringChargesDelete", 208 }, { "RecurringChargesView", 209 },
    { "OrderRollBackInvoiced", 210 }, { "OrderExtraPay", 211 }, { "OrderClearInvCompl", 212 },
    { "DriverChargesView", 213 }, { "CompanyFilesView", 217 }, { "TruckChargesEdit", 220 },
    { "TruckChargesDelete", 221 }, { "TruckChargesView", 222 }, { "TrailerChargesEdit", 224 },
    { "TrailerChargesDelete", 225 }, { "TrailerChargesView", 226 }, { "OrderPlanningEditNotes", 227 },
    { "TendersView", 232 }, { "TendersAcceptReject", 233 }, { "VendorFilesView", 238 },
    { "DriverChargesDelete", 248 }, { "DriverChargesEdit", 247 }, { "RecurringChargesList", 249 },
    { "SystemUserEdit", 253 }, { "UserChargesView", 254 }, { "UserChargesAdd", 255 },
    { "UserChargesEdit", 256 }, { "UserChargesDelete", 257 },
};
// clang-format on

int actionRightsNumberOf(std::string_view name)
{
    if (name == "Administrator")
        return administratorOnly;
    // The table of gate/RightsTable is searched first, so its number wins for a name in both.
    // Names match by exact spelling.
    for (const std::span<const NamedRight> rights :
        { namedRights(), std::span<const NamedRight>(actionRightsOfShapes) }) {
        const auto it = std::find_if(
            rights.begin(), rights.end(), [&](const NamedRight &right) { return right.name == name; });
        if (it != rights.end())
            return it->number;
    }
    // The tests hold every name to the catalogue; an unknown one refuses everyone.
    return serviceOnly;
}

} // namespace

std::span<const NamedRight> shapeRights()
{
    return actionRightsOfShapes;
}

int rightNumber(std::string_view name)
{
    return actionRightsNumberOf(name);
}

std::string shapeOf(const RecordTarget &target)
{
    std::string shape;
    // Only whether ownerPath is empty counts here; the prefix comes from the owner's kind. With
    // owner kind "orders", kind "bids" and the rest "12", "approve", the text grows from
    // "orders/:id/" to "orders/:id/bids", then "/:id" and "/approve" follow.
    if (!target.ownerPath.empty())
        shape = target.scope.ownerKind + "/:id/";
    shape += target.scope.kind ? target.scope.kind->path : std::string();
    for (const std::string &segment : target.rest)
        shape += "/" + (RecordRoutes::parseId(segment) ? std::string(":id") : segment);
    return shape;
}

void requireAny(const Caller &caller, const std::vector<int> &rights)
{
    // What the service alone writes is held by no caller, administrators included.
    const auto held = [&](int right) { return right != serviceOnly && caller.holds(right); };
    // One held right is enough. Caller::holds() says yes to any number for an administrator, which
    // is why the lambda tests serviceOnly before asking it. A list with right 0 in it lets
    // everyone through, as an empty one does.
    if (rights.empty() || std::any_of(rights.begin(), rights.end(), held))
        return;
    // The empty list has returned above; all_of would be true for it. A list that mixes
    // administratorOnly with other rights gets the general sentence.
    if (std::all_of(rights.begin(), rights.end(), [](int right) { return right == administratorOnly; }))
        throw HttpError::forbidden("Only an administrator may change the company's settings.");
    // The sentence the program shows for every refused action.
    throw HttpError::forbidden("You do not have permission to perform the action");
}

void requireAny(const Caller &caller, std::initializer_list<int> rights)
{
    requireAny(caller, std::vector<int>(rights));
}

void requireMailing(const Caller &caller, std::string_view type)
{
    // Settlements go out from the settlement pages, invoices from the
    // invoicing screen; the rest from the send-e-mail page, the order's
    // files and the dispatch board.
    std::vector<std::string_view> names;
    // Types are compared exactly, and one that is neither of these two, even an unknown one, asks
    // for the send-e-mail rights.
    if (type == "Settlements")
        names = { "Settlements", "SettlementView", "SettlementEdit" };
    else if (type == "Invoicing")
        names = { "Invoicing" };
    else
        names = { "SendEmail", "OrderSendEmail", "SendEmailToAll" };
    std::vector<int> rights;
    for (std::string_view name : names)
        rights.push_back(actionRightsNumberOf(name));
    requireAny(caller, rights);
}

void requireScheduling(const Caller &caller, std::string_view type, std::string_view action)
{
    const auto rightsOf = [](std::initializer_list<std::string_view> names) {
        std::vector<int> rights;
        for (std::string_view name : names)
            rights.push_back(actionRightsNumberOf(name));
        return rights;
    };
    const std::vector<int> settlements = rightsOf({ "Settlements", "SettlementView", "SettlementEdit" });
    const std::vector<int> invoicing = rightsOf({ "Invoicing" });
    // rfind with position 0 tests the start of the action only. Type and action count separately,
    // so a job can belong to both groups: type "Settlements" with an action that begins with
    // "Invoicing" has to pass both checks below.
    const bool ofSettlements = type == "Settlements" || action.rfind("Settlements", 0) == 0;
    const bool ofInvoicing = type == "Invoicing" || action.rfind("Invoicing", 0) == 0;
    if (ofSettlements)
        requireAny(caller, settlements);
    if (ofInvoicing)
        requireAny(caller, invoicing);
    // A job of neither group is open to a holder of any one of the four rights.
    if (!ofSettlements && !ofInvoicing) {
        std::vector<int> either = settlements;
        either.insert(either.end(), invoicing.begin(), invoicing.end());
        requireAny(caller, either);
    }
}

} // namespace localserver::gate
