// The shapes the order routes answer, each with the right its page asks.
#include "orders/InvoiceSubmissionRoutes.h"
#include "orders/MovementRoutes.h"
#include "orders/MovementWaypointRoutes.h"
#include "orders/OrderChargeRoutes.h"
#include "orders/OrderDocumentRoutes.h"
#include "orders/OrderRoutes.h"
#include "orders/StopRoutes.h"

namespace localserver {
namespace {

// The tracking dialog's MacroPoint order: from when, for how many hours and
// every how many minutes to track (its fields take at most 999 of each), and which of the company's customers to
// mail; the names and numbers it shows beside them are sent back as read.
BodyDomain orderShapesMacropointOrder()
{
    using namespace body;
    const BodyDomain shown = text(256).orNull();
    return object({ optional("startTracking", dateTime().orNull().orText()),
            optional("trackingDuration", whole(0, 999).orNull()),
            optional("trackingInterval", whole(0, 999).orNull()),
            optional("emailToIds", ids("customers", 1000).orNull()), optional("trailerUnitNumber", shown),
            optional("truckUnitNumber", shown), optional("driverPhoneNumber", shown),
            optional("coDriverPhoneNumber", shown), optional("driverName", shown),
            optional("coDriverName", shown) })
        .orNull();
}

BodyShape orderShapesMacropoint()
{
    return BodyShape::of({ body::optional("macropointOrder", orderShapesMacropointOrder()) });
}

// Connecting a truck or a carrier, from the order page or the planning
// board: the truck with where and when it starts and whether the order is
// dispatched at once, or the carrier; with the tracking order to place.
BodyShape orderShapesConnect()
{
    using namespace body;
    return BodyShape::of({ optional("truckId", id("trucks").orNull()), optional("carrierId", id("carriers").orNull()),
        optional("dispatched", flag().orNull()), optional("startPointLocationId", id("locations").orNull()),
        optional("startPointDate", dateTime().orNull().orText()),
        optional("macropointOrder", orderShapesMacropointOrder()) });
}

// A truck ordered not used: what the customer, the driver and the co-driver
// are paid for it, and where and when the leg ends.
BodyShape orderShapesTonu()
{
    using namespace body;
    const BodyDomain rate = number(0, 1e9).orNull();
    return BodyShape::of({ optional("customerRate", rate), optional("driverRate", rate),
        optional("driverAccountId", id("accounts").orNull()),
        optional("driverChargeDate", dateTime().orNull().orText()), optional("coDriverRate", rate),
        optional("coDriverAccountId", id("accounts").orNull()),
        optional("coDriverChargeDate", dateTime().orNull().orText()),
        optional("movementEndDate", dateTime().orNull().orText()),
        optional("movementDestinationId", id("locations").orNull()) });
}

// An empty move after a loaded movement, as its page sends it: when and
// where it ends, its miles and the route the map measured for them, the
// trailer it drops or picks up, and the driver groups it counts for.
BodyShape orderShapesEmptyMove()
{
    using namespace body;
    const auto leg = [](const char *name) { return field(std::string("orders/movements.") + name); };
    return BodyShape::of({ required("endDate", leg("dateTo")), optional("emptyDistance", leg("distance")),
        optional("pointDistance", leg("pointDistance")), optional("tollDistance", leg("tollDistance")),
        optional("tollCost", leg("tollCost")), optional("polyline", leg("polyline")),
        optional("calculatedBy", leg("calculatedBy")), required("locationId", id("locations")),
        optional("dropAndHookTrailer", flag().orNull()), optional("newTrailerId", id("trailers").orNull()),
        optional("driverGroups", ids("driver-groups", 1000).orNull()) });
}

// The Saint John values of a submission: how and when the factoring
// company pays.
constexpr const char *orderShapesPaymentTypes[] = { "ACH", "Wire", "Check", "Fuel Card", "VISA Card" };
constexpr const char *orderShapesDeliveryTypes[] = { "Cash on Delivery", "Cash at Pick-Up" };

// A batch of the invoicing screen sent to the factoring company (or billed
// directly): the invoicing company, its orders, the billing type, when to
// send it, and the provider's own parameters.
BodyShape orderShapesFactoring()
{
    using namespace body;
    std::vector<nlohmann::json> payments(
        std::begin(orderShapesPaymentTypes), std::end(orderShapesPaymentTypes));
    std::vector<nlohmann::json> deliveries(
        std::begin(orderShapesDeliveryTypes), std::end(orderShapesDeliveryTypes));
    return BodyShape::of({ required("companyId", id("companies")), required("orderIds", ids("orders")),
        required("billingType", oneOf({ "Factoring", "Direct" })),
        optional("scheduledDate", field("scheduled-jobs.scheduledDate")),
        optional("useDefaultDebtor", flag()), optional("paymentType", oneOf(std::move(payments))),
        optional("deliveryType", oneOf(std::move(deliveries))), optional("paymentDate", date()) });
}

} // namespace

std::vector<RecordShape> OrderRoutes::shapes()
{
    using R = ShapeRights;
    const R connect = R::named({ "OrderConnect" }).saying("You may not connect or disconnect orders.");
    std::vector<RecordShape> shapes = shapesOf(extension(),
        {
            // The order page: the record, its look-ups and its tabs.
            { "POST", "orders", R::kindAdd() },
            { "PUT", "orders/:id", R::kindEdit() },
            { "PATCH", "orders/:id", R::kindEdit() },
            { "GET", "orders/:id", R::kindView() },
            { "GET", "orders/:id/counters", R::kindView() },
            { "GET", "orders/shipper-info/:id", R::named({ "OrderView" }) },
            { "GET", "orders/consignee-info/:id", R::named({ "OrderView" }) },
            { "GET", "orders/customer-users", R::named({ "OrderView" }) },
            { "GET", "orders/:id/driver-charges/list", R::named({ "DriverChargesView", "OrderExtraPay" }) },
            { "GET", "orders/:id/money-codes/list", R::named({ "ExpressCodesView" }) },
            { "GET", "orders/:id/stops/dispatch-info", R::named({ "OrderView" }) },
            // Tracking: the Share button of the order page.
            { "GET", "orders/:id/macropoint", R::named({ "OrderView" }) },
            { "PUT", "orders/:id/macropoint", R::kindEdit(), orderShapesMacropoint() },
            { "GET", "orders/:id/tracking-info", R::named({ "OrderView" }) },
            { "GET", "orders/:id/tracking-email-preview", R::named({ "OrderView" }) },
            { "POST", "orders/:id/start-tracking", R::kindEdit(),
                BodyShape::of({ body::required("startTracking", body::dateTime()),
                    body::required("endTracking", body::dateTime()) }) },
            { "POST", "orders/:id/stop-tracking", R::kindEdit(), BodyShape::none("the order's tracking ends") },
            // The action row: connecting, the status steps, hold, TONU.
            { "POST", "orders/connect", connect, orderShapesConnect() },
            { "POST", "orders/disconnect", connect,
                BodyShape::none("the orders the query names give back their truck or carrier") },
            { "POST", "orders/:id/connect", connect, orderShapesConnect() },
            { "POST", "orders/:id/disconnect", connect,
                BodyShape::none("the order gives back its truck or carrier") },
            { "POST", "orders/:id/invoice", R::named({ "OrderInvoice" }).saying("You may not invoice orders."),
                BodyShape::of({ body::required("date", body::date().orText()) }) },
            { "POST", "orders/:id/complete", R::named({ "OrderComplete" }).saying("You may not complete orders."),
                BodyShape::none("an invoiced order is completed as it is") },
            { "POST", "orders/:id/clear",
                R::named({ "OrderClear", "OrderClearInvCompl" }).saying("You may not clear this order."),
                BodyShape::none("what is cleared with the order is chosen by the query") },
            { "POST", "orders/0/clear", R::named({ "OrderClear" }).saying("You may not clear this order."),
                BodyShape::none("an order not saved yet holds nothing to clear") },
            { "POST", "orders/:id/void", R::named({ "OrderVoid" }).saying("You may not void orders."),
                BodyShape::none("what goes with the order is chosen by the query") },
            { "POST", "orders/:id/rollback",
                R::named({ "OrderRollBack", "OrderRollBackInvoiced" })
                    .saying("You may not roll back orders."),
                // The roll back list steps back one dispatched stop.
                BodyShape::of({ body::optional("stopId", body::id("orders/stops")) }) },
            { "POST", "orders/:id/hold", R::kindEdit(),
                BodyShape::of({ body::optional("reason", body::field("orders.holdReason")) }) },
            { "POST", "orders/:id/unhold", R::kindEdit(), BodyShape::none("the hold and its reason are let go") },
            { "POST", "orders/:id/mark-tonu", R::kindEdit(), orderShapesTonu() },
            // LTL orders of the order, its stops, charges, bids and empty moves.
            { "POST", "orders/:id/add-ltl", R::kindEdit(),
                BodyShape::of({ body::required("ltlOrderId", body::id("orders")) }) },
            { "POST", "orders/:id/delete-ltl", R::kindEdit(),
                BodyShape::of({ body::required("ltlOrderId", body::id("orders")) }) },
            { "DELETE", "orders/:id/stops/:id", R::kindRemove() },
            { "POST", "orders/:id/stops/:id/move-up", R::named({ "OrderEdit" }),
                BodyShape::none("the stop changes places with the one before it") },
            { "POST", "orders/:id/stops/:id/move-down", R::named({ "OrderEdit" }),
                BodyShape::none("the stop changes places with the one after it") },
            { "POST", "orders/:id/charges", R::kindAdd() },
            { "DELETE", "orders/:id/charges/:id", R::kindRemove() },
            { "POST", "orders/:id/bids/:id/approve", R::named({ "OrderEdit" }),
                BodyShape::none("the bid's carrier and price are the order's") },
            { "POST", "orders/:id/bids/:id/reject", R::named({ "OrderEdit" }),
                BodyShape::none("the bid is marked rejected") },
            { "POST", "orders/:id/movements/:id/delete-empty-move", R::named({ "OrderEdit" }),
                BodyShape::none("the empty move is taken out of the order's legs") },
            // EDI load tenders: the tenders page.
            { "GET", "edi-tenders", R::kindView().andOneOf({ "TendersView" }) },
            { "GET", "edi-tenders/list", R::kindView().andOneOf({ "TendersView" }) },
            { "GET", "edi-tenders/list/search", R::kindView().andOneOf({ "TendersView" }) },
            { "GET", "edi-tenders/:id", R::kindView().andOneOf({ "TendersView" }) },
            { "GET", "edi-tenders/:id/counters", R::kindView().andOneOf({ "TendersView" }) },
            { "GET", "edi-tenders/:id/stops", R::named({ "TendersView" }) },
            { "POST", "edi-tenders", R::kindAdd().andOneOf({ "TendersView" }) },
            { "POST", "edi-tenders/bulk", R::kindBulk().andOneOf({ "TendersView" }) },
            { "PUT", "edi-tenders/:id", R::kindEdit().andOneOf({ "TendersView" }) },
            { "PATCH", "edi-tenders/:id", R::kindEdit().andOneOf({ "TendersView" }) },
            // The service operator's own: a tender deleted, partnerships retrieved again.
            { "DELETE", "edi-tenders/:id", R::service() },
            { "POST", "edi-tenders/:id/accept", R::named({ "TendersAcceptReject" }),
                BodyShape::none("the tender becomes an order") },
            { "POST", "edi-tenders/:id/reject", R::named({ "TendersAcceptReject" }),
                BodyShape::of({ body::optional("id", body::id("edi-tenders")),
                    body::optional("reason", body::text(256)), body::optional("description", body::text(4u << 10)) }) },
            { "POST", "edi-tenders/:id/retrieve", R::named({ "TendersView" }),
                BodyShape::none("the tender is read again from its partner") },
            { "POST", "edi-tenders/retrieve", R::named({ "TendersView" }),
                BodyShape::none("the partners' new tenders are read") },
            { "POST", "edi-tenders/reset", R::service(),
                BodyShape::of({ body::required("ids", body::ids("edi-partnerships")) }) },
        });
    const auto others
        = [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
              httplib::Response &res) { return this->others(session, target, req, res); };
    for (RecordShape &shape : shapesOf(others,
             {
                 { "GET", "drivers/short-list", R::open() },
                 // The location picker's new place from a ZIP code.
                 { "POST", "locations/create-by-zip", R::kindAdd(),
                     BodyShape::of({ body::required("zip", body::text(16)) }) },
             }))
        shapes.push_back(std::move(shape));
    return shapes;
}

RecordRoutes::Watcher InvoiceSubmissionRoutes::watcher()
{
    return [this](const RecordTarget &target) { runDueJobs(target.scope.tenantId); };
}

std::vector<RecordShape> InvoiceSubmissionRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The invoicing screen changes the status of many orders at once;
            // each order passes the rights of its own step.
            { "POST", "orders/invoice", R::named({ "Invoicing", "OrderInvoice" }),
                BodyShape::of({ body::required("ids", body::ids("orders")),
                    body::optional("date", body::date().orNull().orText()),
                    body::optional("deliveryDateAsInvoiceDate", body::flag()) }) },
            { "POST", "orders/complete", R::named({ "Invoicing", "OrderComplete" }),
                BodyShape::of({ body::required("ids", body::ids("orders")) }) },
            { "POST", "orders/rollback", R::named({ "Invoicing", "OrderRollBack", "OrderRollBackInvoiced" }),
                BodyShape::of({ body::required("ids", body::ids("orders")),
                    body::required("rollBackToStatus", body::text(64)) }) },
            // It sends invoices to the factoring company.
            { "GET", "orders-accounting/factoring-provider", R::named({ "Invoicing" }) },
            { "POST", "orders-accounting/factoring", R::named({ "Invoicing" }), orderShapesFactoring() },
        });
}

std::vector<RecordShape> MovementRoutes::shapes()
{
    using R = ShapeRights;
    // The movement page (Edit Movements), the movements tab of the order and
    // the settlements screen's distance and gross pay dialogs.
    const auto pay = R::kindEdit().andOneOf({ "OrderEditMovements", "OrderEdit", "Settlements" });
    return shapesOf(extension(),
        {
            { "GET", "orders/:id/movements/:id", R::kindView() },
            { "PUT", "orders/:id/movements/:id", pay },
            { "PATCH", "orders/:id/movements/:id", pay },
            { "POST", "orders/:id/movements/:id/update-driver-pay-method", pay,
                BodyShape::of({ body::required("driverId", body::id("drivers")),
                    body::required("payMethod", body::whole(0, 6)),
                    body::required("payValue", body::field("orders/movements.driverPayValue")),
                    body::required("payValue2", body::field("orders/movements.driverPayValue2")) }) },
            { "GET", "orders/:id/movements/:id/new-empty-move-info", R::named({ "OrderView" }) },
            { "POST", "orders/:id/movements/:id/add-empty-move",
                R::named({ "OrderEdit", "OrderEditMovements" }), orderShapesEmptyMove() },
        });
}

std::vector<RecordShape> MovementWaypointRoutes::shapes()
{
    using R = ShapeRights;
    // The route map of a movement.
    return shapesOf(extension(),
        {
            { "GET", "orders/:id/movements/:id", R::kindView() },
            { "GET", "orders/:id/movements/:id/waypoints", R::named({ "OrderView" }) },
            { "GET", "orders/:id/movements/:id/address-list", R::named({ "OrderView" }) },
        });
}

std::vector<RecordShape> OrderChargeRoutes::shapes()
{
    using R = ShapeRights;
    // The order's accessorials: the charges tab, with the order's edit right.
    return shapesOf(extension(),
        {
            { "GET", "orders/:id/charges/load-new", R::named({ "OrderView" }) },
            { "GET", "orders/:id/charges/:id", R::kindView() },
            { "POST", "orders/:id/charges", R::kindAdd() },
            { "PUT", "orders/:id/charges/:id", R::kindEdit() },
            { "POST", "orders/:id/charges/bulk", R::kindBulk() },
        });
}

std::vector<RecordShape> OrderDocumentRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            // The files tab: Approve is shown with its right; Download of
            // several files merges them.
            { "POST", "orders/:id/files", R::kindAdd() },
            { "POST", "orders/:id/files/merge", R::named({ "OrderView" }),
                BodyShape::of({ body::required("ids", body::ids("orders/files", 1000)),
                    body::optional("fileName", body::text(255).orNull()) }) },
            { "POST", "orders/:id/files/:id/approve", R::named({ "OrderFileApprove" }),
                BodyShape::none("the file is marked approved") },
            { "POST", "orders/:id/files/:id/reject", R::named({ "OrderFileApprove" }),
                BodyShape::none("the file is marked not approved") },
            // The documents the order page writes into its files; an invoice
            // is numbered by who invoices.
            { "POST", "orders/:id/rc-generate", R::kindEdit(),
                BodyShape::none("the rate confirmation is written from the order as stored") },
            { "POST", "orders/:id/bol-generate", R::kindEdit(),
                BodyShape::none("the bill of lading is written from the order as stored") },
            // QuickBooks' invoice export names the invoice by its own number.
            { "POST", "orders/:id/invoice-generate", R::named({ "OrderInvoice", "Invoicing", "QuickBooks" }),
                BodyShape::of({ body::optional("invoiceNumber", body::field("orders.invoiceNumber")) }) },
            // The bids tab.
            { "POST", "orders/:id/bids", R::kindAdd() },
        });
}

std::vector<RecordShape> StopRoutes::shapes()
{
    using R = ShapeRights;
    return shapesOf(extension(),
        {
            { "POST", "orders/:id/stops", R::kindAdd() },
            { "POST", "orders/:id/stops/bulk", R::kindBulk() },
            { "GET", "orders/:id/stops/max-pay-unit", R::named({ "OrderView" }) },
            { "GET", "orders/:id/stops/:id", R::kindView() },
            { "PUT", "orders/:id/stops/:id", R::kindEdit() },
            { "PATCH", "orders/:id/stops/:id", R::kindEdit() },
        });
}

} // namespace localserver
