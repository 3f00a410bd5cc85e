#include "QmlWarningGuard.h"

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QTest>

namespace QmlWarningGuard {

int kindOf(const QString &warning)
{
    static const QRegularExpression typeError(QStringLiteral("\\bTypeError: "));
    static const QRegularExpression bindingLoop(QStringLiteral("Binding loop detected for property"));
    static const QRegularExpression assignment(QStringLiteral("Unable to assign "));
    if (warning.contains(typeError))
        return TypeErrors;
    if (warning.contains(bindingLoop))
        return BindingLoops;
    if (warning.contains(assignment))
        return FailedAssignments;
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

} // namespace QmlWarningGuard
