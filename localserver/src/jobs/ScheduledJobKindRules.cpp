#include "jobs/ScheduledJobKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 3> scheduledJobKindTypes { "None", "Settlements", "Invoicing" };
constexpr std::array<std::string_view, 5> scheduledJobKindActions { "None", "SettlementsExport",
    "InvoicingExport", "SettlementsSending", "InvoicingFactoring" };

template<std::size_t N>
std::string scheduledJobKindName(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0
        && std::size_t(value.get<std::int64_t>()) < N)
        return std::string(keys[std::size_t(value.get<std::int64_t>())]);
    if (value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end())
        return value.get<std::string>();
    return {};
}

} // namespace

std::string ScheduledJobKindRules::keyOf(const std::string &member, const nlohmann::json &value)
{
    const std::string name = member == "type" ? scheduledJobKindName(scheduledJobKindTypes, value)
                                              : scheduledJobKindName(scheduledJobKindActions, value);
    if (name.empty())
        throw HttpError::badRequest("Unknown \"" + member + "\" " + value.dump() + ".");
    return name;
}

void ScheduledJobKindRules::checkDate(const nlohmann::json &date, std::int64_t nowMs)
{
    const auto when = date.is_string() ? datetime::parseDateTime(date.get<std::string>(), 0) : std::nullopt;
    if (!when || *when < nowMs)
        throw HttpError::badRequest("Scheduled For date must be in the future");
}

void ScheduledJobKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    for (const char *member : { "type", "action" })
        if (const auto it = write.body.find(member); it != write.body.end())
            *it = keyOf(member, *it);
    if (const auto it = write.body.find("scheduledDate");
        it != write.body.end() && write.changes("scheduledDate"))
        checkDate(*it, write.store.database().nowSeconds() * 1000);
}

} // namespace localserver
