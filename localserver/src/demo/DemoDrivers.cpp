#include "demo/DemoDrivers.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

class Drivers : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The scope of a kind, or with a driver's id that of the kind kept under the driver.
    ListScope scope(const std::string &path, std::int64_t driverId = 0) const
    {
        return driverId ? DemoWriter::scope(path, "drivers", driverId) : DemoWriter::scope(path);
    }
    bool exists(const std::string &path, std::int64_t id) { return store().exists(scope(path), id); }
};

void demoDriversNorthwind(Drivers &d)
{
    const std::int64_t maria = d.find("drivers", "lastName", "Lopez");
    const std::int64_t james = d.find("drivers", "lastName", "O'Connor");
    const std::int64_t aisha = d.find("drivers", "lastName", "Khan");
    const std::int64_t tom = d.find("drivers", "lastName", "Becker");
    const std::int64_t lena = d.find("drivers", "lastName", "Novak");
    const std::int64_t samuel = d.find("drivers", "lastName", "Reed");
    const std::int64_t cora = d.find("users", "name", "Cora Coordinator");
    const std::int64_t grace = d.find("users", "name", "Grace Kim");
    const std::int64_t regional = d.find("driver-groups", "name", "Regional");
    const std::int64_t overTheRoad = d.find("driver-groups", "name", "Over the road");
    const std::int64_t khanTrucking = d.add(d.scope("vendors"),
        { { "name", "Khan Trucking LLC" }, { "email", "billing@khantrucking.example.com" } });

    d.updateFound("drivers", maria,
        { { "type", "Company" }, { "gender", "Female" }, { "payMethod", "Miles" }, { "payValue", 0.62 },
            { "email", "maria.lopez@example.com" }, { "address", "1450 W Cermak Rd" }, { "city", "Chicago" },
            { "state", "IL" }, { "zip", "60608" }, { "country", "USA" }, { "birthDate", "1986-07-21" },
            { "ssn", "123-45-6789" }, { "taxForm", "W2" }, { "dispatcherId", cora },
            { "cdlClassifications", { "A" } }, { "licenseTypes", { "H", "N" } },
            { "licenseRestrictions", { "B" } }, { "stopFeeRate", 25 }, { "stopFeeTypes", { 1, 2 } },
            { "fuelDiscountType", "PerGallon" }, { "fuelDiscount", 0.05 }, { "fuelCardDeducted", "Driver" },
            { "deductTolls", "Driver" }, { "groupIds", { regional, overTheRoad } },
            { "defaultGroupId", regional }, { "emergencyContact", "Luis Lopez (brother)" },
            { "emergencyPhoneNumber", "+17735550190" }, { "lastMVRDate", d.day(-100) },
            { "lastCQDate", d.day(-80) }, { "lastDrugTestDate", d.day(-120) } });
    d.updateFound("drivers", james,
        { { "type", "Company" }, { "payMethod", "LoadedMiles" }, { "payValue", 0.6 }, { "payValue2", 0.3 },
            { "terminationDate", d.day(-20) }, { "active", false }, { "eligibleForRehire", false },
            { "dispatcherId", cora } });
    // Aisha Khan is paid a quarter of a leg's gross pay, her owner company
    // the other three quarters: the whole of it between them.
    d.updateFound("drivers", aisha,
        { { "type", "Owner" }, { "payMethod", "Percent" }, { "payValue", 25 },
            { "payToOwnerId", khanTrucking }, { "payValueOwner", 75 }, { "fuelCardDeducted", "Owner" },
            { "deductTolls", "Owner" }, { "taxForm", "F1099" }, { "fuelDiscountType", "TransactionAmount" },
            { "fuelDiscount", 3 } });
    d.updateFound("drivers", tom,
        { { "type", "Lease" }, { "payMethod", "GuaranteedMiles" }, { "payValue", 0.55 },
            { "payValue2", 2000 }, { "dispatcherId", cora } });
    d.updateFound("drivers", lena, { { "type", "Company" }, { "payMethod", "Miles" }, { "payValue", 0.5 } });
    d.updateFound("drivers", samuel,
        { { "type", "Company" }, { "payMethod", "FlatSalary" }, { "freezePayable", true } });
    const std::int64_t dana = d.add(d.scope("drivers"),
        { { "firstName", "Dana" }, { "lastName", "Whitfield" }, { "email", "dana.whitfield@example.com" },
            { "phone", "+17735550188" }, { "licenseNumber", "L100-2007" }, { "licenseState", "IL" },
            { "licenseExpiration", d.day(500) }, { "hireDate", "2024-03-04" }, { "type", "Company" },
            { "payMethod", "Miles" }, { "payValue", 0.58 },
            // Her fuel is held from her pay, with the company's discount rule.
            { "fuelCardDeducted", "Driver" } });

    // Trucks seeded with drivers that were never made drive nobody; Dana
    // drives no truck.
    for (const std::int64_t truck : d.all("trucks")) {
        const auto driver = d.read("trucks", truck).value("driverId", nlohmann::json());
        if (driver.is_number_integer()
            && (driver == dana || !d.exists("drivers", driver.get<std::int64_t>())))
            d.updateFound("trucks", truck, { { "driverId", nullptr } });
    }
    // Trucks: 101 is Maria's, 102 Tom's with a coordinator of its own.
    d.updateFound("trucks", d.find("trucks", "unitNumber", "101"),
        { { "driverId", maria }, { "trailerId", d.find("trailers", "unitNumber", "5301") },
            { "dispatcherId", cora } });
    d.updateFound(
        "trucks", d.find("trucks", "unitNumber", "102"), { { "driverId", tom }, { "dispatcherId", grace } });

    // James's last toll before he left, on the transponder he kept.
    d.add(d.scope("tolls"),
        { { "driverId", james }, { "transponder", "EZ-000121" }, { "transactionDate", d.day(-24) + "T15:20:00Z" },
            { "postDate", d.day(-22) + "T00:00:00Z" }, { "plaza", "Belvidere Plaza 5" },
            { "location", "I-90 Tollway" }, { "facilityAgency", "Illinois Tollway" }, { "amount", 7.4 } });

    // Charges: James holds 500 in escrow; Maria has an advance to pay back.
    const auto charge
        = [&](std::int64_t driver, const char *type, const char *subtype, double rate, int day) {
              d.add(d.scope("charges", driver),
                  { { "type", type }, { "subtype", subtype }, { "rate", rate }, { "date", d.day(day) },
                      { "description", std::string(subtype) + " " + type } });
          };
    charge(james, "Deduction", "Escrow", 600, -60);
    charge(james, "Reimbursement", "Escrow", 100, -30);
    charge(maria, "Earnings", "Advance", 300, -14);
    charge(maria, "Deduction", "Advance", 100, -7);
    // Lena's trailer lease, due on the week day it began (as Rosa's phone
    // plan): as many weeks of each have come due on any day.
    d.add(d.scope("recurring-charges", lena),
        { { "driverId", lena }, { "type", "Deduction" }, { "subtype", "EquipmentLeasingMiles" },
            { "dateFrom", d.day(-90) }, { "date", d.day(-92) }, { "recurring", "Weekly" },
            { "deductionDay", DemoWriter::weekDayOf(d.day(-90)) }, { "ratePerMile", 0.06 },
            { "collectDataFrom", d.day(-90) },
            { "description", "Trailer lease: $0.060 a mile" } });
    d.add(d.scope("pto", maria),
        { { "dateFrom", d.day(-40) }, { "dateTo", d.day(-36) }, { "userId", cora },
            { "userName", "Cora Coordinator" }, { "userType", "Dispatcher" }, { "comments", "Family visit" } });

    // Two settlements of Maria's, the newer first, before her loads of
    // this month: the older one's period ends with NW-1004's delivery; what
    // each holds is seeded with the pay runs, their figures last.
    for (const int cutoff : { -25, -29 })
        d.add(d.scope("settlements"),
            { { "driverId", std::to_string(maria) }, { "date", d.day(cutoff + 1) },
                { "cutoffDate", d.day(cutoff) }, { "companyName", "Northwind Freight Lines" } });
}

void demoDriversBlueCanyon(Drivers &d)
{
    // Rosa Vega is made with the company's first records: she gets her
    // license and pay here, once.
    const nlohmann::json rosa = { { "firstName", "Rosa" }, { "lastName", "Vega" }, { "licenseNumber", "AZ-900-1" },
        { "licenseState", "AZ" }, { "type", "Company" }, { "payMethod", "Miles" }, { "payValue", 0.58 },
        { "email", "rosa.vega@example.com" } };
    std::int64_t id = d.find("drivers", "lastName", "Vega");
    if (id)
        d.updateFound("drivers", id, rosa);
    else
        id = d.add(d.scope("drivers"), rosa);
    // Her weekly phone plan, taken from her pay.
    if (id)
        d.add(d.scope("recurring-charges", id),
            { { "driverId", id }, { "type", "Deduction" }, { "dateFrom", d.day(-60) }, { "date", d.day(-62) },
                { "rate", 12.5 }, { "recurring", "Weekly" }, { "deductionDay", DemoWriter::weekDayOf(d.day(-60)) },
                { "description", "Company phone plan" } });
}

} // namespace

bool DemoDrivers::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-drivers'").step())
            return;
        Drivers north(store, companies, "northwind");
        demoDriversNorthwind(north);
        Drivers blue(store, companies, "bluecanyon");
        demoDriversBlueCanyon(blue);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-drivers', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
