/*
 * Writes demo carriers for two tenants, one of them with contacts, insurance, settlements,
 * charges, comments and files. A writer class bound to one tenant adds records and generates the
 * PDFs, and two functions use it to lay out each tenant's data. Ids returned by earlier additions
 * link the later ones, so carriers come before their contacts, and settlements and the account
 * before the charges. A marker in the meta table keeps a second run from repeating the work.
 */
#include "demo/DemoCarriers.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <string>

namespace localserver {
namespace {

// Adds to the base writer what carriers need: records and files that hang on an owner, and a
// lookup of an existing record. Scopes and context come from the base, so everything stays within
// the tenant given at construction.
class Carriers : public DemoWriter
{
public:
    Carriers(RecordStore &store, CompanyContext &companies, FileStore &files, std::string tenantId)
        : DemoWriter(store, companies, std::move(tenantId))
        , m_files(files)
    { }

    // Takes the owner first, while scope() wants the owned list's path first. Both are strings, so
    // a mix-up would still compile.
    ListScope owned(const std::string &owner, const std::string &path, std::int64_t id) const
    {
        return scope(path, owner, id);
    }
    void addOwned(
        const std::string &owner, const std::string &path, std::int64_t id, const nlohmann::json &record)
    {
        add(owned(owner, path, id), record);
    }
    void addFile(
        const std::string &owner, std::int64_t id, const std::string &name, const nlohmann::json &fields)
    {
        // The PDF's page is made from the file name without its suffix: "Fuel receipts.pdf" gives
        // "Fuel receipts". A name without a dot is used whole, as substr then runs to the end.
        m_files.add(owned(owner, "files", id),
            { name, "application/pdf", DemoPdf::page(name.substr(0, name.rfind('.'))) }, fields, 0,
            context());
    }

    // The first record of `path` (by id), with its fields.
    std::optional<nlohmann::json> first(const std::string &path, const std::vector<std::string> &fields)
    {
        ListRequest request;
        request.fields = fields;
        // Callers read the id from the result, so it is requested whatever fields they ask for.
        request.fields.push_back("id");
        request.sort = { { "id", false } };
        request.limit = 1;
        const auto rows = queryRows(store(), scope(path), request, context());
        return rows.empty() ? std::nullopt : std::optional<nlohmann::json>(rows.front());
    }

private:
    // Held by reference, so the file store must outlive this writer.
    FileStore &m_files;
};

void demoCarriersNorthwind(Carriers &c)
{
    // The id is kept because the contacts, insurance, settlements, charges, comments and the W-9
    // below all refer to this carrier. The two carriers after it get no such records and differ in
    // safety rating, the last one being inactive.
    const std::int64_t redRiver = c.add("carriers",
        { { "name", "Red River Carriers" }, { "legalName", "Red River Carriers LLC" }, { "scac", "RRCX" },
            { "address", "2200 Riverside Dr" }, { "city", "Shreveport" }, { "state", "LA" },
            { "zip", "71101" }, { "country", "USA" }, { "usdot", "2874415" }, { "mcNumber", "918273" },
            { "phoneNumber", "+13185550140" }, { "faxNumber", "+13185550141" },
            { "email", "dispatch@redriver.example.com" }, { "taxId", "72-1234567" },
            { "website", "https://redriver.example.com" }, { "eldProvider", "Motive" },
            { "ferrowProvider", "In-house" }, { "factoringCompany", "Bayou Factoring" },
            { "macropointId", "MP-RRC-0042" }, { "contractDate", c.day(-400) },
            { "creditCheckDate", c.day(-30) }, { "safetyRating", "Satisfactory" },
            { "safetyRatingDate", c.day(-200) }, { "daysToPay", 30 }, { "monitorIns", true },
            { "certInsOnFile", true }, { "f1099", true }, { "creditApproved", true } });
    c.add("carriers",
        { { "name", "Prairie Wind Transport" }, { "address", "3400 N Broadway" }, { "city", "Wichita" },
            { "state", "KS" }, { "zip", "67219" }, { "country", "USA" },
            { "safetyRating", "Conditional" }, { "daysToPay", 15 } });
    c.add("carriers",
        { { "name", "Old Route Trucking" }, { "address", "1100 S Grand St" }, { "city", "Amarillo" },
            { "state", "TX" }, { "zip", "79104" }, { "country", "USA" },
            { "safetyRating", "Unsatisfactory" }, { "active", false } });

    c.add("carrier-contacts",
        { { "carrierId", redRiver }, { "name", "Dale Broussard" }, { "title", "Dispatcher" },
            { "phone", "+13185550142" }, { "email", "dale@redriver.example.com" }, { "isPrimary", true },
            { "afterHoursNumber", "+13185550199" } });
    c.add("carrier-contacts",
        { { "carrierId", redRiver }, { "name", "Nina Thibodeaux" }, { "title", "Billing" },
            { "phone", "+13185550143" }, { "email", "billing@redriver.example.com" },
            { "tollFreeNumber", "+18005550144" } });
    c.add("carrier-insurance",
        { { "carrierId", redRiver }, { "type", "Cargo" }, { "date", c.day(-120) },
            { "company", "Delta Mutual" }, { "policy", "CG-55120" }, { "amount", 100000 },
            { "agentName", "Ray Fontenot" }, { "agentPhone", "+13185550160" },
            { "agentEmail", "ray@deltamutual.example.com" } });
    c.add("carrier-insurance",
        { { "carrierId", redRiver }, { "type", "Liability" }, { "date", c.day(-120) },
            { "company", "Delta Mutual" }, { "policy", "LB-77310" }, { "amount", 1000000 } });

    const auto company = c.first("companies", { "name" });
    // 0 means that the tenant has no company yet; the settlements then omit the company, and the
    // account and charges carry a null.
    const std::int64_t companyId = company ? (*company)["id"].get<std::int64_t>() : 0;
    // Three settlements two weeks apart, each paying the charges of its
    // period: the oldest e-mailed, the middle one with two files of its own,
    // the latest left negative by a cargo claim, its debt carried to the
    // next one. Three charges are open: a tarp rental of before the oldest
    // cutoff that its settlement missed, which any of them may take, and two
    // of these days.
    nlohmann::json settlement = { { "carrierId", redRiver } };
    if (companyId)
        settlement["invoicingCompanyId"] = companyId;
    std::int64_t settlements[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Gives the settlements days -35, -21 and -7, each with a cutoff two days earlier: -37,
        // -23 and -9. A charge belongs to the first settlement whose cutoff isn't before its date,
        // which the days in the charge table below follow.
        settlement["date"] = c.day(-35 + 14 * i);
        settlement["cutoffDate"] = c.day(-37 + 14 * i);
        // The same JSON object serves all three rounds, so the later ones must set null
        // explicitly, or they would inherit the first one's e-mail date.
        settlement["emailSentDate"]
            = i == 0 ? nlohmann::json(c.day(-34) + "T15:30:00.000Z") : nlohmann::json();
        settlements[i] = c.add("settlements", settlement);
    }
    c.addFile("settlements", settlements[1], "Fuel receipts.pdf", { { "comments", "Fuel" } });
    c.addFile("settlements", settlements[1], "Lumper receipt.pdf", { { "comments", "Lumper" } });

    // The account of the charges belongs to the company they are booked for.
    nlohmann::json accountCompany = companyId ? nlohmann::json(companyId) : nlohmann::json();
    const nlohmann::json accountId = c.add("accounts",
        { { "name", "Carrier settlements" }, { "companyId", accountCompany }, { "accountNumber", "2140" },
            { "accountClass", "Expense" }, { "accountType", "Expense" } });
    // What the latest settlement could not cover (250 - 500) is carried
    // as the post carries it, once the settlements are summed up
    // (DemoStoredSettlements::sumUpAll).
    const struct
    {
        const char *type;
        double rate;
        const char *description;
        int days;
        // Null for an open charge, otherwise the id of the settlement that pays it. This is why
        // the table can only be built after the loop above. By settlement the charges come to 400,
        // then 185 + 250 = 435, then 250 - 500 = -250.
        nlohmann::json settlementId;
    } charges[] = {
        { "Reimbursement", 65, "Tarp rental", -38, nullptr },
        { "Deduction", 150, "Insurance share", -3, nullptr },
        { "Reimbursement", 85.5, "Scale ticket", -2, nullptr },
        { "Earnings", 400, "Detention at Dallas", -40, settlements[0] },
        { "Reimbursement", 185, "Lumper at Denver", -30, settlements[1] },
        { "Earnings", 250, "Truck ordered not used", -26, settlements[1] },
        { "Earnings", 250, "Layover at Houston", -18, settlements[2] },
        { "Deduction", 500, "Cargo claim 1182", -12, settlements[2] },
    };
    // The skip state is derived from the settlement id, so the two can't disagree: "Paid" with a
    // settlement, "NoSkip" without.
    for (const auto &charge : charges)
        c.add("carrier-charges",
            { { "carrierId", redRiver }, { "type", charge.type }, { "rate", charge.rate },
                { "description", charge.description }, { "date", c.day(charge.days) }, { "accountId", accountId },
                { "companyId", accountCompany }, { "settlementId", charge.settlementId },
                { "settlementSkipped", charge.settlementId.is_null() ? "NoSkip" : "Paid" } });

    c.addOwned("carriers", "comments", redRiver,
        { { "comments", "Always on time in Texas" }, { "score", 5 }, { "alert", false },
            { "date", c.day(-40) + "T14:00:00.000Z" } });
    c.addOwned("carriers", "comments", redRiver,
        { { "comments", "Paperwork late twice" }, { "score", 3 }, { "alert", false },
            { "date", c.day(-10) + "T09:00:00.000Z" } });
    c.addFile("carriers", redRiver, "W-9.pdf", { { "comments", "Signed" }, { "expiration", c.day(300) } });
}

// A single carrier with nothing attached, under a tenant of its own.
void demoCarriersBlueCanyon(Carriers &c)
{
    c.add("carriers",
        { { "name", "Mesa Haulers" }, { "address", "2850 W Buckeye Rd" }, { "city", "Phoenix" },
            { "state", "AZ" }, { "zip", "85009" }, { "country", "USA" },
            { "safetyRating", "Satisfactory" } });
}

} // namespace

// Returns false without writing when the marker is found, true after a full run.
bool DemoCarriers::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-carriers'").step())
        return false;
    // Not one transaction: storing a file opens its own.
    Carriers north(store, companies, files, "northwind");
    demoCarriersNorthwind(north);
    Carriers blue(store, companies, files, "bluecanyon");
    demoCarriersBlueCanyon(blue);
    // Written last, so the marker exists only once both tenants' carriers are in place.
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-carriers', '1')");
    return true;
}

} // namespace localserver
