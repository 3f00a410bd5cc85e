/*
 * Compiles the text under a fixed qrc address, which warnings then name, and leaves the created
 * object to the caller.
 */
#include "QmlSnippet.h"

#include <QQmlComponent>
#include <QQmlEngine>

std::unique_ptr<QObject> createQmlSnippet(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/snippet.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}
