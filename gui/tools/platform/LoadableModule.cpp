/*
 * Finds, loads and caches shared modules, then looks up entry points in them. One mutex covers the
 * whole of a resolve() call, so two threads cannot load the same module twice.
 */
#include "LoadableModule.h"

#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace {
QMutex &modulesMutex()
{
    static QMutex mutex;
    return mutex;
}

// The loaded modules by name; never unloaded, so that what they handed out
// stays valid.
QHash<QString, std::shared_ptr<QLibrary>> &loadedModules()
{
    static QHash<QString, std::shared_ptr<QLibrary>> modules;
    return modules;
}

QStringList moduleFolders()
{
    QStringList folders;
    // The program's folder is known only once the application object exists; before that, just the
    // build's folder is searched.
    if (QCoreApplication::instance())
        folders.append(
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../modules")));
    folders.append(QStringLiteral(FERROW_MODULE_DIR));
    folders.removeDuplicates();
    return folders;
}

std::shared_ptr<QLibrary> load(const QString &name)
{
    // The name becomes part of a file path, so separators and dots are refused: "../x" never
    // reaches the disk.
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9_]+$"));
    if (!plainName.match(name).hasMatch()) {
        qCWarning(lcApp) << "The module name" << name << "is no plain name";
        return nullptr;
    }
    QStringList failures;
    for (const QString &folder : moduleFolders()) {
        const QString path = folder + QStringLiteral("/libferrow_") + name + QStringLiteral(".so");
        if (!QFile::exists(path))
            continue;
        auto library = std::make_shared<QLibrary>(path);
        // A file that exists but fails to load does not end the search; its error is kept for the
        // warning and the next folder is tried.
        if (library->load())
            return library;
        failures.append(library->errorString());
    }
    if (failures.isEmpty())
        qCWarning(lcApp) << "The module" << name << "is in none of" << moduleFolders();
    else
        qCWarning(lcApp) << "The module" << name << "cannot be loaded:" << failures;
    return nullptr;
}
} // namespace

QFunctionPointer LoadableModule::resolve(const QString &name, const char *symbol)
{
    // Held during loading as well, and not recursive: code that runs while a module loads must not
    // call resolve() itself.
    QMutexLocker locker(&modulesMutex());
    auto found = loadedModules().constFind(name);
    // A failed load is stored as null, so later calls return null without searching or warning
    // again.
    if (found == loadedModules().constEnd())
        found = loadedModules().insert(name, load(name));
    if (!found.value())
        return nullptr;
    const QFunctionPointer function = found.value()->resolve(symbol);
    if (!function)
        qCWarning(lcApp) << "The module" << name << "has no entry" << symbol;
    return function;
}
