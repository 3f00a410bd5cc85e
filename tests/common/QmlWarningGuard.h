#pragma once

#include <QFlags>

class QQmlEngine;
class QString;

// Turns the warnings of broken QML that an engine only prints into a failure
// of the running test: a script error (a TypeError, a name the document
// cannot see), a binding loop, a value that a property cannot take. The engine prints the warning as before; the test
// function during which it arrived fails with it. The setup of the Qt Quick
// tests watches the test engine and the phone-number library's own engine.
//
// The warnings that reach the message log (a script error, type
// registrations, a binding of one of the program's documents on a property
// without a change signal, a property that its object lacks, a list request
// the service refused as malformed) fail the test through install():
// a message handler that asks QTest to fail on that very warning, so that a
// warning the test expects (QTest::ignoreMessage, TestCase.ignoreWarning)
// still passes. Warnings of Qt's own documents and classes fail nothing.
namespace QmlWarningGuard {

enum Kind {
    // A "TypeError" or "ReferenceError" of a script: the handler or binding
    // stopped where it met it.
    ScriptErrors = 0x1,
    BindingLoops = 0x2,
    FailedAssignments = 0x4,
    // An enumerator registered twice under one name ("name clash"), a QML
    // type name QML refuses.
    Registrations = 0x8,
    // A binding of one of the program's documents that reads a property
    // without a change signal: it never updates.
    NonNotifyingBindings = 0x10,
    // A document of the program that sets a property its object lacks.
    MissingProperties = 0x20,
    // A component created before it was ready (it failed to load).
    BrokenComponents = 0x40,
    // An event posted to no object.
    NullReceivers = 0x80,
    // A right key the rights catalogue does not know.
    UnknownRights = 0x100,
    // A record page's control changed while it was disabled, read-only or
    // hidden: an edit nobody made.
    LockedControlEdits = 0x200,
    // A list request the service answered 400 (a field, sort key or filter
    // value it does not know): the client asked for what it cannot have.
    RefusedListRequests = 0x400,
    // A script error reaches the message log too, where a test may expect
    // it: it is failed there, not here.
    EngineKinds = BindingLoops | FailedAssignments,
    // What install() fails on unless told otherwise. An event posted to no
    // object, an unknown right key and a locked control's change are named
    // but not failed on: Qt 6.4's PdfDocument posts one to no object each
    // time it loads a file into a document no page has drawn from yet, the
    // scheduled jobs have no keys of their own in the catalogue, and pages
    // mirror values into locked fields.
    DefaultLogKinds = ScriptErrors | Registrations | NonNotifyingBindings | MissingProperties
        | BrokenComponents | RefusedListRequests,
    LogKinds = DefaultLogKinds | NullReceivers | LockedControlEdits,
    AllKinds = EngineKinds | LogKinds,
};
Q_DECLARE_FLAGS(Kinds, Kind)

// Fails the running test on every warning of these kinds that `engine`
// reports from now on.
void watch(QQmlEngine *engine, Kinds kinds = EngineKinds);

// Fails the running test on every warning of these kinds that reaches the
// message log from now on (once per program; a later call changes the
// kinds). Every message still goes on to the handler installed before.
void install(Kinds kinds = DefaultLogKinds);

// The kind of a warning's text; 0 for any other warning, and for a warning
// that names a document or class of Qt's own.
int kindOf(const QString &warning);

} // namespace QmlWarningGuard

Q_DECLARE_OPERATORS_FOR_FLAGS(QmlWarningGuard::Kinds)
