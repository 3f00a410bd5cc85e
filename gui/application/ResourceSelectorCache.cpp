#include "ResourceSelectorCache.h"

#include <algorithm>

#include <QDir>
#include <QStringList>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QResource>
#include <QUrl>

namespace {

// A resource path that the file selector hands back unchanged when its
// folder has no selector folders: clean, and of characters that a URL keeps
// as they are.
bool isPlainPath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')) || QDir::cleanPath(path) != path)
        return false;
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '/' || u == '.' || u == '_' || u == '-' || u == '@';
        if (!plain)
            return false;
    }
    return true;
}

// The names in a folder of the resources, from all resource roots, as the
// resource file engine lists them (without looking at each entry).
class ResourceFolder : public QResource
{
public:
    explicit ResourceFolder(const QString &path)
        : QResource(path)
    {
    }
    using QResource::children;
};

} // namespace

bool ResourceSelectorCache::install(QQmlApplicationEngine &engine)
{
    // The application engine makes its file selector with its first load;
    // get() makes it now.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QQmlFileSelector *fileSelector = QQmlFileSelector::get(&engine);
    QT_WARNING_POP
    const QList<QQmlAbstractUrlInterceptor *> interceptors = engine.urlInterceptors();
    if (!fileSelector || interceptors.size() != 1)
        return false;
    m_selector = interceptors.first();
    engine.removeUrlInterceptor(m_selector);
    engine.addUrlInterceptor(this);
    return true;
}

QUrl ResourceSelectorCache::intercept(const QUrl &url, DataType type)
{
    // A qmldir file is not selected; an invalid address is how
    // QQmlFileSelector::get() asks for the engine's selector, which this
    // cache does not answer.
    if (type == QmldirFile || (!url.isEmpty() && !url.isValid()))
        return url;
    if (url.scheme() == QLatin1String("qrc")) {
        const QString path = url.path();
        if (isPlainPath(path) && !hasSelectorFolders(path.left(path.lastIndexOf(QLatin1Char('/')) + 1)))
            return url;
    }
    return m_selector->intercept(url, type);
}

void ResourceSelectorCache::prepare(const QStringList &folders)
{
    for (const QString &folder : folders)
        hasSelectorFolders(folder);
}

bool ResourceSelectorCache::hasSelectorFolders(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    const auto known = m_folders.constFind(folder);
    if (known != m_folders.cend())
        return *known;
    // One look at the folder's names, where the selector would look for each
    // selector folder in turn (a folder that is not there has none).
    const QStringList names = ResourceFolder(QLatin1Char(':') + folder).children();
    const bool found = std::any_of(names.cbegin(), names.cend(),
        [](const QString &name) { return name.startsWith(QLatin1Char('+')); });
    m_folders.insert(folder, found);
    return found;
}
