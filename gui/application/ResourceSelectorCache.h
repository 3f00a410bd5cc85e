#pragma once

#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QString>

class QQmlApplicationEngine;

// Takes the place of the file selector's URL interceptor on an application
// engine and gives the same answers, but looks for the selector folders
// ("+en_US", "+linux", ...) of a folder of the resources only once: the
// selector looks for each of them in every resource root on every address.
// The answer for a folder is kept: the program's resources have no selector
// folders but the root's (the style's configuration for other platforms),
// and the modules loaded on first use, whose resources register later, add
// none to a folder. Addresses of folders with selector folders, and all
// others, go to the file selector as before. The engine calls it from its
// loader thread and from the GUI thread.
class ResourceSelectorCache : public QQmlAbstractUrlInterceptor
{
public:
    // Puts the cache in the engine's file selector's place. False, and the
    // engine as it was, when the engine has no file selector or other URL
    // interceptors as well. The cache must outlive the engine's loads;
    // QQmlFileSelector::get() no longer finds the engine's selector.
    bool install(QQmlApplicationEngine &engine);

    QUrl intercept(const QUrl &url, DataType type) override;

    // Looks at these resource folders ("/qml/pages/") now, so that the
    // first address in each of them is answered without that look.
    void prepare(const QStringList &folders);

private:
    bool hasSelectorFolders(const QString &folder);

    QQmlAbstractUrlInterceptor *m_selector = nullptr;
    QMutex m_mutex;
    // Resource folder ("/qml/pages/") -> whether it has a folder named "+...".
    QHash<QString, bool> m_folders;
};
