#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QObject;
class QQmlEngine;

// Makes one object from QML source text in the given engine. When the text
// makes none, the result is null and the errors go to *error, or to a
// warning when no error text is asked for. From then on the warnings
// QmlWarningGuard::install() names fail the running test.
std::unique_ptr<QObject> createQmlObject(QQmlEngine &engine, const QByteArray &qml, QString *error = nullptr);
