/*
 * Checks, numbers and records each message, and returns its number to the caller.
 */
#include "mail/MailSink.h"

#include "mail/OutgoingMail.h"
#include "util/Log.h"
#include "util/OwnerOnlyFile.h"

namespace localserver {

std::int64_t MailSink::send(nlohmann::json message)
{
    outgoingmail::requireSafeHead(message);
    // Held to the end, so lines reach the file in number order; a keeper that calls send() itself
    // would deadlock. A message refused above uses up no number.
    std::lock_guard lock(m_mutex);
    const std::int64_t id = ++m_lastId;
    message["id"] = id;
    log::info("e-mail " + std::to_string(id) + " accepted for " + message.value("tenantId", std::string())
        + "; this server sends no e-mail");
    if (m_keep)
        m_keep(message);
    if (!m_mailFile.empty())
        appendOwnerOnly(m_mailFile, "E-mail " + std::to_string(id) + ": " + message.dump() + "\n");
    return id;
}

} // namespace localserver
