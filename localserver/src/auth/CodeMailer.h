#pragma once

#include "auth/VerificationCodes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace localserver {

class Outbox;

// Delivers verification codes. This server sends no e-mail: it writes to its
// log that a code was issued (never the code), with the test hooks on leaves
// the code in the outbox where tests read it, and with a mail file appends
// the message to that owner-only file, where a person trying the demo
// accounts reads it as from a mail catcher.
class CodeMailer
{
public:
    explicit CodeMailer(Outbox *outbox, std::filesystem::path mailFile = {})
        : m_outbox(outbox)
        , m_mailFile(std::move(mailFile))
    { }

    void send(const std::string &email, std::int64_t userId, VerificationCodes::Purpose purpose,
        const std::string &code);

private:
    void append(const std::string &line) const;

    Outbox *m_outbox;
    std::filesystem::path m_mailFile;
};

} // namespace localserver
