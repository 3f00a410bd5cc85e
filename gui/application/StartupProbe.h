#pragma once

class QQmlApplicationEngine;

// For the start-up benchmark: with FERROW_STARTUP_PROBE set in the
// environment, the program writes the line "first frame" to its standard
// output once its window has shown its first frame (the sign-in page), so
// that a benchmark can time a start from the outside. Without it, nothing.
class StartupProbe
{
public:
    StartupProbe() = delete;

    static void attach(QQmlApplicationEngine &engine);
};
