/*
 * Changes the status of several orders at once and submits orders for billing, at once or at a
 * later date. extension() picks the handler; submit() reads the body into a Submission, which
 * either starts a queued job or is stored by schedule() until runDueJobs() finds it due. Both ways
 * end in send(), which checks each order with refusal() and bills it in a transaction. An order's
 * scheduledJobID and the job's list of ids refer to each other, so code that changes one must mind
 * the other. Finished submissions gather in m_submissions, under m_mutex.
 */
#include "orders/InvoiceSubmissionRoutes.h"

#include "auth/AccountStore.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "orders/JsonMembers.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderRoutes.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

// Invoiced and Completed are among them, so an order already billed can be submitted again.
constexpr std::array<std::string_view, 4> billableStatuses { "Delivered", "TONU", "Invoiced", "Completed" };
// What TAFS answers for a bill-to it cannot match; the order id is the second word.
constexpr const char *defaultDebtorLine = "Skipped order. Default debtor provided.";

template<std::size_t N>
bool invoiceSubmissionOneOf(const std::array<std::string_view, N> &list, const std::string &value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

BodyReading invoiceSubmissionBodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// Ids as every id of a body's id list is read (numbers, their digits or
// objects of an "id"); anything else makes the list invalid.
std::optional<std::vector<std::int64_t>> invoiceSubmissionIdsOf(const nlohmann::json &list)
{
    // One bad entry voids the whole list, and so does an empty one: [5, 0] gives nothing, not [5].
    // Duplicates are kept. Callers for whom an empty list is normal, such as a job with no orders
    // left, turn the missing result into an empty vector.
    if (!list.is_array() || list.empty())
        return std::nullopt;
    std::vector<std::int64_t> ids;
    for (const auto &value : list) {
        const std::int64_t id = RecordRoutes::idOfValue(value);
        if (id <= 0)
            return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

std::string invoiceSubmissionJoined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

ListScope InvoiceSubmissionRoutes::scope(const char *path, const std::string &tenantId) const
{
    return { &m_store.kinds().get(path), tenantId, {}, 0 };
}

RecordRoutes::Extension InvoiceSubmissionRoutes::extension()
{
    // Returns true when the request was answered here and false when it is not one of these paths.
    // Only a single segment after the kind is considered.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        // Due jobs are sent on the back of incoming requests. This comes before the path is looked
        // at, so a request this extension then declines moves them on as well.
        runDueJobs(target.scope.tenantId);
        const RecordKind &kind = *target.scope.kind;
        const auto &rest = target.rest;
        if (kind.owned || rest.size() != 1)
            return false;
        if (kind.path == "orders" && req.method == "POST"
            && (rest[0] == "invoice" || rest[0] == "complete" || rest[0] == "rollback")) {
            changeStatus(session, target, rest[0], req, res);
            return true;
        }
        if (kind.path != "orders-accounting")
            return false;
        if (rest[0] == "factoring-provider" && req.method == "GET") {
            factoringProvider(target, req, res);
            return true;
        }
        if (rest[0] == "factoring" && req.method == "POST") {
            submit(session, target, req, res);
            return true;
        }
        return false;
    };
}

// Checks the body at once, so a malformed request fails with 400 before a job exists. What goes
// wrong with a single order later is collected in the job's errorList and does not stop the
// others.
void InvoiceSubmissionRoutes::changeStatus(const Session &session, const RecordTarget &target,
    const std::string &what, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = invoiceSubmissionBodyOf(req);
    const auto ids = invoiceSubmissionIdsOf(body.value("ids", nlohmann::json()));
    if (!ids)
        throw HttpError::badRequest("\"ids\" names the orders to change.");
    // (Each route's own members: the invoicing's date, the rollback's status.)
    const bool invoicing = what == "invoice";
    const bool deliveryDate = invoicing && body.value("deliveryDateAsInvoiceDate", false);
    const std::string date = invoicing ? textOf(body.picked({ "date" }), "date") : std::string();
    // Only the first ten characters must form a date, so a full date and time such as
    // 2024-03-05T22:00 passes. With the delivery date chosen, the member may be missing.
    if (invoicing && !deliveryDate
        && !datetime::parseDate(date.substr(0, std::min<std::size_t>(10, date.size()))))
        throw HttpError::badRequest("\"date\" must be a valid date.");
    const std::string backTo = what == "rollback"
        ? textOf(body.picked({ "rollBackToStatus" }), "rollBackToStatus")
        : std::string();
    if (what == "rollback" && backTo.empty())
        throw HttpError::badRequest("\"rollBackToStatus\" names the status to go back to.");

    // The work may run after the request has been answered, so it holds copies of the session, the
    // target and the ids, and no reference to the request.
    auto work = [this, session, target, what, ids = *ids, deliveryDate, date, backTo](JobContext &job) {
        nlohmann::json errors = nlohmann::json::array();
        const auto company = m_companies.of(target.scope.tenantId);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // A stopped job ends with an empty result. Orders handled before that stay changed,
            // each having had its own transaction.
            if (!job.proceed())
                return JobResult {};
            const std::int64_t id = ids[i];
            // The order is read, checked and changed in one transaction.
            std::string number = std::to_string(id);
            // The catch stands outside the transaction, so the error has left the transaction
            // before it is noted and the loop goes on. The message begins with the order number,
            // or with the id while the order has not been read: "42: No such order."
            try {
                m_store.transaction([&] {
                    const auto order = m_store.read(target.scope, id, company.list());
                    if (order)
                        number = textOf(*order, "orderNumber");
                    if (!order)
                        throw HttpError::notFound("No such order.");
                    nlohmann::json step = nlohmann::json::object();
                    if (what == "invoice") {
                        // The invoice is dated on the company's day of the
                        // date given or of the order's delivery.
                        const std::string &zone = company.codec.zone();
                        // The day is taken in the company's time zone: an instant late in the
                        // evening UTC can fall on the next day there, or an early one on the day
                        // before.
                        std::string day = TimeZone::dayOf(date, zone).substr(0, 10);
                        if (deliveryDate) {
                            const std::string delivered = textOf(*order, "deliveredAt");
                            // An order without a usable delivery time is invoiced on the company's
                            // today.
                            day = delivered.size() >= 10 ? TimeZone::dayOf(delivered, zone).substr(0, 10)
                                                         : company.today;
                        }
                        step["date"] = day;
                    } else if (what == "rollback") {
                        // The order's own roll back goes one step: only that step is asked for here.
                        const std::string status = textOf(*order, "status");
                        // Invoiced goes back to Delivered, or to TONU when the order has the tonu
                        // flag, and Completed goes back to Invoiced. Any other pair, such as
                        // Completed to Delivered, is a 409.
                        const bool allowed = (status == "Invoiced"
                                                 && backTo == (flagOf(*order, "tonu") ? "TONU" : "Delivered"))
                            || (status == "Completed" && backTo == "Invoiced");
                        if (!allowed)
                            throw HttpError(
                                409, "A " + status + " order cannot be rolled back to " + backTo + ".");
                    }
                    m_orders.runStatusOperation(session, target, id, what, step.dump());
                });
            } catch (const HttpError &e) {
                errors.push_back(number + ": " + e.what());
            }
            // Counts the finished order, failed or not: three orders report 33, 66 and 100.
            job.progress(int((i + 1) * 100 / ids.size()));
        }
        JobResult result;
        result.body = nlohmann::json { { "errorList", errors } }.dump();
        return result;
    };
    const auto started = m_jobs.start(session.tenantId, session.userId, statusQueue, std::move(work));
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
}

// Finds the factoring provider of an invoicing company, or nothing. If a company has several rows,
// the one with the lowest id is used each time. The query's lock ends before the record is read
// through the store.
std::optional<nlohmann::json> InvoiceSubmissionRoutes::providerOf(
    const std::string &tenantId, std::int64_t companyId)
{
    const ListScope providers = scope("factoring-providers", tenantId);
    Database &db = m_store.database();
    std::int64_t id = 0;
    {
        auto guard = db.lock();
        auto found = db.prepare("SELECT id FROM \"" + providers.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"companyId\" = ?2 ORDER BY id LIMIT 1");
        found.bindAll(tenantId, companyId);
        if (found.step())
            id = found.integer(0);
    }
    if (!id)
        return std::nullopt;
    return m_store.read(providers, id, m_companies.of(tenantId).list());
}

void InvoiceSubmissionRoutes::factoringProvider(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t companyId = RecordRoutes::parseId(QueryReading::of(req).value("companyId"));
    if (!companyId)
        throw HttpError::badRequest("\"companyId\" names the invoicing company.");
    const auto provider = providerOf(target.scope.tenantId, companyId);
    // A row whose provider is empty is answered like a missing one.
    if (!provider || textOf(*provider, "provider").empty())
        throw HttpError::notFound("No factoring provider is set up for this company.");
    sendJson(res, 200, { { "provider", textOf(*provider, "provider") } });
}

void InvoiceSubmissionRoutes::submit(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    // The body is its declared shape (OrderShapes.cpp): the company's
    // invoicing company and orders, the billing type, the send date as a
    // scheduled job's and the provider's parameters from their lists.
    const BodyReading in = invoiceSubmissionBodyOf(req);
    Submission submission;
    submission.companyId = in.value("companyId", std::int64_t(0));
    for (const BodyReading &id : in["orderIds"].items())
        submission.orderIds.push_back(id.get<std::int64_t>());
    if (submission.orderIds.empty())
        throw HttpError::badRequest("\"orderIds\" names the orders to submit.");
    submission.billingType = textOf(in.picked({ "billingType" }), "billingType");
    submission.useDefaultDebtor = in.value("useDefaultDebtor", false);
    // Compared as text, which agrees with the order of dates as long as both are written year
    // first: 2025-03-09 comes before 2025-03-10. Today itself is accepted.
    if (in.contains("paymentDate") && textOf(in.picked({ "paymentDate" }), "paymentDate") < company.today)
        throw HttpError::badRequest("\"paymentDate\" must be a date from today on.");
    // Without a provider row the name stays empty, which stops only the billing type Factoring
    // below; other types go on without one.
    if (const auto provider = providerOf(tenantId, submission.companyId)) {
        submission.provider = textOf(*provider, "provider");
        submission.approvedFilesOnly = flagOf(*provider, "sendOnlyApprovedOrdersFiles");
    }
    if (submission.billingType == "Factoring" && submission.provider.empty())
        throw HttpError(409, "No factoring provider is set up for this company.");
    std::optional<std::int64_t> when;
    if (in.contains("scheduledDate")) {
        const std::string text = textOf(in.picked({ "scheduledDate" }), "scheduledDate");
        // A date to come is the scheduled job's rule, met when it is made.
        when = datetime::parseDateTime(text, 0);
        if (!when)
            throw HttpError::badRequest("Invoice send date must be in the future");
    }
    // The rest are the provider's parameters, handed on whole.
    nlohmann::json body = in.json();
    // useDefaultDebtor and paymentDate are not erased and so stay among the parameters.
    // runDueJobs() relies on that: it reads useDefaultDebtor back from the stored parameters.
    for (const char *key : { "companyId", "orderIds", "billingType", "scheduledDate" })
        body.erase(key);
    submission.params = body;
    if (when) {
        schedule(session, target, submission, *when, res);
        return;
    }
    // The submission is copied into the work, since this method returns before the work is done.
    auto work = [this, tenantId, userId = session.userId, submission](JobContext &job) {
        // The callback is asked before each order. Once the job may not proceed it returns false,
        // and send() stops there.
        const std::vector<std::string> refused = send(tenantId, userId, submission, [&job](int percent) {
            if (!job.proceed())
                return false;
            job.progress(percent);
            return true;
        });
        JobResult result;
        // One refused order is enough for a 422, although the accepted ones have been billed and
        // recorded by then. The message holds a line per refusal.
        if (!refused.empty()) {
            result.status = 422;
            result.body = nlohmann::json { { "message", invoiceSubmissionJoined(refused) } }.dump();
        } else {
            result.body = nlohmann::json { { "sent", submission.orderIds.size() } }.dump();
        }
        return result;
    };
    const auto started = m_jobs.start(session.tenantId, session.userId, submissionQueue, std::move(work));
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
}

// Stores the submission as a scheduled job and links its orders to it, in one transaction, so that
// a job and the orders' links to it appear together.
void InvoiceSubmissionRoutes::schedule(const Session &session, const RecordTarget &target,
    const Submission &submission, std::int64_t when, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    const ListScope jobs = scope("scheduled-jobs", tenantId);
    const ListScope orders = scope("orders", tenantId);
    const std::string date = datetime::formatUtc(when);
    std::int64_t id = 0;
    m_store.transaction([&] {
        // jobParams must hold whatever the later send needs, because the request is gone by then:
        // runDueJobs() builds its Submission from these members alone. The provider is not among
        // them and is looked up again when the job is due.
        id = m_store.create(jobs,
            { { "type", "Invoicing" }, { "action", "InvoicingFactoring" }, { "status", "Scheduled" },
                { "scheduledDate", date },
                { "jobParams",
                    { { "ids", submission.orderIds }, { "companyId", submission.companyId },
                        { "billingType", submission.billingType }, { "params", submission.params },
                        { "userId", session.userId } } } },
            company.list(), &target.author);
        // An order that does not exist is passed over here but stays in the job's ids, so the send
        // reports it as refused.
        for (const std::int64_t order : submission.orderIds)
            if (m_store.exists(orders, order))
                // The job's booking on the order: what the order's locks
                // leave open (a Paid order's invoice is mailed again too).
                m_store.update(orders, order, { { "scheduledJobID", id }, { "scheduledDate", date } },
                    company.list(), OrderKindRules::action(target.author));
    });
    // The job id goes out as text; cancelScheduled() takes it back in that form.
    sendJson(res, 202, { { "jobId", std::to_string(id) }, { "queueName", scheduledQueue } });
}

// Gives the reason an order cannot be billed, or an empty text when it can. The checks run in
// order and the first that fails decides, so an order that is both on hold and of another company
// names only the company.
std::string InvoiceSubmissionRoutes::refusal(
    const std::string &tenantId, const Submission &submission, const nlohmann::json &order)
{
    const std::string number = textOf(order, "orderNumber");
    const std::int64_t id = idOf(order, "id");
    if (idOf(order, "invoicingCompanyId") != submission.companyId)
        return number + ": The order belongs to another invoicing company.";
    if (!invoiceSubmissionOneOf(billableStatuses, textOf(order, "status")))
        return number + ": The order is " + textOf(order, "status") + " and cannot be billed.";
    if (textOf(order, "billingType") != submission.billingType)
        return number + ": The order is not billed as " + submission.billingType + ".";
    if (flagOf(order, "hold"))
        return number + ": The order is on hold.";
    const auto company = m_companies.of(tenantId);
    // Needed only when the provider's row asks for approved files; one approved file of the order
    // is enough.
    if (submission.approvedFilesOnly) {
        Database &db = m_store.database();
        auto guard = db.lock();
        auto approved
            = db.prepare("SELECT 1 FROM \"rec_files\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' "
                         "AND \"ownerId\" = ?2 AND \"approved\" = 1 LIMIT 1");
        approved.bindAll(tenantId, id);
        if (!approved.step())
            return number + ": The order has no approved file.";
    }
    // The customer must have an mcNumber here unless the default debtor is allowed. An order
    // without a customer, or whose customer is not found, is refused the same way. For order 42
    // the line reads "Order 42 Skipped order. Default debtor provided."
    if (submission.provider == "TAFS" && submission.billingType == "Factoring"
        && !submission.useDefaultDebtor) {
        const std::int64_t customer = idOf(order, "customerId");
        const auto billTo
            = customer ? m_store.read(scope("customers", tenantId), customer, company.list()) : std::nullopt;
        if (!billTo || textOf(*billTo, "mcNumber").empty())
            return "Order " + std::to_string(id) + " " + defaultDebtorLine;
    }
    return {};
}

// Bills the orders one after another and returns the refusals; an empty result means none was
// refused. A refusal does not undo or stop the others. runDueJobs() calls this inside its own
// transaction, the queued job without one.
std::vector<std::string> InvoiceSubmissionRoutes::send(const std::string &tenantId, std::int64_t userId,
    const Submission &submission, const std::function<bool(int percent)> &progress)
{
    const auto company = m_companies.of(tenantId);
    const ListScope orders = scope("orders", tenantId);
    std::vector<std::string> refused;
    nlohmann::json sent = nlohmann::json::array();
    std::string userName;
    if (const auto user = m_accounts.userById(userId))
        userName = user->firstName + (user->lastName.empty() ? "" : " " + user->lastName);
    // The clock gives seconds, while formatUtc() takes milliseconds.
    const std::string now = datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
    for (std::size_t i = 0; i < submission.orderIds.size(); ++i) {
        // Reports the share done before this order, so four orders give 0, 25, 50 and 75. Stopping
        // keeps the orders billed so far, which are still recorded below.
        if (!progress(int(i * 100 / submission.orderIds.size())))
            break;
        const std::int64_t id = submission.orderIds[i];
        // The order is read, checked and billed in one transaction.
        bool billed = false;
        nlohmann::json files = nlohmann::json::array();
        m_store.transaction([&] {
            const auto order = m_store.read(orders, id, company.list());
            if (!order) {
                refused.push_back(std::to_string(id) + ": No such order.");
                return;
            }
            if (const std::string why = refusal(tenantId, submission, *order); !why.empty()) {
                refused.push_back(why);
                return;
            }
            {
                // The files are listed in the same transaction as the billing, so the submission
                // shows the order's files as they were then. All files are listed, approved or
                // not, each with its flag.
                Database &db = m_store.database();
                auto guard = db.lock();
                auto listed = db.prepare(
                    "SELECT id, \"name\", \"type\", \"approved\" FROM \"rec_files\" WHERE tenant_id = ?1 "
                    "AND \"ownerKind\" = 'orders' AND \"ownerId\" = ?2 ORDER BY id");
                listed.bindAll(tenantId, id);
                while (listed.step())
                    files.push_back({ { "id", listed.integer(0) }, { "name", listed.text(1) },
                        { "type", listed.isNull(2) ? nlohmann::json() : nlohmann::json(listed.text(2)) },
                        { "approved", !listed.isNull(3) && listed.integer(3) != 0 } });
            }
            // Billed once: a later submission (a file sent again) keeps the
            // date the order was billed on.
            nlohmann::json changes
                = { { "userName", userName.empty() ? nlohmann::json() : nlohmann::json(userName) } };
            // A missing member, a null and an empty text all count as not yet billed.
            const auto billedOn = order->find("emailSentDate");
            if (billedOn == order->end() || billedOn->is_null()
                || (billedOn->is_string() && billedOn->get<std::string>().empty()))
                changes["emailSentDate"] = now;
            // userName is written on each submission, so it names the latest sender, while
            // emailSentDate may be that of an earlier one.
            m_store.update(orders, id, changes, company.list(), nullptr);
            // Sent now, the order leaves a submission held for later: that one
            // would send it a second time.
            if (const std::int64_t held = idOf(*order, "scheduledJobID"); held && held != submission.jobId)
                leaveScheduled(tenantId, held, id);
            billed = true;
        });
        // The returns above leave only the lambda, so this flag tells the loop whether the order
        // was billed. A refused order does not enter the submission.
        if (!billed)
            continue;
        sent.push_back({ { "orderId", id }, { "files", files } });
    }
    // What the provider receives leaves once the orders' bills are stored.
    if (!sent.empty())
        m_store.afterCommit([this, sent, tenantId, submission] {
            // This may run on commit, after send() has returned, so it works on copies. The lock
            // is the one the test hooks take to read and clear the list.
            std::lock_guard lock(m_mutex);
            m_submissions.push_back({ { "tenantId", tenantId }, { "companyId", submission.companyId },
                { "billingType", submission.billingType }, { "provider", submission.provider },
                { "params", submission.params }, { "orders", sent } });
        });
    return refused;
}

// Takes one order out of a scheduled job. send() calls it when an order it has billed is linked to
// a job other than the one being sent; a job sending its own orders keeps its list, and
// runDueJobs() clears the links afterwards.
void InvoiceSubmissionRoutes::leaveScheduled(
    const std::string &tenantId, std::int64_t jobId, std::int64_t orderId)
{
    const ListScope jobs = scope("scheduled-jobs", tenantId);
    const ListScope orders = scope("orders", tenantId);
    const auto company = m_companies.of(tenantId);
    m_store.transaction([&] {
        // The order is unlinked first, whatever has become of the job. The job itself is touched
        // only while it is still a scheduled invoicing job.
        m_store.update(orders, orderId, { { "scheduledJobID", nullptr }, { "scheduledDate", nullptr } },
            company.list(), nullptr);
        const auto job = m_store.read(jobs, jobId, company.list());
        if (!job || textOf(*job, "status") != "Scheduled" || textOf(*job, "action") != "InvoicingFactoring")
            return;
        nlohmann::json params = job->value("jobParams", nlohmann::json::object());
        if (!params.is_object())
            return;
        nlohmann::json left = nlohmann::json::array();
        // Taking order 7 out of 4, 7, 9 leaves 4, 9. A list that cannot be read counts as empty,
        // and the job is then canceled below.
        for (const std::int64_t held : invoiceSubmissionIdsOf(params.value("ids", nlohmann::json()))
                                           .value_or(std::vector<std::int64_t>()))
            if (held != orderId)
                left.push_back(held);
        params["ids"] = left;
        nlohmann::json changes = { { "jobParams", params } };
        // With none of its orders left it has nothing to send.
        if (left.empty())
            changes.update(
                { { "status", "Canceled" }, { "resultMessage", "Its orders were sent at once." } });
        m_store.update(jobs, jobId, changes, company.list(), nullptr);
    });
}

// Returns true only if this call canceled the job. An id that names no scheduled invoicing job of
// the tenant gives false and changes nothing.
bool InvoiceSubmissionRoutes::cancelScheduled(const std::string &tenantId, const std::string &id)
{
    std::int64_t jobId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), jobId);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
    // would otherwise pass as 12.
    if (error != std::errc() || end != id.data() + id.size() || jobId <= 0 || tenantId.empty())
        return false;
    // A due job's send reads it again in the transaction that sends it, and
    // this one cancels it in the write's own: whichever comes second sees
    // what the first left. (Waiting here for the due jobs' runner would wait
    // with the database held, while the runner waits for the database.)
    const ListScope jobs = scope("scheduled-jobs", tenantId);
    const ListScope orders = scope("orders", tenantId);
    const auto company = m_companies.of(tenantId);
    bool cancelled = false;
    m_store.transaction([&] {
        const auto job = m_store.read(jobs, jobId, company.list());
        if (!job || textOf(*job, "status") != "Scheduled" || textOf(*job, "action") != "InvoicingFactoring")
            return;
        const std::vector<std::int64_t> ids = invoiceSubmissionIdsOf(
            job->value("jobParams", nlohmann::json::object()).value("ids", nlohmann::json()))
                                                  .value_or(std::vector<std::int64_t>());
        // Only orders still linked to this job are released. One that was since scheduled under
        // another job keeps that link and its date.
        for (const std::int64_t order : ids)
            if (auto stored = m_store.read(orders, order, company.list());
                stored && idOf(*stored, "scheduledJobID") == jobId)
                m_store.update(orders, order, { { "scheduledJobID", nullptr }, { "scheduledDate", nullptr } },
                    company.list(), nullptr);
        m_store.update(jobs, jobId, { { "status", "Canceled" } }, company.list(), nullptr);
        cancelled = true;
    });
    return cancelled;
}

// Sends the tenant's scheduled invoicing jobs whose time has come. It first gathers the due ones
// under the database lock, then handles each in a transaction of its own, so each job's outcome is
// stored apart from the others'.
void InvoiceSubmissionRoutes::runDueJobs(const std::string &tenantId)
{
    // One caller at a time; a request arriving meanwhile does not wait.
    std::unique_lock running(m_dueJobs, std::try_to_lock);
    if (!running.owns_lock() || tenantId.empty())
        return;
    const ListScope jobs = scope("scheduled-jobs", tenantId);
    const auto company = m_companies.of(tenantId);
    const std::int64_t now = m_companies.clock().nowSeconds() * 1000;
    std::vector<std::pair<std::int64_t, nlohmann::json>> due;
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        auto found = db.prepare("SELECT id, \"scheduledDate\" FROM \"" + jobs.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"status\" = 'Scheduled' AND \"action\" = 'InvoicingFactoring'");
        found.bindAll(tenantId);
        std::vector<std::int64_t> ids;
        while (found.step()) {
            // A job with a missing or unreadable date is never due; one due at this very moment
            // is.
            const auto when = found.isNull(1) ? std::nullopt : datetime::parseDateTime(found.text(1), 0);
            if (when && *when <= now)
                ids.push_back(found.integer(0));
        }
        for (const std::int64_t id : ids)
            if (auto job = m_store.read(jobs, id, company.list()))
                due.emplace_back(id, std::move(*job));
    }
    const ListScope orders = scope("orders", tenantId);
    // Each job is asked again inside the transaction that sends it and
    // marks it done: one changed or cancelled meanwhile is left as it is.
    for (const auto &[id, listed] : due)
        m_store.transaction([&, id = id] {
            // The fresh record is used from here on, not the listed copy, whose orders or status
            // may have changed since.
            const auto job = m_store.read(jobs, id, company.list());
            if (!job || textOf(*job, "status") != "Scheduled")
                return;
            const nlohmann::json params = job->value("jobParams", nlohmann::json::object());
            Submission submission;
            submission.jobId = id;
            submission.companyId = idOf(params, "companyId");
            submission.orderIds = invoiceSubmissionIdsOf(params.value("ids", nlohmann::json()))
                                      .value_or(std::vector<std::int64_t>());
            submission.billingType = textOf(params, "billingType");
            submission.params = params.value("params", nlohmann::json::object());
            // Only a JSON true counts; a missing member, a number or the text "true" leaves the
            // default debtor off.
            submission.useDefaultDebtor = submission.params.is_object()
                && submission.params.value("useDefaultDebtor", nlohmann::json()) == true;
            // Looked up at send time, so a provider changed since the scheduling applies to this
            // job.
            if (const auto provider = providerOf(tenantId, submission.companyId)) {
                submission.provider = textOf(*provider, "provider");
                submission.approvedFilesOnly = flagOf(*provider, "sendOnlyApprovedOrdersFiles");
            }
            // The callback always agrees, so a due job goes through all its orders.
            const std::vector<std::string> refused
                = send(tenantId, idOf(params, "userId"), submission, [](int) { return true; });
            // Refused orders are released as well, since the job is finished either way. Only the
            // link is cleared; scheduledDate stays on the order.
            for (const std::int64_t order : submission.orderIds)
                if (m_store.exists(orders, order))
                    m_store.update(orders, order, { { "scheduledJobID", nullptr } }, company.list(), nullptr);
            // Leaving the status Scheduled keeps the job from being picked up again. One refusal
            // makes it Error, with the refusals as its message, even if other orders were sent;
            // three orders without a refusal give "3 orders sent".
            m_store.update(jobs, id,
                { { "status", refused.empty() ? "Successful" : "Error" },
                    { "resultMessage",
                        refused.empty() ? std::to_string(submission.orderIds.size()) + " orders sent"
                                        : invoiceSubmissionJoined(refused) } },
                company.list(), nullptr);
        });
}

// Lets a test read and clear what send() recorded. Both handlers hold m_mutex, because submissions
// may be added from another thread meanwhile.
void InvoiceSubmissionRoutes::registerHooksOn(httplib::Server &server)
{
    server.Get("/test/invoice-submissions", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        sendJson(res, 200, { { "submissions", m_submissions } });
    });
    server.Delete("/test/invoice-submissions", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        m_submissions = nlohmann::json::array();
        sendJson(res, 200, { { "cleared", true } });
    });
}

} // namespace localserver
