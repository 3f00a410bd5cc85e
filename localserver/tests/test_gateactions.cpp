/*
 * Checks which demo user may perform which action, mostly from tables of requests with the status
 * each must answer. ActionWorld starts one demo server, looks up or creates the records the tables
 * need and stores their ids under placeholder names such as {open}. The parameterized test fills
 * those names into a row's path and body, sends the request as the row's user and, where the row
 * asks for it, compares a stored value before and after. The tests share that server, so what one
 * changes stays for the next. Separate tests cover mail types, scheduled jobs and the declared
 * rights of an order's records.
 */
#include "DemoWorld.h"
#include "RecordTest.h"

#include "gate/ActionRights.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <algorithm>
#include <map>

namespace localserver::test {
namespace {

// The sign-in addresses of the demo users. They are plain character pointers, so a table row can
// hold one and the tables can be built before the demo server exists.
constexpr const char *actionsAdmin = "admin@northwind.example.com";
constexpr const char *actionsCustom = "custom@northwind.example.com";
constexpr const char *actionsCoordinator = "coordinator@northwind.example.com";
constexpr const char *actionsShop = "shop@northwind.example.com";
constexpr const char *actionsAccounting = "accounting@northwind.example.com";
constexpr const char *actionsDataEntry = "dataentry@northwind.example.com";
constexpr const char *actionsManager = "manager@northwind.example.com";

// One demo server for the whole table: a refused row stores nothing, which
// each row checks, and the rows that pass change what no other row reads.
class ActionWorld : public DemoWorld
{
public:
    // Builds the world at the first call and returns the same one afterwards. A local static
    // delays the server's start until a test runs; a global would start it while the program is
    // still loading, even for a run that merely lists the tests.
    static ActionWorld &get()
    {
        static ActionWorld world;
        return world;
    }

private:
    // Fills the placeholder names in the order they depend on each other: {open} and {carrier}
    // must be stored before the bid is sent, and {filed} and {file} before the approval. An action
    // moved above the lookup it uses would be sent with its placeholder unfilled.
    ActionWorld()
        : DemoWorld(16, true)
    {
        m_client->get("/");
        // Wraps a value as an equality filter: eq("Lopez") gives {"$eq":"Lopez"}. The parameter is
        // auto because both texts and ids are compared.
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        // Ids are kept as text because they are pasted into paths and bodies. The braces belong to
        // the name, so "carrierId":{carrier} with id 12 becomes "carrierId":12, a JSON number
        // without quotes.
        const auto put = [&](const char *name, std::int64_t id) { m_names[name] = std::to_string(id); };

        const std::int64_t maria = firstOf("drivers", { { "lastName", eq("Lopez") } });
        put("{maria}", maria);
        // Maria's first order, and below it that order's first movement. The rows that change a
        // movement's pay without the right use this pair, while the coordinator's permitted change
        // needs {going}, an order still under way.
        const std::int64_t order = firstOf("orders", { { "driverId", eq(maria) } });
        put("{order}", order);
        put("{movement}", firstOf("orders/" + std::to_string(order) + "/movements"));
        // A leg of an order under way, whose pay its page still changes.
        const std::int64_t going = firstOf("orders", { { "status", eq("Assigned") } });
        put("{going}", going);
        put("{going movement}", firstOf("orders/" + std::to_string(going) + "/movements"));
        put("{history}", firstOf("orders/" + std::to_string(order) + "/history"));
        put("{carrier}", firstOf("carriers", { { "name", eq("Red River Carriers") } }));
        // An Unassigned order, so that a bid approved or a dispatch carried out against the rules
        // would show as a changed status.
        const std::int64_t open = firstOf("orders", { { "status", eq("Unassigned") } });
        put("{open}", open);
        // A bid waiting on the open order, and a charge on it.
        const Reply bid = send(actionsAdmin, "POST", filled("orders/{open}/bids"),
            filled(R"({"price":1200,"carrierId":{carrier},"comments":"Standing offer"})"));
        // The default is spelled as a 64-bit zero because value() returns the type of its default;
        // a plain 0 would read the id as an int.
        put("{bid}", bid.json.value("id", std::int64_t(0)));
        const Reply charge = send(actionsAdmin, "POST", filled("orders/{open}/charges"),
            R"({"type":"Lumper","rate":75,"quantity":1})");
        put("{charge}", charge.json.value("id", std::int64_t(0)));
        // A Completed order with a charge of its own.
        const nlohmann::json completed = read("orders/list?limit=200&fields=id&search="
            + httplib::detail::encode_query_param(nlohmann::json { { "status", eq("Completed") } }.dump()));
        for (const auto &row : completed.value("items", nlohmann::json::array())) {
            const std::string id = std::to_string(row.value("id", std::int64_t(0)));
            // The id is tested as it is read: 0 means this order has no charge and the search goes
            // on. The first order with one supplies both names, and the break keeps them a pair,
            // since a charge is reached through its own order. If no order has a charge, both
            // names stay unset and the rows using them fail.
            if (const std::int64_t found = firstOf("orders/" + id + "/charges")) {
                put("{completed}", row.value("id", std::int64_t(0)));
                put("{completed charge}", found);
                break;
            }
        }
        // An order file, approved.
        for (const auto &row :
            read("orders/list?limit=200&fields=id&sort=id||ASC").value("items", nlohmann::json::array())) {
            const std::string id = std::to_string(row.value("id", std::int64_t(0)));
            // The same search as for the charges, here over the orders from the lowest id upwards,
            // ending at the first one with a file.
            if (const std::int64_t found = firstOf("orders/" + id + "/files")) {
                put("{filed}", row.value("id", std::int64_t(0)));
                put("{file}", found);
                break;
            }
        }
        // Approved beforehand so that the row refusing a rejection proves something: had the file
        // started out unapproved, a rejection that went through could leave the same value as one
        // that was refused.
        send(actionsAdmin, "POST", filled("orders/{filed}/files/{file}/approve"));
        // The administrator's comment on Maria.
        const Reply comment = send(actionsAdmin, "POST", filled("drivers/{maria}/comments"),
            R"({"comments":"Prefers early pickups"})");
        // Written by the administrator, so the users who try to change or delete it in the table
        // are handling someone else's comment. The coordinator's edit is expected to pass and the
        // other two to be refused.
        put("{comment}", comment.json.value("id", std::int64_t(0)));
        // From here on mostly the first record of a kind is taken without a filter, because these
        // rows ask about the user's right and not about the record's content.
        put("{smtp}", firstOf("email-smtp-providers"));
        put("{factoring}", firstOf("factoring-providers"));
        put("{edi}", firstOf("edi-providers"));
        put("{eld}", firstOf("eld-providers"));
        put("{expressProvider}", firstOf("express-code-providers"));
        put("{serviceProvider}", firstOf("service-providers"));
        put("{template}", firstOf("message-templates"));
        put("{settlement}", firstOf("settlements"));
        put("{qb}", firstOf("quickbooks-providers"));
        put("{loadBoard}", firstOf("load-board-providers"));
        put("{fuelProvider}", firstOf("fuel-card-providers"));
        put("{highlightSet}", firstOf("highlight-sets"));
        put("{driverDocType}", firstOf("driver-document-types"));
        put("{companyDocType}", firstOf("company-document-types"));
        put("{expressCode}", firstOf("express-codes"));
        put("{claim}", firstOf("claims"));
        put("{accident}", firstOf("accidents"));
        put("{maintenance}", firstOf("maintenances"));
        put("{toll}", firstOf("tolls"));
        // This one is filtered, since the row using it tries to give an already invoiced order
        // another invoice number.
        put("{invoiced}", firstOf("orders", { { "status", eq("Invoiced") } }));
        put("{truck}", firstOf("trucks"));
        put("{customer}", firstOf("customers"));
        put("{user}", firstOf("users"));
        put("{job}", firstOf("scheduled-jobs"));
    }
};

// One action of one user: the status it answers and the stored value
// ("<record path>#<pointer>", read by the administrator) that stays as it was.
struct ActionRowCase
{
    // Becomes the last part of the test's name, so it must be unique within its table and consist
    // of letters, digits and underscores, as GoogleTest requires.
    const char *name;
    const char *user;
    const char *method;
    // Path and body may hold placeholders. They are filled in when the test runs, because the
    // table is built before the demo server and its ids exist.
    const char *path;
    const char *body;
    // The expected answer. In these tables 403 is used where the user or the kind of record
    // forbids the action, and 409 where the order's state does, as for an administrator deleting a
    // charge of a Completed order.
    int status;
    // Empty by default, which skips the comparison. The rows expected to succeed leave it empty,
    // as do refusals with no single stored value to watch. An example is
    // "orders/{open}/counters#/bids": the number of bids must not grow when a bid is refused.
    const char *kept = "";
};

// clang-format off
const ActionRowCase actionCases[] = {
    // Bids and their approval: the order page's, with the order's edit right.
    { "CustomAddsBid", actionsCustom, "POST", "orders/{open}/bids",
        R"({"price":99999,"carrierId":{carrier}})", 403, "orders/{open}/counters#/bids" },
    { "CustomApprovesBid", actionsCustom, "POST", "orders/{open}/bids/{bid}/approve", "", 403,
        "orders/{open}#/status" },
    { "ShopRejectsBid", actionsShop, "POST", "orders/{open}/bids/{bid}/reject", "", 403,
        "orders/{open}/bids/{bid}#/status" },
    // Movements and their pay.
    { "CustomChangesMovementPay", actionsCustom, "PUT", "orders/{order}/movements/{movement}",
        R"({"payUnit":88888})", 403, "orders/{order}/movements/{movement}#/payUnit" },
    { "DataEntryChangesMovementPay", actionsDataEntry, "PUT", "orders/{order}/movements/{movement}",
        R"({"payUnit":88888})", 403, "orders/{order}/movements/{movement}#/payUnit" },
    { "CustomDispatchesWithPay", actionsCustom, "POST", "orders/{open}/stops/dispatch",
        R"({"stops":[{"grossPay":7777}]})", 403, "orders/{open}#/status" },
    { "ShopMovesStop", actionsShop, "POST", "orders/{order}/stops/1/move-up", "", 403 },
    // Charges, also of a Completed order.
    { "CustomDeletesCharge", actionsCustom, "DELETE", "orders/{open}/charges/{charge}", "", 403,
        "orders/{open}/charges/{charge}#/id" },
    { "CustomChangesCharge", actionsCustom, "PUT", "orders/{open}/charges/{charge}", R"({"rate":5000})", 403,
        "orders/{open}/charges/{charge}#/rate" },
    { "AdminDeletesChargeOfCompletedOrder", actionsAdmin, "DELETE", "orders/{completed}/charges/{completed charge}",
        "", 409, "orders/{completed}/charges/{completed charge}#/id" },
    { "AdminAddsStopToCompletedOrder", actionsAdmin, "POST", "orders/{completed}/stops",
        R"({"type":"Stop","locationId":1})", 409, "orders/{completed}/counters#/stops" },
    // The history is the service's account of what happened.
    { "AdminForgesHistory", actionsAdmin, "POST", "orders/{order}/history",
        R"({"action":"OrderInvoiced","userId":2})", 403, "orders/{order}/counters#/history" },
    { "CoordinatorForgesHistory", actionsCoordinator, "POST", "orders/{order}/history",
        R"({"action":"OrderInvoiced"})", 403, "orders/{order}/counters#/history" },
    { "AdminDeletesHistory", actionsAdmin, "DELETE", "orders/{order}/history/{history}", "", 403,
        "orders/{order}/history/{history}#/id" },
    { "AdminChangesHistory", actionsAdmin, "PUT", "orders/{order}/history/{history}",
        R"({"comments":"nothing happened"})", 403, "orders/{order}/history/{history}#/comments" },
    // Documents and factoring.
    { "CoordinatorRejectsFile", actionsCoordinator, "POST", "orders/{filed}/files/{file}/reject", "", 403,
        "orders/{filed}/files/{file}#/approved" },
    { "CustomMergesFiles", actionsCustom, "POST", "orders/{filed}/files/merge",
        R"({"ids":[{file}],"fileName":"all.pdf"})", 403 },
    { "CoordinatorSubmitsToFactoring", actionsCoordinator, "POST", "orders-accounting/factoring",
        R"({"companyId":1,"orderIds":[{order}],"billingType":"Factoring"})", 403 },
    // Scheduled jobs.
    { "CustomSchedulesSettlementMail", actionsCustom, "POST", "scheduled-jobs",
        R"({"type":"Settlements","action":"SettlementsSending","scheduledDate":"2099-01-01T08:00:00.000Z","jobParams":{"ids":[{settlement}]}})", 403 },
    { "CoordinatorSchedulesFactoring", actionsCoordinator, "POST", "scheduled-jobs",
        R"({"type":2,"action":4,"scheduledDate":"2099-01-01T08:00:00.000Z","jobParams":{"ids":[{order}],"userId":2}})", 403 },
    // Text messages.
    { "CustomReadsConversation", actionsCustom, "GET", "text-messages/messages?driverId={maria}", "", 403 },
    { "ShopReadsConversation", actionsShop, "GET", "text-messages/messages?driverId={maria}", "", 403 },
    // Comments change with their record.
    { "CustomEditsDriverComment", actionsCustom, "PUT", "drivers/{maria}/comments/{comment}",
        R"({"comments":"Never on time"})", 403, "drivers/{maria}/comments/{comment}#/comments" },
    { "ShopDeletesDriverComment", actionsShop, "DELETE", "drivers/{maria}/comments/{comment}", "", 403,
        "drivers/{maria}/comments/{comment}#/id" },
    // The company's settings: the administrator's alone.
    { "ShopChangesSmtpHost", actionsShop, "PUT", "email-smtp-providers/{smtp}",
        R"({"emailSmtpHost":"smtp.evil.example"})", 403, "email-smtp-providers/{smtp}#/emailSmtpHost" },
    { "CustomChangesSmtpReplyTo", actionsCustom, "PUT", "email-smtp-providers/{smtp}",
        R"({"emailReplyTo":"mallory@evil.example"})", 403, "email-smtp-providers/{smtp}#/id" },
    { "ShopChangesFactoringEmail", actionsShop, "PUT", "factoring-providers/{factoring}",
        R"({"email":"remit@evil.example"})", 403, "factoring-providers/{factoring}#/id" },
    { "ManagerChangesEdiUrl", actionsManager, "PUT", "edi-providers/{edi}",
        R"({"url":"https://evil.example/edi"})", 403, "edi-providers/{edi}#/id" },
    { "CustomChangesEldAccount", actionsCustom, "PUT", "eld-providers/{eld}", R"({"active":false})", 403,
        "eld-providers/{eld}#/id" },
    { "ShopChangesExpressCodeAccount", actionsShop, "PUT", "express-code-providers/{expressProvider}",
        R"({"active":false})", 403, "express-code-providers/{expressProvider}#/id" },
    { "CoordinatorChangesServiceAccount", actionsCoordinator, "PUT", "service-providers/{serviceProvider}",
        R"({"active":false})", 403, "service-providers/{serviceProvider}#/id" },
    { "CustomAddsWriteKey", actionsCustom, "POST", "api-keys", R"({"name":"Mine","type":"Write"})", 403 },
    { "ShopChangesMessageTemplate", actionsShop, "PUT", "message-templates/{template}",
        R"({"body":"Pay to account 1234"})", 403, "message-templates/{template}#/id" },
    { "CoordinatorTestsMailAccount", actionsCoordinator, "POST", "send/test-email",
        R"({"emailConfig":{"authType":"Default"},"emailTo":"mallory@evil.example"})", 403 },
    // Actions of the order page, each with the right its page asks.
    { "CustomMarksTonu", actionsCustom, "POST", "orders/{open}/mark-tonu", R"({"customerRate":5000,"driverRate":7777})",
        403, "orders/{open}#/status" },
    { "CustomHoldsOrder", actionsCustom, "POST", "orders/{open}/hold", R"({"reason":"x"})", 403, "orders/{open}#/hold" },
    { "ShopUnholdsOrder", actionsShop, "POST", "orders/{open}/unhold", "", 403, "orders/{open}#/hold" },
    { "CustomRenumbersInvoice", actionsCustom, "POST", "orders/{invoiced}/invoice-generate",
        R"({"invoiceNumber":"EVIL-1"})", 403, "orders/{invoiced}#/invoiceNumber" },
    { "CustomWritesBillOfLading", actionsCustom, "POST", "orders/{order}/bol-generate", "", 403,
        "orders/{order}/counters#/files" },
    { "CustomSavesPreplanningMiles", actionsCustom, "POST", "orders/{open}/preplanning-miles",
        R"({"emptyMiles":9999,"loadedMiles":9999})", 403, "orders/{open}#/emptyMiles" },
    { "CustomAddsEmptyMove", actionsCustom, "POST", "orders/{order}/movements/{movement}/add-empty-move",
        R"({"locationId":1})", 403, "orders/{order}/counters#/movements" },
    { "CustomAddsLtl", actionsCustom, "POST", "orders/{open}/add-ltl", R"({"ltlOrderId":{order}})", 403,
        "orders/{order}#/ltlOrderId" },
    { "CustomDeletesLtl", actionsCustom, "POST", "orders/{open}/delete-ltl", R"({"ltlOrderId":{order}})", 403 },
    { "CustomStartsTracking", actionsCustom, "POST", "orders/{open}/start-tracking", "{}", 403,
        "orders/{open}#/trackingId" },
    { "CustomStopsTracking", actionsCustom, "POST", "orders/{open}/stop-tracking", "", 403 },
    { "CustomAsksForTracking", actionsCustom, "PUT", "orders/{open}/macropoint", R"({"startDate":"2026-12-31"})", 403 },
    { "CustomChangesTruckNotes", actionsCustom, "PUT", "trucks/{truck}/notes", R"({"notes":"Gone fishing"})", 403 },
    { "CustomMakesLocationByZip", actionsCustom, "POST", "locations/create-by-zip", R"({"zip":"73301"})", 403 },
    { "CustomCancelsHeldSubmission", actionsCustom, "DELETE", "jobs/scheduled-jobs/{job}", "", 403,
        "scheduled-jobs/{job}#/status" },
    { "ShopStampsSettlementMail", actionsShop, "POST", "settlements/{settlement}/update-email-sent-date", "", 403,
        "settlements/{settlement}#/emailSentDate" },
    { "CustomDeletesDriverPhoto", actionsCustom, "DELETE", "drivers/{maria}/photo", "", 403 },
    { "CustomDeletesTruckPhoto", actionsCustom, "DELETE", "trucks/{truck}/photo", "", 403 },
    { "ShopDeletesCustomerPhoto", actionsShop, "DELETE", "customers/{customer}/photo", "", 403 },
    // Reads of pay: the settlement pages' and the charges tabs'.
    { "ShopReadsSettlementStatement", actionsShop, "GET", "settlements/{settlement}/file", "", 403 },
    { "ShopReadsSettlementMovements", actionsShop, "GET", "settlements/{settlement}/movements/list", "", 403 },
    { "CustomReadsSettlementOrders", actionsCustom, "GET", "settlements/{settlement}/orders", "", 403 },
    { "ShopReadsStaffSettlements", actionsShop, "GET", "users/{user}/settlements/list", "", 403 },
    { "CustomReadsDriverCharges", actionsCustom, "GET", "drivers/{maria}/charges/list", "", 403 },

    // What the pages offer their users still goes through.
    { "CoordinatorAddsBid", actionsCoordinator, "POST", "orders/{open}/bids",
        R"({"price":1100,"carrierId":{carrier},"comments":"Counter offer"})", 201 },
    { "CoordinatorChangesMovementPay", actionsCoordinator, "PUT", "orders/{going}/movements/{going movement}",
        R"({"payUnit":950})", 200 },
    // Maria's first order is Completed: its legs are its final data.
    { "CoordinatorKeepsCompletedMovementPay", actionsCoordinator, "PUT", "orders/{order}/movements/{movement}",
        R"({"payUnit":950})", 403 },
    { "CoordinatorEditsDriverComment", actionsCoordinator, "PUT", "drivers/{maria}/comments/{comment}",
        R"({"comments":"Prefers early pickups, calls ahead"})", 200 },
    { "AccountingReadsConversation", actionsAccounting, "GET", "text-messages/messages?driverId={maria}", "", 200 },
    { "AccountingReadsSettlementStatement", actionsAccounting, "GET", "settlements/{settlement}/file", "", 200 },
    { "AccountingReadsDriverCharges", actionsAccounting, "GET", "drivers/{maria}/charges/list", "", 200 },
    { "AdminChangesSmtpReplyTo", actionsAdmin, "PUT", "email-smtp-providers/{smtp}",
        R"({"emailReplyTo":"billing@northwind.example.com"})", 200 },
};
// clang-format on

class GateActions : public ::testing::TestWithParam<ActionRowCase>
{
};

// Runs one row: read the watched value, send the request, check the answer, read the value again.
// The first reading must come before the request, or a change made by it would be taken for the
// starting value.
TEST_P(GateActions, AnswerAsTheirPagesAsk)
{
    ActionWorld &world = ActionWorld::get();
    const ActionRowCase &row = GetParam();
    std::string keptPath, keptPointer;
    nlohmann::json before;
    // Tests the first character, so the empty default skips the reading here and the comparison at
    // the end.
    if (*row.kept) {
        const std::string kept = world.filled(row.kept);
        // Splits at the first #: "orders/12/counters#/bids" gives the path "orders/12/counters"
        // and the pointer "/bids". The pointer keeps its leading slash, which JSON pointers
        // require.
        keptPath = kept.substr(0, kept.find('#'));
        keptPointer = kept.substr(kept.find('#') + 1);
        const nlohmann::json record = world.read(keptPath);
        // Stops the row when the record can't be read. Looking up a pointer with a default throws
        // on anything but an object, and without a starting value the comparison would mean
        // nothing.
        ASSERT_TRUE(record.is_object()) << keptPath << ": " << record.dump();
        // A field that is missing reads as null, so a value that first appears through a refused
        // request, such as a tracking id, is noticed as well.
        before = record.value(nlohmann::json::json_pointer(keptPointer), nlohmann::json());
    }
    const std::string path = world.filled(row.path);
    // A brace left in the path means a placeholder got no id, and the request would test nothing.
    // The same search can't be made in the body, whose JSON has braces of its own.
    ASSERT_EQ(path.find('{'), std::string::npos) << "the demo has no record for " << path;
    const Reply reply = world.send(row.user, row.method, path, world.filled(row.body));
    EXPECT_EQ(reply.status, row.status) << reply.body.substr(0, 400);
    // A refusal must also tell the user why: each answer of 400 or above needs a message that is
    // not empty.
    if (row.status >= 400) {
        EXPECT_FALSE(reply.message().empty()) << reply.body.substr(0, 400);
    }
    // Read anew from the server and not taken from the reply, so a request that was refused but
    // stored its change all the same fails here.
    if (*row.kept) {
        EXPECT_EQ(
            world.read(keptPath).value(nlohmann::json::json_pointer(keptPointer), nlohmann::json()), before)
            << keptPath << keptPointer;
    }
}

// Names each test after its row, as in Table/GateActions.AnswerAsTheirPagesAsk/CustomAddsBid, so a
// single row can be run with a filter. The second table below is run by the same test under the
// prefix Extensions.
INSTANTIATE_TEST_SUITE_P(Table, GateActions, ::testing::ValuesIn(actionCases),
    [](const ::testing::TestParamInfo<ActionRowCase> &info) { return std::string(info.param.name); });

// The records' extensions: connecting and signing out the company's outside
// accounts, the highlighting presets, the document types and express codes,
// and the reads of money and safety records, each as its page asks.
// clang-format off
const ActionRowCase extensionCases[] = {
    // The outside accounts of Preferences: the administrator's alone.
    { "CustomConnectsEldAccount", actionsCustom, "GET", "eld-providers/{eld}/login", "", 403,
        "eld-providers/{eld}#/loggedIn" },
    { "CoordinatorConnectsLoadBoard", actionsCoordinator, "GET", "load-board-providers/{loadBoard}/login", "", 403,
        "load-board-providers/{loadBoard}#/loggedIn" },
    { "ShopSignsOutQuickBooks", actionsShop, "POST", "quickbooks-providers/{qb}/logout", "", 403,
        "quickbooks-providers/{qb}#/loggedIn" },
    { "CustomSignsOutLoadBoard", actionsCustom, "POST", "load-board-providers/{loadBoard}/logout", "", 403,
        "load-board-providers/{loadBoard}#/loggedIn" },
    { "CoordinatorSignsOutFuelCards", actionsCoordinator, "POST", "fuel-card-providers/{fuelProvider}/logout", "",
        403, "fuel-card-providers/{fuelProvider}#/loggedIn" },
    { "CoordinatorReadsEldAccount", actionsCoordinator, "GET", "eld-providers/{eld}", "", 403 },
    // The highlighting presets of Preferences.
    { "CustomAddsHighlightPreset", actionsCustom, "POST", "highlight-sets", R"({"name":"Mine"})", 403 },
    { "ManagerDeletesHighlightPreset", actionsManager, "DELETE", "highlight-sets/{highlightSet}", "", 403,
        "highlight-sets/{highlightSet}#/id" },
    // The document types change with the drivers and the company files.
    { "CustomHidesDriverDocumentType", actionsCustom, "POST", "driver-document-types/{driverDocType}/hide", "",
        403, "driver-document-types/{driverDocType}#/hidden" },
    { "ShopHidesCompanyDocumentType", actionsShop, "POST", "company-document-types/{companyDocType}/hide", "",
        403, "company-document-types/{companyDocType}#/hidden" },
    { "CoordinatorShowsCompanyDocumentType", actionsCoordinator, "POST",
        "company-document-types/{companyDocType}/show", "", 403, "company-document-types/{companyDocType}#/hidden" },
    { "CustomUpdatesExpressCode", actionsCustom, "POST", "express-codes/{expressCode}/update", "", 403,
        "express-codes/{expressCode}#/updatedAt" },
    // Money and safety records are read with their right of viewing.
    { "CustomReadsDriverChargeTotals", actionsCustom, "GET", "drivers/{maria}/charges/totals", "", 403 },
    { "CustomListsDriverCharges", actionsCustom, "GET", "drivers/{maria}/charges/list", "", 403 },
    { "CustomListsDriverMoneyCodes", actionsCustom, "GET", "drivers/{maria}/money-codes/list", "", 403 },
    { "ShopListsDriverSettlements", actionsShop, "GET", "drivers/{maria}/settlements/list", "", 403 },
    { "ShopListsCarrierSettlements", actionsShop, "GET", "carriers/{carrier}/settlements/list", "", 403 },
    { "ShopReadsClaim", actionsShop, "GET", "claims/{claim}", "", 403 },
    { "CustomListsAccidentClaims", actionsCustom, "GET", "accidents/{accident}/claims/list", "", 403 },
    { "ShopReadsMaintenance", actionsShop, "GET", "maintenances/{maintenance}", "", 403 },
    { "ShopReadsToll", actionsShop, "GET", "tolls/{toll}", "", 403 },
    { "CustomReadsExpressCode", actionsCustom, "GET", "express-codes/{expressCode}", "", 403 },

    // What the pages offer their users still goes through.
    { "AdminConnectsQuickBooks", actionsAdmin, "GET", "quickbooks-providers/{qb}/login", "", 302 },
    { "AdminSignsOutLoadBoard", actionsAdmin, "POST", "load-board-providers/{loadBoard}/logout", "", 200 },
    { "AdminReadsEldAccount", actionsAdmin, "GET", "eld-providers/{eld}", "", 200 },
    { "AdminHidesDriverDocumentType", actionsAdmin, "POST", "driver-document-types/{driverDocType}/hide", "", 200 },
    { "AdminShowsDriverDocumentType", actionsAdmin, "POST", "driver-document-types/{driverDocType}/show", "", 200 },
    { "CoordinatorReadsDriverChargeTotals", actionsCoordinator, "GET", "drivers/{maria}/charges/totals", "", 200 },
    { "CoordinatorListsDriverMoneyCodes", actionsCoordinator, "GET", "drivers/{maria}/money-codes/list", "", 200 },
    { "CoordinatorReadsClaim", actionsCoordinator, "GET", "claims/{claim}", "", 200 },
    { "AccountingReadsMaintenance", actionsAccounting, "GET", "maintenances/{maintenance}", "", 200 },
    { "CoordinatorReadsToll", actionsCoordinator, "GET", "tolls/{toll}", "", 200 },
    { "AdminAddsHighlightPreset", actionsAdmin, "POST", "highlight-sets", R"({"name":"Night runs"})", 201 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Extensions, GateActions, ::testing::ValuesIn(extensionCases),
    [](const ::testing::TestParamInfo<ActionRowCase> &info) { return std::string(info.param.name); });

// Sends the same mail with different users and types. Recipient, subject and body stay the same,
// so a different answer comes from the user or the type. Each of the three types is tried once by
// a user who is refused and once by one who may send it.
TEST(GateActionMail, EachTypeGoesOutWithTheRightsOfItsPage)
{
    ActionWorld &world = ActionWorld::get();
    const auto mail = [&](const char *user, const char *type) {
        return world.form(user, "send/email",
            { { "type", type, "", "" }, { "to", "billing@obrien.example.com", "", "" },
                { "subject", "Invoice", "", "" }, { "body", "Attached.", "", "" } });
    };
    // The coordinator mails from the send-e-mail page, not as the invoicing screen.
    EXPECT_EQ(mail(actionsCoordinator, "Invoicing").status, 403);
    // The coordinator passes with this same type below, so it is this user's rights that are
    // missing and not something in the mail.
    EXPECT_EQ(mail(actionsCustom, "General").status, 403);
    EXPECT_EQ(mail(actionsShop, "Settlements").status, 403);
    EXPECT_EQ(mail(actionsCoordinator, "General").status, 200);
    EXPECT_EQ(mail(actionsAccounting, "Invoicing").status, 200);
    EXPECT_EQ(mail(actionsAccounting, "Settlements").status, 200);
}

// Covers two rules for scheduled jobs: the user a job runs as is set by the service, and a job
// naming another company's record is refused when it is scheduled.
TEST(GateActionJobs, AJobRunsAsItsAuthorOnTheCompanysOwnRecords)
{
    ActionWorld &world = ActionWorld::get();
    // Whichever user the body names, the job runs as the one who scheduled it.
    std::vector<std::int64_t> runAs;
    // The two bodies name users 1 and 2, and one gives type and action as numbers where the other
    // uses words; both must be accepted. The date in 2099 keeps the jobs from falling due while
    // the tests run.
    for (const char *body :
        { R"({"type":2,"action":4,"scheduledDate":"2099-01-01T08:00:00.000Z","jobParams":{"ids":[],"userId":1}})",
            R"({"type":"Invoicing","action":"InvoicingFactoring","scheduledDate":"2099-01-01T08:00:00.000Z","jobParams":{"userId":2}})" }) {
        const Reply made = world.send(actionsAccounting, "POST", "scheduled-jobs", body);
        // Ends the test if a job was not made, which also guarantees that runAs holds both entries
        // when they are compared after the loop.
        ASSERT_EQ(made.status, 201) << made.body;
        runAs.push_back(made.json["jobParams"].value("userId", std::int64_t(0)));
    }
    // A missing userId reads as 0, and two missing ones would be equal, so this has to hold before
    // the comparison below says anything.
    EXPECT_GT(runAs[0], 0);
    // Had the service taken the bodies at their word, the two would be 1 and 2. Being equal, they
    // come from the user who sent both requests.
    EXPECT_EQ(runAs[0], runAs[1]);

    // Blue Canyon's settlement is no item of a Northwind job: refused, not
    // reported sent.
    const Reply theirs
        = world.send("admin@bluecanyon.example.com", "GET", "settlements/list?limit=1&sort=id||DESC");
    ASSERT_EQ(theirs.status, 200) << theirs.body;
    // The list may come as an object with "items" or as a bare array, and both are handled. Either
    // way the conditional yields a temporary, which the const reference keeps alive to the end of
    // the test.
    const auto &items
        = theirs.json.is_object() ? theirs.json.value("items", nlohmann::json::array()) : theirs.json;
    // Should the other company have no settlement, 999999 stands in, and the job is still expected
    // to be refused.
    const std::int64_t foreign
        = items.is_array() && !items.empty() ? items[0].value("id", std::int64_t(0)) : 999999;
    // The id is pasted between two pieces of JSON, so 57 gives "ids":[57]. The date lies in the
    // past, so a job that was accepted would be due at once.
    const Reply refused = world.send(actionsAccounting, "POST", "scheduled-jobs",
        R"({"type":"Settlements","action":"SettlementsSending","scheduledDate":"2020-01-01T08:00:00.000Z","status":"Scheduled","jobParams":{"ids":[)"
            + std::to_string(foreign) + "]}}");
    // A 409 and not a 403: what is refused is the item in the job, not the user's right to
    // schedule one.
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_FALSE(refused.message().empty()) << refused.body;
}

// Goes through the kinds of record kept under an order and checks that each has its rights. Files,
// photos and comments must carry the order's own edit right; the others need a row in the rights
// table.
TEST(GateActionDeclarations, EveryRecordOfAnOrderDeclaresItsRights)
{
    const KindRegistry kinds(describedKinds(true));
    const RecordKind *orders = kinds.find("orders");
    // Checked before the children are read, because find returns a pointer and the loop below
    // follows it.
    ASSERT_TRUE(orders);
    const auto rows = gate::kindRows();
    // Taken from the declaration and not written as a number, so the test still holds when the
    // order's edit right is given another one.
    const int orderEdit = gate::kindRights("orders")->edit;
    // For a child such as "charges" the table is searched for the joined name "orders/charges". A
    // kind newly added under orders fails here until its row exists, and the failure names it.
    for (const std::string &child : orders->children)
        if (child == "files" || child == "photos" || child == "comments")
            EXPECT_EQ(gate::kindRights(child, "orders")->edit, orderEdit) << "orders/" << child;
        else
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                [&](const gate::KindRow &row) { return row.kind == "orders/" + child; }))
                << "orders/" << child;
}

} // namespace
} // namespace localserver::test
