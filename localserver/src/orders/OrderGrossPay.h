#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class Database;

// The gross pay an order's drivers are paid from, as a truck's connect
// reckons it: the order's own gross pay, else (never set) its rate less the
// company's target cost. The driver's pay is then worked out from it by the
// leg's or the driver's pay method.
namespace ordergrosspay {

// The company's target cost of an order, in percent of its rate (the
// setting "OrderTargetCostPercent" of no invoicing company); 0 when unset
// or not a percentage. Takes the database lock.
double targetCostPercent(Database &db, const std::string &tenantId);

// The gross pay a truck connected to the order is given, in cents; 0 when
// the order has neither gross pay nor rate.
double ofConnect(const nlohmann::json &order, double targetCostPercent);

} // namespace ordergrosspay
} // namespace localserver
