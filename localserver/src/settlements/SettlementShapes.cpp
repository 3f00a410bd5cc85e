// The shapes the settlement routes answer, each with the right its page asks.
#include "records/RecordId.h"
#include "settlements/DriverPayRoutes.h"
#include "settlements/PayeePayRoutes.h"
#include "settlements/SettlementStatement.h"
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

// The bodies of the pay runs' list actions, which the drivers', the
// carriers' and the staff's runs answer alike: the ids of the payees or the
// items of the kind their type names, each id once.
BodyShape settlementShapesApprove()
{
    using namespace body;
    return BodyShape::of({
        required("ids",
            idsBy("settlementType",
                { { nullptr, "drivers" }, { 0, "drivers" }, { 1, "carriers" }, { 2, "users" } })),
        optional("settlementType", oneOf({ 0, 1, 2 })),
    });
}

BodyShape settlementShapesMark(const char *name)
{
    using namespace body;
    const std::vector<std::pair<nlohmann::json, std::string>> kinds
        = { { "Movement", "orders/movements" }, { "DriverCharge", "drivers/charges" },
              { "FuelCard", "fuel-card-transactions" }, { "MoneyCode", "express-codes" }, { "Toll", "tolls" },
              { "CarrierCharge", "carrier-charges" }, { "UserCharge", "users/charges" } };
    std::vector<nlohmann::json> types;
    for (const auto &[type, kind] : kinds)
        types.push_back(type);
    return BodyShape::of({
        required(name, flag()),
        required("ids", idsBy("type", kinds)),
        required("type", oneOf(types)),
        optional("driverId", id("drivers")),
    });
}

BodyShape settlementShapesTotals()
{
    using namespace body;
    return BodyShape::of({
        required("cutoffDate", date()),
        optional("invoicingCompanyId", id("companies").orNull()),
        required("ids",
            idsBy("type", { { nullptr, "drivers" }, { 0, "drivers" }, { 1, "carriers" }, { 2, "users" } })),
        optional("manualPaychecks",
            objects({ required("id", whole(0, 9007199254740991.0)), optional("value", money()),
                        optional("flatUnits", number(-1e6, 1e6)) },
                maxBodyIds)),
        optional("type", oneOf({ 0, 1, 2 })),
    });
}

// The figures a pay run's post sends as its page counted them (the store
// recounts what it keeps): money either sign, miles 0 or more.
std::vector<BodyMember> settlementShapesFigures(
    std::initializer_list<const char *> money, std::initializer_list<const char *> miles)
{
    using namespace body;
    std::vector<BodyMember> members;
    for (const char *name : money)
        members.push_back(optional(name, body::money().orNull()));
    for (const char *name : miles)
        members.push_back(optional(name, number(0, 1e8).orNull()));
    return members;
}

// What one payee's settlement of a run's post is: its payee, dates, company,
// figures and the items it pays, each list of ids of its kind.
std::vector<BodyMember> settlementShapesPost(const char *payee, const char *payeeKind,
    std::initializer_list<std::pair<const char *, const char *>> items, bool flatPay, bool miles)
{
    using namespace body;
    std::vector<BodyMember> members
        = { required(payee, id(payeeKind)), optional("date", date().orNull().orText()),
              // Whom it pays, copied into the settlement (0: the payee's own pay-to).
              optional("vendorId", field("settlements.vendorId").orNull()),
              optional("cutoffDate", date().orNull().orText()),
              optional("invoicingCompanyId", id("companies").orNull()),
              optional("type", oneOf({ "Driver", "Owner", "Carrier", "Staff" })) };
    for (BodyMember &figure :
        settlementShapesFigures({ "paycheck", "driverChargesDeductions", "driverChargesReimbursements",
                                    "driverChargesEarnings", "tolls", "moneyCodes", "fuelCards", "total" },
            {}))
        members.push_back(std::move(figure));
    if (miles)
        for (BodyMember &figure :
            settlementShapesFigures({}, { "distanceTotal", "distanceEmpty", "distanceLoaded" }))
            members.push_back(std::move(figure));
    if (flatPay) {
        // The flat pay the run was asked for: -1 for none.
        members.push_back(optional("flatPaymentRate", number(-1, 1e9).orNull()));
        members.push_back(optional("flatPaymentUnits", number(-1, 1e6).orNull()));
    }
    for (const auto &[name, kind] : items)
        members.push_back(optional(name, ids(kind).orNull()));
    return members;
}

BodyShape settlementShapesDriverPost()
{
    const std::initializer_list<std::pair<const char *, const char *>> items
        = { { "movementsForDriver", "orders/movements" }, { "movementsForCoDriver", "orders/movements" },
              { "driverCharges", "drivers/charges" }, { "tollEntities", "tolls" },
              { "moneyCodeEntities", "express-codes" }, { "fuelCardEntities", "fuel-card-transactions" } };
    std::vector<BodyMember> members = settlementShapesPost("driverId", "drivers", items, true, true);
    // The owner's settlement posted with the driver's, of the same members
    // (its driver is the post's).
    std::vector<BodyMember> paired = settlementShapesPost("driverId", "drivers", items, true, true);
    paired.front().required = false;
    members.push_back(body::optional("pairedSettlement", body::object(std::move(paired)).orNull()));
    return BodyShape::of(std::move(members)).when("driverId");
}

// A pay run's preparation of one payee's items: its company, cutoff and
// whether the hidden ones show too (the drivers': the flat pay asked for).
BodyShape settlementShapesPrepare()
{
    using namespace body;
    std::vector<BodyMember> members = { optional("settlementCompanyId", id("companies").orNull()),
        optional("cutoffDate", date().orNull().orText()), optional("showHidden", flag().orNull()),
        // The flat pay a run was asked for (-1: none), which a driver's run reads.
        optional("flatPaymentRate", number(-1, 1e9).orNull()),
        optional("flatPaymentUnits", number(-1, 1e6).orNull()) };
    return BodyShape::of(std::move(members));
}

// A run's preview of one payee's statement.
BodyShape settlementShapesPreview(const char *payee, const char *payeeKind, bool driver)
{
    using namespace body;
    std::vector<BodyMember> members
        = { required(payee, id(payeeKind)), optional("invoicingCompanyId", id("companies").orNull()),
              optional("cutoffDate", date().orNull().orText()),
              optional("settlementDate", date().orNull().orText()), optional("paycheck", money().orNull()) };
    if (driver) {
        members.push_back(optional("isOwner", flag()));
        members.push_back(optional("flatPaymentRate", number(-1, 1e9).orNull()));
        members.push_back(optional("flatPaymentUnits", number(-1, 1e6).orNull()));
        members.push_back(optional("payToId", whole(0, 9007199254740991.0).orNull()));
        members.push_back(optional("payToOwnerId", whole(0, 9007199254740991.0).orNull()));
    }
    return BodyShape::of(std::move(members)).when(payee);
}

// The driver groups a settlement's save names ([{id, name}]), each a group
// of the caller's company.
std::vector<BodyNamed> settlementShapesGroups(const nlohmann::json &object, const std::string &)
{
    std::vector<BodyNamed> named;
    const auto groups = object.find("driverGroups");
    if (groups == object.end() || !groups->is_array())
        return named;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const nlohmann::json &group = (*groups)[i];
        const nlohmann::json id = group.is_object() ? group.value("id", nlohmann::json()) : group;
        named.push_back(
            { "driver-groups", recordid::ofValue(id), "driverGroups[" + std::to_string(i) + "]", {} });
    }
    return named;
}

// The settlement page's save: its date, driver groups, whom it pays (the
// vendor, "payToId" under the page's name) and, for a staff user's, its
// paycheck and total.
BodyShape settlementShapesChange()
{
    using namespace body;
    // The page saves the settlement with its date. (An empty one meets the
    // settlement's own rule and its sentence.)
    return BodyShape::of({ required("date", date().orNull().orText()),
                             optional("driverGroups", field("settlements.driverGroups")),
                             optional("payToId", field("settlements.vendorId").orNull()),
                             optional("paycheck", field("settlements.paycheck")),
                             optional("total", field("settlements.total")) })
        .naming(settlementShapesGroups);
}

} // namespace

namespace {

// The rows a pay run lists and prepares, masked at the edge as the records
// they show: its payees (with whom each is paid to, "payTo", the name of
// its vendor) and the items of each.
AnswerShape settlementShapesRunRows(const char *route)
{
    const std::string_view what(route);
    if (what == "driver-list")
        return AnswerShape::of({ "drivers" },
            { { "payTo", "drivers", "payToId", "id" }, { "payTo", "drivers", "payToOwnerId", "id" } });
    if (what == "carrier-list")
        return AnswerShape::of({ "carriers" });
    if (what == "staff-list")
        return AnswerShape::of({ "users" });
    // A leg's row carries its own pay method and values of the driver: what
    // its reader may read of movements and of the rows the settlement keeps
    // of them. Its gross pay and paycheck are the run's figures.
    if (what == "driver-prepare-movements")
        return AnswerShape::of({}).holding(
            { { "movements", "orders/movements" }, { "movements", "settlement-movements" } });
    if (what == "carrier-prepare-movements")
        return AnswerShape::of({}).holding({ { "movements", "orders/movements" } });
    if (what == "driver-prepare-charges")
        return AnswerShape::of({}).holding({ { "charges", "drivers/charges" } });
    if (what == "carrier-prepare-charges")
        return AnswerShape::of({}).holding({ { "charges", "carrier-charges" } });
    if (what == "staff-prepare-charges")
        return AnswerShape::of({}).holding(
            { { "charges", "users/charges" }, { "recurring", "users/recurring-charges" } });
    if (what == "driver-prepare-fuel-cards")
        return AnswerShape::of({}).holding({ { "items", "fuel-card-transactions" } });
    if (what == "driver-prepare-express-codes")
        return AnswerShape::of({}).holding({ { "items", "express-codes" } });
    return AnswerShape::of({}).holding({ { "items", "tolls" } });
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
            { "POST", "orders/:id/movements/:id/update-pay-unit", R::named({ "OrderEditGrossPay" }),
                BodyShape::of({ body::required("payUnit", body::field("orders/movements.payUnit")) }) },
            { "POST", "settlements", run.routeBody(), settlementShapesDriverPost() },
            { "GET", "settlements/driver-list", run, {}, settlementShapesRunRows("driver-list") },
            { "POST", "settlements/approve", run, settlementShapesApprove() },
            { "POST", "settlements/unapprove", run, settlementShapesApprove() },
            { "POST", "settlements/mark-include", run, settlementShapesMark("include") },
            { "POST", "settlements/mark-paid", run, settlementShapesMark("paid") },
            { "POST", "settlements/totals", run, settlementShapesTotals() },
            { "POST", "settlements/preview", run, settlementShapesPreview("driverId", "drivers", true),
                SettlementStatement::previewAnswers() },
            { "POST", "settlements/:id/driver-prepare-movements", run, settlementShapesPrepare(),
                settlementShapesRunRows("driver-prepare-movements") },
            { "POST", "settlements/:id/driver-prepare-charges", run, settlementShapesPrepare(),
                settlementShapesRunRows("driver-prepare-charges") },
            { "POST", "settlements/:id/driver-prepare-express-codes", run, settlementShapesPrepare(),
                settlementShapesRunRows("driver-prepare-express-codes") },
            { "POST", "settlements/:id/driver-prepare-fuel-cards", run, settlementShapesPrepare(),
                settlementShapesRunRows("driver-prepare-fuel-cards") },
            { "POST", "settlements/:id/driver-prepare-tolls", run, settlementShapesPrepare(),
                settlementShapesRunRows("driver-prepare-tolls") },
        });
}

std::vector<RecordShape> PayeePayRoutes::shapes()
{
    using R = ShapeRights;
    // The carriers' and staff's pay runs of the settlements screen.
    const R run = R::named({ "Settlements" });
    return shapesOf(extension(),
        {
            { "POST", "settlements", run.routeBody(),
                BodyShape::of(settlementShapesPost("carrierId", "carriers",
                                  { { "movementsForCarrier", "orders/movements" },
                                      { "carrierCharges", "carrier-charges" } },
                                  false, true))
                    .when("carrierId") },
            { "POST", "settlements", run.routeBody(),
                BodyShape::of(settlementShapesPost(
                                  "userId", "users", { { "userCharges", "users/charges" } }, false, false))
                    .when("userId") },
            { "GET", "settlements/carrier-list", run, {}, settlementShapesRunRows("carrier-list") },
            { "GET", "settlements/staff-list", run, {}, settlementShapesRunRows("staff-list") },
            { "POST", "settlements/approve", run, settlementShapesApprove() },
            { "POST", "settlements/unapprove", run, settlementShapesApprove() },
            { "POST", "settlements/mark-include", run, settlementShapesMark("include") },
            { "POST", "settlements/mark-paid", run, settlementShapesMark("paid") },
            { "POST", "settlements/totals", run, settlementShapesTotals() },
            // (One handler answers both: each declares what either answer draws on.)
            { "POST", "settlements/preview", run, settlementShapesPreview("carrierId", "carriers", false),
                SettlementStatement::previewAnswers() },
            { "POST", "settlements/preview", run, settlementShapesPreview("userId", "users", false),
                SettlementStatement::previewAnswers() },
            { "POST", "settlements/:id/carrier-prepare-movements", run, settlementShapesPrepare(),
                settlementShapesRunRows("carrier-prepare-movements") },
            { "POST", "settlements/:id/carrier-prepare-charges", run, settlementShapesPrepare(),
                settlementShapesRunRows("carrier-prepare-charges") },
            { "POST", "settlements/:id/staff-prepare-charges", run, settlementShapesPrepare(),
                settlementShapesRunRows("staff-prepare-charges") },
        });
}

namespace {

// Whom a settlement's mail goes to: drawn from whom it pays, which its
// reader may not see (the payee's pay-to right).
AnswerShape settlementShapesRecipient()
{
    return AnswerShape::drawing(
        { { "email", "settlements", "vendorId", {} }, { "name", "settlements", "vendorId", {} } });
}

} // namespace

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
            { "PUT", "settlements/:id", R::kindEdit().andOneOf({ "SettlementEdit" }).routeBody(),
                settlementShapesChange() },
            { "PATCH", "settlements/:id", R::kindEdit().andOneOf({ "SettlementEdit" }).routeBody(),
                settlementShapesChange() },
            { "GET", "settlements/:id/counters", R::kindView() },
            { "GET", "settlements/:id/email", read, {}, settlementShapesRecipient() },
        });
    for (const char *list : { "driver-charges", "fuel-card-transactions", "money-codes", "tolls", "movements",
             "carrier-charges", "user-charges" })
        shapes.push_back({ "GET", std::string("settlements/:id/") + list + "/list", read, extension() });
    for (const char *list : { "fuel-card-transactions", "money-codes", "tolls" })
        for (const char *end : { "/list", "/list/search" })
            shapes.push_back(
                { "GET", std::string("settlements/:id/offer/") + list + end, read, extension() });
    for (const char *kind : { "movements", "charges", "fuel-card-transactions", "money-codes", "tolls" })
        for (const char *method : { "POST", "DELETE" })
            shapes.push_back({ method, std::string("settlements/:id/") + kind + "/:id", edit, extension(),
                BodyShape::none("the item its path names is taken into the settlement or out of it") });
    return shapes;
}

std::vector<RecordShape> StaffPayRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The statement of a settlement, and its mail.
            { "GET", "settlements/:id/file", settlementShapesReaders(), {},
                SettlementStatement::storedAnswers() },
            { "GET", "settlements/:id/email", settlementShapesReaders(), {}, settlementShapesRecipient() },
            { "POST", "settlements/:id/update-email-sent-date",
                R::named({ "Settlements", "SettlementView", "SettlementEdit" }),
                BodyShape::none("the statement's sending is dated now") },
            // A staff user's recurring charges booked now.
            { "POST", "users/:id/recurring-charges/create-charges", R::named({ "UserChargesAdd" }),
                BodyShape::none("the staff user's recurring charges due are booked") },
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
