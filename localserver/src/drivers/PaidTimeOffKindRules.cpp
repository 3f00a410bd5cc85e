#include "drivers/PaidTimeOffKindRules.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <string>

namespace localserver {
namespace {

// Characters, not bytes.
std::size_t paidTimeOffLength(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string paidTimeOffDate(const KindWrite &write, const char *name)
{
    const nlohmann::json value = write.valueOf(name);
    if (value.is_null())
        throw HttpError::badRequest(std::string("\"") + name + "\" is required.");
    const auto date = value.is_string() ? datetime::parseDate(value.get<std::string>()) : std::nullopt;
    if (!date)
        throw HttpError::badRequest(std::string("\"") + name + "\" must be a date.");
    return *date;
}

// Who entered the time off, as its list names him: his name and his type
// of account in the company. A later save keeps who entered it.
void paidTimeOffAuthor(KindWrite &write)
{
    nlohmann::json &body = write.body;
    for (const char *key : { "userName", "userId", "userType" })
        body.erase(key);
    if (!write.creating() || !write.author.userId)
        return;
    const AccountStore accounts(write.store.database());
    if (const auto user = accounts.userById(write.author.userId)) {
        std::string name = user->firstName;
        if (!user->lastName.empty())
            name += (name.empty() ? "" : " ") + user->lastName;
        body["userName"] = name;
        body["userId"] = write.author.userId;
    }
    static const char *const typeNames[] = { "None", "Dispatcher", "Safety", "Accounting", "Administrator",
        "Trial", "ShopUser", "Manager", "DataEntry" };
    if (const auto member = accounts.membership(write.author.userId, write.scope.tenantId))
        if (member->userType >= 0 && member->userType < 9)
            body["userType"] = typeNames[member->userType];
}

} // namespace

void PaidTimeOffKindRules::check(KindWrite &write)
{
    if (write.removing() || write.scope.ownerKind != "drivers")
        return;
    nlohmann::json &body = write.body;
    body.erase("driverId");
    paidTimeOffAuthor(write);
    if (!write.runs(KindRule::Values))
        return;
    // An update may leave a date out; the stored one stands.
    const std::string from = paidTimeOffDate(write, "dateFrom");
    const std::string to = paidTimeOffDate(write, "dateTo");
    if (to < from)
        throw HttpError::badRequest("The last day of the time off comes before its first day.");
    if (const auto it = body.find("comments"); it != body.end() && !it->is_null()) {
        if (!it->is_string())
            throw HttpError::badRequest("\"comments\" must be text.");
        if (paidTimeOffLength(it->get<std::string>()) > 255)
            throw HttpError::badRequest("\"comments\" may hold at most 255 characters.");
    }
}

} // namespace localserver
