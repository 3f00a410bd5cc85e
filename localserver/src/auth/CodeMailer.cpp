/*
 * Refuses an address with a control character before anything else, then logs the issue by user id
 * and hands the code to the outbox and the mail file, each only when it is configured.
 */
#include "auth/CodeMailer.h"

#include "auth/EmailAddress.h"
#include "testhooks/Outbox.h"
#include "util/Log.h"
#include "util/OwnerOnlyFile.h"

namespace localserver {

void CodeMailer::send(const std::string &email, std::int64_t userId, VerificationCodes::Purpose purpose,
    const std::string &code)
{
    if (emailaddress::hasControlCharacter(email)) {
        // Stored before addresses were checked: mailing it would forge lines.
        log::warning("no " + std::string(VerificationCodes::name(purpose)) + " code mailed to user "
            + std::to_string(userId) + ": the address holds a control character");
        return;
    }
    log::info(std::string(VerificationCodes::name(purpose)) + " code issued for user "
        + std::to_string(userId) + "; this server sends no e-mail");
    if (m_outbox)
        m_outbox->put(email, VerificationCodes::name(purpose), code);
    // One message is one line of the file, which holds only because the check above has turned
    // line breaks away.
    if (!m_mailFile.empty())
        append("To: " + email + "; " + VerificationCodes::name(purpose) + " code " + code + "\n");
}

void CodeMailer::append(const std::string &line) const
{
    appendOwnerOnly(m_mailFile, line);
}

} // namespace localserver
