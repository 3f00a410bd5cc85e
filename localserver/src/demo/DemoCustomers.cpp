/*
 * Fills in the demo customers of both companies: billing details, groups, sales reps, contacts,
 * street addresses and two attached files. The customers and users must exist before this runs,
 * since they are looked up by name and only groups, contacts and files are added. Inside one
 * transaction the seeding writes Northwind, then Blue Canyon, then a pass over each company that
 * copies main addresses to billing ones, and last a marker in the meta table that makes a later
 * call do nothing. O'Brien Hauling's id is carried out of the transaction, because its files are
 * attached after it.
 */
#include "demo/DemoCustomers.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <utility>

namespace localserver {
namespace {

class Customers : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // Gives the scope of records that belong to one customer; the contacts and the files of
    // O'Brien Hauling are both written through it.
    ListScope owned(const std::string &path, std::int64_t customerId) const
    {
        return scope(path, "customers", customerId);
    }
};

// A customer in the USA, at its street address, ZIP code and phone (an
// empty text keeps what it has).
void demoCustomersPlaceIn(
    Customers &c, std::int64_t customer, const char *address, const char *phone, const char *zip = "")
{
    // An id of 0 stands for no customer and ends the call before a read or a write.
    if (!customer)
        return;
    // The country is written whatever is stored; address, phone and zip only fill a blank. Prairie
    // Grain Co-op is passed an empty address, so its stored one stays, and its phone is set only
    // if it has none yet.
    nlohmann::json fields = { { "country", "USA" } };
    const nlohmann::json stored = c.read("customers", customer);
    for (const auto &[name, value] :
        { std::pair { "address", address }, std::pair { "phone", phone }, std::pair { "zip", zip } })
        if (*value && DemoWriter::text(stored, name).empty())
            fields[name] = value;
    c.update("customers", customer, fields);
}

// The customer the files go to; FileStore writes them in transactions of its own.
std::int64_t demoCustomersNorthwind(Customers &c)
{
    // Adds a group and returns its new id. The customers below hold their groups twice, as ids in
    // groupIds and as names in the groups text, so a change to one needs the same change in the
    // other.
    const auto group = [&](const char *name) {
        return c.add(c.scope("customer-groups"), { { "name", name } });
    };
    const std::int64_t key = group("Key accounts");
    const std::int64_t agriculture = group("Agriculture");
    const std::int64_t industrial = group("Industrial");
    // These are the first and last names DemoData gives the two users, joined by a space; a user
    // renamed there has to be renamed here too.
    const std::int64_t cora = c.findText("users", "name", "Cora Coordinator");
    const std::int64_t mia = c.findText("users", "name", "Mia Manager");
    const auto customer = [&](const char *name) { return c.findText("customers", "name", name); };

    const std::int64_t obrien = customer("O'Brien Hauling");
    // Since billingActive is true, the later copying of main addresses leaves this billing block
    // as written, PO Box 4410 included. The inner braces of salesUserIds and groupIds make JSON
    // arrays, also around a single id.
    c.update("customers", obrien,
        { { "code", "OBH" }, { "faxNumber", "+13125550102" }, { "billingActive", true },
            { "billingAddress", "PO Box 4410" }, { "billingCity", "Chicago" }, { "billingState", "IL" },
            { "billingZip", "60680" }, { "billingCountry", "USA" },
            { "billingEmail", "ap@obrienhauling.example.com" }, { "billingPhoneNumber", "+13125550109" },
            { "billingMethod", "Prepaid" }, { "billingType", "Factoring" }, { "paymentTerms", "Net30" },
            { "creditRating", "A" }, { "creditCheckDate", "2024-11-04" }, { "wexCapitalRefNo", "WX-1001" },
            { "fourkitesUpdates", true }, { "comments", "Calls ahead for every pickup." },
            { "salesUserIds", { cora, mia } }, { "groupIds", { key } }, { "groups", "Key accounts" } });
    const std::int64_t prairie = customer("Prairie Grain Co-op");
    // With billingActive false, the billing address and e-mail given here last only until
    // demoCustomersBilledAtHome replaces those that differ from the main ones. The billing method
    // and the terms are not among the copied fields and stay.
    c.update("customers", prairie,
        { { "billingActive", false }, { "billingAddress", "400 Elevator Rd" }, { "billingCity", "Peoria" },
            { "billingState", "IL" }, { "billingZip", "61602" },
            { "billingEmail", "loads@prairiegrain.example.com" }, { "billingMethod", "Collect" },
            { "paymentTerms", "Net15" }, { "salesUserIds", { cora } }, { "groupIds", { agriculture } },
            { "groups", "Agriculture" } });
    c.update("customers", customer("Lone Star Steel"),
        { { "billingActive", true }, { "billingAddress", "1 Ledger Plaza" }, { "billingCity", "Dallas" },
            { "billingState", "TX" }, { "billingZip", "75201" }, { "billingCountry", "USA" },
            { "billingType", "Direct" }, { "mailOnly", true }, { "paymentTerms", "Net60" },
            { "creditRating", "C" }, { "groupIds", { industrial, key } },
            { "groups", "Industrial, Key accounts" } });
    c.update("customers", customer("Great Lakes Paper"),
        { { "paymentTerms", "DueOnReceipt" }, { "billingMethod", "COD" } });
    c.update(
        "customers", customer("100% Organic Farms"), { { "blacklisted", true }, { "paymentTerms", "None" } });
    c.update("customers", customer("Rocky Ridge Lumber"), { { "paymentTerms", "Net30" } });
    c.update("customers", customer("Gulf Coast Chemicals"),
        { { "paymentTerms", "Net30" }, { "groupIds", { industrial } }, { "groups", "Industrial" } });
    c.update("customers", customer("Heartland Foods"),
        { { "paymentTerms", "Net15" }, { "groupIds", { agriculture } }, { "groups", "Agriculture" } });

    // Every customer's street address, in the USA, and its phone.
    const struct
    {
        const char *name, *address, *phone;
    } places[] = { { "Prairie Grain Co-op", "", "+13095550118" }, { "Lone Star Steel", "", "+17135550163" },
        { "Great Lakes Paper", "1919 Mill Rd", "+19205550131" },
        { "100% Organic Farms", "88 Farmers Ln", "+16085550147" },
        { "Rocky Ridge Lumber", "3200 Brighton Blvd", "+13035550129" },
        { "Gulf Coast Chemicals", "5000 River Rd", "+12255550186" },
        { "Heartland Foods", "1401 Leavenworth St", "+14025550152" } };
    // Has to run before demoCustomersBilledAtHome, which takes an address filled in here over as
    // the billing address of a customer without billing of its own.
    for (const auto &place : places)
        demoCustomersPlaceIn(c, customer(place.name), place.address, place.phone);

    const ListScope contacts = c.owned("contacts", obrien);
    for (const nlohmann::json &contact :
        { nlohmann::json { { "name", "Kate O'Brien" }, { "title", "Owner" }, { "phone", "+13125550103" },
              { "email", "kate@obrienhauling.example.com" }, { "billing", false } },
            nlohmann::json { { "name", "Dev Patel" }, { "title", "Accounts payable" },
                { "phone", "+13125550109" }, { "fax", "+13125550102" },
                { "email", "ap@obrienhauling.example.com" }, { "billing", true },
                { "comments", "Invoices by e-mail" } },
            nlohmann::json { { "name", "Luis Ortega" }, { "title", "Dispatcher" },
                { "phone", "+13125550104" }, { "billing", false } } }) {
        // The elements of the braced list are const, so the owner's id is added to a copy.
        nlohmann::json body = contact;
        body["customerId"] = obrien;
        c.add(contacts, body);
    }
    // The caller needs this id after the transaction, to attach the files.
    return obrien;
}

// Expects a writer for Blue Canyon, whose customers it looks up. Unlike the Northwind calls it
// passes ZIP codes too, which again only fill a blank.
void demoCustomersBlueCanyon(Customers &c)
{
    demoCustomersPlaceIn(
        c, c.findText("customers", "name", "Mesa Copper Works"), "2700 E University Dr", "+16025550144", "85034");
    demoCustomersPlaceIn(c, c.findText("customers", "name", "High Desert Produce"), "1600 Broadway Blvd SE",
        "+15055550139", "87102");
    c.update(
        "customers", c.findText("customers", "name", "Mesa Copper Works"), { { "paymentTerms", "Net30" } });
    c.update(
        "customers", c.findText("customers", "name", "High Desert Produce"), { { "paymentTerms", "Net15" } });
}

// A customer without billing information of its own is billed at its main
// address: its billing address, e-mail, phone and fax are its main ones, as
// its page shows and saves them, and its company name is its name unless
// it has one.
void demoCustomersBilledAtHome(Customers &c)
{
    // One table drives both the request and the copying below, so a pair added here is read and
    // mirrored without another change.
    static const std::pair<const char *, const char *> mirrored[] = { { "address", "billingAddress" },
        { "city", "billingCity" }, { "state", "billingState" }, { "zip", "billingZip" },
        { "country", "billingCountry" }, { "email", "billingEmail" }, { "phoneNumber", "billingPhoneNumber" },
        { "faxNumber", "billingFaxNumber" } };
    ListRequest request;
    request.fields = { "id", "name", "companyName", "billingActive" };
    for (const auto &[main, billing] : mirrored)
        request.fields.insert(request.fields.end(), { main, billing });
    for (const nlohmann::json &customer : queryRows(c.store(), c.scope("customers"), request, c.context())) {
        nlohmann::json fields = nlohmann::json::object();
        // This applies to customers with billing of their own as well, as it stands outside the
        // check of billingActive.
        if (DemoWriter::text(customer, "companyName").empty())
            fields["companyName"] = customer.value("name", nlohmann::json());
        const nlohmann::json own = customer.value("billingActive", nlohmann::json());
        // A missing, null or non-boolean billingActive counts as no billing of its own. The copy
        // goes by difference, not by blankness: a billing value whose main field is empty is
        // overwritten with that empty value.
        if (!(own.is_boolean() && own.get<bool>()))
            for (const auto &[main, billing] : mirrored)
                if (customer.value(billing, nlohmann::json()) != customer.value(main, nlohmann::json()))
                    fields[billing] = customer.value(main, nlohmann::json());
        // A customer whose fields already agree is not written at all.
        if (!fields.empty())
            c.update("customers", DemoWriter::key(customer, "id"), fields);
    }
}

} // namespace

bool DemoCustomers::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    // The lambda also returns early when the marker is found, so this flag tells the code after
    // the transaction whether the records were written now; without it the files would be added
    // again on each call.
    bool seeded = false;
    std::int64_t obrien = 0;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-customers'").step())
            return;
        Customers north(store, companies, "northwind");
        obrien = demoCustomersNorthwind(north);
        Customers blue(store, companies, "bluecanyon");
        demoCustomersBlueCanyon(blue);
        // Both passes come after the customers' own updates, because they read the stored
        // billingActive and main addresses.
        demoCustomersBilledAtHome(north);
        demoCustomersBilledAtHome(blue);
        // Written in the same transaction as the records, so the marker is not committed without
        // them.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-customers', '1')");
        seeded = true;
    });
    if (seeded) {
        // The writers above ended with the lambda, so the files need one of their own for
        // Northwind's scope and context.
        Customers c(store, companies, "northwind");
        const ListScope attached = c.owned("files", obrien);
        const std::string pdf = DemoPdf::page("Credit application");
        files.add(attached, { "Credit application.pdf", "application/pdf", pdf },
            { { "comments", "Signed" }, { "expiration", "2027-01-31" } }, 0, c.context());
        files.add(attached, { "W-9.pdf", "application/pdf", DemoPdf::page("W-9") }, nlohmann::json::object(), 0, c.context());
    }
    return seeded;
}

} // namespace localserver
