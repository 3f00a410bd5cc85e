#pragma once

#include "models/login/ICredentialStore.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// A credential store in memory for tests that need no real keychain. Each
// operation reports from the event loop, as a keychain does. `reachable`
// false makes every operation fail the way an unreachable keychain does.
// `operations` lists what was asked, in order, as "read|write|delete
// service key" (never the secret); `answered` counts the reports made.
class MemoryCredentialStore : public ICredentialStore
{
public:
    void readPassword(const QString &service, const QString &key, QObject *context, Callback done) override;
    void writePassword(const QString &service, const QString &key, const QString &secret, QObject *context,
        Callback done) override;
    void deletePassword(const QString &service, const QString &key, QObject *context, Callback done) override;

    bool contains(const QString &service, const QString &key) const
    {
        return items.contains({ service, key });
    }
    QString secret(const QString &service, const QString &key) const { return items.value({ service, key }); }

    QMap<QPair<QString, QString>, QString> items;
    QStringList operations;
    bool reachable = true;
    int answered() const { return *m_answered; }

private:
    // Shared with reports still queued, which may run after the store is gone.
    std::shared_ptr<int> m_answered = std::make_shared<int>(0);
    void report(QObject *context, Callback done, const Result &result);
};
