#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace localserver::geo {

struct LatLon
{
    double lat = 0;
    double lon = 0;
    bool operator==(const LatLon &o) const { return lat == o.lat && lon == o.lon; }
};

constexpr double earthRadiusMiles = 3958.7613; // 6371 km

// Great-circle distance (haversine).
double miles(const LatLon &a, const LatLon &b);
// The point at `fraction` (0..1) of the great circle from a to b.
LatLon along(const LatLon &a, const LatLon &b, double fraction);

// The encoded polyline algorithm at precision 5; decoding stops at a value
// cut in the middle and returns the points read so far.
std::string encodePolyline(const std::vector<LatLon> &points);
std::vector<LatLon> decodePolyline(std::string_view text);

} // namespace localserver::geo
