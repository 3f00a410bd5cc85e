#pragma once

#include "records/KindRules.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace localserver {

// The rules of a carrier, on every write of one (its page, bulk writes,
// imports):
// - values: a blank "name", a "safetyRating" that is none of None,
//   Satisfactory, Conditional and Unsatisfactory, a "daysToPay" that is no
//   whole number of 0 or more, or a contract, credit check or safety rating
//   date that is no date is refused (400).
class CarrierKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    static void checkCarrier(const nlohmann::json &body, bool creating);
    // The checks the records under a carrier share: a name that is not blank
    // (and given on a create), and dates as YYYY-MM-DD or null.
    static void checkName(const nlohmann::json &body, bool creating);
    static void checkDates(const nlohmann::json &body, std::initializer_list<const char *> members);
};

} // namespace localserver
