#pragma once

#include <QString>

#include <functional>

class QObject;

// Where remembered sign-in passwords live: items of a service name and a key
// (the login e-mail) holding a secret. The program uses the system keychain
// (KeychainCredentialStore); tests that need no real keychain give an
// in-memory store. Every operation is asynchronous and reports once through
// `done`, on the GUI thread, unless `context` is destroyed first. `done` may
// be empty when the caller does not watch the outcome.
class ICredentialStore
{
public:
    enum class Status {
        Ok,
        NotFound, // the store answered: no such item
        Failed,   // the store could not be reached or refused
    };

    struct Result
    {
        Status status = Status::Failed;
        QString secret; // read only, on Ok
        QString error;  // what the store said; never holds the secret
    };

    using Callback = std::function<void(const Result &)>;

    virtual ~ICredentialStore() = default;

    virtual void readPassword(const QString &service, const QString &key, QObject *context, Callback done)
        = 0;
    virtual void writePassword(
        const QString &service, const QString &key, const QString &secret, QObject *context, Callback done)
        = 0;
    virtual void deletePassword(const QString &service, const QString &key, QObject *context, Callback done)
        = 0;
};
