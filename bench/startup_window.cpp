// The reference of the start-up benchmark: a bare QML window that imports the
// Qt modules the sign-in page imports, in the same style, and writes
// "first frame" to its standard output when its first frame is shown.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Imagine"));
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "import QtQuick.Controls\n"
                                      "import QtQuick.Layouts\n"
                                      "import Qt.labs.platform as Platform\n"
                                      "ApplicationWindow { visible: true; width: 850; height: 700 }\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection] {
            QObject::disconnect(*connection);
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
        },
        Qt::DirectConnection);
    return QApplication::exec();
}
