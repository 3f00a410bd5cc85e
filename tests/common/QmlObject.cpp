#include "QmlObject.h"

#include "QmlWarningGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>

std::unique_ptr<QObject> createQmlObject(QQmlEngine &engine, const QByteArray &qml, QString *error)
{
    // The registration and binding warnings of the program's documents fail
    // the test that made the object.
    QmlWarningGuard::install();
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test-object.qml")));
    std::unique_ptr<QObject> object(component.isError() ? nullptr : component.create());
    if (!object) {
        if (error)
            *error = component.errorString();
        else
            qWarning() << component.errors();
    }
    return object;
}
