/*
 * Turns stored settlements into bank payment text and hands it out by address. A posted request
 * only starts a job. The job reads each settlement with its payee's bank account, groups the
 * payable ones by invoicing company and lays out one text per company. The daily count, the
 * modifier drawn from it and the stored row belong to one transaction, so the text is built only
 * once its modifier is known. A page registered on the server itself later returns the stored
 * bytes by token until they expire. A settlement or company that cannot be paid adds an error
 * line, and the others go on.
 */
#include "settlements/NachaRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementPayTo.h"
#include "shapes/BodyReading.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// A field of a fixed-width record: text left-aligned, padded with blanks.
std::string left(std::string text, std::size_t width)
{
    // Cutting comes before padding: the width less the text's size is unsigned and would wrap for
    // a text longer than its field. left("AB", 4) gives "AB" and two blanks.
    text = text.substr(0, width);
    return text + std::string(width - text.size(), ' ');
}

// A number right-aligned, padded with zeros.
std::string nachaRight(const std::string &digits, std::size_t width)
{
    // Zeros go in front, so 42 in a field of seven becomes "0000042". The cut keeps the padding
    // count from going below zero.
    const std::string text = digits.substr(0, width);
    return std::string(width - text.size(), '0') + text;
}

std::string onlyDigits(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

} // namespace

// Counts digits only, so "12345-6789" passes as a bank number of nine digits. generate() asks this
// before it calls fileOf(), which lays out whatever digits it is given and refuses nothing.
std::vector<std::string> NachaRoutes::missingBankData(const nlohmann::json &company)
{
    std::vector<std::string> missing;
    if (onlyDigits(text(company, "bankNumber")).size() != 9)
        missing.push_back("Bank Number");
    if (onlyDigits(text(company, "originatorIdentifier")).size() != 10)
        missing.push_back("Originator Identifier");
    return missing;
}

char NachaRoutes::fileIdModifier(int made)
{
    // The 0 returned here is the null character, not the digit '0': the 27th file (made = 26) gets
    // '0' and the 36th (made = 35) gets '9'. Callers can therefore test the result as a plain
    // truth value.
    if (made < 0 || made >= 36)
        return 0;
    return made < 26 ? char('A' + made) : char('0' + (made - 26));
}

// Lays out one file holding one batch: file header, batch header, an entry per settlement, batch
// control, file control, then filler. Each record is built by position, and its fields add up to
// 94 characters, so a changed width shifts all that follows it in the record. The batch number in
// the batch header, "0000001", is repeated in its control record.
std::string NachaRoutes::fileOf(const nlohmann::json &company, const std::vector<nlohmann::json> &entries,
    const std::string &date, const std::string &time, char modifier)
{
    // "2024-03-07" becomes "240307". A date too short to cut up gives zeros instead of an
    // exception from substr.
    const std::string yymmdd
        = date.size() >= 10 ? date.substr(2, 2) + date.substr(5, 2) + date.substr(8, 2) : "000000";
    // The file's creation time, HHMM.
    const std::string hhmm = onlyDigits(time).size() >= 4 ? onlyDigits(time).substr(0, 4) : "0000";
    const std::string name = text(company, "name");
    // The company's bank (its bank number, the immediate destination) and
    // the company as its bank knows it (the originator identifier: the
    // immediate origin and the batch's company identification).
    const std::string bank = onlyDigits(text(company, "bankNumber"));
    const std::string originator = onlyDigits(text(company, "originatorIdentifier"));
    const std::string bankName
        = text(company, "bankName").empty() ? "FERROW BANK" : text(company, "bankName");
    std::vector<std::string> records;
    records.push_back("101" + left(" " + bank, 10) + left(originator, 10) + yymmdd + hhmm
        + std::string(1, modifier) + "094101" + left(bankName, 23) + left(name, 23) + left("", 8));
    // The originating bank's routing number without its check digit: it
    // opens the batch's number and every entry's trace number.
    const std::string originBank = nachaRight(bank, 9).substr(0, 8);
    records.push_back("5220" + left(name, 16) + left("", 20) + left(originator, 10) + "PPDSETTLEMENT" + yymmdd
        + yymmdd + "   1" + originBank + "0000001");
    // The sums are kept as integer cents and as an integer hash, so the control records agree
    // exactly with the entries above them.
    std::int64_t hash = 0, totalCents = 0;
    int sequence = 0;
    for (const auto &entry : entries) {
        const std::string routing = nachaRight(onlyDigits(text(entry, "routing")), 9);
        // Rounds to the nearest cent instead of truncating: 19.99 times 100 can come out just
        // under 1999 in floating point, and truncation would pay a cent less.
        const std::int64_t cents = std::llround(real(entry, "amount", 0) * 100);
        // The entry hash adds the first eight digits of each routing number, leaving out the check
        // digit. Eight digits always fit the integer that stoll returns.
        hash += std::stoll(routing.substr(0, 8));
        totalCents += cents;
        records.push_back("622" + routing + left(text(entry, "account"), 17)
            + nachaRight(std::to_string(cents), 10) + left(std::to_string(number(entry, "settlementId")), 15)
            + left(text(entry, "name"), 22) + "  " + "0" + originBank
            + nachaRight(std::to_string(++sequence), 7));
    }
    const std::string count = std::to_string(entries.size());
    // The hash field has ten digits, so only the last ten of the sum are kept. Routing numbers of
    // 12345678 and 87654321 give 99999999, written "0099999999"; the remainder matters only from
    // 101 entries on.
    const std::string hashText = nachaRight(std::to_string(hash % 10000000000LL), 10);
    // The batch holds credits only, hence the zero debit total ahead of the credit total. With a
    // single batch, the file control below repeats the same count, hash and totals.
    records.push_back("8220" + nachaRight(count, 6) + hashText + nachaRight("0", 12)
        + nachaRight(std::to_string(totalCents), 12) + left(originator, 10) + left("", 19) + left("", 6)
        + originBank + "0000001");
    // Counts the file control record, not yet added, and rounds up to whole blocks of ten. Seven
    // entries make ten records so far and eleven with the control, so (10 + 1 + 9) / 10 gives 2
    // blocks, and the filler below brings the file to 20 lines.
    const std::size_t blocks = (records.size() + 1 + 9) / 10;
    records.push_back("9" + nachaRight("1", 6) + nachaRight(std::to_string(blocks), 6) + nachaRight(count, 8)
        + hashText + nachaRight("0", 12) + nachaRight(std::to_string(totalCents), 12) + left("", 39));
    while (records.size() % 10 != 0)
        records.push_back(std::string(94, '9'));
    std::string out;
    for (const auto &record : records)
        out += left(record, 94) + "\n";
    return out;
}

void NachaRoutes::registerOn(Api &api)
{
    api.post("settlements/generate-nacha", BodyShape::of({ body::required("ids", body::ids("settlements")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const BodyReading parsed = BodyReading::of(req);
            const nlohmann::json ids
                = parsed.is_object() ? parsed.value("ids", nlohmann::json()) : nlohmann::json();
            if (!ids.is_array())
                throw HttpError::badRequest("\"ids\" must be a list of settlement ids.");
            const std::string origin = ownOrigin(req);
            const std::string tenant = session.tenantId;
            // The job may run after the request has been answered, so it holds copies of the
            // tenant, the ids and the origin, and nothing of the session or the request. A job
            // told not to proceed returns an empty result before any file is stored or counted.
            auto work = [this, tenant, ids, origin](JobContext &job) {
                if (!job.proceed())
                    return JobResult {};
                JobResult result;
                result.body = generate(tenant, ids, origin).dump();
                return result;
            };
            const auto started = m_jobs.start(session.tenantId, session.userId, "nacha", std::move(work));
            sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
        });
}

// Works in two passes: the first sorts the settlements into payable entries by company, the second
// makes and stores a file for each company. A settlement without an invoicing company is grouped
// under 0 and ends as an error line in the second pass.
nlohmann::json NachaRoutes::generate(
    const std::string &tenant, const nlohmann::json &ids, const std::string &origin)
{
    const auto context = m_companies.of(tenant).list();
    const auto scope = [&](const char *path) {
        return ListScope { &m_store.kinds().get(path), tenant, {}, 0 };
    };
    std::map<std::int64_t, std::vector<nlohmann::json>> byCompany;
    nlohmann::json errors = nlohmann::json::array();
    for (const auto &idValue : ids) {
        const std::int64_t id = recordid::ofValue(idValue);
        const auto s = id ? m_store.read(scope("settlements"), id, context) : std::nullopt;
        if (!s) {
            errors.push_back("No settlement " + idValue.dump() + ".");
            continue;
        }
        // Errors name the settlement by its number and its payee, as the
        // list shows both.
        const std::string named = "Settlement " + std::to_string(id) + " ("
            + settlementpayto::payeeNameOf(m_store, context, tenant, *s) + ")";
        // A credit of nothing, or of a debt carried over, pays nobody.
        if (!(std::llround(real(*s, "total", 0) * 100) > 0)) {
            // The total is rounded to cents before the test, so 0.004 counts as nothing and is
            // refused like a zero or negative total.
            errors.push_back(named + ": its total is not a payment.");
            continue;
        }
        const std::int64_t vendorId = settlementpayto::paidVendorOf(*s);
        const auto vendor = vendorId ? m_store.read(scope("vendors"), vendorId, context) : std::nullopt;
        if (!vendor || onlyDigits(text(*vendor, "routing")).empty()
            || text(*vendor, "accountNumber").empty()) {
            errors.push_back(named + ": the payee has no bank account to pay.");
            continue;
        }
        byCompany[number(*s, "invoicingCompanyId")].push_back({ { "settlementId", id },
            { "name", text(*vendor, "name") }, { "routing", text(*vendor, "routing") },
            { "account", text(*vendor, "accountNumber") }, { "amount", real(*s, "total", 0) } });
    }
    nlohmann::json files = nlohmann::json::array();
    const std::int64_t now = m_clock.nowSeconds();
    // The company's wall clock, "HHMM".
    const std::int64_t local = now + std::int64_t(TimeZone::offsetMinutes(context.codec.zone(), now)) * 60;
    // The double remainder keeps the result between 0 and 86399 even for a negative local time. At
    // 14:05 the minute of the day is 845, which splits into 14 and 5 and is written "1405".
    const std::int64_t minuteOfDay = ((local % 86400) + 86400) % 86400 / 60;
    const std::string hourMinute
        = nachaRight(std::to_string(minuteOfDay / 60), 2) + nachaRight(std::to_string(minuteOfDay % 60), 2);
    for (const auto &[companyId, entries] : byCompany) {
        const auto company = companyId ? m_store.read(scope("companies"), companyId, context) : std::nullopt;
        const std::string name = company ? text(*company, "name") : "No invoicing company";
        // Without the identifiers its bank gave it, the company's file would
        // name no bank: none is made, and the settings it lacks are named.
        const std::vector<std::string> missing
            = company ? missingBankData(*company) : std::vector<std::string> { "invoicing company" };
        if (!missing.empty()) {
            std::string names;
            for (const std::string &setting : missing)
                names += (names.empty() ? "" : " and ") + setting;
            errors.push_back("No NACHA file for " + name + ": the company's " + names
                + (missing.size() > 1 ? " are" : " is") + " not set (Companies, " + name + ").");
            continue;
        }
        // The token is the only key to the stored file: the page that serves it asks for nothing
        // else.
        const std::string token = crypto::randomToken(24);
        // Named apart: clang takes no structured binding into a lambda.
        const auto &companyEntries = entries;
        // A bank takes a second file of the same company, day and modifier
        // for a duplicate: each file of the day has its own.
        const int made = store(
            tenant, companyId, context.today, token,
            [&](char modifier) {
                return fileOf(*company, companyEntries, context.today, hourMinute, modifier);
            },
            now + validSeconds);
        // store() returns 0 on success. A refusal cannot be 0 as well, because a company with no
        // file yet that day still gets "A".
        if (made) {
            errors.push_back("No NACHA file for " + name + ": " + std::to_string(made)
                + " files of the company were made today, as many as a bank takes in a day.");
            continue;
        }
        files.push_back({ { "invoicingCompany", name }, { "url", origin + "/nacha/" + token } });
    }
    return { { "files", files }, { "errors", errors } };
}

int NachaRoutes::store(const std::string &tenant, std::int64_t company, const std::string &day,
    const std::string &token, const std::function<std::string(char modifier)> &bytes, std::int64_t expires)
{
    Database &db = m_store.database();
    // Counting and inserting share one transaction, so two jobs for the same company cannot both
    // read the same count and take the same modifier. The text is built inside it because the file
    // header carries the modifier.
    return db.transaction([&] {
        auto counted = db.prepare(
            "SELECT COUNT(*) FROM nacha_files WHERE tenant_id = ?1 AND company_id = ?2 AND day = ?3");
        counted.bindAll(tenant, company, day);
        const int made = counted.step() ? int(counted.integer(0)) : 0;
        const char modifier = fileIdModifier(made);
        if (!modifier)
            return made;
        // The bytes of a file whose address has run out are kept no longer;
        // its row still counts for its day.
        auto expired
            = db.prepare("UPDATE nacha_files SET bytes = NULL WHERE expires_at < ?1 AND bytes IS NOT NULL");
        // Clears the expired bytes of all tenants and companies, not just this one's. The rows
        // must stay: deleting them would lower the count above and give out a modifier a second
        // time that day.
        expired.bindAll(m_clock.nowSeconds());
        expired.step();
        auto insert
            = db.prepare("INSERT INTO nacha_files (token, tenant_id, company_id, day, modifier, bytes, "
                         "expires_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bindAll(token, tenant, company, day, std::string(1, modifier));
        insert.bindBlob(6, bytes(modifier));
        insert.bind(7, expires);
        insert.step();
        return 0;
    });
}

void NachaRoutes::registerPagesOn(httplib::Server &server)
{
    server.Get("/nacha/([A-Za-z0-9_-]+)", [this](const httplib::Request &req, httplib::Response &res) {
        std::optional<std::string> bytes;
        {
            // The lock covers only the lookup. The bytes are copied out and the lock is released
            // before the response is filled.
            Database &db = m_store.database();
            auto guard = db.lock();
            auto found = db.prepare("SELECT bytes FROM nacha_files WHERE token = ?1 AND expires_at >= ?2 "
                                    "AND bytes IS NOT NULL");
            found.bindAll(std::string(req.matches[1]), m_clock.nowSeconds());
            if (found.step())
                bytes = found.blob(0);
        }
        // An unknown token, an expired one and one whose bytes were cleared get the same answer. A
        // file is still served in the very second it expires, as the query uses >= where the
        // clearing in store() uses <.
        if (!bytes) {
            res.status = 404;
            res.set_content("Not found", "text/plain");
            return;
        }
        res.status = 200;
        res.set_content(*bytes, "text/plain");
        res.set_header("Content-Disposition", "attachment; filename=\"nacha.txt\"");
    });
}

} // namespace localserver
