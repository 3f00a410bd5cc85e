#include "PdfText.h"
#include "RecordTest.h"

#include <cmath>
#include <cstdio>

#include <httplib.h>

#include <map>
#include <set>

// The demo's records hold together as one company's: every record of the
// lists is named and whole, the past loads are orders with their stops,
// scheduled jobs hold their items alone, paired settlements name each other
// and a settlement's figures are those of what it pays, the payees paid by
// direct deposit get a NACHA file, and the demo's papers are PDFs a viewer
// opens.

namespace localserver::test {
namespace {

class DemoRecords : public RecordTest
{
protected:
    // The result of the NACHA job of the settlements `ids`, once it ended.
    Reply nachaOf(const nlohmann::json &ids)
    {
        const std::int64_t after = lastEventId("northwind");
        const Reply started = send("POST", "settlements/generate-nacha", { { "ids", ids } });
        EXPECT_EQ(started.status, 202) << started.body;
        const std::string jobId = started.json.value("jobId", "");
        eventsUntil("northwind", after, [&](const nlohmann::json &events) {
            for (const auto &e : events)
                if (e["action"] == 1131 && e["data"].value("id", "") == jobId)
                    return true;
            return false;
        });
        return get("jobs/nacha/" + jobId + "/result");
    }
};

nlohmann::json rowsOf(const Reply &reply)
{
    return reply.json.is_object() ? reply.json.value("items", nlohmann::json::array()) : reply.json;
}

bool filled(const nlohmann::json &row, const std::string &field)
{
    const auto it = row.find(field);
    if (it == row.end() || it->is_null())
        return false;
    if (it->is_string())
        return !it->get<std::string>().empty();
    return !it->is_number() || it->get<double>() != 0;
}

std::int64_t idValue(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string() && !value.get<std::string>().empty())
        return std::stoll(value.get<std::string>());
    return 0;
}

struct NamedCase
{
    const char *path;
    std::vector<std::vector<const char *>> fields; // each group: at least one of them filled
};

// What each list's page needs to open and save a record: the fields that
// name it, in both companies.
TEST_F(DemoRecords, EveryListedRecordIsNamedAndWhole)
{
    const NamedCase cases[] = {
        { "tickets", { { "ticketNumber" }, { "status" }, { "issuedDate" } } },
        { "accidents", { { "caseNumber" }, { "dateOfLost" } } },
        { "claims", { { "caseNumber" }, { "dateOfLost" } } },
        { "maintenances", { { "truckId", "trailerId" }, { "dateFrom" }, { "invoiceNumber" } } },
        { "tolls", { { "transponder" }, { "transactionDate" }, { "amount" } } },
        // A code EFS has not sent yet is known by its reference.
        { "express-codes", { { "code", "refNumber" }, { "issuedDate" } } },
        { "inspections", { { "reportNumber" }, { "date" }, { "state" } } },
        { "text-messages", { { "receiver", "sender" }, { "body" } } },
    };
    for (const NamedCase &c : cases) {
        std::string fields = "id";
        for (const auto &group : c.fields)
            for (const char *field : group)
                fields += std::string(",") + field;
        for (const bool otherCompany : { false, true }) {
            SCOPED_TRACE(std::string(c.path) + (otherCompany ? " (Blue Canyon)" : ""));
            const Reply list = get(
                std::string(c.path) + "/list", { { "fields", fields }, { "limit", "0" } }, otherCompany);
            ASSERT_EQ(list.status, 200) << list.body;
            for (const auto &row : rowsOf(list))
                for (const auto &group : c.fields) {
                    bool any = false;
                    for (const char *field : group)
                        any = any || filled(row, field);
                    EXPECT_TRUE(any) << group.front() << " of " << row.dump();
                }
        }
    }
    // A scheduled job does something; none is of the type "None".
    for (const bool otherCompany : { false, true })
        for (const auto &job :
            rowsOf(get("scheduled-jobs/list", { { "fields", "id,type,action" } }, otherCompany))) {
            EXPECT_NE(job["type"], "None") << job.dump();
            EXPECT_NE(job["action"], "None") << job.dump();
        }
}

// The past loads of the mileage, IFTA and tolls reports are whole orders:
// a pickup and a delivery at demo places, a customer, truck and driver, the
// history of the load and the invoice a completed order has.
TEST_F(DemoRecords, CompletedOrdersAreWholeLoads)
{
    const Reply list = get("orders/list",
        { { "fields",
              "id,orderNumber,shipperName,shipperCity,deliveryName,customerName,truckUnitNumber,"
              "invoiceNumber,rate" },
            { "search", R"({"status": {"$eq": "Completed"}})" }, { "limit", "0" } });
    ASSERT_EQ(list.status, 200) << list.body;
    const auto orders = rowsOf(list);
    ASSERT_GT(orders.size(), 100u);
    bool pastLoad = false;
    for (const auto &order : orders) {
        SCOPED_TRACE(order["orderNumber"].dump());
        for (const char *field : { "shipperName", "shipperCity", "deliveryName", "customerName",
                 "truckUnitNumber", "invoiceNumber" })
            EXPECT_TRUE(filled(order, field)) << field;
        const std::string id = std::to_string(order["id"].get<std::int64_t>());
        const Reply counters = get("orders/" + id + "/counters");
        EXPECT_GE(counters.json.value("stops", 0), 2) << counters.body;
        pastLoad = pastLoad || order["orderNumber"] == "NW-2001";
    }
    EXPECT_TRUE(pastLoad);

    // NW-2001: Chicago to Columbus for Great Lakes Paper on truck 101, Maria driving.
    const Reply nw2001 = get("orders/list",
        { { "fields", "id,driverId,pickupName,deliveryName,customerName,truckUnitNumber" },
            { "search", R"({"orderNumber": {"$eq": "NW-2001"}})" } });
    ASSERT_EQ(rowsOf(nw2001).size(), 1u) << nw2001.body;
    const auto order = rowsOf(nw2001)[0];
    EXPECT_EQ(order["pickupName"], "Chicago Cross-Dock");
    EXPECT_EQ(order["deliveryName"], "Columbus Freight Terminal");
    EXPECT_EQ(order["customerName"], "Great Lakes Paper");
    EXPECT_EQ(order["truckUnitNumber"], "101");
    const std::string id = std::to_string(order["id"].get<std::int64_t>());
    const auto stops = rowsOf(get("orders/" + id + "/stops/list",
        { { "fields", "id,type,status,locationId,actualDateFrom,actualDateTo" } }));
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]["type"], "OrderPickup");
    EXPECT_EQ(stops[1]["type"], "OrderDelivery");
    // The truck has been at both: arrived and departed.
    for (const auto &stop : stops) {
        EXPECT_NE(stop["status"], "Available");
        EXPECT_TRUE(filled(stop, "actualDateFrom") && filled(stop, "actualDateTo")) << stop.dump();
    }
    // Its legs run between its stops, with the miles the reports count: the
    // map's measure of the road from the cross-dock to the terminal.
    const auto legs = rowsOf(get("orders/" + id + "/movements/list",
        { { "fields", "id,status,orderStopId,orderStopEndId,driverId,distance" } }));
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0]["orderStopId"], stops[0]["id"]);
    EXPECT_EQ(legs[0]["orderStopEndId"], stops[1]["id"]);
    EXPECT_NEAR(legs[0]["distance"].get<double>(), 330.429, 0.0005);
    EXPECT_EQ(legs[0]["driverId"], order["driverId"]);
    const auto history = rowsOf(get("orders/" + id + "/history/list", { { "fields", "action" } }));
    const auto actions = values(history, "action");
    for (const char *action : { "Rate", "OrderPickup", "OrderDelivery", "OrderInvoiced", "OrderCompleted" })
        EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << action;
    const auto files = values(rowsOf(get("orders/" + id + "/files/list", { { "fields", "name" } })), "name");
    EXPECT_NE(std::find(files.begin(), files.end(), "Invoice NW-2001.pdf"), files.end());
}

// The demo's paid settlements call each leg they pay by its order's load
// number, as the order window and the movements list do (Maria Lopez's
// settlements pay NW-1004's legs, load LSS-5501).
TEST_F(DemoRecords, PaidLegsGoByTheirOrdersLoadNumbers)
{
    std::map<std::int64_t, std::string> loads;
    for (const auto &order : rowsOf(get("orders/list", { { "fields", "id,loadNumber" }, { "limit", "0" } })))
        loads[order["id"].get<std::int64_t>()] = order.value("loadNumber", std::string());
    std::set<std::string> paid;
    for (const auto &settlement : rowsOf(get("settlements/list", { { "fields", "id" }, { "limit", "0" } }))) {
        const std::string id = std::to_string(settlement["id"].get<std::int64_t>());
        const Reply legs = get("settlements/" + id + "/orders", { { "payToOwnerValue", "0" } });
        ASSERT_EQ(legs.status, 200) << legs.body;
        for (const auto &leg : legs.json) {
            const auto load = loads.find(leg.value("orderId", std::int64_t(0)));
            ASSERT_NE(load, loads.end()) << "settlement " << id << ": " << leg.dump();
            EXPECT_EQ(leg["loadNumber"], load->second) << "settlement " << id;
            paid.insert(load->second);
        }
    }
    EXPECT_TRUE(paid.count("LSS-5501"));
}

// A job waiting to run holds its settlements or orders alone, and each of
// them names the job, so the job page's pick list ("scheduledJobID" empty)
// offers only the free ones.
TEST_F(DemoRecords, ScheduledJobsHoldTheirItemsAlone)
{
    const auto jobs = rowsOf(get("scheduled-jobs/list",
        { { "fields", "id,type,status,jobParams" }, { "search", R"({"status": {"$eq": "Scheduled"}})" } }));
    std::map<std::string, std::set<std::int64_t>> held;
    bool settlementsHeld = false;
    for (const auto &job : jobs) {
        const std::string type = job["type"];
        const bool settlements = type == "Settlements";
        for (const auto &item : job["jobParams"].value("ids", nlohmann::json::array())) {
            EXPECT_TRUE(held[type].insert(item.get<std::int64_t>()).second)
                << type << " " << item << " is in two scheduled jobs";
            const Reply record = get(std::string(settlements ? "settlements/" : "orders/") + item.dump());
            EXPECT_EQ(record.json[settlements ? "scheduledJobId" : "scheduledJobID"], job["id"])
                << record.body;
            settlementsHeld = settlementsHeld || settlements;
        }
    }
    EXPECT_TRUE(settlementsHeld);
    // The job page asks for the free settlements under the name it uses.
    const auto free
        = values(rowsOf(get("settlements/list",
                     { { "fields", "id" }, { "search", R"({"scheduledJobID": {"$isnull": true}})" },
                         { "limit", "0" } })),
            "id");
    for (const std::int64_t id : held["Settlements"])
        EXPECT_EQ(std::find(free.begin(), free.end(), std::to_string(id)), free.end()) << id;
}

// Paired settlements name each other; a settlement's paycheck, miles and
// total are those of the legs and charges it pays, and each leg it lists
// is a leg of a stored order.
TEST_F(DemoRecords, SettlementsAddUpAndPairsNameEachOther)
{
    const auto settlements = rowsOf(get("settlements/list",
        { { "fields",
              "id,type,driverId,pairedSettlementId,paycheck,total,distanceTotal,driverChargesEarnings,"
              "driverChargesDeductions,driverChargesReimbursements,fuelCards,moneyCodes,tolls" },
            { "limit", "0" } }));
    std::map<std::int64_t, nlohmann::json> byId;
    for (const auto &s : settlements)
        byId[s["id"].get<std::int64_t>()] = s;
    int paired = 0, summed = 0;
    for (const auto &[id, s] : byId) {
        SCOPED_TRACE(s.dump());
        if (const std::int64_t other = idValue(s["pairedSettlementId"])) {
            ASSERT_TRUE(byId.count(other));
            EXPECT_EQ(idValue(byId[other]["pairedSettlementId"]), id);
            ++paired;
        }
        // The settlement's orders table: a row per leg it pays.
        const auto legs = rowsOf(get("settlements/" + std::to_string(id) + "/orders",
            { { "payToOwnerValue", "0" }, { "isOwnerSettlement", "false" } }));
        if (legs.empty() || s["type"] == "Owner")
            continue;
        double paycheck = 0, miles = 0;
        for (const auto &leg : legs) {
            paycheck += leg.value("paycheck", 0.0);
            miles += leg.value("distance", 0.0);
            const std::int64_t order = idValue(leg["orderId"]);
            EXPECT_EQ(get("orders/" + std::to_string(order)).status, 200) << leg.dump();
        }
        EXPECT_NEAR(s["paycheck"].get<double>(), paycheck, 0.01);
        EXPECT_NEAR(s["distanceTotal"].get<double>(), miles, 0.01);
        EXPECT_NEAR(s["total"].get<double>(),
            paycheck + s["driverChargesEarnings"].get<double>()
                + s["driverChargesReimbursements"].get<double>() - s["driverChargesDeductions"].get<double>()
                - s["fuelCards"].get<double>() - s["moneyCodes"].get<double>() - s["tolls"].get<double>(),
            0.01);
        ++summed;
    }
    EXPECT_GE(paired, 2); // Aisha Khan's driver and owner settlements
    EXPECT_GE(summed, 4); // Maria Lopez's two and Aisha's three
}

// Every demo settlement's lines add up to its totals, as its window and its
// statement show them: its movements' paycheck (an owner: its share of its
// pair's), its charges by type, fuel-card transactions, express codes and
// tolls, and the total they make; the statement prints each section once
// and the same totals.
TEST_F(DemoRecords, EverySettlementsLinesAddUpToItsTotals)
{
    const auto money = [](double amount) {
        const long long cents = std::llround(amount * 100);
        std::string whole = std::to_string(std::llabs(cents) / 100);
        for (int at = int(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(std::size_t(at), ",");
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%02lld", std::llabs(cents) % 100);
        return (cents < 0 ? "-" : "") + whole + fraction;
    };
    const auto sum = [](const nlohmann::json &rows, std::initializer_list<const char *> keys) {
        double total = 0;
        for (const auto &row : rows)
            for (const char *key : keys)
                if (row.value(key, nlohmann::json()).is_number())
                    total += row[key].get<double>();
        return total;
    };
    const auto figure = [](const nlohmann::json &s, const char *key) {
        return s.value(key, nlohmann::json()).is_number() ? s[key].get<double>() : 0.0;
    };
    std::set<std::string> payees;
    for (const auto &listed : rowsOf(get("settlements/list", { { "fields", "id" }, { "limit", "0" } }))) {
        const std::string id = std::to_string(listed["id"].get<std::int64_t>());
        const Reply record = get("settlements/" + id);
        ASSERT_EQ(record.status, 200) << record.body;
        const nlohmann::json &s = record.json;
        SCOPED_TRACE(s.dump());
        const std::string type = s.value("type", "");
        const auto items = [&](const char *list) {
            return rowsOf(get("settlements/" + id + "/" + list + "/list", { { "limit", "0" } }));
        };
        double paycheck = 0;
        nlohmann::json charges;
        if (type == "Driver" || type == "Owner") {
            const bool owner = type == "Owner";
            const std::int64_t moves = owner ? idValue(s["pairedSettlementId"]) : idValue(s["id"]);
            paycheck = sum(rowsOf(get("settlements/" + std::to_string(moves) + "/orders",
                               { { "payToOwnerValue", std::to_string(figure(s, "payValueOwner")) },
                                   { "isOwnerSettlement", owner ? "true" : "false" } })),
                { "paycheck" });
            charges = items("driver-charges");
            EXPECT_NEAR(figure(s, "fuelCards"), sum(items("fuel-card-transactions"), { "total" }), 0.005);
            EXPECT_NEAR(figure(s, "moneyCodes"), sum(items("money-codes"), { "amountUsed", "fee" }), 0.005);
            EXPECT_NEAR(figure(s, "tolls"), sum(items("tolls"), { "amount" }), 0.005);
        } else if (type == "Carrier") {
            paycheck = sum(items("movements"), { "payUnit" });
            charges = items("carrier-charges");
        } else {
            ASSERT_EQ(type, "Staff");
            paycheck = figure(s, "paycheck"); // the period's flat pay
            charges = items("user-charges");
        }
        EXPECT_NEAR(figure(s, "paycheck"), paycheck, 0.005);
        std::map<std::string, double> byType;
        for (const auto &charge : charges)
            byType[charge.value("type", "")] += charge.value("rate", 0.0);
        EXPECT_NEAR(figure(s, "driverChargesEarnings"), byType["Earnings"], 0.005);
        EXPECT_NEAR(figure(s, "driverChargesReimbursements"), byType["Reimbursement"], 0.005);
        EXPECT_NEAR(figure(s, "driverChargesDeductions"), byType["Deduction"], 0.005);
        const double total = figure(s, "paycheck") + figure(s, "driverChargesEarnings")
            + figure(s, "driverChargesReimbursements") - figure(s, "driverChargesDeductions")
            - figure(s, "fuelCards") - figure(s, "moneyCodes") - figure(s, "tolls");
        EXPECT_NEAR(figure(s, "total"), total, 0.005);
        // A settlement that pays nothing is no settlement.
        EXPECT_TRUE(paycheck != 0 || !charges.empty());

        const Reply file = get("settlements/" + id + "/file");
        ASSERT_EQ(file.status, 200);
        const std::string text = flatText(pdfText(file.body));
        EXPECT_NE(text.find("Paycheck " + money(figure(s, "paycheck"))), std::string::npos) << text;
        EXPECT_NE(text.find("Total " + money(figure(s, "total"))), std::string::npos) << text;
        for (const char *header : { "Date Type Description Amount", "Date Truck Plaza Location Amount",
                 "Date Card Invoice Location Item Quantity Amount" }) {
            const std::size_t first = text.find(header);
            EXPECT_EQ(first == std::string::npos ? first : text.find(header, first + 1), std::string::npos)
                << header << " twice in " << text;
        }
        payees.insert(s.value("name", ""));
    }
    for (const char *payee : { "Maria Lopez", "Aisha Khan", "Tom Becker", "Red River Carriers", "Grace Kim" })
        EXPECT_TRUE(payees.count(payee)) << payee;
}

// The Settlements History's NACHA download: the settlements of payees with
// a bank account become one file per invoicing company; the others are
// named among the errors.
TEST_F(DemoRecords, DirectDepositPayeesGetANachaFile)
{
    nlohmann::json ids = nlohmann::json::array();
    for (const auto &s : rowsOf(get("settlements/list", { { "fields", "id" }, { "limit", "0" } })))
        ids.push_back(s["id"]);
    const Reply result = nachaOf(ids);
    ASSERT_EQ(result.status, 200) << result.body;
    // Every direct deposit goes out through Northwind Freight Lines.
    ASSERT_EQ(result.json["files"].size(), 1u) << result.body;
    EXPECT_EQ(result.json["files"][0]["invoicingCompany"], "Northwind Freight Lines");
    const std::string url = result.json["files"][0]["url"];
    const Reply file = client().get(url.substr(url.find("/nacha/")));
    ASSERT_EQ(file.status, 200);
    EXPECT_EQ(file.body.substr(0, 3), "101") << file.body.substr(0, 94);
    // Red River Carriers, Lopez Hauling Services and Kim Payroll Services are paid.
    std::string upper = file.body;
    for (char &c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char *payee : { "RED RIVER", "LOPEZ HAULING", "KIM PAYROLL" })
        EXPECT_NE(upper.find(payee), std::string::npos) << payee << "\n" << file.body;
    // The file is the company's: its bank number is the immediate
    // destination, its originator identifier the origin and the batch's
    // company identification.
    EXPECT_EQ(file.body.substr(3, 20), " 0710000131364102958") << file.body.substr(0, 94);
    const std::size_t batch = file.body.find("\n5220");
    ASSERT_NE(batch, std::string::npos);
    EXPECT_EQ(file.body.substr(batch + 41, 10), "1364102958") << file.body.substr(batch, 95);
    // The file's creation time is a time of day; every trace number starts
    // with the originating bank's routing number (its first 8 digits) and
    // counts the entries.
    const std::string created = file.body.substr(29, 4);
    EXPECT_TRUE(created >= "0000" && created <= "2359"
        && created.find_first_not_of("0123456789") == std::string::npos)
        << file.body.substr(0, 94);
    int entries = 0;
    for (std::size_t at = file.body.find("\n622"); at != std::string::npos;
         at = file.body.find("\n622", at + 1)) {
        const std::string entry = file.body.substr(at + 1, 94);
        ++entries;
        char sequence[16];
        std::snprintf(sequence, sizeof sequence, "%07d", entries);
        EXPECT_EQ(entry.substr(79, 15), std::string("07100001") + sequence) << entry;
    }
    EXPECT_GT(entries, 0);
}

// A bank takes a second file of one company and day with the same File ID
// Modifier for a duplicate: the company's files of a day run "A" to "Z",
// then "0" to "9"; a 37th is refused, and the next day starts again at "A".
TEST_F(DemoRecords, EachNachaFileOfADayHasItsOwnModifier)
{
    nlohmann::json ids = nlohmann::json::array();
    for (const auto &s : rowsOf(get("settlements/list", { { "fields", "id" }, { "limit", "0" } })))
        ids.push_back(s["id"]);
    const auto modifierOfNext = [&]() -> std::string {
        const Reply result = nachaOf(ids);
        EXPECT_EQ(result.status, 200) << result.body;
        if (result.json["files"].size() != 1u)
            return "(no file: " + result.json["errors"].dump() + ")";
        const std::string url = result.json["files"][0]["url"];
        const Reply file = client().get(url.substr(url.find("/nacha/")));
        EXPECT_EQ(file.status, 200);
        return file.body.size() > 40 ? file.body.substr(33, 1) : std::string("(short file)");
    };
    std::string modifiers;
    for (int i = 0; i < 36; ++i)
        modifiers += modifierOfNext();
    EXPECT_EQ(modifiers, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const Reply refused = nachaOf(ids);
    ASSERT_EQ(refused.status, 200) << refused.body;
    EXPECT_TRUE(refused.json["files"].empty()) << refused.body;
    EXPECT_NE(refused.json["errors"].dump().find("No NACHA file for Northwind Freight Lines: 36 files"),
        std::string::npos)
        << refused.body;
    client().advanceClock(86400);
    admin = client().signIn("admin@northwind.example.com"); // the old session has run out
    EXPECT_EQ(modifierOfNext(), "A");
}

// A settlement posted without a pay-to pays where its payee's pay went
// before, and the refusals name each settlement's payee. Demo records used:
// Red River Carriers (its settlements paid to its vendor account) and Owen
// Brooks (no bank account).
TEST_F(DemoRecords, NewSettlementsPayWhereThePayeesPayWent)
{
    std::int64_t redRiver = 0, owen = 0, company = 0;
    for (const auto &c : rowsOf(get("carriers/list", { { "fields", "id,name" }, { "limit", "0" } })))
        if (c["name"] == "Red River Carriers")
            redRiver = c["id"];
    for (const auto &u : rowsOf(get("users/list", { { "fields", "id,name" }, { "limit", "0" } })))
        if (u["name"] == "Owen Brooks")
            owen = u["id"];
    for (const auto &c : rowsOf(get("companies/list", { { "fields", "id,name" }, { "limit", "0" } })))
        if (c["name"] == "Northwind Freight Lines")
            company = c["id"];
    ASSERT_TRUE(redRiver && owen && company);
    // The carrier's settlement pays it a reimbursement of 640: its figures are the service's.
    const Reply owed = send("POST", "carrier-charges",
        { { "carrierId", redRiver }, { "type", "Reimbursement" }, { "rate", 640 },
            { "date", "2026-12-29" } });
    ASSERT_EQ(owed.status, 201) << owed.body;
    const Reply carrier = send("POST", "settlements?sendImmediately=0",
        { { "carrierId", redRiver }, { "date", "2026-12-30" }, { "cutoffDate", "2026-12-30" },
            { "paycheck", 640 }, { "total", 640 }, { "invoicingCompanyId", company }, { "type", "Carrier" },
            { "carrierCharges", { { { "id", owed.json["id"] } } } } });
    ASSERT_EQ(carrier.status, 200) << carrier.body;
    const Reply staff = send("POST", "settlements?sendImmediately=0",
        { { "userId", owen }, { "date", "2026-12-30" }, { "cutoffDate", "2026-12-30" }, { "paycheck", 900 },
            { "total", 900 }, { "invoicingCompanyId", company }, { "type", "Staff" } });
    ASSERT_EQ(staff.status, 200) << staff.body;
    const std::int64_t paid = carrier.json["id"], unpaid = staff.json["id"];
    // The list names the company each is made for.
    for (const auto &s :
        rowsOf(get("settlements/list", { { "fields", "id,companyName" }, { "limit", "0" } })))
        if (s["id"] == paid) {
            EXPECT_EQ(s["companyName"], "Northwind Freight Lines");
        }
    const Reply result = nachaOf(nlohmann::json::array({ paid, unpaid }));
    ASSERT_EQ(result.status, 200) << result.body;
    ASSERT_EQ(result.json["files"].size(), 1u) << result.body;
    EXPECT_EQ(result.json["errors"],
        nlohmann::json::array({ "Settlement " + std::to_string(unpaid)
            + " (Owen Brooks): the payee has no bank account to pay." }));
    const std::string url = result.json["files"][0]["url"];
    const Reply file = client().get(url.substr(url.find("/nacha/")));
    ASSERT_EQ(file.status, 200);
    const std::size_t entry = file.body.find("\n622");
    ASSERT_NE(entry, std::string::npos) << file.body;
    EXPECT_EQ(file.body.substr(entry + 1 + 29, 10), "0000064000") << file.body.substr(entry + 1, 94);
    EXPECT_EQ(file.body.find("\n622", entry + 1), std::string::npos) << "one entry";
}

// A stored settlement pays the vendor it names, whatever its payee's Pay To
// has become since: after Maria Lopez's record names Reyes Yard Services,
// her newer demo settlement still pays Lopez Hauling Services, and her
// older one, which names no vendor (she was paid herself), is refused.
TEST_F(DemoRecords, AStoredSettlementPaysTheVendorItNames)
{
    std::int64_t maria = 0, reyes = 0;
    for (const auto &d : rowsOf(get("drivers/list", { { "fields", "id,lastName" }, { "limit", "0" } })))
        if (d["lastName"] == "Lopez")
            maria = idValue(d["id"]);
    for (const auto &v : rowsOf(get("vendors/list", { { "fields", "id,name" }, { "limit", "0" } })))
        if (v["name"] == "Reyes Yard Services")
            reyes = idValue(v["id"]);
    ASSERT_TRUE(maria && reyes);
    ASSERT_EQ(send("PUT", "drivers/" + std::to_string(maria), { { "payToId", reyes } }).status, 200);
    // Her demo settlements, the newer first.
    std::vector<std::pair<std::string, std::int64_t>> hers;
    for (const auto &s : rowsOf(get("settlements/list",
             { { "fields", "id,driverId,cutoffDate,total" }, { "sort", "cutoffDate||DESC" },
                 { "limit", "0" } })))
        if (idValue(s["driverId"]) == maria && s.value("total", 0.0) > 0)
            hers.emplace_back(s.value("cutoffDate", std::string()), idValue(s["id"]));
    ASSERT_GE(hers.size(), 2u);
    const std::int64_t newer = hers[0].second, older = hers[1].second;
    const Reply result = nachaOf(nlohmann::json::array({ newer, older }));
    ASSERT_EQ(result.status, 200) << result.body;
    EXPECT_EQ(result.json["errors"],
        nlohmann::json::array({ "Settlement " + std::to_string(older)
            + " (Maria Lopez): the payee has no bank account to pay." }));
    ASSERT_EQ(result.json["files"].size(), 1u) << result.body;
    const std::string url = result.json["files"][0]["url"];
    const Reply file = client().get(url.substr(url.find("/nacha/")));
    ASSERT_EQ(file.status, 200);
    const std::size_t at = file.body.find("\n622");
    ASSERT_NE(at, std::string::npos) << file.body;
    const std::string entry = file.body.substr(at + 1, 94);
    EXPECT_EQ(entry.substr(12, 10), "6603948215") << entry;
    EXPECT_EQ(
        entry.substr(39, 15), std::to_string(newer) + std::string(15 - std::to_string(newer).size(), ' '));
    EXPECT_EQ(entry.substr(54, 22), "Lopez Hauling Services") << entry;
    EXPECT_EQ(file.body.find("\n622", at + 1), std::string::npos) << "one entry";
}

// A company without the identifiers its bank gives gets no NACHA file: the
// errors name the settings it lacks. Demo records used: driver Maria Lopez,
// vendor Lopez Hauling Services (her bank account).
TEST_F(DemoRecords, ACompanyWithoutBankIdentifiersGetsNoNachaFile)
{
    const Reply company = send("POST", "companies", { { "name", "Prairie Haulers" } });
    ASSERT_EQ(company.status, 201) << company.body;
    std::int64_t maria = 0, lopez = 0;
    for (const auto &d : rowsOf(get("drivers/list", { { "fields", "id,lastName" }, { "limit", "0" } })))
        if (d["lastName"] == "Lopez")
            maria = d["id"];
    for (const auto &v : rowsOf(get("vendors/list", { { "fields", "id,name" }, { "limit", "0" } })))
        if (v["name"] == "Lopez Hauling Services")
            lopez = v["id"];
    ASSERT_TRUE(maria && lopez);
    // Her settlement pays her a reimbursement of 500: its figures are the service's.
    const Reply owed = send("POST", "drivers/" + std::to_string(maria) + "/charges",
        { { "type", "Reimbursement" }, { "rate", 500 }, { "date", "2026-11-29" } });
    ASSERT_EQ(owed.status, 201) << owed.body;
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        { { "driverId", maria }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
            { "paycheck", 500 }, { "total", 500 }, { "invoicingCompanyId", company.json["id"] },
            { "vendorId", lopez }, { "type", "Driver" },
            { "driverCharges", { { { "id", owed.json["id"] } } } } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const Reply result = nachaOf(nlohmann::json::array({ posted.json["id"] }));
    ASSERT_EQ(result.status, 200) << result.body;
    EXPECT_TRUE(result.json["files"].empty()) << result.body;
    ASSERT_EQ(result.json["errors"].size(), 1u) << result.body;
    EXPECT_EQ(result.json["errors"][0],
        "No NACHA file for Prairie Haulers: the company's Bank Number and "
        "Originator Identifier are not set (Companies, Prairie Haulers).");
}

// The Settlements History names the payee of every settlement, however the
// pay run that made it stored it: the driver (an owner's settlement: its
// driver), the carrier or the staff user.
TEST_F(DemoRecords, EverySettlementNamesItsPayee)
{
    std::map<std::int64_t, std::string> drivers, carriers, users;
    for (const auto &d :
        rowsOf(get("drivers/list", { { "fields", "id,firstName,lastName" }, { "limit", "0" } })))
        drivers[d["id"]] = d["firstName"].get<std::string>() + " " + d["lastName"].get<std::string>();
    for (const auto &c : rowsOf(get("carriers/list", { { "fields", "id,name" }, { "limit", "0" } })))
        carriers[c["id"]] = c["name"];
    for (const auto &u : rowsOf(get("users/list", { { "fields", "id,name" }, { "limit", "0" } })))
        users[u["id"]] = u["name"];
    const auto rows = rowsOf(
        get("settlements/list", { { "fields", "id,name,driverId,carrierId,UserID" }, { "limit", "0" } }));
    ASSERT_FALSE(rows.empty());
    int named = 0;
    for (const auto &row : rows) {
        std::string expected;
        if (const std::int64_t d = idValue(row["driverId"]))
            expected = drivers[d];
        else if (const std::int64_t c = idValue(row["carrierId"]))
            expected = carriers[c];
        else if (const std::int64_t u = idValue(row["UserID"]))
            expected = users[u];
        if (expected.empty())
            continue;
        EXPECT_EQ(row.value("name", std::string()), expected) << row.dump();
        ++named;
    }
    EXPECT_GT(named, 0);
}

// The demo's papers are PDFs of a page that a viewer opens: O'Brien
// Hauling's credit application among them.
TEST_F(DemoRecords, DemoPapersArePdfsOfAPage)
{
    const auto customers = rowsOf(get(
        "customers/list", { { "fields", "id" }, { "search", R"({"name": {"$eq": "O'Brien Hauling"}})" } }));
    ASSERT_EQ(customers.size(), 1u);
    const std::string customer = std::to_string(customers[0]["id"].get<std::int64_t>());
    const auto files = rowsOf(get("customers/" + customer + "/files/list", { { "fields", "id,name" } }));
    std::int64_t application = 0;
    for (const auto &f : files)
        if (f["name"] == "Credit application.pdf")
            application = f["id"];
    ASSERT_TRUE(application) << nlohmann::json(files).dump();
    const Reply bytes = get("customers/" + customer + "/files/" + std::to_string(application) + "/file");
    ASSERT_EQ(bytes.status, 200) << bytes.body.substr(0, 200);
    EXPECT_EQ(bytes.body.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.body.find("/Count 1"), std::string::npos);
    EXPECT_NE(bytes.body.find("startxref"), std::string::npos);
    EXPECT_NE(bytes.body.find("Credit application"), std::string::npos);
}

// Who wrote a demo comment and who filed a demo order's paper is one of the
// company's own staff, named with the comment's date and user type.
TEST_F(DemoRecords, CommentsAndOrderFilesNameWhoWroteThem)
{
    const auto marias = rowsOf(
        get("drivers/list", { { "fields", "id" }, { "search", R"({"lastName": {"$eq": "Lopez"}})" } }));
    ASSERT_EQ(marias.size(), 1u);
    const std::string maria = std::to_string(marias[0]["id"].get<std::int64_t>());
    const auto comments = rowsOf(get(
        "drivers/" + maria + "/comments/list", { { "fields", "id,comments,date,createdByName,userType" } }));
    bool morning = false;
    for (const auto &c : comments) {
        SCOPED_TRACE(c.dump());
        morning = morning || c["comments"] == "Prefers morning pickups";
        EXPECT_TRUE(filled(c, "date"));
        EXPECT_TRUE(filled(c, "createdByName"));
        EXPECT_TRUE(c["userType"].is_number_integer());
    }
    EXPECT_TRUE(morning);

    for (const bool otherCompany : { false, true }) {
        SCOPED_TRACE(otherCompany ? "Blue Canyon" : "Northwind");
        const auto orders
            = rowsOf(get("orders/list", { { "fields", "id" }, { "limit", "0" } }, otherCompany));
        ASSERT_FALSE(orders.empty());
        std::size_t papers = 0;
        for (const auto &order : orders) {
            const std::string id = std::to_string(order["id"].get<std::int64_t>());
            const Reply files = get("orders/" + id + "/files/list",
                { { "fields", "id,name,creatorName" }, { "limit", "0" } }, otherCompany);
            ASSERT_EQ(files.status, 200) << files.body;
            for (const auto &f : rowsOf(files)) {
                ++papers;
                EXPECT_TRUE(filled(f, "creatorName")) << order.dump() << " " << f.dump();
            }
        }
        EXPECT_GT(papers, 0u);
    }
}

// The ELD portal stand-in shows the company's trucks once signed in.
TEST_F(DemoRecords, EldPortalShowsTheFleet)
{
    const Reply portal = get("main/gpstab-view/1");
    ASSERT_EQ(portal.status, 200) << portal.body;
    ASSERT_EQ(portal.json.size(), 1u);
    const nlohmann::json signIn
        = { { "login", portal.json[0]["login"] }, { "password", "Qu\"ote\\back</script>'1" } };
    const Reply session = client().send("POST", "/eld-portal/session", signIn.dump());
    ASSERT_EQ(session.status, 200) << session.body;
    const std::string setCookie = session.headers.find("Set-Cookie")->second;
    const httplib::Headers cookie = { { "Cookie", setCookie.substr(0, setCookie.find(';')) } };
    const Reply trucks = client().send("GET", "/eld-portal/client/trucks", {}, cookie);
    ASSERT_EQ(trucks.status, 200);
    for (const char *part : { "Trucks", ">101<", "Maria Lopez", ">104<", "Dana Whitfield" })
        EXPECT_NE(trucks.body.find(part), std::string::npos) << part;
    const Reply one = client().send("GET", "/eld-portal/client/trucks/102", {}, cookie);
    EXPECT_NE(one.body.find("Aisha Khan"), std::string::npos);
    EXPECT_EQ(one.body.find(">101<"), std::string::npos);
}

// The demo's places, customers and trucks are whole where the pages show
// them: every place of both companies in its time zone, every customer with
// its ZIP code and phone, a truck on the road at no place of the company's.
TEST_F(DemoRecords, PlacesCustomersAndTrucksAreWhereThePagesShowThem)
{
    for (const bool other : { false, true }) {
        SCOPED_TRACE(other ? "Blue Canyon" : "Northwind");
        for (const auto &place : rowsOf(
                 get("locations/list", { { "fields", "id,name,state,timeZone" }, { "limit", "0" } }, other)))
            if (filled(place, "state")) {
                const int zone = place.value("timeZone", nlohmann::json()).is_number()
                    ? place["timeZone"].get<int>()
                    : 0;
                EXPECT_TRUE(zone >= 5 && zone <= 7) << place.dump();
            }
        for (const auto &customer :
            rowsOf(get("customers/list", { { "fields", "id,name,zip,phone" }, { "limit", "0" } }, other)))
            for (const char *field : { "zip", "phone" })
                EXPECT_TRUE(filled(customer, field)) << field << " of " << customer.dump();
    }
    // The orders' lists show their stops' zones: NW-1003 from Green Bay (CT)
    // to Indianapolis (ET).
    const auto nw1003 = rowsOf(get("orders/list",
        { { "fields", "id,pickupTimeZone,deliveryTimeZone" },
            { "search", R"({"orderNumber": {"$eq": "NW-1003"}})" } }));
    ASSERT_EQ(nw1003.size(), 1u);
    EXPECT_EQ(nw1003[0]["pickupTimeZone"], "6");
    EXPECT_EQ(nw1003[0]["deliveryTimeZone"], "5");
    // Trucks 102 to 104 report from the road, on their way with NW-1003,
    // NW-1009 and NW-1015: each truck's location is the pickup it left.
    std::map<std::int64_t, std::int64_t> pickupOfTruck;
    for (const auto &order : rowsOf(get("orders/list",
             { { "fields", "id,truckId,pickupId" }, { "search", R"({"status": {"$eq": "InProgress"}})" } })))
        pickupOfTruck[idValue(order["truckId"])] = idValue(order["pickupId"]);
    int onTheRoad = 0;
    for (const auto &truck : rowsOf(get("trucks/list",
             { { "fields", "id,unitNumber,locationId,locationFullAddress" }, { "limit", "0" } }))) {
        const std::string unit = truck.value("unitNumber", "");
        if (unit != "102" && unit != "103" && unit != "104")
            continue;
        ++onTheRoad;
        ASSERT_TRUE(pickupOfTruck.count(idValue(truck["id"]))) << truck.dump();
        EXPECT_EQ(idValue(truck["locationId"]), pickupOfTruck[idValue(truck["id"])]) << truck.dump();
        EXPECT_NE(truck.value("locationFullAddress", "").find(", US"), std::string::npos) << truck.dump();
    }
    EXPECT_EQ(onTheRoad, 3);
}

// The past loads: each leg holds the miles of its states; the trucks' latest loads (NW-2125 to NW-2128) are
// the next pay run's with their fuel and tolls; NW-2127's invoice is still open, the Invoiced order of
// Northwind Freight Lines no job waits for.
TEST_F(DemoRecords, PastLoadsHoldTheirStatesMilesAndTheLatestAreUnpaid)
{
    const auto orderOf = [&](const char *number) {
        const auto rows = rowsOf(get("orders/list",
            { { "fields", "id,status,scheduledJobID,hold,invoicingCompanyId" },
                { "search", std::string(R"({"orderNumber": {"$eq": ")") + number + "\"}}" } }));
        return rows.empty() ? nlohmann::json() : rows[0];
    };
    const auto legsOf = [&](const nlohmann::json &order) {
        return rowsOf(get("orders/" + std::to_string(order["id"].get<std::int64_t>()) + "/movements/list",
            { { "fields",
                "id,status,distance,milesPerState,settlementDriverSkipped,truckId,dateFrom,dateTo" } }));
    };
    for (const char *number : { "NW-2001", "NW-2105", "NW-2126", "NW-2127" }) {
        SCOPED_TRACE(number);
        for (const auto &leg : legsOf(orderOf(number))) {
            double states = 0;
            for (const auto &state : leg["milesPerState"])
                states += state.value("distance", 0.0);
            EXPECT_NEAR(states, leg["distance"].get<double>(), 0.0005) << leg.dump();
        }
    }

    const auto skippedOf
        = [&](const char *path, const std::string &truck, const std::string &from, const std::string &to) {
              // The load's own fuel ("NW-IF-" invoices): a purchase a driver or a
              // provider made on the truck those days, or a live leg's, has its own.
              const bool fuel = std::string(path) == "fuel-card-transactions";
              std::vector<std::string> marks;
              for (const auto &row : rowsOf(get(std::string(path) + "/list",
                       { { "fields",
                             fuel ? "id,settlementSkipped,transactionDate,truckId,invoice"
                                  : "id,settlementSkipped,transactionDate,truckId" },
                           { "search", R"({"truckId": {"$eq": )" + truck + "}}" }, { "limit", "0" } })))
                  if (row.value("transactionDate", "") >= from && row.value("transactionDate", "") <= to
                      && (!fuel
                          || (row["invoice"].is_string()
                              && row["invoice"].get<std::string>().rfind("NW-IF-", 0) == 0)))
                      marks.push_back(row.value("settlementSkipped", ""));
              return marks;
          };
    int fuelled = 0;
    for (const char *number : { "NW-2124", "NW-2125", "NW-2126", "NW-2127", "NW-2128" }) {
        SCOPED_TRACE(number);
        // Its loaded leg and the run on empty after it, and first the run to
        // the shipper where the truck stood elsewhere.
        const auto legs = legsOf(orderOf(number));
        ASSERT_TRUE(legs.size() == 2u || legs.size() == 3u) << legs.size();
        EXPECT_EQ(std::count_if(legs.begin(), legs.end(),
                      [](const nlohmann::json &l) { return l["status"] == "Loaded"; }),
            1);
        const bool latest = std::string(number) != "NW-2124";
        const std::string truck = std::to_string(legs[0]["truckId"].get<std::int64_t>());
        const std::string from = legs[0]["dateFrom"].get<std::string>().substr(0, 10);
        std::string to = from;
        for (const auto &leg : legs) {
            EXPECT_EQ(leg["settlementDriverSkipped"], latest ? "NoSkip" : "Paid") << leg.dump();
            to = std::max(to, leg["dateTo"].get<std::string>().substr(0, 10) + "T23:59");
        }
        // The load's fuel and toll go as its legs go; but NW Dedicated's
        // truck 104 fuels on the company's account, which no pay run deducts.
        const bool companyFuel = get("trucks/" + truck).json.value("unitNumber", "") == "104";
        for (const char *path : { "fuel-card-transactions", "tolls" })
            for (const std::string &mark : skippedOf(path, truck, from, to)) {
                const bool fuel = std::string(path) == "fuel-card-transactions";
                if (fuel)
                    ++fuelled;
                if (fuel && companyFuel) {
                    EXPECT_EQ(mark, "Paid") << path;
                } else if (latest) {
                    EXPECT_EQ(mark, "NoSkip") << path;
                }
            }
    }
    EXPECT_GT(fuelled, 0);

    const nlohmann::json open = orderOf("NW-2127");
    EXPECT_EQ(open["status"], "Invoiced");
    EXPECT_TRUE(open["scheduledJobID"].is_null()) << open.dump();
    EXPECT_NE(open["hold"], true);
}

} // namespace
} // namespace localserver::test
