/*
 * Copies what the lists show of an order's places, stops, trailer and co-driver into columns of
 * the order itself. It reads the order once, collects in `fields` the values that differ from that
 * reading, and writes them in one update at the end. Stops without a number are the exception:
 * they are updated directly on the way. No transaction is opened here, so a caller that needs the
 * stops and the order to change together must hold one.
 */
#include "orders/OrderPlaces.h"

#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <optional>
#include <string>

namespace localserver {
namespace {

// A missing member, or one that is not a whole number, reads as 0, which the callers below take as
// "names no record".
std::int64_t orderPlacesKeyOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::string orderPlacesTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Empty text is stored as null, so a cleared value and one that was never there compare equal in
// `set`.
nlohmann::json orderPlacesTextOrNull(const std::string &text)
{
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

// "2200 S Halsted St, Chicago, IL 60608".
std::string orderPlacesAddressOf(const nlohmann::json &place)
{
    std::string text = orderPlacesTextOf(place, "address");
    // The comma goes in only once there is text before it, so a place without a street starts with
    // its city: "Chicago, IL".
    for (const char *part : { "city", "state" }) {
        const std::string value = orderPlacesTextOf(place, part);
        if (!value.empty())
            text += (text.empty() ? "" : ", ") + value;
    }
    const std::string zip = orderPlacesTextOf(place, "zip");
    return zip.empty() ? text : text + " " + zip;
}

} // namespace

void OrderPlaces::update(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    // An order that is not found is passed over silently; there is nothing to keep in step.
    const auto order = store.read(orders, orderId, context);
    if (!order)
        return;
    const ListScope locations { store.kinds().find("locations"), orders.tenantId, {}, 0 };
    // Gives nothing when the key is unset, the kind is not registered or the record is gone; all
    // three leave that side's columns alone.
    const auto placeOf = [&](const char *key) {
        const std::int64_t id = orderPlacesKeyOf(*order, key);
        const auto place = id > 0 && locations.kind ? store.read(locations, id, context) : std::nullopt;
        return place;
    };
    // A side that names no place keeps the columns it was given.
    const std::optional<nlohmann::json> pickup = placeOf("pickupId");
    const std::optional<nlohmann::json> delivery = placeOf("deliveryLocationId");
    nlohmann::json fields = nlohmann::json::object();
    // Skips columns the order's kind does not declare and values the order already has. An absent
    // column reads as null here, so null over absent is no change.
    const auto set = [&](const std::string &name, const nlohmann::json &value) {
        if (orders.kind->field(name) && order->value(name, nlohmann::json()) != value)
            fields[name] = value;
    };
    // The pickup place is written twice, under "pickup" and under "shipper", since different lists
    // read each.
    for (const auto &[prefix, side] : { std::pair { "pickup", &pickup }, std::pair { "shipper", &pickup },
             std::pair { "delivery", &delivery } }) {
        if (!*side)
            continue;
        const nlohmann::json *place = &**side;
        const std::string p = prefix;
        set(p + "Name", orderPlacesTextOrNull(orderPlacesTextOf(*place, "name")));
        // The place's time zone by its number, as the lists show it ("6": CT).
        const nlohmann::json zone = place->value("timeZone", nlohmann::json());
        set(p + "TimeZone",
            zone.is_number_integer() ? nlohmann::json(std::to_string(zone.get<std::int64_t>()))
                                     : nlohmann::json());
        for (const char *part : { "City", "State", "Zip", "Country" }) {
            std::string member = part;
            // The columns capitalise the part and the place does not: "City" is read from "city"
            // and written to "pickupCity".
            member[0] = char(member[0] - 'A' + 'a');
            set(p + part, orderPlacesTextOrNull(orderPlacesTextOf(*place, member.c_str())));
        }
    }
    if (pickup) {
        set("pickupFullAddr", orderPlacesTextOrNull(orderPlacesAddressOf(*pickup)));
        set("pickup", orderPlacesTextOrNull(orderPlacesTextOf(*pickup, "name")));
    }
    if (delivery) {
        set("deliveryFullAddr", orderPlacesTextOrNull(orderPlacesAddressOf(*delivery)));
        set("delivery", orderPlacesTextOrNull(orderPlacesTextOf(*delivery, "name")));
    }

    // The trailer and the co-driver the lists name beside their keys.
    const auto recordOf = [&](const char *kind, const char *key) -> std::optional<nlohmann::json> {
        const std::int64_t id = orderPlacesKeyOf(*order, key);
        const RecordKind *found = store.kinds().find(kind);
        return id > 0 && found ? store.read({ found, orders.tenantId, {}, 0 }, id, context) : std::nullopt;
    };
    // Unlike the places, the trailer and co-driver columns are cleared when the order names none,
    // so taking an asset off the order also takes its name off the lists.
    const auto trailer = recordOf("trailers", "trailerId");
    set("orderTrailer", orderPlacesTextOrNull(trailer ? orderPlacesTextOf(*trailer, "unitNumber") : ""));
    if (const auto coDriver = recordOf("drivers", "coDriverId")) {
        const std::string first = orderPlacesTextOf(*coDriver, "firstName");
        const std::string last = orderPlacesTextOf(*coDriver, "lastName");
        set("coDriverName",
            orderPlacesTextOrNull(first.empty() || last.empty() ? first + last : first + " " + last));
    } else {
        set("coDriverName", nullptr);
    }

    const RecordKind *stopsKind = store.kinds().findOwned(*orders.kind, "stops");
    if (stopsKind) {
        const ListScope stops { stopsKind, orders.tenantId, "orders", orderId };
        ListRequest request;
        request.fields = { "id", "stopNumber", "type", "actualDateFrom", "actualDateTo", "scheduledDateFrom",
            "scheduledDateTo" };
        // The row positions matter below: they pick the last stop of each type, the first and last
        // scheduled stop, and the number i + 1 given to an unnumbered stop. The id settles stops
        // of equal priority.
        request.sort = { { "priority", false }, { "id", false } };
        const auto rows = queryRows(store, stops, request, context);
        set("stopsCount", nlohmann::json(std::to_string(rows.size())));
        // The actual pickup and delivery times are those of the shipper's
        // and the consignee's stop (the last one of each, as the order page
        // reads them): a dispatch writes them, a roll back clears them.
        for (const char *type : { "OrderPickup", "OrderDelivery" }) {
            // Searched from the end: with two pickups and one delivery, the second pickup supplies
            // the shipper's times. A type with no stop keeps its columns as they are.
            const auto stop = std::find_if(rows.rbegin(), rows.rend(),
                [type](const nlohmann::json &row) { return orderPlacesTextOf(row, "type") == type; });
            if (stop == rows.rend())
                continue;
            const bool pickup = std::string(type) == "OrderPickup";
            const std::string side = pickup ? "Shipper" : "Consignee";
            const nlohmann::json from = stop->value("actualDateFrom", nlohmann::json());
            set("real" + side + "DateFrom", from);
            set("real" + side + "DateTo", stop->value("actualDateTo", nlohmann::json()));
            // What the accounting panel filters by.
            set(pickup ? "realDateFrom" : "realDeliveryDateFrom", from);
        }
        // The order's pickup and delivery days are the company's days of its
        // first and its last scheduled stop (none while no stop is
        // scheduled); an order without stops keeps the days it was given.
        if (!rows.empty()) {
            // The start of the window stands for the stop, or its end when no start is set.
            const auto scheduled = [](const nlohmann::json &row) {
                const std::string from = orderPlacesTextOf(row, "scheduledDateFrom");
                return from.empty() ? orderPlacesTextOf(row, "scheduledDateTo") : from;
            };
            std::string first, last;
            // First and last go by the order of the stops, not by the earliest and latest time.
            // With stops unscheduled, 5 May, 7 May the days are 5 and 7 May; a single scheduled
            // stop gives both days.
            for (const auto &row : rows)
                if (const std::string at = scheduled(row); !at.empty()) {
                    if (first.empty())
                        first = at;
                    last = at;
                }
            // The day is taken in the company's zone, because a time late in the evening there can
            // already be the next day in UTC.
            const auto dayOf = [&](const std::string &at) {
                return at.empty() ? nlohmann::json()
                                  : nlohmann::json(TimeZone::dayOf(at, context.codec.zone()));
            };
            set("pickupDate", dayOf(first));
            set("deliveryDate", dayOf(last));
        }
        // A stop without a number of its own is numbered by its place in the order.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (orderPlacesTextOf(rows[i], "stopNumber").empty())
                store.update(stops, orderPlacesKeyOf(rows[i], "id"),
                    { { "stopNumber", std::to_string(i + 1) } }, context);
    }
    // An order whose columns are already right is not written at all.
    if (!fields.empty())
        store.update(orders, orderId, fields, context);
}

} // namespace localserver
