/*
 * Turns the actions of one post into records of the kind "main/analytics". check() tests the
 * body's fields against the current caller and has to run before record(), which tests nothing
 * itself.
 */
#include "sinks/ActionLog.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"
#include "util/DateTimeText.h"

namespace localserver {

void ActionLog::check(const nlohmann::json &body) const
{
    gate::requireFieldWrites(Caller::current(), m_store.kinds().get("main/analytics"), body, nullptr);
}

void ActionLog::record(const Session &session, const nlohmann::json &actions)
{
    // Taken once, so the actions of one post share the same time.
    const std::string now = datetime::nowUtc();
    const ListScope scope { &m_store.kinds().get("main/analytics"), session.tenantId, {}, 0 };
    const auto company = m_companies.of(session.tenantId);
    // One transaction spans the whole list, to keep its actions together.
    m_store.transaction([&] {
        for (const auto &action : actions)
            m_store.create(scope,
                { { "userId", session.userId }, { "action", action }, { "createdAt", now } }, company.list());
    });
}

} // namespace localserver
