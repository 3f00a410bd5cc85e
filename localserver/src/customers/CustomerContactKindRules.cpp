/*
 * Keeps a customer's contact named and tied to the customer in its path. Contacts under other
 * owners and deletes are left alone.
 */
#include "customers/CustomerContactKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"

#include <string>

namespace localserver {
void CustomerContactKindRules::check(KindWrite &write)
{
    if (write.removing() || write.scope.ownerKind != "customers")
        return;
    nlohmann::json &body = write.body;
    if (write.runs(KindRule::Values)) {
        if (const auto it = body.find("customerId");
            it != body.end() && !it->is_null() && KindWrite::idOf(*it) != write.scope.ownerId)
            throw HttpError::badRequest("\"customerId\" must be the customer of the path.");
        // An update may leave the name out, but one that sends it blank, null or as a number is
        // refused.
        if (write.creating() || body.contains("name")) {
            const nlohmann::json name = body.value("name", nlohmann::json());
            const std::string text = name.is_string() ? name.get<std::string>() : std::string();
            if (text.find_first_not_of(" \t\r\n") == std::string::npos)
                throw HttpError::badRequest("The contact's name is required.");
        }
    }
    // Set whichever rules run, so a missing or null "customerId" is filled in too.
    body["customerId"] = write.scope.ownerId;
}

} // namespace localserver
