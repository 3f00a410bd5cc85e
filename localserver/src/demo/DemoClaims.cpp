/*
 * Completes the claims and accidents that earlier demo steps left and adds linked pairs of its
 * own, for two companies. A Claims writer is bound to one company; each company's function first
 * tidies the existing records through it, then looks up drivers, equipment and orders by their
 * visible names and writes with the ids found. All of this runs in one transaction together with a
 * row in meta that stops a second run. The id of the cargo claim is carried out of the
 * transaction, because its file is stored only afterwards.
 */
#include "demo/DemoClaims.h"
#include "demo/DemoPdf.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <vector>

namespace localserver {
namespace {

// Adds to DemoWriter what claims need: a pass over every record of a kind and the link between a
// claim and an accident. The constructor is inherited, so the company given there limits what an
// instance lists.
class Claims : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // Every record of `path` of the company, oldest first.
    std::vector<std::int64_t> all(const std::string &path)
    {
        // The path must name a registered kind, since the result is used without a test. The table
        // name is put into the SQL text because a name cannot be bound as a parameter; the company
        // is bound.
        const RecordKind *kind = store().kinds().find(path);
        auto statement = store().database().prepare(
            "SELECT id FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 ORDER BY id");
        statement.bind(1, tenant());
        // The ids are collected before the caller sees any, so tidy can update the same table
        // without a query still reading from it.
        std::vector<std::int64_t> ids;
        while (statement.step())
            ids.push_back(statement.integer(0));
        return ids;
    }

    // The places and companies a record keeps only while its towing or PADA
    // is on go with it off; a status held as a number becomes its key.
    void tidy()
    {
        // Only a JSON true counts as on: a missing field reads as null here and is treated like
        // false, so the company and place are cleared in both cases.
        for (const std::int64_t id : all("claims")) {
            const nlohmann::json claim = read("claims", id);
            if (claim.value("towing", nlohmann::json()) != true)
                update("claims", id, { { "towingCompanyId", nullptr }, { "towingLocationId", nullptr } });
        }
        // Accidents have two switches, each with its own field to clear, so the changes are
        // gathered first and written in one update. That update is made even when nothing was
        // gathered.
        for (const std::int64_t id : all("accidents")) {
            const nlohmann::json accident = read("accidents", id);
            nlohmann::json fields = nlohmann::json::object();
            if (accident.value("pada", nlohmann::json()) != true)
                fields["padaCompanyId"] = nullptr;
            if (accident.value("towing", nlohmann::json()) != true)
                fields["towingLocationId"] = nullptr;
            // Only a status that reads as empty text is replaced; one such as Pending or Close is
            // kept.
            if (text(accident, "status").empty())
                fields["status"] = "Open";
            update("accidents", id, fields);
        }
    }

    // An id of 0 means there is no such record, and then no link is written.
    void link(std::int64_t claim, std::int64_t accident)
    {
        if (claim && accident)
            add("claim-accident-links", { { "claimId", claim }, { "accidentId", accident } });
    }
};

// The claim whose BOL file is added after the records are written.
struct Seeded
{
    // Stays 0 when the company has no claim CL-5302, and then no file is added.
    std::int64_t cargoClaim = 0;
};

Seeded demoClaimsNorthwind(Claims &c)
{
    Seeded seeded;
    // Runs before the writes below, so it sees only records of earlier steps; the ones written
    // here set their own switches and places.
    c.tidy();
    const std::int64_t aisha = c.find("drivers", "firstName", "Aisha");
    const std::int64_t tom = c.find("drivers", "lastName", "Becker");
    const std::int64_t order = c.find("orders", "orderNumber", "NW-1003");
    // Without the order an empty object takes its place, so the truck and company can still be
    // asked for below.
    const nlohmann::json nw1003 = order ? c.read("orders", order) : nlohmann::json::object();
    const std::int64_t t5302 = c.find("trailers", "unitNumber", "5302");
    const std::int64_t t5303 = c.find("trailers", "unitNumber", "5303");
    const std::int64_t truck101 = c.find("trucks", "unitNumber", "101");
    const std::int64_t yard = c.find("locations", "name", "Fleet Yard D&H");
    // Added before the accident AC-5303 is updated, which stores this id as its PADA company.
    const std::int64_t clinic = c.add("vendors",
        { { "name", "Joliet Occupational Health" }, { "type", "NA" }, { "businessType", "LLC" },
            { "taxId", "36-5512087" }, { "address", "2300 Glenwood Ave" }, { "city", "Joliet" },
            { "state", "IL" }, { "zip", "60431" },
            { "country", "USA" } });

    // Six rolls of paper soaked through the trailer's roof on the way.
    if (const std::int64_t claim = c.find("claims", "caseNumber", "CL-5302")) {
        seeded.cargoClaim = claim;
        // The amounts add up and should be changed together: 4800 claimed is 3200 paid plus 1600
        // declined, and the 3200 is 2700 plus 500 from the two payers. The 500 is also the rate of
        // the deductible charged to the driver below.
        c.update("claims", claim,
            { { "status", "Open" }, { "type", "Cargo" }, { "driverId", DemoWriter::keyOrNull(aisha) },
                { "orderId", DemoWriter::keyOrNull(order) }, { "truckId", DemoWriter::keyOrNull(DemoWriter::key(nw1003, "truckId")) },
                { "trailerId", DemoWriter::keyOrNull(t5302) },
                { "companyId", DemoWriter::keyOrNull(DemoWriter::key(nw1003, "invoicingCompanyId")) },
                { "fileNumber", "GLP-77120" }, { "amountClaimed", 4800.0 }, { "amount", 3200.0 },
                { "amountPaidByIc", 2700.0 }, { "amountPaidByOo", 500.0 }, { "amountPaidByAp", 0.0 },
                { "amountDeclined", 1600.0 }, { "amountSalvaged", 0.0 }, { "amountSubrogated", 0.0 },
                { "preventable", false }, { "description", "Six paper rolls wet through a roof leak" },
                // Found in the afternoon after the morning's pickup in Green Bay.
                { "dateOfLost", c.at(-1, "22:30:00Z") } });
        // Her deductible, booked to the company's driver deductions.
        const std::int64_t account = c.find("accounts", "name", "Driver deductions");
        // The charge takes its company from the account it is booked to, so the two agree; without
        // the account the company is null.
        const nlohmann::json company
            = account ? c.read("accounts", account).value("companyId", nlohmann::json()) : nlohmann::json();
        // The charge is stored under the driver, so it cannot be written when she was not found.
        if (aisha)
            c.add(c.scope("charges", "drivers", aisha),
                { { "type", "Deduction" }, { "date", c.day(0) }, { "rate", 500 }, { "driverId", aisha },
                    { "claimId", claim }, { "accountId", DemoWriter::keyOrNull(account) }, { "companyId", company },
                    { "invoicingCompany", "Northwind Freight Lines" },
                    { "expenseAccount", "Driver deductions" }, { "description", "Cargo claim deductible" } });
    }

    // Truck 101 backed into a customer's gate.
    if (truck101) {
        const std::int64_t maria = c.find("drivers", "lastName", "Lopez");
        // The claim and the accident tell one event: same truck, driver and time, with the 1350
        // claimed equal to the damages cost.
        const std::int64_t claim = c.add("claims",
            { { "status", "Open" }, { "type", "Liability" }, { "caseNumber", "CL-101" },
                { "truckId", truck101 }, { "driverId", DemoWriter::keyOrNull(maria) }, { "dateOfLost", c.at(-21, "09:40:00Z") },
                { "amountClaimed", 1350.0 }, { "preventable", true },
                { "description", "Customer's gate damaged at the dock" } });
        const std::int64_t accident = c.add("accidents",
            { { "status", "Close" }, { "caseNumber", "AC-101" }, { "truckId", truck101 },
                { "driverId", DemoWriter::keyOrNull(maria) }, { "dateOfLost", c.at(-21, "09:40:00Z") },
                { "damagesCost", 1350.0 }, { "description", "Backed into the gate at the dock" } });
        c.link(claim, accident);
    }

    // Tom Becker hurt in a rear-end collision; the tractor was towed.
    if (const std::int64_t accident = c.find("accidents", "caseNumber", "AC-5303"))
        c.update("accidents", accident,
            { { "status", "Pending" }, { "driverId", DemoWriter::keyOrNull(tom) }, { "trailerId", DemoWriter::keyOrNull(t5303) },
                { "injury", true }, { "bodilyInjury", true }, { "pada", true },
                { "padaCompanyId", DemoWriter::keyOrNull(clinic) }, { "towing", true },
                { "towingLocationId", DemoWriter::keyOrNull(yard) }, { "policeCalled", true }, { "dotRecordable", true },
                { "damagesCost", 12500.0 }, { "insuranceReportedDate", c.at(-74, "10:00:00Z") },
                { "locationDescription", "NORTHBOUND I-55 AT EXIT 250" },
                { "description", "Rear-ended at a work zone; driver treated for a neck injury" } });
    return seeded;
}

// Unlike the truck 101 pair, this claim and accident are written even if the trailer or driver is
// not found.
void demoClaimsBlueCanyon(Claims &c)
{
    c.tidy();
    // Rosa Vega tore trailer 8801's side panel at the fuel island.
    const std::int64_t trailer = c.find("trailers", "unitNumber", "8801");
    const std::int64_t rosa = c.find("drivers", "lastName", "Vega");
    const std::int64_t claim = c.add("claims",
        { { "caseNumber", "BC-CL-8801" }, { "status", "Open" }, { "type", "PhysicalDamage" },
            { "trailerId", DemoWriter::keyOrNull(trailer) }, { "driverId", DemoWriter::keyOrNull(rosa) },
            { "dateOfLost", c.at(-12, "15:10:00Z") }, { "amountClaimed", 1800.0 },
            { "description", "Side panel torn at the fuel island" } });
    const std::int64_t accident = c.add("accidents",
        { { "caseNumber", "BC-AC-8801" }, { "status", "Open" }, { "trailerId", DemoWriter::keyOrNull(trailer) },
            { "driverId", DemoWriter::keyOrNull(rosa) }, { "dateOfLost", c.at(-12, "15:10:00Z") },
            { "description", "Side panel torn at the fuel island" } });
    c.link(claim, accident);
}

} // namespace

bool DemoClaims::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    bool seeded = false;
    Seeded north;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves only the lambda; seeded stays false, so the file step is skipped as
        // well.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-claims'").step())
            return;
        Claims northwindClaims(store, companies, "northwind");
        north = demoClaimsNorthwind(northwindClaims);
        Claims blue(store, companies, "bluecanyon");
        demoClaimsBlueCanyon(blue);
        // Written in the same transaction as the records, so the mark and the data are kept or
        // dropped together.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-claims', '1')");
        seeded = true;
    });
    if (seeded && north.cargoClaim) {
        // The signed bill of lading; FileStore writes in a transaction of its own.
        Claims c(store, companies, "northwind");
        const std::string pdf = DemoPdf::page("Bill of lading GLP-20931");
        files.add(c.scope("files", "claims", north.cargoClaim), { "BOL GLP-20931.pdf", "application/pdf", pdf },
            { { "type", "BOL" }, { "comments", "Signed at pickup" } }, 0, c.context());
    }
    return seeded;
}

} // namespace localserver
