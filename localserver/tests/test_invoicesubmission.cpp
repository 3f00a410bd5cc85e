/*
 * Follows orders from a delivered state to billed through the HTTP interface. Requests are either
 * refused at once with a 4xx status or accepted with 202 and a job, so tests that care about the
 * outcome poll the job's result or wait for its event before reading the order again. The order's
 * emailSentDate is the billing date they compare. One check about the company's day runs both on
 * the ordinary clock and at two fixed instants just after a clock change.
 */
#include "RecordTest.h"
#include "SeededOnADay.h"
#include "util/TimeZone.h"

#include <chrono>
#include <thread>

namespace localserver::test {
namespace {

// The invoicing paths: what they refuse before any job starts, the
// factoring provider lookup, and a submission held for its time.
class InvoiceSubmission : public RecordTest
{
protected:
    // Shared by the plain test and the one run on fixed days, so both make the same check.
    void expectAnEveningDeliveryBilledOnItsDay();

    // Answers 0 when no company has the name, and looks only at the first 100. The JSON default
    // lets a missing or null name compare as unequal instead of throwing.
    std::int64_t company(const std::string &name)
    {
        const Reply list = get("companies/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"];
        return 0;
    }

    // Stores a delivered order that is not on hold, ready to be billed by the given company.
    std::int64_t order(std::int64_t companyId, const std::string &billingType)
    {
        return storeAsService("orders",
            { { { "orderNumber", "SUB-" + std::to_string(++orders) }, { "status", "Delivered" },
                { "invoicingCompanyId", companyId }, { "billingType", billingType },
                { "hold", false } } })[0];
    }

    // GoogleTest builds a new fixture for each test, so numbering starts again at SUB-1 and is
    // distinct only within one test.
    int orders = 0;
};

TEST_F(InvoiceSubmission, StatusChangesNeedOrders)
{
    // An empty id list is refused by each of the three status changes.
    for (const char *path : { "orders/invoice", "orders/complete", "orders/rollback" })
        EXPECT_EQ(send("POST", path, { { "ids", nlohmann::json::array() } }).status, 400) << path;
    EXPECT_EQ(send("POST", "orders/invoice", { { "ids", { "abc" } }, { "date", "2026-12-01" } }).status, 400);
    // Invoicing needs a date besides the ids, or the delivery date flag used further down in its
    // place.
    EXPECT_EQ(send("POST", "orders/invoice", { { "ids", { "1" } } }).status, 400);
    EXPECT_EQ(send("POST", "orders/rollback", { { "ids", { "1" } } }).status, 400);
    // The same body that rollback refuses is enough for completing. The 202 says only that a job
    // was queued, not that order 1 was changed.
    const Reply started = send("POST", "orders/complete", { { "ids", { "1" } } });
    EXPECT_EQ(started.status, 202) << started.body;
    EXPECT_EQ(started.json["queueName"], "order-status");
}

// "Use delivery date as invoice date" dates the invoice on the company's day
// of the delivery: a load delivered at 23:30 in Chicago, already the next
// day in UTC, is billed on its Chicago day, also when the clocks changed
// between the delivery and the billing.
void InvoiceSubmission::expectAnEveningDeliveryBilledOnItsDay()
{
    // Three days back puts the delivery before the clock change when the test runs on one of the
    // fixed days.
    const std::string delivered = client().day(-3);
    const std::int64_t id = storeAsService("orders",
        { { { "orderNumber", "SUB-EVENING" }, { "status", "Delivered" },
            { "invoicingCompanyId", company("Northwind Freight Lines") }, { "hold", false },
            { "deliveredAt", delivered + "T23:30:00" } } })[0];
    // No date is sent: the flag tells the service to take it from deliveredAt.
    const Reply started = send("POST", "orders/invoice",
        { { "ids", { std::to_string(id) } }, { "deliveryDateAsInvoiceDate", true } });
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string result
        = "jobs/" + started.json.value("queueName", "") + "/" + started.json.value("jobId", "") + "/result";
    Reply done = get(result);
    // A 409 means the job has not finished. 400 rounds of 25 ms allow about 10 seconds of waiting,
    // after which the status check below reports the last answer.
    for (int i = 0; i < 400 && done.status == 409; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        done = get(result);
    }
    ASSERT_EQ(done.status, 200) << done.body;
    // A job can end with 200 and still list orders it could not bill, so the error list is checked
    // as well.
    EXPECT_EQ(done.json.value("errorList", nlohmann::json::array()).size(), 0u) << done.body;
    const Reply order = get("orders/" + std::to_string(id));
    ASSERT_EQ(order.json.value("status", ""), "Invoiced") << order.body;
    // The billing instant is turned into a Chicago day first. A delivery at 23:30 in winter time
    // is 05:30 UTC on the next day, yet must count for the day it was made.
    EXPECT_EQ(TimeZone::dayOf(order.json.value("emailSentDate", ""), "America/Chicago"), delivered)
        << order.body;
}

TEST_F(InvoiceSubmission, ADeliveryDatesItsInvoiceOnTheCompanysDay)
{
    expectAnEveningDeliveryBilledOnItsDay();
}

// Billed late on the evening of the day the clocks went back (a delivery
// in summer time) and of the day they went forward (one in winter time).
class InvoiceSubmissionOnADay : public SeededOnADay<InvoiceSubmission>
{
};

TEST_P(InvoiceSubmissionOnADay, ADeliveryDatesItsInvoiceOnTheCompanysDay)
{
    expectAnEveningDeliveryBilledOnItsDay();
}

// Both instants are 23:40 in Chicago, on 7 November and 14 March 2027. Each catches use of the
// billing day's offset for the delivery. In spring, 23:30 winter time is 05:30 UTC, which at the
// new offset of -5 reads 00:30 on the next day. In autumn, 23:30 written with the new -6 becomes
// 05:30 UTC, which in summer time is again 00:30 on the next day.
INSTANTIATE_TEST_SUITE_P(AroundZoneChanges, InvoiceSubmissionOnADay,
    ::testing::Values("2027-11-08T05:40:00Z", "2027-03-15T04:40:00Z"), [](const auto &info) {
        // Names follow the order of the values above. A third value would also be called
        // AfterTheSpringChange, and GoogleTest requires distinct names.
        return std::string(info.index == 0 ? "AfterTheAutumnChange" : "AfterTheSpringChange");
    });

TEST_F(InvoiceSubmission, FactoringProviderOfTheCompany)
{
    const Reply tafs = get("orders-accounting/factoring-provider",
        { { "companyId", std::to_string(company("Northwind Freight Lines")) } });
    ASSERT_EQ(tafs.status, 200) << tafs.body;
    EXPECT_EQ(tafs.json["provider"], "TAFS");
    // A company without a provider is a 404 with a message, while a company id that is no number
    // is a 400.
    const Reply none = get(
        "orders-accounting/factoring-provider", { { "companyId", std::to_string(company("NW Dedicated")) } });
    EXPECT_EQ(none.status, 404);
    EXPECT_FALSE(none.json.value("message", std::string()).empty());
    EXPECT_EQ(get("orders-accounting/factoring-provider", { { "companyId", "x" } }).status, 400);
}

TEST_F(InvoiceSubmission, RefusedBeforeAnyJob)
{
    const std::int64_t brokerage = company("Northwind Brokerage");
    const std::int64_t dedicated = company("NW Dedicated");
    const std::string id = std::to_string(order(brokerage, "Factoring"));
    // The accepted base body. Each case below changes one member of a copy, so the status belongs
    // to that member.
    const nlohmann::json good
        = { { "companyId", brokerage }, { "orderIds", { id } }, { "billingType", "Factoring" } };
    // Also adds members the base lacks, such as paymentType or scheduledDate.
    const auto with = [&](const char *key, const nlohmann::json &value) {
        nlohmann::json body = good;
        body[key] = value;
        return send("POST", "orders-accounting/factoring", body).status;
    };
    EXPECT_EQ(with("companyId", 999999), 400);
    EXPECT_EQ(with("orderIds", nlohmann::json::array()), 400);
    EXPECT_EQ(with("orderIds", { "x" }), 400);
    EXPECT_EQ(with("billingType", "None"), 400);
    EXPECT_EQ(with("paymentType", "Cash"), 400);
    EXPECT_EQ(with("deliveryType", "By mail"), 400);
    // Dates in the past are refused, for the payment as well as for the scheduled time.
    EXPECT_EQ(with("paymentDate", "2020-01-01"), 400);
    EXPECT_EQ(with("scheduledDate", "2020-01-01T08:00:00Z"), 400);
    // Shows that the base body is good and that paymentType is refused for its value, not for
    // being present.
    EXPECT_EQ(with("paymentType", "VISA Card"), 202);
    nlohmann::json direct = good;
    direct["companyId"] = dedicated;
    // NW Dedicated has no factoring provider, as the lookup test shows. The body is well formed,
    // so the answer is 409 and not 400; direct billing needs no provider and passes.
    EXPECT_EQ(send("POST", "orders-accounting/factoring", direct).status, 409);
    direct["billingType"] = "Direct";
    EXPECT_EQ(send("POST", "orders-accounting/factoring", direct).status, 202);
}

TEST_F(InvoiceSubmission, ScheduledSubmissionWaitsInAJob)
{
    const std::int64_t brokerage = company("Northwind Brokerage");
    const std::int64_t id = order(brokerage, "Direct");
    // The year 2099 keeps the job waiting while the test looks at it.
    const Reply accepted = send("POST", "orders-accounting/factoring",
        { { "companyId", brokerage }, { "orderIds", { std::to_string(id) } }, { "billingType", "Direct" },
            { "scheduledDate", "2099-01-01T08:00:00Z" } });
    ASSERT_EQ(accepted.status, 202) << accepted.body;
    EXPECT_EQ(accepted.json["queueName"], "scheduled-jobs");
    const Reply job = get("scheduled-jobs/" + accepted.json["jobId"].get<std::string>());
    ASSERT_EQ(job.status, 200) << job.body;
    EXPECT_EQ(job.json["type"], "Invoicing");
    EXPECT_EQ(job.json["action"], "InvoicingFactoring");
    EXPECT_EQ(job.json["status"], "Scheduled");
    // The order id is sent as text but held in the job as a number.
    EXPECT_EQ(job.json["jobParams"]["ids"], nlohmann::json::array({ id }));
    const Reply stored = get("orders/" + std::to_string(id));
    // Order and job are linked from both sides: the job lists the order's id, and the order
    // carries the job's.
    EXPECT_EQ(stored.json["scheduledJobID"], job.json["id"]);
    // Scheduling alone must not bill the order.
    EXPECT_TRUE(stored.json["emailSentDate"].is_null());
}

// Submitting bills an order not billed yet; an order billed already (at
// its invoicing) keeps its Date Billed.
TEST_F(InvoiceSubmission, ASubmissionKeepsTheDateBilled)
{
    const std::int64_t dedicated = company("NW Dedicated");
    // Two orders for one submission: the first is invoiced beforehand, the second is left
    // unbilled, so both outcomes are seen in the same job.
    const std::int64_t billed = order(dedicated, "Direct");
    const std::int64_t fresh = order(dedicated, "Direct");
    // Billed when it was invoiced: the Date Billed is the service's to write.
    ASSERT_LT(
        send("POST", "orders/" + std::to_string(billed) + "/invoice", { { "date", "2026-12-30" } }).status,
        300);
    // Kept as the service wrote it, to be compared unchanged after the submission.
    const nlohmann::json billedAt = get("orders/" + std::to_string(billed)).json["emailSentDate"];
    ASSERT_TRUE(billedAt.is_string()) << billedAt.dump();
    // Must be read before submitting, or the job's closing event could be passed over.
    const std::int64_t after = lastEventId("northwind");
    const Reply accepted = send("POST", "orders-accounting/factoring",
        { { "companyId", dedicated }, { "orderIds", { std::to_string(billed), std::to_string(fresh) } },
            { "billingType", "Direct" } });
    ASSERT_EQ(accepted.status, 202) << accepted.body;
    const std::string jobId = accepted.json.value("jobId", "");
    // Matches on the job id too, so the end of another job does not count. It serves both as the
    // condition to wait for and as the check on what came back.
    const auto ended = [&](const nlohmann::json &events) {
        for (const auto &e : events)
            if (e["action"] == 1131 && e["data"].value("id", "") == jobId)
                return true;
        return false;
    };
    ASSERT_TRUE(ended(eventsUntil("northwind", after, ended))) << jobId;
    // Read only after the job has ended; earlier, an unchanged date would prove nothing and the
    // fresh order might still be unbilled.
    EXPECT_EQ(get("orders/" + std::to_string(billed)).json["emailSentDate"], billedAt);
    EXPECT_FALSE(get("orders/" + std::to_string(fresh)).json["emailSentDate"].is_null());
}

// A submission held for later is withdrawn through its job's path: the job
// is Canceled, its order no longer scheduled, and it cannot be withdrawn twice.
TEST_F(InvoiceSubmission, ScheduledSubmissionIsWithdrawnThroughItsJob)
{
    const std::int64_t brokerage = company("Northwind Brokerage");
    const std::int64_t id = order(brokerage, "Direct");
    const Reply accepted = send("POST", "orders-accounting/factoring",
        { { "companyId", brokerage }, { "orderIds", { std::to_string(id) } }, { "billingType", "Direct" },
            { "scheduledDate", "2099-01-01T08:00:00Z" } });
    ASSERT_EQ(accepted.status, 202) << accepted.body;
    const std::string job = accepted.json["jobId"].get<std::string>();
    const Reply withdrawn = send("DELETE", "jobs/scheduled-jobs/" + job);
    EXPECT_EQ(withdrawn.status, 204) << withdrawn.body;
    // Withdrawing keeps the job's record and only changes its status, so it can still be read.
    EXPECT_EQ(get("scheduled-jobs/" + job).json["status"], "Canceled");
    const Reply stored = get("orders/" + std::to_string(id));
    // Both the link to the job and the planned time have to go, or the order would still look
    // scheduled.
    EXPECT_TRUE(stored.json["scheduledJobID"].is_null()) << stored.body;
    EXPECT_TRUE(stored.json["scheduledDate"].is_null()) << stored.body;
    // The record still exists, but a canceled job can no longer be withdrawn, so it answers 404
    // just like the malformed id x1.
    EXPECT_EQ(send("DELETE", "jobs/scheduled-jobs/" + job).status, 404);
    EXPECT_EQ(send("DELETE", "jobs/scheduled-jobs/x1").status, 404);
}

} // namespace
} // namespace localserver::test
