// The shapes the settlement routes answer, each with the right its page asks.
#include "settlements/DriverPayRoutes.h"
#include "settlements/PayeePayRoutes.h"
#include "settlements/StoredSettlementRoutes.h"
#include "users/StaffChargeRoutes.h"
#include "users/StaffPayRoutes.h"
#include "users/StaffUserRoutes.h"

namespace localserver {
namespace {

// Who reads a stored settlement, its items, its statement and its mail: the
// settlement pages, on top of what reads the record the path is under.
ShapeRights settlementShapesReaders()
{
    return ShapeRights::kindView().andOneOf({ "Settlements", "SettlementView", "SettlementEdit" });
}

} // namespace

RecordRoutes::Watcher DriverPayRoutes::watcher()
{
    return [this](const RecordTarget &target) { runDueJobs(target.scope.tenantId); };
}

std::vector<RecordShape> DriverPayRoutes::shapes()
{
    using R = ShapeRights;
    // The drivers' pay run of the settlements screen.
    const R run = R::named({ "Settlements" });
    return shapesOf(extension(),
        {
            { "POST", "orders/:id/movements/:id/update-pay-unit", R::named({ "OrderEditGrossPay" }) },
            { "POST", "settlements", run.routeBody() },
            { "GET", "settlements/driver-list", run },
            { "POST", "settlements/approve", run },
            { "POST", "settlements/unapprove", run },
            { "POST", "settlements/mark-include", run },
            { "POST", "settlements/mark-paid", run },
            { "POST", "settlements/totals", run },
            { "POST", "settlements/preview", run },
            { "POST", "settlements/:id/driver-prepare-movements", run },
            { "POST", "settlements/:id/driver-prepare-charges", run },
            { "POST", "settlements/:id/driver-prepare-express-codes", run },
            { "POST", "settlements/:id/driver-prepare-fuel-cards", run },
            { "POST", "settlements/:id/driver-prepare-tolls", run },
        });
}

std::vector<RecordShape> PayeePayRoutes::shapes()
{
    using R = ShapeRights;
    // The carriers' and staff's pay runs of the settlements screen.
    const R run = R::named({ "Settlements" });
    return shapesOf(extension(),
        {
            { "POST", "settlements", run.routeBody() },
            { "GET", "settlements/carrier-list", run },
            { "GET", "settlements/staff-list", run },
            { "POST", "settlements/approve", run },
            { "POST", "settlements/unapprove", run },
            { "POST", "settlements/mark-include", run },
            { "POST", "settlements/mark-paid", run },
            { "POST", "settlements/totals", run },
            { "POST", "settlements/preview", run },
            { "POST", "settlements/:id/carrier-prepare-movements", run },
            { "POST", "settlements/:id/carrier-prepare-charges", run },
            { "POST", "settlements/:id/staff-prepare-charges", run },
        });
}

std::vector<RecordShape> StoredSettlementRoutes::shapes()
{
    using R = ShapeRights;
    const R read = settlementShapesReaders();
    // The settlement page: a changed paycheck, and the items taken into it.
    const R edit = R::named({ "SettlementEdit" });
    std::vector<RecordShape> shapes = shapesOf(extension(),
        {
            // The record as the pickers read it to a user without the view right.
            { "GET", "settlements/:id", R::kindView() },
            { "PUT", "settlements/:id", R::kindEdit().andOneOf({ "SettlementEdit" }).routeBody() },
            { "PATCH", "settlements/:id", R::kindEdit().andOneOf({ "SettlementEdit" }).routeBody() },
            { "GET", "settlements/:id/counters", R::kindView() },
            { "GET", "settlements/:id/email", read },
        });
    for (const char *list : { "driver-charges", "fuel-card-transactions", "money-codes", "tolls", "movements",
             "carrier-charges", "user-charges" })
        shapes.push_back({ "GET", std::string("settlements/:id/") + list + "/list", read, extension() });
    for (const char *list : { "fuel-card-transactions", "money-codes", "tolls" })
        for (const char *end : { "/list", "/list/search" })
            shapes.push_back({ "GET", std::string("settlements/:id/offer/") + list + end, read, extension() });
    for (const char *kind : { "movements", "charges", "fuel-card-transactions", "money-codes", "tolls" })
        for (const char *method : { "POST", "DELETE" })
            shapes.push_back({ method, std::string("settlements/:id/") + kind + "/:id", edit, extension() });
    return shapes;
}

std::vector<RecordShape> StaffPayRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The statement of a settlement, and its mail.
            { "GET", "settlements/:id/file", settlementShapesReaders() },
            { "GET", "settlements/:id/email", settlementShapesReaders() },
            { "POST", "settlements/:id/update-email-sent-date",
                R::named({ "Settlements", "SettlementView", "SettlementEdit" }) },
            // A staff user's recurring charges booked now.
            { "POST", "users/:id/recurring-charges/create-charges", R::named({ "UserChargesAdd" }) },
        });
}

std::vector<RecordShape> StaffUserRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            { "POST", "users", R::kindAdd() },
            { "POST", "users/bulk", R::kindBulk() },
            { "GET", "users/:id", R::kindView() },
            { "PUT", "users/:id", R::kindEdit() },
            { "PATCH", "users/:id", R::kindEdit() },
            { "DELETE", "users/:id", R::kindRemove() },
            // The settlements tab of a staff user.
            { "GET", "users/:id/settlements/list", settlementShapesReaders() },
        });
}

std::vector<RecordShape> StaffChargeRoutes::shapes()
{
    using R = ShapeRights;
    const R view = R::kindView().andOneOf({ "UserChargesView" });
    const R add = R::kindAdd().andOneOf({ "UserChargesAdd" });
    const R edit = R::kindEdit().andOneOf({ "UserChargesEdit" });
    const R remove = R::kindRemove().andOneOf({ "UserChargesDelete" });
    // A staff user's charges and recurring charges: the user page's tabs.
    return shapesOf(extension(),
        {
            { "GET", "users/recurring-charges/:id", R::named({ "UserChargesView" }) },
            { "GET", "users/:id/charges/:id", view },
            { "POST", "users/:id/charges", add },
            { "PUT", "users/:id/charges/:id", edit },
            { "PATCH", "users/:id/charges/:id", edit },
            { "DELETE", "users/:id/charges/:id", remove },
            { "GET", "users/:id/recurring-charges/:id", view },
            { "POST", "users/:id/recurring-charges", add },
            { "PUT", "users/:id/recurring-charges/:id", edit },
            { "PATCH", "users/:id/recurring-charges/:id", edit },
            { "DELETE", "users/:id/recurring-charges/:id", remove },
        });
}

} // namespace localserver
