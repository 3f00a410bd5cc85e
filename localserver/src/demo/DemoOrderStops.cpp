#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

#include <cstdio>

// Where the demo orders call: the locations' coordinates and opening hours,
// and each order's stops with their appointments and check-ins.

namespace localserver::demoorders {
namespace {

nlohmann::json openHours(const DemoPlacePlan &place)
{
    nlohmann::json days = nlohmann::json::array();
    for (const char *day : { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday" })
        days.push_back({ { "weekDay", day }, { "openTime", place.opens }, { "closeTime", place.closes } });
    if (place.saturday)
        days.push_back({ { "weekDay", "Saturday" }, { "openTime", place.opens }, { "closeTime", "12:00" } });
    return days;
}

// Stop statuses as the service's dispatch leaves them: dispatched where the
// driver has been sent (a stop done since keeps its times of arrival and
// departure), available where no one has been sent yet. "CheckedIn" is a
// stop the driver reported at before the dispatcher sent him there: the
// dispatch window offers it again; no demo stop is in that state.
std::string statusOf(const DemoStopPlan &stop, bool dispatched)
{
    return stop.done || dispatched ? "Dispatched" : "Available";
}

} // namespace

std::string stopTime(const DemoWriter &w, int day, const std::string &time, int minutesLater)
{
    int minutes = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2)) + minutesLater;
    day += minutes / 1440;
    minutes %= 1440;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:00", minutes / 60, minutes % 60);
    return w.at(day, text);
}

std::int64_t driverId(DemoWriter &w, const char *name)
{
    if (!name)
        return 0;
    const std::string full = name;
    const auto space = full.find(' ');
    const std::int64_t first = w.find("drivers", "lastName", full.substr(space + 1));
    // Last names are unique among the demo drivers; the first name confirms it.
    const nlohmann::json driver = first ? w.read("drivers", first) : nlohmann::json::object();
    return DemoWriter::text(driver, "firstName") == full.substr(0, space) ? first : 0;
}

void writePlaces(DemoWriter &w)
{
    for (const DemoPlacePlan &place : demoPlacePlans(w.tenant())) {
        nlohmann::json fields = { { "zip", place.zip }, { "latitude", place.latitude },
            { "longitude", place.longitude }, { "phone", place.phone } };
        const auto writeHours = [&w, &place](std::int64_t location) {
            for (const auto &day : openHours(place))
                w.add("location-open-hours", { { "locationId", location }, { "weekDay", day["weekDay"] },
                    { "openTime", day["openTime"] }, { "closeTime", day["closeTime"] } });
        };
        if (place.address)
            fields["address"] = place.address;
        if (const std::int64_t id = w.find("locations", "name", place.name)) {
            if (place.address && !DemoWriter::text(w.read("locations", id), "address").empty())
                fields.erase("address");
            w.update("locations", id, fields);
            writeHours(id);
            continue;
        }
        // A place the other demo sets do not know: its town from the ZIP codes.
        const nlohmann::json zip = w.read("zips", w.find("zips", "zip", place.zip));
        fields["name"] = place.name;
        fields["city"] = DemoWriter::text(zip, "city");
        fields["state"] = DemoWriter::text(zip, "state");
        fields["country"] = "USA";
        writeHours(w.add("locations", fields));
    }
}

void writeStops(DemoWriter &w, DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    const std::string status = plan.status;
    const ListScope stops = w.scope("stops", "orders", order.id);
    for (std::size_t i = 0; i < plan.stops.size(); ++i) {
        DemoStopPlan stop = plan.stops[i];
        // The truck of a TONU order stood at the shipper; nothing was loaded.
        if (status == "TONU" && i == 0)
            stop.done = true;
        const std::int64_t location = w.find("locations", "name", stop.location);
        nlohmann::json fields = { { "type", stop.type }, { "status", statusOf(stop, order.dispatched) },
            { "locationId", location ? nlohmann::json(location) : nlohmann::json() },
            { "scheduledDateFrom", stopTime(w, stop.day, stop.from) },
            { "scheduledDateTo", stopTime(w, stop.day, stop.to) }, { "priority", int(i) },
            { "stopNumber", std::to_string(i + 1) } };
        if (stop.done) {
            // On time: half an hour into the window; late: three hours after it.
            const std::string arrived = stop.lateReason ? stopTime(w, stop.day, stop.to, 180)
                                                        : stopTime(w, stop.day, stop.from, 30);
            const int arrivedMinutes = stop.lateReason ? 180 : 30;
            fields["actualDateFrom"] = arrived;
            fields["actualDateTo"] = stop.lateReason ? stopTime(w, stop.day, stop.to, arrivedMinutes + 75)
                                                     : stopTime(w, stop.day, stop.from, arrivedMinutes + 90);
        }
        if (stop.lateReason) {
            fields["lateReason"] = stop.lateReason;
            fields["additionalDetails"] = "Road works on the way; the driver called ahead";
        }
        if (status == "TONU" && i == 0)
            fields["comments"] = "Load not ready; the shipper sent the truck away";
        const std::int64_t id = w.add(stops, fields);
        order.stops.push_back(*w.store().read(stops, id, w.context()));
        order.locations.push_back(location ? w.read("locations", location) : nlohmann::json::object());
    }
}

} // namespace localserver::demoorders
