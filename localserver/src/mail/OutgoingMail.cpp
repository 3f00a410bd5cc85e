/*
 * Decides which fields hold addresses and refuses a message whose addresses or subject contain
 * control characters.
 */
#include "mail/OutgoingMail.h"

#include "auth/EmailAddress.h"
#include "http/HttpError.h"

#include <string>

namespace localserver::outgoingmail {

bool isAddressField(std::string_view field)
{
    // The match is case-sensitive and needs something before the suffix: "billingEmail" passes,
    // "Email" alone does not.
    constexpr std::string_view suffix = "Email";
    return field == "email" || field == "emailFrom" || field == "emailReplyTo"
        || (field.size() > suffix.size() && field.substr(field.size() - suffix.size()) == suffix);
}

void requireSafeHead(const nlohmann::json &message)
{
    for (const char *list : { "to", "cc", "bcc" }) {
        // Missing lists and entries that are not text are passed over; this checks characters, not
        // whether a recipient exists.
        const auto it = message.find(list);
        if (it == message.end() || !it->is_array())
            continue;
        for (const auto &address : *it)
            if (address.is_string())
                emailaddress::requireNoControlCharacter(address.get_ref<const std::string &>());
    }
    const auto subject = message.find("subject");
    if (subject != message.end() && subject->is_string()
        && emailaddress::hasControlCharacter(subject->get_ref<const std::string &>()))
        throw HttpError::badRequest("The subject may not hold a line break or another control character.");
}

} // namespace localserver::outgoingmail
