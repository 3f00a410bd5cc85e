#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

class ComboBoxListModel;
class HttpParams;
class ProviderSignIn;

// One outgoing e-mail account of the company ("email-smtp-providers/<id>"):
// the sender the service's mails show, and how they leave: the service's
// own sender (Default), an SMTP server the user types (Custom), or a hosted
// mail account (Gmail, Outlook, Microsoft Exchange, Yahoo!) connected through
// the web sign-in. Its type says which mail it carries: general mail, one
// user's, or the settlements or invoicing mail of one invoicing company.
// Saving and a test e-mail send only what the provider and type use; a test
// e-mail goes out with the settings as typed, saved or not.
class SmtpProviderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *providersModel READ providersModel CONSTANT)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString emailFrom READ emailFrom WRITE setEmailFrom NOTIFY emailFromChanged)
    Q_PROPERTY(QString senderDisplayName READ senderDisplayName WRITE setSenderDisplayName NOTIFY dataChanged)
    Q_PROPERTY(QString replyTo READ replyTo WRITE setReplyTo NOTIFY dataChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY dataChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(QString defaultEmailFrom READ defaultEmailFrom CONSTANT)
    // An int to QML, which writes a typed port as text and turns text into no unsigned number.
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY dataChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(EmailProvider provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(bool encryption READ encryption WRITE setEncryption NOTIFY dataChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged FINAL)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)

public:
    enum class SMTPType {
        General = 0,
        User = 1,
        Settlements = 2,
        Invoicing = 3,
    };
    Q_ENUM(SMTPType)

    enum class EmailProvider {
        Default = 0,
        Custom = 1,
        Gmail = 2,
        Outlook = 3,
        MicrosoftExchange = 4,
        Yahoo = 5,
    };
    Q_ENUM(EmailProvider)

    static const QString s_endpointPath;

    explicit SmtpProviderModel(QObject *parent = nullptr);

    static QString getTypeName(SmtpProviderModel::SMTPType type);
    static QString getProviderName(SmtpProviderModel::EmailProvider provider);

    ComboBoxListModel *typesModel() const { return m_typesModel; }
    ComboBoxListModel *providersModel() const { return m_providersModel; }
    QObject *profile() const;
    QString userId() const { return m_userId.toString(); }
    void setUserId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString emailFrom() const { return m_emailFrom; }
    void setEmailFrom(const QString &email);
    QString senderDisplayName() const { return m_senderDisplayName; }
    void setSenderDisplayName(const QString &name);
    QString replyTo() const { return m_replyTo; }
    void setReplyTo(const QString &email);
    QString host() const { return m_host; }
    void setHost(const QString &host);
    QString userName() const { return m_userName; }
    void setUserName(const QString &name);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString defaultEmailFrom() const { return m_defaultEmailFrom; }
    uint port() const { return m_port; }
    void setPort(uint port);
    uint type() const { return m_type; }
    void setType(uint type);
    EmailProvider provider() const { return m_provider; }
    void setProvider(EmailProvider provider);
    bool encryption() const { return m_encryption; }
    void setEncryption(bool on);
    bool loggedIn() const;
    void setLoggedIn(bool loggedIn);
    bool processing() const;
    void setProcessing(bool processing);
    bool connectButtonEnabled() const;
    void setConnectButtonEnabled(bool enabled);

    // The record as a save or a test sends it; tidies the model first.
    HttpParams dataToMap();
    // Fills the model from the record map of the last load.
    void parseData();

    Q_INVOKABLE void sendTestEmail(const QString &emailTo);
    Q_INVOKABLE void authorizeRedirect();
    Q_INVOKABLE void login(const QString &url);
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();

Q_SIGNALS:
    void emailFromChanged();
    void connectButtonEnabledChanged();
    void processingChanged();
    void urlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;
    bool isSaved() const;

    ComboBoxListModel *m_typesModel;
    ComboBoxListModel *m_providersModel;
    ProviderSignIn *m_signIn;
    DB::ForeignKey m_userId;
    DB::ForeignKey m_companyId;
    QString m_defaultEmailFrom;
    QString m_emailFrom;
    QString m_senderDisplayName;
    QString m_replyTo;
    QString m_host;
    QString m_userName;
    QString m_password;
    uint m_port = 0;
    uint m_type = uint(SMTPType::General);
    EmailProvider m_provider = EmailProvider::Default;
    bool m_encryption = true;
};
