/*
 * Turns the place and id-list items of a list request into SQL conditions on the rows of alias t0.
 * For a radius, the centre is first looked up with separate queries, and its coordinates are then
 * bound into a condition that calls the SQL function miles(). An item that is not given adds no
 * condition, whereas a radius whose centre cannot be found adds one that no row meets. The
 * fragments are joined one after another, so a row must meet all of them.
 */
#include "records/PlaceFilters.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/ColumnResolver.h"
#include "records/KindRegistry.h"

#include <charconv>
#include <optional>

namespace localserver {
namespace {

// An empty name means the spec has no such item. It reads like an item the request left out, so
// callers test only for empty text.
std::string item(const ListRequest &request, const std::string &name)
{
    if (name.empty())
        return {};
    const auto it = request.items.find(name);
    return it == request.items.end() ? std::string() : it->second;
}

// Nothing is trimmed here: " 5" is refused, as are "-1", "5mi" and empty text. Callers therefore
// test for empty text first.
std::int64_t placeFiltersNumber(const std::string &text, const std::string &name)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw HttpError::badRequest("\"" + name + "\" must be a whole number of 0 or more.");
    return value;
}

struct Point
{
    double lat = 0;
    double lon = 0;
};

// Gives no point when the zips kind is not registered, the zip is empty, or no row of the tenant
// has that zip with both coordinates.
std::optional<Point> zipPoint(
    Database &db, const KindRegistry &kinds, const std::string &tenantId, const std::string &zip)
{
    const RecordKind *zips = kinds.find("zips");
    if (!zips || zip.empty())
        return std::nullopt;
    auto statement = db.prepare("SELECT latitude, longitude FROM \"" + zips->table()
        + "\" WHERE tenant_id = ? AND zip = ? AND latitude IS NOT NULL AND longitude IS NOT NULL LIMIT 1");
    statement.bindAll(tenantId, zip);
    if (!statement.step())
        return std::nullopt;
    return Point { statement.real(0), statement.real(1) };
}

// A saved location's coordinates, else those of its zip code.
std::optional<Point> locationPoint(
    Database &db, const KindRegistry &kinds, const std::string &tenantId, std::int64_t id)
{
    const RecordKind *locations = kinds.find("locations");
    if (!locations)
        return std::nullopt;
    auto statement = db.prepare(
        "SELECT latitude, longitude, zip FROM \"" + locations->table() + "\" WHERE tenant_id = ? AND id = ?");
    statement.bindAll(tenantId, id);
    if (!statement.step())
        return std::nullopt;
    // Both coordinates must be present; a location with only one of them is placed by its zip code
    // instead.
    if (!statement.isNull(0) && !statement.isNull(1))
        return Point { statement.real(0), statement.real(1) };
    return statement.isNull(2) ? std::nullopt : zipPoint(db, kinds, tenantId, statement.text(2));
}

SqlFragment nearby(Database &db, const KindRegistry &kinds, const NearbyFilterSpec &spec,
    const ListRequest &request, const std::string &tenantId)
{
    SqlFragment out;
    const std::string radiusText = item(request, spec.radiusItem);
    const std::int64_t radius = radiusText.empty() ? 0 : placeFiltersNumber(radiusText, spec.radiusItem);
    // No radius, or a radius of 0, switches the filter off before the location is parsed, so a
    // malformed location is refused only when a radius is given.
    if (radius == 0)
        return out;
    const std::string location = item(request, spec.locationItem);
    const std::int64_t locationId = location.empty() ? 0 : placeFiltersNumber(location, spec.locationItem);
    std::optional<Point> centre;
    // A location id above 0 takes precedence over the zip item. If that location has no point, the
    // request's zip is not tried as a substitute.
    if (locationId > 0)
        centre = locationPoint(db, kinds, tenantId, locationId);
    else
        centre = zipPoint(db, kinds, tenantId, item(request, spec.zipItem));
    // A radius around a place without coordinates (or none at all) finds nothing.
    if (!centre)
        return out.append(" AND (0)");
    const double miles = double(radius);
    // Rows with their own coordinates are measured directly. Other kinds are measured through the
    // zips table, by the zip code in the row.
    if (!spec.latField.empty()) {
        return out
            .append(" AND (miles(" + ColumnResolver::column("t0", spec.latField) + ", "
                + ColumnResolver::column("t0", spec.lonField) + ", ")
            .value(centre->lat)
            .append(", ")
            .value(centre->lon)
            .append(") <= ")
            .value(miles)
            .append(")");
    }
    const RecordKind *zips = kinds.find("zips");
    if (!zips)
        return out.append(" AND (0)");
    // EXISTS keeps a row once, however many zips entries match it, and compares only entries of
    // the row's own tenant.
    return out
        .append(" AND (EXISTS (SELECT 1 FROM \"" + zips->table()
            + "\" AS pz WHERE pz.tenant_id = t0.tenant_id" + " AND pz.zip = "
            + ColumnResolver::column("t0", spec.zipField) + " AND miles(pz.latitude, pz.longitude, ")
        .value(centre->lat)
        .append(", ")
        .value(centre->lon)
        .append(") <= ")
        .value(miles)
        .append("))");
}

// The column holds a JSON list whose elements may be plain ids or objects with an "id"; the CASE
// reduces both to the id. One match is enough, so for "7,9" the list [{"id": 9}, 12] is kept.
SqlFragment placeFiltersIdList(const IdListFilterSpec &spec, const ListRequest &request)
{
    SqlFragment out;
    const std::string text = item(request, spec.item);
    if (text.empty())
        return out;
    SqlFragment ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma, find() returns npos, and min() turns that into the end of the
        // text. For "7,9" the parts end at 1 and 3, then start becomes 4 and the loop stops.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        if (!part.empty())
            ids.append(ids.values.empty() ? "" : ", ").value(placeFiltersNumber(part, spec.item));
        start = comma + 1;
    }
    // Text of commas alone, such as ",", leaves no ids and so sets no condition, rather than an
    // empty IN ().
    if (ids.values.empty())
        return out;
    return out
        .append(" AND (EXISTS (SELECT 1 FROM json_each(" + ColumnResolver::column("t0", spec.field)
            + ") WHERE (CASE WHEN type = 'object' THEN json_extract(value, '$.id') ELSE value END) IN (")
        .append(ids)
        .append(")))");
}

} // namespace

SqlFragment placeConditions(Database &db, const KindRegistry &kinds, const RecordKind &kind,
    const ListRequest &request, const std::string &tenantId)
{
    SqlFragment out;
    for (const NearbyFilterSpec &spec : kind.nearbyFilters)
        out.append(nearby(db, kinds, spec, request, tenantId));
    for (const IdListFilterSpec &spec : kind.idListFilters)
        out.append(placeFiltersIdList(spec, request));
    return out;
}

} // namespace localserver
