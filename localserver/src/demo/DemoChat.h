#pragma once

#include <cstdint>

namespace localserver {

class ChatRoutes;
class CompanyContext;
class RecordStore;

// The demo's chat of admin@northwind: a direct message with driver Maria
// Lopez (three days of messages with a picture, a PDF, an edited message and
// two unread), one with Cora Coordinator, the channel "Dispatch Chicago"
// (with a GIF and one unread), an unnamed channel of three and driver Tom
// Becker's direct message, and a read notification of the bell that links
// Maria's direct message. Seeded once: a company with chat channels is left
// as it is.
namespace DemoChat {
bool seed(ChatRoutes &chat, RecordStore &store, CompanyContext &companies, std::int64_t nowMs);
}

} // namespace localserver
