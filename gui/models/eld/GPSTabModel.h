#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <QUrl>

#include <memory>

// Drives the ELD portal window: where its web view goes (one truck's page
// or the fleet) and the script that signs in on the portal's login page.
// The login and password live in memory for the window's life only; they
// reach the page only inside that script, as escaped string literals.
class GPSTabModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl urlPath READ urlPath NOTIFY urlPathChanged BINDABLE bindableUrlPath)

public:
    explicit GPSTabModel(QObject *parent = nullptr);

    QUrl urlPath() const { return m_urlPath; }
    QBindable<QUrl> bindableUrlPath() { return &m_urlPath; }

    Q_INVOKABLE void setCredentials(
        const QString &login, const QString &password, const QString &unitId, const QString &host);
    // Called on every address of the web view; answers runScript only on the
    // portal's login page.
    Q_INVOKABLE void login(const QUrl &url);
    // The web profile for the portal's view: the one the portals share, or
    // a new one (shared from then on) when the portal must start from an
    // empty cache. It lives as long as this model at least.
    Q_INVOKABLE QObject *portalProfile(bool emptyCache);

    // The portal address used when the provider names no host.
    static QString defaultPortalHost();
    // A JavaScript string literal holding text exactly.
    static QString scriptLiteral(const QString &text);

Q_SIGNALS:
    void urlPathChanged();
    void runScript(const QString &script);

private:
    QString portalBase() const;

    std::shared_ptr<QObject> m_profile;
    QString m_login;
    QString m_password;
    QString m_host;
    Q_OBJECT_BINDABLE_PROPERTY(GPSTabModel, QUrl, m_urlPath, &GPSTabModel::urlPathChanged)
};
