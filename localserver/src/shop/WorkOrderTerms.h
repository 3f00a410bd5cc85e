#pragma once

#include "records/ListEngine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;
struct KindWrite;

// What the rules of work orders and of their lines share: the approver's
// right, the QuickBooks lock and the money of a line.
namespace workorder {

constexpr int approveRight = 150; // WorkOrderApprove
constexpr const char *exportedTotals = "A work order exported to QuickBooks keeps its totals.";

// 403 unless the write's caller may approve and price work orders.
void requireApprover(const KindWrite &write);
// Whether the work order is exported to QuickBooks (it has a QuickBooks link).
bool exported(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId);
// Its QuickBooks list id, null when it has none.
nlohmann::json qbListId(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId);
// The work order a line of the write names (400 when there is none).
nlohmann::json orderOf(const KindWrite &write);
// How many part and service lines the work order has.
std::size_t lineCount(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId);

// The maintenance record a work order books for its unit (its header values
// as stored): its date, invoice number and description, the truck (else the
// trailer), the order's total and the truck's odometer at the order's date.
// Null when the order names no unit.
nlohmann::json maintenanceOf(
    RecordStore &store, const std::string &tenantId, const ListContext &context, const nlohmann::json &order);

// Money rounded to cents, half away from zero.
double money(double value);
// A number of a record or body (0 when absent or not a number).
double numberOf(const nlohmann::json &row, const char *key);
// Whether two amounts are the same to the cent.
bool sameMoney(double a, double b);
// A line's number as the write leaves it (0 when it is no number).
double writtenNumber(const KindWrite &write, const char *key);
// Whether the write's body sets an amount other than the stored one.
bool changesMoney(const KindWrite &write, const char *key);
// 400 unless each of the keys the body names is a number of 0 or more.
void requireAmounts(const nlohmann::json &body, std::initializer_list<const char *> keys);

} // namespace workorder
} // namespace localserver
