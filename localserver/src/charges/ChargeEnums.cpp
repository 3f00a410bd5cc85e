#include "charges/ChargeEnums.h"

#include "http/HttpError.h"

#include <array>
#include <span>
#include <string_view>

namespace localserver::chargeenum {
namespace {

constexpr std::array<std::string_view, 4> chargeEnumsTypes
    = { "None", "Deduction", "Reimbursement", "Earnings" };
constexpr std::array<std::string_view, 7> subtypes = { "None", "EquipmentLeasingMiles", "Escrow",
    "EquipmentLeasingOdometer", "Reefer", "Advance", "PercentGrossPay" };
// A driver's charge may come due once ("OneTime", 4): its page offers no
// such item, but it shows one it reads and the bookings book it on its start.
constexpr std::array<std::string_view, 5> driverRecurring = { "None", "Weekly", "Biweekly", "Monthly", "OneTime" };
constexpr std::array<std::string_view, 5> assetRecurring
    = { "None", "Weekly", "Biweekly", "Monthly", "Quarterly" };
constexpr std::array<std::string_view, 8> weekDays
    = { "None", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };

std::span<const std::string_view> chargeEnumsKeys(Field field)
{
    switch (field) {
    case Field::Type:
        return chargeEnumsTypes;
    case Field::Subtype:
        return subtypes;
    case Field::DriverRecurring:
        return driverRecurring;
    case Field::AssetRecurring:
        return assetRecurring;
    case Field::WeekDay:
        return weekDays;
    }
    return {};
}

} // namespace

void normalise(nlohmann::json &body, const char *name, Field field)
{
    const auto it = body.find(name);
    if (it == body.end() || it->is_null())
        return;
    const std::span<const std::string_view> names = chargeEnumsKeys(field);
    if (it->is_number_integer()) {
        const std::int64_t value = it->get<std::int64_t>();
        if (value >= 0 && value < std::int64_t(names.size())) {
            *it = std::string(names[std::size_t(value)]);
            return;
        }
    } else if (it->is_string()) {
        // A key name is the field's own, and meets its domain as it is
        // stored: one the charge holds goes back as it came (an older
        // record), another is refused there.
        return;
    }
    std::string known;
    for (std::size_t i = 0; i < names.size(); ++i)
        known += (i ? ", " : "") + std::to_string(i) + " " + std::string(names[i]);
    throw HttpError::badRequest("\"" + std::string(name) + "\" must be one of " + known + ".");
}

} // namespace localserver::chargeenum
