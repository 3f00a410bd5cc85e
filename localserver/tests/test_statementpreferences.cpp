#include "PdfText.h"
#include "RecordTest.h"

#include <sstream>

namespace localserver::test {
namespace {

// A driver's statement as Preferences -> Accounting of Northwind Freight
// Lines says to print it, read back from the PDF: each switch of the
// settlements group, off and on, on the preview of a pay run and on a
// stored settlement's statement, for a company driver and for an owner
// operator. Demo records: the drivers of Northwind Freight Lines by their
// type (a company driver, an owner operator with stored settlements) and
// their stored settlements.
class StatementPreferences : public RecordTest
{
protected:
    void setting(const std::string &name, bool on)
    {
        const Reply saved = send("POST", "preferences/bulk",
            nlohmann::json::array({ { { "key", { { "name", name }, { "companyId", company() } } },
                { "value", on ? "1" : "0" } } }));
        ASSERT_EQ(saved.status, 200) << saved.body;
    }

    // A driver of `type` of the company with a stored settlement of the
    // payee's own (a driver's, or the owner's for an owner operator).
    struct Payee
    {
        std::int64_t driver = 0;
        std::int64_t settlement = 0;
        std::string payMethod; // the name the statement prints
        bool owner = false;
        std::string name; // the driver's
        std::vector<std::string> addresses; // of every location that has one
    };
    Payee payeeOf(const std::string &type)
    {
        Payee payee;
        const Reply drivers
            = get("drivers/list", { { "fields", "id,type,payMethod,payToOwnerId,firstName,lastName" }, { "limit", "1000" } });
        const Reply settlements = get(
            "settlements/list", { { "fields", "id,driverId,type,invoicingCompanyId" }, { "limit", "0" } });
        for (const auto &driver : drivers.json["items"]) {
            if (driver.value("type", std::string()) != type)
                continue;
            const std::int64_t id = driver["id"].get<std::int64_t>();
            const bool owner = type == "Owner";
            for (const auto &s : settlements.json["items"]) {
                const nlohmann::json of = s.value("driverId", nlohmann::json());
                const bool his = (of.is_number() && of.get<std::int64_t>() == id)
                    || (of.is_string() && of.get<std::string>() == std::to_string(id));
                if (his && (s.value("type", std::string()) == "Owner") == owner
                    && s.value("invoicingCompanyId", nlohmann::json()) == company()) {
                    payee = { id, s["id"].get<std::int64_t>(), methodName(driver.value("payMethod", "")),
                        owner,
                        textOf(driver, "firstName") + " " + textOf(driver, "lastName"),
                        {} };
                    const Reply locations
                        = get("locations/list", { { "fields", "id,address" }, { "limit", "0" } });
                    for (const auto &l : locations.json["items"])
                        if (!textOf(l, "address").empty())
                            payee.addresses.push_back(textOf(l, "address"));
                    return payee;
                }
            }
        }
        return payee;
    }
    static std::string textOf(const nlohmann::json &row, const char *key)
    {
        return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
    }
    static std::string methodName(const std::string &key)
    {
        return key == "Miles"          ? "Total Miles"
            : key == "LoadedMiles"     ? "Loaded Miles"
            : key == "FlatSalary"      ? "Flat Salary"
            : key == "MovementFlat"    ? "Movement Flat Rate"
            : key == "GuaranteedMiles" ? "Guaranteed Miles"
                                       : key;
    }

    std::string previewOf(const Payee &payee)
    {
        const Reply pdf = send("POST", "settlements/preview?type=0",
            { { "driverId", payee.driver }, { "invoicingCompanyId", company() }, { "isOwner", payee.owner },
                { "cutoffDate", "2099-12-31" }, { "settlementDate", "2027-01-02" } });
        EXPECT_EQ(pdf.status, 200) << pdf.body;
        return pdfText(pdf.body);
    }
    std::string statementOf(const Payee &payee)
    {
        const Reply pdf = get("settlements/" + std::to_string(payee.settlement) + "/file");
        EXPECT_EQ(pdf.status, 200) << pdf.body;
        return pdfText(pdf.body);
    }
};

// Where a switch shows: in the header of the movements (or express
// codes) table, or anywhere on the paper.
enum class Where { MovementsHeader, CodesHeader, FuelHeader, Paper, Addresses };

bool shows(const std::string &text, Where where, const std::string &what)
{
    if (where == Where::Paper)
        return flatText(text).find(what) != std::string::npos;
    if (where == Where::Addresses) {
        // Any location's street address: `what` holds them, one a line.
        std::istringstream each(what);
        const std::string flat = flatText(text);
        for (std::string address; std::getline(each, address);)
            if (flat.find(address) != std::string::npos)
                return true;
        return false;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool header = where == Where::MovementsHeader
            ? line.find("Origin") != std::string::npos && line.find("Destination") != std::string::npos
            : where == Where::FuelHeader
            ? line.find("Card") != std::string::npos && line.find("Quantity") != std::string::npos
            : line.find("Ref #") != std::string::npos && line.find("Amount Used") != std::string::npos;
        if (header)
            return line.find(what) != std::string::npos;
    }
    ADD_FAILURE() << "no table header in\n" << text;
    return false;
}

struct Case
{
    const char *setting;
    const char *payeeType; // "Company" or "Owner"
    Where where;
    const char *text; // nullptr: the payee's pay method; "<driver>": his name
    bool whenOff;
    bool whenOn;
    // Only the preview shows it: the demo's stored settlements hold no fuel row.
    bool previewOnly = false;
};

// clang-format off
const Case statementCases[] = {
    { "SettlementsHideRate",            "Company", Where::MovementsHeader, "Pay Method", true,  false },
    { "SettlementsHideRate",            "Company", Where::Paper,           nullptr,      true,  false },
    { "SettlementsHideYearToDateGross", "Company", Where::Paper, "Year to Date Gross", true,  false },
    { "SettlementsHideYearToDateNet",   "Owner",   Where::Paper, "Year to Date Net",   true,  false },
    { "SettlementsShowArpm",            "Owner",   Where::Paper, "ARpM",               false, true },
    { "SettlementsShowArpm",            "Company", Where::Paper, "ARpM",               false, false },
    { "SettlementsHideGrossPayAll",     "Owner",   Where::MovementsHeader, "Gross Pay", true, false },
    { "SettlementsHideGrossPayAll",     "Company", Where::MovementsHeader, "Gross Pay", true, false },
    { "SettlementsHideGrossPay",        "Company", Where::MovementsHeader, "Gross Pay", true, false },
    { "SettlementsHideGrossPay",        "Owner",   Where::MovementsHeader, "Gross Pay", true, true },
    { "SettlementsHideTractor",         "Company", Where::MovementsHeader, "Truck",     true, false },
    { "SettlementsHideLoadNumber",      "Company", Where::MovementsHeader, "Load #",    true, false },
    { "SettlementsHideDistance",        "Owner",   Where::MovementsHeader, "Miles",     true, false },
    { "SettlementsShowOrderId",         "Company", Where::MovementsHeader, "Order ID",  false, true },
    { "SettlementsHideCutoffDate",      "Company", Where::Paper,           "Cutoff date", true, false },
    { "SettlementsExpressCodeComments", "Company", Where::CodesHeader,     "Comments",  false, true },
    { "SettlementsShowLoadedTrailer",   "Company", Where::MovementsHeader, "Loaded Trailer", false, true },
    { "SettlementsShowLoadedTrailer",   "Owner",   Where::MovementsHeader, "Loaded Trailer", false, true },
    { "SettlementsShowEmptyTrailer",    "Company", Where::MovementsHeader, "Empty Trailer",  false, true },
    { "SettlementsLocWithoutAddr",      "Company", Where::Addresses,       "",          true, false },
    { "SettlementsLocWithoutAddr",      "Owner",   Where::Addresses,       "",          true, false },
    { "SettlementsShowDriverName",      "Owner",   Where::Paper,           "<driver>",  false, true },
    { "SettlementsShowDriverName",      "Company", Where::Paper,           "<driver>",  true,  true },
    { "SettlementsShowFuelDiscount",    "Company", Where::FuelHeader,      "Discount",  false, true },
    // Maria Lopez's NW-FC-1001: 77.98 with a fee of 1.50, less her own
    // discount of 1.00 (her "$ per gallon"), which the company's switch
    // leaves to her.
    { "SettlementsNotIncludeFuelFees",  "Company", Where::Paper,           "78.48",    true,  false, true },
    { "SettlementsNotIncludeFuelFees",  "Company", Where::Paper,           "76.98",    false, true,  true },
    { "SettlementsFuelWithoutDiscount", "Company", Where::Paper,           "78.48",    true,  true,  true },
    { "SettlementsFuelWithoutDiscount", "Company", Where::Paper,           "79.48",    false, false, true },
};
// clang-format on

// Every switch off, then on, as its text says, on the preview and on the
// stored statement alike.
TEST_F(StatementPreferences, EachSwitchDoesWhatItsTextSays)
{
    // The demo shows ARpM at Freight Lines: every case starts from off.
    for (const Case &c : statementCases)
        setting(c.setting, false);
    for (const Case &c : statementCases) {
        const Payee payee = payeeOf(c.payeeType);
        ASSERT_TRUE(payee.driver && payee.settlement) << c.payeeType;
        std::string what = !c.text ? payee.payMethod : std::string(c.text) == "<driver>" ? payee.name : c.text;
        if (c.where == Where::Addresses)
            for (const std::string &address : payee.addresses)
                what += address + "\n";
        ASSERT_FALSE(what.empty()) << c.setting;
        for (const bool on : { false, true }) {
            setting(c.setting, on);
            const bool expected = on ? c.whenOn : c.whenOff;
            const std::string preview = previewOf(payee);
            EXPECT_EQ(shows(preview, c.where, what), expected)
                << c.setting << (on ? " on" : " off") << ", " << c.payeeType << " preview: " << what << "\n"
                << preview;
            if (c.previewOnly)
                continue;
            const std::string stored = statementOf(payee);
            EXPECT_EQ(shows(stored, c.where, what), expected)
                << c.setting << (on ? " on" : " off") << ", " << c.payeeType << " settlement "
                << payee.settlement << ": " << what << "\n"
                << stored;
        }
        setting(c.setting, false);
    }
}

} // namespace
} // namespace localserver::test
