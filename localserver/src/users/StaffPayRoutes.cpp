/*
 * Books the charges that recurring ones have fallen due for, and answers the requests about a
 * settlement's figures, recipient and e-mail date. One path is registered on the Api directly; the
 * others come through the extension, where handle() matches kind, path and method and returns
 * false for what it does not answer. The settlement requests share settlement(), which throws a
 * 404 for a missing record, so their own code can rely on having one. Writes run in a store
 * transaction.
 */
#include "users/StaffPayRoutes.h"

#include "api/Api.h"
#include "charges/ChargeBooking.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "settlements/SettlementStatement.h"
#include "settlements/StoredSettlementRoutes.h"
#include "users/DueDates.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

namespace localserver {

void StaffPayRoutes::registerOn(Api &api)
{
    api.get("quickbooks-providers/companies-with-charges",
        [this](const Session &session, const httplib::Request &, httplib::Response &res) {
            ListRequest request;
            // The callback below reads values[0], which is this one field; a field put before "id"
            // would shift it.
            request.fields = { "id" };
            request.sort = { { "id", false } };
            request.search = { { "defaultChargesSet", { { "$eq", true } } } };
            const ListScope scope { &m_store.kinds().get("companies"), session.tenantId, {}, 0 };
            nlohmann::json companies = nlohmann::json::array();
            m_store.lists().forEachRow(
                scope, request, m_companies.of(session.tenantId).list(), [](const auto &) {},
                [&](const std::vector<nlohmann::json> &values) {
                    companies.push_back({ { "id", values[0] } });
                    // True keeps the walk going to the next row.
                    return true;
                });
            sendJson(res, 200, companies);
        });
}

RecordRoutes::Extension StaffPayRoutes::extension()
{
    return [this](const Session &, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return handle(t, req, res); };
}

bool StaffPayRoutes::handle(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &path = target.scope.kind->path;
    const auto &rest = target.rest;
    if (path == "recurring-charges" && target.scope.ownerKind == "users" && rest.size() == 1
        && rest[0] == "create-charges" && req.method == "POST") {
        createCharges(target, res);
        return true;
    }
    // Only settlements addressed at the top level match, as settlements/<id>/<action>.
    if (path != "settlements" || !target.ownerPath.empty() || rest.size() != 2)
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    // HEAD counts as a read for the file alone; the other two actions match one method each.
    const bool read = req.method == "GET" || req.method == "HEAD";
    if (rest[1] == "file" && read)
        sendFile(target, id, res);
    else if (rest[1] == "email" && req.method == "GET")
        sendRecipient(target, id, res);
    else if (rest[1] == "update-email-sent-date" && req.method == "POST")
        markSent(target, id, res);
    else
        return false;
    return true;
}

void StaffPayRoutes::createCharges(const RecordTarget &target, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    // Two kinds under the same user are in play: target.scope holds the recurring charges that are
    // read, this scope the charges that are booked.
    const ListScope charges { m_store.kinds().findOwned(m_store.kinds().get("users"), "charges"),
        target.scope.tenantId, "users", target.scope.ownerId };
    // The first ten characters are the "YYYY-MM-DD" part, the form DueDates and the stored "date"
    // work with.
    const std::string today = context.today.substr(0, 10);
    std::int64_t created = 0;
    // The charge a recurring one books names it and carries its names.
    const WriteOptions booking { &target.author, {}, {},
        { "recurringChargeId", "invoicingCompanyName", "expenseAccountName" } };
    // One transaction spans all recurring charges, so a failure on a later one also undoes the
    // charges booked for the earlier ones.
    m_store.transaction([&] {
        ListRequest request;
        // The code below picks these by position, from r[0] for "id" to r[9] for "description", so
        // a change of order here has to be made there too.
        request.fields = { "id", "type", "dateFrom", "dateTo", "rate", "invoicingCompanyName",
            "expenseAccountName", "recurring", "deductionDay", "description" };
        // Rows are collected first and the charges written afterwards, so nothing is created while
        // the listing is still running.
        std::vector<std::vector<nlohmann::json>> recurring;
        m_store.lists().forEachRow(
            target.scope, request, context, [](const auto &) {},
            [&](const std::vector<nlohmann::json> &values) {
                recurring.push_back(values);
                return true;
            });
        for (const auto &r : recurring) {
            // A null or a value of another type reads as empty text, so a recurring charge without
            // an end date runs up to today.
            const auto text = [&](std::size_t i) { return r[i].is_string() ? r[i].get<std::string>() : ""; };
            // Weekly on Monday from Wednesday 2024-01-03, with today 2024-01-20, gives 2024-01-08
            // and 2024-01-15.
            for (const std::string &date : DueDates::between(text(7), text(8), text(2), text(3), today)) {
                ListRequest existing;
                // The recurring charge's id and the date together identify a booked charge. This
                // makes the call repeatable: a second run on the same day finds both dates of the
                // example and creates nothing.
                existing.search = { { "$and",
                    nlohmann::json::array({ { { "recurringChargeId", { { "$eq", r[0] } } } },
                        { { "date", { { "$eq", date } } } } }) } };
                if (m_store.lists().count(charges, existing, context) > 0)
                    continue;
                // Past the limit the transaction books nothing.
                if (created >= ChargeBooking::maxCharges)
                    ChargeBooking::refuseOverLimit();
                m_store.create(charges,
                    { { "type", r[1] }, { "recurringChargeId", r[0] }, { "date", date }, { "rate", r[4] },
                        { "invoicingCompanyName", r[5] }, { "expenseAccountName", r[6] },
                        { "description", r[9] } },
                    context, booking);
                ++created;
            }
        }
    });
    sendJson(res, 200, { { "created", created } });
}

nlohmann::json StaffPayRoutes::settlement(const RecordTarget &target, std::int64_t id)
{
    // The lookup is bound to the target's scope, so an id outside it reads as not found.
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No settlements record " + std::to_string(id) + ".");
    return *record;
}

void StaffPayRoutes::sendFile(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    // Its figures, which the edge masks and prints (SettlementStatement::storedAnswers()).
    nlohmann::json figures = SettlementStatement::ofStored(
        m_store, m_companies.of(target.scope.tenantId).list(), target.scope.tenantId, id, s)
                                 .toFigures();
    // The name is built from the id alone and travels beside the figures in the JSON answer.
    figures["fileName"] = "Settlement_" + std::to_string(id) + ".pdf";
    sendJson(res, 200, figures);
}

void StaffPayRoutes::sendRecipient(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    const ListScope users { &m_store.kinds().get("users"), target.scope.tenantId, {}, 0 };
    // A "UserID" that is no integer is treated like a user who no longer exists, and both end in
    // the 404 below.
    const auto user = s["UserID"].is_number_integer()
        ? m_store.read(users, s["UserID"].get<std::int64_t>(), m_companies.of(target.scope.tenantId).list())
        : std::nullopt;
    if (!user)
        throw HttpError::notFound("The settlement's user is gone.");
    const auto text = [&](const char *key) {
        return user->contains(key) && (*user)[key].is_string() ? (*user)[key].get<std::string>()
                                                               : std::string();
    };
    // The personal address goes first, and the sign-in record's "email" stands in when it is
    // absent, empty or not text. With neither, the answer carries an empty address and no error.
    const std::string email = text("personalEmail").empty() ? text("email") : text("personalEmail");
    sendJson(res, 200, { { "email", email }, { "name", text("name") } });
}

void StaffPayRoutes::markSent(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    // Called for its 404 alone, before anything is written.
    settlement(target, id);
    // The clock gives seconds and formatUtc() takes milliseconds.
    const std::string now = datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
    m_store.transaction([&] {
        m_store.update(target.scope, id, { { "emailSentDate", now } }, context,
            WriteOptions { &target.author, {}, {}, { "emailSentDate" } });
    });
    // Read again after the transaction, so the listeners and the client get the record with its
    // new date and not the one from before.
    const nlohmann::json record = settlement(target, id);
    m_records.changed(target.scope, record);
    sendJson(res, 200, record);
}

} // namespace localserver
