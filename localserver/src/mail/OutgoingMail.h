#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace localserver::outgoingmail {

// Whether a record's field holds an e-mail address ("email", "billingEmail",
// "emailReplyTo"): what is stored there may reach a mail's head.
bool isAddressField(std::string_view field);

// The last check of every message the service mails: HttpError 400 when an
// address (to, cc, bcc) or the subject holds a line break or another control
// character, which would forge lines of the mail's head. Nothing is mailed.
void requireSafeHead(const nlohmann::json &message);

} // namespace localserver::outgoingmail
