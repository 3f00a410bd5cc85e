/*
 * Writes the demo vendors of both tenants and, as a separate step, copies the name into vendorName
 * where a vendor has none. Each step has its own marker row in meta and runs once, in its own
 * transaction. Their order matters: some vendors added by seed carry no vendorName and rely on
 * named to fill it, and once named has set its marker, vendors added afterwards are no longer
 * reached.
 */
#include "demo/DemoVendors.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/RecordQuery.h"

namespace localserver {
namespace {

// The vendors of one tenant.
class Vendors
{
public:
    // Takes the tenant by value and moves it in, so each Vendors owns the DemoTenant it writes
    // through.
    explicit Vendors(DemoTenant tenant)
        : m_tenant(std::move(tenant))
    { }

    // Makes no check for an existing vendor of the same name here; the marker in seed keeps a
    // second run from adding it again.
    std::int64_t add(const nlohmann::json &record) { return m_tenant.add("vendors", record); }
    // Fills in the vendor named `name`, or adds it when the other seeders did not.
    void complete(const std::string &name, nlohmann::json fields)
    {
        m_tenant.complete("vendors", name, std::move(fields));
    }

private:
    DemoTenant m_tenant;
};

// The first two vendors may already have been made by another seeder and are completed by name.
// The last two belong to this seed and are simply added.
void demoVendorsNorthwind(Vendors &v)
{
    // The name is what finds an existing vendor, so it must match the other seeder's spelling
    // exactly. vendorName differs from it here, and named leaves it alone because it is not empty.
    v.complete("Kim Payroll Services",
        { { "vendorName", "Kim Payroll" }, { "type", "Staff" }, { "businessType", "SoleProprietorship" },
            { "firstName", "Grace" }, { "lastName", "Kim" }, { "taxId", "123-45-6789" }, { "f1099", true },
            { "address", "818 S Wabash Ave" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60605" },
            { "country", "USA" }, { "phoneNumber", "+13125550191" }, { "email", "payroll@kimpayroll.example.com" },
            { "bankName", "Lakeshore Community Bank" }, { "bankNumber", "071000013" },
            { "originatorIdentifier", "1362841957" }, { "accountNumber", "4401928371" },
            { "routing", "071000013" } });
    // Some values repeat each other and should change together: the originator identifier is a 1
    // followed by the digits of the tax id, 36-4417720 giving 1364417720, and the bank number
    // equals the routing number.
    v.complete("Khan Trucking LLC",
        { { "vendorName", "Khan Trucking" }, { "type", "Driver" }, { "businessType", "LLC" },
            { "firstName", "Aisha" }, { "lastName", "Khan" }, { "taxId", "36-4417720" }, { "f1099", true },
            { "mcNumber", "884210" }, { "usdot", "3318842" }, { "address", "2210 S Halsted St" },
            { "city", "Chicago" }, { "state", "IL" }, { "zip", "60608" }, { "country", "USA" },
            { "phoneNumber", "+17735550144" }, { "bankName", "Midwest Federal Savings" },
            { "bankNumber", "271070801" }, { "originatorIdentifier", "1364417720" },
            { "accountNumber", "9917305528" }, { "routing", "271070801" } });
    v.add({ { "name", "Reyes Yard Services" }, { "type", "Staff" }, { "businessType", "SoleProprietorship" },
        { "firstName", "Luis" }, { "lastName", "Reyes" }, { "taxId", "234-56-7890" }, { "f1099", true },
        { "address", "5200 W 26th St" }, { "city", "Cicero" }, { "state", "IL" }, { "zip", "60804" },
        { "country", "USA" }, { "bankName", "Lakeshore Community Bank" }, { "bankNumber", "071000013" },
        { "originatorIdentifier", "1362841957" }, { "accountNumber", "5502817733" },
        { "routing", "071000013" } });
    // The inactive case: no bank data and no contact person, with a comment giving the reason.
    // Without a vendorName it is one of those that named fills in.
    v.add({ { "name", "Old Mill Hauling Inc" }, { "type", "Driver" }, { "businessType", "CCorp" },
        { "taxId", "36-9021145" }, { "active", false }, { "address", "410 Mill St" }, { "city", "Joliet" },
        { "state", "IL" }, { "zip", "60432" }, { "country", "USA" },
        { "comments", "Contract ended" } });
}

void demoVendorsBlueCanyon(Vendors &v)
{
    v.add({ { "name", "Mesa Fuel Supply" }, { "type", "NA" }, { "businessType", "LLC" },
        { "taxId", "86-1102934" }, { "address", "3300 W Lower Buckeye Rd" }, { "city", "Phoenix" }, { "state", "AZ" }, { "zip", "85009" },
        { "country", "USA" } });
}

// A vendor without a vendor name of its own is paid under its name, as
// its page saves it.
void demoVendorsNamed(DemoTenant &t)
{
    // Only the fields the loop uses are asked for: the key for the update and the two names to
    // compare.
    ListRequest request;
    request.fields = { "id", "name", "vendorName" };
    // Changes a vendor only when vendorName is empty and name is not, so "Reyes Yard Services"
    // gets that same text as its vendorName, while "Kim Payroll" stays. A vendor with neither is
    // skipped, as there is nothing to copy.
    for (const nlohmann::json &vendor : queryRows(t.store(), t.scope("vendors"), request, t.context()))
        if (DemoWriter::text(vendor, "vendorName").empty() && !DemoWriter::text(vendor, "name").empty())
            t.update("vendors", DemoWriter::key(vendor, "id"), { { "vendorName", vendor.value("name", nlohmann::json()) } });
}

} // namespace

// Walks the vendors of both tenants, including those other seeders made. Returns true only for the
// call that did the work.
bool DemoVendors::named(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This key differs from the one in seed, so neither step holds up the other.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-vendor-names'").step())
            return;
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            DemoTenant t(store, companies, tenant);
            demoVendorsNamed(t);
        }
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-vendor-names', '1')");
        seeded = true;
    });
    return seeded;
}

// Returns true for the call that writes the vendors and false once the marker is there. Each
// tenant is written through its own Vendors object.
bool DemoVendors::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-vendors'").step())
            return;
        Vendors north(DemoTenant(store, companies, "northwind"));
        demoVendorsNorthwind(north);
        Vendors blue(DemoTenant(store, companies, "bluecanyon"));
        demoVendorsBlueCanyon(blue);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-vendors', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
