#pragma once

#include "models/login/ICredentialStore.h"

// KeychainCredentialStore's work done through QtKeychain. Only the keychain
// module holds it; its warnings go to the category that the module's entry
// point was given.
class QtKeychainStore : public ICredentialStore
{
public:
    void readPassword(const QString &service, const QString &key, QObject *context, Callback done) override;
    void writePassword(const QString &service, const QString &key, const QString &secret, QObject *context,
        Callback done) override;
    void deletePassword(const QString &service, const QString &key, QObject *context, Callback done) override;
};
