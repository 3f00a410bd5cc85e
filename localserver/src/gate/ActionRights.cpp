#include "gate/ActionRights.h"

#include "gate/Caller.h"
#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "records/RecordRoutes.h"

#include <algorithm>

namespace localserver::gate {
namespace {

// A row names its rights as the program's catalogue names them; the numbers
// come from the catalogue's copy (gate/RightsTable). "Administrator" is the
// user type, which holds every right.
struct NamedActionRow
{
    std::string_view method;
    std::string_view shape;
    std::initializer_list<std::string_view> anyOf;
};

// Every path of the records that is more than a plain read or write of its
// kind and needs a right of its own: the right the page asks for before it
// offers the action. The plain reads and writes pass the kinds' rights
// (gate/RightsTable); a row here is checked on top of them.
// clang-format off
const NamedActionRow actionRightsTable[] = {
    // The order page's sub-records: editable with the order.
    { "POST", "orders/:id/bids/:id/approve", { "OrderEdit" } },
    { "POST", "orders/:id/bids/:id/reject", { "OrderEdit" } },
    { "POST", "orders/:id/stops/:id/move-up", { "OrderEdit" } },
    { "POST", "orders/:id/stops/:id/move-down", { "OrderEdit" } },
    { "POST", "orders/:id/movements/:id/delete-empty-move", { "OrderEdit" } },
    // The movement page (Edit Movements), the movements tab of the order and
    // the settlements screen's distance and gross pay dialogs.
    { "PUT", "orders/:id/movements/:id", { "OrderEditMovements", "OrderEdit", "Settlements" } },
    { "PATCH", "orders/:id/movements/:id", { "OrderEditMovements", "OrderEdit", "Settlements" } },
    // The dispatch window.
    { "POST", "orders/:id/stops/dispatch", { "OrderDispatch" } },
    // The files tab: Approve is shown with its right; Download of several
    // files merges them.
    { "POST", "orders/:id/files/:id/approve", { "OrderFileApprove" } },
    { "POST", "orders/:id/files/:id/reject", { "OrderFileApprove" } },
    { "POST", "orders/:id/files/merge", { "OrderView" } },
    // The invoicing screen sends invoices to the factoring company.
    { "POST", "orders-accounting/factoring", { "Invoicing" } },
    // A scheduled job is changed and cancelled from the settlement and
    // invoicing pages that schedule them.
    { "PUT", "scheduled-jobs/:id", { "Settlements", "SettlementView", "SettlementEdit", "Invoicing" } },
    { "PATCH", "scheduled-jobs/:id", { "Settlements", "SettlementView", "SettlementEdit", "Invoicing" } },
    { "DELETE", "scheduled-jobs/:id", { "Settlements", "SettlementView", "SettlementEdit", "Invoicing" } },
    { "DELETE", "scheduled-jobs/:id/remove-item/:id", { "Settlements", "SettlementView", "SettlementEdit", "Invoicing" } },
    // The company's accounts with outside services, its API keys and its
    // message templates live in Preferences, which only an administrator
    // opens.
    { "POST", "email-smtp-providers/**", { "Administrator" } },
    { "PUT", "email-smtp-providers/**", { "Administrator" } },
    { "PATCH", "email-smtp-providers/**", { "Administrator" } },
    { "DELETE", "email-smtp-providers/**", { "Administrator" } },
    { "POST", "factoring-providers/**", { "Administrator" } },
    { "PUT", "factoring-providers/**", { "Administrator" } },
    { "PATCH", "factoring-providers/**", { "Administrator" } },
    { "DELETE", "factoring-providers/**", { "Administrator" } },
    { "POST", "edi-providers/**", { "Administrator" } },
    { "PUT", "edi-providers/**", { "Administrator" } },
    { "PATCH", "edi-providers/**", { "Administrator" } },
    { "DELETE", "edi-providers/**", { "Administrator" } },
    { "POST", "eld-providers/**", { "Administrator" } },
    { "PUT", "eld-providers/**", { "Administrator" } },
    { "PATCH", "eld-providers/**", { "Administrator" } },
    { "DELETE", "eld-providers/**", { "Administrator" } },
    { "POST", "express-code-providers/**", { "Administrator" } },
    { "PUT", "express-code-providers/**", { "Administrator" } },
    { "PATCH", "express-code-providers/**", { "Administrator" } },
    { "DELETE", "express-code-providers/**", { "Administrator" } },
    { "POST", "service-providers/**", { "Administrator" } },
    { "PUT", "service-providers/**", { "Administrator" } },
    { "PATCH", "service-providers/**", { "Administrator" } },
    { "DELETE", "service-providers/**", { "Administrator" } },
    { "POST", "api-keys/**", { "Administrator" } },
    { "PUT", "api-keys/**", { "Administrator" } },
    { "PATCH", "api-keys/**", { "Administrator" } },
    { "DELETE", "api-keys/**", { "Administrator" } },
    { "POST", "message-templates/**", { "Administrator" } },
    { "PUT", "message-templates/**", { "Administrator" } },
    { "PATCH", "message-templates/**", { "Administrator" } },
    { "DELETE", "message-templates/**", { "Administrator" } },
};
// clang-format on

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

const std::vector<ActionRow> &actionRightsRows()
{
    static const std::vector<ActionRow> rows = [] {
        std::vector<ActionRow> out;
        for (const NamedActionRow &row : actionRightsTable) {
            ActionRow resolved { row.method, row.shape, {} };
            for (std::string_view name : row.anyOf)
                resolved.anyOf.push_back(actionRightsNumberOf(name));
            out.push_back(std::move(resolved));
        }
        return out;
    }();
    return rows;
}

bool actionRightsMatches(std::string_view pattern, std::string_view shape)
{
    constexpr std::string_view anything = "/**";
    if (pattern.size() > anything.size() && pattern.substr(pattern.size() - anything.size()) == anything) {
        const std::string_view base = pattern.substr(0, pattern.size() - anything.size());
        return shape == base || (shape.size() > base.size() && shape.substr(0, base.size()) == base
                                    && shape[base.size()] == '/');
    }
    return pattern == shape;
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
    if (!target.ownerPath.empty())
        shape = target.scope.ownerKind + "/:id/";
    shape += target.scope.kind ? target.scope.kind->path : std::string();
    for (const std::string &segment : target.rest)
        shape += "/" + (RecordRoutes::parseId(segment) ? std::string(":id") : segment);
    return shape;
}

const ActionRow *actionRow(std::string_view method, std::string_view shape)
{
    const auto &rows = actionRightsRows();
    const auto it = std::find_if(rows.begin(), rows.end(),
        [&](const ActionRow &row) { return row.method == method && actionRightsMatches(row.shape, shape); });
    return it == rows.end() ? nullptr : &*it;
}

std::span<const ActionRow> actionRows()
{
    return actionRightsRows();
}

void requireAny(const Caller &caller, const std::vector<int> &rights)
{
    // What the service alone writes is held by no caller, administrators included.
    const auto held = [&](int right) { return right != serviceOnly && caller.holds(right); };
    if (rights.empty() || std::any_of(rights.begin(), rights.end(), held))
        return;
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
    const bool ofSettlements = type == "Settlements" || action.rfind("Settlements", 0) == 0;
    const bool ofInvoicing = type == "Invoicing" || action.rfind("Invoicing", 0) == 0;
    if (ofSettlements)
        requireAny(caller, settlements);
    if (ofInvoicing)
        requireAny(caller, invoicing);
    if (!ofSettlements && !ofInvoicing) {
        std::vector<int> either = settlements;
        either.insert(either.end(), invoicing.begin(), invoicing.end());
        requireAny(caller, either);
    }
}

void requireAction(const Caller &caller, std::string_view method, const RecordTarget &target)
{
    if (method == "GET" || method == "HEAD")
        return;
    if (const ActionRow *row = actionRow(method, shapeOf(target)))
        requireAny(caller, row->anyOf);
}

} // namespace localserver::gate
