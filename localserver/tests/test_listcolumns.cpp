#include "RecordTest.h"

#include <fstream>
#include <iterator>

namespace localserver::test {
namespace {

// The client's lists by their catalogue id, each with its path and default
// columns, as the client's catalogue writes them.
const nlohmann::json &listColumnsCatalogue()
{
    static const nlohmann::json lists = [] {
        std::ifstream in(std::string(FERROW_LIST_FIXTURES) + "/catalogue-columns.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return nlohmann::json::parse(text, nullptr, false);
    }();
    return lists;
}

// The lists of the client's windows asked for their own columns: each value
// a column shows is the one the record it names holds.
class ListColumns : public RecordTest
{
protected:
    // The row of `path`'s list whose `key` holds `value`, with `fields`.
    nlohmann::json row(const std::string &path, const std::string &fields, const std::string &key,
        const nlohmann::json &value, const httplib::Params &more = {})
    {
        httplib::Params params = more;
        params.emplace("fields", "id," + key + "," + fields);
        params.emplace("limit", "1000");
        const Reply list = get(path + "/list", params);
        EXPECT_EQ(list.status, 200) << path << ": " << list.body;
        for (const auto &item : list.json["items"])
            if (item[key] == value)
                return item;
        ADD_FAILURE() << "no " << path << " with " << key << " " << value.dump();
        return nlohmann::json::object();
    }

    std::int64_t idOf(const std::string &path, const std::string &key, const nlohmann::json &value)
    {
        const nlohmann::json found = row(path, "id", key, value);
        return found.value("id", std::int64_t(0));
    }
};

struct Case
{
    const char *list; // the client's catalogue id: its path and default columns
    const char *key;
    nlohmann::json value;
    nlohmann::json expected;
};

TEST_F(ListColumns, DefaultColumnsNameWhatTheRecordsHold)
{
    const nlohmann::json &lists = listColumnsCatalogue();
    ASSERT_TRUE(lists.is_object() && !lists.empty()) << "no catalogue-columns.json in " FERROW_LIST_FIXTURES;
    // clang-format off
    const Case cases[] = {
        { "trucks", "unitNumber", "101",
            { { "companyName", "Northwind Freight Lines" }, { "trailerUnitNumber", "5301" },
                { "coordinatorName", "Cora Coordinator" }, { "lastOdometer", 415250 },
                { "transponderNumbers", "EZ-000118" }, { "driverName", "Maria Lopez" } } },
        // Trucks and drivers name their coordinator by its staff user record:
        // Grace Kim has no sign-in of her own.
        { "trucks", "unitNumber", "102",
            { { "coordinatorName", "Grace Kim" }, { "coordinatorEmail", nullptr } } },
        { "drivers", "lastName", "Lopez", { { "coordinatorName", "Cora Coordinator" } } },
        { "trucks_planning", "unitNumber", "101",
            { { "trailerUnitNumber", "5301" }, { "companyName", "Northwind Freight Lines" },
                { "coordinatorName", "Cora Coordinator" } } },
        { "express_codes", "code", "EC-7101",
            { { "invoicingCompany", "Northwind Freight Lines" }, { "expenseAccount", "Money codes clearing" },
                { "wireCodeName", "Comcheck" }, { "driverName", "Maria Lopez" }, { "total", 2.5 } } },
        { "accidents", "caseNumber", "AC-101",
            { { "driverName", "Maria Lopez" }, { "truckUnitNumber", "101" } } },
        { "claims", "caseNumber", "CL-101",
            { { "driverName", "Maria Lopez" }, { "truckUnitNumber", "101" } } },
        { "changes_log", "tableName", "customers",
            { { "userName", "Adam Admin" }, { "actionId", "I" }, { "itemId", 1 },
                { "userEmail", "admin@northwind.example.com" } } },
        { "movements", "loadNumber", "OB-44120",
            { { "truckUnitNumber", "101" }, { "driverName", "Maria Lopez" },
                { "invoicingCompany", "Northwind Freight Lines" } } },
        { "user_charges", "description", "Uniforms",
            { { "expenseAccount", "Staff" }, { "type", "Deduction" }, { "rate", 60 } } },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        const nlohmann::json list = lists.value(c.list, nlohmann::json::object());
        const std::string path = list.value("path", std::string());
        std::string fields;
        for (const auto &column : list.value("columns", nlohmann::json::array()))
            fields += (fields.empty() ? "" : ",") + column.get<std::string>();
        ASSERT_FALSE(path.empty() || fields.empty());
        // The list's columns, and the names checked that a user shows.
        for (const auto &[name, value] : c.expected.items())
            fields += "," + name;
        const nlohmann::json found = row(path, fields, c.key, c.value);
        for (const auto &[name, value] : c.expected.items())
            EXPECT_EQ(found[name], value) << name;
    }
    // The change log's time is the entry's own.
    EXPECT_TRUE(row("changes-logs", "timeStamp", "tableName", "customers")["timeStamp"].is_string());
    // The movements list names each movement's order, and calls it by the
    // order's load number (NW-1001 is load OB-44120), as the orders list does.
    EXPECT_EQ(row("movements", "orderId", "loadNumber", "OB-44120")["orderId"],
        idOf("orders", "orderNumber", "NW-1001"));
    // The staff charges list names the staff user who keeps each charge.
    EXPECT_EQ(row("user-charges", "userId,userName", "description", "Uniforms")["userName"], "Grace Kim");
    // A claim's coordinator is a staff user record too (Grace Kim's has the
    // id of another's sign-in account).
    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    ASSERT_EQ(send("POST", "claims", { { "caseNumber", "CL-GRACE" }, { "coordinatorId", grace } }).status, 201);
    EXPECT_EQ(row("claims", "coordinatorId,coordinatorName", "caseNumber", "CL-GRACE")["coordinatorName"],
        "Grace Kim");
}

// Every list of the client's catalogue answers its default columns.
TEST_F(ListColumns, EveryCatalogueListAnswersItsColumns)
{
    const nlohmann::json &lists = listColumnsCatalogue();
    ASSERT_TRUE(lists.is_object() && !lists.empty());
    for (const auto &[id, list] : lists.items()) {
        std::string fields = "id";
        for (const auto &column : list["columns"])
            if (!column.get<std::string>().empty())
                fields += "," + column.get<std::string>();
        const Reply reply = get(list["path"].get<std::string>() + "/list", { { "fields", fields }, { "limit", "5" } });
        EXPECT_EQ(reply.status, 200) << id << ": " << reply.body;
    }
}

// The truck map names each truck's trailer as the trucks list does.
TEST_F(ListColumns, TruckMapNamesTheTrailer)
{
    const Reply map = get("trucks-planning/truck-map");
    ASSERT_EQ(map.status, 200) << map.body;
    bool seen = false;
    for (const auto &truck : map.json)
        if (truck["unitNumber"] == "101") {
            seen = true;
            EXPECT_EQ(truck["trailerUnitNumber"], "5301");
        }
    EXPECT_TRUE(seen);
}

// A settlement's type is its payee's, in the list as in the record.
TEST_F(ListColumns, SettlementTypesAreTheirPayees)
{
    const Reply list = get("settlements/list", { { "fields", "id,type,driverId,carrierId,UserID" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_FALSE(list.json["items"].empty());
    for (const auto &item : list.json["items"]) {
        const std::string id = std::to_string(item["id"].get<std::int64_t>());
        const Reply record = get("settlements/" + id);
        ASSERT_EQ(record.status, 200) << record.body;
        EXPECT_EQ(item["type"], record.json["type"]) << id;
        EXPECT_TRUE(item["type"].is_string()) << id;
    }
}

// The stored settlement's tabs and its movement picker ask fields the
// service answers.
TEST_F(ListColumns, SettlementTabsAndPickerAreAnswered)
{
    const Reply list = get("settlements/list", { { "fields", "id,type" }, { "limit", "1000" } });
    std::string driverSettlement, carrierSettlement;
    for (const auto &item : list.json["items"]) {
        if (item["type"] == "Driver" && driverSettlement.empty())
            driverSettlement = std::to_string(item["id"].get<std::int64_t>());
        if (item["type"] == "Carrier" && carrierSettlement.empty())
            carrierSettlement = std::to_string(item["id"].get<std::int64_t>());
    }
    ASSERT_FALSE(driverSettlement.empty());
    ASSERT_FALSE(carrierSettlement.empty());
    const Reply charges = get("settlements/" + driverSettlement + "/driver-charges/list",
        { { "fields", "id,date,type,expenseAccount,mileage,engineHours,rate,recurringChargeId,orderId,description,payTo" } });
    EXPECT_EQ(charges.status, 200) << charges.body;
    for (const auto &item : charges.json["items"])
        EXPECT_TRUE(item["payTo"] == "Driver" || item["payTo"] == "Owner") << item.dump();
    const Reply movements = get("settlements/" + carrierSettlement + "/movements/list",
        { { "fields", "id,orderId,loadNumber,status,invoicingCompany,type,origin,destination,startDate,endDate,"
                      "distance,orderRate,payUnit" } });
    EXPECT_EQ(movements.status, 200) << movements.body;
    for (const auto &item : movements.json["items"]) {
        EXPECT_TRUE(item["orderId"].is_number_integer()) << item.dump();
        EXPECT_TRUE(item["loadNumber"].is_string()) << item.dump();
    }
    // The picker: delivered orders' movements by the status's number.
    const Reply picker = get("movements/list",
        { { "fields", "id,orderId,loadNumber,filterStatus" }, { "limit", "1000" },
            { "search", R"({"$and":[{"filterStatus":{"$in":[["'3'","'4'","'5'","'8'"]]}},{"hold":{"$eq":0}}]})" } });
    ASSERT_EQ(picker.status, 200) << picker.body;
    EXPECT_FALSE(picker.json["items"].empty());
    for (const auto &item : picker.json["items"])
        EXPECT_TRUE(item["filterStatus"] == "Delivered" || item["filterStatus"] == "Invoiced"
            || item["filterStatus"] == "Completed" || item["filterStatus"] == "TONU")
            << item.dump();
}

} // namespace
} // namespace localserver::test
