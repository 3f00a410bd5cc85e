#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace localserver {

class RecordStore;
struct ListContext;
struct ListScope;

// Books the charges that an owner's recurring charges have come due for up
// to today ("<drivers|trucks|trailers>/<id>/recurring-charges/create-charges").
// Every due date of a recurring charge is booked once: a later call, or one
// that runs at the same time, finds it booked and books nothing again.
class ChargeBooking
{
public:
    // The most charges one booking makes (a staff user's too): a start date
    // years back would book thousands in one request. A booking past it
    // books nothing and answers refuseOverLimit()'s 413.
    static constexpr int maxCharges = 1000;
    [[noreturn]] static void refuseOverLimit();

    explicit ChargeBooking(RecordStore &store)
        : m_store(store)
    { }

    // The number of charges booked; one transaction.
    int bookDue(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
        const ListContext &context);

    // Whether a recurring charge of the owner has come due by `upTo` (and
    // today) for a date not booked yet; books nothing.
    bool hasDue(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
        const ListContext &context, const std::string &upTo);

    // The dates from `from` to `until` (both "YYYY-MM-DD") a recurring charge
    // falls on: weekly and biweekly on `weekDay` (1 Monday .. 7 Sunday; 0 for
    // the start date's own day), monthly and quarterly on the start date's day
    // of the month, the month's last day where it has fewer days.
    static std::vector<std::string> dueDates(
        const std::string &recurring, int weekDay, const std::string &from, const std::string &until);
    // The same, only those after `after` (none: all).
    static std::vector<std::string> dueDates(const std::string &recurring, int weekDay,
        const std::string &from, const std::string &until, const std::string &after);

private:
    // Books (with `write`) or counts the charges due up to `upTo`.
    int book(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
        const ListContext &context, const std::string &upTo, bool write);
    // What a computed charge counts over the days after `after` and up to
    // `upTo`, each record by its day in the company's `zone`.
    double quantity(const std::string &tenantId, const std::string &ownerKind, std::int64_t ownerId,
        const nlohmann::json &recurring, const std::string &after, const std::string &upTo,
        const std::string &zone);

    RecordStore &m_store;
    std::once_flag m_indexed;
};

} // namespace localserver
