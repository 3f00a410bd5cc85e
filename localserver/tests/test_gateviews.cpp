#include "DemoWorld.h"
#include "RecordTest.h"

#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace localserver::test {
namespace {

constexpr const char *viewsAdmin = "admin@northwind.example.com";
constexpr const char *viewsCoordinator = "coordinator@northwind.example.com";
constexpr const char *viewsShop = "shop@northwind.example.com";     // no order, customer or driver view
constexpr const char *viewsCustom = "custom@northwind.example.com"; // drivers: view only
constexpr const char *viewsSafety = "safety@northwind.example.com"; // drivers, no orders or customers
constexpr const char *viewsTrial = "trial@northwind.example.com";   // vendors and companies: view and add

// One demo server for the table: every row only reads.
class ViewsWorld : public DemoWorld
{
public:
    static ViewsWorld &get()
    {
        static ViewsWorld world;
        return world;
    }

    Reply send(const std::string &email, const std::string &path)
    {
        return DemoWorld::send(email, "GET", filled(path));
    }

    const std::string &error() const { return m_error; }

private:
    ViewsWorld()
        : DemoWorld(8, false)
    {
        try {
            const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
            m_names["{obrien}"] = idOf(viewsAdmin, "customers", { { "name", eq("O'Brien Hauling") } });
            m_names["{maria}"] = idOf(viewsAdmin, "drivers", { { "lastName", eq("Lopez") } });
            m_names["{order}"] = idOf(viewsAdmin, "orders", { { "rate", { { "$gt", 0 } } } });
            m_names["{customers order}"]
                = idOf(viewsAdmin, "orders", { { "customerId", eq(std::stoll(m_names["{obrien}"])) } });
            // A ticket of Maria Lopez's, and the truck it names.
            m_names["{ticket}"]
                = idOf(viewsAdmin, "tickets", { { "driverId", eq(std::stoll(m_names["{maria}"])) } });
            m_names["{truck 101}"] = idOf(viewsAdmin, "trucks", { { "unitNumber", eq("101") } });
            // A settlement of Maria Lopez's, paid for its movements.
            m_names["{settlement}"]
                = idOf(viewsAdmin, "settlements", { { "driverId", eq(std::stoll(m_names["{maria}"])) } });
            // Tom Becker's stored settlement, which holds a toll of his.
            const std::string becker = idOf(viewsAdmin, "drivers", { { "lastName", eq("Becker") } });
            m_names["{becker settlement}"]
                = idOf(viewsAdmin, "settlements", { { "driverId", eq(std::stoll(becker)) } });
            m_names["{alternator}"] = idOf(viewsAdmin, "parts", { { "name", eq("Alternator") } });
            // Grace Kim, a staff member without a sign-in, hired in the demo.
            m_names["{grace}"] = idOf(viewsAdmin, "users", { { "name", eq("Grace Kim") } });
            m_names["{red river}"] = idOf(viewsAdmin, "carriers", { { "name", eq("Red River Carriers") } });
            m_names["{khan}"] = idOf(viewsAdmin, "vendors", { { "name", eq("Khan Trucking LLC") } });
            m_names["{freight lines}"]
                = idOf(viewsAdmin, "companies", { { "name", eq("Northwind Freight Lines") } });
        } catch (const std::exception &e) {
            m_error = e.what();
        }
    }

    std::string m_error;
};

// One read of a user: the status, the members (JSON pointers into the record
// or into each row of a list, "/0/..." for an array's rows) its answer must
// not hold and those it must hold.
struct ViewsRow
{
    const char *name;
    const char *user;
    const char *path;
    int status;
    const char *absent = "";
    const char *present = "";
};

// clang-format off
const ViewsRow viewsRows[] = {
    // Orders, to users without "Orders: View": the picker's fields only.
    { "ShopReadsOrder", viewsShop, "orders/{order}", 200,
        "/rate,/payUnit,/totalRate,/pickupName,/dispatchNotes", "/id,/status,/driverId,/customerId" },
    { "CustomReadsOrder", viewsCustom, "orders/{order}", 200, "/rate,/payUnit,/pickupName", "/status" },
    { "SafetySearchesOrderPicker", viewsSafety,
        "orders/list/search?fields=id,driverId,truckId,status,rate,payUnit&search=%7B%22id%22%3A%7B%22%24eq%22%3A{order}%7D%7D",
        200, "/0/rate,/0/payUnit", "/0/driverId" },
    { "ShopListsOrders", viewsShop, "orders/list?limit=5", 200, "/rate,/payUnit,/pickupName", "/id" },
    { "ShopListsOrderColumns", viewsShop,
        "orders/list?limit=5&fields=id,rate,orderTotal,customer.name,customer.creditLimit", 200,
        "/rate,/orderTotal,/customer/creditLimit", "/id" },
    { "ShopSortsOrdersByRate", viewsShop, "orders/list?sort=rate%7C%7CDESC", 400 },
    { "ShopFiltersOrdersByRate", viewsShop, "orders/list?search=%7B%22rate%22%3A%7B%22%24gt%22%3A1000%7D%7D", 400 },
    { "ShopReadsOrdersCustomer", viewsShop, "orders/{customers order}?relations=%7B%22customer%22%3Atrue%7D", 200,
        "/customer/creditLimit,/customer/balance,/rate", "/customer/name" },
    { "ShopReadsOrdersAccounting", viewsShop, "orders-accounting/list?limit=5", 200, "/rate,/ordersTotal", "" },
    { "ShopListsMovements", viewsShop, "movements/list?limit=5", 200, "/payUnit,/distance", "" },
    // ... and the rest of an order is refused.
    { "ShopListsOrdersStops", viewsShop, "orders/{order}/stops", 403 },
    { "ShopListsOrdersCharges", viewsShop, "orders/{order}/charges/list", 403 },
    { "ShopReadsOrdersCounters", viewsShop, "orders/{order}/counters?tabs=files", 403 },
    { "ShopReadsOrdersFiles", viewsShop, "orders/{order}/files", 403 },
    // Customers: the name and contact of the pickers, not the money.
    { "ShopReadsCustomer", viewsShop, "customers/{obrien}", 200,
        "/creditLimit,/balance,/companyName,/billingEmail", "/name,/email" },
    { "SafetyReadsCustomer", viewsSafety, "customers/{obrien}", 200, "/creditLimit,/balance", "/name" },
    { "ShopSearchesCustomerPicker", viewsShop,
        "customers/list/search?fields=id,name,creditLimit,balance&search=%7B%22name%22%3A%7B%22%24starts%22%3A%22O%27B%22%7D%7D",
        200, "/0/creditLimit,/0/balance", "/0/name" },
    { "ShopFiltersCustomersByCreditLimit", viewsShop,
        "customers/list?search=%7B%22creditLimit%22%3A%7B%22%24gt%22%3A19000%7D%7D", 400 },
    { "ShopReadsCustomersOrders", viewsShop, "customers/{obrien}?relations=%7B%22orders%22%3Atrue%7D", 200,
        "/orders,/creditLimit", "/name" },
    { "ShopReadsCustomersContacts", viewsShop, "customers/{obrien}/contacts", 403 },
    // Drivers: their names, not their papers.
    { "ShopReadsDriver", viewsShop, "drivers/{maria}", 200,
        "/licenseNumber,/address,/emergencyContact,/comments", "/driverFullName,/firstName" },
    { "ShopSearchesDriverPicker", viewsShop,
        "drivers/list/search?fields=id,driverFullName,truckId,licenseNumber,emergencyContact", 200,
        "/0/licenseNumber,/0/emergencyContact", "/0/driverFullName" },
    { "ShopReadsDriversComments", viewsShop, "drivers/{maria}/comments", 403 },
    // The stored text of a name computed from a guarded field is guarded too.
    { "CoordinatorListsDriversPayeeText", viewsCoordinator, "drivers/list?fields=id,payToNameGiven", 200,
        "/payToNameGiven", "/id" },
    // Those who hold the view right read it whole.
    { "CoordinatorReadsOrder", viewsCoordinator, "orders/{order}", 200, "", "/rate" },
    // What a route adds beside the kind's fields goes with the view right too.
    { "ShopReadsCustomersBalance", viewsShop, "customers/{obrien}?extraData=true", 200, "/extraData", "/name" },
    { "CoordinatorReadsCustomersBalance", viewsCoordinator, "customers/{obrien}?extraData=true", 200, "",
        "/extraData/cBalance" },
    { "CoordinatorListsOrdersStops", viewsCoordinator, "orders/{order}/stops", 200 },
    { "AdminReadsCustomer", viewsAdmin, "customers/{obrien}", 200, "", "/creditLimit" },
    { "CustomReadsDriver", viewsCustom, "drivers/{maria}", 200, "", "/licenseNumber" },
    { "CoordinatorReadsCustomer", viewsCoordinator, "customers/{obrien}", 200, "", "/creditLimit" },
    // The shop's orders, parts and prices go with the shop pages' rights.
    { "CustomListsWorkOrders", viewsCustom, "work-orders/list?limit=5", 403 },
    { "CustomListsWorkOrderParts", viewsCustom, "work-order-parts/list?limit=5", 403 },
    { "CustomListsStockOrders", viewsCustom, "stock-orders/list?limit=5", 403 },
    { "CustomListsPartLog", viewsCustom, "part-log/list?limit=5", 403 },
    { "CustomListsServices", viewsCustom, "services/list?limit=5", 200, "/price", "/name" },
    { "ShopListsWorkOrders", viewsShop, "work-orders/list?limit=5", 200, "", "/id" },
    { "ShopListsServices", viewsShop, "services/list?limit=5", 200, "", "/price" },
    // Tickets and inspections go with the safety pages' rights.
    { "CustomListsTickets", viewsCustom, "tickets/list?limit=5", 403 },
    { "CustomReadsTicket", viewsCustom, "tickets/{ticket}", 403 },
    { "CustomListsInspections", viewsCustom, "inspections/list?limit=5", 403 },
    { "CustomListsTrucksTickets", viewsCustom, "trucks/{truck 101}/tickets/list", 403 },
    { "CustomListsDriversTickets", viewsCustom, "drivers/{maria}/tickets/list", 403 },
    { "CoordinatorReadsTicket", viewsCoordinator, "tickets/{ticket}", 200, "", "/driverId" },
    // A settlement's pay, with the settlement pages' rights.
    { "CustomListsSettlementMovements", viewsCustom, "settlement-movements/list?limit=5", 403 },
    { "CustomExportsSettlementMovements", viewsCustom, "settlement-movements/list/export/csv", 403 },
    { "CustomReadsSettlement", viewsCustom, "settlements/{settlement}", 200, "/extraData,/total", "/date" },
    { "AccountingReadsSettlement", "accounting@northwind.example.com", "settlements/{settlement}", 200, "",
        "/extraData/grossPayTotal,/total" },
    // A settlement's tabs go with the settlement pages' rights: the trial
    // user reads the tolls of a settlement he may read, sorted as its tab
    // sorts them, but not the tolls list, whose page he may not open.
    { "TrialListsSettlementsTolls", viewsTrial,
        "settlements/{becker settlement}/tolls/list?sort=postDate%7C%7CDESC&fields=id,postDate,plaza,amount", 200, "",
        "/postDate,/plaza,/amount" },
    { "TrialListsTolls", viewsTrial, "tolls/list?fields=id,postDate,amount,driverId&limit=5", 200,
        "/postDate,/amount", "/driverId" },
    { "TrialSortsTollsByPostDate", viewsTrial, "tolls/list?sort=postDate%7C%7CDESC", 400 },
    { "CoordinatorListsSettlementsTolls", viewsCoordinator, "settlements/{becker settlement}/tolls/list", 403 },
    // A field with a read right of its own stays left out of a settlement's tab.
    { "TrialListsSettlementsMovementsPay", viewsTrial,
        "settlements/{becker settlement}/movements/list?fields=id,driverPayMethod,driverPayValue", 200,
        "/driverPayMethod,/driverPayValue", "/id" },
    // A staff member's rights, last address and personal e-mail go with
    // the staff page's right; the drivers' numbers with the Messages page's.
    { "CustomListsUsers", viewsCustom, "users/list?limit=50", 200, "/rights,/ipAddress,/personalEmail", "/id" },
    { "ShopListsUsers", viewsShop, "users/list?limit=50", 200, "/rights,/ipAddress,/personalEmail", "/id" },
    { "AdminListsUsers", viewsAdmin, "users/list?limit=50&fields=id,rights", 200, "", "/rights" },
    { "CustomReadsDriverGroupsNumbers", viewsCustom, "text-messages/driver-groups", 403 },
    { "ShopReadsDriverGroupsNumbers", viewsShop, "text-messages/driver-groups", 403 },
    { "CustomReadsUnreadTextsNumbers", viewsCustom, "text-messages/unread-count?source=drivers", 403 },
    { "CoordinatorReadsDriverGroupsNumbers", viewsCoordinator, "text-messages/driver-groups", 200, "", "/0/phoneNumber" },
    // A part's log carries its prices: the part log's right, as its list.
    { "CustomReadsPartsLog", viewsCustom, "parts/{alternator}/log", 403 },
    { "ShopReadsPartsLog", viewsShop, "parts/{alternator}/log", 200, "", "/price,/activity" },
    // The change log's look-ups of its tables and users go with the change log.
    { "CustomReadsChangeLogTables", viewsCustom, "changes-logs/tables", 403 },
    { "CustomReadsChangeLogUsers", viewsCustom, "changes-logs/users", 403 },
    { "ShopReadsChangeLogTables", viewsShop, "changes-logs/tables", 403 },
    { "ShopReadsChangeLogUsers", viewsShop, "changes-logs/users", 403 },
    { "AdminReadsChangeLogUsers", viewsAdmin, "changes-logs/users", 200, "", "/UserID,/Email" },
    // A staff member's personal data and his dates with the company go with
    // the staff page's right; his name stays for the pickers.
    { "ShopReadsStaffUser", viewsShop, "users/{grace}", 200,
        "/birthDate,/address,/city,/zip,/cellPhoneNumber,/gender,/hireDate,/terminationDate,/expressCodesLimit",
        "/name" },
    { "CustomListsStaffPersonalData", viewsCustom,
        "users/list?fields=id,name,birthDate,address,cellPhoneNumber,gender,hireDate,expressCodesLimit", 200,
        "/birthDate,/address,/cellPhoneNumber,/gender,/hireDate,/expressCodesLimit", "/name" },
    // A list of nothing but fields its reader misses answers its rows empty.
    { "CustomListsOnlyMaskedStaffFields", viewsCustom, "users/list?fields=birthDate,rights&limit=3", 200,
        "/birthDate,/rights,/id" },
    { "CustomSortsStaffByHireDate", viewsCustom, "users/list?sort=hireDate%7C%7CDESC", 400 },
    { "ShopFiltersStaffByBirthDate", viewsShop,
        "users/list?search=%7B%22birthDate%22%3A%7B%22%24lt%22%3A%222000-01-01%22%7D%7D", 400 },
    { "AdminReadsStaffUser", viewsAdmin, "users/{grace}", 200, "", "/hireDate,/gender" },
    // A carrier's files hold its W-9, with the tax id the carrier's page
    // masks: they are read with the tax id's right.
    { "CustomReadsCarriersTaxId", viewsCustom, "carriers/{red river}", 200, "/taxId", "/name" },
    { "CustomListsCarriersFiles", viewsCustom, "carriers/{red river}/files", 403 },
    { "CustomReadsCarriersFilesList", viewsCustom, "carriers/{red river}/files/list", 403 },
    { "ShopReadsCarriersFiles", viewsShop, "carriers/{red river}/files", 403 },
    { "AdminListsCarriersFiles", viewsAdmin, "carriers/{red river}/files", 200, "", "/name" },
    // So are a vendor's and an invoicing company's (the trial user edits
    // neither, and reads neither's tax id).
    { "TrialListsVendorsFiles", viewsTrial, "vendors/{khan}/files", 403 },
    { "TrialReadsVendorsTaxId", viewsTrial, "vendors/{khan}", 200, "/taxId", "/name" },
    { "TrialListsCompanysFiles", viewsTrial, "companies/{freight lines}/files", 403 },
    { "CoordinatorListsCompanysFiles", viewsCoordinator, "companies/{freight lines}/files", 200, "", "/name" },
};
// clang-format on

void PrintTo(const ViewsRow &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<std::string> viewsPointers(const std::string &list)
{
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item.rfind("/0/", 0) == 0 ? item.substr(2) : item);
    return out;
}

class GateViews : public ::testing::TestWithParam<ViewsRow>
{
};

TEST_P(GateViews, AUserWithoutAKindsViewReadsWhatItsPickersShow)
{
    ViewsWorld &world = ViewsWorld::get();
    ASSERT_EQ(world.error(), "");
    const ViewsRow &row = GetParam();
    const Reply reply = world.send(row.user, row.path);
    ASSERT_EQ(reply.status, row.status) << reply.body.substr(0, 600);
    // Refused with the sentence of the pickers, of a kind read whole, or of
    // the page's right.
    if (row.status == 403) {
        EXPECT_TRUE(reply.message().find("you may read only what their pickers show") != std::string::npos
            || reply.message().rfind("You have no right to read ", 0) == 0
            || reply.message() == "You do not have permission to perform the action")
            << reply.body;
    }
    if (row.status == 400) {
        EXPECT_NE(reply.message().find("no right"), std::string::npos) << reply.body;
    }
    if (row.status != 200)
        return;
    const nlohmann::json &items
        = reply.json.is_object() && reply.json.contains("items") ? reply.json["items"] : reply.json;
    std::vector<nlohmann::json> records;
    if (items.is_array())
        records.assign(items.begin(), items.end());
    else
        records.push_back(reply.json);
    ASSERT_FALSE(records.empty()) << reply.body.substr(0, 600);
    for (const nlohmann::json &record : records) {
        for (const std::string &pointer : viewsPointers(row.absent))
            EXPECT_FALSE(record.contains(nlohmann::json::json_pointer(pointer)))
                << pointer << " in " << record.dump().substr(0, 600);
        for (const std::string &pointer : viewsPointers(row.present))
            EXPECT_TRUE(record.contains(nlohmann::json::json_pointer(pointer)))
                << pointer << " not in " << record.dump().substr(0, 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GateViews, ::testing::ValuesIn(viewsRows),
    [](const ::testing::TestParamInfo<ViewsRow> &info) { return std::string(info.param.name); });

// The bytes of a carrier's W-9 go to those who read its tax id, and to no one else.
TEST(GateViewsFiles, ACarriersW9IsReadWithTheTaxIdsRight)
{
    ViewsWorld &world = ViewsWorld::get();
    ASSERT_EQ(world.error(), "");
    const Reply files = world.send(viewsAdmin, "carriers/{red river}/files");
    ASSERT_EQ(files.status, 200) << files.body;
    std::string w9;
    for (const nlohmann::json &file : files.json)
        if (file.value("name", "") == "W-9.pdf")
            w9 = "carriers/{red river}/files/" + std::to_string(file.value("id", 0)) + "/file";
    ASSERT_FALSE(w9.empty()) << files.body;
    struct Case
    {
        const char *user;
        int status;
    };
    for (const Case &c : { Case { viewsCustom, 403 }, Case { viewsShop, 403 }, Case { viewsAdmin, 200 } }) {
        const Reply reply = world.send(c.user, w9);
        EXPECT_EQ(reply.status, c.status) << c.user << ": " << reply.body.substr(0, 200);
        if (c.status == 403) {
            EXPECT_EQ(reply.message(), "You have no right to read the files of carriers.") << c.user;
            EXPECT_EQ(reply.body.find("%PDF"), std::string::npos) << c.user;
        } else {
            EXPECT_EQ(reply.body.rfind("%PDF", 0), 0u) << c.user;
        }
    }
}

// Every field a picker is said to read is a field the kind has: a name
// misspelt here would leave the pickers of users without the view empty.
TEST(GateViewsDeclarations, EveryPickerFieldIsAFieldOfItsKind)
{
    const KindRegistry kinds(describedKinds(false));
    for (const char *path : { "orders", "customers", "drivers", "fuel-card-transactions", "tolls",
             "express-codes", "claims", "accidents", "maintenances", "driver-charges", "user-charges",
             "carrier-charges", "driver-recurring-charges", "settlements" }) {
        const RecordKind *kind = kinds.find(path);
        ASSERT_NE(kind, nullptr) << path;
        EXPECT_NE(kind->viewRight, 0) << path;
        const auto fields = gate::pickerFields(path);
        EXPECT_FALSE(fields.empty()) << path;
        for (std::string_view name : fields)
            EXPECT_TRUE(kind->field(std::string(name)) || kind->computedField(std::string(name))
                || kind->alias(std::string(name)))
                << path << "." << name;
    }
}

// Every field a picker of the program reads of these kinds (the field it
// shows and the fields it hands on) is among those a user without the view
// right reads: a picker that reads more would come up empty for him.
TEST(GateViewsDeclarations, TheProgramsPickersReadOnlyThePickersFields)
{
    const auto lower = [](std::string text) {
        for (char &c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::regex table(R"re(\btable:\s*"(orders|customers|drivers)")re");
    const std::regex field(R"re(\bfield:\s*"([^"]+)")re");
    const std::regex extra(R"re(\bextraFields:\s*\[([^\]]*)\])re");
    const std::regex quoted(R"re("([^"]+)")re");
    const KindRegistry kinds(describedKinds(false));
    int pickers = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(FERROW_CLIENT_QML)) {
        if (entry.path().extension() != ".qml")
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each block that names one of the kinds as its table: the block's
        // own braces, from the nearest opening one before the name.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), table); it != std::sregex_iterator();
             ++it) {
            const std::size_t at = std::size_t(it->position());
            std::size_t open = at;
            for (int depth = 0; open > 0; --open) {
                if (text[open - 1] == '}')
                    ++depth;
                else if (text[open - 1] == '{' && depth-- == 0)
                    break;
            }
            std::size_t close = at;
            for (int depth = 0; close < text.size(); ++close) {
                if (text[close] == '{')
                    ++depth;
                else if (text[close] == '}' && depth-- == 0)
                    break;
            }
            const std::string block = text.substr(open, close - open);
            const std::string kind = (*it)[1].str();
            std::vector<std::string> read;
            std::smatch m;
            if (std::regex_search(block, m, field))
                read.push_back(m[1].str());
            if (std::regex_search(block, m, extra)) {
                const std::string list = m[1].str();
                for (auto q = std::sregex_iterator(list.begin(), list.end(), quoted);
                     q != std::sregex_iterator(); ++q)
                    read.push_back((*q)[1].str());
            }
            if (read.empty())
                continue;
            ++pickers;
            const auto shown = gate::pickerFields(kind);
            const RecordKind &described = *kinds.find(kind);
            // A field guarded by a right of its own (a driver's pay) follows
            // that right, and so does what is computed from one.
            const auto guarded = [&](const FieldSpec *f) {
                return f && f->readRight != 0 && f->readRight != described.viewRight;
            };
            for (std::string name : read) {
                const auto same = [&](const std::string &other) { return lower(other) == lower(name); };
                const auto computed = std::find_if(described.computed.begin(), described.computed.end(),
                    [&](const ComputedSpec &c) { return same(c.name); });
                // Another name of a field is that field (what the kind
                // computes under a name is what that name reads).
                if (computed == described.computed.end())
                    for (const AliasSpec &alias : described.aliases)
                        if (same(alias.name))
                            name = alias.field;
                const auto field = std::find_if(described.fields.begin(), described.fields.end(),
                    [&](const FieldSpec &f) { return same(f.name); });
                bool followsItsOwn = field != described.fields.end() && guarded(&*field);
                if (computed != described.computed.end()) {
                    const std::string &e = computed->expression;
                    for (std::size_t at = e.find('{'); at != std::string::npos; at = e.find('{', at + 1))
                        followsItsOwn = followsItsOwn
                            || guarded(described.field(e.substr(at + 1, e.find('}', at) - at - 1)));
                }
                // What the kind does not know no one reads.
                if ((field == described.fields.end() && computed == described.computed.end())
                    || followsItsOwn)
                    continue;
                const bool ok = same("id")
                    || std::any_of(shown.begin(), shown.end(),
                        [&](std::string_view picker) { return same(std::string(picker)); });
                EXPECT_TRUE(ok) << entry.path().filename().string() << ": " << kind << "." << name;
            }
        }
    }
    EXPECT_GT(pickers, 20); // the program's pickers of these kinds were found
}

} // namespace
} // namespace localserver::test
