#pragma once

#include <functional>

class QQuickWindow;

// What the benchmarks of record windows share: the signed-in user taken
// over as the sign-in page hands it on, waiting on the event loop, and a
// window's record loaded and drawn.
namespace RecordWindowBench {

// The signed-in user's id from the access token, and the company's formats.
void takeSignedInUser();

// Runs the event loop until `done` holds, checking after every event burst;
// false after ten seconds.
bool waitFor(const std::function<bool()> &done);

// Waits until the record model of the window's page reports `loaded` and
// the window has drawn a frame after it; false when that took over ten seconds.
bool waitLoadedAndDrawn(QQuickWindow *window);

} // namespace RecordWindowBench
