/*
 * Turns the JSON content of a load into a PDF and gets the same JSON back out of it. writePdf()
 * prints the content as a table and hands PdfExport::write() one extra line, the marker followed
 * by the dumped content; read() looks for that marker at the start of a line and parses what
 * follows up to the line's end. The two must therefore agree on the marker and on the closing line
 * break. samples() builds contents of the shape writePdf() takes from the small helpers at the
 * top.
 */
#include "orders/RateConfirmation.h"

#include "exports/ExportTable.h"

namespace localserver {
namespace {

// The arguments are all plain text in a fixed order, so two swapped ones still compile: date from
// comes before date to, and the stop number is last.
nlohmann::json rateConfirmationStop(const char *type, const char *name, const char *address, const char *city,
    const char *state, const char *zip, const char *dateFrom, const char *dateTo, const char *number)
{
    return { { "type", type }, { "name", name }, { "address", address }, { "city", city }, { "state", state },
        { "zip", zip }, { "country", "USA" }, { "phone", "" }, { "dateFrom", dateFrom }, { "dateTo", dateTo },
        { "stopNumber", number } };
}

// Just the load number, the bill-to and the stops vary between loads. The pickup number is
// derived: "RC-7001" gives "PU-RC-7001".
nlohmann::json rateConfirmationLoad(
    const std::string &loadNumber, const nlohmann::json &billTo, nlohmann::json stops)
{
    return { { "loadNumber", loadNumber }, { "puNumber", "PU-" + loadNumber }, { "rate", 2450.0 },
        { "cargoValue", 48000.0 }, { "loadedMiles", 162.0 }, { "commodity", "Steel coils" },
        { "equipmentType", "VZ" }, { "weight", 42000 }, { "pallets", 18 }, { "pieces", "36 coils" },
        { "temperatureMin", "" }, { "temperatureMax", "" }, { "billTo", billTo },
        { "stops", std::move(stops) } };
}

// Built during static initialization, so samples() must not be called from another source file's
// static initializers.
const nlohmann::json obrien = { { "name", "O'Brien Hauling" }, { "mcNumber", "123456" },
    { "dotNumber", "2233445" }, { "email", "dispatch@obrienhauling.example.com" },
    { "phone", "312-555-0101" }, { "address", "12 Canal St" }, { "city", "Chicago" }, { "state", "IL" },
    { "zip", "60606" }, { "country", "USA" } };

// Builds a new array on each call, so a sample may edit its stops without touching another's.
// samples() relies on the Chicago stop being at index 0.
nlohmann::json knownStops()
{
    return nlohmann::json::array(
        { rateConfirmationStop("Pickup", "Chicago Cross-Dock", "2200 S Halsted St", "Chicago", "IL", "60608",
              "2026-03-02T08:00:00Z", "2026-03-02T10:00:00Z", "A1"),
            rateConfirmationStop("Pickup", "Peoria Grain Terminal", "1 Riverfront Dr", "Peoria", "IL",
                "61602", "2026-03-02T14:00:00Z", "2026-03-02T15:00:00Z", "B2"),
            rateConfirmationStop("Delivery", "Houston Steel Yard", "9 Foundry Way", "Houston", "TX", "77002",
                "2026-03-04T09:00:00Z", "2026-03-04T12:00:00Z", "D7") });
}

} // namespace

bool RateConfirmation::isPdf(const std::string &bytes)
{
    // rfind() from position 0 can match at the very start alone, so the rest of the bytes is not
    // searched. Empty or shorter input gives false.
    return bytes.rfind("%PDF-", 0) == 0;
}

// Missing members print as "" or 0, but a member of another type, null included, makes value()
// throw. Text that is not valid UTF-8 makes dump() throw.
std::string RateConfirmation::writePdf(const nlohmann::json &content)
{
    ExportTable table;
    table.title = "Rate Confirmation " + content.value("loadNumber", std::string());
    table.headers = { "Stop", "Name", "Address", "City", "State", "ZIP", "From", "To", "Number" };
    for (const auto &s : content.value("stops", nlohmann::json::array()))
        table.rows.push_back({ s.value("type", ""), s.value("name", ""), s.value("address", ""),
            s.value("city", ""), s.value("state", ""), s.value("zip", ""), s.value("dateFrom", ""),
            s.value("dateTo", ""), s.value("stopNumber", "") });
    // The bill-to and the rate follow the stops as rows under the same nine headers, so they carry
    // their labels in their own cells and must stay nine cells wide.
    const nlohmann::json billTo = content.value("billTo", nlohmann::json::object());
    table.rows.push_back(
        { "Bill to", billTo.value("name", ""), billTo.value("address", ""), billTo.value("city", ""),
            billTo.value("state", ""), billTo.value("zip", ""), "MC", billTo.value("mcNumber", ""), "" });
    // The default 0 makes weight and pallets whole numbers in the table; the block keeps them as
    // given.
    table.rows.push_back({ "Rate", content.value("rate", 0.0), "Commodity", content.value("commodity", ""),
        "Weight", content.value("weight", 0), "Pallets", content.value("pallets", 0),
        content.value("pieces", "") });
    // dump() escapes line breaks: the block stays one comment line.
    return PdfExport::write(table, std::string(marker) + content.dump() + "\n");
}

std::optional<nlohmann::json> RateConfirmation::read(const std::string &pdf)
{
    // The leading line break ties the marker to a line start, so the same words inside a line do
    // not match. The first match is the one used.
    const std::size_t at = pdf.find(std::string("\n") + marker);
    if (at == std::string::npos)
        return std::nullopt;
    // `at` is the position of the line break, hence the 1. The marker has 26 characters: a break
    // at 100 puts the JSON at 127.
    const std::size_t start = at + 1 + std::char_traits<char>::length(marker);
    // A block whose line has no end counts as cut off and is not parsed.
    const std::size_t end = pdf.find('\n', start);
    if (end == std::string::npos)
        return std::nullopt;
    // With exceptions off, broken JSON comes back as a discarded value, which is no object.
    // contains() has to come before block["stops"], which would add a null member to a block
    // without one. Nothing but "stops" is checked, so a caller must allow for other members
    // missing or of another type.
    nlohmann::json block = nlohmann::json::parse(pdf.substr(start, end - start), nullptr, false);
    if (!block.is_object() || !block.contains("stops") || !block["stops"].is_array())
        return std::nullopt;
    return block;
}

std::vector<RateConfirmation::Sample> RateConfirmation::samples(const std::string &usedLoadNumber)
{
    std::vector<Sample> list;
    list.push_back({ "rc-known-locations.pdf", "every stop at a stored location",
        rateConfirmationLoad("RC-7001", obrien, knownStops()) });

    // A copy of the known stops in which the first address alone differs; its city and zip stay
    // the same.
    nlohmann::json nearStops = knownStops();
    nearStops[0]["address"] = "2200 South Halsted Street"; // stored as "2200 S Halsted St"
    list.push_back({ "rc-near-address.pdf", "one address that nearly matches a stored location",
        rateConfirmationLoad("RC-7002", obrien, nearStops) });

    // Neither the name nor the MC number may belong to a stored customer, since either one is
    // enough for a match.
    const nlohmann::json newCustomer = { { "name", "Lakeshore Freight Brokers" }, { "mcNumber", "987650" },
        { "dotNumber", "3100200" }, { "email", "loads@lakeshore.example.com" }, { "phone", "414-555-0150" },
        { "address", "77 Harbor Dr" }, { "city", "Milwaukee" }, { "state", "WI" }, { "zip", "53202" },
        { "country", "USA" } };
    nlohmann::json newCustomerLoad = rateConfirmationLoad("RC-7003", newCustomer, knownStops());
    // The one sample that names a gross pay, and it differs from the rate of 2450, so the two
    // cannot be mistaken for each other.
    newCustomerLoad["grossPay"] = 1900.0;
    list.push_back(
        { "rc-new-customer.pdf", "a bill-to customer the company does not have", newCustomerLoad });

    // The number goes in as the caller gives it; nothing here looks up whether an order has it.
    list.push_back({ "rc-used-load-number.pdf", "a load number another order has",
        rateConfirmationLoad(usedLoadNumber, obrien, knownStops()) });
    return list;
}

} // namespace localserver
