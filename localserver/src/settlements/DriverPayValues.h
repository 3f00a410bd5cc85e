#pragma once

#include "shapes/BodyReading.h"
#include "util/DateTimeText.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <cstdint>
#include <string>

namespace localserver::driverpay {

// Members of stored records and bodies read leniently: a missing or null
// member, or one of another type, gives the fallback.
inline std::string text(const nlohmann::json &j, const char *key, const std::string &fallback = {})
{
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline std::int64_t number(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end())
        return 0;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_number())
        return std::int64_t(it->get<double>());
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

inline double real(const nlohmann::json &j, const char *key, double fallback)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

inline bool flag(const nlohmann::json &j, const char *key, bool fallback)
{
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number())
        return it->get<double>() != 0;
    return fallback;
}

// The same of a body's members, each as its shape declares it.
inline std::string text(const BodyReading &body, const char *key, const std::string &fallback = {})
{
    return text(body.picked({ key }), key, fallback);
}
inline std::int64_t number(const BodyReading &body, const char *key)
{
    return number(body.picked({ key }), key);
}
inline double real(const BodyReading &body, const char *key, double fallback)
{
    return real(body.picked({ key }), key, fallback);
}
inline bool flag(const BodyReading &body, const char *key, bool fallback)
{
    return flag(body.picked({ key }), key, fallback);
}
// Whether the body holds the member and the shape that read it declares it:
// which of the pay runs' posts to one path it is (the one of its payee).
inline bool namesMember(const BodyReading &body, const char *key)
{
    return body.declares(key) && body.contains(key);
}

// A skip mark as its number: NoSkip (or none) 0, Paid 1, Hidden 2.
inline int skipMark(const std::string &key)
{
    return key == "Paid" ? 1 : key == "Hidden" ? 2 : 0;
}

inline bool settled(const nlohmann::json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return false;
    if (it->is_string())
        return !it->get<std::string>().empty() && it->get<std::string>() != "0";
    return !(it->is_number() && it->get<double>() == 0);
}

// The charge that carries a negative settlement total over to the payee's
// next settlement: a deduction of the amount, dated the day after the
// settlement's cutoff (`today` when it names none), linked to the settlement.
inline nlohmann::json carriedDeduction(
    const nlohmann::json &settlement, std::int64_t settlementId, const std::string &today)
{
    const auto it = settlement.find("total");
    const double total = it != settlement.end() && it->is_number() ? it->get<double>() : 0;
    std::string date = today.substr(0, 10);
    if (const auto cutoff = datetime::parseDate(text(settlement, "cutoffDate")))
        date = datetime::civilFromDays(
            datetime::daysFromCivil(std::stoi(cutoff->substr(0, 4)),
                unsigned(std::stoi(cutoff->substr(5, 2))), unsigned(std::stoi(cutoff->substr(8, 2))))
            + 1);
    return { { "type", "Deduction" }, { "date", date }, { "rate", std::round(-total * 100) / 100 },
        { "companyId", settlement.value("invoicingCompanyId", nlohmann::json()) },
        { "description", "Balance of settlement " + std::to_string(settlementId) },
        { "negativeSettlementId", settlementId } };
}

// Whether a settlement's total leaves the payee in debt.
inline bool inDebt(const nlohmann::json &settlement)
{
    const auto it = settlement.find("total");
    return it != settlement.end() && it->is_number() && std::llround(it->get<double>() * 100) < 0;
}

// The pay methods of drivers, stored by key on a driver and by number on a
// movement of its own: None 0, Miles 1, Percent 2, FlatSalary 3,
// LoadedMiles 4, MovementFlat 5, GuaranteedMiles 6.
inline const char *const payMethodKeys[]
    = { "None", "Miles", "Percent", "FlatSalary", "LoadedMiles", "MovementFlat", "GuaranteedMiles" };

inline int payMethodNumber(const std::string &key)
{
    for (int i = 0; i < 7; ++i)
        if (key == payMethodKeys[i])
            return i;
    return 0;
}

// The key of a method number; "None" for a number of no method.
inline std::string payMethodKey(std::int64_t number)
{
    return number >= 0 && number < 7 ? payMethodKeys[number] : "None";
}

} // namespace localserver::driverpay
