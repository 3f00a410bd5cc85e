#include "QmlPluginPreload.h"

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>

namespace {
// The modules whose plugins the engine loads for the sign-in page, in the
// order it first asks for them; the others the page imports (QtQml,
// QtQuick, the controls' implementation) register from libraries the
// program links, and their optional plugins never load.
constexpr const char *qmlPluginPreloadModules[] = {
    "QtQml/WorkerScript",
    "QtQuick/Controls",
    "QtQuick/Controls/Imagine",
    "QtQuick/Controls/Basic",
    "Qt/labs/platform",
    "QtQuick/Templates",
    "QtQuick/Layouts",
    "QtQuick/Controls/Imagine/impl",
    "QtQuick/Window",
};

// The plugin's name from a qmldir ("plugin <name>" or "optional plugin
// <name>"); empty when it names none.
QString qmlPluginPreloadName(const QString &qmldirPath)
{
    QFile qmldir(qmldirPath);
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!qmldir.atEnd()) {
        const QList<QByteArray> words = qmldir.readLine().simplified().split(' ');
        const qsizetype at = !words.isEmpty() && words.first() == "optional" ? 1 : 0;
        if (words.size() > at + 1 && words.at(at) == "plugin")
            return QString::fromUtf8(words.at(at + 1));
    }
    return {};
}
} // namespace

void QmlPluginPreload::load()
{
    // Folders named in these come before Qt's own, and may hold other
    // builds of the modules: the engine then decides alone what it opens.
    if (qEnvironmentVariableIsSet("QML_IMPORT_PATH") || qEnvironmentVariableIsSet("QML2_IMPORT_PATH"))
        return;
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    for (const char *module : qmlPluginPreloadModules) {
        const QString folder = imports + QLatin1Char('/') + QLatin1String(module);
        const QString name = qmlPluginPreloadName(folder + QStringLiteral("/qmldir"));
        if (name.isEmpty())
            continue;
        QPluginLoader plugin(folder + QStringLiteral("/lib") + name + QStringLiteral(".so"));
        plugin.load();
    }
}
