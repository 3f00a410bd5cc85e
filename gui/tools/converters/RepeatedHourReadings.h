#pragma once

#include <QtGlobal>

#include <optional>

class QTimeZone;

// The instants the program read in an hour that a zone's clock shows twice
// (the fall-back change of daylight-saving time). Their wall-clock time is
// what a page shows; without a note of which of the two it was, the way
// back would read every one as the first and a record saved unchanged would
// move by an hour. Each instant read in such an hour is noted under its
// wall-clock time and zone, the latest reading of a wall-clock time
// winning; relabelling that wall-clock time gives the noted instant.
//
// Only instants in a repeated hour are kept (a few a year), at most a
// bounded number. Thread-safe: reply parsers note on pool threads.
class RepeatedHourReadings
{
public:
    // Notes the instant (milliseconds since the epoch) when its wall-clock
    // time in zone is one the zone shows twice.
    static void note(const QTimeZone &zone, qint64 instant);
    // The instant last noted for the zone's wall-clock time `wall` (the
    // fields as UTC, in milliseconds), if any.
    static std::optional<qint64> instantOf(const QTimeZone &zone, qint64 wall);
    // Forgets every note (tests).
    static void clear();

    static constexpr int most = 4096;
};
