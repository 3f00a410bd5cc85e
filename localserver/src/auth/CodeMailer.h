#pragma once

#include "auth/VerificationCodes.h"

#include <cstdint>
#include <string>

namespace localserver {

class Outbox;

// Delivers verification codes. This server sends no e-mail: it writes to its
// log that a code was issued (never the code) and, with the test hooks on,
// leaves the code in the outbox where tests read it.
class CodeMailer
{
public:
    explicit CodeMailer(Outbox *outbox)
        : m_outbox(outbox)
    { }

    void send(const std::string &email, std::int64_t userId, VerificationCodes::Purpose purpose,
        const std::string &code);

private:
    Outbox *m_outbox;
};

} // namespace localserver
