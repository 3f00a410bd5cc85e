#include "demo/DemoDriverRecords.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <cctype>

namespace localserver {
namespace {

class Records : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The rules a highlighting preset carries of its own.
    void presetRules(std::int64_t set, const nlohmann::json &rules)
    {
        Database &db = store().database();
        auto guard = db.lock();
        auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
        read.bindAll(tenant());
        if (!read.step())
            return;
        nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
        if (!settings.is_object())
            return;
        settings["highlightSetRules"][std::to_string(set)] = rules;
        db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1").bindAll(tenant(), settings.dump()).run();
    }
};

bool isSsn(const std::string &text)
{
    if (text.size() != 11)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((i == 3 || i == 6) ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// The drivers' pages save as they open: a phone, a country the form takes
// ("USA") and an SSN of the form 000-00-0000 where the lists left other text.
void saveableDrivers(Records &r)
{
    int n = 0;
    for (const std::int64_t id : r.all("drivers")) {
        const nlohmann::json driver = r.read("drivers", id);
        nlohmann::json fixes = nlohmann::json::object();
        ++n;
        const nlohmann::json phone = driver.value("phone", nlohmann::json());
        if (!phone.is_string() || phone.get<std::string>().empty())
            fixes["phone"] = "+1312555" + std::to_string(4000 + n);
        if (driver.value("country", nlohmann::json()) == "US")
            fixes["country"] = "USA";
        const nlohmann::json ssn = driver.value("ssn", nlohmann::json());
        if (ssn.is_string() && !ssn.get<std::string>().empty() && !isSsn(ssn.get<std::string>()))
            fixes["ssn"] = "100-20-" + std::to_string(3000 + n).substr(0, 4);
        if (!fixes.empty())
            r.updateFound("drivers", id, fixes);
    }
}

void records(Records &r)
{
    saveableDrivers(r);

    const std::int64_t maria = r.find("drivers", "lastName", "Lopez");
    const std::int64_t samuel = r.find("drivers", "lastName", "Reed");

    // Presets of highlighting and notifications; reefers follow the night watch.
    const std::int64_t nightWatch = r.add("highlight-sets", { { "name", "Night watch" } });
    r.add("highlight-sets", { { "name", "Reefer alerts" } });
    // The night watch warns earlier of plates and inspections running out.
    r.presetRules(nightWatch,
        nlohmann::json::array(
            { { { "name", "TruckExpirationDays" }, { "warnValue", 14 }, { "earlyWarnValue", 45 },
                  { "warnColor", "#c62828" }, { "earlyWarnColor", "#fb8c00" }, { "failColor", "#b71c1c" },
                  { "active", true }, { "notification", true }, { "notifyUserTypes", "1,4" } },
                { { "name", "TruckAiDays" }, { "warnValue", 20 }, { "earlyWarnValue", 40 },
                    { "warnColor", "#ad1457" }, { "earlyWarnColor", "#ffb300" }, { "failColor", "#880e4f" },
                    { "active", true }, { "notification", false }, { "notifyUserTypes", "" } } }));
    r.updateFound("truck-groups", r.find("truck-groups", "name", "Reefers"),
        { { "highlightSetId", std::to_string(nightWatch) } });
    r.updateFound("truck-groups", r.find("truck-groups", "name", "Dry vans"), { { "color", "#6d4c41" } });

    // Truck 101 reports through Samsara. It stands at the Chicago Cross-Dock
    // where Maria delivered NW-1010 five days ago (her last movement ended
    // there at 09:30 Chicago time) and picks up NW-1001 there tomorrow: its
    // position is that place's, reported when it arrived; Maria is off duty
    // with her clocks rested, her week's cycle less the NW-1010 trip (its
    // three hours' empty run from Chicago to Peoria and its load back).
    const std::int64_t truck = r.find("trucks", "unitNumber", "101");
    // (Its coordinates are the dock's, once the dock has them: DemoLocations.cpp.)
    const std::int64_t dock = r.find("locations", "name", "Chicago Cross-Dock");
    r.updateFound("trucks", truck,
        { { "eldProviderName", "Samsara" }, { "eldId", "sam-101" }, { "locationFullAddress", nullptr },
            { "locationId", dock ? nlohmann::json(dock) : nlohmann::json() },
            { "locationDate", r.day(-5) + "T15:30:00Z" } });
    r.updateFound("drivers", maria, { { "eldId", "sam-maria-lopez" } });
    r.add("eld-hos-clocks",
        { { "truckId", truck }, { "status", "Off Duty" }, { "driveTime", 11 * 3600 },
            { "shiftTime", 14 * 3600 }, { "cycleTime", 61 * 3600 + 30 * 60 }, { "breakTime", 8 * 3600 } });

    // Truck 103 reports through the company's "Demo ELD" account: its
    // dispatcher opens the provider's portal at the truck from the planning
    // window. Tom Becker is on duty, part of his day's hours used.
    const std::int64_t truck103 = r.find("trucks", "unitNumber", "103");
    r.updateFound("trucks", truck103, { { "eldProviderName", "ELD" }, { "eldId", "deld-103" } });
    r.updateFound("drivers", r.find("drivers", "lastName", "Becker"), { { "eldId", "deld-tom-becker" } });
    r.add("eld-hos-clocks",
        { { "truckId", truck103 }, { "status", "On Duty" }, { "driveTime", 7 * 3600 + 30 * 60 },
            { "shiftTime", 9 * 3600 }, { "cycleTime", 52 * 3600 }, { "breakTime", 4 * 3600 } });

    r.updateFound("drivers", samuel, { { "advance", false } });

    // Maria's express codes: EC-7102 is paid by her newer settlement.
    for (int n = 1; n <= 2; ++n)
        r.add("express-codes",
            { { "driverId", maria }, { "code", "EC-" + std::to_string(7100 + n) },
                { "refNumber", "REF-" + std::to_string(n) }, { "issuedDate", r.day(n == 1 ? -3 : -27) },
                { "originalAmount", 150.0 * n }, { "total", 150.0 * n } });

    // Maria's newer settlement is paid to a vendor with an e-mail address;
    // the older one was e-mailed already.
    const std::int64_t vendor = r.add("vendors",
        { { "name", "Lopez Hauling Services" }, { "email", "payables@lopezhauling.example.com" },
            { "taxId", "36-4418851" }, { "address", "3140 S Kedzie Ave" }, { "city", "Chicago" },
            { "state", "IL" }, { "zip", "60623" }, { "country", "USA" } });
    std::vector<std::int64_t> hers;
    for (const std::int64_t settlement : r.all("settlements")) {
        const nlohmann::json driver = r.read("settlements", settlement).value("driverId", nlohmann::json());
        if ((driver.is_number_integer() && driver.get<std::int64_t>() == maria)
            || (driver.is_string() && driver.get<std::string>() == std::to_string(maria)))
            hers.push_back(settlement);
    }
    if (hers.size() >= 2) {
        // The first made is the week just past.
        r.updateFound("settlements", hers.front(), { { "vendorId", std::to_string(vendor) } });
        r.updateFound("settlements", hers.back(), { { "emailSentDate", r.day(-27) + "T15:30:00.000Z" } });
    }

    // Records no driver holds yet, for the driver page's pickers.
    for (int n = 1; n <= 2; ++n) {
        r.add("fuel-card-transactions",
            { { "cardNumber", "70830500" + std::to_string(4400 + n) },
                { "transactionDate", r.day(-n) + "T08:15:00.000Z" },
                { "invoice", "FT-90" + std::to_string(n) }, { "locationName", "Pilot Travel Center" },
                { "item", "ULSD" }, { "retailUnitPrice", 3.75 }, { "yourUnitPrice", 3.75 },
                { "quantity", 110 * n }, { "amount", 412.5 * n }, { "fees", 0 }, { "discount", 0 },
                { "total", 412.5 * n } });
        // Posted by the agency the next day, on a transponder the company
        // has not given to anyone.
        r.add("tolls",
            { { "transactionDate", r.day(-n) + "T11:40:00.000Z" },
                { "postDate", r.day(1 - n) + "T00:00:00.000Z" },
                { "transponder", "TR-55" + std::to_string(n) },
                { "plaza", "Skyway Plaza " + std::to_string(30 + n) }, { "location", "I-90 Skyway" },
                { "facilityAgency", "Chicago Skyway" }, { "amount", 9.25 * n } });
        r.add("inspections",
            { { "reportNumber", "IL-INSP-" + std::to_string(8800 + n) }, { "date", r.day(-10 * n) },
                { "state", "IL" }, { "status", "Open" } });
    }
}

} // namespace

bool DemoDriverRecords::seed(RecordStore &store, CompanyContext &companies, FileStore &)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-driver-page'").step())
        return false;
    Records north(store, companies, "northwind");
    store.transaction([&] {
        records(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-driver-page', '1')");
    });
    return true;
}

} // namespace localserver
