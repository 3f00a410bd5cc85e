/*
 * Every operation logs itself, works on the map at once and passes a finished result to report(),
 * which delivers it from the event loop. A second call made before the first callback has run
 * therefore already sees the first one's change.
 */
#include "MemoryCredentialStore.h"

#include <QCoreApplication>
#include <QTimer>

void MemoryCredentialStore::report(QObject *context, Callback done, const Result &result)
{
    // The timer call is bound to this object: if it is destroyed first, the callback does not run
    // and the report is not counted. Without a context, the application object takes its place.
    QObject *receiver = context ? context : QCoreApplication::instance();
    QTimer::singleShot(0, receiver, [answered = m_answered, done = std::move(done), result] {
        ++*answered;
        if (done)
            done(result);
    });
}

void MemoryCredentialStore::readPassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    operations.append(QStringLiteral("read %1 %2").arg(service, key));
    Result result;
    if (!reachable) {
        result.error = QStringLiteral("The keychain cannot be reached");
    } else if (contains(service, key)) {
        result.status = Status::Ok;
        result.secret = secret(service, key);
    } else {
        // Reading a missing entry gives NotFound, while deleting one below still reports Ok.
        result.status = Status::NotFound;
        result.error = QStringLiteral("Entry not found");
    }
    report(context, std::move(done), result);
}

void MemoryCredentialStore::writePassword(
    const QString &service, const QString &key, const QString &secret, QObject *context, Callback done)
{
    operations.append(QStringLiteral("write %1 %2").arg(service, key));
    Result result;
    if (reachable) {
        items.insert({ service, key }, secret);
        result.status = Status::Ok;
    } else {
        result.error = QStringLiteral("The keychain cannot be reached");
    }
    report(context, std::move(done), result);
}

void MemoryCredentialStore::deletePassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    operations.append(QStringLiteral("delete %1 %2").arg(service, key));
    Result result;
    if (reachable) {
        items.remove({ service, key });
        result.status = Status::Ok;
    } else {
        result.error = QStringLiteral("The keychain cannot be reached");
    }
    report(context, std::move(done), result);
}
