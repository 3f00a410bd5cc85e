#include "RecordTest.h"

#include <functional>
#include <map>
#include <tuple>

namespace localserver::test {
namespace {

// The kinds whose writes their routes once checked by hand (settlements and
// their movements, scheduled jobs, engine hours, customer contacts, stock
// orders, trailer drops, the charges of drivers, trucks, trailers and staff
// users, drivers' time off) keep their rules on every door: each write below
// is sent as the demo user who tried it, through the plain write, a bulk
// item and a bulk item answering the records, and is refused with one
// sentence, storing nothing.
class StoredKindRules : public RecordTest
{
public:
    // The record or list at `path`, as the administrator reads it.
    Reply read(const std::string &path, const httplib::Params &query = {}) { return get(path, query); }

protected:
    Reply sendAs(const std::string &login, const std::string &method, const std::string &to,
        const nlohmann::json &body)
    {
        if (!m_sessions.count(login))
            m_sessions[login] = client().signIn(login);
        return client().send(
            method, to, body.is_null() ? std::string() : body.dump(), TestClient::bearer(m_sessions[login]));
    }

    // How many rows of the list `path` answer `search`, as the administrator reads it.
    int countOf(const std::string &path, const nlohmann::json &search = nlohmann::json::object())
    {
        const Reply list = get(path + "/list", { { "fields", "id" }, { "search", search.dump() } });
        EXPECT_EQ(list.status, 200) << path << ": " << list.body;
        return list.json.value("total", -1);
    }

    std::map<std::string, Credentials> m_sessions;
};

const char *const trial = "trial@northwind.example.com";
const char *const coordinator = "coordinator@northwind.example.com";
const char *const shop = "shop@northwind.example.com";
const char *const accounting = "accounting@northwind.example.com";
const char *const administrator = "admin@northwind.example.com";

// One way into the store: its method, path and body, and what its
// refusal's sentence starts with ("Item 1: " for a bulk item).
struct Door
{
    std::string name;
    std::string method;
    std::string path;
    nlohmann::json body;
    std::string prefix;
};

// The doors of one write of `kind`: of the record `id` (0: a new one) with
// `fields`; `plain`: the plain write is one (a form that leaves the field
// out, or a kind without one, is none).
std::vector<Door> doorsOf(const std::string &kind, std::int64_t id, nlohmann::json fields, bool plain = true)
{
    std::vector<Door> doors;
    if (plain)
        doors.push_back(
            { "plain", id ? "PUT" : "POST", id ? kind + "/" + std::to_string(id) : kind, fields, "" });
    if (id)
        fields["id"] = id;
    const nlohmann::json items = nlohmann::json::array({ fields });
    doors.push_back({ "bulk", "POST", kind + "/bulk", items, "Item 1: " });
    doors.push_back(
        { "bulk answering the records", "POST", kind + "/bulk?answer=records", items, "Item 1: " });
    return doors;
}

// The plain write alone: the kinds whose routes take one record at a time
// close their bulk write to everyone, the administrator too (405).
std::vector<Door> plainDoorOf(const std::string &kind, std::int64_t id, const nlohmann::json &fields)
{
    return { doorsOf(kind, id, fields).front() };
}

struct StoredCase
{
    const char *request; // what was tried, as the issue names it
    const char *login;
    std::vector<Door> doors;
    int status;
    std::string sentence;
    // What must stay as it was: read before the doors and after each.
    std::function<nlohmann::json(StoredKindRules &)> kept;
};

std::function<nlohmann::json(StoredKindRules &)> fieldOf(const std::string &record, const char *field)
{
    return [record, field](StoredKindRules &t) {
        const Reply reply = t.read(record);
        return nlohmann::json::array({ reply.status, reply.json.value(field, nlohmann::json()) });
    };
}

std::function<nlohmann::json(StoredKindRules &)> countOf(const std::string &path, nlohmann::json search = {})
{
    return [path, search](StoredKindRules &t) {
        const Reply list = t.read(path + "/list",
            { { "fields", "id" },
                { "search", (search.is_null() ? nlohmann::json::object() : search).dump() } });
        return list.json.value("total", nlohmann::json(-1));
    };
}

const std::string servicesSettlementField
    = "\" of settlements is written by the service alone: its items are "
      "corrected on the settlement's page.";
const std::string settlementMovements
    = "The records of settlement-movements are written by the service "
      "alone: a settlement's post and the correction of its items write them.";

// `cashAdvance`: Maria Lopez's cash advance, "drivers/1/charges/<id>".
std::vector<StoredCase> storedCases(const std::string &cashAdvance)
{
    const nlohmann::json jobDate = "2099-03-01T08:00:00.000Z";
    return {
        // A posted settlement's figures change only by the correction of its items.
        { "trial@ raises settlement 8's total and paycheck", trial,
            doorsOf("settlements", 8, { { "total", 99999 }, { "paycheck", 99999 } }, false), 403,
            "The field \"paycheck" + servicesSettlementField, fieldOf("settlements/8", "total") },
        { "trial@ gives settlement 8 a bank account", trial,
            doorsOf(
                "settlements", 8, { { "accountNumber", "000123" }, { "routingNumber", "021000021" } }, false),
            403, "The field \"accountNumber" + servicesSettlementField,
            fieldOf("settlements/8", "accountNumber") },
        { "trial@ empties settlement 8's date", trial, doorsOf("settlements", 8, { { "date", "" } }), 400,
            "The settlement date is required.", fieldOf("settlements/8", "date") },
        { "trial@ writes a new settlement row", trial,
            doorsOf("settlements", 0, { { "driverId", "4" }, { "date", "2026-12-20" }, { "total", 99999 } },
                false),
            403, "The field \"driverId" + servicesSettlementField, countOf("settlements") },
        { "trial@ writes a new settlement row of its date alone", trial,
            doorsOf("settlements", 0, { { "date", "2026-12-20" } }, false), 403,
            "A settlement is made by the post of its pay run alone.", countOf("settlements") },
        { "trial@ posts a settlement of $99,999 for a driver with nothing to settle", trial,
            { { "post", "POST", "settlements",
                { { "driverId", 4 }, { "paycheck", 99999 }, { "total", 99999 }, { "date", "2026-12-20" },
                    { "cutoffDate", "2026-12-20" }, { "invoicingCompanyId", 1 } },
                "" } },
            409, "Driver Tom Becker has no approved pay run and nothing to settle.", countOf("settlements") },

        // A settlement's movements are the service's.
        { "trial@ changes settlement movement 15's paycheck", trial,
            doorsOf("settlement-movements", 15, { { "paycheck", 99999 } }), 403, settlementMovements,
            fieldOf("settlement-movements/15", "paycheck") },
        { "trial@ adds a movement FAKE-1 to settlement 6", trial,
            doorsOf("settlement-movements", 0,
                { { "settlementId", 6 }, { "paycheck", 5000 }, { "loadNumber", "FAKE-1" } }),
            403, settlementMovements,
            countOf("settlement-movements", { { "loadNumber", { { "$eq", "FAKE-1" } } } }) },
        { "trial@ deletes settlement movement 15", trial,
            { { "plain", "DELETE", "settlement-movements/15", nullptr, "" } }, 403, settlementMovements,
            fieldOf("settlement-movements/15", "id") },

        // A settled driver's charge: its settlement counts it.
        { "admin@ raises Maria Lopez's cash advance, which settlement 8 pays", administrator,
            plainDoorOf("drivers/1/charges", std::stoll(cashAdvance.substr(cashAdvance.rfind('/') + 1)),
                { { "rate", 9999 } }),
            409,
            "Settlement 8 holds this charge: its \"rate\" stays as the settlement counted it until the charge is "
            "removed from the settlement.",
            fieldOf(cashAdvance, "rate") },

        // Trucks' and trailers' charges are their own asset's.
        { "admin@ moves truck 101's tractor lease to truck 2", administrator,
            plainDoorOf("trucks/1/recurring-charges", 10, { { "truckId", 2 } }), 400,
            "The body names another truck.", fieldOf("trucks/1/recurring-charges/10", "truckId") },
        { "admin@ books trailer 5301 a charge of trailer 2", administrator,
            plainDoorOf("trailers/1/charges", 0,
                { { "trailerId", 2 }, { "type", "Deduction" }, { "rate", 5 }, { "date", "2026-12-01" },
                    { "description", "DOOR-OTHER-TRAILER" } }),
            400, "The body names another trailer.",
            countOf("trailers/1/charges", { { "description", { { "$eq", "DOOR-OTHER-TRAILER" } } } }) },
        { "admin@ gives reefer 5301's unit rent to trailer 2", administrator,
            plainDoorOf("trailers/1/recurring-charges", 12, { { "trailerId", 2 } }), 400,
            "The body names another trailer.", fieldOf("trailers/1/recurring-charges/12", "trailerId") },

        // A staff user's charge: its settlement counts it.
        { "admin@ raises Grace Kim's bonus 5, which her settlement 3 pays", administrator,
            plainDoorOf("users/15/charges", 5, { { "rate", 999 } }), 409,
            "Settlement 3 holds this charge: its \"rate\" stays as the settlement counted it until the charge is "
            "removed from the settlement.",
            fieldOf("users/15/charges/5", "rate") },
        { "admin@ lowers the negative balance 13 carried from settlement 3", administrator,
            plainDoorOf("users/15/charges", 13, { { "rate", 1 } }), 409,
            "The charge belongs to a settlement and can not be changed.",
            fieldOf("users/15/charges/13", "rate") },
        { "admin@ deletes Grace Kim's pay advance 4, which settlement 3 pays", administrator,
            { { "plain", "DELETE", "users/15/charges/4", nullptr, "" } }, 409,
            "Settlement 3 holds this charge: it can be deleted once it is removed from the settlement.",
            fieldOf("users/15/charges/4", "id") },
        { "admin@ books Grace Kim a charge of Otto Operator's", administrator,
            plainDoorOf("users/15/charges", 0,
                { { "userId", 14 }, { "type", "Deduction" }, { "rate", 5 }, { "date", "2026-12-01" },
                    { "description", "DOOR-OTHER-USER" } }),
            400, "The body names another user.",
            countOf("users/15/charges", { { "description", { { "$eq", "DOOR-OTHER-USER" } } } }) },

        // A driver's time off: two days, in order, and short comments.
        { "coordinator@ ends Maria Lopez's time off 1 before it starts", coordinator,
            doorsOf("drivers/1/pto", 1, { { "dateTo", "2026-11-01" } }), 400,
            "The last day of the time off comes before its first day.",
            fieldOf("drivers/1/pto/1", "dateTo") },
        { "coordinator@ books Maria Lopez time off without a last day", coordinator,
            doorsOf("drivers/1/pto", 0, { { "dateFrom", "2026-12-10" }, { "comments", "DOOR-NO-END" } }), 400,
            "\"dateTo\" is required.",
            countOf("drivers/1/pto", { { "comments", { { "$eq", "DOOR-NO-END" } } } }) },
        { "coordinator@ writes 256 characters of comments on time off 1", coordinator,
            doorsOf("drivers/1/pto", 1, { { "comments", std::string(256, 'x') } }), 400,
            "\"comments\" may hold at most 255 characters.", fieldOf("drivers/1/pto/1", "comments") },

        // Engine hours: a reefer's, and never negative.
        { "coordinator@ books engine hours of dry van 5302", coordinator,
            doorsOf("trailers/2/engine-hours", 0,
                { { "engineHours", 500 }, { "date", "2026-12-01T08:00:00.000Z" } }),
            409, "Engine hours are kept for reefer trailers only.", countOf("trailers/2/engine-hours") },
        { "coordinator@ makes reefer 5301's engine hours negative", coordinator,
            doorsOf("trailers/1/engine-hours", 1, { { "engineHours", -5 } }), 400,
            "\"engineHours\" must be a whole number from 0 up.",
            fieldOf("trailers/1/engine-hours/1", "engineHours") },

        // Customer contacts: named, and their customer's.
        { "coordinator@ adds a contact without a name", coordinator,
            doorsOf("customers/1/contacts", 0, { { "name", "" }, { "title", "DOOR-NAMELESS" } }), 400,
            "The contact's name is required.",
            countOf("customers/1/contacts", { { "title", { { "$eq", "DOOR-NAMELESS" } } } }) },
        { "coordinator@ adds customer 1 a contact of customer 3", coordinator,
            doorsOf("customers/1/contacts", 0, { { "name", "DOOR-ELSEWHERE" }, { "customerId", 3 } }), 400,
            "\"customerId\" must be the customer of the path.",
            countOf("customers/1/contacts", { { "name", { { "$eq", "DOOR-ELSEWHERE" } } } }) },

        // Stock orders keep their warehouse: the form leaves it out.
        { "shop@ moves stock order 1 to another warehouse", shop,
            doorsOf("stock-orders", 1, { { "warehouseId", 2 } }, false), 409,
            "The warehouse of a stock order stays: its parts were received there.",
            fieldOf("stock-orders/1", "warehouseId") },

        // Trailer drops are the dispatch's records: no client writes one.
        { "coordinator@ drops trailer 5302 in Chicago", coordinator,
            doorsOf("trailer-drops", 0, { { "trailerId", 2 }, { "locationId", 1 } }), 403,
            "The records of trailer-drops are written by the service alone.",
            countOf("trailer-drops", { { "trailerId", { { "$eq", 2 } } } }) },
        { "coordinator@ drops trailer 5302 in another user's name", coordinator,
            doorsOf(
                "trailer-drops", 0, { { "trailerId", 2 }, { "locationId", 1 }, { "dropUser", "Grace Kim" } }),
            403, "The records of trailer-drops are written by the service alone.",
            countOf("trailer-drops", { { "trailerId", { { "$eq", 2 } } } }) },

        // Scheduled jobs: their records, their company, their status, their type.
        { "accounting@ schedules order 133 a second time", accounting,
            plainDoorOf("scheduled-jobs", 0,
                { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "scheduledDate", jobDate },
                    { "jobParams", { { "ids", { 133 } } } } }),
            409, "The orders record 133 is in another scheduled job.", countOf("scheduled-jobs") },
        { "accounting@ schedules a job of company 99", accounting,
            plainDoorOf("scheduled-jobs", 0,
                { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "scheduledDate", jobDate },
                    { "jobParams", { { "ids", nlohmann::json::array() }, { "companyId", 99 } } } }),
            409, "The job names company 99, which is no company of yours.", countOf("scheduled-jobs") },
        { "admin@ schedules a job of Blue Canyon's company", administrator,
            plainDoorOf("scheduled-jobs", 0,
                { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "scheduledDate", jobDate },
                    { "jobParams", { { "ids", { 1 } }, { "companyId", 4 } } } }),
            409, "The job names company 4, which is no company of yours.", countOf("scheduled-jobs") },
        { "accounting@ schedules a job that ran already", accounting,
            plainDoorOf("scheduled-jobs", 0,
                { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "scheduledDate", jobDate },
                    { "status", "Successful" }, { "resultMessage", "12 settlements sent" } }),
            403, "The field \"resultMessage\" of scheduled-jobs is written by the service alone.",
            countOf("scheduled-jobs") },
        { "accounting@ turns settlements job 7 into an invoicing job", accounting,
            plainDoorOf("scheduled-jobs", 7, { { "type", "Invoicing" }, { "action", "InvoicingFactoring" } }),
            409, "A job that holds records keeps its type.", fieldOf("scheduled-jobs/7", "type") },
        { "accounting@ gives settlements job 7 an invoicing action", accounting,
            plainDoorOf("scheduled-jobs", 7, { { "action", "InvoicingFactoring" } }), 400,
            "The action \"InvoicingFactoring\" is no action of a job of the type \"Settlements\".",
            fieldOf("scheduled-jobs/7", "action") },
        { "trial@ (no Invoicing) deletes invoicing job 2", trial,
            { { "plain", "DELETE", "scheduled-jobs/2", nullptr, "" } }, 403,
            "You do not have permission to perform the action", fieldOf("scheduled-jobs/2", "id") },
        { "trial@ deletes job 3, which ran", trial,
            { { "plain", "DELETE", "scheduled-jobs/3", nullptr, "" } }, 409,
            "A job that ran is kept: it cannot be deleted.", fieldOf("scheduled-jobs/3", "id") },
        { "admin@ deletes job 3, which ran", administrator,
            { { "plain", "DELETE", "scheduled-jobs/3", nullptr, "" } }, 409,
            "A job that ran is kept: it cannot be deleted.", fieldOf("scheduled-jobs/3", "id") },
    };
}

TEST_F(StoredKindRules, EachRefusedWriteIsRefusedOnEveryDoorAndStoresNothing)
{
    const Reply advances = get("drivers/1/charges/list",
        { { "fields", "id" },
            { "search", nlohmann::json({ { "description", { { "$eq", "Cash advance" } } } }).dump() } });
    ASSERT_EQ(advances.json.value("total", 0), 1) << advances.body;
    const std::string cashAdvance = "drivers/1/charges/" + advances.json["items"][0]["id"].dump();
    for (const StoredCase &c : storedCases(cashAdvance)) {
        SCOPED_TRACE(c.request);
        const nlohmann::json before = c.kept(*this);
        ASSERT_FALSE(before.is_array() && before[0] != 200) << "the record the case keeps is read: " << before.dump();
        for (const Door &door : c.doors) {
            const Reply reply = sendAs(c.login, door.method, door.path, door.body);
            EXPECT_EQ(reply.status, c.status) << door.name << ": " << reply.body;
            EXPECT_EQ(reply.message(), door.prefix + c.sentence) << door.name;
            EXPECT_EQ(c.kept(*this), before) << door.name << " stored it all the same";
        }
    }
}

// The import save asks the add right of a new row and the edit right of a
// row that changes a stored record: trial@ adds trucks and edits none.
TEST_F(StoredKindRules, TheImportSaveAsksTheEditRightToUpdate)
{
    const Reply put = sendAs(trial, "PUT", "trucks/1", { { "active", false } });
    EXPECT_EQ(put.status, 403) << put.body;
    const Reply saved = sendAs(trial, "POST", "trucks/bulk",
        nlohmann::json::array({ { { "unitNumber", "101" }, { "active", false }, { "make", "Trialmade" } } }));
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json.value("updatedCount", -1), 0) << saved.body;
    EXPECT_EQ(saved.json.value("errorMessages", nlohmann::json()),
        nlohmann::json::array({ "Record 1: " + put.message() }));
    const Reply truck = get("trucks/1");
    EXPECT_EQ(truck.json.value("unitNumber", ""), "101");
    EXPECT_EQ(truck.json.value("active", false), true);
    EXPECT_NE(truck.json.value("make", ""), "Trialmade");
    // A new unit is the add right's, which trial@ holds.
    const Reply added = sendAs(trial, "POST", "trucks/bulk",
        nlohmann::json::array({ { { "unitNumber", "DOOR-T1" }, { "make", "Trialmade" } } }));
    ASSERT_EQ(added.status, 200) << added.body;
    EXPECT_EQ(added.json.value("insertedCount", -1), 1) << added.body;
}

// What the service writes itself in the refused requests' place: the
// records a deleted job held are free again.
TEST_F(StoredKindRules, TheServiceReleasesADeletedJobsRecords)
{
    EXPECT_EQ(get("orders/133").json.value("scheduledJobID", nlohmann::json()), 2);
    const Reply removed = sendAs(administrator, "DELETE", "scheduled-jobs/2", nullptr);
    ASSERT_EQ(removed.status, 200) << removed.body;
    const Reply order = get("orders/133");
    EXPECT_TRUE(order.json.value("scheduledJobID", nlohmann::json(0)).is_null()) << order.body;
    EXPECT_TRUE(order.json.value("scheduledDate", nlohmann::json(0)).is_null()) << order.body;
    // Free again, the order goes into a new job.
    const Reply again = sendAs(accounting, "POST", "scheduled-jobs",
        { { "type", "Invoicing" }, { "action", "InvoicingExport" },
            { "scheduledDate", "2099-03-01T08:00:00.000Z" },
            { "jobParams", { { "ids", { 133 } }, { "companyId", 1 } } } });
    ASSERT_EQ(again.status, 201) << again.body;
    EXPECT_EQ(again.json.value("status", ""), "Scheduled");
}

// Who wrote a driver's time off is the service's on every door: a body that
// names another author is refused and stores nothing, and the time off the
// user books names him, his name and his type of account.
TEST_F(StoredKindRules, TheServiceNamesTheAuthorOfATimeOffOnEveryDoor)
{
    const nlohmann::json forged
        = { { "userName", "Somebody Else" }, { "userType", "Administrator" }, { "userId", 1 } };
    for (const Door &door : doorsOf("drivers/1/pto", 0,
             { { "dateFrom", "2027-02-01" }, { "dateTo", "2027-02-03" }, { "comments", "DOOR-AUTHOR" } })) {
        SCOPED_TRACE(door.name);
        nlohmann::json body = door.body;
        if (body.is_array())
            for (nlohmann::json &row : body)
                row.update(forged);
        else
            body.update(forged);
        const Reply refused = sendAs(coordinator, door.method, door.path, body);
        EXPECT_EQ(refused.status, 403) << refused.body;
        EXPECT_EQ(
            refused.message(), door.prefix + "The field \"userId\" of pto is written by the service alone.");
        const Reply written = sendAs(coordinator, door.method, door.path, door.body);
        ASSERT_LT(written.status, 300) << written.body;
    }
    const Reply list = get("drivers/1/pto/list",
        { { "fields", "id,userName,userType" },
            { "search", nlohmann::json({ { "comments", { { "$eq", "DOOR-AUTHOR" } } } }).dump() } });
    ASSERT_EQ(list.json.value("total", 0), 3) << list.body;
    for (const auto &row : list.json["items"]) {
        EXPECT_EQ(row.value("userName", ""), "Cora Coordinator") << row;
        EXPECT_EQ(row.value("userType", ""), "Dispatcher") << row;
    }
}

// A staff member's settlement page corrects its paycheck, and the total
// follows it by the same difference, as the page counts it: a total of
// another figure is refused, and one left out is counted. Any other
// settlement's paycheck is the pay run's, on the page's save too.
TEST_F(StoredKindRules, OnlyAStaffSettlementsPageCorrectsItsPaycheck)
{
    // Grace Kim's settlement 3, paid to her vendor 3.
    const Reply staff = read("settlements/3");
    ASSERT_EQ(staff.status, 200) << staff.body;
    const double paycheck = staff.json.value("paycheck", 0.0), total = staff.json.value("total", 0.0);
    const auto save = [&](nlohmann::json figures) {
        nlohmann::json body = { { "date", staff.json["date"] }, { "driverGroups", nlohmann::json::array() },
            { "payToId", 3 } };
        body.update(figures);
        return sendAs(administrator, "PUT", "settlements/3", body);
    };
    const Reply saved = save({ { "paycheck", paycheck + 10 }, { "total", total + 10 } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_DOUBLE_EQ(read("settlements/3").json.value("paycheck", 0.0), paycheck + 10);
    EXPECT_DOUBLE_EQ(read("settlements/3").json.value("total", 0.0), total + 10);

    struct Case {
        const char *what;
        nlohmann::json figures;
        int status;
        double paycheck, total;
    };
    const Case cases[] = {
        { "a total that does not follow", { { "paycheck", paycheck + 20 }, { "total", 99999 } }, 403,
            paycheck + 10, total + 10 },
        { "a total alone", { { "total", total } }, 403, paycheck + 10, total + 10 },
        { "a paycheck without its total", { { "paycheck", paycheck + 30 } }, 200, paycheck + 30, total + 30 },
        { "a paycheck in fractions of a cent", { { "paycheck", paycheck + 30.004 } }, 200, paycheck + 30,
            total + 30 },
        { "a paycheck of text", { { "paycheck", "5" } }, 400, paycheck + 30, total + 30 },
        { "the figures as stored", { { "paycheck", paycheck + 30 }, { "total", total + 30 } }, 200,
            paycheck + 30, total + 30 },
    };
    for (const Case &c : cases) {
        const Reply reply = save(c.figures);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        if (c.status == 403) {
            EXPECT_EQ(reply.message().rfind("The total of a staff settlement follows its paycheck: it is ", 0), 0u)
                << reply.message();
        }
        const Reply after = read("settlements/3");
        EXPECT_NEAR(after.json.value("paycheck", 0.0), c.paycheck, 0.001) << c.what;
        EXPECT_NEAR(after.json.value("total", 0.0), c.total, 0.001) << c.what;
    }

    // A total the service booked in fractions of a cent is saved unchanged
    // with its paycheck, as the page sends it back.
    const std::int64_t fractional = storeAsService("settlements",
        { { { "date", "2026-12-01" }, { "UserID", staff.json["UserID"] }, { "paycheck", 80 },
            { "total", 500.004 }, { "type", "Staff" } } })[0];
    const std::string path = "settlements/" + std::to_string(fractional);
    const Reply unchanged = sendAs(administrator, "PUT", path,
        { { "date", "2026-12-01" }, { "driverGroups", nlohmann::json::array() }, { "payToId", nullptr },
            { "paycheck", 80 }, { "total", 500.004 } });
    EXPECT_EQ(unchanged.status, 200) << unchanged.body;
    EXPECT_DOUBLE_EQ(read(path).json.value("total", 0.0), 500.004);

    // Driver settlement 8.
    const Reply driver = read("settlements/8");
    const Reply refused = sendAs(administrator, "PUT", "settlements/8",
        { { "date", driver.json["date"] }, { "driverGroups", nlohmann::json::array() },
            { "payToId", nullptr }, { "paycheck", driver.json.value("paycheck", 0.0) + 10 } });
    EXPECT_EQ(refused.status, 403) << refused.body;
    EXPECT_EQ(refused.message(), "The field \"paycheck" + servicesSettlementField);
    EXPECT_EQ(read("settlements/8").json["paycheck"], driver.json["paycheck"]);
}

// A carrier's settlement pays the carrier: another payee (a vendor, under
// the page's name "payToId" or the field's own "vendorId") is refused with
// one sentence on the page's PUT and PATCH and on the bulk write, and the
// settlement as read is saved back.
TEST_F(StoredKindRules, ACarriersSettlementPaysTheCarrierOnEveryDoor)
{
    const Reply list = read("settlements/list", { { "fields", "id,carrierId,date" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    std::int64_t carriers = 0;
    for (const nlohmann::json &row : list.json["items"])
        if (row.value("carrierId", nlohmann::json()).is_number()
            && row["carrierId"].get<std::int64_t>() > 0) {
            carriers = row["id"].get<std::int64_t>();
            break;
        }
    ASSERT_NE(carriers, 0) << "the demo holds a carrier's settlement";
    const std::string path = "settlements/" + std::to_string(carriers);
    const Reply asRead = read(path);
    ASSERT_EQ(asRead.status, 200) << asRead.body;
    const nlohmann::json held = asRead.json.value("payToId", nlohmann::json());
    std::int64_t vendor = 0;
    const Reply vendors = read("vendors/list", { { "fields", "id" } });
    for (const nlohmann::json &row : vendors.json["items"])
        if (row["id"] != held)
            vendor = row["id"].get<std::int64_t>();
    ASSERT_NE(vendor, 0) << "the demo holds a vendor";
    const std::string sentence
        = "The member \"payToId\" is not one a carrier's settlement takes: it pays the carrier.";
    const nlohmann::json date = asRead.json["date"];
    std::vector<Door> doors;
    for (const char *method : { "PUT", "PATCH" })
        doors.push_back({ method, method, path, { { "date", date }, { "payToId", vendor } }, "" });
    for (const char *name : { "payToId", "vendorId" })
        for (const nlohmann::json &value : { nlohmann::json(vendor), nlohmann::json(std::to_string(vendor)) })
            for (const char *bulk : { "settlements/bulk", "settlements/bulk?answer=records" })
                doors.push_back({ std::string(bulk) + " " + name + " as " + value.dump(), "POST", bulk,
                    nlohmann::json::array({ { { "id", carriers }, { name, value } } }), "Item 1: " });
    for (const Door &door : doors) {
        const Reply reply = sendAs(administrator, door.method, door.path, door.body);
        EXPECT_EQ(reply.status, 400) << door.name << ": " << reply.body;
        EXPECT_EQ(reply.message(), door.prefix + sentence) << door.name;
        EXPECT_EQ(read(path).json.value("payToId", nlohmann::json()), held) << door.name << " stored it";
    }
    // As read, through each door: no change.
    nlohmann::json item = asRead.json;
    for (const auto &[method, to, body] :
        { std::tuple { "PUT", path, asRead.json }, std::tuple { "PATCH", path, asRead.json },
            std::tuple { "POST", std::string("settlements/bulk"), nlohmann::json::array({ item }) } }) {
        const Reply saved = sendAs(administrator, method, to, body);
        EXPECT_EQ(saved.status, 200) << method << " " << to << ": " << saved.body.substr(0, 300);
    }
    EXPECT_EQ(read(path).json.value("payToId", nlohmann::json()), held);
}

// The administrator still runs, approves, posts and corrects a settlement:
// the post's figures are the service's, whatever its body says, and the
// correction of an item counts them again.
TEST_F(StoredKindRules, TheAdministratorPostsAndCorrectsASettlementOfTheServicesFigures)
{
    // Dana Whitfield (driver 8) is paid 0.58 a mile; her run's cutoff is four
    // weeks from today.
    const std::string cutoff = client().day(29), yesterday = client().day(-1), today = client().day();
    const Reply run = sendAs(administrator, "POST", "settlements/8/driver-prepare-movements",
        { { "settlementCompanyId", 1 }, { "cutoffDate", cutoff } });
    ASSERT_EQ(run.status, 200) << run.body;
    nlohmann::json legs = nlohmann::json::array();
    double paycheck = 0, miles = 0;
    for (const auto &row : run.json["movements"])
        if (row.value("settlementInclude", false)) {
            legs.push_back({ { "id", row["movementId"] } });
            paycheck += row.value("paycheck", 0.0);
            miles += row.value("distance", 0.0);
        }
    ASSERT_FALSE(legs.empty()) << run.body;
    const Reply approved
        = sendAs(administrator, "POST", "settlements/approve", { { "ids", { 8 } }, { "settlementType", 0 } });
    ASSERT_EQ(approved.status, 200) << approved.body;
    const Reply posted = sendAs(administrator, "POST", "settlements",
        { { "driverId", 8 }, { "date", yesterday }, { "cutoffDate", cutoff },
            { "invoicingCompanyId", 1 }, { "paycheck", 99999 }, { "total", 99999 }, { "distanceTotal", 1 },
            { "type", "Driver" }, { "movementsForDriver", legs } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string settlement = "settlements/" + std::to_string(posted.json.value("id", 0));
    EXPECT_NEAR(posted.json.value("paycheck", 0.0), paycheck, 0.005);
    EXPECT_NEAR(posted.json.value("total", 0.0), paycheck, 0.005);
    EXPECT_NEAR(posted.json.value("distanceTotal", 0.0), miles, 0.0005);
    EXPECT_EQ(
        countOf("settlement-movements", { { "settlementId", { { "$eq", posted.json.value("id", 0) } } } }),
        int(legs.size()));

    // The page corrects its date and removes a movement: the figures follow.
    const Reply dated = sendAs(administrator, "PUT", settlement, { { "date", today } });
    ASSERT_EQ(dated.status, 200) << dated.body;
    EXPECT_EQ(dated.json.value("date", ""), today);
    const std::int64_t first = legs[0]["id"];
    const Reply corrected
        = sendAs(administrator, "DELETE", settlement + "/movements/" + std::to_string(first), nullptr);
    ASSERT_EQ(corrected.status, 200) << corrected.body;
    EXPECT_LT(corrected.json.value("paycheck", 0.0), paycheck - 0.001) << corrected.body;
    EXPECT_EQ(
        countOf("settlement-movements", { { "settlementId", { { "$eq", posted.json.value("id", 0) } } } }),
        int(legs.size()) - 1);
}

} // namespace
} // namespace localserver::test
