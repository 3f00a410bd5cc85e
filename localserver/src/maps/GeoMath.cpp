/*
 * Works on a sphere measured in miles and turns lists of points into polyline text and back. The
 * distance function also feeds the interpolation, which needs the angle between its two ends.
 * Encoding writes the step from one rounded point to the next, and decoding adds those steps up
 * again, so both must keep the same order: latitude first, then longitude.
 */
#include "maps/GeoMath.h"

#include <cmath>

namespace localserver::geo {
namespace {

constexpr double pi = 3.14159265358979323846;
double radians(double degrees)
{
    return degrees * pi / 180;
}
double degrees(double radians)
{
    return radians * 180 / pi;
}

void encodeValue(std::string &out, long long value)
{
    // The sign moves into the lowest bit, so small steps stay short either way: 3 becomes 6, and
    // -3 becomes 5, written as the one character "D". Shifting as unsigned keeps the shift of a
    // negative value well defined.
    unsigned long long v = value < 0 ? ~(static_cast<unsigned long long>(value) << 1)
                                     : static_cast<unsigned long long>(value) << 1;
    // Five bits go out at a time, lowest first. 0x20 marks that more follow, and adding 63 makes
    // the result a printable character.
    while (v >= 0x20) {
        out.push_back(char((0x20 | (v & 0x1f)) + 63));
        v >>= 5;
    }
    out.push_back(char(v + 63));
}

} // namespace

double miles(const LatLon &a, const LatLon &b)
{
    const double dLat = radians(b.lat - a.lat);
    const double dLon = radians(b.lon - a.lon);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(radians(a.lat)) * std::cos(radians(b.lat)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    return 2 * earthRadiusMiles * std::asin(std::min(1.0, std::sqrt(h)));
}

LatLon along(const LatLon &a, const LatLon &b, double fraction)
{
    const double lat1 = radians(a.lat), lon1 = radians(a.lon);
    const double lat2 = radians(b.lat), lon2 = radians(b.lon);
    const double d = miles(a, b) / earthRadiusMiles;
    // Both weights below divide by sin(d), which is zero when the ends coincide.
    if (d < 1e-12)
        return a;
    const double s1 = std::sin((1 - fraction) * d) / std::sin(d);
    const double s2 = std::sin(fraction * d) / std::sin(d);
    const double x = s1 * std::cos(lat1) * std::cos(lon1) + s2 * std::cos(lat2) * std::cos(lon2);
    const double y = s1 * std::cos(lat1) * std::sin(lon1) + s2 * std::cos(lat2) * std::sin(lon2);
    const double z = s1 * std::sin(lat1) + s2 * std::sin(lat2);
    return { degrees(std::atan2(z, std::sqrt(x * x + y * y))), degrees(std::atan2(y, x)) };
}

std::string encodePolyline(const std::vector<LatLon> &points)
{
    std::string out;
    long long lastLat = 0, lastLon = 0;
    for (const LatLon &p : points) {
        // A skipped point leaves the last position alone, so the next step still counts from the
        // last point written.
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon))
            continue;
        const long long lat = std::llround(p.lat * 1e5);
        const long long lon = std::llround(p.lon * 1e5);
        // The steps are taken between rounded values, so rounding errors do not add up along the
        // line.
        encodeValue(out, lat - lastLat);
        encodeValue(out, lon - lastLon);
        lastLat = lat;
        lastLon = lon;
    }
    return out;
}

std::vector<LatLon> decodePolyline(std::string_view text)
{
    std::vector<LatLon> points;
    std::size_t i = 0;
    long long lat = 0, lon = 0;
    const auto next = [&](long long &value) {
        long long result = 0;
        int shift = 0;
        while (i < text.size()) {
            const int b = text[i++] - 63;
            result |= static_cast<long long>(b & 0x1f) << shift;
            shift += 5;
            if (b < 0x20) {
                value += (result & 1) ? ~(result >> 1) : (result >> 1);
                return true;
            }
        }
        return false;
    };
    while (i < text.size()) {
        // A latitude without its longitude is dropped rather than returned as half a point.
        if (!next(lat) || !next(lon))
            break;
        points.push_back({ double(lat) / 1e5, double(lon) / 1e5 });
    }
    return points;
}

} // namespace localserver::geo
