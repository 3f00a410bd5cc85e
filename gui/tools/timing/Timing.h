#pragma once

#include <QtGlobal>

#include <chrono>

// Every delay of the program (retry back-off, windows, stream reopening,
// sign-out delay, ...) is a named constant in the class that uses it and is
// turned into a timer interval through Timing::ms(). Tests scale all of them
// down in one place, e.g. Timing::setScale(0.01), and then wait on signals.
class Timing
{
public:
    Timing() = delete;

    // The interval for a nominal delay, scaled. A positive delay never
    // becomes 0, so a timer still runs after the events already queued.
    static int ms(int nominalMs);
    static int ms(std::chrono::milliseconds nominal) { return ms(int(nominal.count())); }

    // Converts a measured interval back to nominal time: what the program
    // compares against nominal limits (say "given up after 120 s").
    static qint64 nominalMs(qint64 scaledMs);

    static void setScale(double scale);
    static double scale();
};
