#pragma once

#include <QObject>
#include <QString>

class HttpResult;

// The "Forgot password?" wizard: the account's e-mail, a verification code
// the service mails to it, then the new password. Each step is checked by
// the service; the last one ends in passwordCreated(), after which the page
// signs in with the new password. Works before any sign-in, so it points the
// REST client at the service host itself.
class ResetPasswordModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString email READ getEmail WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString verificationCode READ getVerificationCode WRITE setVerificationCode NOTIFY
            verificationCodeChanged)
    Q_PROPERTY(QString newPassword READ getNewPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(uint step READ getStep WRITE setStep NOTIFY stepChanged)

public:
    enum ResetPasswordStep {
        EnterEmail = 0,
        SendVerificationCode = 1,
        CreateNewPassword = 2,
        Finish = 3,
    };
    Q_ENUM(ResetPasswordStep)

    explicit ResetPasswordModel(QObject *parent = nullptr);

    QString getEmail() const { return m_email; }
    void setEmail(const QString &email);
    QString getVerificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString &code);
    QString getNewPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);
    uint getStep() const { return m_step; }
    // A value outside ResetPasswordStep is refused.
    void setStep(const uint &step);

    // Carries out the current step (see the step enumeration).
    Q_INVOKABLE void next();
    // Clears e-mail and code and goes one step back; from the new password
    // it starts again at the e-mail, because the code has been used.
    Q_INVOKABLE void back();

    void sendVerificationCode();
    void checkVerificationCode();
    void createNewPassword();

Q_SIGNALS:
    void emailChanged();
    void verificationCodeChanged();
    void newPasswordChanged();
    void stepChanged();
    void error(const QString &error);
    void passwordCreated();
    void emailNotFound();

private:
    void post(const QString &path, const QVariantMap &body, void (ResetPasswordModel::*onSuccess)());
    void onCodeVerified();
    void onPasswordConfirmed();

    QString m_email;
    QString m_verificationCode;
    QString m_newPassword;
    uint m_step = EnterEmail;
};
