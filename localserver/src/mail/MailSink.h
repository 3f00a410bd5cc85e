#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

namespace localserver {

// Where every message the service mails goes, whichever road mails it (a
// message the client sends, an account's test, a settlement posted or sent
// by a scheduled job): its head is checked (outgoingmail::requireSafeHead),
// it takes the next message number as its "id", is handed to the keeper (the
// test sink) and, with a mail file, appended to it as one line, "E-mail <id>:
// <the message as JSON>". No mail leaves the machine.
class MailSink
{
public:
    using Keeper = std::function<void(const nlohmann::json &message)>;

    explicit MailSink(std::filesystem::path mailFile)
        : m_mailFile(std::move(mailFile))
    { }

    void setKeeper(Keeper keeper) { m_keep = std::move(keeper); }

    // Mails the message; its number. Throws HttpError 400 for a forged head:
    // nothing is mailed.
    std::int64_t send(nlohmann::json message);

private:
    std::filesystem::path m_mailFile;
    Keeper m_keep;
    std::mutex m_mutex;
    std::int64_t m_lastId = 0;
};

} // namespace localserver
