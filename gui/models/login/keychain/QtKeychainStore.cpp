/*
 * Runs each keychain read, write or delete as an asynchronous QtKeychain job and reports its
 * outcome to a callback. The three methods differ in the job they create; run() configures it,
 * starts it and translates its result. The entry point sets the log category that failures are
 * written to.
 */
#include "QtKeychainStore.h"

#include <QLoggingCategory>
#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// The program's category for sign-in, given to the entry point.
const QLoggingCategory *loginCategory = nullptr;

const QLoggingCategory &lcLogin()
{
    // Valid only after ferrowKeychainStore() has set the pointer.
    return *loginCategory;
}

ICredentialStore::Status statusOf(const QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return ICredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return ICredentialStore::Status::NotFound;
    default:
        return ICredentialStore::Status::Failed;
    }
}

// Starts a job that deletes itself once it has reported; `done` runs unless
// `context` (when one is given) is gone by then.
void run(QKeychain::Job *job, const QString &key, const char *what, QObject *context,
    ICredentialStore::Callback done)
{
    job->setAutoDelete(true);
    // Without a usable keychain the job fails instead of storing the secret as plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    // The guard is null both for no context and for a deleted one; this flag tells them apart, so
    // a call without context still gets its answer.
    const bool watched = context != nullptr;
    QPointer<QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, job,
        [guard, watched, what, done = std::move(done)](QKeychain::Job *finished) {
            ICredentialStore::Result result;
            result.status = statusOf(finished);
            // The secret is filled for a successful read; writes and deletes report their status
            // alone.
            if (result.status != ICredentialStore::Status::Ok)
                result.error = finished->errorString();
            else if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                result.secret = reader->textData();
            // A missing entry is an ordinary answer and logs no warning.
            if (result.status == ICredentialStore::Status::Failed)
                qCWarning(lcLogin).noquote() << "Keychain" << what << "failed for service"
                                             << finished->service() << "-" << result.error;
            if (done && (!watched || guard))
                done(result);
        });
    job->start();
}

} // namespace

void QtKeychainStore::readPassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    run(new QKeychain::ReadPasswordJob(service), key, "read", context, std::move(done));
}

void QtKeychainStore::writePassword(
    const QString &service, const QString &key, const QString &secret, QObject *context, Callback done)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setTextData(secret);
    run(job, key, "write", context, std::move(done));
}

void QtKeychainStore::deletePassword(
    const QString &service, const QString &key, QObject *context, Callback done)
{
    run(new QKeychain::DeletePasswordJob(service), key, "delete", context, std::move(done));
}

extern "C" Q_DECL_EXPORT ICredentialStore *ferrowKeychainStore(const QLoggingCategory &log)
{
    loginCategory = &log;
    // One store serves every call and stays owned here, so callers must not delete it.
    static QtKeychainStore store;
    return &store;
}
