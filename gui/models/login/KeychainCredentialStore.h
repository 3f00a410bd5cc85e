#pragma once

#include "ICredentialStore.h"

// Remembered passwords in the system keychain through QtKeychain (the Secret
// Service here). There is no plain-text fallback: a keychain that cannot be
// reached keeps nothing. Failures are logged as warnings with the service
// name and the keychain's reason, never with the key's secret. QtKeychain and
// its D-Bus client live in the keychain module, which loads with the first
// operation, not with the program.
class KeychainCredentialStore : public ICredentialStore
{
public:
    void readPassword(const QString &service, const QString &key, QObject *context, Callback done) override;
    void writePassword(const QString &service, const QString &key, const QString &secret, QObject *context,
        Callback done) override;
    void deletePassword(const QString &service, const QString &key, QObject *context, Callback done) override;
};
