/*
 * Seeds the fleet, saved places, ZIP codes, comments and documents of the two demo tenants
 * "northwind" and "bluecanyon". The records of both are written in one transaction. The PDF files
 * follow after it, since they need the ids of records made inside it and keep their bytes outside
 * the database transaction. Names act as the keys between the steps: document types and the lead
 * truck are created under a name or number and looked up by it again later. A marker row in meta,
 * set at the very end, keeps a later start from seeding twice.
 */
#include "demo/DemoAssets.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"

#include "demo/DemoAttachments.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/RecordStore.h"

#include <cmath>
#include <tuple>

namespace localserver {
namespace {

// Builds the JSON rows for a run of trucks or trailers with consecutive unit numbers. An owner of
// 0 becomes a null ownerId, so a missing lessor never turns into a reference to record 0.
nlohmann::json units(int first, int count, const char *make, std::int64_t owner)
{
    nlohmann::json list = nlohmann::json::array();
    // Years cycle through 2018 to 2023. With first 101 and count 10 the units are 101 to 110; unit
    // 106 is of 2023, unit 107 starts again at 2018. The number is also added into the VIN, so
    // unit 101 gets 1FUJ700101, which keeps the VINs apart as long as the unit ranges do not
    // overlap.
    for (int i = 0; i < count; ++i)
        list.push_back({ { "unitNumber", std::to_string(first + i) }, { "make", make },
            { "year", 2018 + i % 6 }, { "vin", "1FUJ" + std::to_string(700000 + first + i) },
            { "ownerId", owner ? nlohmann::json(owner) : nlohmann::json() } });
    return list;
}

// The leasing company that owns a company's trucks and trailers.
std::int64_t lessor(DemoWriter &a, const char *name, const char *address, const char *city, const char *state,
    const char *zip, const char *taxId)
{
    // Sends a list of one and takes the first id back. An empty answer gives 0, which units writes
    // as no owner.
    const std::vector<std::int64_t> ids = a.addAll("vendors",
        nlohmann::json::array({ { { "name", name }, { "type", "NA" }, { "businessType", "LLC" },
            { "taxId", taxId }, { "address", address }, { "city", city }, { "state", state }, { "zip", zip },
            { "country", "USA" } } }));
    return ids.empty() ? 0 : ids.front();
}

// ZIP and postal codes that origin and destination fields suggest; both
// companies know the same ones.
nlohmann::json zipCodes()
{
    // Latitude and longitude are plain doubles, so NAN marks a place without coordinates; 0 would
    // be a real position.
    struct Zip
    {
        const char *zip, *city, *state, *country;
        double latitude, longitude;
    };
    // Some cities appear under several codes, and Springfield appears in both Illinois and
    // Missouri, so a city name alone does not pick one row. Codes are text because the Canadian
    // ones hold letters and a space. The country is "US" or "CA" here, while the saved locations
    // use "USA".
    const Zip zips[] = {
        { "60606", "Chicago", "IL", "US", 41.8827, -87.6379 },
        { "60608", "Chicago", "IL", "US", 41.8492, -87.6698 },
        { "60611", "Chicago", "IL", "US", 41.8948, -87.6204 },
        { "60007", "Elk Grove Village", "IL", "US", 42.0086, -87.9969 },
        { "61602", "Peoria", "IL", "US", 40.6936, -89.5890 },
        { "62701", "Springfield", "IL", "US", 39.8017, -89.6437 },
        { "65801", "Springfield", "MO", "US", 37.2090, -93.2923 },
        { "63101", "St. Louis", "MO", "US", 38.6317, -90.1928 },
        { "46204", "Indianapolis", "IN", "US", 39.7710, -86.1580 },
        { "53703", "Madison", "WI", "US", 43.0770, -89.3836 },
        { "54301", "Green Bay", "WI", "US", 44.4931, -88.0148 },
        { "68102", "Omaha", "NE", "US", 41.2587, -95.9378 },
        { "80202", "Denver", "CO", "US", 39.7527, -104.9993 },
        { "75001", "Addison", "TX", "US", 32.9601, -96.8384 },
        { "75201", "Dallas", "TX", "US", 32.7876, -96.7994 },
        { "75202", "Dallas", "TX", "US", 32.7791, -96.8053 },
        { "77002", "Houston", "TX", "US", 29.7569, -95.3625 },
        { "79901", "El Paso", "TX", "US", 31.7587, -106.4869 },
        { "70801", "Baton Rouge", "LA", "US", 30.4494, -91.1866 },
        { "85004", "Phoenix", "AZ", "US", 33.4511, -112.0687 },
        { "85034", "Phoenix", "AZ", "US", 33.4310, -111.9970 },
        { "85713", "Tucson", "AZ", "US", 32.1938, -110.9731 },
        { "86001", "Flagstaff", "AZ", "US", 35.1823, -111.6612 },
        { "87102", "Albuquerque", "NM", "US", 35.0820, -106.6480 },
        { "M5V 2T6", "Toronto", "ON", "CA", 43.6426, -79.3871 },
        { "H2Y 1C6", "Montreal", "QC", "CA", 45.5048, -73.5566 },
        { "T2P 2M5", "Calgary", "AB", "CA", 51.0478, -114.0693 },
        { "V6B 4Y8", "Vancouver", "BC", "CA", 49.2778, -123.1088 },
        // A code whose place the gazetteer has no coordinate for.
        { "59001", "Absarokee", "MT", "US", NAN, NAN },
    };
    nlohmann::json list = nlohmann::json::array();
    for (const Zip &z : zips) {
        nlohmann::json row
            = { { "zip", z.zip }, { "city", z.city }, { "state", z.state }, { "country", z.country } };
        // Both coordinates are left out together when the latitude is NAN. The row for 59001
        // therefore has just zip, city, state and country, with no null or zero position in it.
        if (!std::isnan(z.latitude))
            row.update({ { "latitude", z.latitude }, { "longitude", z.longitude } });
        list.push_back(row);
    }
    return list;
}

// Fills the larger of the two tenants. The lessor comes first because the units need its id, and
// the trucks come before the fuel cards, transponders and comments that refer to them.
void demoAssetsNorthwind(DemoWriter &a)
{
    const std::int64_t owner
        = lessor(a, "Lakeshore Equipment Leasing", "2900 S Ashland Ave", "Chicago", "IL", "60608", "36-5519034");
    // The ids are kept because later steps use them by position: trucks[0] must be unit 101,
    // trucks[1] unit 102 and so on. This relies on addAll returning ids in the order of its input,
    // and on at least four trucks being made.
    const auto trucks = a.addAll("trucks", units(101, 10, "Freightliner", owner));
    // Units 5301 to 5305; the first one gets the door seal comment below.
    const auto trailers = a.addAll("trailers", units(5301, 5, "Wabash", owner));
    a.addAll("locations",
        nlohmann::json::array({
            { { "name", "Chicago Cross-Dock" }, { "address", "2200 S Halsted St" }, { "city", "Chicago" },
                { "state", "IL" }, { "zip", "60608" }, { "country", "USA" } },
            { { "name", "Peoria Grain Terminal" }, { "address", "1 Riverfront Dr" }, { "city", "Peoria" },
                { "state", "IL" }, { "zip", "61602" }, { "country", "USA" } },
            { { "name", "Houston Steel Yard" }, { "address", "9 Foundry Way" }, { "city", "Houston" },
                { "state", "TX" }, { "zip", "77002" }, { "country", "USA" } },
            { { "name", "Omaha Cold Storage" }, { "city", "Omaha" }, { "state", "NE" }, { "zip", "68102" },
                { "country", "USA" } },
        }));

    // Further saved places the location fields suggest (not among the
    // delivery places above); the last has no address at all.
    a.addAll("locations",
        nlohmann::json::array({
            { { "name", "ACME Distribution" }, { "address", "1 Main St" }, { "city", "Dallas" },
                { "state", "TX" }, { "zip", "75201" }, { "country", "USA" }, { "latitude", 32.7876 },
                { "longitude", -96.7994 } },
            { { "name", "ACME Returns" }, { "address", "77 Commerce St" }, { "city", "Dallas" },
                { "state", "TX" }, { "zip", "75202" }, { "country", "USA" } },
            { { "name", "Indianapolis Hub" }, { "address", "500 W Washington St" },
                { "city", "Indianapolis" }, { "state", "IN" }, { "zip", "46204" }, { "country", "USA" } },
            { { "name", "St. Louis River Dock" }, { "address", "1 Riverfront Pkwy" }, { "city", "St. Louis" },
                { "state", "MO" }, { "zip", "63101" }, { "country", "USA" } },
            { { "name", "Madison Co-op Warehouse" }, { "city", "Madison" }, { "state", "WI" },
                { "zip", "53703" }, { "country", "USA" } },
            { { "name", "Green Bay Mill" }, { "address", "300 Mill Rd" }, { "city", "Green Bay" },
                { "state", "WI" }, { "zip", "54301" }, { "country", "USA" } },
            { { "name", "Denver Lumber Yard" }, { "city", "Denver" }, { "state", "CO" }, { "zip", "80202" },
                { "country", "USA" } },
            // Known by its pin and town, with no street address.
            { { "name", "Unmarked Drop Lot" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60617" },
                { "country", "USA" }, { "latitude", 41.7397 }, { "longitude", -87.5536 } },
        }));
    a.addAll("zips", zipCodes());

    // The fuel cards and transponders seeded before the fleet name their
    // trucks by unit number; point them at the truck records.
    for (std::size_t k = 0; k < 4; ++k)
        for (const char *path : { "fuel-cards", "transponders" })
            if (const std::int64_t id = a.findListed(path, "truckId", 101 + int(k)))
                a.update(path, id, { { "truckId", trucks[k] } });

    // Each comment names who wrote it and when: Adam Admin dispatches Maria
    // (their chat) and keeps the trucks' service, Sam Safety her papers and
    // the trailers' damage.
    const std::int64_t maria = a.findListed("drivers", "lastName", "Lopez");
    const nlohmann::json sam = DemoWriter::keyOrNull(a.userId("safety@northwind.example.com"));
    const nlohmann::json adam = DemoWriter::keyOrNull(a.userId("admin@northwind.example.com"));
    // Two comments on the driver, one plain and one alert. The alert was written on day -12 with
    // an action date of day -3, so that date has already passed when the demo starts. Dates count
    // from the seeding day, so the data does not age with the source.
    a.addAll(a.scope("comments", "drivers", maria),
        nlohmann::json::array({ { { "comments", "Prefers morning pickups" }, { "alert", false },
                                    { "createdById", adam }, { "date", a.at(-30, "15:20:00.000Z") } },
            { { "comments", "Hazmat endorsement renewal pending\nDo not dispatch hazmat loads" },
                { "alert", true }, { "actionDate", a.day(-3) }, { "createdById", sam },
                { "date", a.at(-12, "09:10:00.000Z") } } }));
    a.addAll(a.scope("comments", "trucks", trucks[0]),
        nlohmann::json::array({ { { "comments", "Reefer unit due for service" }, { "alert", true },
            { "createdById", adam }, { "date", a.at(-4, "08:30:00.000Z") } } }));
    a.addAll(a.scope("comments", "trailers", trailers[0]),
        nlohmann::json::array({ { { "comments", "Left door seal damaged" }, { "alert", true },
            { "createdById", sam }, { "date", a.at(-6, "16:45:00.000Z") } } }));

    // These names are lookup keys: seed finds the types of Maria's four files by them. A name
    // changed here must be changed there too. "Old W-4" is hidden but still gets a file.
    a.addAll("driver-document-types",
        nlohmann::json::array({ { { "name", "CDL" } }, { { "name", "Medical card" } }, { { "name", "MVR" } },
            { { "name", "Old W-4" }, { "hidden", true } } }));
    // Both types are looked up by name in seed, for the documents of Northwind Freight Lines.
    a.addAll("company-document-types",
        nlohmann::json::array({ { { "name", "W-9" } }, { { "name", "Insurance certificate" } } }));
}

// Fills the second tenant with a small fleet of its own: trucks 701 and 702 and trailer 8801,
// owned by its own leasing company. The ids of the units are dropped, because nothing later refers
// to them.
void demoAssetsBlueCanyon(DemoWriter &a)
{
    const std::int64_t owner
        = lessor(a, "Desert Fleet Leasing", "4100 W Van Buren St", "Phoenix", "AZ", "85009", "86-4471290");
    a.addAll("trucks", units(701, 2, "Kenworth", owner));
    a.addAll("trailers", units(8801, 1, "Utility", owner));
    a.addAll("locations",
        nlohmann::json::array({ { { "name", "Phoenix Copper Yard" }, { "city", "Phoenix" }, { "state", "AZ" },
            { "country", "USA" } } }));
    // A lane east from Chicago by Toledo to Harrisburg: its map route runs
    // through the toll states IL, IN, OH and PA.
    a.addAll("locations",
        nlohmann::json::array({
            { { "name", "Chicago South Terminal" }, { "address", "16000 S Halsted St" },
                { "city", "Chicago" }, { "state", "IL" }, { "zip", "60426" }, { "country", "USA" },
                { "latitude", 41.58 }, { "longitude", -87.70 } },
            { { "name", "Toledo Port Warehouse" }, { "address", "1 Maritime Plz" }, { "city", "Toledo" },
                { "state", "OH" }, { "zip", "43604" }, { "country", "USA" }, { "latitude", 41.6528 },
                { "longitude", -83.5379 } },
            { { "name", "Harrisburg Distribution Center" }, { "address", "400 N Cameron St" },
                { "city", "Harrisburg" }, { "state", "PA" }, { "zip", "17101" }, { "country", "USA" },
                { "latitude", 40.2732 }, { "longitude", -76.8867 } },
        }));
    a.addAll("driver-document-types", nlohmann::json::array({ { { "name", "CDL" } } }));
    a.addAll("zips", zipCodes());
}

} // namespace

std::string DemoAssets::documentPdf()
{
    return DemoPdf::page("Document");
}

bool DemoAssets::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    // A marker left by an earlier run ends the seeding here, before any record is written.
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-assets'").step())
        return false;
    // This writer is made outside the transaction because the files further down use it too. The
    // one for the second tenant is needed only inside.
    DemoWriter north(store, companies, "northwind");
    store.transaction([&] {
        demoAssetsNorthwind(north);
        DemoWriter blue(store, companies, "bluecanyon");
        demoAssetsBlueCanyon(blue);
    });
    // The file keeps its bytes in the blob store, outside the transaction above.
    const std::int64_t maria = north.findListed("drivers", "lastName", "Lopez");
    // Found by the name given in demoAssetsNorthwind, so this must come after the transaction.
    const std::int64_t medicalCard = north.findListed("driver-document-types", "name", "Medical card");
    // Issued on day -200 and expiring on day 530, which makes a validity of 730 days, or two
    // years.
    files.add(north.scope("files", "drivers", maria),
        { "medical-card.pdf", "application/pdf", DemoPdf::page("Medical card") },
        { { "documentTypeId", medicalCard }, { "issued", north.day(-200) },
            { "expiration", north.day(530) } },
        0, north.context());
    // Maria's other documents: her CDL runs out today, her MVR in a year,
    // and an old W-4 is filed under the hidden type.
    for (const auto &[type, name, expiration] : { std::tuple { "CDL", "cdl.pdf", 0 },
             std::tuple { "MVR", "mvr.pdf", 365 }, std::tuple { "Old W-4", "w4-2019.pdf", -1 } }) {
        // The number in each tuple is the expiration in days from today, and a negative one means
        // the document has none.
        nlohmann::json fields
            = { { "documentTypeId", north.findListed("driver-document-types", "name", type) },
                  { "issued", north.day(-300) } };
        // Zero counts as a date here: the CDL gets today, the MVR day 365, and the old W-4 with -1
        // gets no expiration field.
        if (expiration >= 0)
            fields["expiration"] = north.day(expiration);
        files.add(north.scope("files", "drivers", maria), { name, "application/pdf", DemoPdf::page(name) }, fields, 0,
            north.context());
    }
    // Northwind Freight Lines' own documents.
    const std::int64_t freightLines = north.findListed("companies", "name", "Northwind Freight Lines");
    for (const auto &[type, name, expiration] : { std::tuple { "W-9", "w9-2026.pdf", 0 },
             std::tuple { "Insurance certificate", "insurance-certificate.pdf", 200 } }) {
        // Same pattern as for the driver's files, but with the company's document types and each
        // issued on day -30.
        nlohmann::json fields
            = { { "documentTypeId", north.findListed("company-document-types", "name", type) },
                  { "issued", north.day(-30) } };
        // Unlike in the loop above, zero means no expiration here. The W-9 gets no date and the
        // insurance certificate gets day 200.
        if (expiration > 0)
            fields["expiration"] = north.day(expiration);
        files.add(north.scope("files", "companies", freightLines), { name, "application/pdf", DemoPdf::page(name) },
            fields, 0, north.context());
    }
    // Runs after the transaction because truck 101 is made in it. Order NW-1001 is not made here
    // and has to come from an earlier seed.
    DemoAttachments::seed(store, companies, files, north.findListed("trucks", "unitNumber", "101"), maria,
        north.findListed("orders", "orderNumber", "NW-1001"));
    // Written only after the files and attachments, so an exception in one of them leaves the
    // marker unset.
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-assets', '1')");
    return true;
}

} // namespace localserver
