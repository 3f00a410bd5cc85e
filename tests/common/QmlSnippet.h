#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QQmlEngine;

// Creates the root object of a small QML document given as text, e.g.
// "import ferrow.utils\nQtObject { property string t: ... }". Null, with
// the engine's errors in a warning, when the document does not load.
std::unique_ptr<QObject> createQmlSnippet(QQmlEngine &engine, const QByteArray &qml);
