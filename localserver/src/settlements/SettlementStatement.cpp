/*
 * Builds the statement of one settlement, as figures in JSON and as a PDF. The stored settlement
 * and the records around it are read into a statement object, which toFigures turns into JSON and
 * ofFigures turns back; between the two, the figures can be masked for whoever reads them. Rows
 * keep their dates and amounts as plain values until pdf formats them, while the title, facts and
 * note are already finished sentences. The payee kind (Driver, Owner, Carrier or Staff) and the
 * company's preferences decide which sections and columns are drawn. The zone and the preferences
 * must be set before addPeriod is called, because it writes its line from them at once.
 */
#include "settlements/SettlementStatement.h"

#include "exports/DocumentPdf.h"
#include "records/AnswerMask.h"
#include "records/KindRegistry.h"

#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementCount.h"
#include "util/TimeZone.h"
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace localserver {
namespace {

using driverpay::number;
using driverpay::real;
using driverpay::text;

std::string statementDate(const nlohmann::json &row, const char *key, const std::string &zone)
{
    return SettlementStatement::date(text(row, key), zone);
}

// Miles (and a fuel purchase's quantity) to three decimals, the thousands
// grouped as the amounts beside them are.
std::string statementMiles(double miles)
{
    char out[48];
    // A distance that is not a finite number prints as 0.000.
    std::snprintf(out, sizeof out, "%.3f", std::isfinite(miles) ? miles : 0.0);
    std::string plain = out;
    const std::size_t sign = plain.front() == '-' ? 1 : 0;
    // Walks left from the decimal point and puts a comma before each group of three, stopping
    // while one to three digits remain. For 1234567.5 the point is at 7, so commas go in at 4 and
    // then at 1, giving 1,234,567.500. Counting the sign keeps -123 from becoming -,123.
    for (std::size_t at = plain.find('.'); at > sign + 3; at -= 3)
        plain.insert(at - 3, 1, ',');
    return plain;
}

// A table's rows in the order they happened (by the ISO date or date-time
// under `key`), rows of one moment as they were added.
std::vector<nlohmann::json> inOrderOf(std::vector<nlohmann::json> rows, const char *key)
{
    // ISO dates compare as text in the order of time, so nothing is parsed here; a row with an
    // empty date sorts first. The sort has to be stable for rows of one moment to keep the order
    // they came in, which for stored items is the id order asked for in statementItemsOf.
    std::stable_sort(rows.begin(), rows.end(),
        [key](const nlohmann::json &a, const nlohmann::json &b) { return text(a, key) < text(b, key); });
    return rows;
}

std::string statementAmount(const nlohmann::json &row, const char *key)
{
    return SettlementStatement::money(real(row, key, 0));
}

double statementSum(const std::vector<nlohmann::json> &rows, const char *key)
{
    double total = 0;
    for (const auto &row : rows)
        total += real(row, key, 0);
    return total;
}

// The records of `scope` whose `field` names the settlement: by number or,
// as some pay runs stored it, by its text.
std::vector<nlohmann::json> statementItemsOf(RecordStore &store, const ListContext &context,
    const ListScope &scope, const char *field, std::int64_t id, std::vector<std::string> fields)
{
    ListRequest request;
    request.fields = std::move(fields);
    // Settlement 12 is looked for both as the number 12 and as the text "12"; with only one of the
    // two branches, items stored the other way would drop off the statement.
    request.search = { { "$or",
        nlohmann::json::array(
            { { { field, { { "$eq", id } } } }, { { field, { { "$eq", std::to_string(id) } } } } }) } };
    request.sort = { { "id", false } };
    return queryRows(store, scope, request, context);
}

// Joins first and last name with a space only when both are there, and falls back on the record's
// single name field when both are empty.
std::string statementName(const nlohmann::json &person)
{
    std::string name = text(person, "firstName");
    const std::string last = text(person, "lastName");
    if (!last.empty())
        name += (name.empty() ? "" : " ") + last;
    return name.empty() ? text(person, "name") : name;
}

} // namespace

// The lines under the title that say who is paid. An owner gets a single line led by the pay-to
// name, with the driver's name only if the company shows it; the other payees get their own name
// and kind, then a pay-to line if there is one. An empty pay-to, as after masking, reads "the
// owner" for an owner and drops the line for the rest.
std::vector<std::string> SettlementStatement::payeeLines() const
{
    std::vector<std::string> lines;
    if (payee == "Owner") {
        lines.push_back("Payee: " + (payTo.empty() ? std::string("the owner") : payTo)
            + (preferences.showDriverName ? " (owner, for driver " + payeeName + ")"
                                          : std::string(" (owner)")));
        return lines;
    }
    lines.push_back("Payee: " + (payeeName.empty() ? std::string("-") : payeeName) + " ("
        + (payee.empty() ? std::string("-") : payee) + ")");
    if (!payTo.empty())
        lines.push_back("Pay to: " + payTo);
    return lines;
}

// Keeps the driver's name out of the heading of an owner's statement unless the preference allows
// it, in step with payeeLines. The result may be empty, and pdf then leaves out the dash after the
// title.
std::string SettlementStatement::titleName() const
{
    if (payee != "Owner" || preferences.showDriverName)
        return payeeName;
    return payTo;
}

namespace {
// The switches of a statement's preferences, by their names in its figures.
template<typename Visit> void statementPreferenceSwitches(StatementPreferences &p, Visit visit)
{
    // toFigures and ofFigures both walk this list, so it alone decides which switches survive the
    // trip through JSON. A preference missing here would be lost before the PDF is drawn from
    // figures, and a renamed one reads as false from figures written under the old name.
    visit("hideEmptyMove", p.hideEmptyMove);
    visit("hidePayMethod", p.hidePayMethod);
    visit("showExpressCodeComments", p.showExpressCodeComments);
    visit("hideTractor", p.hideTractor);
    visit("hideLoadNumber", p.hideLoadNumber);
    visit("hideYearToDateGross", p.hideYearToDateGross);
    visit("hideYearToDateNet", p.hideYearToDateNet);
    visit("hideCutoffDate", p.hideCutoffDate);
    visit("hideGrossPayAll", p.hideGrossPayAll);
    visit("hideGrossPayCompany", p.hideGrossPayCompany);
    visit("hideDistance", p.hideDistance);
    visit("showOrderId", p.showOrderId);
    visit("showArpm", p.showArpm);
    visit("showLoadedTrailer", p.showLoadedTrailer);
    visit("showEmptyTrailer", p.showEmptyTrailer);
    visit("locationsWithoutAddress", p.locationsWithoutAddress);
    visit("showDriverName", p.showDriverName);
    visit("showFuelDiscount", p.showFuelDiscount);
}

// A list that is absent or is not an array gives no rows, so a section left out of the figures
// still prints, with its "none" line.
std::vector<nlohmann::json> statementRows(const nlohmann::json &figures, const char *key)
{
    std::vector<nlohmann::json> rows;
    if (const auto found = figures.find(key); found != figures.end() && found->is_array())
        rows.assign(found->begin(), found->end());
    return rows;
}
} // namespace

// The keys written here are a contract with three others: ofFigures reads them back, and
// storedAnswers and previewAnswers name some of them for masking. Renaming one means changing it
// in each of those places.
nlohmann::json SettlementStatement::toFigures() const
{
    nlohmann::json out { { "title", title }, { "facts", facts }, { "payee", payee },
        { "payeeName", payeeName }, { "payTo", payTo }, { "payMethods", showsPayMethods },
        { "movements", movements }, { "charges", charges }, { "fuelCards", fuelCards },
        { "expressCodes", expressCodes }, { "tolls", tolls }, { "figures", figures }, { "note", note },
        { "zone", zone }, { "driverType", driverType }, { "yearToDate", yearToDate } };
    // The payee ids go out only when set. The answer shapes refer to the payee's record through
    // these two keys, spelled driverId and UserID, so the spelling matters.
    if (driverId)
        out["driverId"] = driverId;
    if (userId)
        out["UserID"] = userId;
    nlohmann::json switches = nlohmann::json::object();
    // The visitor takes its switches by non-const reference so that ofFigures can write through
    // it; a const method therefore has to hand it a copy.
    StatementPreferences p = preferences;
    statementPreferenceSwitches(p, [&](const char *name, bool &on) { switches[name] = on; });
    out["preferences"] = std::move(switches);
    return out;
}

// The reverse of toFigures, lenient about what masking has taken out: a missing text, list or flag
// becomes empty or false instead of failing. The figures must be a JSON object, since value()
// throws on anything else.
SettlementStatement SettlementStatement::ofFigures(const nlohmann::json &f)
{
    SettlementStatement out;
    out.title = text(f, "title");
    if (const auto found = f.find("facts"); found != f.end() && found->is_array())
        for (const auto &fact : *found)
            if (fact.is_string())
                out.facts.push_back(fact.get<std::string>());
    out.payee = text(f, "payee");
    out.payeeName = text(f, "payeeName");
    // Left out for its reader: none shown.
    out.payTo = text(f, "payTo");
    // With the flag gone from the figures this is false, and pdf then drops the whole Pay Method
    // column.
    out.showsPayMethods = f.value("payMethods", false);
    out.driverId = number(f, "driverId");
    out.userId = number(f, "UserID");
    out.movements = statementRows(f, "movements");
    out.charges = statementRows(f, "charges");
    out.fuelCards = statementRows(f, "fuelCards");
    out.expressCodes = statementRows(f, "expressCodes");
    out.tolls = statementRows(f, "tolls");
    out.figures = f.value("figures", nlohmann::json::object());
    out.note = text(f, "note");
    out.zone = text(f, "zone");
    out.driverType = text(f, "driverType");
    // Null when absent, which pdf recognises by is_object and answers by leaving out the
    // year-to-date rows.
    out.yearToDate = f.value("yearToDate", nlohmann::json());
    const nlohmann::json switches = f.value("preferences", nlohmann::json::object());
    statementPreferenceSwitches(
        out.preferences, [&](const char *name, bool &on) { on = switches.value(name, false); });
    return out;
}

// Replaces an answer of figures with the PDF drawn from those same figures, so the document holds
// no more than the figures passed in.
void SettlementStatement::print(const nlohmann::json &figures, httplib::Response &res)
{
    res.status = 200;
    res.body = ofFigures(figures).pdf();
    // In place of the figures' type: a header set twice is sent twice.
    res.headers.erase("Content-Type");
    res.set_header("Content-Type", "application/pdf");
    // toFigures writes no fileName; whoever prepares the figures has to add it for the PDF to be
    // sent as a named attachment. Without it the header is left out.
    if (const std::string name = text(figures, "fileName"); !name.empty())
        res.set_header("Content-Disposition", "attachment; filename=\"" + name + "\"");
}

namespace {
// The legs' pay methods: the driver's pay data.
constexpr const char *statementDriverPay = "payMethod";
} // namespace

// Ties figures to the record fields they are drawn from, so that they follow the reader's rights
// to those fields: the pay-to name to the settlement's vendor, the pay methods to the driver's pay
// data. The pay method is listed twice because it appears both as the payMethods flag and inside
// each row of movements.
AnswerShape SettlementStatement::storedAnswers()
{
    return AnswerShape::drawing({ { "payTo", "settlements", "vendorId", {} },
                                    { "payMethods", "drivers", statementDriverPay, "driverId" },
                                    { "payMethod", "drivers", statementDriverPay, "driverId", "movements" } })
        .printed(&SettlementStatement::print);
}

// Here the pay-to name is tied to the payee's own record instead of the settlement's vendor. It is
// declared against three fields, a driver's payToId and payToOwnerId and a staff user's payToId,
// since one preview shape serves the different pay runs.
AnswerShape SettlementStatement::previewAnswers()
{
    return AnswerShape::drawing(
        { { "payTo", "drivers", "payToId", "driverId" }, { "payTo", "drivers", "payToOwnerId", "driverId" },
            { "payTo", "users", "payToId", "UserID" },
            { "payMethods", "drivers", statementDriverPay, "driverId" },
            { "payMethod", "drivers", statementDriverPay, "driverId", "movements" } })
        .printed(&SettlementStatement::print);
}

std::string SettlementStatement::pdfFor(const Caller &caller, RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t id, const nlohmann::json &settlement)
{
    nlohmann::json figures = ofStored(store, context, tenant, id, settlement).toFigures();
    // Masking has to fall between building the figures and drawing them, because a finished PDF
    // can no longer be masked. It uses the same shape as the stored statement's answer, so both
    // follow one set of rules.
    AnswerMask(store, context).applyTo(caller, tenant, id, storedAnswers(), figures);
    return ofFigures(figures).pdf();
}

// Reads what the settlement's kept row of a leg does not hold: full addresses from the movement's
// two locations, and the trailers from its order. The four keys are there even if an id is 0 or a
// record cannot be read; their texts are then empty, and pdf falls back on the city for the
// addresses.
nlohmann::json SettlementStatement::legDetails(RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t movementId, std::int64_t orderId)
{
    nlohmann::json out { { "originAddress", "" }, { "destinationAddress", "" }, { "loadedTrailer", "" },
        { "emptyTrailer", "" } };
    // No owning order is named in this scope; the leg is found by its own id.
    const ListScope legs { store.kinds().findOwned(store.kinds().get("orders"), "movements"), tenant, {}, 0 };
    const ListScope locations { &store.kinds().get("locations"), tenant, {}, 0 };
    // Builds "name, address, city, state zip" and skips empty parts together with their
    // separators, so a place without an address reads "name, city, state zip". State and zip are
    // joined first because a space, not a comma, stands between them.
    const auto place = [&](std::int64_t id) {
        const auto location = id ? store.read(locations, id, context) : std::nullopt;
        if (!location)
            return std::string();
        std::string line = text(*location, "name");
        for (const char *key : { "address", "city" })
            if (!text(*location, key).empty())
                line += (line.empty() ? "" : ", ") + text(*location, key);
        std::string region = text(*location, "state");
        if (!text(*location, "zip").empty())
            region += (region.empty() ? "" : " ") + text(*location, "zip");
        if (!region.empty())
            line += (line.empty() ? "" : ", ") + region;
        return line;
    };
    if (const auto leg = movementId ? store.read(legs, movementId, context) : std::nullopt) {
        out["originAddress"] = place(number(*leg, "locationId"));
        out["destinationAddress"] = place(number(*leg, "locationEndId"));
    }
    if (const auto order = orderId
            ? store.read({ &store.kinds().get("orders"), tenant, {}, 0 }, orderId, context)
            : std::nullopt) {
        out["loadedTrailer"] = text(*order, "loadedTrailer");
        out["emptyTrailer"] = text(*order, "emptyTrailer");
    }
    return out;
}

// Sums the payee's paychecks (gross) and totals (net) from January 1 up to the given date. The
// settlement with the id `except` is left out; ofStored passes 0, so a stored settlement counts
// itself in.
nlohmann::json SettlementStatement::yearToDateOf(RecordStore &store, const ListContext &context,
    const std::string &tenant, const nlohmann::json &payee, const std::string &date, std::int64_t except)
{
    // The year of the settlement's day on the company's calendar.
    const std::string day = TimeZone::dayOf(date, context.codec.zone());
    // Without a full date there is no year to sum; the null tells pdf to print no year-to-date
    // rows.
    if (day.size() < 10)
        return nullptr;
    ListRequest request;
    request.fields = { "id", "driverId", "type", "carrierId", "UserID", "paycheck", "total" };
    request.skipCount = true;
    // For a settlement of 2024-03-15 the range runs from 2024-01-01 to 2024-03-15. Ending at the
    // settlement's own day keeps later settlements out when an older statement is drawn again.
    request.search
        = { { "date", { { "$gte", day.substr(0, 4) + "-01-01" }, { "$lte", day.substr(0, 10) } } } };
    const ListScope settlements { &store.kinds().get("settlements"), tenant, {}, 0 };
    double gross = 0, net = 0;
    for (const auto &s : queryRows(store, settlements, request, context)) {
        if (number(s, "id") == except)
            continue;
        // The payee is matched by the first id it has: driver, then carrier, then staff user; one
        // with none of them matches nothing. An owner's settlement carries the same driverId as
        // the driver's, so both must also agree on being of type Owner or not, or the two would be
        // added together.
        const bool same = number(payee, "driverId") ? number(s, "driverId") == number(payee, "driverId")
                && (text(s, "type") == "Owner") == (text(payee, "type") == "Owner")
            : number(payee, "carrierId")
            ? number(s, "carrierId") == number(payee, "carrierId")
            : number(payee, "UserID") && number(s, "UserID") == number(payee, "UserID");
        if (!same)
            continue;
        gross += real(s, "paycheck", 0);
        net += real(s, "total", 0);
    }
    // Summing binary fractions leaves traces such as 0.30000000000000004 for 0.1 + 0.2; rounding
    // to cents removes them from the figures.
    return { { "gross", std::round(gross * 100) / 100 }, { "net", std::round(net * 100) / 100 } };
}

std::string SettlementStatement::truckUnit(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t truckId)
{
    // A toll or leg without a truck, like one whose truck cannot be read, shows an empty cell.
    if (!truckId)
        return {};
    const auto truck = store.read({ &store.kinds().get("trucks"), tenant, {}, 0 }, truckId, context);
    return truck ? text(*truck, "unitNumber") : std::string();
}

// The discount and amount come from FuelAmount, which applies the settlement's terms to the
// purchase; they are not copied from the transaction's own discount, amount or total. That is why
// ofStored fetches those fields although this method does not read them by name.
nlohmann::json SettlementStatement::fuelCardRow(const nlohmann::json &r, const FuelAmount &fuel)
{
    const FuelAmount::Charged charged = fuel.charged(r);
    std::string place = text(r, "locationName");
    for (const char *key : { "city", "state" })
        if (!text(r, key).empty())
            place += (place.empty() ? "" : ", ") + text(r, key);
    return { { "date", text(r, "transactionDate") }, { "card", text(r, "cardNumber") },
        { "invoice", text(r, "invoice") }, { "place", place }, { "item", text(r, "item") },
        { "quantity", real(r, "quantity", 0) }, { "discount", charged.discount },
        { "amount", charged.total } };
}

nlohmann::json SettlementStatement::expressCodeRow(const nlohmann::json &r)
{
    const double used = real(r, "amountUsed", 0), fee = real(r, "fee", 0);
    // The total is worked out here and not stored: 200 used with a fee of 3.50 gives 203.50.
    return { { "date", text(r, "issuedDate") }, { "refNumber", text(r, "refNumber") },
        { "code", text(r, "code") }, { "comments", text(r, "comments") }, { "amountUsed", used },
        { "fee", fee }, { "total", used + fee } };
}

// A toll holds only a truck id, so the caller looks up the unit number and passes it in.
nlohmann::json SettlementStatement::tollRow(const nlohmann::json &r, const std::string &truck)
{
    return { { "date", text(r, "transactionDate") }, { "truck", truck }, { "plaza", text(r, "plaza") },
        { "location", text(r, "location") }, { "amount", real(r, "amount", 0) } };
}

nlohmann::json SettlementStatement::recipientOf(
    RecordStore &store, const ListContext &context, const std::string &tenant, const nlohmann::json &s)
{
    const auto person = [&](const char *path, const char *key) -> std::optional<nlohmann::json> {
        const std::int64_t other = number(s, key);
        return other ? store.read(ListScope { &store.kinds().get(path), tenant, {}, 0 }, other, context)
                     : std::nullopt;
    };
    // The vendor is chosen only if it has an address to write to; otherwise the search goes on to
    // the payee itself. Driver, carrier and staff user are returned even with an empty e-mail, so
    // that notMailed can still name them.
    if (const auto vendor = person("vendors", "vendorId"); vendor && !text(*vendor, "email").empty())
        return { { "email", text(*vendor, "email") }, { "name", text(*vendor, "name") } };
    if (const auto driver = person("drivers", "driverId"))
        return { { "email", text(*driver, "email") },
            { "name", text(*driver, "firstName") + " " + text(*driver, "lastName") } };
    if (const auto carrier = person("carriers", "carrierId"))
        return { { "email", text(*carrier, "email") }, { "name", text(*carrier, "name") } };
    if (const auto user = person("users", "UserID")) {
        // A staff user's personal address is preferred to the one on the account.
        const std::string personal = text(*user, "personalEmail");
        return { { "email", personal.empty() ? text(*user, "email") : personal },
            { "name", text(*user, "name") } };
    }
    // No payee record could be read: the empty object has neither address nor name.
    return nlohmann::json::object();
}

// The sentence for a settlement whose recipient has no address. If recipientOf found nobody, it
// ends "is known for its payee."
std::string SettlementStatement::notMailed(std::int64_t id, const nlohmann::json &recipient)
{
    const std::string name = text(recipient, "name");
    return "Settlement " + std::to_string(id) + " was not mailed: no e-mail address is known for "
        + (name.empty() ? std::string("its payee") : name) + ".";
}

// Fills a statement from a stored settlement: first who is paid and by which company, then the
// preferences, the period and the figures, then the items by kind of payee, and last the note on a
// carried balance. Items are found by the settlement number they carry, not from a list in the
// settlement.
SettlementStatement SettlementStatement::ofStored(RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t id, const nlohmann::json &s)
{
    SettlementStatement out;
    out.zone = context.codec.zone();
    const auto top = [&](const char *path) { return ListScope { &store.kinds().get(path), tenant, {}, 0 }; };
    const auto read = [&](const char *path, std::int64_t key) {
        return key ? store.read(top(path), key, context) : std::nullopt;
    };
    const std::int64_t driverId = number(s, "driverId"), carrierId = number(s, "carrierId"),
                       userId = number(s, "UserID");
    // An owner's settlement is also stored under a driverId; only its type tells it from the
    // driver's own.
    const bool owner = driverId && text(s, "type") == "Owner";
    out.payee = driverId ? (owner ? "Owner" : "Driver") : carrierId ? "Carrier" : userId ? "Staff" : "";
    // The name stored with the settlement is the fallback for a payee whose record cannot be read;
    // otherwise the record's present name replaces it. The company name below works the same way.
    std::string name = text(s, "name");
    if (const auto driver = read("drivers", driverId))
        name = statementName(*driver);
    else if (const auto carrier = read("carriers", carrierId))
        name = text(*carrier, "name");
    else if (const auto user = read("users", userId))
        name = text(*user, "name");
    const auto vendor = read("vendors", number(s, "vendorId"));
    const std::string payTo = vendor ? text(*vendor, "name") : std::string();
    std::string company = text(s, "companyName");
    if (const auto invoicing = read("companies", number(s, "invoicingCompanyId")))
        company = text(*invoicing, "name");

    out.payeeName = name;
    out.payTo = payTo;
    out.driverId = driverId;
    out.userId = userId;
    const auto driver = read("drivers", driverId);
    // Must come before addPeriod, which reads hideCutoffDate. Carriers and staff keep the default
    // preferences.
    if (driverId)
        out.preferences = StatementPreferences::of(store.database(), tenant, number(s, "invoicingCompanyId"));
    out.title = "Settlement " + std::to_string(id);
    if (driverId) {
        if (driver)
            out.driverType = text(*driver, "type");
        out.yearToDate = yearToDateOf(store, context, tenant, s, text(s, "date"), 0);
    }
    if (!company.empty())
        out.facts.push_back("Company: " + company);
    out.addPeriod(text(s, "date"), text(s, "cutoffDate"));
    // Each key pdf prints in its Totals section is set here, with 0 for one the settlement lacks.
    for (const char *key : { "paycheck", "driverChargesDeductions", "driverChargesReimbursements",
             "driverChargesEarnings", "fuelCards", "moneyCodes", "tolls", "total" })
        out.figures[key] = real(s, key, 0);

    // The legs are kept as rows under the driver's settlement, so an owner's statement finds them
    // through pairedSettlementId. Its charges, fuel cards, express codes and tolls are looked up
    // under its own id.
    if (driverId) {
        // An owner is paid its share of its driver's movements.
        const std::int64_t moves = owner ? number(s, "pairedSettlementId") : id;
        const double share = real(s, "payValueOwner", 0);
        for (auto &m :
            statementItemsOf(store, context, top("settlement-movements"), "settlementId", moves,
                { "orderId", "movementId", "loadNumber", "type", "status", "truck", "location", "locationEnd",
                    "startDate", "endDate", "distance", "payUnit", "payMethodName", "paycheck" })) {
            const double gross = real(m, "payUnit", 0);
            // Starts from the addresses and trailers, which are read from the current records, and
            // adds the values the settlement kept of the leg. The two sets of keys do not overlap,
            // so the update overwrites nothing.
            nlohmann::json row
                = legDetails(store, context, tenant, number(m, "movementId"), number(m, "orderId"));
            // "type" shows the leg's status, with its type as the fallback, and pdf compares it
            // with "Empty" to hide empty moves. The paycheck is the kept one for a driver; for an
            // owner it is worked out from the leg's gross and the settlement's payValueOwner.
            row.update({ { "orderId", number(m, "orderId") }, { "loadNumber", text(m, "loadNumber") },
                { "payMethod", text(m, "payMethodName") }, { "type", text(m, "status", text(m, "type")) },
                { "truck", text(m, "truck") }, { "origin", text(m, "location") },
                { "destination", text(m, "locationEnd") }, { "startDate", text(m, "startDate") },
                { "endDate", text(m, "endDate") }, { "distance", real(m, "distance", 0) },
                { "payUnit", gross },
                { "paycheck", owner ? SettlementCount::ownerShare(gross, share) : real(m, "paycheck", 0) } });
            out.movements.push_back(std::move(row));
        }
        const ListScope charges { store.kinds().findOwned(store.kinds().get("drivers"), "charges"), tenant,
            "drivers", driverId };
        // The field is spelled settlementID in drivers' and staff users' charges, but settlementId
        // in carrier charges, fuel cards, express codes and tolls. The name passed has to follow
        // the kind, or no rows are matched.
        for (auto &c : statementItemsOf(
                 store, context, charges, "settlementID", id, { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
        const FuelAmount fuel = FuelAmount::ofSettlement(s);
        for (const auto &f :
            statementItemsOf(store, context, top("fuel-card-transactions"), "settlementId", id,
                { "id", "transactionDate", "cardNumber", "invoice", "locationName", "city", "state", "item",
                    "quantity", "amount", "fees", "discount", "total" }))
            out.fuelCards.push_back(fuelCardRow(f, fuel));
        for (const auto &e : statementItemsOf(store, context, top("express-codes"), "settlementId", id,
                 { "issuedDate", "refNumber", "code", "comments", "amountUsed", "fee" }))
            out.expressCodes.push_back(expressCodeRow(e));
        for (const auto &t : statementItemsOf(store, context, top("tolls"), "settlementId", id,
                 { "transactionDate", "truckId", "plaza", "location", "amount" }))
            out.tolls.push_back(tollRow(t, truckUnit(store, context, tenant, number(t, "truckId"))));
    } else if (carrierId) {
        // A carrier's legs are read from the orders' movements themselves, not from
        // settlement-movements, so they show the movement as it is now. A carrier is paid the
        // leg's whole gross, which is why payUnit fills both the gross and the paycheck.
        const ListScope legs { store.kinds().findOwned(store.kinds().get("orders"), "movements"), tenant, {},
            0 };
        for (const auto &m : statementItemsOf(store, context, legs, "carrierSettlementId", id,
                 { "loadNumber", "status", "truckId", "origin", "destination", "dateFrom", "dateTo",
                     "distance", "payUnit" }))
            out.movements.push_back({ { "loadNumber", text(m, "loadNumber") }, { "type", text(m, "status") },
                { "truck", truckUnit(store, context, tenant, number(m, "truckId")) },
                { "origin", text(m, "origin") }, { "destination", text(m, "destination") },
                { "startDate", text(m, "dateFrom") }, { "endDate", text(m, "dateTo") },
                { "distance", real(m, "distance", 0) }, { "payUnit", real(m, "payUnit", 0) },
                { "paycheck", real(m, "payUnit", 0) } });
        for (auto &c : statementItemsOf(store, context, top("carrier-charges"), "settlementId", id,
                 { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
    } else if (userId) {
        // Staff are paid no legs, so charges are their only items, and pdf leaves out the
        // Movements section for them.
        const ListScope charges { store.kinds().findOwned(store.kinds().get("users"), "charges"), tenant,
            "users", userId };
        for (auto &c : statementItemsOf(
                 store, context, charges, "settlementID", id, { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
    }
    // What a correction did to the balance is said beside it.
    const auto corrected = s.find("balanceCorrection");
    // This test also guards the uses of `corrected` below: without the key it is the end iterator
    // and must not be read.
    const bool correction = corrected != s.end() && corrected->is_object();
    const double total = real(s, "total", 0);
    // A negative charge id means the debt was booked as a deduction for the next settlement. With
    // a total of -120.5 the note reads "The negative total of -120.50 is carried to the next
    // settlement as a deduction.", opening with "Corrected, the" if a correction carried it. A
    // correction that withdrew the debt is told only when no such id is left; its amount is
    // negated for the sentence, so 120.5 withdrawn prints as -120.50.
    if (number(s, "negativeDriverChargeId") || number(s, "negativeCarrierChargeId")
        || number(s, "negativeUserChargeId"))
        out.note = std::string(correction && corrected->contains("carried") ? "Corrected, the" : "The")
            + " negative total of " + SettlementStatement::money(total)
            + " is carried to the next settlement as a deduction.";
    else if (correction && corrected->contains("withdrawn"))
        out.note = "Corrected to a total of " + SettlementStatement::money(total) + ", the negative total of "
            + SettlementStatement::money(-real(*corrected, "withdrawn", 0))
            + " it carried is withdrawn from the next settlement.";
    return out;
}

// Gives the day in the zone as month/day/year: 2024-03-05 becomes 03/05/2024. A value that does
// not yield a year-month-day is returned as it stands, so an odd stored date stays visible.
std::string SettlementStatement::date(const std::string &value, const std::string &zone)
{
    const std::string day = TimeZone::dayOf(value, zone);
    if (day.size() < 10 || day[4] != '-' || day[7] != '-')
        return value;
    return day.substr(5, 2) + "/" + day.substr(8, 2) + "/" + day.substr(0, 4);
}

void SettlementStatement::addPeriod(const std::string &settlementDate, const std::string &cutoffDate)
{
    facts.push_back("Settlement date: " + date(settlementDate, zone)
        + (preferences.hideCutoffDate ? std::string() : "    Cutoff date: " + date(cutoffDate, zone)));
}

void SettlementStatement::noteCarriedDebt(double total)
{
    // Half a cent is the limit because money rounds to cents: -0.004 would print as 0.00 and gets
    // no note, while -0.01 does. The wording is in the future tense, for a settlement that is
    // still to be posted.
    if (total < -0.005)
        note = "Posted, the negative total of " + money(total)
            + " will be carried to the next settlement as a deduction.";
}

namespace {
// Digits grouped by thousands: "1234567" -> "1,234,567".
std::string settlementStatementGrouped(const std::string &whole)
{
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits left are a multiple of three; the test on i keeps "123456"
        // from starting with one. Only digits may be passed in, so money adds the sign itself.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return grouped;
}
} // namespace

std::string SettlementStatement::money(double amount)
{
    // Not-a-number and infinity print as 0.00; llround has no defined result for them.
    if (!std::isfinite(amount))
        amount = 0;
    // An amount past the cents a whole number holds (a figure an older
    // write left) is shown in whole dollars as the number reads.
    if (std::fabs(amount) >= 1e15) {
        // The largest double has 309 digits before the point, so the buffer holds any finite
        // amount.
        char digits[400];
        std::snprintf(digits, sizeof digits, "%.0f", std::fabs(amount));
        return (amount < 0 ? "-" : "") + settlementStatementGrouped(digits) + ".00";
    }
    // Rounds to whole cents first and splits afterwards, so the dollars and cents cannot disagree:
    // 1234.5 becomes 123450 and prints as 1,234.50, and 705 cents get a padding zero to print as
    // 7.05. The sign is taken from the rounded cents, so -0.004 prints as 0.00 and not as -0.00.
    const long long cents = std::llround(amount * 100);
    const std::string whole = std::to_string(std::llabs(cents) / 100);
    const long long fraction = std::llabs(cents) % 100;
    return (cents < 0 ? "-" : "") + settlementStatementGrouped(whole) + "." + (fraction < 10 ? "0" : "")
        + std::to_string(fraction);
}

// Draws the statement from its members alone, without reading the store, so a statement read back
// from masked figures prints just what they hold. The order is title, payee, facts, movements,
// charges, the driver's other items, totals, year to date and note.
std::string SettlementStatement::pdf() const
{
    // Landscape: the movements' ten columns stay on one line each.
    DocumentPdf document({ 792, 612, 36 });
    const std::string titled = titleName();
    document.title(title + (titled.empty() ? std::string() : " - " + titled), 16);
    for (const std::string &line : payeeLines())
        document.paragraph(line);
    for (const std::string &fact : facts)
        document.paragraph(fact);
    using Table = DocumentPdf::Table;
    const auto section = [&document](const std::string &heading, Table table, const char *none) {
        // A table holding nothing but its bold total rows has no items, so the "none" text goes in
        // above them. This relies on boldLastRows matching the number of total rows each section
        // adds. The height reserved below counts one row more than the table has, for its header.
        if (table.rows.size() == table.boldLastRows)
            table.rows.insert(table.rows.begin(), std::vector<std::string> { none });
        // A section short enough for a page starts on a new one rather
        // than break (and print its header again) for its last rows.
        document.keepTogether(
            6 + 40 + DocumentPdf::rowHeight(table.fontSize) * double(table.rows.size() + 1));
        document.space(6);
        document.heading(heading);
        document.table(table);
    };
    // The company's preferences apply to drivers and owners only; each test below pairs a switch
    // with this flag, so carriers always get the standard columns.
    const bool ofDriver = payee == "Driver" || payee == "Owner";
    // The legs the statement lists: an empty move only where its company
    // shows them.
    std::vector<nlohmann::json> legs;
    // The count, the column totals and the average per mile are taken from these legs, so a hidden
    // empty move is in none of them. The Totals section prints the settlement's own figures and is
    // not affected by the hiding.
    for (const auto &m : inOrderOf(movements, "startDate"))
        if (!(ofDriver && preferences.hideEmptyMove && text(m, "type") == "Empty"))
            legs.push_back(m);
    if (payee != "Staff") {
        // Each column with what it shows of a leg and of the legs' total.
        struct Column
        {
            const char *title;
            bool right;
            std::function<std::string(const nlohmann::json &)> cell;
            // Already formatted; left empty for columns that are not summed.
            std::string total;
        };
        // One switch hides the gross pay for every driver and owner, the other only where the
        // driver's type is "Company".
        const bool grossHidden = ofDriver
            && (preferences.hideGrossPayAll || (preferences.hideGrossPayCompany && driverType == "Company"));
        std::vector<Column> columns;
        // A column is added whole or not at all. Headers, alignments, cells and totals are later
        // read from this one list, so hiding a column cannot shift the others.
        const auto add
            = [&columns](bool shown, const char *title, bool right,
                  std::function<std::string(const nlohmann::json &)> cell, std::string total = {}) {
                  if (shown)
                      columns.push_back({ title, right, std::move(cell), std::move(total) });
              };
        add(ofDriver && preferences.showOrderId, "Order ID", false, [](const nlohmann::json &m) {
            const std::int64_t order = number(m, "orderId");
            return order ? std::to_string(order) : std::string();
        });
        add(!(ofDriver && preferences.hideLoadNumber), "Load #", false,
            [](const nlohmann::json &m) { return text(m, "loadNumber"); });
        add(true, "Type", false, [](const nlohmann::json &m) { return text(m, "type"); });
        add(!(ofDriver && preferences.hideTractor), "Truck", false,
            [](const nlohmann::json &m) { return text(m, "truck"); });
        // A driver's legs name their locations with their addresses unless
        // the company shows only the cities.
        const bool addresses = ofDriver && !preferences.locationsWithoutAddress;
        const auto place = [addresses](const char *address, const char *city) {
            // Captured by value, because the cell runs after `place` has returned. A leg without a
            // full address, or a payee whose addresses are not shown, gets the city text.
            return [=](const nlohmann::json &m) {
                const std::string full = addresses ? text(m, address) : std::string();
                return full.empty() ? text(m, city) : full;
            };
        };
        add(true, "Origin", false, place("originAddress", "origin"));
        add(true, "Destination", false, place("destinationAddress", "destination"));
        add(ofDriver && preferences.showLoadedTrailer, "Loaded Trailer", false,
            [](const nlohmann::json &m) { return text(m, "loadedTrailer"); });
        add(ofDriver && preferences.showEmptyTrailer, "Empty Trailer", false,
            [](const nlohmann::json &m) { return text(m, "emptyTrailer"); });
        add(true, "Start", false,
            [this](const nlohmann::json &m) { return statementDate(m, "startDate", zone); });
        add(true, "End", false,
            [this](const nlohmann::json &m) { return statementDate(m, "endDate", zone); });
        add(
            !(ofDriver && preferences.hideDistance), "Miles", true,
            [](const nlohmann::json &m) { return statementMiles(real(m, "distance", 0)); },
            statementMiles(statementSum(legs, "distance")));
        add(
            !grossHidden, "Gross Pay", true,
            [](const nlohmann::json &m) { return statementAmount(m, "payUnit"); },
            money(statementSum(legs, "payUnit")));
        // Needs both the reader's right, carried by showsPayMethods, and the company's consent.
        add(ofDriver && showsPayMethods && !preferences.hidePayMethod, "Pay Method", false,
            [](const nlohmann::json &m) { return text(m, "payMethod"); });
        add(
            true, "Paycheck", true, [](const nlohmann::json &m) { return statementAmount(m, "paycheck"); },
            money(statementSum(legs, "paycheck")));
        Table table;
        table.boldLastRows = 1;
        std::vector<std::string> totalRow;
        for (const Column &column : columns) {
            table.headers.push_back(column.title);
            table.rightAligned.push_back(column.right);
            // The first column gives up its own total for the word "Total". Nothing is lost by
            // that: the Type column is always shown and stands before the summed ones, so the
            // first column is always one of text.
            totalRow.push_back(totalRow.empty() ? std::string("Total") : column.total);
        }
        for (const auto &m : legs) {
            std::vector<std::string> row;
            for (const Column &column : columns)
                row.push_back(column.cell(m));
            table.rows.push_back(std::move(row));
        }
        table.rows.push_back(std::move(totalRow));
        section("Movements (" + std::to_string(legs.size()) + ")", std::move(table), "No movements");
    }
    {
        // The 3 stands for the deduction, reimbursement and earnings rows added at the end even
        // when there are no charges; section needs the two to match.
        Table table { { "Date", "Type", "Description", "Amount" }, {}, { false, false, false, true }, 3 };
        double deductions = 0, reimbursements = 0, earnings = 0;
        for (const auto &c : inOrderOf(charges, "date")) {
            // A charge of any type other than Reimbursement or Earnings, an empty one included, is
            // added to the deductions.
            const std::string type = text(c, "type");
            (type == "Reimbursement"     ? reimbursements
                    : type == "Earnings" ? earnings
                                         : deductions)
                += real(c, "rate", 0);
            table.rows.push_back(
                { statementDate(c, "date", zone), type, text(c, "description"), statementAmount(c, "rate") });
        }
        table.rows.push_back({ "Deductions", "", "", money(deductions) });
        table.rows.push_back({ "Reimbursements", "", "", money(reimbursements) });
        table.rows.push_back({ "Earnings", "", "", money(earnings) });
        section("Charges (" + std::to_string(charges.size()) + ")", std::move(table), "No charges");
    }
    if (payee == "Driver" || payee == "Owner") {
        // Each purchase's discount only where its company shows them.
        const bool discounts = preferences.showFuelDiscount;
        Table fuel { { "Date", "Card", "Invoice", "Location", "Item", "Quantity" }, {},
            { false, false, false, false, false, true }, 1 };
        // The same switch is tested for the header, for each row and for the total row; the three
        // must stay together, or the amounts would slip under the wrong heading.
        if (discounts) {
            fuel.headers.push_back("Discount");
            fuel.rightAligned.push_back(true);
        }
        fuel.headers.push_back("Amount");
        fuel.rightAligned.push_back(true);
        for (const auto &f : inOrderOf(fuelCards, "date")) {
            std::vector<std::string> row { statementDate(f, "date", zone), text(f, "card"),
                text(f, "invoice"), text(f, "place"), text(f, "item"),
                statementMiles(real(f, "quantity", 0)) };
            if (discounts)
                row.push_back(statementAmount(f, "discount"));
            row.push_back(statementAmount(f, "amount"));
            fuel.rows.push_back(std::move(row));
        }
        // Six cells for the six fixed columns; the quantity is left blank rather than summed.
        std::vector<std::string> fuelTotal { "Total", "", "", "", "", "" };
        if (discounts)
            fuelTotal.push_back(money(statementSum(fuelCards, "discount")));
        fuelTotal.push_back(money(statementSum(fuelCards, "amount")));
        fuel.rows.push_back(std::move(fuelTotal));
        section("Fuel Cards (" + std::to_string(fuelCards.size()) + ")", std::move(fuel),
            "No fuel-card transactions");

        // An express code's comments only where its company shows them.
        const bool comments = preferences.showExpressCodeComments;
        Table codes { { "Issued", "Ref #", "Code" }, {}, { false, false, false }, 1 };
        if (comments) {
            codes.headers.push_back("Comments");
            codes.rightAligned.push_back(false);
        }
        // The order of these headings has to match the keys amountUsed, fee and total in the two
        // loops below.
        for (const char *heading : { "Amount Used", "Fee", "Total" }) {
            codes.headers.push_back(heading);
            codes.rightAligned.push_back(true);
        }
        for (const auto &e : inOrderOf(expressCodes, "date")) {
            std::vector<std::string> row { statementDate(e, "date", zone), text(e, "refNumber"),
                text(e, "code") };
            if (comments)
                row.push_back(text(e, "comments"));
            for (const char *key : { "amountUsed", "fee", "total" })
                row.push_back(statementAmount(e, key));
            codes.rows.push_back(std::move(row));
        }
        std::vector<std::string> codesTotal { "Total", "", "" };
        if (comments)
            codesTotal.push_back("");
        for (const char *key : { "amountUsed", "fee", "total" })
            codesTotal.push_back(money(statementSum(expressCodes, key)));
        codes.rows.push_back(std::move(codesTotal));
        section("Express Codes (" + std::to_string(expressCodes.size()) + ")", std::move(codes),
            "No express codes");

        Table paid { { "Date", "Truck", "Plaza", "Location", "Amount" }, {},
            { false, false, false, false, true }, 1 };
        for (const auto &t : inOrderOf(tolls, "date"))
            paid.rows.push_back({ statementDate(t, "date", zone), text(t, "truck"), text(t, "plaza"),
                text(t, "location"), statementAmount(t, "amount") });
        paid.rows.push_back({ "Total", "", "", "", money(statementSum(tolls, "amount")) });
        section("Tolls (" + std::to_string(tolls.size()) + ")", std::move(paid), "No tolls");
    }
    Table summary { { "", "Amount" }, {}, { false, true }, 1 };
    // A figure that is missing prints as 0.00, so the summary keeps its rows whatever the figures
    // hold.
    const auto figure = [&](const char *label, const char *key) {
        summary.rows.push_back({ label, statementAmount(figures, key) });
    };
    figure("Paycheck", "paycheck");
    figure("Reimbursements", "driverChargesReimbursements");
    figure("Earnings", "driverChargesEarnings");
    figure("Deductions", "driverChargesDeductions");
    if (payee == "Driver" || payee == "Owner") {
        figure("Fuel cards", "fuelCards");
        figure("Express codes", "moneyCodes");
        figure("Tolls", "tolls");
    }
    figure("Total", "total");
    // Beneath the totals, in a table of their own: the payee's year to date
    // and the average revenue per mile of the legs, for who runs a truck of
    // his own.
    Table year { { "", "Amount" }, {}, { false, true }, 0 };
    if (ofDriver && yearToDate.is_object()) {
        if (!preferences.hideYearToDateGross)
            year.rows.push_back({ "Year to Date Gross", statementAmount(yearToDate, "gross") });
        if (!preferences.hideYearToDateNet)
            year.rows.push_back({ "Year to Date Net", statementAmount(yearToDate, "net") });
    }
    // Miles must exceed half of the last decimal place shown, which rules out a division by zero
    // and a distance that prints as 0.000. A gross of 2,500 over 1,000 miles gives 2.50.
    const double miles = statementSum(legs, "distance");
    if (ofDriver && preferences.showArpm
        && (payee == "Owner" || driverType == "Owner" || driverType == "Lease") && miles > 0.0005)
        year.rows.push_back({ "ARpM", money(statementSum(legs, "payUnit") / miles) });
    section("Totals", std::move(summary), "");
    if (!year.rows.empty()) {
        // The average is added last, so it is the first row only when neither year-to-date row is
        // shown, and the heading then names it instead.
        const std::string heading = year.rows.front()[0] == "ARpM" ? "Revenue per Mile" : "Year to Date";
        section(heading, std::move(year), "");
    }
    if (!note.empty()) {
        document.space(6);
        document.paragraph(note, DocumentPdf::Font::Bold);
    }
    return document.finish();
}

} // namespace localserver
