#pragma once

#include <QFlags>

class QQmlEngine;
class QString;

// Turns the warnings of broken QML that an engine only prints into a failure
// of the running test: a script TypeError, a binding loop, a value that a
// property cannot take. The engine prints the warning as before; the test
// function during which it arrived fails with it. The setup of the Qt Quick
// tests watches the test engine and the phone-number library's own engine.
namespace QmlWarningGuard {

enum Kind {
    TypeErrors = 0x1,
    BindingLoops = 0x2,
    FailedAssignments = 0x4,
    AllKinds = TypeErrors | BindingLoops | FailedAssignments,
};
Q_DECLARE_FLAGS(Kinds, Kind)

// Fails the running test on every warning of these kinds that `engine`
// reports from now on.
void watch(QQmlEngine *engine, Kinds kinds = AllKinds);

// The kind of a warning's text; 0 for any other warning.
int kindOf(const QString &warning);

} // namespace QmlWarningGuard

Q_DECLARE_OPERATORS_FOR_FLAGS(QmlWarningGuard::Kinds)
