/*
 * Writes a fixed set of demo conversations for one company through ChatRoutes, with message times
 * counted back from the caller's clock so they look recent whenever it runs. Each conversation
 * takes the same path: addChannel gives a channel id, memberOf turns a user or driver into that
 * channel's member id, and addMessage and setLastRead take that member id, not the user's or
 * driver's own. The users and drivers it names by id have to exist first. A notification that
 * links one conversation is added last, through DemoWriter.
 */
#include "demo/DemoChat.h"

#include "chat/ChatRoutes.h"
#include "demo/DemoAttachments.h"
#include "demo/DemoWriter.h"

#include <string>

namespace localserver {
namespace {

// Fixed row ids, not lookups: the demo users and drivers must have been written in an order that
// gives them these ids.
constexpr std::int64_t admin = 2; // users
constexpr std::int64_t demoChatCora = 4;
constexpr std::int64_t maria = 1; // drivers
constexpr std::int64_t tom = 4;
constexpr std::int64_t minute = 60 * 1000;

} // namespace

bool DemoChat::seed(ChatRoutes &chat, RecordStore &store, CompanyContext &companies, std::int64_t nowMs)
{
    const std::string tenant = "northwind";
    // Membership of user 2 in channel 1 stands for an earlier run: a nonzero member id ends this
    // one before it writes anything.
    if (chat.memberOf(1, admin, 0) != 0)
        return false;
    const std::int64_t start = nowMs - 3 * 24 * 60 * minute;
    DemoWriter north(store, companies, tenant);
    // The bill of lading of her next load, NW-1001 (OB-44120): picked up at
    // the Chicago Cross-Dock tomorrow, so sent to her ahead and not signed.
    const std::string pickupDay = north.day(1); // "2027-01-01"
    // Turns 2027-01-01 into 01/01/2027; a text that is not ten characters long is used as it is.
    const std::string pickupDate = pickupDay.size() == 10
        ? pickupDay.substr(5, 2) + "/" + pickupDay.substr(8, 2) + "/" + pickupDay.substr(0, 4)
        : pickupDay;

    // Maria's direct message: 45 messages over three days.
    const std::int64_t mariaDm = chat.addChannel(tenant, "DM", "", { { admin, 0 }, { 0, maria } }, start);
    const std::int64_t own = chat.memberOf(mariaDm, admin, 0);
    const std::int64_t hers = chat.memberOf(mariaDm, 0, maria);
    std::int64_t lastRead = 0;
    for (int n = 1; n <= 45; ++n) {
        const bool fromHer = n % 2 == 1;
        // Message 45 falls 45 * 95 = 4275 minutes after the start, which is 4320 minutes back, so
        // it lands 45 minutes before now and the closing message, 30 minutes before now, stays the
        // newest.
        const std::int64_t at = start + std::int64_t(n) * 95 * minute;
        std::vector<ChatRoutes::File> files;
        // She delivered NW-1010 at the Chicago Cross-Dock five days ago and
        // rests there, off duty, until she picks up NW-1001 there tomorrow
        // (her ELD clocks and truck 101's position: DemoDriverRecords.cpp).
        std::string body = fromHer
            ? "Status update " + std::to_string(n) + ": off duty at the Chicago Cross-Dock, truck 101 in the yard."
            : "Thanks, noted (" + std::to_string(n) + ").";
        // The sender follows from n alone: 11 is odd, so the photo is hers, and 22 is even, so the
        // bill of lading comes from the admin.
        if (n == 11) {
            // Resting, she checks the seal of the trailer she keeps hooked.
            body = "Seal photo of trailer 5301 in the yard";
            files.push_back({ "seal.png", DemoAttachments::pngImage(320, 240) });
        } else if (n == 22) {
            body = "BOL for OB-44120 attached";
            files.push_back({ "bol-OB-44120.pdf",
                DemoAttachments::pdfSaying({ "Bill of Lading OB-44120", "Shipper: Chicago Cross-Dock",
                    "Consignee: St. Louis River Dock", "Pickup: " + pickupDate }) });
        }
        const std::int64_t id = chat.addMessage(mariaDm, fromHer ? hers : own, body, files, at);
        if (n == 30)
            chat.setModified(id, at + 4 * minute);
        // Message 44 is the admin's own, so reading up to 43 leaves 45 and the one added after the
        // loop as her unread ones.
        if (n == 43)
            lastRead = id;
    }
    // Her last two messages wait unread.
    chat.setLastRead(own, lastRead);
    chat.addMessage(
        mariaDm, hers, "Rested at the Chicago Cross-Dock, ready for tomorrow's pickup.", {}, nowMs - 30 * minute);

    const std::int64_t coraDm
        = chat.addChannel(tenant, "DM", "", { { admin, 0 }, { demoChatCora, 0 } }, start);
    chat.addMessage(coraDm, chat.memberOf(coraDm, demoChatCora, 0), "Can you cover the Joliet load tomorrow?",
        {}, nowMs - 26 * 60 * minute);
    chat.addMessage(coraDm, chat.memberOf(coraDm, admin, 0), "Yes, I will plan it tonight.", {},
        nowMs - 25 * 60 * minute);

    const std::int64_t dispatch = chat.addChannel(tenant, "Channel", "Dispatch Chicago",
        { { admin, 0 }, { demoChatCora, 0 }, { 0, maria }, { 0, tom } }, start);
    const std::int64_t ownThere = chat.memberOf(dispatch, admin, 0);
    chat.addMessage(dispatch, chat.memberOf(dispatch, demoChatCora, 0), "Morning all, yard check at 7.", {},
        nowMs - 5 * 60 * minute);
    const std::int64_t read = chat.addMessage(dispatch, ownThere, "On my way.", {}, nowMs - 4 * 60 * minute);
    // The admin has read up to the reply just sent, so Tom's picture an hour later is the one left
    // unread.
    chat.setLastRead(ownThere, read);
    chat.addMessage(dispatch, chat.memberOf(dispatch, 0, tom), "Snow at the yard",
        { { "yard.gif", DemoAttachments::gifImage(160, 120) } }, nowMs - 3 * 60 * minute);

    chat.addChannel(tenant, "Channel", "", { { admin, 0 }, { demoChatCora, 0 }, { 5, 0 } }, start);

    const std::int64_t tomDm = chat.addChannel(tenant, "DM", "", { { admin, 0 }, { 0, tom } }, start);
    const std::int64_t tomMember = chat.memberOf(tomDm, 0, tom);
    const std::int64_t last
        = chat.addMessage(tomDm, tomMember, "Truck 103 loaded, heading out.", {}, nowMs - 2 * 60 * minute);
    chat.setLastRead(chat.memberOf(tomDm, admin, 0), last);

    // The bell links her direct message.
    if (const std::int64_t user = north.userId("admin@northwind.example.com"))
        north.add("notifications",
            { { "userId", user },
                { "message",
                    "Maria Lopez wrote in the chat: <a href=\"/chat-channels/" + std::to_string(mariaDm)
                        + "\">open the conversation</a>." },
                { "date", north.at(-4, "18:05:00Z") }, { "wasRead", true } });
    return true;
}

} // namespace localserver
