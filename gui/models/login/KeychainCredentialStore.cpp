/*
 * Forwards each password operation to a store that lives in a loadable module. If the module is
 * not there, the operation logs a warning and reports failure through the same callback, so
 * callers need no separate path for it.
 */
#include "KeychainCredentialStore.h"

#include "tools/logging/Logging.h"
#include "tools/platform/LoadableModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
// The QtKeychain store of the keychain module, loaded with the first
// keychain operation; null when the module cannot be loaded.
ICredentialStore *keychain()
{
    // Resolved once per run. A null result is kept as well, so a module that was missing at the
    // first operation is not looked for again.
    static ICredentialStore *const loaded = [] {
        using Entry = ICredentialStore *(*)(const QLoggingCategory &log);
        // The cast is unchecked: the exported function must have exactly the signature of Entry,
        // and a change to one needs the same change to the other.
        const auto entry = reinterpret_cast<Entry>(
            LoadableModule::resolve(QStringLiteral("keychain"), "ferrowKeychainStore"));
        return entry ? entry(lcLogin()) : nullptr;
    }();
    return loaded;
}

// Without the module the keychain cannot be reached: the failure reports as
// the keychain's would, later on the GUI thread.
void reportUnreachable(const char *what, QObject *context, ICredentialStore::Callback done)
{
    qCWarning(lcLogin) << "Keychain" << what << "failed: the keychain module is missing";
    if (!done)
        return;
    // The guard is null both when no context was given and when the context has been destroyed.
    // This flag tells them apart: only in the second case is the callback dropped.
    const bool watched = context != nullptr;
    QPointer<QObject> guard(context);
    // The timer makes sure that done never runs inside the caller's own call. The application
    // object as receiver brings it to the GUI thread.
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, watched, done = std::move(done)] {
        if (watched && !guard)
            return;
        // The status keeps its default, Failed, so only the text is set.
        ICredentialStore::Result result;
        result.error = QStringLiteral("The keychain module is missing");
        done(result);
    });
}
} // namespace

void KeychainCredentialStore::readPassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    if (ICredentialStore *store = keychain())
        store->readPassword(service, key, context, std::move(done));
    else
        reportUnreachable("read", context, std::move(done));
}

void KeychainCredentialStore::writePassword(
    const QString &service, const QString &key, const QString &secret, QObject *context, Callback done)
{
    if (ICredentialStore *store = keychain())
        store->writePassword(service, key, secret, context, std::move(done));
    else
        reportUnreachable("write", context, std::move(done));
}

void KeychainCredentialStore::deletePassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    if (ICredentialStore *store = keychain())
        store->deletePassword(service, key, context, std::move(done));
    else
        reportUnreachable("delete", context, std::move(done));
}
