#include "RecordTest.h"

namespace localserver::test {
namespace {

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
    const char *path;
    const char *fields; // the window's default columns, and the ones checked
    const char *key;
    nlohmann::json value;
    nlohmann::json expected;
};

TEST_F(ListColumns, DefaultColumnsNameWhatTheRecordsHold)
{
    // clang-format off
    const Case cases[] = {
        { "trucks", "unitNumber,make,year,ownerName,companyName,model,trailerUnitNumber,coordinatorName,"
                    "lastOdometer,transponderNumbers,driverName", "unitNumber", "101",
            { { "companyName", "Northwind Freight Lines" }, { "trailerUnitNumber", "5301" },
                { "coordinatorName", "Cora Coordinator" }, { "lastOdometer", 415250 },
                { "transponderNumbers", "EZ-000118" }, { "driverName", "Maria Lopez" } } },
        { "trucks-planning", "driverName,coDriverName,unitNumber,trailerUnitNumber,lastOrder,companyName,"
                             "coordinatorName", "unitNumber", "101",
            { { "trailerUnitNumber", "5301" }, { "companyName", "Northwind Freight Lines" },
                { "coordinatorName", "Cora Coordinator" } } },
        { "express-codes", "refNumber,invoicingCompany,expenseAccount,wireCodeName,driverName,issuedDate,"
                           "originalAmount,amountUsed,fee,total", "code", "EC-7101",
            { { "invoicingCompany", "Northwind Freight Lines" }, { "expenseAccount", "Money codes clearing" },
                { "wireCodeName", "Comcheck" }, { "driverName", "Maria Lopez" }, { "total", 2.5 } } },
        { "accidents", "status,caseNumber,dateOfLost,driverName,truckUnitNumber", "caseNumber", "AC-101",
            { { "driverName", "Maria Lopez" }, { "truckUnitNumber", "101" } } },
        { "claims", "orderId,createdDate,status,type,driverName,truckUnitNumber", "caseNumber", "CL-101",
            { { "driverName", "Maria Lopez" }, { "truckUnitNumber", "101" } } },
        { "changes-logs", "timeStamp,userName,tableName,actionId,itemId,userEmail", "tableName", "customers",
            { { "userName", "Adam Admin" }, { "actionId", "I" }, { "itemId", 1 },
                { "userEmail", "admin@northwind.example.com" } } },
        { "movements", "orderId,type,loadNumber,status,invoicingCompany,truckUnitNumber,driverName,origin,"
                       "destination,startDate,distance", "loadNumber", "NW-1001",
            { { "truckUnitNumber", "101" }, { "driverName", "Maria Lopez" },
                { "invoicingCompany", "Northwind Freight Lines" } } },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const nlohmann::json found = row(c.path, c.fields, c.key, c.value);
        for (const auto &[name, value] : c.expected.items())
            EXPECT_EQ(found[name], value) << name;
    }
    // The change log's time is the entry's own.
    EXPECT_TRUE(row("changes-logs", "timeStamp", "tableName", "customers")["timeStamp"].is_string());
    // The movements list names each movement's order.
    EXPECT_EQ(row("movements", "orderId", "loadNumber", "NW-1001")["orderId"],
        idOf("orders", "orderNumber", "NW-1001"));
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
