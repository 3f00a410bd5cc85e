#pragma once

#include "records/RecordRoutes.h"

#include <optional>
#include <string_view>

namespace localserver {

// Where a truck starts its next order:
//   GET trucks/<id>/start-point?currentOrderId=<id>&date=<Www Mmm d hh:mm:ss yyyy>
// the delivery location and date-time of the truck's latest order, other
// than currentOrderId, delivered at or before "date" (read as the company's
// time; now when absent): {"location": {"id", "name"}, "date"} ("location"
// left out when that order names none). 404 {"message"} for an unknown truck
// or no such order; 400 for a "date" not in that form.
class StartPointRoutes
{
public:
    StartPointRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

    // "Tue Dec 2 10:30:00 2025" as seconds since the epoch of that wall
    // clock time read as UTC; nullopt unless exactly that form, with the
    // right weekday.
    static std::optional<std::int64_t> parseTextDate(std::string_view text);

private:
    void answer(const RecordTarget &target, std::int64_t truckId, const httplib::Request &req,
        httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
