// The demo's records agree with the pages that show them together: the
// Invoicing list names who made each invoice file its order's Files tab
// shows, a leg pulls the trailer that stands at its start and a truck sets
// out where its last leg left it, a drop follows the legs of its trailer and
// truck, tolls, fuel and charges fall on their legs' days, a trailer stands
// at one drop, an LTL load has
// a stand-alone LTL order to take on, a carrier and the vendor that stands
// for it as payee are one business, claim contacts read as typed, and a
// driver and her owner are paid no more than a leg's gross between them.
#include "RecordTest.h"
#include "SeededOnADay.h"

#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <string>

namespace localserver::test {
namespace {

class DemoAgreement : public RecordTest
{
protected:
    void everyLegPullsATrailerOfItsOrdersTypeFromItsStart();
    void pastLoadsTrucksSetOutWhereTheirPreviousLegsLeftThem();
    void everyTrucksLegsFollowOnInTimeOrder();
    void everyDropFollowsItsTrailersAndTrucksLegs();
    void tollsFuelAndChargesFallOnTheirLegsDays();

    // Every leg of the company's orders, with its order's number.
    std::vector<nlohmann::json> legsOf(bool otherCompany)
    {
        std::vector<nlohmann::json> legs;
        for (const auto &order :
            items(otherCompany, "orders/list", { { "fields", "id,orderNumber,status" } }))
            for (auto leg :
                items(otherCompany, "orders/" + std::to_string(key(order, "id")) + "/movements/list",
                    { { "fields",
                        "id,status,truckId,trailerId,driverId,coDriverId,carrierId,origin,destination,"
                        "dateFrom,dateTo" } })) {
                leg["orderNumber"] = order["orderNumber"];
                leg["orderId"] = order["id"];
                leg["orderStatus"] = order["status"];
                legs.push_back(leg);
            }
        return legs;
    }

    // The legs a truck of the company drove or is to drive, in time order.
    std::map<std::int64_t, std::vector<nlohmann::json>> legsByTruck(const std::vector<nlohmann::json> &legs)
    {
        std::map<std::int64_t, std::vector<nlohmann::json>> byTruck;
        for (const auto &leg : legs)
            if (key(leg, "truckId") && !key(leg, "carrierId") && !text(leg, "dateFrom").empty()
                && !text(leg, "dateTo").empty())
                byTruck[key(leg, "truckId")].push_back(leg);
        for (auto &[truck, own] : byTruck)
            std::sort(own.begin(), own.end(), [](const nlohmann::json &a, const nlohmann::json &b) {
                return text(a, "dateFrom") < text(b, "dateFrom");
            });
        return byTruck;
    }

    // Where the company's places are, by city ("Chicago" of "Chicago, IL").
    std::map<std::string, std::pair<double, double>> placesByCity(bool otherCompany)
    {
        std::map<std::string, std::pair<double, double>> places;
        for (const auto &l :
            items(otherCompany, "locations/list", { { "fields", "id,city,latitude,longitude" } }))
            if (l.value("latitude", nlohmann::json()).is_number() && !text(l, "city").empty())
                places.emplace(
                    text(l, "city"), std::pair { l["latitude"].get<double>(), l["longitude"].get<double>() });
        return places;
    }

    static std::string city(const std::string &place) { return place.substr(0, place.find(',')); }

    // The miles as the crow flies between two cities, -1 when one is not known.
    static double milesBetween(const std::map<std::string, std::pair<double, double>> &places,
        const std::string &from, const std::string &to)
    {
        const auto a = places.find(city(from)), b = places.find(city(to));
        if (a == places.end() || b == places.end())
            return -1;
        constexpr double radians = 3.14159265358979323846 / 180;
        const double dLat = (b->second.first - a->second.first) * radians;
        const double dLon = (b->second.second - a->second.second) * radians;
        const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
            + std::cos(a->second.first * radians) * std::cos(b->second.first * radians) * std::sin(dLon / 2)
                * std::sin(dLon / 2);
        return 3958.8 * 2 * std::asin(std::min(1.0, std::sqrt(h)));
    }

    static double hoursBetween(const std::string &from, const std::string &to)
    {
        const auto a = datetime::parseDateTime(from, 0), b = datetime::parseDateTime(to, 0);
        return a && b ? double(*b - *a) / 3600000.0 : -1;
    }

    // The companies' zones: Northwind's America/Chicago, Blue Canyon's
    // America/Denver.
    static std::string zoneOf(bool otherCompany)
    {
        return otherCompany ? "America/Denver" : "America/Chicago";
    }

    nlohmann::json items(const std::string &list, const httplib::Params &query = {})
    {
        return items(false, list, query);
    }

    nlohmann::json items(bool otherCompany, const std::string &list, const httplib::Params &query = {})
    {
        httplib::Params all = query;
        all.emplace("limit", "1000");
        const Reply reply = get(list, all, otherCompany);
        EXPECT_EQ(reply.status, 200) << list << ": " << reply.body;
        return reply.json.value("items", nlohmann::json::array());
    }

    static std::string text(const nlohmann::json &row, const char *key)
    {
        const auto it = row.find(key);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    static std::int64_t key(const nlohmann::json &row, const char *name)
    {
        const auto it = row.find(name);
        return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
    }

    // Of the legs that pull a dropped trailer (a carrier's left out where
    // `ownTrucksOnly`), the one that ended last by `at` and the one that set
    // out first from then on; none is on the road at `at`.
    static std::pair<const nlohmann::json *, const nlohmann::json *> legsAround(
        const std::vector<nlohmann::json> &legs, const nlohmann::json &drop, const std::string &at,
        bool ownTrucksOnly)
    {
        const nlohmann::json *before = nullptr, *after = nullptr;
        for (const auto &leg : legs) {
            if (key(leg, "trailerId") != key(drop, "trailerId") || (ownTrucksOnly && key(leg, "carrierId")))
                continue;
            EXPECT_FALSE(text(leg, "dateFrom") < at && at < text(leg, "dateTo"))
                << "the trailer is on the road with " << text(leg, "orderNumber");
            if (text(leg, "dateTo") <= at && (!before || text(leg, "dateTo") > text(*before, "dateTo")))
                before = &leg;
            if (text(leg, "dateFrom") >= at && (!after || text(leg, "dateFrom") < text(*after, "dateFrom")))
                after = &leg;
        }
        return { before, after };
    }
};

// Every order's "Invoice File Created By" is who uploaded its invoice file
// (order 145, NW-1017: Ava Accounting), and empty while it has none.
TEST_F(DemoAgreement, InvoicingNamesWhoMadeTheInvoiceFile)
{
    int invoiced = 0;
    for (const auto &order : items("orders/list", { { "fields", "id,orderNumber,userName" } })) {
        const std::string path = "orders/" + std::to_string(key(order, "id")) + "/files/list";
        std::string maker;
        for (const auto &file : items(path, { { "fields", "id,type,creatorName" } }))
            if (text(file, "type") == "Invoice")
                maker = text(file, "creatorName");
        SCOPED_TRACE(text(order, "orderNumber"));
        EXPECT_EQ(text(order, "userName"), maker);
        invoiced += maker.empty() ? 0 : 1;
    }
    EXPECT_GT(invoiced, 0);
    const std::int64_t nw1017 = idOf("orders", "orderNumber", "NW-1017");
    EXPECT_EQ(text(get("orders/" + std::to_string(nw1017)).json, "userName"), "Ava Accounting");
}

// Each leg of NW-1020 and NW-1014 pulls a trailer that stands at its start:
// the trailer's previous leg, of whichever order, ended where this one
// starts.
TEST_F(DemoAgreement, LegsPullTheTrailerThatStandsAtTheirStart)
{
    std::vector<nlohmann::json> legs;
    for (const auto &order : items("orders/list", { { "fields", "id,orderNumber" } }))
        for (auto leg : items("orders/" + std::to_string(key(order, "id")) + "/movements/list",
                 { { "fields", "id,trailerId,origin,destination,dateFrom,dateTo,priority" } })) {
            leg["orderNumber"] = order["orderNumber"];
            legs.push_back(leg);
        }
    int checked = 0;
    for (const auto &leg : legs) {
        const std::string number = text(leg, "orderNumber");
        if (number != "NW-1020" && number != "NW-1014")
            continue;
        SCOPED_TRACE(number + " leg " + std::to_string(key(leg, "id")));
        const std::int64_t trailer = key(leg, "trailerId");
        ASSERT_NE(trailer, 0);
        const nlohmann::json *before = nullptr;
        for (const auto &other : legs)
            if (key(other, "trailerId") == trailer && key(other, "id") != key(leg, "id")
                && !text(other, "dateTo").empty() && text(other, "dateTo") <= text(leg, "dateFrom")
                && (!before || text(other, "dateTo") > text(*before, "dateTo")))
                before = &other;
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(text(*before, "destination"), text(leg, "origin")) << before->dump();
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

// A trailer fits the equipment an order asks when it is of that type, a van
// of the van family ("DV" a dry van for "V"), or the plain type of a
// hazardous-materials code ("VZ" a van).
bool fitsAsked(const std::string &trailer, const std::string &asked)
{
    const auto body = [](std::string code) {
        if (code == "DV")
            return std::string("V");
        if (code.size() == 2 && code[1] == 'Z')
            code.pop_back();
        return code;
    };
    return !trailer.empty() && body(trailer) == body(asked);
}

// Every leg of every demo order, in both companies, pulls a trailer of the
// type its order asks, and one that stands at its start: the trailer's
// previous leg, of whichever order, past load (NW-2001 on) or live, ended
// there, and before this one set out.
TEST_F(DemoAgreement, EveryLegPullsATrailerOfItsOrdersTypeFromItsStart)
{
    everyLegPullsATrailerOfItsOrdersTypeFromItsStart();
}

void DemoAgreement::everyLegPullsATrailerOfItsOrdersTypeFromItsStart()
{
    for (const bool other : { false, true }) {
        std::map<std::int64_t, nlohmann::json> trailers;
        for (const auto &t : items(other, "trailers/list", { { "fields", "id,unitNumber,type" } }))
            trailers[key(t, "id")] = t;
        std::vector<nlohmann::json> legs;
        for (const auto &order :
            items(other, "orders/list", { { "fields", "id,orderNumber,equipmentType" } })) {
            const std::string path = "orders/" + std::to_string(key(order, "id")) + "/movements/list";
            for (auto leg : items(other, path,
                     { { "fields", "id,status,trailerId,carrierId,origin,destination,dateFrom,dateTo" } })) {
                leg["orderNumber"] = order["orderNumber"];
                leg["asked"] = order["equipmentType"];
                legs.push_back(leg);
            }
        }
        int checked = 0, placed = 0, past = 0;
        for (const auto &leg : legs) {
            if (key(leg, "carrierId"))
                continue; // an outside carrier brings its own
            const std::string number = text(leg, "orderNumber");
            const nlohmann::json &trailer = trailers[key(leg, "trailerId")];
            SCOPED_TRACE(number + " " + text(leg, "status") + " leg from " + text(leg, "origin") + " with "
                + text(trailer, "unitNumber"));
            ASSERT_NE(key(leg, "trailerId"), 0);
            EXPECT_TRUE(fitsAsked(text(trailer, "type"), text(leg, "asked")))
                << text(trailer, "type") << " for " << text(leg, "asked");
            ++checked;
            const nlohmann::json *before = nullptr;
            for (const auto &o : legs)
                if (key(o, "trailerId") == key(leg, "trailerId") && key(o, "id") != key(leg, "id")
                    && text(o, "dateFrom") < text(leg, "dateFrom")
                    && (!before || text(o, "dateFrom") > text(*before, "dateFrom")))
                    before = &o;
            if (!before)
                continue; // the trailer's first leg here
            EXPECT_EQ(text(*before, "destination"), text(leg, "origin"))
                << "after " << text(*before, "orderNumber") << " " << before->dump();
            EXPECT_LE(text(*before, "dateTo"), text(leg, "dateFrom"))
                << "still on the road with " << text(*before, "orderNumber");
            ++placed;
            past += number.rfind("NW-2", 0) == 0 ? 1 : 0;
        }
        EXPECT_GT(checked, 0);
        EXPECT_GT(placed, 0);
        EXPECT_EQ(past > 0, !other);
    }
}

// Each leg of a truck's past load (NW-2001 on) sets out from where the
// truck's previous leg, past or live, left it, once that leg has ended: a
// load whose shipper is elsewhere begins with the run there.
TEST_F(DemoAgreement, APastLoadsTruckSetsOutWhereItsPreviousLegLeftIt)
{
    pastLoadsTrucksSetOutWhereTheirPreviousLegsLeftThem();
}

void DemoAgreement::pastLoadsTrucksSetOutWhereTheirPreviousLegsLeftThem()
{
    const auto pastLoad
        = [](const nlohmann::json &leg) { return text(leg, "orderNumber").rfind("NW-2", 0) == 0; };
    std::map<std::int64_t, std::vector<nlohmann::json>> byTruck;
    for (const auto &order : items("orders/list", { { "fields", "id,orderNumber" } }))
        for (auto leg : items("orders/" + std::to_string(key(order, "id")) + "/movements/list",
                 { { "fields", "id,truckId,carrierId,origin,destination,dateFrom,dateTo" } })) {
            if (!key(leg, "truckId") || key(leg, "carrierId") || text(leg, "dateFrom").empty())
                continue;
            leg["orderNumber"] = order["orderNumber"];
            byTruck[key(leg, "truckId")].push_back(leg);
        }
    int followed = 0;
    for (auto &[truck, legs] : byTruck) {
        std::sort(legs.begin(), legs.end(), [](const nlohmann::json &a, const nlohmann::json &b) {
            return text(a, "dateFrom") < text(b, "dateFrom");
        });
        for (std::size_t n = 1; n < legs.size(); ++n) {
            const nlohmann::json &before = legs[n - 1], &leg = legs[n];
            if (!pastLoad(leg))
                continue;
            SCOPED_TRACE("truck " + std::to_string(truck) + ": " + text(before, "orderNumber") + " to "
                + text(before, "destination") + ", then " + text(leg, "orderNumber") + " from "
                + text(leg, "origin"));
            EXPECT_EQ(text(before, "destination"), text(leg, "origin"));
            EXPECT_LE(text(before, "dateTo"), text(leg, "dateFrom"));
            ++followed;
        }
    }
    EXPECT_GT(followed, 0);
}

// A trailer stands at one place at a time: at most one unreleased drop of
// each trailer, in both companies (5401, dropped twice at Fleet Yard D&H by
// truck 102, stands at its latest).
TEST_F(DemoAgreement, ATrailerStandsAtOneUnreleasedDrop)
{
    int drops = 0;
    for (const bool other : { false, true }) {
        std::map<std::string, int> standing;
        for (const auto &drop : items(
                 other, "trailer-drops/list", { { "fields", "id,trailerUnitNumber,dropDate,releasedAt" } })) {
            ++drops;
            if (text(drop, "releasedAt").empty())
                ++standing[text(drop, "trailerUnitNumber")];
        }
        for (const auto &[trailer, count] : standing)
            EXPECT_EQ(count, 1) << trailer;
    }
    EXPECT_GT(drops, 0);
    std::string latest;
    for (const auto &drop :
        items("trailer-drops/list", { { "fields", "id,trailerUnitNumber,dropDate,releasedAt" } }))
        if (text(drop, "trailerUnitNumber") == "5401" && text(drop, "releasedAt").empty())
            latest = text(drop, "dropDate");
    for (const auto &drop : items("trailer-drops/list", { { "fields", "id,trailerUnitNumber,dropDate" } }))
        if (text(drop, "trailerUnitNumber") == "5401") {
            EXPECT_LE(text(drop, "dropDate"), latest);
        }
}

// A drop row shows its trailer's own type, the one its page and its legs
// carry: the reefers 5301 and 5305, the dry vans 5302 and 5304 (the old van
// in the yard) and the flatbed 5303.
TEST_F(DemoAgreement, ADropRowCarriesItsTrailersOwnType)
{
    const std::map<std::string, std::string> types
        = { { "5301", "R" }, { "5302", "DV" }, { "5303", "F" }, { "5304", "DV" }, { "5305", "R" } };
    std::map<std::int64_t, std::string> typeOf;
    for (const auto &t : items("trailers/list", { { "fields", "id,unitNumber,type" } })) {
        typeOf[key(t, "id")] = text(t, "type");
        if (types.count(text(t, "unitNumber"))) {
            EXPECT_EQ(text(t, "type"), types.at(text(t, "unitNumber"))) << text(t, "unitNumber");
        }
    }
    std::set<std::string> dropped;
    for (const auto &drop :
        items("trailer-drops/list", { { "fields", "id,trailerId,trailerUnitNumber,trailerType" } })) {
        SCOPED_TRACE(text(drop, "trailerUnitNumber"));
        EXPECT_EQ(text(drop, "trailerType"), typeOf[key(drop, "trailerId")]);
        dropped.insert(text(drop, "trailerUnitNumber"));
    }
    for (const auto &[unit, type] : types)
        EXPECT_TRUE(dropped.count(unit)) << unit << " has a drop";
}

// NW-1014's LTL tab finds a stand-alone LTL order to take on, as its picker
// filters the orders.
TEST_F(DemoAgreement, AnLtlLoadHasAnLtlOrderToTakeOn)
{
    const std::int64_t load = idOf("orders", "orderNumber", "NW-1014");
    const nlohmann::json search = { { "$and",
        { { { "ltl", { { "$eq", 1 } } } }, { { "status", { { "$in", { "Unassigned", "Assigned" } } } } },
            { { "generalOrderId", { { "$isnull", true } } } }, { { "id", { { "$ne", load } } } },
            { { "carrierId", { { "$isnull", true } } } } } } };
    const nlohmann::json found
        = items("orders/list", { { "fields", "id,orderNumber" }, { "search", search.dump() } });
    EXPECT_EQ(values(found, "orderNumber"), std::vector<std::string> { "NW-1026" });
}

// Red River Carriers and the vendor its settlements are paid to are one
// business at one address.
TEST_F(DemoAgreement, ACarrierAndItsPayeeVendorAreOneBusiness)
{
    const nlohmann::json carrier
        = get("carriers/" + std::to_string(idOf("carriers", "name", "Red River Carriers"))).json;
    const nlohmann::json vendor
        = get("vendors/" + std::to_string(idOf("vendors", "name", "Red River Carriers"))).json;
    for (const char *field :
        { "address", "city", "state", "zip", "taxId", "mcNumber", "usdot", "phoneNumber" }) {
        SCOPED_TRACE(field);
        EXPECT_FALSE(text(carrier, field).empty());
        EXPECT_EQ(text(vendor, field), text(carrier, field));
    }
}

// A claim's contacts read as they were typed: Northwind upper-cases no field.
TEST_F(DemoAgreement, ClaimContactsReadAsTyped)
{
    int contacts = 0;
    for (const auto &claim : items("claims/list", { { "fields", "id" } }))
        for (const auto &contact : items("claims/" + std::to_string(key(claim, "id")) + "/contacts/list",
                 { { "fields", "id,name,title,comments" } })) {
            ++contacts;
            for (const char *field : { "name", "title", "comments" }) {
                const std::string value = text(contact, field);
                const bool lower = std::any_of(
                    value.begin(), value.end(), [](unsigned char c) { return std::islower(c); });
                EXPECT_TRUE(value.empty() || lower) << field << ": " << value;
            }
        }
    EXPECT_GT(contacts, 0);
}

// A driver paid a percent whose pay goes to an owner too: her percent and
// her owner's make at most the leg's whole gross (Aisha Khan, Khan Trucking).
TEST_F(DemoAgreement, ADriverAndHerOwnerShareNoMoreThanTheGross)
{
    int owned = 0;
    for (const auto &driver : items(
             "drivers/list", { { "fields", "id,lastName,payMethod,payValue,payValueOwner,payToOwnerId" } })) {
        if (key(driver, "payToOwnerId") == 0 || text(driver, "payMethod") != "Percent")
            continue;
        ++owned;
        EXPECT_LE(driver.value("payValue", 0.0) + driver.value("payValueOwner", 0.0), 100.0) << driver.dump();
    }
    EXPECT_GT(owned, 0);
}

// A trailer's unreleased drop stands where its last leg before the drop
// left it, in both companies: the leg ended at the drop's place by the drop
// time, no leg of the trailer is on the road then, and the next one picks
// it up there and has not set out yet (else the drop would be released).
// The mileage book's runs are left out, as where a leg starts is.
TEST_F(DemoAgreement, AnUnreleasedDropStandsWhereTheTrailersLastLegLeftIt)
{
    const std::set<std::string> notUnderWay = { "Available", "Planned", "Pending", "Assigned" };
    int checked = 0;
    for (const bool other : { false, true }) {
        std::map<std::int64_t, std::string> cityOf;
        for (const auto &l : items(other, "locations/list", { { "fields", "id,city" } }))
            cityOf[key(l, "id")] = text(l, "city");
        std::vector<nlohmann::json> legs;
        for (const auto &order : items(other, "orders/list", { { "fields", "id,orderNumber,status" } }))
            for (auto leg : items(other, "orders/" + std::to_string(key(order, "id")) + "/movements/list",
                     { { "fields", "id,trailerId,origin,destination,dateFrom,dateTo" } })) {
                leg["orderNumber"] = order["orderNumber"];
                leg["orderStatus"] = order["status"];
                if (key(leg, "trailerId"))
                    legs.push_back(leg);
            }
        const auto city = [](const std::string &place) { return place.substr(0, place.find(',')); };
        for (const auto &drop : items(other, "trailer-drops/list",
                 { { "fields", "id,trailerId,trailerUnitNumber,locationId,dropDate,releasedAt" } })) {
            if (!text(drop, "releasedAt").empty())
                continue;
            const std::string at = text(drop, "dropDate");
            const std::string where = cityOf[key(drop, "locationId")];
            SCOPED_TRACE(text(drop, "trailerUnitNumber") + " dropped in " + where + " at " + at);
            const auto [before, after] = legsAround(legs, drop, at, false);
            if (before) {
                EXPECT_EQ(city(text(*before, "destination")), where)
                    << "after " << text(*before, "orderNumber");
            }
            if (after) {
                EXPECT_EQ(city(text(*after, "origin")), where) << "before " << text(*after, "orderNumber");
                EXPECT_TRUE(notUnderWay.count(text(*after, "orderStatus")))
                    << text(*after, "orderNumber") << " " << text(*after, "orderStatus") << " took it away";
            }
            checked += before || after ? 1 : 0;
        }
    }
    EXPECT_GT(checked, 0);
}

// Each truck of either company, over its past and live legs in time order,
// sets out where its previous leg ended, once that leg has ended. A truck
// that stands farther off than a driver's day at the wheel (11 hours,
// about 450 miles as the crow flies) runs there as an empty leg, as the
// dispatch books every such run; a shorter run may go without one, given
// the hours it takes at 50 miles an hour on roads a fifth longer than the
// crow's line, with ten hours off after each eleven.
TEST_F(DemoAgreement, EveryTrucksLegsSetOutWhereItsLastLegEnded)
{
    everyTrucksLegsFollowOnInTimeOrder();
}

void DemoAgreement::everyTrucksLegsFollowOnInTimeOrder()
{
    constexpr double dayAtTheWheel = 450;
    int followed = 0, live = 0;
    for (const bool other : { false, true }) {
        const auto places = placesByCity(other);
        for (const auto &[truck, legs] : legsByTruck(legsOf(other)))
            for (std::size_t n = 1; n < legs.size(); ++n) {
                const nlohmann::json &before = legs[n - 1], &leg = legs[n];
                SCOPED_TRACE("truck " + std::to_string(truck) + ": " + text(before, "orderNumber") + " to "
                    + text(before, "destination") + " by " + text(before, "dateTo") + ", then "
                    + text(leg, "orderNumber") + " from " + text(leg, "origin") + " at "
                    + text(leg, "dateFrom"));
                EXPECT_LE(text(before, "dateTo"), text(leg, "dateFrom")) << "still on the road";
                ++followed;
                live += text(leg, "orderNumber").rfind("NW-2", 0) == 0 ? 0 : 1;
                if (city(text(before, "destination")) == city(text(leg, "origin")))
                    continue;
                const double miles = milesBetween(places, text(before, "destination"), text(leg, "origin"));
                ASSERT_GE(miles, 0) << "a place without a location";
                EXPECT_LE(miles, dayAtTheWheel) << "a run of " << miles << " miles without a leg";
                const double driving = miles * 1.2 / 50;
                EXPECT_GE(hoursBetween(text(before, "dateTo"), text(leg, "dateFrom")),
                    driving + 10 * std::floor(driving / 11));
            }
    }
    EXPECT_GT(followed, 0);
    EXPECT_GT(live, 0);
}

// Every drop of either company tells where a truck left its trailer: the
// order it names has a leg of that trailer, driven by that truck, that ended
// at the drop's place a little before the drop; the truck stood there (or a
// short hop away, as the Joliet yard is from Chicago), off the road; the
// trailer's last leg before it ended there; and a release is dated when the
// trailer's next leg sets out from there with it. A yard's trailer that no
// leg pulls after the drop may be hooked again at any time after it.
TEST_F(DemoAgreement, EveryDropFollowsItsTrailersAndTrucksLegs)
{
    everyDropFollowsItsTrailersAndTrucksLegs();
}

void DemoAgreement::everyDropFollowsItsTrailersAndTrucksLegs()
{
    constexpr double hop = 60;
    constexpr double slackHours = 3;
    int drops = 0, named = 0, released = 0;
    for (const bool other : { false, true }) {
        const auto places = placesByCity(other);
        std::map<std::int64_t, std::string> cityOf;
        for (const auto &l : items(other, "locations/list", { { "fields", "id,city" } }))
            cityOf[key(l, "id")] = text(l, "city");
        const std::vector<nlohmann::json> legs = legsOf(other);
        const auto trucks = legsByTruck(legs);
        for (const auto &drop : items(other, "trailer-drops/list",
                 { { "fields",
                     "id,trailerId,trailerUnitNumber,truckId,truckUnitNumber,orderId,locationId,"
                     "dropDate,releasedAt" } })) {
            ++drops;
            const std::string at = text(drop, "dropDate");
            const std::string where = cityOf[key(drop, "locationId")];
            SCOPED_TRACE(text(drop, "trailerUnitNumber") + " dropped by truck "
                + text(drop, "truckUnitNumber") + " in " + where + " at " + at);
            if (key(drop, "orderId")) {
                const nlohmann::json *ended = nullptr;
                for (const auto &leg : legs)
                    if (key(leg, "orderId") == key(drop, "orderId")
                        && key(leg, "trailerId") == key(drop, "trailerId")
                        && city(text(leg, "destination")) == where && text(leg, "dateTo") <= at)
                        ended = &leg;
                EXPECT_NE(ended, nullptr) << "no leg of the order it names ends there with it";
                if (ended) {
                    EXPECT_EQ(key(*ended, "truckId"), key(drop, "truckId")) << ended->dump();
                    EXPECT_LE(hoursBetween(text(*ended, "dateTo"), at), slackHours)
                        << "after " << ended->dump();
                }
                ++named;
            }
            if (const auto own = trucks.find(key(drop, "truckId")); own != trucks.end()) {
                const nlohmann::json *last = nullptr;
                for (const auto &leg : own->second) {
                    EXPECT_FALSE(text(leg, "dateFrom") < at && at < text(leg, "dateTo"))
                        << "the truck is on the road with " << text(leg, "orderNumber");
                    if (text(leg, "dateTo") <= at)
                        last = &leg;
                }
                if (last) {
                    const std::string stood = text(*last, "destination");
                    EXPECT_TRUE(city(stood) == where
                        || (milesBetween(places, stood, where) >= 0
                            && milesBetween(places, stood, where) <= hop))
                        << "the truck stands in " << stood << " after " << text(*last, "orderNumber");
                }
            }
            const auto [before, after] = legsAround(legs, drop, at, true);
            if (before) {
                EXPECT_EQ(city(text(*before, "destination")), where)
                    << "after " << text(*before, "orderNumber");
            }
            const std::string release = text(drop, "releasedAt");
            if (release.empty())
                continue;
            ++released;
            EXPECT_GE(release, at);
            if (after) {
                EXPECT_EQ(city(text(*after, "origin")), where) << "taken by " << text(*after, "orderNumber");
                const double ahead = hoursBetween(release, text(*after, "dateFrom"));
                EXPECT_TRUE(ahead >= 0 && ahead <= slackHours)
                    << "released at " << release << ", taken by " << text(*after, "orderNumber") << " at "
                    << text(*after, "dateFrom");
            }
        }
    }
    EXPECT_GT(drops, 0);
    EXPECT_GT(named, 0);
    EXPECT_GT(released, 0);
}

// A truck pays its tolls and buys its diesel on the road: each toll and
// fuel row of a truck (named by its id, or a fuel row by its unit number),
// or of a driver where it names no truck, is dated on a day, in the
// company's zone, that one of that truck's or driver's legs runs (from the
// day it sets out to the day it ends). An order's charges and the extra
// pay of its drivers fall on its legs' days too. Rows of a truck or driver
// that drives no leg are left out.
TEST_F(DemoAgreement, TollsFuelAndChargesFallOnTheirLegsDays)
{
    tollsFuelAndChargesFallOnTheirLegsDays();
}

void DemoAgreement::tollsFuelAndChargesFallOnTheirLegsDays()
{
    int checked = 0, charges = 0;
    for (const bool other : { false, true }) {
        const std::string zone = zoneOf(other);
        std::map<std::string, std::int64_t> truckOfUnit;
        for (const auto &t : items(other, "trucks/list", { { "fields", "id,unitNumber" } }))
            truckOfUnit[text(t, "unitNumber")] = key(t, "id");
        // The company days each truck, driver and order is on the road.
        using Days = std::vector<std::pair<std::string, std::string>>;
        std::map<std::int64_t, Days> ofTruck, ofDriver, ofOrder;
        for (const auto &leg : legsOf(other)) {
            if (text(leg, "dateFrom").empty() || text(leg, "dateTo").empty())
                continue;
            const std::pair days { TimeZone::dayOf(text(leg, "dateFrom"), zone),
                TimeZone::dayOf(text(leg, "dateTo"), zone) };
            ofOrder[key(leg, "orderId")].push_back(days);
            if (key(leg, "carrierId"))
                continue;
            if (key(leg, "truckId"))
                ofTruck[key(leg, "truckId")].push_back(days);
            for (const char *who : { "driverId", "coDriverId" })
                if (key(leg, who))
                    ofDriver[key(leg, who)].push_back(days);
        }
        const auto onTheRoad = [](const Days &days, const std::string &day) {
            return std::any_of(days.begin(), days.end(),
                [&](const auto &span) { return span.first <= day && day <= span.second; });
        };
        const auto check = [&](const nlohmann::json &row, const std::string &what, std::int64_t truck) {
            const std::string day = TimeZone::dayOf(text(row, "transactionDate"), zone);
            SCOPED_TRACE(what + " " + row.dump() + " on " + day);
            if (const auto own = ofTruck.find(truck); truck && own != ofTruck.end()) {
                EXPECT_TRUE(onTheRoad(own->second, day)) << "a day its truck drives no leg";
                ++checked;
            } else if (const auto hers = ofDriver.find(key(row, "driverId"));
                       !truck && hers != ofDriver.end()) {
                EXPECT_TRUE(onTheRoad(hers->second, day)) << "a day its driver drives no leg";
                ++checked;
            }
        };
        for (const auto &toll :
            items(other, "tolls/list", { { "fields", "id,truckId,driverId,transactionDate,plaza" } }))
            check(toll, "toll", key(toll, "truckId"));
        for (const auto &fuel : items(other, "fuel-card-transactions/list",
                 { { "fields", "id,truckId,unit,driverId,transactionDate,invoice" } })) {
            const std::int64_t truck = key(fuel, "truckId") ? key(fuel, "truckId")
                : truckOfUnit.count(text(fuel, "unit"))     ? truckOfUnit[text(fuel, "unit")]
                                                            : 0;
            check(fuel, "fuel", truck);
        }
        for (const auto &[order, days] : ofOrder)
            for (const char *list : { "charges", "driver-charges" })
                for (const auto &charge :
                    items(other, "orders/" + std::to_string(order) + "/" + list + "/list",
                        { { "fields", "id,type,date,description" } })) {
                    const std::string day = TimeZone::dayOf(text(charge, "date"), zone);
                    EXPECT_TRUE(onTheRoad(days, day))
                        << list << " " << charge.dump() << " of order " << order;
                    ++charges;
                }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(charges, 0);
}

// The same on other days the demo may be seeded on (its dates count from
// the day): in summer time, the week the clocks go back and a leap day.
class DemoAgreementOnADay : public SeededOnADay<DemoAgreement>
{
};

TEST_P(DemoAgreementOnADay, PastLoadsFollowOnFromLegToLeg)
{
    pastLoadsTrucksSetOutWhereTheirPreviousLegsLeftThem();
    everyLegPullsATrailerOfItsOrdersTypeFromItsStart();
    everyTrucksLegsFollowOnInTimeOrder();
}

TEST_P(DemoAgreementOnADay, DropsTollsFuelAndChargesFollowTheLegs)
{
    everyDropFollowsItsTrailersAndTrucksLegs();
    tollsFuelAndChargesFallOnTheirLegsDays();
}

INSTANTIATE_TEST_SUITE_P(Days, DemoAgreementOnADay,
    ::testing::Values("2027-07-15T12:00:00-05:00", "2027-11-09T12:00:00-06:00", "2028-02-29T12:00:00-06:00"));

} // namespace
} // namespace localserver::test
