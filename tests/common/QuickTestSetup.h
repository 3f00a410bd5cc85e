#pragma once

class QQmlEngine;

// What the setup object of every Qt Quick test program does as the
// program's own start does it.
namespace QuickTestSetup {

// The program's look: United States English ("$" for money), the Imagine
// style and every delay scaled by timingScale. Hover effects on where the
// documents test tool tips (offscreen reports no hover).
void useProgramLook(double timingScale, bool hoverEnabled = false);

// The program's QML modules registered on the engine, the resource root on
// its import path, and broken QML (a script TypeError, a binding loop, a
// failed assignment, a registration or binding warning of the program's own
// documents and classes) failing the running test (QmlWarningGuard), and
// the requests in flight as TestRequests in ferrow.testing.
void prepareEngine(QQmlEngine *engine);

} // namespace QuickTestSetup
