/*
 * Checks the calendar rules of ChargeBooking directly, then the charges of drivers, trucks and
 * trailers over HTTP. The usual path is to create an owner, post a recurring charge to it, book
 * what is due, and read the owner's charges back by date to compare days and amounts. Booking
 * again must create nothing. With a dateTo the expected dates can be written out; without one they
 * follow the service's clock, so those tests use lower bounds or move the clock. The later tests
 * cover when a single charge may be split or changed, time off, and charges made for a group of
 * drivers.
 */
#include "RecordTest.h"

#include "charges/ChargeBooking.h"

namespace localserver::test {
namespace {

// The helpers take an owner's path, such as "drivers/12", so the same calls serve drivers, trucks
// and trailers.
class Charges : public RecordTest
{
protected:
    // Returns the path and not the id. Tests that need the number cut off the eight characters of
    // "drivers/" and parse the rest, so this prefix must stay in step with them.
    std::string newDriver(const std::string &last)
    {
        return "drivers/"
            + std::to_string(seed("drivers", { { { "firstName", "Kim" }, { "lastName", last } } })[0]);
    }

    // The dates of the charges `owner` holds, oldest first.
    std::vector<std::string> bookedDates(const std::string &owner)
    {
        // The service does the sorting, so the result can be compared with a written list without
        // sorting it again.
        const Reply list = get(owner + "/charges/list", { { "fields", "id,date" }, { "sort", "date||ASC" } });
        EXPECT_EQ(list.status, 200) << list.body;
        return values(list.json["items"], "date");
    }

    std::vector<double> bookedRates(const std::string &owner)
    {
        // Sorted by date as in bookedDates, so the entries of the two lists match up by position.
        // Charges of the same date have no fixed order between them; a test with such charges must
        // sort the rates itself.
        const Reply list
            = get(owner + "/charges/list", { { "fields", "id,rate,date" }, { "sort", "date||ASC" } });
        std::vector<double> rates;
        for (const auto &item : list.json["items"])
            rates.push_back(item["rate"].get<double>());
        return rates;
    }

    // Books what is due for the owner and returns how many charges were created. A reply without
    // that number gives -1, so it can't pass for 0, which means nothing was due.
    int book(const std::string &owner)
    {
        const Reply reply
            = send("POST", owner + "/recurring-charges/create-charges", nlohmann::json::object());
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("created", -1);
    }
};

// Calls the date function directly, without the service. Its arguments are the frequency, the
// weekday, the first and last day, and optionally the last day already booked. Both ends of the
// period count: Friday 2025-01-24 is returned when it is also the last day.
TEST(ChargeDates, FallOnTheirDays)
{
    using V = std::vector<std::string>;
    // 2025-01-01 is a Wednesday.
    EXPECT_EQ(ChargeBooking::dueDates("Weekly", 5, "2025-01-01", "2025-01-24"),
        (V { "2025-01-03", "2025-01-10", "2025-01-17", "2025-01-24" }));
    // Day 0 names no weekday, so the steps start on the first day itself, here a Wednesday.
    EXPECT_EQ(ChargeBooking::dueDates("Weekly", 0, "2025-01-01", "2025-01-15"),
        (V { "2025-01-01", "2025-01-08", "2025-01-15" }));
    // Weekdays run from 1 for Monday to 7 for Sunday. The first Sunday on or after 2025-01-01 is
    // the 5th.
    EXPECT_EQ(
        ChargeBooking::dueDates("Weekly", 7, "2025-01-01", "2025-01-12"), (V { "2025-01-05", "2025-01-12" }));
    // The first Monday on or after the start is the 6th, and from there the steps are 14 days.
    EXPECT_EQ(ChargeBooking::dueDates("Biweekly", 1, "2025-01-01", "2025-02-03"),
        (V { "2025-01-06", "2025-01-20", "2025-02-03" }));
    // The day of the start is kept and cut to the month's length: the 31st becomes February 29 in
    // 2024 but is the 31st again in March. Stepping from the previous date instead would stay on
    // the 29th.
    EXPECT_EQ(ChargeBooking::dueDates("Monthly", 0, "2024-01-31", "2024-04-30"),
        (V { "2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30" }));
    // Three months at a time with the same cut, so April 30 is followed by July 31. The next date,
    // 2026-01-31, is past the end.
    EXPECT_EQ(ChargeBooking::dueDates("Quarterly", 0, "2025-01-31", "2025-12-31"),
        (V { "2025-01-31", "2025-04-30", "2025-07-31", "2025-10-31" }));
    // A period that ends before it starts gives no dates, and neither does the frequency "None" on
    // the next line.
    EXPECT_TRUE(ChargeBooking::dueDates("Weekly", 1, "2025-02-01", "2025-01-01").empty());
    EXPECT_TRUE(ChargeBooking::dueDates("None", 1, "2025-01-01", "2025-03-01").empty());
    // Only those after the last one booked.
    EXPECT_EQ(ChargeBooking::dueDates("Weekly", 5, "2025-01-01", "2025-01-24", "2025-01-10"),
        (V { "2025-01-17", "2025-01-24" }));
    // The last booked day need not be a due day. The steps still run from January 6, giving the
    // 20th, February 3 and February 17, and the ones after January 21 are kept. Counting afresh
    // from the 21st would shift the whole series.
    EXPECT_EQ(ChargeBooking::dueDates("Biweekly", 1, "2025-01-01", "2025-02-17", "2025-01-21"),
        (V { "2025-02-03", "2025-02-17" }));
    // Resuming after February 29 still gives March 31: the day comes from the start, not from the
    // last booked date.
    EXPECT_EQ(ChargeBooking::dueDates("Monthly", 0, "2024-01-31", "2024-04-30", "2024-02-29"),
        (V { "2024-03-31", "2024-04-30" }));
    // April 29 is one day before a due date, so April 30 is still to be booked.
    EXPECT_EQ(ChargeBooking::dueDates("Quarterly", 0, "2025-01-31", "2025-12-31", "2025-04-29"),
        (V { "2025-04-30", "2025-07-31", "2025-10-31" }));
    // A date equal to the last booked one is left out. If it were included, each booking would
    // repeat the last charge.
    EXPECT_TRUE(ChargeBooking::dueDates("Weekly", 5, "2025-01-01", "2025-01-24", "2025-01-24").empty());
}

// Runs one recurring charge per case and compares the charges it leaves, then books a second time
// to show that nothing is added.
TEST_F(Charges, CreateChargesBooksWhatIsDueOnce)
{
    // The rates stand beside the dates by position. The name serves as the driver's last name and
    // as the trace shown on failure.
    struct Case
    {
        const char *name;
        nlohmann::json recurring;
        std::vector<std::string> dates;
        std::vector<double> rates;
    };
    // Frequency and weekday are sent both as numbers and as names, and both must work. A count
    // limit of 2 stops the series long before its end date. With a limit of 500 and a rate of 200,
    // two charges make 400, the third is cut to the remaining 100, and no fourth follows.
    const std::vector<Case> cases = {
        { "weekly on Friday up to the end date",
            { { "recurring", 1 }, { "deductionDay", 5 }, { "dateFrom", "2025-01-01" },
                { "dateTo", "2025-01-20" }, { "rate", 50 } },
            { "2025-01-03", "2025-01-10", "2025-01-17" }, { 50, 50, 50 } },
        { "biweekly",
            { { "recurring", "Biweekly" }, { "deductionDay", "Monday" }, { "dateFrom", "2025-01-01" },
                { "dateTo", "2025-02-03" }, { "rate", 20 } },
            { "2025-01-06", "2025-01-20", "2025-02-03" }, { 20, 20, 20 } },
        { "monthly on the 31st",
            { { "recurring", 3 }, { "dateFrom", "2025-01-31" }, { "dateTo", "2025-04-15" }, { "rate", 100 } },
            { "2025-01-31", "2025-02-28", "2025-03-31" }, { 100, 100, 100 } },
        { "count limit",
            { { "recurring", 1 }, { "deductionDay", 3 }, { "dateFrom", "2025-01-01" },
                { "dateTo", "2025-03-01" }, { "rate", 10 }, { "countLimit", 2 } },
            { "2025-01-01", "2025-01-08" }, { 10, 10 } },
        { "amount limit, the last charge the rest",
            { { "recurring", 1 }, { "deductionDay", 3 }, { "dateFrom", "2025-01-01" },
                { "dateTo", "2025-03-01" }, { "rate", 200 }, { "rateLimit", 500 } },
            { "2025-01-01", "2025-01-08", "2025-01-15" }, { 200, 200, 100 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case keeps the charges of one case out of the counts of the next.
        const std::string driver = newDriver(c.name);
        const Reply created = send("POST", driver + "/recurring-charges", c.recurring);
        ASSERT_EQ(created.status, 201) << created.body;
        EXPECT_EQ(book(driver), int(c.dates.size()));
        EXPECT_EQ(bookedDates(driver), c.dates);
        EXPECT_EQ(bookedRates(driver), c.rates);
        // Checked twice over: the service must report nothing created, and the list must not have
        // grown.
        EXPECT_EQ(book(driver), 0);
        EXPECT_EQ(bookedDates(driver).size(), c.dates.size());
    }
}

// A charge booked from a recurring charge reads the invoicing company and the
// expense account its recurring charge reads, from the keys it copies; a
// recurring charge is dated the day it was entered unless its writer names
// one. Maria Lopez's weekly $50 and truck 101's (named by its company only).
TEST_F(Charges, BookedChargesNameWhatTheirRecurringChargeNames)
{
    // The names to expect are read from the service rather than written down. The account must
    // have a company, since the driver's case expects the invoicing company to be found through
    // the account alone.
    const Reply accounts = get("accounts/list", { { "fields", "id,name,companyId" }, { "limit", "100" } });
    nlohmann::json account;
    for (const auto &a : accounts.json["items"])
        if (a.value("companyId", nlohmann::json()).is_number_integer())
            account = a;
    ASSERT_TRUE(account.is_object()) << accounts.body;
    // dump() writes an integer id as plain digits, which is what the path needs.
    const Reply company = get("companies/" + account["companyId"].dump());
    const Reply maria = get("drivers/list", { { "fields", "id,lastName" }, { "limit", "100" } });
    std::string driver;
    for (const auto &d : maria.json["items"])
        if (d["lastName"] == "Lopez")
            driver = "drivers/" + d["id"].dump();
    const Reply truckList = get("trucks/list", { { "fields", "id,unitNumber" }, { "limit", "100" } });
    std::string truck;
    for (const auto &t : truckList.json["items"])
        if (t["unitNumber"] == "101")
            truck = "trucks/" + t["id"].dump();
    // An empty path would send the requests below to no owner at all, so the test stops here if
    // either is missing.
    ASSERT_FALSE(driver.empty() || truck.empty());

    // The keys are what the recurring charge is sent with, and the two texts are the names
    // expected on both it and its booked charges.
    struct Case
    {
        std::string owner;
        nlohmann::json keys;
        std::string invoicing;
        std::string expense;
    };
    // The driver's charge names an account and must show both that account and its company. The
    // truck's names a company only, so its expense account must stay empty.
    const Case cases[] = {
        { driver, { { "accountId", account["id"] } }, company.json["name"].get<std::string>(),
            account["name"].get<std::string>() },
        { truck, { { "companyId", account["companyId"] } }, company.json["name"].get<std::string>(), "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.owner);
        nlohmann::json body = { { "type", "Deduction" }, { "recurring", "Weekly" },
            { "dateFrom", "2026-11-02" }, { "rate", 50 }, { "description", "Walk weekly 50" } };
        // Elsewhere in these tests drivers' charges name their weekday in deductionDay and assets'
        // in recurringChargeDay. Sending both lets one body serve the driver and the truck.
        body["deductionDay"] = "Monday";
        body["recurringChargeDay"] = "Monday";
        body.update(c.keys);
        const Reply created = send("POST", c.owner + "/recurring-charges", body);
        ASSERT_EQ(created.status, 201) << created.body;
        const std::string id = created.json["id"].dump();
        // There is no end date, so the exact number follows the service's clock. More than one is
        // needed to show that later charges carry the names too, not just the first.
        EXPECT_GT(book(c.owner), 1);
        // A missing key, a null and a value that isn't text all read as "", so the truck's empty
        // expense account matches however the service leaves it out.
        const auto text = [](const nlohmann::json &row, const char *name) {
            const auto value = row.value(name, nlohmann::json());
            return value.is_string() ? value.get<std::string>() : std::string();
        };
        const Reply recurring = get(c.owner + "/recurring-charges/" + id);
        EXPECT_EQ(text(recurring.json, "invoicingCompany"), c.invoicing);
        EXPECT_EQ(text(recurring.json, "expenseAccount"), c.expense);
        // The service's today (the demo's clock), as a date.
        EXPECT_EQ(text(recurring.json, "date").size(), 10u) << recurring.body;
        // The owners are demo records that may hold other charges, so the list is narrowed to
        // those booked from the recurring charge just made.
        const Reply booked = get(c.owner + "/charges/list",
            { { "fields", "id,recurringChargeId,invoicingCompany,expenseAccount" },
                { "search", nlohmann::json { { "recurringChargeId", { { "$eq", id } } } }.dump() } });
        ASSERT_GT(booked.json["items"].size(), 1u) << booked.body;
        for (const auto &row : booked.json["items"]) {
            EXPECT_EQ(text(row, "invoicingCompany"), c.invoicing) << row.dump();
            EXPECT_EQ(text(row, "expenseAccount"), c.expense) << row.dump();
        }
    }
}

TEST_F(Charges, PausedDuringTimeOffAndFollowingTheClock)
{
    const std::string driver = newDriver("Paused");
    // The Fridays of January 2025 are the 3rd, 10th, 17th, 24th and 31st. The time off runs from
    // the 9th to the 16th and covers the 10th, which is dropped and not moved to a later day, so
    // four charges remain.
    ASSERT_EQ(
        send("POST", driver + "/pto", { { "dateFrom", "2025-01-09" }, { "dateTo", "2025-01-16" } }).status,
        201);
    ASSERT_EQ(send("POST", driver + "/recurring-charges",
                  { { "recurring", 1 }, { "deductionDay", 5 }, { "dateFrom", "2025-01-01" },
                      { "dateTo", "2025-01-31" }, { "rate", 40 }, { "pauseDuringPto", true } })
                  .status,
        201);
    EXPECT_EQ(book(driver), 4);
    EXPECT_EQ(bookedDates(driver),
        (std::vector<std::string> { "2025-01-03", "2025-01-17", "2025-01-24", "2025-01-31" }));

    // Open-ended: what today holds; a week later one charge more.
    const std::string open = newDriver("Open");
    // No dateTo here, so the series ends at the service's own today.
    ASSERT_EQ(send("POST", open + "/recurring-charges",
                  { { "recurring", 1 }, { "deductionDay", 2 }, { "dateFrom", "2025-06-01" }, { "rate", 5 } })
                  .status,
        201);
    const int first = book(open);
    // How many Tuesdays have passed depends on the service's clock, so only a lower bound can be
    // stated. The exact check is the one after the clock is moved.
    EXPECT_GT(first, 20);
    EXPECT_EQ(book(open), 0);
    // Seven days in seconds. Any seven consecutive days hold exactly one Tuesday, so one charge
    // more is due whatever weekday today is.
    client().advanceClock(7 * 24 * 3600);
    admin = client().signIn("admin@northwind.example.com"); // the old session has run out
    EXPECT_EQ(book(open), 1);
    EXPECT_EQ(book(open), 0);
}

// Covers subtypes whose amount is worked out at booking: a fixed part plus a rate times what was
// used in the period, taken from odometer readings, order miles or engine hours.
TEST_F(Charges, ComputedSubtypesCountOdometerAndEngineHours)
{
    const std::string truck = "trucks/" + std::to_string(seed("trucks", { { { "unitNumber", "CH-1" } } })[0]);
    // The readings give 400 miles from the 1st to the 5th and 600 more by the 12th. The last one
    // falls after the second charge date, so its miles must not appear in either charge.
    for (const auto &[date, odometer] :
        std::vector<std::pair<const char *, int>> { { "2025-01-01T12:00:00Z", 1000 },
            { "2025-01-05T12:00:00Z", 1400 }, { "2025-01-12T12:00:00Z", 2000 } })
        ASSERT_EQ(
            send("POST", truck + "/odometers", { { "date", date }, { "odometer", odometer } }).status, 201);
    const std::string driver = newDriver("Lease");
    // Counting begins at collectDataFrom. The truck's id is the path without the seven characters
    // of "trucks/". The subtype is sent as 3 and answered by its name.
    const Reply lease = send("POST", driver + "/recurring-charges",
        { { "recurring", 1 }, { "deductionDay", 5 }, { "dateFrom", "2025-01-01" }, { "dateTo", "2025-01-12" },
            { "collectDataFrom", "2025-01-01" }, { "subtype", 3 }, { "truckId", std::stoll(truck.substr(7)) },
            { "fixedCharge", 10 }, { "ratePerMile", 0.5 } });
    ASSERT_EQ(lease.status, 201) << lease.body;
    EXPECT_EQ(lease.json["subtype"], "EquipmentLeasingOdometer");
    // The Fridays up to January 12 are the 3rd and the 10th.
    EXPECT_EQ(book(driver), 2);
    // Friday the 3rd: 0 miles past the reading of the 1st; the 10th: 400.
    EXPECT_EQ(bookedRates(driver), (std::vector<double> { 10, 210 }));
    // The miles counted are stored with the charge, so its amount can be traced: 10 + 0.5 x 400 =
    // 210. The link to the recurring charge is kept as well.
    const Reply charges = get(
        driver + "/charges/list", { { "fields", "id,mileage,recurringChargeId" }, { "sort", "date||ASC" } });
    EXPECT_EQ(charges.json["items"][1]["mileage"], 400.0);
    EXPECT_EQ(charges.json["items"][1]["recurringChargeId"], lease.json["id"]);

    // Leasing per mile counts the miles of the driver's orders delivered in each period.
    const std::string miles = newDriver("Miles");
    const std::int64_t milesId = std::stoll(miles.substr(8));
    // These orders hold their miles themselves and have no legs. The one delivered on the 2nd
    // falls in the period up to Friday the 3rd, and the one on the 8th in the period up to the
    // 10th.
    storeAsService("orders",
        { { { "orderNumber", "CH-M1" }, { "driverId", milesId }, { "deliveryDate", "2025-01-02" },
              { "miles", 100 } },
            { { "orderNumber", "CH-M2" }, { "driverId", milesId }, { "deliveryDate", "2025-01-08" },
                { "miles", 250 } } });
    ASSERT_EQ(send("POST", miles + "/recurring-charges",
                  { { "recurring", 1 }, { "deductionDay", 5 }, { "dateFrom", "2025-01-01" },
                      { "dateTo", "2025-01-12" }, { "collectDataFrom", "2025-01-01" },
                      { "subtype", "EquipmentLeasingMiles" }, { "fixedCharge", 10 }, { "ratePerMile", 0.5 } })
                  .status,
        201);
    EXPECT_EQ(book(miles), 2);
    // 10 + 0.5 x 100 = 60 for the first period and 10 + 0.5 x 250 = 135 for the second.
    EXPECT_EQ(bookedRates(miles), (std::vector<double> { 60, 135 }));

    const std::string trailer = "trailers/"
        + std::to_string(seed("trailers", { { { "unitNumber", "R-77" }, { "type", "R" } } })[0]);
    // The two readings lie 60 hours apart and both fall before the second monthly charge.
    for (const auto &[date, hours] : std::vector<std::pair<const char *, int>> {
             { "2025-03-01T08:00:00Z", 100 }, { "2025-03-20T08:00:00Z", 160 } })
        ASSERT_EQ(
            send("POST", trailer + "/engine-hours", { { "date", date }, { "engineHours", hours } }).status,
            201);
    // Monthly from March 1, so April 1 is the second and last date before the end. For this
    // subtype ratePerMile is applied to engine hours: the first charge is the fixed 25, the second
    // 25 + 2 x 60 = 145.
    const Reply reefer = send("POST", trailer + "/recurring-charges",
        { { "recurring", 3 }, { "dateFrom", "2025-03-01" }, { "dateTo", "2025-04-10" },
            { "subtype", "Reefer" }, { "fixedCharge", 25 }, { "ratePerMile", 2 } });
    ASSERT_EQ(reefer.status, 201) << reefer.body;
    EXPECT_EQ(book(trailer), 2);
    EXPECT_EQ(bookedRates(trailer), (std::vector<double> { 25, 145 }));
}

// Leasing per mile counts the miles of the legs the driver drives or rides
// along on that ended in each week, whatever their orders hold; a leg paid
// outside the pay runs and a void order's leg count nothing.
TEST_F(Charges, LeasingPerMileCountsTheLegsOfEachWeek)
{
    const std::string driver = newDriver("Legs");
    const std::int64_t driverId = std::stoll(driver.substr(8));
    // A second driver is needed for the leg on which the tested driver only rides along.
    const std::int64_t other = std::stoll(newDriver("Other").substr(8));
    // The legs that must not count have a distance of 999, so including one by mistake would
    // change the result plainly.
    const struct
    {
        const char *status;
        const char *role; // "driver" or "coDriver"
        const char *ended;
        double distance;
        bool paidOutside;
    } legs[] = {
        { "Delivered", "driver", "2025-01-02T20:00:00Z", 120.25, false },  // week of the 3rd
        { "Delivered", "coDriver", "2025-01-03T09:00:00Z", 80.5, false },  // week of the 3rd
        { "Completed", "driver", "2025-01-02T10:00:00Z", 999, true },      // paid outside
        { "Void", "driver", "2025-01-02T10:00:00Z", 999, false },          // void order
        { "Delivered", "driver", "2025-01-09T12:00:00Z", 300.125, false }, // week of the 10th
    };
    int n = 0;
    for (const auto &leg : legs) {
        // Each leg gets its own order, as the status that decides whether it counts, such as Void,
        // is the order's. The 5000 miles on the order must be ignored once it has legs.
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", "CH-L" + std::to_string(++n) }, { "status", leg.status },
                { "miles", 5000 } } })[0];
        nlohmann::json movement { { "status", "Loaded" }, { "dateTo", leg.ended },
            { "distance", leg.distance } };
        const bool asDriver = std::string(leg.role) == "driver";
        // The leg always has a driver. When the tested driver is the co-driver, the other one
        // takes the wheel, and the miles must still count for the tested driver.
        movement["driverId"] = asDriver ? driverId : other;
        if (!asDriver)
            movement["coDriverId"] = driverId;
        if (leg.paidOutside)
            movement["settlementDriverSkipped"] = "Paid";
        storeAsService("orders/" + std::to_string(order) + "/movements", nlohmann::json::array({ movement }));
    }
    ASSERT_EQ(
        send("POST", driver + "/recurring-charges",
            { { "recurring", 1 }, { "deductionDay", 5 }, { "dateFrom", "2025-01-01" },
                { "dateTo", "2025-01-12" }, { "collectDataFrom", "2025-01-01" },
                { "subtype", "EquipmentLeasingMiles" }, { "fixedCharge", 150 }, { "ratePerMile", 0.12 } })
            .status,
        201);
    EXPECT_EQ(book(driver), 2);
    const Reply charges
        = get(driver + "/charges/list", { { "fields", "id,date,mileage,rate" }, { "sort", "date||ASC" } });
    ASSERT_EQ(charges.json["items"].size(), 2u) << charges.body;
    // 120.25 driven and 80.5 ridden along make 200.75. The second leg ended on Friday the 3rd
    // itself, so the day of the charge belongs to the period it closes.
    EXPECT_DOUBLE_EQ(charges.json["items"][0]["mileage"].get<double>(), 200.75);
    EXPECT_DOUBLE_EQ(charges.json["items"][0]["rate"].get<double>(), 174.09); // 150 + 0.12 x 200.75
    EXPECT_DOUBLE_EQ(charges.json["items"][1]["mileage"].get<double>(), 300.125);
    // The product is 36.015, which makes 186.015 in all. The half cent goes up, giving 186.02.
    EXPECT_DOUBLE_EQ(charges.json["items"][1]["rate"].get<double>(), 186.02); // 150 + 0.12 x 300.125
}

// A trailer's recurring charges book as a truck's do: what has come due,
// once, for a user who holds the asset's charge right; one who edits the
// asset but not its charges is refused and books nothing.
TEST_F(Charges, TrucksAndTrailersBookTheirRecurringChargesAlike)
{
    // Trucks and trailers differ here only in the path and in the key that names the asset in the
    // body, so one loop checks both.
    const struct
    {
        const char *kind;
        const char *assetKey;
    } assets[] = { { "trucks", "truckId" }, { "trailers", "trailerId" } };
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const Credentials accounting = client().signIn("accounting@northwind.example.com");
    for (const auto &asset : assets) {
        SCOPED_TRACE(asset.kind);
        const std::int64_t id = seed(asset.kind, { { { "unitNumber", "CH-B" } } })[0];
        const std::string owner = std::string(asset.kind) + "/" + std::to_string(id);
        // Monthly with day 0 keeps the day of the start: February 10, March 10 and April 10. May
        // 10 is past the end.
        const Reply monthly = send("POST", owner + "/recurring-charges",
            { { "recurring", 3 }, { "recurringChargeDay", 0 }, { "type", 1 }, { "dateFrom", "2025-02-10" },
                { "dateTo", "2025-04-30" }, { "rate", 75 }, { asset.assetKey, id } });
        ASSERT_EQ(monthly.status, 201) << monthly.body;
        const std::string booking = owner + "/recurring-charges/create-charges";
        // Sent through the client with an explicit token, because the book helper uses the
        // fixture's own user and expects success.
        EXPECT_EQ(client().send("POST", booking, "{}", TestClient::bearer(coordinator)).status, 403);
        // Must be read before the permitted booking below, or charges made by a refused call could
        // not be told apart from the proper ones.
        EXPECT_TRUE(bookedDates(owner).empty());
        const Reply booked = client().send("POST", booking, "{}", TestClient::bearer(accounting));
        ASSERT_EQ(booked.status, 200) << booked.body;
        EXPECT_EQ(booked.json["created"], 3);
        EXPECT_EQ(bookedDates(owner), (std::vector<std::string> { "2025-02-10", "2025-03-10", "2025-04-10" }));
        EXPECT_EQ(bookedRates(owner), (std::vector<double> { 75, 75, 75 }));
        // The second booking is made by a different user than the first. What is already booked
        // counts for the asset, not for the user who booked it.
        EXPECT_EQ(book(owner), 0) << "booked once";
    }
}

TEST_F(Charges, AssetRecurringChargesTakeQuarterlyAndRefuseOtherAssets)
{
    const std::int64_t id = seed("trucks", { { { "unitNumber", "CH-2" } } })[0];
    const std::string truck = "trucks/" + std::to_string(id);
    // Frequency 4 and type 1 are sent as numbers and answered as names. The dates step by three
    // months from January 15, and October 15 is past the end, which leaves three.
    const Reply quarterly = send("POST", truck + "/recurring-charges",
        { { "recurring", 4 }, { "recurringChargeDay", 0 }, { "type", 1 }, { "dateFrom", "2025-01-15" },
            { "dateTo", "2025-09-30" }, { "rate", 300 }, { "truckId", id } });
    ASSERT_EQ(quarterly.status, 201) << quarterly.body;
    EXPECT_EQ(quarterly.json["recurring"], "Quarterly");
    EXPECT_EQ(quarterly.json["type"], "Deduction");
    EXPECT_EQ(book(truck), 3);
    EXPECT_EQ(bookedDates(truck), (std::vector<std::string> { "2025-01-15", "2025-04-15", "2025-07-15" }));

    // A request that must be refused, with the collection it is posted to, so that its list can be
    // counted before and after.
    struct Refusal
    {
        const char *name;
        std::string path;
        nlohmann::json body;
    };
    // The first names a truck other than the one in its path; the other two carry a type and a
    // frequency the service doesn't know.
    const std::vector<Refusal> refusals = {
        { "another truck", truck + "/charges",
            { { "truckId", id + 1000 }, { "date", "2025-01-01" }, { "rate", 1 } } },
        { "a type out of range", truck + "/charges", { { "type", 9 }, { "date", "2025-01-01" } } },
        { "an unknown frequency", truck + "/recurring-charges",
            { { "recurring", "Yearly" }, { "dateFrom", "2025-01-01" } } },
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        // The truck already has charges by now, so the check is that the number stays the same,
        // not that the list is empty.
        const auto before = get(r.path + "/list", { { "fields", "id" } }).json["items"].size();
        const Reply reply = send("POST", r.path, r.body);
        EXPECT_EQ(reply.status, 400) << reply.body;
        EXPECT_EQ(get(r.path + "/list", { { "fields", "id" } }).json["items"].size(), before);
    }
}

// Follows one charge from creation through a split into a settlement, and then a charge of a
// completed order, to show what may still change at each stage.
TEST_F(Charges, DriverChargeRulesAndSplit)
{
    const std::string driver = newDriver("Split");
    const Reply charge = send("POST", driver + "/charges",
        { { "type", 1 }, { "subtype", 2 }, { "date", "2025-02-01" }, { "rate", 100 },
            { "description", "Escrow" } });
    ASSERT_EQ(charge.status, 201) << charge.body;
    EXPECT_EQ(charge.json["type"], "Deduction");
    EXPECT_EQ(charge.json["subtype"], "Escrow");
    const std::string path = driver + "/charges/" + std::to_string(charge.json["id"].get<std::int64_t>());
    // A split has to leave something on both sides: taking the full 100 or taking 0 is refused.
    EXPECT_EQ(send("POST", path + "/split", { { "splitRate", 100 } }).status, 400);
    EXPECT_EQ(send("POST", path + "/split", { { "splitRate", 0 } }).status, 400);
    // The charge keeps its id and what is left, 100 - 30 = 70, and a new charge takes the 30, so
    // the sum does not change.
    const Reply split = send("POST", path + "/split", { { "splitRate", 30 } });
    ASSERT_EQ(split.status, 200) << split.body;
    EXPECT_EQ(split.json["rate"], 70.0);
    // Both parts were booked for the same date, so the order in the list is not fixed. Sorting
    // makes the comparison independent of it.
    std::vector<double> rates = bookedRates(driver);
    std::sort(rates.begin(), rates.end());
    EXPECT_EQ(rates, (std::vector<double> { 30, 70 }));

    EXPECT_EQ(send("PUT", path, { { "subtype", 12 } }).status, 400);

    // In a settlement only its groups and account move; a settled charge keeps whole.
    const std::int64_t settlement = storeAsService("settlements", { { { "date", "2025-02-07" } } })[0];
    // The settlement's post books it there.
    storeAsService(driver + "/charges",
        { { { "id", charge.json["id"] }, { "settlementId", settlement }, { "settlementSkipped", "Paid" } } });
    // The charge is now in a settlement, so a new rate is a conflict, while clearing its account
    // and its groups still goes through.
    EXPECT_EQ(send("PUT", path, { { "rate", 71 } }).status, 409);
    EXPECT_EQ(
        send("PUT", path, { { "accountId", nullptr }, { "driverGroups", nlohmann::json::array() } }).status,
        200);
    EXPECT_EQ(send("POST", path + "/split", { { "splitRate", 10 } }).status, 409);
    // Neither the refused change nor the refused split may have touched the amount, which is still
    // what the first split left.
    EXPECT_EQ(get(path).json["rate"], 70.0);

    // A charge of a completed order stays as it is.
    const std::int64_t order
        = storeAsService("orders", { { { "orderNumber", "CH-9" }, { "status", "Completed" } } })[0];
    // Adding a charge to a completed order is allowed. What is refused below is changing it
    // afterwards.
    const Reply extra = send("POST", driver + "/charges",
        { { "type", 3 }, { "date", "2025-02-02" }, { "rate", 40 }, { "orderId", order } });
    ASSERT_EQ(extra.status, 201) << extra.body;
    const std::string extraPath = driver + "/charges/" + std::to_string(extra.json["id"].get<std::int64_t>());
    // The order is nested in the charge when it is read by its own path. Its status is checked
    // first, so that the 409 below can be put down to the completed order.
    EXPECT_EQ(get(extraPath).json["order"]["status"], "Completed");
    EXPECT_EQ(send("PUT", extraPath, { { "rate", 41 } }).status, 409);
}

TEST_F(Charges, TimeOffNeedsAnOrderedPeriod)
{
    const std::string driver = newDriver("Away");
    // A start without an end is not a period.
    EXPECT_EQ(send("POST", driver + "/pto", { { "dateFrom", "2025-03-10" } }).status, 400);
    // The end lies one day before the start.
    EXPECT_EQ(
        send("POST", driver + "/pto", { { "dateFrom", "2025-03-10" }, { "dateTo", "2025-03-09" } }).status,
        400);
    // The dates are in order here, so the refusal comes from the comment of 256 characters.
    EXPECT_EQ(send("POST", driver + "/pto",
                  { { "dateFrom", "2025-03-10" }, { "dateTo", "2025-03-12" },
                      { "comments", std::string(256, 'x') } })
                  .status,
        400);
    // None of the three refused requests may leave an entry, because stored time off can hold back
    // charges.
    EXPECT_TRUE(get(driver + "/pto/list", { { "fields", "id" } }).json["items"].empty());
    const Reply pto
        = send("POST", driver + "/pto", { { "dateFrom", "2025-03-10" }, { "dateTo", "2025-03-12" } });
    ASSERT_EQ(pto.status, 201) << pto.body;
    // The body names no user. The name and type are filled in from the signed-in user who made the
    // entry.
    EXPECT_EQ(pto.json["userName"], "Adam Admin");
    EXPECT_EQ(pto.json["userType"], "Administrator");
    const std::string path = driver + "/pto/" + std::to_string(pto.json["id"].get<std::int64_t>());
    // The change sends only the end date, so it has to be checked against the stored start of
    // March 10 and not just against the fields in the body.
    EXPECT_EQ(send("PUT", path, { { "dateTo", "2025-03-01" } }).status, 400);
}

TEST_F(Charges, GroupChargesOnePerDriverAndReadByTheirOwnId)
{
    // Counts the active owners by a search of its own, so the number expected from the bulk
    // request follows the demo data.
    const Reply owners = get("drivers/list",
        { { "fields", "id" },
            { "search",
                nlohmann::json { { "type", { { "$eq", "Owner" } } }, { "active", { { "$eq", true } } } }
                    .dump() } });
    const std::size_t expected = owners.json["items"].size();
    // With no owners, a bulk request that made nothing would pass the count check.
    ASSERT_GT(expected, 0u);
    // Selection 1 with just a date is refused, and so is the next request, which has selection 4
    // but a subtype that can't be used this way.
    EXPECT_EQ(
        send("POST", "driver-recurring-charges/bulk", { { "selection", 1 }, { "dateFrom", "2025-01-01" } })
            .status,
        400);
    EXPECT_EQ(send("POST", "driver-recurring-charges/bulk",
                  { { "selection", 4 }, { "subtype", 4 }, { "dateFrom", "2025-01-01" } })
                  .status,
        400);
    // Selection 4 makes one recurring charge for each active owner. One request creates many
    // records, so the reply gives their count and no single id.
    const Reply bulk = send("POST", "driver-recurring-charges/bulk",
        { { "selection", 4 }, { "type", 1 }, { "recurring", 1 }, { "deductionDay", 1 },
            { "dateFrom", "2025-01-01" }, { "rate", 15 }, { "description", "Insurance" } });
    ASSERT_EQ(bulk.status, 201) << bulk.body;
    EXPECT_EQ(bulk.json["count"], expected);
    EXPECT_FALSE(bulk.json.contains("id"));
    const std::string owner = "drivers/" + std::to_string(owners.json["items"][0]["id"].get<std::int64_t>());
    // Finds the owner's charge by its description. Exactly one must match, so the refused requests
    // above added none and the bulk request did not double any.
    const Reply mine = get(owner + "/recurring-charges/list",
        { { "fields", "id,description" }, { "search", R"({"description":{"$eq":"Insurance"}})" } });
    ASSERT_EQ(mine.json["items"].size(), 1u) << mine.body;
    const std::int64_t id = mine.json["items"][0]["id"].get<std::int64_t>();
    // Reads the charge by its own id, without the driver in the path, and asks for the driver and
    // account along with it.
    const Reply one = get("driver-recurring-charges/" + std::to_string(id),
        { { "relations", R"({"driver":true,"account":true})" }, { "mergeRelations", "true" },
            { "extraData", "true" } });
    ASSERT_EQ(one.status, 200) << one.body;
    // The path doesn't tell whose charge it is, so the record must. The weekday sent as 1 is read
    // back as "Monday".
    EXPECT_EQ(one.json["driverId"], owners.json["items"][0]["id"]);
    EXPECT_EQ(one.json["deductionDay"], "Monday");
    // Only the presence of the key is checked. Its value may be null for a driver who is paid
    // directly.
    EXPECT_TRUE(one.json["driver"].contains("payToOwnerId"));
}

} // namespace
} // namespace localserver::test
