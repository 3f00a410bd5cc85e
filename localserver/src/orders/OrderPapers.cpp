/*
 * Builds three printable papers of an order as PDF documents: the rate confirmation for the
 * carrier, the bill of lading and the customer's invoice. Each paper starts from the order's JSON,
 * reads the company, carrier, customer and stops it points to from the record store, takes the
 * company's own wording and addresses from its settings, and lays it all out on one DocumentPdf,
 * whose finish() gives the returned string. The helpers at the top turn loosely typed JSON members
 * into text, with an empty string standing for a missing value, so the papers can pick the first
 * text that holds something. Instants stored in UTC go through wallTime() to be printed in the
 * tenant's time zone.
 */
#include "orders/OrderPapers.h"

#include "database/Database.h"
#include "exports/DocumentPdf.h"
#include "exports/PdfImage.h"
#include "orders/OrderChargeTypes.h"
#include "orders/OrderJson.h"
#include "preferences/CompanyPictures.h"
#include "preferences/CompanySetting.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <cmath>
#include <cstdio>

namespace localserver {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reads a member as text whatever JSON type it is stored in. A missing or null member, a boolean,
// an array or an object all give an empty string, which the callers take as nothing to print.
std::string orderPapersText(const nlohmann::json &record, const char *member)
{
    if (!record.is_object())
        return {};
    const auto it = record.find(member);
    if (it == record.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer() || it->is_number_unsigned())
        return it->dump();
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // A whole number kept as a float prints without its decimals: 42000.0 reads "42000", where
        // dump() would give "42000.0", while 12.5 goes on to dump() and stays "12.5". The bound
        // keeps the cast well inside the 64-bit range.
        if (value == std::floor(value) && std::fabs(value) < 1e15)
            return std::to_string(static_cast<std::int64_t>(value));
        return it->dump();
    }
    return {};
}

// Reads a member as a number, whether it is stored as one or as text. Whatever cannot be read
// gives 0, so a caller cannot tell a missing value from a stored zero; the papers test for more
// than 0 before they print a weight or a pallet count.
double orderPapersNumber(const nlohmann::json &record, const char *member)
{
    const auto it = record.is_object() ? record.find(member) : record.end();
    if (it == record.end())
        return 0;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        // stod reads the number at the start of the text, so "12.5 lb" gives 12.5. It throws on
        // text without a leading number, the empty string included, and that becomes 0 instead of
        // stopping the whole paper.
        try {
            return std::stod(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// The first of the texts that is not empty.
std::string orderPapersFirst(std::initializer_list<std::string> texts)
{
    for (const std::string &t : texts)
        if (!t.empty())
            return t;
    return {};
}

// "46,000".
std::string orderPapersGrouped(std::int64_t value)
{
    // The sign is written apart, so that the count of digits below is not thrown off by it.
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    if (value < 0)
        grouped += '-';
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes where the digits still to come are a multiple of three: for 46000 that is
        // at position 2, with 3 left, giving "46,000". The test for at > 0 keeps 460000 from
        // starting with a comma.
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

// "Chicago, IL 60608".
std::string orderPapersCityLine(const std::string &city, const std::string &state, const std::string &zip)
{
    std::string line = city;
    // Each separator is written only when something stands before it, so a missing city gives "IL
    // 60608" and not ", IL 60608".
    if (!state.empty())
        line += (line.empty() ? "" : ", ") + state;
    if (!zip.empty())
        line += (line.empty() ? "" : " ") + zip;
    return line;
}

// A key in words: "AdditionalStops" reads "Additional Stops".
std::string orderPapersWords(const std::string &key)
{
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const bool upper = key[i] >= 'A' && key[i] <= 'Z';
        const bool lowerBefore = i > 0 && key[i - 1] >= 'a' && key[i - 1] <= 'z';
        const bool lowerAfter = i + 1 < key.size() && key[i + 1] >= 'a' && key[i + 1] <= 'z';
        const bool upperBefore = i > 0 && key[i - 1] >= 'A' && key[i - 1] <= 'Z';
        // A capital starts a word after a small letter, or when it ends a run of capitals and a
        // small letter follows. So "LTLFreight" reads "LTL Freight": the F gets the space, and the
        // T and second L inside the run do not.
        if (upper && (lowerBefore || (upperBefore && lowerAfter)))
            out += ' ';
        out += key[i];
    }
    return out;
}

// The printed name of an equipment code. The match is exact, capitals included, and a code that is
// not in the table prints as it stands, so a new code still shows on the papers before it has a
// name here.
std::string orderPapersEquipment(const std::string &code)
{
    static const std::pair<const char *, const char *> names[] = { { "V", "Van" }, { "DV", "Dry Van" },
        { "VZ", "Van HazMat" }, { "R", "Reefer" }, { "RZ", "Reefer HazMat" }, { "F", "Flatbed" },
        { "FZ", "Flatbed HazMat" }, { "SD", "Step Deck" }, { "HB", "Hopper Bottom" }, { "PO", "Power Only" },
        { "LB", "Lowboy" }, { "TS", "Tanker Steel" }, { "CR", "Container Refrigerated" } };
    for (const auto &[key, name] : names)
        if (code == key)
            return name;
    return code;
}

// "Net60" reads "Net 60" and gives 60 days.
int orderPapersTermDays(const std::string &terms)
{
    int days = 0;
    bool any = false;
    for (const char c : terms)
        if (c >= '0' && c <= '9') {
            days = days * 10 + (c - '0');
            any = true;
        }
    // -1 says that the terms hold no number at all, which differs from "Net0" with its 0 days.
    // invoice() uses the negative value to turn to the stored due date.
    return any ? days : -1;
}

// Payment terms as the customer reads them. "None" and missing terms print nothing, and
// "DueOnReceipt" needs its own phrase because it holds no digit for the loop below to split at.
std::string orderPapersTerms(const std::string &terms)
{
    if (terms.empty() || terms == "None")
        return {};
    if (terms == "DueOnReceipt")
        return "Due on receipt";
    std::string out;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // Only the first digit of a run gets the space: in "Net60" the 6 follows a letter and the
        // 0 follows a digit, which gives "Net 60".
        if (i > 0 && terms[i] >= '0' && terms[i] <= '9' && !(terms[i - 1] >= '0' && terms[i - 1] <= '9'))
            out += ' ';
        out += terms[i];
    }
    return out;
}

// The blocks of a party: its name, address and contact lines.
std::vector<std::string> orderPapersParty(const nlohmann::json &record, const std::string &name)
{
    std::vector<std::string> lines = { name.empty() ? orderPapersText(record, "name") : name,
        orderPapersText(record, "address"),
        orderPapersCityLine(orderPapersText(record, "city"), orderPapersText(record, "state"),
            orderPapersText(record, "zip")) };
    // The phone is looked for under two member names, since a record may keep it under either one.
    const std::string phone = orderPapersFirst({ orderPapersText(record, "phoneNumber"), orderPapersText(record, "phone") });
    if (!phone.empty())
        lines.push_back("Phone: " + phone);
    return lines;
}

// Whom an order's freight is billed to: its bill-to customer, at the
// customer's billing address when it keeps one of its own, with the
// e-mail address the bills go to.
std::vector<std::string> orderPapersBillTo(const nlohmann::json &customer, const nlohmann::json &order)
{
    // The billing address counts only when it is switched on and has a street. The one flag then
    // decides street, city, state and ZIP together, so that the two addresses are never mixed on
    // one bill.
    const bool billing
        = customer.value("billingActive", false) && !orderPapersText(customer, "billingAddress").empty();
    // The name the order itself carries is the last resort: it still names the payer when the
    // customer record could not be read and arrives here as an empty object.
    std::vector<std::string> lines
        = { orderPapersFirst({ orderPapersText(customer, "companyName"), orderPapersText(customer, "name"),
                orderPapersText(order, "billTo") }),
              billing ? orderPapersText(customer, "billingAddress") : orderPapersText(customer, "address"),
              billing ? orderPapersCityLine(orderPapersText(customer, "billingCity"),
                  orderPapersText(customer, "billingState"), orderPapersText(customer, "billingZip"))
                      : orderPapersCityLine(orderPapersText(customer, "city"),
                          orderPapersText(customer, "state"), orderPapersText(customer, "zip")) };
    // The billing e-mail is considered only together with the billing address; when it is empty,
    // the customer's general address takes its place.
    if (const std::string email = orderPapersFirst(
            { billing ? orderPapersText(customer, "billingEmail") : "", orderPapersText(customer, "email") });
        !email.empty())
        lines.push_back("E-mail: " + email);
    return lines;
}

} // namespace

// An amount in dollars as text, with grouped thousands and two decimals: 1234.5 reads "$1,234.50".
std::string OrderPapers::money(double amount)
{
    // The amount is rounded to whole cents before it is split, so that a carry reaches the
    // dollars: 1234.999 becomes 123500 cents and prints "$1,235.00". Working on the absolute value
    // keeps both the division and the remainder positive.
    const auto cents = static_cast<std::int64_t>(std::llround(std::fabs(amount) * 100));
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02d", int(cents % 100));
    // The minus sign is left out when nothing remains after rounding, so -0.004 prints "$0.00" and
    // not "-$0.00".
    return std::string(amount < 0 && cents ? "-" : "") + "$" + orderPapersGrouped(cents / 100) + fraction;
}

// Reads one record of a kind by the id found in another record. A missing id, an unknown kind and
// a record that is not there all come back as an empty object, so a paper is still made with those
// parts blank.
nlohmann::json OrderPapers::record(const std::string &tenantId, const char *kind, const nlohmann::json &id)
{
    const std::int64_t key = orderjson::idOf(id);
    const RecordKind *found = m_store.kinds().find(kind);
    if (!key || !found)
        return nlohmann::json::object();
    const auto values = m_companies.of(tenantId);
    const auto read = m_store.read({ found, tenantId, {}, 0 }, key, values.list());
    // The fallback must be an object and not null: orderPapersBillTo() calls value() on the
    // customer, and in nlohmann::json that throws on anything that is not an object.
    return read ? *read : nlohmann::json::object();
}

// A setting that is not set and one that is stored empty read the same here, so the papers need
// only test for an empty string to fall back to the profile.
std::string OrderPapers::setting(const std::string &tenantId, const char *name, std::int64_t companyId)
{
    // The invoicing company's own value, else the whole company's.
    return companySetting(m_store.database(), tenantId, name, companyId).value_or(std::string());
}

void OrderPapers::logo(DocumentPdf &pdf, const std::string &tenantId, std::int64_t companyId)
{
    // A picture that cannot be read leaves the paper without it.
    if (const auto picture = CompanyPictures::read(m_store.database(), tenantId, companyId, "company-logo"))
        if (const auto image = PdfImage::fromFile(picture->bytes))
            pdf.image(*image, 200, 64);
}

// Turns a stored UTC time into the tenant's wall clock, as "MM/DD/YYYY HH:MM" or the date alone. A
// value that is not a string gives an empty text, which the papers read as no time known.
std::string OrderPapers::wallTime(const std::string &tenantId, const nlohmann::json &utc, bool withTime)
{
    if (!utc.is_string())
        return {};
    const std::string text = utc.get<std::string>();
    const auto ms = datetime::parseDateTime(text, 0);
    // Text that does not parse as a date is passed on unchanged, so the reader still sees what was
    // entered. Callers can therefore not count on the MM/DD/YYYY form.
    if (!ms)
        return text;
    const std::int64_t seconds = *ms / 1000;
    // The offset is asked for at the moment being printed, not for the present, so a date in July
    // and one in January each get the offset in force on that day.
    const std::int64_t wall
        = seconds + std::int64_t(TimeZone::offsetMinutes(m_companies.timeZone(tenantId), seconds)) * 60;
    // C++ division rounds toward zero, so a time before 1970 with a remainder must go back one day
    // more. For a wall time of -3600 the quotient is 0 and days becomes -1; rest is then 82800,
    // which is 23:00 on the day before.
    const std::int64_t days = wall / 86400 - (wall % 86400 < 0 ? 1 : 0);
    const std::int64_t rest = wall - days * 86400;
    // The pieces below are cut from YYYY-MM-DD by position: "2024-03-09" prints as "03/09/2024".
    const std::string iso = datetime::civilFromDays(days);
    char out[40];
    if (withTime)
        std::snprintf(out, sizeof out, "%s/%s/%s %02d:%02d", iso.substr(5, 2).c_str(), iso.substr(8, 2).c_str(),
            iso.substr(0, 4).c_str(), int(rest / 3600), int(rest / 60 % 60));
    else
        std::snprintf(out, sizeof out, "%s/%s/%s", iso.substr(5, 2).c_str(), iso.substr(8, 2).c_str(),
            iso.substr(0, 4).c_str());
    return out;
}

// The current date where the tenant is, not in UTC: at 02:00 UTC a tenant five hours behind still
// gets the day before. The clock counts seconds, while the formatter is given milliseconds.
std::string OrderPapers::today(const std::string &tenantId)
{
    return wallTime(tenantId, datetime::formatUtc(m_companies.clock().nowSeconds() * 1000), false);
}

// Reads the order's stops with their locations and times ready to print. The request names no
// sort, so the rows keep the order the query gives them, and billOfLading() depends on that order
// when it picks the shipper and the consignee.
std::vector<OrderPapers::Stop> OrderPapers::stopsOf(const ListScope &orders, const nlohmann::json &order)
{
    const RecordKind *stopKind = m_store.kinds().findOwned(*orders.kind, "stops");
    std::vector<Stop> stops;
    if (!stopKind)
        return stops;
    ListRequest request;
    request.fields = { "type", "locationId", "scheduledDateFrom", "scheduledDateTo", "stopNumber", "comments" };
    request.skipCount = true;
    const auto values = m_companies.of(orders.tenantId);
    // The order must have an "id" member here: on a const json object, operator[] does not add a
    // missing key, and reading one that is absent is undefined.
    const auto rows = queryRows(m_store, { stopKind, orders.tenantId, "orders", orderjson::idOf(order["id"]) },
        request, values.list());
    for (const auto &row : rows) {
        Stop stop;
        const std::string type = orderPapersText(row, "type");
        // The type is searched for the word rather than compared, so a longer type that contains
        // "Pickup" counts as a pickup too. Every other stop has pickup false, also when it is no
        // delivery, and then its type is printed in words.
        stop.pickup = type.find("Pickup") != std::string::npos;
        stop.type = stop.pickup ? "Pickup" : type.find("Delivery") != std::string::npos ? "Delivery" : orderPapersWords(type);
        // This is one read of the store for each stop. A stop without a location gets an empty
        // object, and its name and address print blank.
        stop.location = record(orders.tenantId, "locations", row.value("locationId", nlohmann::json()));
        stop.from = wallTime(orders.tenantId, row.value("scheduledDateFrom", nlohmann::json()));
        stop.to = wallTime(orders.tenantId, row.value("scheduledDateTo", nlohmann::json()));
        stop.comments = orderPapersText(row, "comments");
        stops.push_back(std::move(stop));
    }
    // The reference numbers the shipper and the consignee know the load by.
    const std::string pickupNumber = orderPapersText(order, "pickupNumber");
    const std::string deliveryNumber = orderPapersText(order, "deliveryNumber");
    // The numbers belong to the order and not to a stop, so two pickups show the same number, and
    // each stop that is not a pickup shows the delivery number.
    for (Stop &stop : stops)
        stop.number = stop.pickup ? pickupNumber : deliveryNumber;
    return stops;
}

// The paper that the carrier signs, stating the trip and its pay. Settings whose names start with
// RC come before the company's profile wherever both can supply a value.
std::string OrderPapers::rateConfirmation(const ListScope &orders, const nlohmann::json &order)
{
    const std::string &tenant = orders.tenantId;
    const std::int64_t companyId = orderjson::idOf(order.value("invoicingCompanyId", nlohmann::json()));
    const nlohmann::json company = record(tenant, "companies", order.value("invoicingCompanyId", nlohmann::json()));
    const nlohmann::json carrier = record(tenant, "carriers", order.value("carrierId", nlohmann::json()));
    auto rc = [&](const char *name) { return setting(tenant, name, companyId); };

    DocumentPdf pdf;
    logo(pdf, tenant, companyId);
    pdf.title("Rate Confirmation");
    pdf.fields({ { "Order", orderPapersText(order, "orderNumber") }, { "Date", today(tenant) },
        { "Load #", orderPapersText(order, "loadNumber") }, { "BOL #", orderPapersText(order, "bol") } });

    // The sender is the mailing address of the RC preferences; the company's
    // profile only when they hold none. The address is taken whole from one
    // of the two, never a street of one with the ZIP of the other.
    const bool rcAddress = !rc("RCCompanyAddress").empty() || !rc("RCCity").empty();
    // Only the address is tied to one source. The name is chosen on its own, so RCCompanyName also
    // heads the profile's address when the preferences hold no address.
    std::vector<std::string> broker = rcAddress
        ? std::vector<std::string> { orderPapersFirst({ rc("RCCompanyName"), orderPapersText(company, "companyName"),
                                         orderPapersText(company, "name") }),
              rc("RCCompanyAddress"), orderPapersCityLine(rc("RCCity"), rc("RCState"), rc("RCZip")) }
        : orderPapersParty(company, orderPapersFirst({ rc("RCCompanyName"), orderPapersText(company, "companyName"), orderPapersText(company, "name") }));
    // With the profile's address, orderPapersParty() has already added the profile's phone. The
    // test for rcAddress keeps a second phone line from appearing below it.
    if (rcAddress && !rc("RCPhoneNumber").empty())
        broker.push_back("Phone: " + rc("RCPhoneNumber"));
    if (const std::string fax = rc("RCFaxNumber"); !fax.empty())
        broker.push_back("Fax: " + fax);
    broker.push_back(orderPapersFirst({ rc("RCEmail"), orderPapersText(company, "email") }).empty()
            ? std::string()
            : "E-mail: " + orderPapersFirst({ rc("RCEmail"), orderPapersText(company, "email") }));
    if (!orderPapersText(company, "mcNumber").empty())
        broker.push_back("MC " + orderPapersText(company, "mcNumber"));

    // The name on the order comes last, and is what remains when the carrier's record cannot be
    // read or has no name.
    std::vector<std::string> carrierLines = orderPapersParty(carrier, orderPapersFirst({ orderPapersText(carrier, "legalName"), orderPapersText(carrier, "name"), orderPapersText(order, "carrierName") }));
    if (!orderPapersText(carrier, "mcNumber").empty())
        carrierLines.push_back("MC " + orderPapersText(carrier, "mcNumber"));
    if (!orderPapersText(carrier, "usdot").empty())
        carrierLines.push_back("USDOT " + orderPapersText(carrier, "usdot"));
    if (!orderPapersText(carrier, "email").empty())
        carrierLines.push_back("E-mail: " + orderPapersText(carrier, "email"));

    const std::string driver = orderPapersFirst({ orderPapersText(order, "carrierDriver"), orderPapersText(order, "driverName") });
    const std::string driverPhone = orderPapersText(order, "carrierDriverPhone");
    // The driver, truck and trailer entered for the carrier go before the order's other ones. A
    // label is written only when there is a value for it, so that no bare "Truck: " is printed.
    pdf.blocks({ { "Broker", broker }, { "Carrier", carrierLines },
        { "Dispatch and equipment",
            { orderPapersText(order, "carrierDispatch").empty() ? "" : "Dispatcher: " + orderPapersText(order, "carrierDispatch"),
                driver.empty() ? "" : "Driver: " + driver + (driverPhone.empty() ? "" : ", " + driverPhone),
                orderPapersFirst({ orderPapersText(order, "carrierTruck"), orderPapersText(order, "truckUnitNumber") }).empty()
                    ? ""
                    : "Truck: " + orderPapersFirst({ orderPapersText(order, "carrierTruck"), orderPapersText(order, "truckUnitNumber") }),
                orderPapersFirst({ orderPapersText(order, "carrierTrailer"), orderPapersText(order, "orderTrailer") }).empty()
                    ? ""
                    : "Trailer: " + orderPapersFirst({ orderPapersText(order, "carrierTrailer"), orderPapersText(order, "orderTrailer") }) } } });

    pdf.heading("Stops");
    DocumentPdf::Table stops;
    stops.headers = { "#", "Stop", "Name and address", "Phone", "From", "To", "Reference #" };
    int n = 0;
    // The rows are numbered by their place in the printed list, 1, 2, 3, and not by the stored
    // stop number, so the column has no gaps.
    for (const Stop &s : stopsOf(orders, order)) {
        std::string where = orderPapersText(s.location, "name");
        // The cell is built from lines, and an empty one is skipped with its line break, so a
        // location without a street does not leave a gap above its city.
        for (const std::string &line : { orderPapersText(s.location, "address"),
                 orderPapersCityLine(orderPapersText(s.location, "city"), orderPapersText(s.location, "state"),
                     orderPapersText(s.location, "zip")) })
            if (!line.empty())
                where += "\n" + line;
        if (!s.comments.empty())
            where += "\n" + s.comments;
        stops.rows.push_back({ std::to_string(++n), s.type, where,
            orderPapersFirst({ orderPapersText(s.location, "phoneNumber"), orderPapersText(s.location, "phone") }), s.from, s.to, s.number });
    }
    pdf.table(stops);

    pdf.heading("Freight");
    // The weight is rounded to a whole number so that it can be grouped: 41999.6 prints "42,000
    // lb". A missing weight reads as 0 and leaves the field empty instead of claiming "0 lb".
    const std::int64_t weight = std::llround(orderPapersNumber(order, "weight"));
    pdf.fields({ { "Equipment", orderPapersEquipment(orderPapersText(order, "equipmentType")) },
        { "Commodity", orderPapersText(order, "commodity") },
        { "Weight", weight > 0 ? orderPapersGrouped(weight) + " lb" : std::string() },
        { "Pieces", orderPapersText(order, "pieces") },
        { "Pallets", orderPapersNumber(order, "pallets") > 0 ? orderPapersText(order, "pallets") : std::string() },
        { "HazMat", orderPapersText(order, "hazMatType") },
        { "Temperature", orderPapersText(order, "temperatureMin").empty() && orderPapersText(order, "temperatureMax").empty()
                ? std::string()
                : orderPapersText(order, "temperatureMin") + " to " + orderPapersText(order, "temperatureMax") + " F" },
        { "Seal", orderPapersText(order, "seal") } });

    // The carrier is paid its own pay on the order: the line haul and the
    // charges paid to it, never what the customer is billed.
    pdf.heading("Carrier pay");
    DocumentPdf::Table pay;
    pay.headers = { "Description", "Amount" };
    pay.rightAligned = { false, true };
    // This must stay payUnit: the order's rate is what invoice() bills the customer, and printing
    // it here would show the carrier the customer's price.
    const double lineHaul = orderPapersNumber(order, "payUnit");
    pay.rows.push_back({ "Line haul", money(lineHaul) });
    pay.rows.push_back({ "Total carrier pay", money(lineHaul) });
    pay.boldLastRows = 1;
    pdf.table(pay);

    // The heading is tied to its text, here and for the terms below, so a company that has set
    // neither gets no empty section.
    if (const std::string instructions = rc("RCInstructions"); !instructions.empty()) {
        pdf.heading("Instructions");
        pdf.paragraph(instructions);
    }
    if (const std::string terms = rc("RCAgreement"); !terms.empty()) {
        pdf.heading("Terms");
        pdf.paragraph(terms);
    }
    pdf.signatures({ "Carrier signature, printed name and date", "Broker signature and date" });
    return pdf.finish();
}

// The paper that travels with the freight. It prints the issue date it is given, and the tenant's
// current date when that one is empty or cannot be parsed.
std::string OrderPapers::billOfLading(
    const ListScope &orders, const nlohmann::json &order, const std::string &issuedOn)
{
    const std::string &tenant = orders.tenantId;
    const std::int64_t companyId = orderjson::idOf(order.value("invoicingCompanyId", nlohmann::json()));
    const nlohmann::json company = record(tenant, "companies", order.value("invoicingCompanyId", nlohmann::json()));
    const std::vector<Stop> stops = stopsOf(orders, order);
    // Both point into the stops list above, which therefore has to stay alive and unchanged until
    // the parties are printed. Either one stays null when the order has no such stop.
    const Stop *shipper = nullptr;
    const Stop *consignee = nullptr;
    for (const Stop &s : stops) {
        // The first pickup is the shipper and the last stop that is not a pickup is the consignee:
        // pickups A and B followed by deliveries C and D give A and D. The second test has no
        // check for null, so that later stops replace earlier ones.
        if (s.pickup && !shipper)
            shipper = &s;
        if (!s.pickup)
            consignee = &s;
    }

    DocumentPdf pdf;
    logo(pdf, tenant, companyId);
    pdf.title("Bill of Lading");
    // The issue date is a plain calendar day, so its parts are only rearranged and it does not go
    // through wallTime(). Taken as midnight UTC, it would move to the day before for a tenant west
    // of Greenwich.
    const auto issued = datetime::parseDate(issuedOn);
    const std::string date = issued
        ? issued->substr(5, 2) + "/" + issued->substr(8, 2) + "/" + issued->substr(0, 4)
        : today(tenant);
    pdf.fields({ { "BOL #", orderPapersText(order, "bol") }, { "Date", date },
        { "Order", orderPapersText(order, "orderNumber") },
        { "Load #", orderPapersText(order, "loadNumber") },
        { "Pickup #", orderPapersText(order, "pickupNumber") },
        { "Delivery #", orderPapersText(order, "deliveryNumber") },
        { "Seal #", orderPapersText(order, "seal") } });

    // A missing stop gives a single empty line, so the Shipper and Consignee blocks are both
    // passed on even when the order has no stops yet.
    auto partyOf = [](const Stop *s) {
        if (!s)
            return std::vector<std::string> { "" };
        std::vector<std::string> lines = orderPapersParty(s->location, {});
        if (!s->from.empty())
            lines.push_back(s->from + (s->to.empty() ? "" : " - " + s->to));
        return lines;
    };
    // The bill of lading comes from the invoicing company at its BOL
    // address: the BOL preferences' address when they hold one, else the
    // profile's, whole from one of the two.
    auto bol = [&](const char *name) { return setting(tenant, name, companyId); };
    const bool bolAddress = !bol("BolMailingAddress").empty() || !bol("BolMailingCity").empty();
    // The parameter named setting hides the member function of that name inside this lambda; the
    // call goes through bol, which was defined outside and still reaches the function.
    const auto address = [&](const char *setting, const char *field) {
        return bolAddress ? bol(setting) : orderPapersText(company, field);
    };
    std::vector<std::string> from
        = { orderPapersFirst({ orderPapersText(company, "companyName"), orderPapersText(company, "name") }),
              address("BolMailingAddress", "address"),
              orderPapersCityLine(address("BolMailingCity", "city"), address("BolMailingState", "state"),
                  address("BolMailingZip", "zip")) };
    // Unlike the address, the phone falls back to the profile on its own, even beside a BOL
    // address. The e-mail has no such fallback and is printed only when BolEmail is set.
    if (const std::string phone = orderPapersFirst({ bol("BolPhoneNumber"), orderPapersText(company, "phoneNumber") }); !phone.empty())
        from.push_back("Phone: " + phone);
    if (const std::string email = bol("BolEmail"); !email.empty())
        from.push_back("E-mail: " + email);
    // The freight charges are the order's bill-to customer's to pay.
    const nlohmann::json customer = record(tenant, "customers", order.value("customerId", nlohmann::json()));
    pdf.blocks({ { "From", from }, { "Freight charges bill to", orderPapersBillTo(customer, order) } });
    pdf.blocks({ { "Shipper", partyOf(shipper) }, { "Consignee", partyOf(consignee) } });

    // With two stops, the shipper and the consignee already tell the whole trip. From three on,
    // the stops between them would appear nowhere without this table.
    if (stops.size() > 2) {
        pdf.heading("Stops");
        DocumentPdf::Table table;
        table.headers = { "#", "Stop", "Name and address", "From", "To" };
        int n = 0;
        for (const Stop &s : stops)
            table.rows.push_back({ std::to_string(++n), s.type,
                orderPapersText(s.location, "name") + "\n" + orderPapersText(s.location, "address") + "\n"
                    + orderPapersCityLine(orderPapersText(s.location, "city"), orderPapersText(s.location, "state"),
                        orderPapersText(s.location, "zip")),
                s.from, s.to });
        pdf.table(table);
    }

    pdf.heading("Freight");
    DocumentPdf::Table freight;
    freight.headers = { "Commodity", "Pieces", "Pallets", "Weight", "HazMat" };
    freight.rightAligned = { false, true, true, true, false };
    const std::int64_t weight = std::llround(orderPapersNumber(order, "weight"));
    // An order without a hazmat type says "No" in its column instead of leaving the cell blank, so
    // the paper makes an explicit statement either way.
    freight.rows.push_back({ orderPapersText(order, "commodity"), orderPapersText(order, "pieces"),
        orderPapersNumber(order, "pallets") > 0 ? orderPapersText(order, "pallets") : std::string(),
        weight > 0 ? orderPapersGrouped(weight) + " lb" : std::string(),
        orderPapersFirst({ orderPapersText(order, "hazMatType"), std::string("No") }) });
    pdf.table(freight);
    const std::string equipment = orderPapersText(order, "equipmentType");
    // Refrigerated equipment is any code that starts with R, such as R and RZ, and also CR, which
    // starts with another letter and has to be named.
    const bool reefer = !equipment.empty() && (equipment[0] == 'R' || equipment == "CR");
    const std::string low = orderPapersText(order, "temperatureMin");
    const std::string high = orderPapersText(order, "temperatureMax");
    // Refrigerated freight always gets a temperature entry: "as agreed" when the order has no
    // limits, else a range such as "34 to 38 F". Other equipment shows one only when a limit was
    // entered.
    pdf.fields({ { "Equipment", orderPapersEquipment(equipment) },
        { "Temperature", reefer || !low.empty() || !high.empty()
                ? (low.empty() && high.empty() ? std::string("as agreed") : low + " to " + high + " F")
                : std::string() } });

    pdf.heading("Carrier");
    const std::string carrierName = orderPapersText(order, "carrierName");
    // When the order names no carrier, the invoicing company is shown as hauling the load itself.
    // The MC number turns on the same test of carrierName, so that the name and the number belong
    // to the same company, and the carrier's record is read only when it is needed.
    pdf.fields({ { "Carrier", orderPapersFirst({ carrierName, orderPapersFirst({ orderPapersText(company, "companyName"), orderPapersText(company, "name") }) }) },
        { "MC #", carrierName.empty() ? orderPapersText(company, "mcNumber") : orderPapersText(record(tenant, "carriers", order.value("carrierId", nlohmann::json())), "mcNumber") },
        { "Driver", orderPapersFirst({ orderPapersText(order, "carrierDriver"), orderPapersText(order, "driverName") }) },
        { "Truck", orderPapersFirst({ orderPapersText(order, "carrierTruck"), orderPapersText(order, "truckUnitNumber") }) },
        { "Trailer", orderPapersFirst({ orderPapersText(order, "carrierTrailer"), orderPapersText(order, "orderTrailer") }) } });

    pdf.paragraph("Received, subject to the classifications and tariffs in effect on the date of issue of this "
                  "Bill of Lading, the property described above in apparent good order, except as noted.",
        DocumentPdf::Font::Regular, 8);
    pdf.signatures({ "Shipper signature and date", "Carrier (driver) signature and date",
        "Consignee signature and date" });
    return pdf.finish();
}

// The customer's bill. The invoice date is settled first because the due date is counted from it,
// and the total is summed while the charge lines are written, so the lines and the total come from
// one pass.
std::string OrderPapers::invoice(const ListScope &orders, const nlohmann::json &order)
{
    const std::string &tenant = orders.tenantId;
    const std::int64_t companyId = orderjson::idOf(order.value("invoicingCompanyId", nlohmann::json()));
    const nlohmann::json company = record(tenant, "companies", order.value("invoicingCompanyId", nlohmann::json()));
    const nlohmann::json customer = record(tenant, "customers", order.value("customerId", nlohmann::json()));
    auto config = [&](const char *name) { return setting(tenant, name, companyId); };
    // Settings are stored as text: "1" and "true" switch a flag on, and anything else, an unset
    // one included, leaves it off.
    auto flag = [&](const char *name) {
        const std::string value = config(name);
        return value == "1" || value == "true";
    };

    // Dated the day it was billed (the delivery's when the company bills so).
    std::string date = wallTime(tenant, order.value("emailSentDate", nlohmann::json()), false);
    // The delivery date takes over only when the order has one. Otherwise the billing date stands,
    // and an order that was not billed yet ends up with today's date below.
    if (flag("InvoiceUseDeviveryDate") && !wallTime(tenant, order.value("deliveredAt", nlohmann::json()), false).empty())
        date = wallTime(tenant, order.value("deliveredAt", nlohmann::json()), false);
    if (date.empty())
        date = today(tenant);
    const std::string terms = orderPapersText(customer, "paymentTerms");
    // Due the invoice's date plus its terms; a stored due date only where the
    // terms give no days.
    std::string due;
    // "DueOnReceipt" holds no digits and would give -1 like unknown terms, so its 0 days are set
    // by hand and the due date becomes the invoice date.
    const int termDays = terms == "DueOnReceipt" ? 0 : orderPapersTermDays(terms);
    // The stored date is cut by position from YYYY-MM-DD, so "2024-05-31" prints as "05/31/2024".
    // The length test comes first because substr() throws when it starts beyond the end of the
    // text.
    if (const std::string stored = orderPapersText(order, "dueDate"); termDays < 0 && stored.size() >= 10)
        due = stored.substr(5, 2) + "/" + stored.substr(8, 2) + "/" + stored.substr(0, 4);
    else if (const int days = termDays; days >= 0 && date.size() >= 10) {
        // The date is already in its printed form, so its parts are put back into year, month, day
        // order to be counted on. When they do not parse, the due date stays empty.
        const auto parsed = datetime::parseDate(date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2));
        if (parsed) {
            // Counting from noon keeps the calendar day when wallTime() shifts the result into a
            // time zone less than 12 hours from UTC; midnight would slip to the day before in the
            // Americas. With 30 days, 03/09/2024 gives 04/08/2024.
            const auto ms = datetime::parseDateTime(*parsed + "T12:00:00Z", 0);
            if (ms)
                due = wallTime(tenant, datetime::formatUtc(*ms + std::int64_t(days) * 86400000), false);
        }
    }

    DocumentPdf pdf;
    logo(pdf, tenant, companyId);
    // An order without an invoice number of its own is billed under its order number, here and in
    // the fields below, so that the title and the "Invoice #" field agree.
    pdf.title("Invoice " + orderPapersFirst({ orderPapersText(order, "invoiceNumber"), orderPapersText(order, "orderNumber") }));
    std::vector<std::string> from = orderPapersParty(company, orderPapersFirst({ orderPapersText(company, "companyName"), orderPapersText(company, "name") }));
    if (!orderPapersText(company, "email").empty())
        from.push_back("E-mail: " + orderPapersText(company, "email"));
    if (!orderPapersText(company, "mcNumber").empty())
        from.push_back("MC " + orderPapersText(company, "mcNumber"));
    pdf.blocks({ { "From", from }, { "Bill to", orderPapersBillTo(customer, order) } });
    pdf.fields({ { "Invoice #", orderPapersFirst({ orderPapersText(order, "invoiceNumber"), orderPapersText(order, "orderNumber") }) },
        { "Invoice date", date }, { "Terms", orderPapersTerms(terms) }, { "Due date", due },
        { "Order", orderPapersText(order, "orderNumber") }, { "Load #", orderPapersText(order, "loadNumber") },
        { "BOL #", orderPapersText(order, "bol") },
        { "Route", orderPapersText(order, "pickupShortAddr").empty() ? std::string()
                    : orderPapersText(order, "pickupShortAddr") + " to " + orderPapersText(order, "deliveryShortAddr") } });

    pdf.heading("Charges");
    DocumentPdf::Table lines;
    lines.headers = { "Description", "Quantity", "Rate", "Amount" };
    lines.rightAligned = { false, true, true, true };
    // The total starts as the freight rate, which is also the first line, and grows by each charge
    // printed below it.
    double total = orderPapersNumber(order, "rate");
    lines.rows.push_back({ "Freight charges" + std::string(orderPapersText(order, "commodity").empty() ? "" : ": " + orderPapersText(order, "commodity")),
        "1", money(total), money(total) });
    if (const RecordKind *charges = m_store.kinds().findOwned(*orders.kind, "charges")) {
        ListRequest request;
        request.fields = { "type", "description", "rate", "quantity", "customerCharge" };
        request.skipCount = true;
        const auto values = m_companies.of(tenant);
        for (const auto &c : queryRows(m_store, { charges, tenant, "orders", orderjson::idOf(order["id"]) }, request, values.list())) {
            // A charge that is not marked for the customer is left out of both the lines and the
            // total.
            if (!c.value("customerCharge", false))
                continue;
            const double rate = orderPapersNumber(c, "rate");
            const double quantity = orderPapersNumber(c, "quantity");
            // Each amount is rounded to cents before it is added, so that the printed lines sum to
            // the printed total. A rate of 0.125 for a quantity of 3 is 0.375 and prints as $0.38;
            // two such lines add up to $0.76, where unrounded amounts would total $0.75.
            const double amount = std::round(rate * quantity * 100) / 100;
            total += amount;
            std::string what = OrderChargeTypes::nameOf(orderPapersText(c, "type"));
            // A description that only repeats the name of the charge type is dropped, so the line
            // does not say the same thing twice.
            if (const std::string d = orderPapersText(c, "description"); !d.empty() && d != what)
                what += ": " + d;
            lines.rows.push_back({ what, orderPapersText(c, "quantity"), money(rate), money(amount) });
        }
    }
    lines.rows.push_back({ "Total", "", "", money(total) });
    lines.boldLastRows = 1;
    pdf.table(lines);

    // Where to pay: a factored invoice names whom it was assigned to.
    pdf.heading("Payment");
    const bool factored = orderPapersText(order, "billingType") == "Factoring";
    std::string notice;
    // Each kind of billing has its own switch and its own text. With the switch off, or on but
    // with no text stored, the notice stays empty and the standard sentence below is used.
    if (factored && flag("InvoiceNoticeForFactoring"))
        notice = config("InvoiceCompanyNotice");
    else if (!factored && flag("InvoiceNoticeForDirect"))
        notice = config("InvoiceDirectNotice");
    if (notice.empty()) {
        // The standard sentence asks for payment to the invoicing company at its profile address.
        // The street and the city are added only when they are known, each with its own comma, so
        // the sentence stays whole without them.
        notice = "Please remit to " + orderPapersFirst({ orderPapersText(company, "companyName"), orderPapersText(company, "name") });
        const std::string address = orderPapersText(company, "address");
        const std::string city = orderPapersCityLine(orderPapersText(company, "city"), orderPapersText(company, "state"), orderPapersText(company, "zip"));
        if (!address.empty())
            notice += ", " + address;
        if (!city.empty())
            notice += ", " + city;
        notice += ".";
    }
    pdf.paragraph(notice);
    // Either number will do, because the order number is printed as the invoice number when there
    // is no other. With neither, the paper shows no number the customer could write down.
    if (!orderPapersText(order, "invoiceNumber").empty() || !orderPapersText(order, "orderNumber").empty())
        pdf.paragraph("Please write the invoice number on your payment.", DocumentPdf::Font::Regular, 8);
    return pdf.finish();
}

} // namespace localserver
