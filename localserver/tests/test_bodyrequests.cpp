// The requests that actions, sub-records, settings and id lists took outside
// their domains, as their users send them: each refused with a sentence
// naming the member, and what the record or setting holds after is what it
// held before. Beside them, id lists read each id once and refuse a list
// past their bound.
#include "DemoWorld.h"

#include "demo/DemoData.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

namespace localserver::test {
namespace {

// Cases carry only the short name of a user, such as "shop", and this makes it the sign-in of that
// user at the demo company. The one user of another company is written out where it is needed.
std::string foundUser(const char *name)
{
    return std::string(name) + "@northwind.example.com";
}

// Keeps the ids that the cases refer to by names in braces. The constructor looks them up once
// into m_names, filled() puts them into paths, and kept() reads what must be the same before and
// after a request. A new name has to be added in the constructor before a case can use it.
class FoundWorld : public DemoWorld
{
public:
    static FoundWorld &get()
    {
        // One world serves the whole process, so a request that did store something would be seen
        // by the cases after it. That is why each case compares with a reading taken just before
        // its own request, not with a fixed value.
        static FoundWorld world;
        return world;
    }

    // Reads as the admin whichever user the case sends as, so the readings before and after do not
    // depend on that user's rights. Only the JSON is returned; the status is not looked at.
    nlohmann::json read(const std::string &path) { return send(foundUser("admin"), "GET", path).json; }

    // A setting as every sign-in answer carries it; null when unset.
    nlohmann::json setting(const std::string &name)
    {
        // Signs in anew on each call, because the settings are taken from the sign-in answer and
        // an earlier answer would show the values from before the request.
        Reply reply = m_client->login(foundUser("admin"), DemoData::password);
        // A first sign-in may be answered with a demand for a code instead of the settings. The
        // second sign-in sends that code, and its answer replaces the first.
        if (reply.json.contains("verificationRequired"))
            reply
                = m_client->login(foundUser("admin"), DemoData::password, m_client->code(foundUser("admin")));
        // An entry counts only when its companyId is null or absent. One of the same name that
        // belongs to a single company is passed over, even if it comes first in the list.
        for (const nlohmann::json &entry : reply.json.value("config", nlohmann::json::array()))
            if (entry.is_object() && entry.value("name", "") == name
                && entry.value("companyId", nlohmann::json()).is_null())
                return entry.value("value", nlohmann::json());
        return nullptr;
    }

    // What a "<path>#<pointer>" or "setting:<name>" names now.
    nlohmann::json kept(const std::string &named)
    {
        // rfind with position 0 matches only at the start, so this is a test for a prefix; 8 is
        // the length of "setting:". The prefixes are tried before the path form because what
        // follows them is not a record's path.
        if (named.rfind("setting:", 0) == 0)
            return setting(named.substr(8));
        // For requests that would add a record: the newest id of the list stands for the whole
        // list. If the newest settlement is 31 before and a refused POST had still stored one, the
        // second reading would be a higher id. An empty list reads as null, so the first record
        // ever stored would show as well.
        if (named.rfind("last:", 0) == 0) {
            const auto rows = recordsOf(read(filled(named.substr(5)) + "/list?limit=1&sort=id||DESC"));
            return rows.empty() ? nlohmann::json() : rows.front().value("id", nlohmann::json());
        }
        // "orders/{order}#/macropoint" becomes "orders/12#/macropoint"; the part before the hash
        // is the path to read and the part after it is a JSON pointer into the answer. Without a
        // hash the whole record is compared, so a change to any member of it fails the case.
        const std::string at = filled(named);
        const std::size_t hash = at.find('#');
        const nlohmann::json record = read(at.substr(0, hash));
        // A pointer to a member that is absent gives null, so a member that was never set compares
        // equal before and after, and one that the request created does not.
        return hash == std::string::npos
            ? record
            : record.value(nlohmann::json::json_pointer(at.substr(hash + 1)), nlohmann::json());
    }

private:
    // The order of these steps matters: the legs and the stop are listed under the order's id, and
    // the charge is posted to Maria's, so those two names are set before they are used. The charge
    // is a real write that the world keeps.
    FoundWorld()
        : DemoWorld(8, true)
    {
        // A null search asks for no particular record, which suits the names where any record of
        // the kind will do.
        const auto first = [this](const std::string &list, const nlohmann::json &search) {
            return idOf(foundUser("admin"), list, search);
        };
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        // An open order with a driven leg, and a work order of the shop.
        const std::string order = first("orders", { { "orderNumber", eq("NW-1001") } });
        m_names["{order}"] = order;
        const nlohmann::json legs = read("orders/" + order + "/movements/list?limit=100");
        // The pay cases need a leg together with its own driver, so both names are taken from the
        // same row, the first whose driverId is an integer. Legs without a driver are skipped.
        for (const nlohmann::json &leg : recordsOf(legs))
            if (leg.value("driverId", nlohmann::json()).is_number_integer()) {
                m_names["{leg}"] = leg["id"].dump();
                m_names["{legDriver}"] = leg["driverId"].dump();
                break;
            }
        m_names["{stop}"] = first("orders/" + order + "/stops", nullptr);
        m_names["{invoicingCompany}"]
            = read("orders/" + order).value("invoicingCompanyId", nlohmann::json()).dump();
        m_names["{workOrder}"] = first("work-orders", nullptr);
        m_names["{location}"] = first("locations", nullptr);
        m_names["{maria}"] = first("drivers", { { "lastName", eq("Lopez") } });
        m_names["{highlightSet}"] = first("highlight-sets", nullptr);
        // Looked up as another company's admin, so the id belongs to a real driver whom the users
        // of the cases have no claim to. An invented id would test only that the record is
        // missing.
        m_names["{otherDriver}"] = idOf("admin@bluecanyon.example.com", "drivers", nullptr);
        // A charge of Maria's that no settlement holds, to split.
        const Reply charge = send(foundUser("admin"), "POST", "drivers/" + m_names["{maria}"] + "/charges",
            nlohmann::json {
                { "type", 1 }, { "date", "2027-01-02" }, { "rate", 100 }, { "description", "Split" } }
                .dump());
        // dump() writes the number as its digits, the form in which the other names are kept, so
        // foundFilled() can turn it back into a number.
        m_names["{mariaCharge}"] = charge.json.value("id", nlohmann::json(0)).dump();
    }
};

// One refused request and what must survive it. Path, body and kept may hold names in braces; they
// stay unresolved here because the rows are built before any world exists.
struct FoundCase
{
    const char *name;
    const char *user;
    const char *method;
    const char *path;
    nlohmann::json body;
    // 400 for a value outside its domain, 413 for one that is too large: a text of 1.5 MB or a
    // list of 10,001 ids. A large text under a member that the body does not know is still a 400.
    int status;
    const char *member; // the member the refusal names
    // Besides the two forms named here, "last:<path>" stands for the newest id of a list, and a
    // path without a pointer for the whole record.
    const char *kept;   // what holds the same after: "<path>#<pointer>" or "setting:<name>"
};

// A case by its row: the cases are made once a program, not copied into
// each test the program names.
class BodyRequests : public testing::TestWithParam<std::size_t>
{
};

// A text of 1.5 MB, made when its case runs: every start of the program
// names the cases, and six such texts copied into each would cost every
// test's start.
const char *const megabytesOfText = "{1.5 MB of text}";

// Builds the rows without touching a world, since it runs while the program is still registering
// its tests. The small builders below each start from a body that is meant to be in order and set
// one member, so that the refusal can only be about that member.
std::vector<FoundCase> foundCases()
{
    // Both numbers are finite doubles, so they travel as ordinary JSON numbers and are not lost as
    // infinity would be. They are close to the top of the range, about 1.8e308: adding 1e308 to
    // itself would already overflow.
    const nlohmann::json payBody = { { "driverId", "{legDriver}" }, { "payMethod", 1 }, { "payValue", 1e308 },
        { "payValue2", 5e307 } };
    // Makes a bulk save of a single setting, so the refusal has to name "[0].value", the value of
    // the first row.
    const auto rows = [](const char *name, nlohmann::json value) {
        return nlohmann::json::array(
            { { { "key", { { "name", name }, { "companyId", 0 } } }, { "value", value } } });
    };
    // Only the short marker is placed here; foundFilled() puts the long text in its place when the
    // case is sent.
    const nlohmann::json leg1p5 = { { "routes",
        nlohmann::json::array({ { { "routeId", 1 }, { "distance", 10 },
            { "legs",
                nlohmann::json::array({ { { "distance", 10 }, { "polyline", megabytesOfText } } }) } } }) } };
    // An empty move after the driven leg, a dispatch of the order's first
    // stop and a submission held for later, each with one member outside
    // its domain.
    const auto emptyMove = [](const char *member, nlohmann::json value) {
        nlohmann::json move = { { "endDate", "2099-01-05T14:00:00Z" }, { "locationId", "{location}" } };
        // Indexing adds the member when the move lacks it and replaces it when it is there, so one
        // builder serves both kinds of case. The builders below work the same way.
        move[member] = std::move(value);
        return move;
    };
    const auto dispatchStop = [](const char *member, nlohmann::json value) {
        nlohmann::json stop = { { "id", "{stop}" } };
        stop[member] = std::move(value);
        return nlohmann::json { { "stops", nlohmann::json::array({ stop }) } };
    };
    // The leg's polyline is a short valid text by default, and the 1.5 MB case overwrites it. The
    // refusal names the member by its full way down, such as routes[0].legs[0].polyline.
    const auto dispatchLeg = [](const char *member, nlohmann::json value) {
        nlohmann::json leg = { { "distance", 10 }, { "polyline", "a" } };
        leg[member] = std::move(value);
        return nlohmann::json { { "stops", nlohmann::json::array({ { { "id", "{stop}" } } }) },
            { "routes",
                nlohmann::json::array(
                    { { { "routeId", 1 }, { "legs", nlohmann::json::array({ leg }) } } }) } };
    };
    // The date in 2099 makes this a submission to be held, not sent at once. Had it been taken it
    // would stand as a new scheduled job, which is why these cases compare "last:scheduled-jobs".
    const auto heldSubmission = [](const char *member, nlohmann::json value) {
        nlohmann::json batch = { { "companyId", "{invoicingCompany}" }, { "orderIds", { "{order}" } },
            { "billingType", "Direct" }, { "scheduledDate", "2099-06-01T10:00:00Z" } };
        batch[member] = std::move(value);
        return batch;
    };
    std::vector<FoundCase> cases;
    // The same request is made by four users, which gives rows 0 to 3. A check that depended on
    // the role would fail for some of them only.
    for (const char *user : { "admin", "manager", "accounting", "coordinator" })
        cases.push_back({ "a leg's driver pay of 1e308", user, "POST",
            "orders/{order}/movements/{leg}/update-driver-pay-method", payBody, 400, "payValue",
            "orders/{order}/movements/{leg}#/driverPayValue" });
    const std::vector<FoundCase> more = {
        { "tracking from 1850", "admin", "PUT", "orders/{order}/macropoint",
            { { "macropointOrder", { { "startTracking", "1850-01-01T00:00:00Z" } } } }, 400,
            "macropointOrder.startTracking", "orders/{order}#/macropoint" },
        { "tracking from 2999", "admin", "PUT", "orders/{order}/macropoint",
            { { "macropointOrder", { { "startTracking", "2999-01-01T00:00:00Z" } } } }, 400,
            "macropointOrder.startTracking", "orders/{order}#/macropoint" },
        { "planned miles with a 1.5 MB polyline", "admin", "POST", "orders/{order}/preplanning-miles", leg1p5,
            413, "routes[0].legs[0].polyline", "orders/{order}#/preplanningRoutes" },
        { "a hold whose reason is an object", "admin", "POST", "orders/{order}/hold",
            { { "reason", { { "a", { 1 } } } } }, 400, "reason", "orders/{order}#/hold" },
        { "a work order's tax total below 0", "shop", "PUT", "work-orders/{workOrder}/total",
            { { "subtotal", 10 }, { "taxTotal", -5 } }, 400, "taxTotal",
            "work-orders/{workOrder}#/subtotal" },
        { "a work order's total of 1e308", "admin", "PUT", "work-orders/{workOrder}/total",
            { { "total", 1e308 } }, 400, "total", "work-orders/{workOrder}#/subtotal" },
        { "a work order's subtotal of 1e308", "admin", "PUT", "work-orders/{workOrder}/total",
            { { "subtotal", 1e308 }, { "taxTotal", 0 } }, 400, "subtotal",
            "work-orders/{workOrder}#/subtotal" },
        { "a shop tax rate of 1e308", "admin", "POST", "preferences/bulk", rows("ShopTaxRate", 1e308), 400,
            "[0].value", "setting:ShopTaxRate" },
        { "a shop margin of -500", "admin", "POST", "preferences/bulk", rows("ShopMargin", -500), 400,
            "[0].value", "setting:ShopMargin" },
        { "a rate confirmation e-mail that is none", "admin", "POST", "preferences/bulk",
            rows("RCEmail", "not an e-mail"), 400, "[0].value", "setting:RCEmail" },
        { "a rate confirmation phone that is none", "admin", "POST", "preferences/bulk",
            rows("RCPhoneNumber", "call me maybe"), 400, "[0].value", "setting:RCPhoneNumber" },
        { "a trailer drop flag of abc", "admin", "POST", "preferences/bulk",
            rows("TrailerDropLimitation", "abc"), 400, "[0].value", "setting:TrailerDropLimitation" },
        { "1.5 MB of rate confirmation instructions", "admin", "POST", "preferences/bulk",
            rows("RCInstructions", megabytesOfText), 413, "[0].value", "setting:RCInstructions" },
        { "a highlight rule active \"maybe\"", "admin", "POST",
            "highlight-set-highlights/{highlightSet}/bulk",
            nlohmann::json::array({ { { "name", "TruckAiDays" }, { "active", "maybe" } } }), 400,
            "[0].active", "highlight-set-highlights/{highlightSet}" },
        { "a highlight rule with a key of its own", "admin", "POST",
            "highlight-set-highlights/{highlightSet}/bulk",
            nlohmann::json::array({ { { "name", "TruckAiDays" }, { "sweep", megabytesOfText } } }), 400,
            "[0].sweep", "highlight-set-highlights/{highlightSet}" },
        { "a highlight rule notifying an object", "admin", "POST",
            "highlight-set-highlights/{highlightSet}/bulk",
            nlohmann::json::array(
                { { { "name", "TruckAiDays" }, { "notifyUserTypes", { { "a", { 1 } } } } } }),
            400, "[0].notifyUserTypes", "highlight-set-highlights/{highlightSet}" },
        { "approving 10,001 drivers", "admin", "POST", "settlements/approve",
            { { "ids", std::vector<std::string>(10001, "{maria}") }, { "settlementType", 0 } }, 413, "ids",
            "drivers/{maria}#/settlementApproved" },
        { "approving another company's driver", "admin", "POST", "settlements/approve",
            { { "ids", { "{otherDriver}" } }, { "settlementType", 0 } }, 400, "ids",
            "drivers/{maria}#/settlementApproved" },
        { "approving a carrier's id as a driver", "admin", "POST", "settlements/approve",
            { { "ids", { "{maria}" } }, { "settlementType", 7 } }, 400, "settlementType",
            "drivers/{maria}#/settlementApproved" },
        { "marking 10,001 legs included", "admin", "POST", "settlements/mark-include",
            { { "ids", std::vector<std::string>(10001, "{leg}") }, { "include", true },
                { "type", "Movement" }, { "driverId", "{legDriver}" } },
            413, "ids", "orders/{order}/movements/{leg}#/settlementDriverInclude" },
        { "a run's flat rate of 1e308", "admin", "POST", "settlements",
            { { "driverId", "{maria}" }, { "cutoffDate", "2027-01-02" }, { "flatPaymentRate", 1e308 },
                { "flatPaymentUnits", -1e308 } },
            400, "flatPaymentRate", "last:settlements" },
        { "an empty move's driver groups that are no ids", "coordinator", "POST",
            "orders/{order}/movements/{leg}/add-empty-move", emptyMove("driverGroups", { 1.5, "abc" }), 400,
            "driverGroups", "last:orders/{order}/movements" },
        { "an empty move's trailer drop \"maybe\"", "admin", "POST",
            "orders/{order}/movements/{leg}/add-empty-move", emptyMove("dropAndHookTrailer", "maybe"), 400,
            "dropAndHookTrailer", "last:orders/{order}/movements" },
        { "a dispatched stop's arrival as an object", "coordinator", "POST", "orders/{order}/stops/dispatch",
            dispatchStop("dateFrom", { { "a", 1 } }), 400, "stops[0].dateFrom",
            "orders/{order}/stops/{stop}" },
        { "a dispatched stop's gross pay as an object", "manager", "POST", "orders/{order}/stops/dispatch",
            dispatchStop("grossPay", { { "a", { 1 } } }), 400, "stops[0].grossPay",
            "orders/{order}/stops/{stop}" },
        { "a dispatch leg's miles by state of 1e308", "admin", "POST", "orders/{order}/stops/dispatch",
            dispatchLeg("milesPerState", { { "IL", 1e308 } }), 400, "routes[0].legs[0].milesPerState",
            "orders/{order}/movements/{leg}#/legs" },
        { "a dispatch leg with a 1.5 MB polyline", "admin", "POST", "orders/{order}/stops/dispatch",
            dispatchLeg("polyline", megabytesOfText), 413, "routes[0].legs[0].polyline",
            "orders/{order}/movements/{leg}#/legs" },
        { "a dispatch leg calculated by an object", "coordinator", "POST", "orders/{order}/stops/dispatch",
            dispatchLeg("calculatedBy", { { "a", 1 } }), 400, "routes[0].legs[0].calculatedBy",
            "orders/{order}/movements/{leg}#/legs" },
        { "a held submission with 1.5 MB of its own", "accounting", "POST", "orders-accounting/factoring",
            heldSubmission("sweep", megabytesOfText), 400, "sweep", "last:scheduled-jobs" },
        { "a held submission's default debtor as an object", "admin", "POST", "orders-accounting/factoring",
            heldSubmission("useDefaultDebtor", { { "a", { 1 } } }), 400, "useDefaultDebtor",
            "last:scheduled-jobs" },
    };
    cases.insert(cases.end(), more.begin(), more.end());
    // A driver's charges: a split and a group's recurring charge.
    const nlohmann::json group = { { "selection", 2 }, { "type", 1 }, { "recurring", 1 },
        { "deductionDay", 1 }, { "dateFrom", "2027-01-04" }, { "rate", 15 }, { "description", "Group" } };
    // Works on a copy, so the shared group body stays as it is for the next case.
    const auto groupWith = [&](const char *member, nlohmann::json value) {
        nlohmann::json body = group;
        body[member] = std::move(value);
        return body;
    };
    // The split charge has a rate of 100, so 0.001 and 10 both lie below it. The first is refused
    // for being finer than a cent, while in the second the rate is an ordinary one and the unknown
    // member "note" is at fault.
    const std::vector<FoundCase> charges = {
        { "a split of a tenth of a cent", "accounting", "POST", "drivers/{maria}/charges/{mariaCharge}/split",
            { { "splitRate", 0.001 } }, 400, "splitRate", "last:drivers/{maria}/charges" },
        { "a split with a 1.5 MB member of its own", "accounting", "POST",
            "drivers/{maria}/charges/{mariaCharge}/split",
            { { "splitRate", 10 }, { "note", megabytesOfText } }, 400, "note",
            "last:drivers/{maria}/charges" },
        { "a group's charge counting a truck of 1.5", "admin", "POST", "driver-recurring-charges/bulk",
            groupWith("truckId", 1.5), 400, "truckId", "last:drivers/{maria}/recurring-charges" },
        { "a group's charge naming a driver of its own", "admin", "POST", "driver-recurring-charges/bulk",
            groupWith("driverId", "{otherDriver}"), 400, "driverId",
            "last:drivers/{maria}/recurring-charges" },
        { "a group's charge with an id of its own", "admin", "POST", "driver-recurring-charges/bulk",
            groupWith("id", -7), 400, "id", "last:drivers/{maria}/recurring-charges" },
    };
    cases.insert(cases.end(), charges.begin(), charges.end());
    // Whole domains: a date-time read past its date, a day of no calendar,
    // a field's own bound.
    const auto tracking = [](const char *member, nlohmann::json value) {
        return nlohmann::json { { "macropointOrder", { { member, std::move(value) } } } };
    };
    // The bad tracking times all begin with the valid date 2027-01-04, so a reader that stopped
    // after ten characters would take them. 2027 is not a leap year, so its February ends on the
    // 28th.
    const std::vector<FoundCase> whole = {
        { "tracking from 2027-01-04Tgarbage", "admin", "PUT", "orders/{order}/macropoint",
            tracking("startTracking", "2027-01-04Tgarbage"), 400, "macropointOrder.startTracking",
            "orders/{order}#/macropoint" },
        { "tracking from 24:00", "admin", "PUT", "orders/{order}/macropoint",
            tracking("startTracking", "2027-01-04T24:00:00Z"), 400, "macropointOrder.startTracking",
            "orders/{order}#/macropoint" },
        { "tracking from 23:61", "admin", "PUT", "orders/{order}/macropoint",
            tracking("startTracking", "2027-01-04T23:61:00Z"), 400, "macropointOrder.startTracking",
            "orders/{order}#/macropoint" },
        { "tracking from an offset of 15 hours", "admin", "PUT", "orders/{order}/macropoint",
            tracking("startTracking", "2027-01-04T10:00:00+15:00"), 400, "macropointOrder.startTracking",
            "orders/{order}#/macropoint" },
        { "tracking for 100,000 hours", "admin", "PUT", "orders/{order}/macropoint",
            tracking("trackingDuration", 100000), 400, "macropointOrder.trackingDuration",
            "orders/{order}#/macropoint" },
        { "tracking for 1,000 hours", "admin", "PUT", "orders/{order}/macropoint",
            tracking("trackingDuration", 1000), 400, "macropointOrder.trackingDuration",
            "orders/{order}#/macropoint" },
        { "tracking every 1,000 minutes", "admin", "PUT", "orders/{order}/macropoint",
            tracking("trackingInterval", 1000), 400, "macropointOrder.trackingInterval",
            "orders/{order}#/macropoint" },
        { "a factoring payment on 2027-02-29", "accounting", "POST", "orders-accounting/factoring",
            heldSubmission("paymentDate", "2027-02-29"), 400, "paymentDate", "last:scheduled-jobs" },
    };
    cases.insert(cases.end(), whole.begin(), whole.end());
    return cases;
}

// The names of the rows' records as their ids, in a body's texts.
const std::vector<FoundCase> &foundCaseRows()
{
    // A static inside the function is built on the first call, whichever caller that is. This
    // matters because the suite below asks for the number of rows before main() runs.
    static const std::vector<FoundCase> rows = foundCases();
    return rows;
}

// Returns a copy of the body with its names resolved, going down through objects and arrays. The
// rows themselves stay unchanged, and keys are never replaced, only values.
nlohmann::json foundFilled(FoundWorld &world, const nlohmann::json &body)
{
    if (body.is_string()) {
        const std::string text = body.get<std::string>();
        // This has to come before the test for names: the marker also starts and ends with a brace
        // and is shorter than 40 characters, so it would otherwise be looked up as a record.
        if (text == megabytesOfText)
            return std::string(1500000, 'x');
        if (text.size() > 2 && text.front() == '{' && text.back() == '}' && text.size() < 40) {
            const std::string id = world.filled(text);
            // An id made of digits only is sent as a number, so "{maria}" becomes 17 and not "17".
            // Anything else stays text.
            return id.find_first_not_of("0123456789") == std::string::npos ? nlohmann::json(std::stoll(id))
                                                                           : nlohmann::json(id);
        }
        return body;
    }
    // A list of more than 100 texts is taken to repeat its first item: that one is resolved and
    // copied to the same length, which saves 10,001 lookups. A long list of differing names would
    // lose all but the first, so rows must not hold one.
    if (body.is_array() && body.size() > 100 && body.front().is_string()) {
        const nlohmann::json one = foundFilled(world, body.front());
        return nlohmann::json(std::vector<nlohmann::json>(body.size(), one));
    }
    // Numbers, booleans and null fall through to the end unchanged.
    nlohmann::json out = body;
    if (body.is_object() || body.is_array())
        for (auto it = out.begin(); it != out.end(); ++it)
            *it = foundFilled(world, *it);
    return out;
}

TEST_P(BodyRequests, IsRefusedNamingItsMemberAndStoresNothing)
{
    const FoundCase &c = foundCaseRows().at(GetParam());
    SCOPED_TRACE(c.name);
    FoundWorld &world = FoundWorld::get();
    // Must be read before the request is sent, as it is the only record of the earlier state.
    const nlohmann::json before = world.kept(c.kept);
    const Reply reply
        = world.send(foundUser(c.user), c.method, world.filled(c.path), foundFilled(world, c.body).dump());
    EXPECT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
    // Only the opening quote is matched, not the closing one, so a refusal that names something
    // deeper also passes: for milesPerState, one that quotes routes[0].legs[0].milesPerState.IL
    // would do.
    EXPECT_NE(reply.message().find("\"" + std::string(c.member)), std::string::npos) << reply.message();
    // Checked even when the status or the sentence was wrong, because the expectations above do
    // not end the test. A request that was taken by mistake thus also shows what it stored.
    EXPECT_EQ(world.kept(c.kept), before);
}

// The parameter is an index into the rows. Test names may hold only letters, digits and
// underscores, so a case's own name cannot serve and the trace in the test prints it instead. A
// row put in the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Found, BodyRequests, testing::Range<std::size_t>(0, foundCaseRows().size()),
    [](const testing::TestParamInfo<std::size_t> &info) { return "Row" + std::to_string(info.param); });

// An id list reads each id once: a driver named 3,000 times is summed once,
// and approved once.
TEST(BodyIdLists, RepeatsAreOneId)
{
    FoundWorld &world = FoundWorld::get();
    const std::string maria = world.filled("{maria}");
    // Sends the same driver's id the given number of times and changes nothing else, so any
    // difference between two answers comes from the repeats.
    const auto totals = [&](std::size_t times) {
        const nlohmann::json body = { { "cutoffDate", "2027-01-02" },
            { "ids", std::vector<std::int64_t>(times, std::stoll(maria)) }, { "type", 0 } };
        return world.send(foundUser("admin"), "POST", "settlements/totals", body.dump());
    };
    const Reply once = totals(1);
    ASSERT_EQ(once.status, 200) << once.body;
    const Reply often = totals(3000);
    ASSERT_EQ(often.status, 200) << often.body;
    // If repeats were added up, the total for 3,000 would be 3,000 times the single one. The
    // comparison can tell the two apart only while the single total is not zero.
    EXPECT_EQ(often.json["total"], once.json["total"]);

    // The demo driver may already be approved, so the test turns the flag to the opposite of what
    // it finds. Approving an approved driver would leave nothing to observe.
    const bool approved = world.read("drivers/" + maria).value("settlementApproved", false);
    // The id is sent twice as text and once as a number, so the repeats have to be recognised by
    // the id they mean and not by how they are written.
    const Reply approve = world.send(foundUser("admin"), "POST",
        approved ? "settlements/unapprove" : "settlements/approve",
        nlohmann::json { { "ids", { maria, maria, std::stoll(maria) } }, { "settlementType", 0 } }.dump());
    ASSERT_EQ(approve.status, 200) << approve.body;
    // Three entries went in and one must come back, which shows that the list was reduced and not
    // merely applied three times with the same result.
    EXPECT_EQ(approve.json["ids"].size(), 1u) << approve.body;
    EXPECT_EQ(world.read("drivers/" + maria).value("settlementApproved", false), !approved);
    // Back as it was.
    world.send(foundUser("admin"), "POST", approved ? "settlements/approve" : "settlements/unapprove",
        nlohmann::json { { "ids", { maria } }, { "settlementType", 0 } }.dump());
}

} // namespace
} // namespace localserver::test
