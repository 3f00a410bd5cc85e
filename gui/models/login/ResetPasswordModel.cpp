/*
 * Moves a password reset through its steps, with next() as the single driver: it looks at m_step
 * and posts the request that belongs there. A successful reply moves the step on through the
 * member function given to post(), while a failed one only emits error() and leaves the step for
 * another try. Some transitions call next() again from the event loop, so one action of the user
 * can cover two steps.
 */
#include "ResetPasswordModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"

#include <QTimer>

ResetPasswordModel::ResetPasswordModel(QObject *parent)
    : QObject(parent)
{ }

void ResetPasswordModel::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void ResetPasswordModel::setVerificationCode(const QString &code)
{
    if (m_verificationCode == code)
        return;
    m_verificationCode = code;
    Q_EMIT verificationCodeChanged();
}

void ResetPasswordModel::setNewPassword(const QString &password)
{
    if (m_newPassword == password)
        return;
    m_newPassword = password;
    Q_EMIT newPasswordChanged();
}

void ResetPasswordModel::setStep(const uint &step)
{
    // The step is unsigned, so a negative number arrives as a huge one and is refused by the same
    // comparison.
    if (m_step == step || step > Finish)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

void ResetPasswordModel::next()
{
    switch (m_step) {
    case EnterEmail:
        HttpManager::instance()->setHostName(
            ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::ServerHost));
        setStep(SendVerificationCode);
        // The second call finds the new step and, with the code still empty, has the code sent.
        QTimer::singleShot(0, this, &ResetPasswordModel::next);
        break;
    case SendVerificationCode:
        // This step is passed twice: first without a code, to request one, then with the typed
        // code, to verify it.
        if (m_verificationCode.isEmpty())
            sendVerificationCode();
        else
            checkVerificationCode();
        break;
    case CreateNewPassword:
        createNewPassword();
        break;
    case Finish:
        Q_EMIT passwordCreated();
        break;
    }
}

void ResetPasswordModel::back()
{
    m_email.clear();
    m_verificationCode.clear();
    Q_EMIT emailChanged();
    Q_EMIT verificationCodeChanged();
    // Assigned directly, past setStep(). From 3 it goes to 2, from 2 to 0 and from 1 to 0; at 0 it
    // stays, as subtracting from an unsigned zero would wrap around.
    m_step = (m_step == CreateNewPassword || m_step == EnterEmail) ? uint(EnterEmail) : m_step - 1;
    Q_EMIT stepChanged();
}

void ResetPasswordModel::sendVerificationCode()
{
    // No follow-up: the step stays where it is until the user enters the code and calls next()
    // again.
    post(QStringLiteral("auth/reset-password"), { { QStringLiteral("email"), m_email } }, nullptr);
}

void ResetPasswordModel::checkVerificationCode()
{
    post(QStringLiteral("auth/reset-password-code-verify"),
        { { QStringLiteral("email"), m_email }, { QStringLiteral("verificationCode"), m_verificationCode } },
        &ResetPasswordModel::onCodeVerified);
}

void ResetPasswordModel::createNewPassword()
{
    post(QStringLiteral("auth/confirm-reset-password"),
        { { QStringLiteral("email"), m_email }, { QStringLiteral("password"), m_newPassword },
            { QStringLiteral("verificationCode"), m_verificationCode } },
        &ResetPasswordModel::onPasswordConfirmed);
}

void ResetPasswordModel::onCodeVerified()
{
    setStep(CreateNewPassword);
}

void ResetPasswordModel::onPasswordConfirmed()
{
    setStep(Finish);
    // Runs next() in the Finish step, which emits passwordCreated().
    QTimer::singleShot(0, this, &ResetPasswordModel::next);
}

// A null onSuccess means that success needs no action. The model is the context of the connection,
// so a reply that comes after its destruction calls nothing.
void ResetPasswordModel::post(
    const QString &path, const QVariantMap &body, void (ResetPasswordModel::*onSuccess)())
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // A braked code (429) is shown with its time to wait at once.
    request->setWaitsOutTooManyRequests(false);
    connect(request, &HttpRequest::finished, this, [this, onSuccess](const HttpResult &result) {
        if (!result.isSuccess())
            Q_EMIT error(result.errorText);
        else if (onSuccess)
            (this->*onSuccess)();
    });
    request->post(path, HttpParams(body), 0);
}

#include "moc_ResetPasswordModel.cpp"
