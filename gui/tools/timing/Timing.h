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

    // A time limit after which the program gives up on work that should
    // have ended (a page that does not finish printing): scaled as delays
    // are, but never shorter than the limits' floor, so that a scaled-down
    // test on a busy machine does not give up on work that is only slow.
    // The floor is 20 s, or the limit itself when that is shorter; a test of
    // the limit itself lowers it.
    static int limitMs(std::chrono::milliseconds nominal);
    static void setLimitFloor(std::chrono::milliseconds floor);

    // Converts a measured interval back to nominal time: what the program
    // compares against nominal limits (say "given up after 120 s").
    static qint64 nominalMs(qint64 scaledMs);

    static void setScale(double scale);
    static double scale();
};
