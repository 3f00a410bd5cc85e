/*
 * Gives the routes of an order's stops and movements their company-bound reads, right checks,
 * history lines and change event. Reads go through the scopes orders() and owned() build, so a
 * caller names only the company and the order. A history line takes its author from the target it
 * is given, and authorOf() makes such an author out of a session. The class keeps no order data
 * between calls: each one reads the stores again.
 */
#include "orders/OrderLegs.h"

#include "auth/AccountStore.h"
#include "events/EventBus.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

namespace localserver {

ListScope OrderLegs::orders(const std::string &tenantId) const
{
    return { &m_store.kinds().get("orders"), tenantId, {}, 0 };
}

ListScope OrderLegs::owned(const std::string &tenantId, const char *kind, std::int64_t orderId) const
{
    // The kind has to be one that orders own: children() reads its fields straight from this
    // scope.
    const RecordKind &orderKind = m_store.kinds().get("orders");
    return { m_store.kinds().findOwned(orderKind, kind), tenantId, "orders", orderId };
}

std::optional<nlohmann::json> OrderLegs::order(const std::string &tenantId, std::int64_t orderId)
{
    return m_store.read(orders(tenantId), orderId, context(tenantId));
}

std::vector<nlohmann::json> OrderLegs::children(
    const std::string &tenantId, const char *kind, std::int64_t orderId)
{
    const ListScope scope = owned(tenantId, kind, orderId);
    ListRequest request;
    // Internal fields stay out of the rows, so a caller can't pass them on by accident.
    for (const FieldSpec &field : scope.kind->fields)
        if (!field.internal)
            request.fields.push_back(field.name);
    request.fields.push_back("id");
    // The id breaks ties, so stops of equal priority come back in the same order each time.
    request.sort = { { "priority", false }, { "id", false } };
    return queryRows(m_store, scope, request, context(tenantId));
}

ChangeAuthor OrderLegs::authorOf(const Session &session) const
{
    const auto user = m_accounts.userById(session.userId);
    // An account that is not found still gives an author, with its id and an empty email.
    return { session.userId, user ? user->email : std::string() };
}

bool OrderLegs::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    // Without a membership in the session's company no right holds, not even an administrator's.
    return member && (member->userType == administrator || StaffAccounts::hasRight(member->rights, right));
}

void OrderLegs::history(const RecordTarget &target, std::int64_t orderId, const std::string &action,
    const std::string &description)
{
    const RecordKind &orderKind = m_store.kinds().get("orders");
    const RecordKind *kind = m_store.kinds().findOwned(orderKind, "history");
    if (!kind)
        return;
    nlohmann::json line = nlohmann::json::object();
    const nlohmann::json wanted = { { "action", action }, { "description", description },
        { "comment", description }, { "userId", target.author.userId }, { "userEmail", target.author.email },
        { "date", datetime::formatUtc(m_companies.clock().nowSeconds() * 1000) } };
    // Only the members this kind of history declares are kept, so the line fits whichever of these
    // fields it has.
    for (const auto &[name, value] : wanted.items())
        if (kind->field(name))
            line[name] = value;
    // The order's history is the service's: the action books its line whole.
    m_store.create({ kind, target.scope.tenantId, "orders", orderId }, line, context(target.scope.tenantId),
        bookingOf(&target.author, *kind, "history"));
}

void OrderLegs::legsChanged(const std::string &tenantId, std::int64_t orderId)
{
    m_events.publish(tenantId, legsChangedEvent, { { "orderId", orderId } });
}

} // namespace localserver
