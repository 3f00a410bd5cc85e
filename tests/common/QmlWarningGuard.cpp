#include "QmlWarningGuard.h"

#include <QCoreApplication>
#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <atomic>

namespace QmlWarningGuard {
namespace {

// The first document address a warning names; empty when it names none.
QString firstLocation(const QString &warning)
{
    static const QRegularExpression location(QStringLiteral("(qrc:/|file://)\\S+"));
    const QRegularExpressionMatch match = location.match(warning);
    return match.hasMatch() ? match.captured(0) : QString();
}

// A warning about one of the program's documents (or a test's), not one of
// Qt's own: Qt's modules live in qrc:/qt-project.org/ or in its install
// folders.
bool aboutOurDocument(const QString &warning)
{
    const QString where = firstLocation(warning);
    if (where.isEmpty())
        return false;
    if (where.startsWith(QLatin1String("qrc:/qt-project.org/")))
        return false;
    return !(where.startsWith(QLatin1String("file:///usr/")) || where.contains(QLatin1String("/qt6/qml/")));
}

// A registration warning that names a class of Qt's own modules.
bool aboutQtClass(const QString &warning)
{
    static const QRegularExpression named(QStringLiteral(
        "(?:name clash: |name \")(QQuick|QQml|QJS|QWebEngine|QPdf|QGeo|QMedia|QAudio|QCamera|QChart)"));
    return named.match(warning).hasMatch();
}

std::atomic<int> logKinds { 0 };
std::atomic<QtMessageHandler> previousHandler { nullptr };
thread_local bool handling = false;
// Warnings that came while no test function ran (type registrations at
// start): the first test function that runs fails with them.
QStringList pending;

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void guardMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (handling) {
        // The handler below handed the message back (QTest does so while it
        // does not log): print it and stop.
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    handling = true;
    if (type == QtWarningMsg && onMainThread() && (logKinds.load() & kindOf(message))) {
        // QTest fails the running test on this warning unless the test
        // expects it: an ignored message is taken before failures are
        // looked for.
        if (QTest::currentTestFunction())
            QTest::failOnWarning(message.toUtf8().constData());
        else
            pending.append(message);
    }
    if (const QtMessageHandler below = previousHandler.load())
        below(type, context, message);
    handling = false;
}

// QTest puts its own handler on top once it starts logging (a Qt Quick
// test, after its setup has run): this one goes on top again, with QTest's
// below it, and hands the warnings met before any test to the first test.
void stayOnTop()
{
    const QtMessageHandler current = qInstallMessageHandler(guardMessage);
    if (current != guardMessage)
        previousHandler.store(current);
    if (!pending.isEmpty() && QTest::currentTestFunction()) {
        const QString all = pending.join(QLatin1String("\n"));
        pending.clear();
        QTest::qFail(qPrintable(QStringLiteral("Warnings before the first test:\n") + all), __FILE__, __LINE__);
    }
}

} // namespace

int kindOf(const QString &warning)
{
    static const QRegularExpression scriptError(QStringLiteral("\\b(?:TypeError|ReferenceError): "));
    static const QRegularExpression bindingLoop(QStringLiteral("Binding loop detected for property"));
    static const QRegularExpression assignment(QStringLiteral("Unable to assign "));
    static const QRegularExpression registration(QStringLiteral(
        "Previously registered enum will be overwritten due to name clash|Invalid QML [a-z ]+ name \""));
    if (warning.contains(scriptError))
        return ScriptErrors;
    if (warning.contains(QLatin1String("The service refused the list request")))
        return RefusedListRequests;
    if (warning.contains(bindingLoop))
        return BindingLoops;
    if (warning.contains(assignment))
        return FailedAssignments;
    if (warning.contains(registration))
        return aboutQtClass(warning) ? 0 : Registrations;
    if (warning.contains(QLatin1String("depends on non-NOTIFYable properties")))
        return aboutOurDocument(warning) ? NonNotifyingBindings : 0;
    if (warning.contains(QLatin1String("Cannot assign to non-existent property")))
        return aboutOurDocument(warning) ? MissingProperties : 0;
    if (warning.contains(QLatin1String("QQmlComponent: Component is not ready")))
        return BrokenComponents;
    if (warning.contains(QLatin1String("postEvent: Unexpected null receiver")))
        return NullReceivers;
    if (warning.contains(QLatin1String("Unknown right key")))
        return UnknownRights;
    if (warning.contains(QLatin1String("disabled or readOnly object has been changed")))
        return LockedControlEdits;
    return 0;
}

void watch(QQmlEngine *engine, Kinds kinds)
{
    if (!engine)
        return;
    QObject::connect(engine, &QQmlEngine::warnings, engine, [kinds](const QList<QQmlError> &warnings) {
        // Outside a test function (loading a document, between tests) there
        // is no test to fail; the warning is printed all the same.
        if (!QTest::currentTestFunction())
            return;
        for (const QQmlError &warning : warnings) {
            const QString text = warning.toString();
            if (!(int(kinds) & kindOf(text)))
                continue;
            const QByteArray message = "QML warning: " + text.toUtf8();
            const QByteArray file = warning.url().toString().toUtf8();
            QTest::qFail(message.constData(), file.constData(), warning.line());
        }
    });
}

void install(Kinds kinds)
{
    logKinds.store(int(kinds & LogKinds));
    static const bool installed = [] {
        previousHandler.store(qInstallMessageHandler(guardMessage));
        if (QCoreApplication *app = QCoreApplication::instance()) {
            auto *timer = new QTimer(app);
            QObject::connect(timer, &QTimer::timeout, app, stayOnTop);
            timer->start(20);
        }
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace QmlWarningGuard
