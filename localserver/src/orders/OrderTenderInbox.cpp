/*
 * Serves the paths of one segment under the tenders: a DELETE of a tender by its id, and a POST of
 * "retrieve" or "reset". tenderOperation calls it after checking the view right and before reading
 * an id itself, so a false return hands the request back to it. The "retrieved" flag of the
 * waiting rows ties the two POSTs together: retrieve books the rows that have it false as tenders
 * and sets it, reset clears it so that a later retrieve takes them again. Each of the two does its
 * writes in one store transaction.
 */
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/OrderRoutes.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <set>

// The tenders the partners hold for the company: what the service brings in
// when the dispatcher refreshes the list, and the service operator's two
// tools, deleting a tender and having a partnership's tenders sent again.

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

// The service's own staff sign in to a company as user 0: the sign-ins the
// company's "serviceStaff" setting names.
void requireOperator(const AccountStore &accounts, const Session &session, const char *what)
{
    // The text in `what` completes the refusal, as in "Only the service operator may delete
    // tenders."
    if (!StaffAccounts::isServiceStaff(accounts, session))
        throw HttpError::forbidden(std::string("Only the service operator may ") + what + ".");
}

} // namespace

bool OrderRoutes::tenderInbox(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    // Longer paths such as 12/accept or 12/stops belong to tenderOperation.
    if (rest.size() != 1)
        return false;
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    const RecordKind *waitingKind = m_store.kinds().find("edi-waiting-tenders");
    const RecordKind *partnershipKind = m_store.kinds().find("edi-partnerships");
    const ListScope waiting { waitingKind, tenantId, {}, 0 };
    const ListScope partnerships { partnershipKind, tenantId, {}, 0 };

    if (req.method == "DELETE") {
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id)
            return false;
        // The operator check comes before the lookup, so another user gets the same refusal
        // whether or not the tender exists.
        requireOperator(m_accounts, session, "delete tenders");
        if (!m_store.exists(target.scope, id))
            throw HttpError::notFound("No edi-tenders record " + rest[0] + ".");
        m_store.remove(target.scope, id, &target.author);
        sendJson(res, 200, { { "id", id } });
        return true;
    }
    if (req.method != "POST" || (rest[0] != "retrieve" && rest[0] != "reset"))
        return false;

    if (rest[0] == "reset") {
        requireOperator(m_accounts, session, "reset retrieved tenders");
        const BodyReading body = BodyReading::of(req);
        // A body that is no object, or has no "ids", ends up as null here and is refused by the
        // array check below.
        const nlohmann::json ids = body.is_object() ? body.value("ids", nlohmann::json()) : nullptr;
        if (!ids.is_array())
            throw HttpError::badRequest("\"ids\" must list partnerships.");
        std::set<std::int64_t> chosen;
        for (const auto &value : ids) {
            // Anything but an integer becomes 0 and fails the same test as an unknown id. One bad
            // entry refuses the whole request, as nothing has been written yet.
            const std::int64_t id = value.is_number_integer() ? value.get<std::int64_t>() : 0;
            if (id <= 0 || !m_store.exists(partnerships, id))
                throw HttpError::badRequest("No EDI partnership " + value.dump() + ".");
            chosen.insert(id);
        }
        ListRequest all;
        all.fields = { "id", "partnershipId" };
        std::int64_t count = 0;
        m_store.transaction([&] {
            // The rows come back as a vector, so the updates in the loop do not disturb the walk.
            // The request has no filter on "retrieved": the count is of every waiting row of the
            // chosen partnerships, including those that were still unretrieved.
            for (const auto &row : queryRows(m_store, waiting, all, company.list()))
                if (chosen.count(idOf(row, "partnershipId"))) {
                    m_store.update(waiting, idOf(row, "id"), { { "retrieved", false } }, company.list());
                    ++count;
                }
        });
        sendJson(res, 200, { { "count", count } });
        return true;
    }

    // The active partnerships: those of an active provider.
    std::set<std::int64_t> active;
    {
        ListRequest list;
        list.fields = { "id", "providerId" };
        const ListScope providers { m_store.kinds().find("edi-providers"), tenantId, {}, 0 };
        for (const auto &row : queryRows(m_store, partnerships, list, company.list())) {
            const auto provider = m_store.read(providers, idOf(row, "providerId"), company.list());
            // A partnership whose provider cannot be read is left out just like one whose provider
            // is inactive.
            if (provider && flagOf(*provider, "active"))
                active.insert(idOf(row, "id"));
        }
    }
    ListRequest pending;
    pending.fields = { "id", "partnershipId", "tender" };
    pending.search = { { "retrieved", { { "$eq", false } } } };
    std::int64_t count = 0;
    m_store.transaction([&] {
        for (const auto &row : queryRows(m_store, waiting, pending, company.list())) {
            const std::int64_t partnership = idOf(row, "partnershipId");
            // A skipped row keeps "retrieved" false, so a later refresh brings it in once its
            // provider is active.
            if (!active.count(partnership))
                continue;
            nlohmann::json tender = row.value("tender", nlohmann::json::object());
            if (!tender.is_object())
                tender = nlohmann::json::object();
            // The partnership is taken from the waiting row and replaces whatever the partner's
            // document has under that name.
            tender["partnershipId"] = partnership;
            // A load number already held is the partner's update of that tender.
            ListRequest held;
            held.fields = { "id" };
            held.search = { { "loadNumber", { { "$eq", textOf(tender, "loadNumber") } } } };
            // Without a load number there is nothing to recognize an earlier tender by, so the
            // lookup is skipped and the row becomes a new tender.
            const auto same = textOf(tender, "loadNumber").empty()
                ? std::vector<nlohmann::json>()
                : queryRows(m_store, target.scope, held, company.list());
            if (same.empty()) {
                // A tender is the hub's, booked whole as it sent it.
                m_store.create(target.scope, tender, company.list(),
                    bookingOf(&target.author, *target.scope.kind, "retrieve"));
            } else {
                // 4 is the place of "Updated" in orderTenderStatusKeys, which is how statusKey
                // reads it when the tender is shown.
                tender["status"] = 4;
                m_store.update(target.scope, idOf(same.front(), "id"), tender, company.list(),
                    bookingOf(&target.author, *target.scope.kind, "retrieve"));
            }
            // Marked in the same transaction as the booking: were the two apart, a failure between
            // them would leave a booked row waiting, to be taken again.
            m_store.update(waiting, idOf(row, "id"), { { "retrieved", true } }, company.list());
            ++count;
        }
    });
    sendJson(res, 200, { { "count", count } });
    return true;
}

} // namespace localserver
