/*
 * Turns the recurring charges of one owner into dated charges. book() does the work for both entry
 * points: inside one transaction it reads what each recurring charge has booked so far, asks
 * dueDates() for the days after that, and creates one charge per day until a limit or the end date
 * stops it. quantity() supplies the miles or hours for the subtypes whose amount is computed.
 * bookDue() writes, while hasDue() runs the same steps and only counts. The charges already in the
 * table are the one record of progress, so nothing else has to be kept in step with them.
 */
#include "charges/ChargeBooking.h"

#include "database/CompanyDays.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordStore.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace localserver {
namespace {

using namespace std::chrono;

// Reads the leading YYYY-MM-DD and ignores what follows, so a date with a time still gives its
// day. Text that is too short or does not parse, and a day that does not exist, such as
// 2023-02-30, give nullopt.
std::optional<year_month_day> chargeBookingDateOf(const std::string &text)
{
    int y = 0;
    unsigned m = 0, d = 0;
    if (text.size() < 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3)
        return std::nullopt;
    const year_month_day date { year(y), month(m), day(d) };
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string chargeBookingTextOf(const year_month_day &date)
{
    char out[16];
    std::snprintf(
        out, sizeof out, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return out;
}

// The day `dayOfMonth` of the month, or its last day.
year_month_day clamped(year_month ym, unsigned dayOfMonth)
{
    // The calendar type knows leap years: day 31 in February 2023 gives 28, in February 2024 it
    // gives 29.
    const unsigned last = unsigned(year_month_day_last(ym.year(), month_day_last(ym.month())).day());
    return { ym.year(), ym.month(), day(std::min(dayOfMonth, last)) };
}

// An absent, null or differently typed member reads as empty text, so callers compare without
// testing the type first.
std::string chargeBookingText(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double chargeBookingNumber(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// An absent member gives 0, which the callers take as no truck, no trailer or no limit.
std::int64_t id(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() ? 0 : recordid::ofValue(*it);
}

// `absent` also stands in for a null or a value that is not a boolean, so a recurring charge is
// active unless it holds an explicit false.
bool chargeBookingFlag(const nlohmann::json &record, const char *name, bool absent)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : absent;
}

// Any other name, "None" and empty text included, gives 0, which dueDates() reads as the start
// date's own weekday.
int weekDayNumber(const std::string &name)
{
    static const char *const names[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    for (int i = 0; i < 7; ++i)
        if (name == names[i])
            return i + 1;
    return 0;
}

} // namespace

// The empty `after` does not parse as a date, so no day is skipped.
std::vector<std::string> ChargeBooking::dueDates(
    const std::string &recurring, int weekDay, const std::string &from, const std::string &until)
{
    return dueDates(recurring, weekDay, from, until, std::string());
}

// The dates are stepped from `from`, never from the last booking, so a late booking does not shift
// the rhythm. An unreadable bound or a start after the end gives an empty list.
std::vector<std::string> ChargeBooking::dueDates(const std::string &recurring, int weekDay,
    const std::string &from, const std::string &until, const std::string &after)
{
    const auto past = chargeBookingDateOf(after);
    std::vector<std::string> dates;
    const auto start = chargeBookingDateOf(from);
    const auto end = chargeBookingDateOf(until);
    if (!start || !end || sys_days(*start) > sys_days(*end))
        return dates;
    if (recurring == "Weekly" || recurring == "Biweekly") {
        sys_days first(*start);
        if (weekDay >= 1 && weekDay <= 7) {
            const weekday wanted(unsigned(weekDay % 7)); // 7 is Sunday, weekday 0
            // Subtracting weekdays gives 0 to 6 days, so the first date is never before the start:
            // Wednesday 2024-01-03 with weekDay 1 moves on 5 days to Monday 2024-01-08.
            first += (wanted - weekday(first));
        }
        const days step(recurring == "Weekly" ? 7 : 14);
        // Jumps past `after` in whole steps, which keeps a biweekly charge on its own alternate
        // weeks. With a first date of 2024-01-08, weekly, and `after` 2024-01-20, the gap of 12
        // days gives 12 / 7 + 1 = 2 steps, so 2024-01-22.
        if (past && sys_days(*past) >= first)
            first += step * ((sys_days(*past) - first) / step + 1);
        for (sys_days at = first; at <= sys_days(*end); at += step)
            dates.push_back(chargeBookingTextOf(year_month_day(at)));
    } else if (recurring == "Monthly" || recurring == "Quarterly") {
        const months step(recurring == "Monthly" ? 1 : 3);
        // Taken once from the start date, so a short month does not shorten the ones after it:
        // monthly from 2024-01-31 gives 01-31, 02-29 and 03-31.
        const unsigned dayOfMonth = unsigned(start->day());
        year_month ym = start->year() / start->month();
        if (past && sys_days(*past) >= sys_days(*start)) {
            // Whole steps lead to the last due month not after that of `after`, and the loop adds
            // one more if its day is already past. Quarterly from 2024-01-31 with `after`
            // 2024-08-15: the gap is 7 months, 7 / 3 = 2 steps reach July, and the loop moves on
            // to 2024-10-31.
            const auto gap = (past->year() / past->month()) - ym;
            ym += step * (gap.count() / step.count());
            while (sys_days(clamped(ym, dayOfMonth)) <= sys_days(*past))
                ym += step;
        }
        for (;; ym += step) {
            const year_month_day at = clamped(ym, dayOfMonth);
            if (sys_days(at) > sys_days(*end))
                break;
            dates.push_back(chargeBookingTextOf(at));
        }
    }
    return dates;
}

// The period is open at `after` and closed at `upTo`, so two charges booked one after the other do
// not count the same day twice. The result is 0 for a subtype that is not computed, for miles
// asked of a truck or trailer, and where no asset is named.
double ChargeBooking::quantity(const std::string &tenantId, const std::string &ownerKind,
    std::int64_t ownerId, const nlohmann::json &recurring, const std::string &after, const std::string &upTo,
    const std::string &zone)
{
    Database &db = m_store.database();
    const std::string subtype = chargeBookingText(recurring, "subtype");
    if (subtype == "EquipmentLeasingMiles" && ownerKind == "drivers") {
        // The miles the driver drove in the period: the legs he drives or
        // rides along on (loaded and empty) that ended after `after` and by
        // `upTo`, of orders that are neither quotes nor void. A leg without
        // an end of its own ends with its order's delivery. A leg marked paid
        // was paid outside the pay runs, its lease with it.
        const RecordKind *legs = m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
        if (!legs)
            return 0;
        const std::string orders = m_store.kinds().get("orders").table();
        // Both driver roles are tested in one WHERE, so a leg on which the same driver holds both
        // is still summed once. Each of the two sums has its own COALESCE, as a null from one
        // would otherwise wipe out the other.
        auto statement = db.prepare("SELECT COALESCE((SELECT SUM(m.\"distance\") FROM \"" + legs->table()
            + "\" m JOIN \"" + orders + "\" o ON o.id = m.\"" + KindRegistry::ownerIdField
            + "\" AND o.tenant_id = m.tenant_id WHERE m.tenant_id = ?1"
              " AND ((m.\"driverId\" = ?2 AND COALESCE(m.\"settlementDriverSkipped\", '') <> 'Paid')"
              " OR (m.\"coDriverId\" = ?2 AND COALESCE(m.\"settlementCoDriverSkipped\", '') <> 'Paid'))"
              " AND COALESCE(o.\"status\", '') NOT IN ('Void', 'Quote')"
            + companyDayAfter("COALESCE(m.\"dateTo\", o.\"deliveryDate\")", 3, 5)
            + companyDayTo("COALESCE(m.\"dateTo\", o.\"deliveryDate\")", 4, 5)
            + "), 0)"
              // An order of the driver's without legs counts its own miles.
              " + COALESCE((SELECT SUM(o.\"miles\") FROM \""
            + orders
            + "\" o WHERE o.tenant_id = ?1 AND o.\"driverId\" = ?2"
              " AND COALESCE(o.\"status\", '') NOT IN ('Void', 'Quote')"
            + companyDayAfter("o.\"deliveryDate\"", 3, 5) + companyDayTo("o.\"deliveryDate\"", 4, 5)
            + " AND NOT EXISTS (SELECT 1 FROM \"" + legs->table()
            + "\" m WHERE m.tenant_id = o.tenant_id AND m.\"" + KindRegistry::ownerIdField
            + "\" = o.id)), 0)");
        // The order of the arguments fixes the placeholders used above: ?1 tenant, ?2 driver, ?3
        // `after`, ?4 `upTo`, ?5 zone.
        statement.bindAll(tenantId, ownerId, after, upTo, zone);
        return statement.step() && !statement.isNull(0) ? statement.real(0) : 0.0;
    }
    // The growth of the truck's odometer or the trailer's engine hours over
    // the period: the last reading in it less the last one before it.
    std::string readings, value, owner;
    std::int64_t asset = 0;
    if (subtype == "EquipmentLeasingOdometer") {
        readings = "odometers";
        value = "odometer";
        owner = "trucks";
        // A truck's own charge counts that truck; a driver's charge counts the truck it names.
        asset = ownerKind == "trucks" ? ownerId : id(recurring, "truckId");
    } else if (subtype == "Reefer") {
        readings = "engine-hours";
        value = "engineHours";
        owner = "trailers";
        asset = ownerKind == "trailers" ? ownerId : id(recurring, "trailerId");
    } else {
        return 0;
    }
    const RecordKind *kind = m_store.kinds().findOwned(m_store.kinds().get(owner), readings);
    if (!kind || !asset)
        return 0;
    // Of several readings with the same date the one with the highest id is taken, so the result
    // does not depend on the order of the rows.
    const std::string sql = "SELECT \"" + value + "\" FROM \"" + kind->table()
        + "\" WHERE tenant_id = ?1 AND \"" + KindRegistry::ownerKindField + "\" = ?2 AND \""
        + KindRegistry::ownerIdField + "\" = ?3" + companyDayTo("\"date\"", 4, 5)
        + " ORDER BY \"date\" DESC, id DESC LIMIT 1";
    const auto lastUpTo = [&](const std::string &date) -> std::optional<std::int64_t> {
        auto statement = db.prepare(sql);
        statement.bindAll(tenantId, owner, asset, date, zone);
        if (!statement.step() || statement.isNull(0))
            return std::nullopt;
        return statement.integer(0);
    };
    const auto endReading = lastUpTo(upTo);
    const auto startReading = lastUpTo(after);
    // Growth needs a reading on each side. Without one before the period the first reading counts
    // as 0 growth, not as its full value.
    if (!endReading || !startReading)
        return 0;
    // A reading that falls, say from 120500 to 300, gives 0 and not a negative amount.
    return double(std::max<std::int64_t>(0, *endReading - *startReading));
}

int ChargeBooking::bookDue(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
    const ListContext &context)
{
    return book(tenantId, ownerKind, ownerId, context, context.today, true);
}

bool ChargeBooking::hasDue(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
    const ListContext &context, const std::string &upTo)
{
    // The smaller text is the earlier day as long as both are in YYYY-MM-DD form, so an `upTo` in
    // the future is cut back to today.
    return book(tenantId, ownerKind, ownerId, context,
               std::min(TimeZone::dayOf(upTo, context.codec.zone()), context.today), false)
        > 0;
}

void ChargeBooking::refuseOverLimit()
{
    throw HttpError(413,
        "A booking of recurring charges makes at most " + std::to_string(maxCharges)
            + " charges; set a later start date.");
}

// `write` decides only what happens once a date has passed every test, so hasDue() answers by the
// same limits and pauses that bookDue() books by. An owner kind without charges or recurring
// charges gives 0.
int ChargeBooking::book(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
    const ListContext &context, const std::string &upTo, bool write)
{
    const RecordKind &ownerRecord = m_store.kinds().get(ownerKind);
    const RecordKind *recurringKind = m_store.kinds().findOwned(ownerRecord, "recurring-charges");
    const RecordKind *chargesKind = m_store.kinds().findOwned(ownerRecord, "charges");
    if (!recurringKind || !chargesKind)
        return 0;
    const ListScope chargesScope { chargesKind, tenantId, ownerKind, ownerId };
    Database &db = m_store.database();
    {
        // What a booking reads of the charges an owner holds, in one index.
        auto guard = db.lock();
        // If the statement throws, call_once leaves the flag unset and the next booking tries
        // again.
        std::call_once(m_indexed, [&] {
            db.exec("CREATE INDEX IF NOT EXISTS \"" + chargesKind->table() + "_booked\" ON \""
                + chargesKind->table() + "\" (tenant_id, \"" + KindRegistry::ownerKindField + "\", \""
                + KindRegistry::ownerIdField + "\", \"recurringChargeId\", \"date\", \"rate\")");
        });
    }
    int created = 0;
    // Reading what is booked and creating the new charges belong in one transaction: split apart,
    // two bookings could read the same last date and both book the days after it.
    m_store.transaction([&] {
        // What each recurring charge has booked so far: how many, their sum
        // and the last date. Booking runs forward, so every due date up to
        // the last one booked has been dealt with.
        struct Booked
        {
            std::int64_t count = 0;
            double sum = 0;
            // Empty as long as nothing has been booked.
            std::string last;
        };
        std::map<std::int64_t, Booked> booked;
        {
            // The sum is taken from the charges as they stand, so a booked charge whose rate was
            // edited counts towards rateLimit with its new rate.
            auto statement = db.prepare(
                "SELECT \"recurringChargeId\", COUNT(*), COALESCE(SUM(\"rate\"), 0), MAX(\"date\") FROM \""
                + chargesKind->table() + "\" WHERE tenant_id = ?1 AND \"" + KindRegistry::ownerKindField
                + "\" = ?2 AND \"" + KindRegistry::ownerIdField
                + "\" = ?3 AND \"recurringChargeId\" IS NOT NULL GROUP BY \"recurringChargeId\"");
            statement.bindAll(tenantId, ownerKind, ownerId);
            while (statement.step())
                booked[statement.integer(0)] = { statement.integer(1), statement.real(2), statement.text(3) };
        }
        // First and last days off. The list stays empty for trucks and trailers, so pauseDuringPto
        // changes nothing for them.
        std::vector<std::pair<std::string, std::string>> pto;
        if (ownerKind == "drivers")
            if (const RecordKind *ptoKind = m_store.kinds().findOwned(ownerRecord, "pto")) {
                auto statement = db.prepare("SELECT \"dateFrom\", \"dateTo\" FROM \"" + ptoKind->table()
                    + "\" WHERE tenant_id = ?1 AND \"" + KindRegistry::ownerKindField + "\" = ?2 AND \""
                    + KindRegistry::ownerIdField + "\" = ?3");
                statement.bindAll(tenantId, ownerKind, ownerId);
                while (statement.step())
                    pto.emplace_back(statement.text(0), statement.text(1));
            }
        // The recurring charges themselves, read straight from their table:
        // what booking needs, typed as the kind describes it.
        std::vector<nlohmann::json> charges;
        {
            // The SELECT lists these names in this order and the loop below reads them by
            // position, with the id at 0 and the first name at 1. A new entry is therefore
            // selected and typed without further changes.
            static const std::pair<const char *, FieldType> columns[] = { { "active", FieldType::Bool },
                { "dateFrom", FieldType::Date }, { "dateTo", FieldType::Date },
                { "recurring", FieldType::Text }, { "deductionDay", FieldType::Text },
                { "recurringChargeDay", FieldType::Text }, { "countLimit", FieldType::Integer },
                { "rateLimit", FieldType::Number }, { "subtype", FieldType::Text },
                { "pauseDuringPto", FieldType::Bool }, { "rate", FieldType::Number },
                { "fixedCharge", FieldType::Number }, { "ratePerMile", FieldType::Number },
                { "collectDataFrom", FieldType::Date }, { "type", FieldType::Text },
                { "description", FieldType::Text }, { "accountId", FieldType::Integer },
                { "companyId", FieldType::Integer }, { "chargesCodeId", FieldType::Integer },
                { "vendorId", FieldType::Integer }, { "ownerCharge", FieldType::Bool },
                { "truckId", FieldType::Integer }, { "reeferTrailerId", FieldType::Integer } };
            std::string sql = "SELECT id";
            for (const auto &[name, type] : columns)
                sql += std::string(", \"") + name + "\"";
            sql += " FROM \"" + recurringKind->table() + "\" WHERE tenant_id = ?1 AND \""
                + KindRegistry::ownerKindField + "\" = ?2 AND \"" + KindRegistry::ownerIdField
                + "\" = ?3 ORDER BY id";
            auto statement = db.prepare(sql);
            statement.bindAll(tenantId, ownerKind, ownerId);
            while (statement.step()) {
                nlohmann::json row = { { "id", statement.integer(0) } };
                int column = 1;
                for (const auto &[name, type] : columns) {
                    const int at = column++;
                    // A null column is left out of the row, so the readers below fall back to
                    // their defaults as for an absent member.
                    if (statement.isNull(at))
                        continue;
                    switch (type) {
                    case FieldType::Bool:
                        row[name] = statement.integer(at) != 0;
                        break;
                    case FieldType::Integer:
                        row[name] = statement.integer(at);
                        break;
                    case FieldType::Number:
                        row[name] = statement.real(at);
                        break;
                    default:
                        row[name] = statement.text(at);
                    }
                }
                // A driver's recurring charge keeps its trailer as reeferTrailerId, while
                // quantity() looks for trailerId.
                if (row.contains("reeferTrailerId"))
                    row["trailerId"] = row["reeferTrailerId"];
                charges.push_back(std::move(row));
            }
        }
        for (const nlohmann::json &recurring : charges) {
            const std::int64_t recurringId = recurring["id"].get<std::int64_t>();
            if (!chargeBookingFlag(recurring, "active", true))
                continue;
            const nlohmann::json &r = recurring;
            std::string until = upTo;
            // The earlier of the two ends wins, and dateTo itself can still be booked because
            // dueDates() includes its end.
            const std::string dateTo = chargeBookingText(r, "dateTo");
            if (!dateTo.empty() && dateTo < until)
                until = dateTo;
            // Drivers keep the weekday under another name than trucks and trailers do.
            const std::string dayName = ownerKind == "drivers" ? chargeBookingText(r, "deductionDay")
                                                               : chargeBookingText(r, "recurringChargeDay");
            // The lookup makes an empty entry for a recurring charge never booked, and its empty
            // `last` lets dueDates() return every day from the start.
            const std::vector<std::string> dates = dueDates(chargeBookingText(r, "recurring"),
                weekDayNumber(dayName), chargeBookingText(r, "dateFrom"), until, booked[recurringId].last);
            Booked &b = booked[recurringId];
            const std::int64_t countLimit = id(r, "countLimit");
            const double rateLimit = chargeBookingNumber(r, "rateLimit");
            const std::string subtype = chargeBookingText(r, "subtype");
            const bool computed = subtype == "EquipmentLeasingMiles" || subtype == "EquipmentLeasingOdometer"
                || subtype == "Reefer";
            // The start of the period a computed charge counts, itself not counted. If the first
            // due date is dateFrom and there is no collectDataFrom, the period is empty and that
            // first charge comes to fixedCharge alone.
            std::string previous = b.last;
            if (previous.empty()) {
                previous = chargeBookingText(r, "collectDataFrom");
                if (previous.empty())
                    previous = chargeBookingText(r, "dateFrom");
            }
            std::int64_t count = b.count;
            for (const std::string &date : dates) {
                // dueDates() leaves these days out when `last` parses as a date; comparing the
                // text holds even when it does not.
                if (!b.last.empty() && date <= b.last)
                    continue;
                // Earlier bookings count too: with countLimit 12 and 10 charges booked, at most 2
                // more are made. A limit of 0 means none.
                if (countLimit > 0 && count >= countLimit)
                    break;
                // Rates summed as doubles can end a hair below the limit; without the tolerance
                // one more charge of almost nothing would be booked.
                if (rateLimit > 0 && b.sum >= rateLimit - 1e-9)
                    break;
                if (chargeBookingFlag(r, "pauseDuringPto", false)) {
                    bool off = false;
                    for (const auto &[first, last] : pto)
                        off = off || (date >= first && date <= last);
                    // A date in the time off is skipped, not moved, and uses up nothing of
                    // countLimit. `previous` stays where it is, so the next computed charge also
                    // counts the days since the last one booked.
                    if (off)
                        continue;
                }
                nlohmann::json charge = { { "recurringChargeId", recurringId }, { "date", date },
                    { "type", r.value("type", nlohmann::json("Deduction")) },
                    { "subtype", r.value("subtype", nlohmann::json()) },
                    { "description", r.value("description", nlohmann::json()) },
                    { "accountId", r.value("accountId", nlohmann::json()) },
                    { "companyId", r.value("companyId", nlohmann::json()) },
                    { "chargesCodeId", r.value("chargesCodeId", nlohmann::json()) },
                    { "vendorId", r.value("vendorId", nlohmann::json()) },
                    { "ownerCharge", chargeBookingFlag(r, "ownerCharge", false) } };
                double amount = chargeBookingNumber(r, "rate");
                if (computed) {
                    // Miles to the thousandth, as the charge shows them; the
                    // amount to the cent.
                    const double units = std::round(quantity(tenantId, ownerKind, ownerId, r, previous, date,
                                                        context.codec.zone())
                                             * 1000)
                        / 1000;
                    // For example fixedCharge 50 and ratePerMile 0.125 over 1000.4 units give 50 +
                    // 125.05 = 175.05. For a reefer the same ratePerMile is the price of an engine
                    // hour.
                    amount = std::round((chargeBookingNumber(r, "fixedCharge")
                                            + chargeBookingNumber(r, "ratePerMile") * units)
                                 * 100)
                        / 100;
                    // Hours come from whole readings, so the cast drops nothing.
                    if (subtype == "Reefer")
                        charge["engineHours"] = std::int64_t(units);
                    else
                        charge["mileage"] = units;
                }
                // The charge that reaches the limit is cut to what is left: with rateLimit 500 and
                // 450 booked, a rate of 100 becomes 50, and the next date stops at the test above.
                if (rateLimit > 0)
                    amount = std::min(amount, rateLimit - b.sum);
                // One due date is enough for hasDue(), so the rest of this recurring charge is
                // passed over.
                if (!write) {
                    ++created;
                    break;
                }
                // Past the limit the transaction books nothing.
                if (created >= maxCharges)
                    refuseOverLimit();
                charge["rate"] = amount;
                // A trailer's charge gets no such member; its owner is named by the scope alone.
                if (ownerKind == "drivers")
                    charge["driverId"] = ownerId;
                else if (ownerKind == "trucks")
                    charge["truckId"] = ownerId;
                m_store.create(chargesScope, charge, context);
                // These running values replace the query above, which is not repeated for each
                // date.
                b.sum += amount;
                previous = date;
                ++count;
                ++created;
            }
        }
    });
    // Without `write` this is the number of recurring charges that have something due, not the
    // number of due dates.
    return created;
}

} // namespace localserver
