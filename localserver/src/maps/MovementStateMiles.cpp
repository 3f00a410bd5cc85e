/*
 * Splits the miles of one movement over the states it ran through. movementStateMiles takes the
 * split the movement already stores and, failing that, plans a line through its waypoints or the
 * given ends. Either source serves only as proportions, which shareStateMiles scales to the miles
 * passed in. The movement itself is only read.
 */
#include "maps/MovementStateMiles.h"

#include "maps/RoutePlanner.h"
#include "maps/StateShapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace localserver {
namespace {

double stateMilesRounded(double miles)
{
    return std::round(miles * 1000) / 1000;
}

// Folds case so that "il" and "IL" land on one key. The cast matters because toupper is undefined
// for negative char values.
std::string stateMilesCode(std::string code)
{
    for (char &c : code)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

// [{"state", "distance"}] or {"IL": miles}, added into `into`.
void addStoredStates(const nlohmann::json &stored, std::map<std::string, double> &into)
{
    // Drops an entry without a state or without a positive number. Repeated states add up: rows of
    // IL 5 and il 3 give IL 8.
    const auto add = [&](const std::string &state, const nlohmann::json &miles) {
        if (!state.empty() && miles.is_number() && miles.get<double>() > 0)
            into[stateMilesCode(state)] += miles.get<double>();
    };
    if (stored.is_array()) {
        for (const auto &row : stored)
            if (row.is_object() && row.value("state", nlohmann::json()).is_string())
                add(row["state"].get<std::string>(), row.value("distance", nlohmann::json()));
    } else if (stored.is_object()) {
        for (const auto &[state, miles] : stored.items())
            add(state, miles);
    }
}

} // namespace

std::vector<geo::LatLon> movementWaypoints(const nlohmann::json &movement)
{
    std::vector<geo::LatLon> points;
    const auto it = movement.find("waypoints");
    if (it == movement.end() || !it->is_array())
        return points;
    for (const auto &p : *it)
        if (p.is_object() && p.value("lat", nlohmann::json()).is_number()
            && p.value("lng", nlohmann::json()).is_number())
            points.push_back({ p["lat"].get<double>(), p["lng"].get<double>() });
    return points;
}

std::map<std::string, double> storedStateMiles(const nlohmann::json &movement)
{
    std::map<std::string, double> shares;
    if (!movement.is_object())
        return shares;
    if (const auto it = movement.find("milesPerState"); it != movement.end())
        addStoredStates(*it, shares);
    // The legs are read only when the movement's own split gave nothing usable, so a movement
    // carrying both is not counted twice.
    if (const auto legs = movement.find("legs"); shares.empty() && legs != movement.end() && legs->is_array())
        for (const auto &leg : *legs)
            if (leg.is_object())
                if (const auto it = leg.find("milesPerState"); it != leg.end())
                    addStoredStates(*it, shares);
    return shares;
}

std::map<std::string, double> shareStateMiles(double miles, const std::map<std::string, double> &shares)
{
    std::map<std::string, double> out;
    double stored = 0;
    for (const auto &[state, share] : shares)
        stored += std::max(0.0, share);
    // Written as negated comparisons so that NaN also ends here. Past this point at least one
    // share is positive, so out cannot be empty when its largest entry is taken below.
    if (!(miles > 0) || !(stored > 0))
        return out;
    double given = 0;
    for (const auto &[state, share] : shares) {
        if (!(share > 0))
            continue;
        const double part = stateMilesRounded(miles * share / stored);
        out[state] = part;
        given += part;
    }
    // Ten miles over equal shares of IL, IN and OH round to 3.333 each, 9.999 together. The first
    // largest entry, IL, takes the missing 0.001 and becomes 3.334. The difference can also be
    // negative.
    const auto most
        = std::max_element(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    most->second = stateMilesRounded(most->second + stateMilesRounded(miles) - given);
    return out;
}

std::map<std::string, double> movementStateMiles(
    const nlohmann::json &movement, double miles, const std::vector<geo::LatLon> &ends)
{
    if (!(miles > 0))
        return {};
    std::map<std::string, double> shares = storedStateMiles(movement);
    if (shares.empty()) {
        // Built on the first call that needs it and shared by later ones. The default routing type
        // is good enough here, because its road factor scales every state alike and cancels out in
        // the proportions.
        static const RoutePlanner planner(StateShapes::builtIn());
        RoutePlanner::Options options;
        options.pointSpacingMiles = 1e9; // only the miles
        std::vector<geo::LatLon> points = movementWaypoints(movement);
        // A line needs two points. If ends has fewer as well, the plan has no legs and the result
        // is empty.
        if (points.size() < 2)
            points = ends;
        for (const RoutePlanner::Leg &piece : planner.plan(points, options, true))
            for (const auto &[state, share] : piece.milesPerState)
                if (share > 0)
                    shares[state] += share;
    }
    return shareStateMiles(miles, shares);
}

} // namespace localserver
