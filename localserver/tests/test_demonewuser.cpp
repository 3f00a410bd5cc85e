#include "PdfText.h"
#include "RecordTest.h"

#include "demo/DemoData.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <set>

// What a new user meets first in the demo companies: each record agrees
// with the others it names, whatever page shows it.

namespace localserver::test {
namespace {

class DemoNewUser : public RecordTest
{
protected:
    // Every row of a list.
    nlohmann::json rowsOf(const std::string &path, httplib::Params query = {}, bool otherCompany = false)
    {
        query.emplace("limit", "0");
        const Reply reply = get(path, query, otherCompany);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        if (reply.status != 200)
            return nlohmann::json::array();
        return reply.json.is_object() ? reply.json.value("items", nlohmann::json::array()) : reply.json;
    }
    // The row of a list whose `field` holds `value`; null when none does.
    nlohmann::json rowWhere(const std::string &kind, const std::string &fields, const std::string &field,
        const nlohmann::json &value, bool otherCompany = false)
    {
        for (const auto &row : rowsOf(kind + "/list", { { "fields", fields } }, otherCompany))
            if (row.value(field, nlohmann::json()) == value)
                return row;
        return nullptr;
    }
    static std::string textOf(const nlohmann::json &row, const char *field)
    {
        const auto value = row.is_object() ? row.value(field, nlohmann::json()) : nlohmann::json();
        return value.is_string() ? value.get<std::string>() : std::string();
    }
    static double numberOf(const nlohmann::json &row, const char *field)
    {
        const auto value = row.is_object() ? row.value(field, nlohmann::json()) : nlohmann::json();
        return value.is_number() ? value.get<double>() : 0.0;
    }
};

// The e-mail page's staff picker lists the staff users who sign in and adds
// each by the personal address of their record.
TEST_F(DemoNewUser, TheEmailPagesStaffPickerAddsEveryStaffUser)
{
    const struct
    {
        const char *name;
        const char *address;
        bool blueCanyon;
    } cases[] = {
        { "Adam Admin", "adam.admin@example.com", false },
        { "Cora Coordinator", "cora.coordinator@example.com", false },
        { "Sam Safety", "sam.safety@example.com", false },
        { "Ava Accounting", "ava.accounting@example.com", false },
        { "Shane Shop", "shane.shop@example.com", false },
        { "Blake Canyon", "blake.canyon@example.com", true },
    };
    // As each company's administrator, who reads the staff's personal data.
    const Credentials bianca = client().signIn("admin@bluecanyon.example.com");
    ASSERT_FALSE(bianca.accessToken.empty());
    const std::string picker = "users/list?limit=0&fields=id,name,email,personalEmail&search="
        + httplib::detail::encode_query_param(R"({"email":{"$gt":""}})");
    std::map<std::string, std::string> picked;
    for (const bool otherCompany : { false, true }) {
        const Reply list = client().get(picker, TestClient::bearer(otherCompany ? bianca : admin));
        ASSERT_EQ(list.status, 200) << list.body;
        for (const auto &row : list.json["items"]) {
            EXPECT_NE(textOf(row, "personalEmail"), "") << row.dump();
            picked[textOf(row, "name") + (otherCompany ? " (Blue Canyon)" : "")]
                = textOf(row, "personalEmail");
        }
    }
    for (const auto &c : cases) {
        const std::string key = std::string(c.name) + (c.blueCanyon ? " (Blue Canyon)" : "");
        ASSERT_TRUE(picked.count(key)) << key;
        EXPECT_EQ(picked[key], c.address) << key;
    }
}

// An order's history tells what happened until now: no entry of any order
// lies ahead of the moment the demo is read, among them the assignments of
// the loads of the coming days.
TEST_F(DemoNewUser, NoOrderHistoryLiesInTheFuture)
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const struct
    {
        const char *order;
        const char *action;
        const char *comment;
    } named[] = {
        { "NW-1014", "PreAssign", "Truck 103, Tom Becker assigned" },
        { "NW-1020", "PreAssign", "Truck 101, Maria Lopez assigned" },
        { "NW-1008", "PreAssign", "Red River Carriers assigned" },
        { "NW-1018", "Rate", "Order created with rate 3400.00" },
    };
    std::set<std::string> seen;
    int orders = 0;
    for (const bool otherCompany : { false, true })
        for (const auto &order : rowsOf("orders/list", { { "fields", "id,orderNumber" } }, otherCompany)) {
            ++orders;
            const std::string number = textOf(order, "orderNumber");
            for (const auto &entry :
                rowsOf("orders/" + order["id"].dump() + "/history/list", {}, otherCompany)) {
                const auto at = datetime::parseDateTime(textOf(entry, "date"), 0);
                ASSERT_TRUE(at) << number << " " << entry.dump();
                EXPECT_LE(*at, now) << number << " " << entry.dump();
                for (const auto &n : named)
                    if (number == n.order && textOf(entry, "action") == n.action
                        && textOf(entry, "comment") == n.comment)
                        seen.insert(n.order);
            }
        }
    EXPECT_GT(orders, 0);
    for (const auto &n : named)
        EXPECT_TRUE(seen.count(n.order)) << n.order << " " << n.comment;
}

// Every truck has a fuel economy of its own for the movements' fuel and the
// IFTA return; the four of the demo's loads theirs.
TEST_F(DemoNewUser, EveryTruckHasItsMilesPerGallon)
{
    const std::map<std::string, double> named { { "101", 6.4 }, { "102", 6.8 }, { "103", 6.1 },
        { "104", 6.6 } };
    std::set<std::string> seen;
    for (const bool otherCompany : { false, true })
        for (const auto &truck : rowsOf("trucks/list", { { "fields", "id,unitNumber,mpG" } }, otherCompany)) {
            const std::string unit = textOf(truck, "unitNumber");
            const double mpg = numberOf(truck, "mpG");
            EXPECT_GE(mpg, 5.0) << unit;
            EXPECT_LE(mpg, 8.0) << unit;
            if (!otherCompany && named.count(unit)) {
                EXPECT_DOUBLE_EQ(mpg, named.at(unit)) << unit;
                seen.insert(unit);
            }
        }
    EXPECT_EQ(seen.size(), named.size());
}

// A trailer stands in a location's pool or is on a truck, never both: the
// drops of the trailers the trucks took again are released.
TEST_F(DemoNewUser, ATrailerIsInAPoolOrOnATruck)
{
    const struct
    {
        const char *trailer;
        const char *truck; // the truck that holds it, "" for none
        const char *pool;  // the location whose pool holds it, "" for none
    } named[] = {
        { "5301", "101", "" },
        { "5302", "102", "" },
        { "5303", "103", "" },
        { "5304", "", "Omaha Cold Storage" },
        { "5305", "", "Chicago Cross-Dock" },
    };
    for (const bool otherCompany : { false, true }) {
        std::map<std::int64_t, std::string> holder;
        for (const auto &truck :
            rowsOf("trucks/list", { { "fields", "id,unitNumber,trailerId" } }, otherCompany))
            if (truck["trailerId"].is_number_integer())
                holder[truck["trailerId"].get<std::int64_t>()] = textOf(truck, "unitNumber");
        std::map<std::int64_t, std::string> places;
        for (const auto &place : rowsOf("locations/list", { { "fields", "id,name" } }, otherCompany))
            places[place["id"].get<std::int64_t>()] = textOf(place, "name");
        // A trailer's newest drop tells where it stands, while unreleased.
        std::map<std::int64_t, std::string> pooled;
        std::set<std::int64_t> placed;
        for (const auto &drop :
            rowsOf("trailer-drops/list",
                { { "fields", "id,trailerId,locationId,dropDate,releasedAt" }, { "sort", "dropDate||DESC" } },
                otherCompany)) {
            const std::int64_t trailer = drop["trailerId"].get<std::int64_t>();
            if (placed.insert(trailer).second && drop.value("releasedAt", nlohmann::json()).is_null())
                pooled[trailer] = places[drop["locationId"].get<std::int64_t>()];
        }
        for (const auto &trailer : rowsOf("trailers/list", { { "fields", "id,unitNumber" } }, otherCompany)) {
            const std::int64_t id = trailer["id"].get<std::int64_t>();
            const std::string unit = textOf(trailer, "unitNumber");
            EXPECT_FALSE(holder.count(id) && pooled.count(id))
                << unit << " on truck " << holder[id] << " and in the pool of " << pooled[id];
            for (const auto &n : named)
                if (!otherCompany && unit == n.trailer) {
                    EXPECT_EQ(holder.count(id) ? holder[id] : "", n.truck) << unit;
                    EXPECT_EQ(pooled.count(id) ? pooled[id] : "", n.pool) << unit;
                }
        }
    }
}

// Sam Safety checks the trucks in on their vehicle inspections (truck 101's
// inbound one is his): the list opens for him and his inspection saves as
// it stands; deleting one is not his.
TEST_F(DemoNewUser, TheSafetyUserWritesVehicleInspections)
{
    const Credentials sam = client().signIn("safety@northwind.example.com");
    ASSERT_FALSE(sam.accessToken.empty());
    const auto asSam = [&](const std::string &method, const std::string &path, const std::string &body = {}) {
        return client().send(method, path, body, TestClient::bearer(sam));
    };
    nlohmann::json inbound;
    const Reply list = asSam("GET", "vehicle-inspections/list?limit=0");
    ASSERT_EQ(list.status, 200) << list.body;
    for (const auto &row : list.json["items"])
        if (textOf(row, "type") == "Inbound" && textOf(row, "truckUnitNumber") == "101")
            inbound = row;
    ASSERT_TRUE(inbound.is_object()) << list.body;
    EXPECT_EQ(textOf(inbound, "userName"), "Sam Safety");
    const std::string path = "vehicle-inspections/" + inbound["id"].dump();
    const Reply read = asSam("GET", path);
    ASSERT_EQ(read.status, 200) << read.body;
    const struct
    {
        const char *method;
        std::string body;
        int status;
    } cases[] = {
        { "PUT", read.json.dump(), 200 },
        { "DELETE", "", 403 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(asSam(c.method, path, c.body).status, c.status) << c.method;
    EXPECT_EQ(get(path).status, 200);
}

// A work order line of a stocked part takes its price from the part's
// priced stock lines.
TEST_F(DemoNewUser, StockedPartsHaveAPrice)
{
    const std::map<std::string, double> named { { "Air Filter", 28.4 }, { "Oil Filter", 10.125 },
        { "Alternator", 189.5 } };
    for (const auto &[part, price] : named) {
        const nlohmann::json row = rowWhere("parts", "id,name", "name", part);
        ASSERT_TRUE(row.is_object()) << part;
        const Reply answer = get("work-orders/max-price/" + row["id"].dump());
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_DOUBLE_EQ(numberOf(answer.json, "price"), price) << part;
    }
}

// Every settlement of Freight Lines goes to QuickBooks as a bill: each line
// names an account the QuickBooks company holds, of a kind a bill line may
// book on (no bank, receivables or payables account), the account of the
// same name as the service's; the pay, fuel and toll lines an expense
// account. Demo records named: the settlements of Grace Kim, Aisha Khan,
// Maria Lopez, Tom Becker and Red River Carriers.
TEST_F(DemoNewUser, EverySettlementsAccountsAreInQuickBooks)
{
    const nlohmann::json company = rowWhere("companies", "id,name", "name", "Northwind Freight Lines")["id"];
    const nlohmann::json provider = rowWhere("quickbooks-providers", "id,companyId", "companyId", company);
    ASSERT_TRUE(provider.is_object());
    const Reply token = get("quickbooks-providers/" + provider["id"].dump() + "/token");
    ASSERT_EQ(token.status, 200) << token.body;
    const std::string realm = textOf(get("quickbooks-providers/" + provider["id"].dump()).json, "realmId");
    const Reply accounts = client().send("GET",
        "/qbo/v3/company/" + realm
            + "/query?query=" + httplib::detail::encode_query_param("SELECT * FROM Account"),
        {}, { { "Authorization", "Bearer " + textOf(token.json, "token") } });
    ASSERT_EQ(accounts.status, 200) << accounts.body;
    std::map<std::string, nlohmann::json> inQuickBooks;
    for (const auto &account : accounts.json["QueryResponse"]["Account"])
        inQuickBooks[textOf(account, "Id")] = account;
    std::map<std::int64_t, std::string> names;
    for (const auto &account : rowsOf("accounts/list", { { "fields", "id,name" } }))
        names[account["id"].get<std::int64_t>()] = textOf(account, "name");

    const auto bookable = [&](const std::string &link, const std::string &what) {
        const auto found = inQuickBooks.find(link);
        if (found == inQuickBooks.end()) {
            ADD_FAILURE() << what << ": QuickBooks holds no account \"" << link << "\"";
            return nlohmann::json();
        }
        const std::string type = textOf(found->second, "AccountType");
        EXPECT_TRUE(type != "Bank" && type != "Accounts Receivable" && type != "Accounts Payable")
            << what << " books on " << found->second.dump();
        return found->second;
    };
    std::set<std::string> payees;
    for (const auto &settlement :
        rowsOf("settlements/list", { { "fields", "id,name,invoicingCompanyId" } })) {
        if (settlement.value("invoicingCompanyId", nlohmann::json()) != company)
            continue;
        const std::string id = settlement["id"].dump();
        const std::string what = "settlement " + id + " (" + textOf(settlement, "name") + ")";
        payees.insert(textOf(settlement, "name"));
        const Reply export_ = get("quickbooks/settlements-export/" + company.dump(), { { "ids", id } });
        ASSERT_EQ(export_.status, 200) << export_.body;
        ASSERT_EQ(export_.json.size(), 1u) << export_.body;
        const nlohmann::json &row = export_.json[0];
        const struct
        {
            const char *amount;
            const char *link;
        } money[] = { { "paycheck", "paycheckAccountQbListId" }, { "fuelCards", "fuelCardsAccountQbListId" },
            { "tolls", "tollsAccountQbListId" } };
        for (const auto &m : money)
            if (numberOf(row, m.amount) > 0.005) {
                EXPECT_EQ(
                    textOf(bookable(textOf(row, m.link), what + " " + m.amount), "AccountType"), "Expense")
                    << what << " " << m.amount;
            }
        for (const auto &code : row.value("expressCodes", nlohmann::json::array()))
            bookable(textOf(code, "accountQbListId").empty() ? textOf(row, "moneyCodesAccountQbListId")
                                                             : textOf(code, "accountQbListId"),
                what + " code " + textOf(code, "id"));
        for (const char *list : { "driverCharges", "userCharges", "carrierCharges" })
            for (const auto &charge : row.value(list, nlohmann::json::array())) {
                const std::string line = what + " charge " + textOf(charge, "id");
                const nlohmann::json account = bookable(textOf(charge, "accountQbListId"), line);
                const std::string own = textOf(charge, "accountId");
                ASSERT_FALSE(own.empty()) << line;
                EXPECT_EQ(textOf(account, "Name"), names[std::stoll(own)]) << line;
            }
    }
    for (const char *payee : { "Grace Kim", "Aisha Khan", "Maria Lopez", "Tom Becker", "Red River Carriers" })
        EXPECT_TRUE(payees.count(payee)) << payee;
}

// Every driver charge that a new settlement may take books on an account
// linked in Freight Lines' QuickBooks company, so that QuickBooks takes the
// settlement: Aisha Khan's owner wash and extra stop among them.
TEST_F(DemoNewUser, EveryOpenDriverChargeBooksOnALinkedAccount)
{
    const auto idText = [](const nlohmann::json &row, const char *field) {
        const auto value = row.value(field, nlohmann::json());
        return value.is_number() ? value.dump()
            : value.is_string()  ? value.get<std::string>()
                                 : std::string();
    };
    const nlohmann::json company = rowWhere("companies", "id,name", "name", "Northwind Freight Lines")["id"];
    std::set<std::string> linked;
    for (const auto &link : rowsOf("quickbooks/list", { { "fields", "itemType,itemId,companyId" } }))
        if (link.value("itemType", nlohmann::json()) == 5
            && link.value("companyId", nlohmann::json()) == company)
            linked.insert(idText(link, "itemId"));
    std::set<std::string> seen;
    for (const auto &charge : rowsOf("driver-charges/list",
             { { "fields", "id,description,driverName,accountId,settlementID,invoicingCompany" } })) {
        if (!idText(charge, "settlementID").empty())
            continue;
        const std::string what = textOf(charge, "driverName") + "'s " + textOf(charge, "description");
        seen.insert(what);
        const std::string account = idText(charge, "accountId");
        EXPECT_FALSE(account.empty()) << what;
        // Maria Lopez is paid through Freight Lines: each of her charges, of
        // whichever company's load, goes to its QuickBooks.
        if (textOf(charge, "invoicingCompany") == "Northwind Freight Lines"
            || textOf(charge, "driverName") == "Maria Lopez") {
            EXPECT_TRUE(linked.count(account)) << what << " books on account " << account;
        }
    }
    for (const char *named : { "Aisha Khan's Trailer wash (owner)", "Aisha Khan's Extra stop" })
        EXPECT_TRUE(seen.count(named)) << named;
}

// What a pay run, a claim and the bell show a new user holds together: a
// TONU leg still to pay, each order's extra pay an order its driver drove,
// each claim's loss on its order's trip, every carrier settlement a charge
// it may add, and nothing dated after now.
TEST_F(DemoNewUser, PayRunsClaimsAndTheBellTellOneStory)
{
    const nlohmann::json tonu = rowWhere("orders", "id,orderNumber,status", "orderNumber", "NW-1022");
    ASSERT_EQ(textOf(tonu, "status"), "TONU");
    const nlohmann::json legs = rowsOf("orders/" + tonu["id"].dump() + "/movements/list",
        { { "fields", "id,driverSettlementId,settlementDriverSkipped" } });
    ASSERT_FALSE(legs.empty());
    EXPECT_TRUE(std::any_of(legs.begin(), legs.end(), [](const nlohmann::json &leg) {
        return leg.value("driverSettlementId", nlohmann::json()).is_null()
            && textOf(leg, "settlementDriverSkipped") != "Paid";
    })) << legs.dump();

    // Extra pay of an order is its own driver's.
    for (const auto &charge :
        rowsOf("driver-charges/list", { { "fields", "id,driverId,orderId,description" } })) {
        const nlohmann::json order = charge.value("orderId", nlohmann::json());
        if (!order.is_number())
            continue;
        std::set<nlohmann::json> drivers;
        for (const auto &leg :
            rowsOf("orders/" + order.dump() + "/movements/list", { { "fields", "id,driverId,coDriverId" } }))
            for (const char *who : { "driverId", "coDriverId" })
                drivers.insert(leg.value(who, nlohmann::json()));
        EXPECT_TRUE(drivers.count(charge["driverId"])) << charge.dump();
    }

    // A loss on an order lies on its trip, after its first stop began.
    for (const auto &claim : rowsOf("claims/list", { { "fields", "id,caseNumber,orderId,dateOfLost" } })) {
        const nlohmann::json order = claim.value("orderId", nlohmann::json());
        if (!order.is_number() || textOf(claim, "dateOfLost").empty())
            continue;
        const nlohmann::json stops = rowsOf("orders/" + order.dump() + "/stops/list",
            { { "fields", "id,priority,scheduledDateFrom" }, { "sort", "priority||ASC" } });
        ASSERT_FALSE(stops.empty()) << claim.dump();
        const auto began = datetime::parseDateTime(textOf(stops[0], "scheduledDateFrom"), -360);
        const auto lost = datetime::parseDateTime(textOf(claim, "dateOfLost"), -360);
        ASSERT_TRUE(began && lost) << claim.dump() << stops[0].dump();
        EXPECT_GE(*lost, *began) << textOf(claim, "caseNumber");
    }

    // Each of Red River's settlements has an open charge before its cutoff.
    const nlohmann::json red = rowWhere("carriers", "id,name", "name", "Red River Carriers");
    const nlohmann::json charges = rowsOf("carriers/" + red["id"].dump() + "/charges/list",
        { { "fields", "id,date,settlementId,negativeSettlementId" } });
    for (const auto &settlement :
        rowsOf("carriers/" + red["id"].dump() + "/settlements/list", { { "fields", "id,cutoffDate" } }))
        EXPECT_TRUE(std::any_of(charges.begin(), charges.end(), [&](const nlohmann::json &charge) {
            return charge.value("settlementId", nlohmann::json()).is_null()
                && charge.value("negativeSettlementId", nlohmann::json()).is_null()
                && textOf(charge, "date").substr(0, 10) <= textOf(settlement, "cutoffDate").substr(0, 10);
        })) << settlement.dump();

    // The bell's notes and the trucks' last reports have happened.
    const std::int64_t now = std::int64_t(std::time(nullptr)) * 1000;
    const Reply bell = get("notifications", { { "limit", "1000" } });
    ASSERT_EQ(bell.status, 200) << bell.body;
    const nlohmann::json notes
        = bell.json.is_object() ? bell.json.value("items", nlohmann::json::array()) : bell.json;
    ASSERT_FALSE(notes.empty()) << bell.body;
    for (const auto &note : notes) {
        const auto at = datetime::parseDateTime(textOf(note, "date"), 0);
        EXPECT_TRUE(!at || *at <= now) << note.dump();
    }
    for (const auto &truck : rowsOf("trucks/list", { { "fields", "id,unitNumber,locationDate" } })) {
        const auto at = datetime::parseDateTime(textOf(truck, "locationDate"), 0);
        EXPECT_TRUE(!at || *at <= now) << truck.dump();
    }
}

// A customer's balances are those of its open invoices: the total counts
// their accessorials besides their rates, never below the balance, which
// the customer page shows beside it.
TEST_F(DemoNewUser, EachCustomersTotalBalanceHoldsItsBalance)
{
    const struct
    {
        const char *customer;
        double balance;
        double total;
        bool blueCanyon;
    } named[] = {
        // Their open invoices: NW-1017 (Invoiced), NW-1011 (Partially Paid,
        // with its fuel surcharge) and NW-1005; none of the others is open.
        { "Heartland Foods", 1650, 1650, false },
        { "Great Lakes Paper", 1400, 1495, false },
        { "Prairie Grain Co-op", 1200, 1200, false },
        { "100% Organic Farms", 0, 0, false },
        { "Gulf Coast Chemicals", 0, 0, false },
        { "O'Brien Hauling", 0, 0, false },
        { "Mesa Copper Works", 0, 0, true },
    };
    std::set<std::string> seen;
    for (const bool otherCompany : { false, true })
        for (const auto &customer :
            rowsOf("customers/list", { { "fields", "id,name,balance,totalBalance" } }, otherCompany)) {
            const std::string name = textOf(customer, "name");
            EXPECT_GE(numberOf(customer, "totalBalance"), numberOf(customer, "balance")) << name;
            for (const auto &n : named)
                if (name == n.customer && otherCompany == n.blueCanyon) {
                    seen.insert(name);
                    // The page reads them from the record's extra data.
                    const Reply page = get(
                        "customers/" + customer["id"].dump(), { { "extraData", "true" } }, otherCompany);
                    EXPECT_DOUBLE_EQ(numberOf(page.json["extraData"], "cBalance"), n.balance) << name;
                    EXPECT_DOUBLE_EQ(numberOf(page.json["extraData"], "totalBalance"), n.total) << name;
                }
        }
    EXPECT_EQ(seen.size(), std::size(named));
}

// A stored driver settlement's miles are its movements' to the mile's
// thousandth, and the bill of lading filed with Maria Lopez's older
// settlement is the paid load's own.
TEST_F(DemoNewUser, StoredSettlementsKeepTheirMilesAndPapers)
{
    int settled = 0;
    for (const auto &s : rowsOf("settlements/list", { { "fields", "id,type,name,distanceTotal" } })) {
        if (textOf(s, "type") != "Driver")
            continue;
        const std::string id = s["id"].dump();
        double miles = 0;
        for (const auto &leg :
            rowsOf("settlements/" + id + "/movements/list", { { "fields", "id,distance" } }))
            miles += numberOf(leg, "distance");
        EXPECT_NEAR(numberOf(s, "distanceTotal"), miles, 0.0005) << textOf(s, "name") << " " << id;
        for (const auto &file : rowsOf("settlements/" + id + "/files/list", { { "fields", "id,name" } })) {
            const std::string name = textOf(file, "name");
            // Named as the order's own: "Bill of Lading NW-2117.pdf".
            if (name.rfind("Bill of Lading ", 0) != 0)
                continue;
            ++settled;
            EXPECT_EQ(textOf(s, "name"), "Maria Lopez") << name;
            const std::string number = name.substr(15, name.size() - 19);
            const nlohmann::json orders = rowsOf("orders/list",
                { { "fields", "id,loadNumber" },
                    { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } });
            ASSERT_EQ(orders.size(), 1u) << number;
            const std::string load = textOf(orders[0], "loadNumber");
            ASSERT_FALSE(load.empty()) << number;
            const Reply bytes = get("settlements/" + id + "/files/" + file["id"].dump() + "/file");
            ASSERT_EQ(bytes.status, 200);
            const std::string text = flatText(pdfText(bytes.body));
            EXPECT_NE(text.find("Bill of Lading"), std::string::npos) << text;
            EXPECT_NE(text.find(load), std::string::npos) << load << ": " << text;
            EXPECT_EQ(text.find("Paycheck"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(settled, 1);
}

// Maria Lopez's outdated copy of her older settlement is that settlement
// before the lumper refund: the same movements and paycheck, without the
// refund and its sum, which the settlement holds now.
TEST_F(DemoNewUser, TheOutdatedCopyIsTheSettlementBeforeItsLumperRefund)
{
    int copies = 0;
    for (const auto &s : rowsOf("settlements/list", { { "fields", "id,name,paycheck,total" } })) {
        const std::string id = s["id"].dump();
        for (const auto &file :
            rowsOf("settlements/" + id + "/files/list", { { "fields", "id,name,comments" } })) {
            if (textOf(file, "comments") != "Before the lumper refund")
                continue;
            ++copies;
            EXPECT_EQ(textOf(s, "name"), "Maria Lopez");
            const Reply bytes = get("settlements/" + id + "/files/" + file["id"].dump() + "/file");
            ASSERT_EQ(bytes.status, 200);
            const std::string before = flatText(pdfText(bytes.body));
            const std::string now = flatText(pdfText(get("settlements/" + id + "/file").body));
            EXPECT_EQ(before.find("Lumper"), std::string::npos) << before;
            EXPECT_NE(now.find("Lumper at ACME (NW-1004)"), std::string::npos) << now;
            // "1,168.29": the paycheck as the PDF writes money.
            char cents[32];
            std::snprintf(cents, sizeof cents, "%.2f", numberOf(s, "paycheck"));
            std::string money = cents;
            for (int at = int(money.find('.')) - 3; at > 0; at -= 3)
                money.insert(std::size_t(at), ",");
            EXPECT_NE(before.find("Paycheck " + money), std::string::npos) << money << ": " << before;
            EXPECT_NE(now.find("Paycheck " + money), std::string::npos) << money << ": " << now;
            EXPECT_DOUBLE_EQ(numberOf(s, "total"), numberOf(s, "paycheck") + 120) << id;
        }
    }
    EXPECT_EQ(copies, 1);
}

// What the trucks, trailers, fuel cards and phones tell agrees: truck 101
// stands where its ELD reports it, trailer 5305 was dropped once NW-1024
// had come, the providers' records are carried to the cent, and phones are
// kept in the form the program keeps.
TEST_F(DemoNewUser, TheFleetAndItsRecordsTellOneStory)
{
    const nlohmann::json t101 = rowWhere(
        "trucks", "id,unitNumber,locationId,locationDate,locationFullAddress", "unitNumber", "101");
    const nlohmann::json t110 = rowWhere("trucks", "id,unitNumber,locationDate", "unitNumber", "110");
    const nlohmann::json dock = rowWhere("locations", "id,name", "name", "Chicago Cross-Dock");
    EXPECT_EQ(t101["locationId"], dock["id"]);
    const Reply hos = get("eld-providers/hos-status", { { "truckId", t101["id"].dump() } });
    EXPECT_EQ(hos.json["location"], t101["locationFullAddress"]);
    EXPECT_NE(textOf(t101, "locationFullAddress").find("Chicago Cross-Dock"), std::string::npos);
    EXPECT_NE(t101["locationDate"], t110["locationDate"]);

    const nlohmann::json order = rowWhere("orders", "id,orderNumber", "orderNumber", "NW-1024");
    std::string arrived;
    for (const auto &stop : rowsOf("orders/" + order["id"].dump() + "/stops/list",
             { { "fields", "id,type,actualDateFrom,actualDateTo" } }))
        if (textOf(stop, "type") == "OrderDelivery")
            arrived = textOf(stop, "actualDateFrom");
    ASSERT_FALSE(arrived.empty());
    const nlohmann::json trailer = rowWhere("trailers", "id,unitNumber,locationDate", "unitNumber", "5305");
    EXPECT_GE(textOf(trailer, "locationDate"), arrived);
    for (const auto &drop : rowsOf("trailer-drops/list", { { "fields", "id,trailerId,orderId,dropDate" } }))
        if (drop.value("orderId", nlohmann::json()) == order["id"]) {
            EXPECT_GE(textOf(drop, "dropDate"), arrived) << drop.dump();
        }

    const auto transaction = [&](const char *invoice) {
        return rowWhere(
            "fuel-card-transactions", "id,invoice,quantity,amount,fees,total", "invoice", invoice);
    };
    // The credit's figures are Comdata's (its fuel cost, its fee), unsigned
    // as the transaction page shows them.
    const nlohmann::json credit = transaction("CD-48213C");
    EXPECT_DOUBLE_EQ(numberOf(credit, "quantity"), 101.5);
    EXPECT_DOUBLE_EQ(numberOf(credit, "amount"), 412.37);
    EXPECT_DOUBLE_EQ(numberOf(credit, "total"), 414.87);
    const nlohmann::json quikq = transaction("QQ-40771");
    EXPECT_DOUBLE_EQ(numberOf(quikq, "amount"), 159.99);
    EXPECT_DOUBLE_EQ(numberOf(quikq, "total"), 158.84);

    const auto e164 = [](const std::string &phone) {
        return phone.empty()
            || (phone.size() == 12 && phone.rfind("+1", 0) == 0
                && phone.find_first_not_of("0123456789", 1) == std::string::npos);
    };
    for (const auto &carrier : rowsOf("carriers/list", { { "fields", "id,name,phoneNumber,faxNumber" } }))
        for (const char *field : { "phoneNumber", "faxNumber" })
            EXPECT_TRUE(e164(textOf(carrier, field)))
                << textOf(carrier, "name") << " " << textOf(carrier, field);
    for (const auto &driver : rowsOf("drivers/list", { { "fields", "id,firstName,phoneNumber" } }))
        EXPECT_TRUE(e164(textOf(driver, "phoneNumber"))) << textOf(driver, "firstName");
    // The companies' phones, which their bills of lading print, and those of
    // their customers and vendors.
    for (const bool otherCompany : { false, true })
        for (const char *kind : { "companies", "customers", "vendors" })
            for (const auto &record :
                rowsOf(std::string(kind) + "/list", { { "fields", "id,name,phoneNumber" } }, otherCompany))
                EXPECT_TRUE(e164(textOf(record, "phoneNumber")))
                    << kind << " " << textOf(record, "name") << " " << textOf(record, "phoneNumber");
    for (const auto &location : rowsOf("locations/list", { { "fields", "id,name,phone" } }))
        EXPECT_TRUE(e164(textOf(location, "phone")))
            << textOf(location, "name") << " " << textOf(location, "phone");
    const nlohmann::json carried
        = rowWhere("orders", "id,orderNumber,carrierDriverPhone", "orderNumber", "NW-1025");
    EXPECT_TRUE(e164(textOf(carried, "carrierDriverPhone"))) << carried.dump();
}

// Each invoicing company's profile address is the one its bills of lading
// name (the BOL address of the preferences): Northwind Freight Lines and
// Northwind Brokerage.
TEST_F(DemoNewUser, ACompanysAddressIsItsBillOfLadingAddress)
{
    const Reply login = client().login("admin@northwind.example.com", DemoData::password);
    ASSERT_EQ(login.status, 200) << login.body;
    std::map<std::pair<std::string, std::int64_t>, std::string> settings;
    for (const auto &entry : login.json["config"])
        if (entry.value("companyId", nlohmann::json()).is_number_integer())
            settings[{ textOf(entry, "name"), entry["companyId"].get<std::int64_t>() }]
                = textOf(entry, "value");
    const struct
    {
        const char *company;
        const char *street;
        const char *city;
    } named[] = { { "Northwind Freight Lines", "1500 W Fulton St", "Chicago" },
        { "Northwind Brokerage", "88 Harbor Dr", "Milwaukee" } };
    for (const auto &n : named) {
        const nlohmann::json row = rowWhere("companies", "id,name", "name", n.company);
        ASSERT_TRUE(row.is_object()) << n.company;
        const std::int64_t id = row["id"].get<std::int64_t>();
        const nlohmann::json profile = get("companies/" + std::to_string(id)).json;
        EXPECT_EQ(textOf(profile, "address"), n.street) << n.company;
        EXPECT_EQ(textOf(profile, "city"), n.city) << n.company;
        for (const auto &[setting, field] :
            { std::pair { "BolMailingAddress", "address" }, std::pair { "BolMailingCity", "city" },
                std::pair { "BolMailingState", "state" }, std::pair { "BolMailingZip", "zip" } })
            EXPECT_EQ(settings[std::make_pair(std::string(setting), id)], textOf(profile, field))
                << n.company << " " << setting;
    }
}

// Every order reads the same after a write that changes nothing (its own bill
// of lading sent back): what the service keeps with each write of an order,
// its totals and the sales people it names or its bill customer's, the demo
// holds already.
TEST_F(DemoNewUser, EveryOrderReadsTheSameAfterAWriteOfItsOwnValues)
{
    int orders = 0;
    for (const bool otherCompany : { false, true })
        for (const auto &row : rowsOf("orders/list", { { "fields", "id,orderNumber" } }, otherCompany)) {
            const std::string path = "orders/" + row["id"].dump();
            Reply before = get(path, {}, otherCompany);
            ASSERT_EQ(before.status, 200) << path << ": " << before.body;
            const Reply put
                = send("PUT", path, { { "bol", before.json.value("bol", nlohmann::json()) } }, otherCompany);
            // A void order can no longer be changed; its page opens read-only.
            if (put.status == 409)
                continue;
            ASSERT_EQ(put.status, 200) << path << ": " << put.body;
            Reply after = get(path, {}, otherCompany);
            for (nlohmann::json *record : { &before.json, &after.json })
                for (const char *moved : { "updatedAt", "updatedBy" })
                    record->erase(moved);
            for (const auto &[field, value] : before.json.items())
                EXPECT_EQ(after.json.value(field, nlohmann::json()), value)
                    << textOf(row, "orderNumber") << " " << field;
            ++orders;
        }
    EXPECT_GT(orders, 0);
}

// A customer without billing information of its own holds its main address,
// e-mail, phone and fax as its billing ones, as its page shows and saves
// them, and every customer has a company name (the page saves the name in
// an empty one).
TEST_F(DemoNewUser, ACustomerWithoutBillingInformationIsBilledAtItsAddress)
{
    const std::pair<const char *, const char *> mirrored[]
        = { { "address", "billingAddress" }, { "city", "billingCity" }, { "state", "billingState" },
              { "zip", "billingZip" }, { "country", "billingCountry" }, { "email", "billingEmail" },
              { "phoneNumber", "billingPhoneNumber" }, { "faxNumber", "billingFaxNumber" } };
    int mirroring = 0;
    for (const bool otherCompany : { false, true })
        for (const auto &row : rowsOf("customers/list", { { "fields", "id,name" } }, otherCompany)) {
            const Reply customer = get("customers/" + row["id"].dump(), {}, otherCompany);
            ASSERT_EQ(customer.status, 200) << customer.body;
            const std::string name = textOf(customer.json, "name");
            EXPECT_NE(textOf(customer.json, "companyName"), "") << name;
            if (customer.json.value("billingActive", nlohmann::json()) == true)
                continue;
            ++mirroring;
            for (const auto &[main, billing] : mirrored)
                EXPECT_EQ(textOf(customer.json, billing), textOf(customer.json, main))
                    << name << " " << billing;
        }
    EXPECT_GT(mirroring, 0);
}

} // namespace
} // namespace localserver::test
