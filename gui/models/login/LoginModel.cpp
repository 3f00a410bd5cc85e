/*
 * Runs a sign-in as a chain of posts, where each reply decides whether to finish, ask the user or
 * post again. authorize() leads to processLogin(), whose reply goes to handleLoginReply(); the
 * company, code and new-password steps lead back to processLogin(), which builds the body afresh
 * from the members. Consent differs: it is confirmed by its own request and then ends in
 * onAuthorize(). A change of profile goes through switchProfile() to init(), which refills the
 * login and reads its password asynchronously. The update check shares the processing flag and the
 * status line with the sign-in, and its timer tells whether an answer still counts.
 */
#include "LoginModel.h"

#include "KeychainCredentialStore.h"
#include "SignInReply.h"
#include "TenantsListModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/logging/Logging.h"
#include "tools/timing/Timing.h"
#include "tools/update/Updater.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {
// Returned by reference so that setDefaultCredentialStore() can assign to it. Being local to the
// function, the store is built at the first call and does not depend on the order in which globals
// are initialised.
std::shared_ptr<ICredentialStore> &defaultCredentialStore()
{
    static std::shared_ptr<ICredentialStore> store;
    return store;
}

// A model keeps the store it gets here, so a later change of the default reaches only models built
// after it.
std::shared_ptr<ICredentialStore> credentialStoreForPage()
{
    if (const auto &store = defaultCredentialStore())
        return store;
    return std::make_shared<KeychainCredentialStore>();
}

ConfigurationManager *loginModelConfig()
{
    return ConfigurationManager::getInstance();
}

HttpRequest *loginModelNewRequest()
{
    auto *request = new HttpRequest;
    // The request disposes of itself, so the functions that post it keep no pointer to it.
    request->setAutoDelete(true);
    return request;
}

// A sign-in the service brakes (429, too many failures of the login) is
// refused with the time to wait: the page shows that sentence at once
// instead of waiting the time out greyed, and the user decides to try again.
HttpRequest *loginModelNewSignInRequest()
{
    HttpRequest *request = loginModelNewRequest();
    request->setWaitsOutTooManyRequests(false);
    return request;
}

void startDetachedAndQuit(const QString &program, const QStringList &arguments)
{
    if (!QProcess::startDetached(program, arguments, QString())) {
        // Quitting now would leave the user without the program.
        qCWarning(lcUpdate) << "The updated program could not be started:" << program;
        return;
    }
    QCoreApplication::quit();
}
} // namespace

LoginModel::LoginModel(QObject *parent)
    : LoginModel(credentialStoreForPage(), nullptr, parent)
{ }

LoginModel::LoginModel(std::shared_ptr<ICredentialStore> credentials, Updater *updater, QObject *parent)
    : QObject(parent)
    , m_credentials(std::move(credentials))
    , m_restarter(startDetachedAndQuit)
{
    // Only the presence of the property counts: set to false it is still a valid variant, and the
    // build is still taken as a release.
    m_isReleaseBuild = qApp && qApp->property("ReleaseMode").isValid();
    m_profileModel = new ComboBoxListModel(this);

    m_updateTimer = new QTimer(this);
    m_updateTimer->setObjectName(QStringLiteral("updateWindow"));
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(Timing::ms(updateWindowMs));
    connect(m_updateTimer, &QTimer::timeout, this, &LoginModel::returnToLoginStep);

    m_updater = updater ? updater : Updater::getInstance();
    // The updater is connected from the event loop, after construction is over. It is held in a
    // QPointer, so one destroyed in between reads as null here.
    QTimer::singleShot(0, this, [this] {
        if (!m_updater)
            return;
        connect(m_updater, &Updater::newUpdateAvailable, this, &LoginModel::onNewUpdateAvailable);
        connect(m_updater, &Updater::updateInstalled, this, &LoginModel::onUpdateInstalled);
        connect(m_updater, &Updater::error, this, &LoginModel::onUpdateError);
    });

    updateProfiles();
    // A release build overwrites the stored host each time a model is built, so a host edited
    // earlier does not survive there.
    if (m_isReleaseBuild)
        loginModelConfig()->setValue(ConfigurationManager::ServerHost, DeploymentSettings::serviceHost(), 0);
    // updateProfiles() runs init() only when the configured profile differs from the still empty
    // m_profile. With the default, empty name it does not, so this call is needed. With a named
    // profile init() runs twice, and the generation count makes an answer to the first run that
    // comes after the second has begun harmless.
    init();
}

LoginModel::~LoginModel() = default;

void LoginModel::setDefaultCredentialStore(std::shared_ptr<ICredentialStore> store)
{
    defaultCredentialStore() = std::move(store);
}

QString LoginModel::credentialService()
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    QString application = QCoreApplication::applicationName();
    application.remove(whiteSpace);
    // Both values go into one arg() call, so a "%2" inside the application's name would not be
    // taken for a place marker. "My App" with the profile "west" gives "myapp/west".
    return QStringLiteral("%1/%2").arg(
        application.toLower(), loginModelConfig()->getStringValue(ConfigurationManager::Profile));
}

QString LoginModel::versionStatus() const
{
    return tr("Version: %1").arg(QCoreApplication::applicationVersion());
}

// Properties -------------------------------------------------------------

void LoginModel::setEmail(const QString &email)
{
    // The setters signal only a real change, so a page that writes back the value it was just told
    // of starts no loop.
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void LoginModel::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void LoginModel::setTwoFactorCode(const QString &code)
{
    if (m_twoFactorCode == code)
        return;
    m_twoFactorCode = code;
    // An empty code only resets the field. Because an equal code returns early above, the code has
    // to be cleared after each reply, or typing the same one again would send nothing.
    if (!code.isEmpty())
        processLogin();
    Q_EMIT twoFactorCodeChanged();
}

void LoginModel::setRemember(bool remember)
{
    if (m_remember == remember)
        return;
    m_remember = remember;
    Q_EMIT rememberChanged();
}

void LoginModel::setStatus(const QString &status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void LoginModel::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

void LoginModel::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    Q_EMIT updatingChanged();
}

QString LoginModel::getProfileHost() const
{
    // Read from the settings each time, not cached: it follows the profile that is current in the
    // configuration, and profileChanged() tells the page to ask again.
    return loginModelConfig()->getStringValue(ConfigurationManager::ServerHost);
}

void LoginModel::setProfileModel(ComboBoxListModel *model)
{
    if (m_profileModel == model)
        return;
    // The former model is not deleted here; the one made by the constructor stays a child of this
    // object. updateProfiles() fills whichever model is set.
    m_profileModel = model;
    Q_EMIT profileModelChanged();
}

void LoginModel::setTenantsModel(TenantsListModel *model)
{
    if (m_tenantsModel == model)
        return;
    m_tenantsModel = model;
    // The notify signal of this property is also the request to choose a company. takeTenants()
    // therefore writes the member directly and emits only when the user really has to choose.
    Q_EMIT tenantSelectionRequired();
}

// Sign-in ----------------------------------------------------------------

void LoginModel::authorize()
{
    // Set before the check of the fields; showError() takes it back when one of them is empty.
    setProcessing(true);
    if (m_email.isEmpty() || m_password.isEmpty()) {
        showError(tr("Please enter login and password!"));
        return;
    }
    setStatus(tr("Connecting..."));
    m_loginTimer.start();
    processLogin();
}

void LoginModel::processLogin()
{
    // The host is set before each sign-in, because the profile or its host may have changed since
    // the last one.
    HttpManager::instance()->setHostName(
        loginModelConfig()->getStringValue(ConfigurationManager::ServerHost));
    HttpParams body { { QStringLiteral("login"), m_email }, { QStringLiteral("password"), m_password } };
    // Code and company are sent only once they are known. The first post carries just login and
    // password, and the replies ask for the rest.
    if (!m_twoFactorCode.isEmpty())
        body.insert(QStringLiteral("verificationCode"), m_twoFactorCode);
    if (!m_tenant.isEmpty())
        body.insert(QStringLiteral("tenant"), m_tenant);

    HttpRequest *request = loginModelNewSignInRequest();
    connect(request, &HttpRequest::finished, this, &LoginModel::handleLoginReply, Qt::QueuedConnection);
    request->post(QStringLiteral("auth/login"), body, 0);
}

void LoginModel::processLoginSoon()
{
    // Posts from the event loop, so the caller finishes its own work first. With this object as
    // the context, nothing is posted if the model is destroyed before then.
    QTimer::singleShot(0, this, &LoginModel::processLogin);
}

void LoginModel::handleLoginReply(const HttpResult &result)
{
    // The order matters: the company is settled before the code and the new password are looked
    // at, and only a reply that asks for none of the three counts as a completed sign-in. While
    // the user is being asked, processing stays on.
    if (!result.isSuccess()) {
        showError(result.errorText);
    } else if (const SignInReply reply(result); takeTenants(reply)) {
        // The company is taken or asked for.
    } else if (reply.verificationRequired()) {
        Q_EMIT twoFactorRequested(m_email);
    } else if (reply.createNewPasswordRequired()) {
        Q_EMIT createNewPasswordRequired();
    } else {
        // Handed over before onAuthorize() emits authorized(), so the receivers of that signal
        // find the session's values in place. It also happens when consent is still to be given,
        // which is why acceptPoliciesAndLogin() need not sign in again.
        reply.handOver(m_tenant);
        // Consent is asked for only if there is at least one page to show. With neither address
        // configured the sign-in completes even though the reply requests consent.
        const bool policyPages = !loginModelConfig()->getPrivacyPolicyUrl().isEmpty()
            || !loginModelConfig()->getTermsAndConditionsUrl().isEmpty();
        if (reply.policiesConsentRequired() && policyPages)
            Q_EMIT showPoliciesDialog();
        else
            onAuthorize(reply.userEmail());
        loginModelConfig()->setServerSessionOpen(true);
    }
    clearTwoFactorCode();
}

bool LoginModel::takeTenants(const SignInReply &reply)
{
    const QJsonArray tenants = reply.tenants();
    // A chosen company ends the asking: the next reply may list the companies again and is still
    // handled on by the caller.
    if (tenants.isEmpty() || !m_tenant.isEmpty())
        return false;

    // Deleted later, not at once, since the page may still be bound to the old model while this
    // reply is being handled.
    if (m_tenantsModel)
        m_tenantsModel->deleteLater();
    m_tenantsModel = new TenantsListModel(this);
    m_tenantsModel->fillTenants(tenants);

    // One company is taken without asking. One whose id came as no text
    // cannot be named in the next sign-in: asking again for it would repeat
    // the same answer without end, so the user is shown the choice instead.
    const QString onlyId = m_tenantsModel->rowCount() == 1
        ? m_tenantsModel->index(0).data(TenantsListModel::IdRole).toString()
        : QString();
    if (!onlyId.isEmpty()) {
        // With a single company of id "7", m_tenant becomes "7" and the sign-in is posted again
        // with it; that reply then passes the check at the top.
        m_tenant = onlyId;
        processLoginSoon();
    } else {
        Q_EMIT tenantSelectionRequired();
    }
    return true;
}

void LoginModel::clearTwoFactorCode()
{
    if (m_twoFactorCode.isEmpty())
        return;
    m_twoFactorCode.clear();
    Q_EMIT twoFactorCodeChanged();
}

void LoginModel::onAuthorize(const QString &email)
{
    // Comes before authorized(), so the last login and the password are dealt with before any
    // receiver of the signal acts.
    rememberCredentials(email);
    // A sign-in resumed straight from the password reset has no start.
    GoogleAnalyticsTracker::sendLogin(m_loginTimer.isValid() ? uint(m_loginTimer.elapsed()) : 0);
    Q_EMIT authorized();
    setProcessing(false);
}

void LoginModel::selectTenant(const QString &id)
{
    m_tenant = id;
    // The id stays in m_tenant for the sign-ins that follow, until showError() clears it.
    processLoginSoon();
}

void LoginModel::onCreateNewPassword(const QString &newPassword)
{
    // The old password sent below is the one still in m_password. It is replaced only after the
    // service has accepted the new one, so a refused attempt can be repeated with the right old
    // password.
    HttpRequest *request = loginModelNewSignInRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, newPassword](const HttpResult &result) {
            if (result.isSuccess()) {
                // Must precede the new sign-in, which takes the password from the member.
                setPassword(newPassword);
                processLoginSoon();
            } else {
                Q_EMIT error(result.errorText);
                returnToLoginStep();
            }
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("auth/create-new-password"),
        { { QStringLiteral("newPassword"), newPassword }, { QStringLiteral("email"), m_email },
            { QStringLiteral("oldPassword"), m_password } },
        0);
}

void LoginModel::onPasswordReset(const QString &newPassword, const QString &email)
{
    if (!email.isEmpty())
        setEmail(email);
    setPassword(newPassword);
    processLoginSoon();
}

void LoginModel::acceptPoliciesAndLogin(const QString &email)
{
    HttpRequest *request = loginModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this, email](const HttpResult &result) {
        if (result.isSuccess()) {
            // The sign-in reply has already handed over the session, so only the final step is
            // left. An empty e-mail makes rememberCredentials() fall back to the one on the page.
            onAuthorize(email);
        } else {
            // The dialog is asked for again before the error is reported, so the user can repeat
            // the consent. Processing stays on meanwhile.
            Q_EMIT showPoliciesDialog();
            Q_EMIT error(result.errorText);
        }
    });
    request->post(QStringLiteral("users/confirm-policies"), HttpParams(), 0);
}

void LoginModel::showError(const QString &text)
{
    // A company left set would go into the next sign-in, perhaps of another account, and would
    // keep takeTenants() from offering a choice.
    m_tenant.clear();
    if (m_tenantsModel)
        m_tenantsModel->clear();
    setStatus(versionStatus());
    Q_EMIT error(text);
    setProcessing(false);
    Q_EMIT forceFocus();
}

// Unlike showError(), this keeps the chosen company and reports nothing. It also serves as the
// handler for the end of the update window.
void LoginModel::returnToLoginStep()
{
    setStatus(versionStatus());
    setProcessing(false);
    Q_EMIT forceFocus();
}

// Profiles and remembered credentials ------------------------------------

void LoginModel::switchProfile(const QString &profile)
{
    m_profile = profile;
    // The configuration has to change before init(), which reads the last login and the keychain
    // service of the current profile. A release build leaves the configured profile alone.
    if (!m_isReleaseBuild)
        loginModelConfig()->setProfile(profile);
    init();
    Q_EMIT profileChanged();
}

void LoginModel::updateProfiles()
{
    if (m_profileModel) {
        m_profileModel->clear();
        for (const QString &name : loginModelConfig()->getProfiles())
            m_profileModel->addItem(name, name);
    }
    const QString current = loginModelConfig()->getProfile();
    // When the current profile is unchanged, only the list is refilled, and what the user has
    // typed stays.
    if (current != m_profile)
        switchProfile(current);
}

void LoginModel::setProfile(const QString &profile)
{
    if (profile != m_profile)
        switchProfile(profile);
}

void LoginModel::addProfile(const QString &name, const QString &host)
{
    if (name.isEmpty()) {
        Q_EMIT error(tr("Please enter profile name."));
        return;
    }
    if (loginModelConfig()->getProfiles().contains(name)) {
        Q_EMIT error(tr("Profile already exists."));
        return;
    }
    // The new profile is made current before its host is written. updateProfiles() then notices
    // the difference from m_profile and switches the page to it.
    loginModelConfig()->setProfile(name);
    loginModelConfig()->setValue(ConfigurationManager::ServerHost, host, 0);
    updateProfiles();
}

void LoginModel::editProfile(const QString &host)
{
    loginModelConfig()->setValue(ConfigurationManager::ServerHost, host, 0);
}

void LoginModel::deleteProfile()
{
    // Counts the rows of the model, not the profiles in the configuration, so without a model
    // deletion is refused too.
    if (!m_profileModel || m_profileModel->rowCount() <= 1) {
        Q_EMIT error(tr("Can not remove profile. At least one profile should be present."));
        return;
    }
    loginModelConfig()->removeProfile(m_profile);
    updateProfiles();
    // After the removal the page ends on the first profile listed. updateProfiles() may already
    // have switched to another one, hence the comparison below.
    const QString first = m_profileModel->rowCount() > 0
        ? m_profileModel->index(0).data(ComboBoxListModel::TextRole).toString()
        : QString();
    if (first != m_profile)
        switchProfile(first);
}

void LoginModel::init()
{
    setEmail(loginModelConfig()->getStringValue(ConfigurationManager::LastLogin));
    // Password and check mark are emptied before the keychain is asked, so nothing of the previous
    // profile remains if no password is found.
    setPassword(QString());
    setRemember(false);
    Q_EMIT forceFocus();

    // Raised before the check for an empty login, so an earlier read is outdated even when no new
    // one starts. If run 1 is still waiting when run 2 begins, the answer to run 1 carries 1,
    // finds 2 and is dropped.
    const quint64 generation = ++m_credentialsGeneration;
    if (m_email.isEmpty())
        return;
    const QString login = m_email;
    m_credentials->readPassword(
        credentialService(), login, this, [this, generation, login](const ICredentialStore::Result &result) {
            // An answer for an earlier profile, or for an e-mail the user has
            // changed meanwhile, belongs to nobody on the page now; a
            // password typed meanwhile is the user's and stays.
            if (generation != m_credentialsGeneration || login != m_email || !m_password.isEmpty())
                return;
            if (result.status != ICredentialStore::Status::Ok)
                return;
            setPassword(result.secret);
            setRemember(true);
        });
}

void LoginModel::rememberCredentials(const QString &login)
{
    // The login confirmed by the service wins over the typed one, and the password is stored under
    // that same name, which init() later looks up.
    const QString user = login.isEmpty() ? m_email : login;
    loginModelConfig()->setValue(ConfigurationManager::LastLogin, user, 0);
    if (m_remember)
        m_credentials->writePassword(credentialService(), user, m_password, nullptr, {});
    else
        m_credentials->deletePassword(credentialService(), user, nullptr, {});
}

// Update check -----------------------------------------------------------

void LoginModel::checkForUpdates()
{
    setProcessing(true);
    setStatus(tr("Checking for updates..."));
    QTimer::singleShot(Timing::ms(updateStartDelayMs), this, [this] {
        // The window opens only when the check starts, so the delay before it does not shorten it.
        // Without an updater the window simply runs out and the page returns to the sign-in.
        m_updateTimer->start(Timing::ms(updateWindowMs));
        if (m_updater)
            m_updater->checkUpdates();
    });
}

void LoginModel::onNewUpdateAvailable(bool available)
{
    // Outside the window the answer is no business of the page: it came too
    // late, and the page may be signing in by now.
    if (!m_updateTimer->isActive())
        return;
    // Stopped first, or its timeout would bring the sign-in back in the middle of an installation.
    // From here on m_updating tells onUpdateError() that an error concerns the page, and the
    // installation has no time limit.
    m_updateTimer->stop();
    if (!available) {
        returnToLoginStep();
    } else if (Updater::needAdminRights()) {
        Q_EMIT adminUpdateRequired();
        returnToLoginStep();
    } else {
        setUpdating(true);
        m_updater->installUpdates();
    }
}

void LoginModel::onUpdateInstalled(bool success)
{
    // quit() only asks the event loop to end, so the lines below run even after a successful
    // restart. If the new process could not be started, they bring the user back to the sign-in.
    if (success)
        restartApplication();
    setUpdating(false);
    returnToLoginStep();
}

void LoginModel::onUpdateError(int, const QString &err)
{
    // Only errors of the page's own check or installation.
    if (!m_updateTimer->isActive() && !m_updating)
        return;
    // An error without text still resets the page, only silently.
    if (!err.isEmpty())
        Q_EMIT error(err);
    setUpdating(false);
    returnToLoginStep();
}

void LoginModel::restartApplication()
{
    // The first argument is the program itself and is dropped: "app --debug" is restarted with
    // just "--debug".
    m_restarter(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

void LoginModel::setRestarter(Restarter restarter)
{
    // Calling an empty std::function throws, so m_restarter is never left empty.
    m_restarter = restarter ? std::move(restarter) : Restarter(startDetachedAndQuit);
}

void LoginModel::startAdminUpdate()
{
    // The program quits only if startAdmin() reports success; otherwise the page stays as it is.
    if (m_updater && m_updater->startAdmin())
        QCoreApplication::quit();
}

#include "moc_LoginModel.cpp"
