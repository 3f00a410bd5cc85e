#pragma once

#include "ICredentialStore.h"
#include "TenantsListModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HttpResult;
class QTimer;
class Updater;
class SignInReply;

// The model of the sign-in page. It holds what the user types, posts
// "auth/login", walks through the steps the service may ask for (the
// company, a two-factor code, a new password, consent to changed policies)
// and, once the service accepts the sign-in, hands the signed-in state to
// the rest of the program and emits authorized(). It also keeps the sign-in
// profiles with their service hosts and the remembered credentials: the
// last login per profile in the settings, the password in the credential
// store (the system keychain). When the page is ready it checks for a new
// version of the program within a short window and installs one found in
// it.
class LoginModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString email READ getEmail WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString twoFactorCode READ getTwoFactorCode WRITE setTwoFactorCode NOTIFY twoFactorCodeChanged)
    Q_PROPERTY(bool remember READ getRemember WRITE setRemember NOTIFY rememberChanged)
    Q_PROPERTY(QString status READ getStatus WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool processing READ getProcessing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(bool updating READ getUpdating WRITE setUpdating NOTIFY updatingChanged)
    Q_PROPERTY(QString profile READ getProfile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(QString profileHost READ getProfileHost NOTIFY profileChanged)
    Q_PROPERTY(
        ComboBoxListModel *profileModel READ getProfileModel WRITE setProfileModel NOTIFY profileModelChanged)
    Q_PROPERTY(TenantsListModel *tenantsModel READ getTenantsModel WRITE setTenantsModel NOTIFY
            tenantSelectionRequired)
    Q_PROPERTY(bool isReleaseBuild READ getIsReleaseBuild CONSTANT)

public:
    // Nominal delays (turned into intervals through Timing::ms()): the
    // update check starts this long after it is asked for, and an update
    // is taken only when it is reported within the window.
    static constexpr int updateStartDelayMs = 100;
    static constexpr int updateWindowMs = 5000;

    // How the program starts itself again after an installed update: the
    // program's absolute path and its arguments without the program path.
    using Restarter = std::function<void(const QString &program, const QStringList &arguments)>;

    // The sign-in page's model: the system keychain and the program's updater.
    explicit LoginModel(QObject *parent = nullptr);
    // `updater` null: the program's updater.
    explicit LoginModel(
        std::shared_ptr<ICredentialStore> credentials, Updater *updater = nullptr, QObject *parent = nullptr);
    ~LoginModel() override;

    // The store that models made without one use (tests of the pages put an
    // in-memory store here); null restores the system keychain.
    static void setDefaultCredentialStore(std::shared_ptr<ICredentialStore> store);

    // The keychain service of the current profile: the application name
    // without white space in lower case, "/", the profile's name (empty for
    // the default profile).
    static QString credentialService();

    QString getEmail() const { return m_email; }
    void setEmail(const QString &email);
    QString getPassword() const { return m_password; }
    void setPassword(const QString &password);
    QString getTwoFactorCode() const { return m_twoFactorCode; }
    // A new, non-empty code is sent at once with the next sign-in.
    void setTwoFactorCode(const QString &code);
    bool getRemember() const { return m_remember; }
    void setRemember(bool remember);
    QString getStatus() const { return m_status; }
    void setStatus(const QString &status);
    bool getProcessing() const { return m_processing; }
    void setProcessing(bool processing);
    bool getUpdating() const { return m_updating; }
    void setUpdating(bool updating);
    QString getProfile() const { return m_profile; }
    void setProfile(const QString &profile);
    QString getProfileHost() const;
    ComboBoxListModel *getProfileModel() const { return m_profileModel; }
    void setProfileModel(ComboBoxListModel *model);
    TenantsListModel *getTenantsModel() const { return m_tenantsModel; }
    void setTenantsModel(TenantsListModel *model);
    bool getIsReleaseBuild() const { return m_isReleaseBuild; }

    // Sign-in.
    Q_INVOKABLE void authorize();
    Q_INVOKABLE void onAuthorize(const QString &email = QString());
    Q_INVOKABLE void onCreateNewPassword(const QString &newPassword);
    // Signs in with the password a reset has just set. `email` is the
    // account the reset was made for; when given it replaces the e-mail of
    // the page, so that the new password is tried on the right account.
    Q_INVOKABLE void onPasswordReset(const QString &newPassword, const QString &email = QString());
    Q_INVOKABLE void selectTenant(const QString &id);
    Q_INVOKABLE void returnToLoginStep();
    Q_INVOKABLE void acceptPoliciesAndLogin(const QString &email = QString());
    void processLogin();
    void showError(const QString &text);

    // Profiles and remembered credentials.
    Q_INVOKABLE void updateProfiles();
    Q_INVOKABLE void addProfile(const QString &name, const QString &host);
    Q_INVOKABLE void editProfile(const QString &host);
    Q_INVOKABLE void deleteProfile();
    void init();
    void rememberCredentials(const QString &login);

    // Update check.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void startAdminUpdate();
    Q_INVOKABLE void restartApplication();
    // Replaces the restart (tests); an empty one restores the real start
    // of a detached process followed by quitting.
    void setRestarter(Restarter restarter);

    QString versionStatus() const;

Q_SIGNALS:
    void authorized();
    void error(const QString &error);
    void adminUpdateRequired();
    void forceFocus();
    void emailChanged();
    void passwordChanged();
    void rememberChanged();
    void statusChanged();
    void processingChanged();
    void updatingChanged();
    void profileModelChanged();
    void profileChanged();
    void twoFactorRequested(const QString &email);
    void twoFactorCodeChanged();
    void tenantSelectionRequired();
    void showPoliciesDialog();
    void createNewPasswordRequired();

private Q_SLOTS:
    void onNewUpdateAvailable(bool available);
    void onUpdateInstalled(bool success);
    void onUpdateError(int code, const QString &err);

private:
    void handleLoginReply(const HttpResult &result);
    // Takes the tenants a reply offers; false when it offers none or a
    // tenant is chosen already, so that the reply is handled on.
    bool takeTenants(const SignInReply &reply);
    void clearTwoFactorCode();
    void switchProfile(const QString &profile);
    void processLoginSoon();

    std::shared_ptr<ICredentialStore> m_credentials;
    QPointer<Updater> m_updater;
    QTimer *m_updateTimer = nullptr;
    Restarter m_restarter;
    bool m_isReleaseBuild = false;
    bool m_processing = false;
    bool m_updating = false;
    bool m_remember = false;
    QString m_email;
    QString m_password;
    QString m_twoFactorCode;
    QString m_status;
    QString m_profile;
    QString m_tenant;
    QElapsedTimer m_loginTimer;
    QPointer<ComboBoxListModel> m_profileModel;
    QPointer<TenantsListModel> m_tenantsModel;
    // Counts init() runs: a keychain answer for an earlier run is dropped.
    quint64 m_credentialsGeneration = 0;
};
