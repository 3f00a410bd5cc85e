#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

class ComboBoxListModel;
class HttpParams;
class ProviderSignIn;

// One connection of the company to a fuel-card provider
// ("fuel-card-providers/<id>"): which provider the transactions come from
// and how the service reaches it. Mailbox kinds (TCS, QuikQ, Pilot Flying J)
// read the provider's mails, on a mailbox the service provides (Default: the
// service makes the address, the client sends no credentials) or on the
// company's own server (Custom); EFS and Relay answer a web service under a
// policy, with a test-environment switch; Motive is connected through its
// web sign-in; the others take a login and a password. The old EFS mailbox
// kind is no longer offered: such a connection is shown read-only. Providers
// and mailbox types travel as their key names; a key this client does not
// know goes back as it came. Provider is also the system's list of the
// providers fuel-card transactions come from.
class FuelCardsProvidersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *encryptionModel READ encryptionModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString encryption READ encryption WRITE setEncryption NOTIFY dataChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY dataChanged)
    Q_PROPERTY(uint port READ port WRITE setPort NOTIFY dataChanged)
    Q_PROPERTY(QString loginName READ loginName WRITE setLoginName NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(Provider provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool testEnv READ testEnv WRITE setTestEnv NOTIFY dataChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)

public:
    enum Provider {
        None = 0,
        Comdata = 1,
        Compass = 2,
        EfsSOAP = 3,
        EfsIMAP = 4,
        FleetOne = 5,
        TcsIMAP = 6,
        QuikqIMAP = 7,
        LOVEs = 8,
        PilotFlyJ = 9,
        Motive = 10,
        Relay = 11,
    };
    Q_ENUM(Provider)

    enum Type {
        Default = 0,
        Custom = 1,
    };
    Q_ENUM(Type)

    explicit FuelCardsProvidersModel(QObject *parent = nullptr);

    static QString getProviderName(Provider provider);
    static QString getTypeName(Type type);

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    ComboBoxListModel *encryptionModel() const { return m_encryptionModel; }
    ComboBoxListModel *typeModel() const { return m_typeModel; }
    QObject *profile() const;
    QString subject() const { return m_subject; }
    QString name() const { return m_name; }
    QString encryption() const { return m_encryption; }
    QString host() const { return m_host; }
    uint port() const { return m_port; }
    QString loginName() const { return m_loginName; }
    QString password() const { return m_password; }
    Provider provider() const { return m_provider; }
    Type type() const { return m_type; }
    QDate startDate() const { return m_startDate; }
    QString companyId() const { return m_companyId.toString(); }
    bool active() const { return m_active; }
    bool testEnv() const { return m_testEnv; }
    bool loggedIn() const;
    bool connectButtonEnabled() const;
    bool processing() const;
    // The record's Motive sign-in address; empty until a record is read.
    QString loginUrl() const;

    void setSubject(const QString &subject);
    void setName(const QString &name);
    void setEncryption(const QString &encryption);
    void setHost(const QString &host);
    void setPort(uint port);
    void setLoginName(const QString &loginName);
    void setPassword(const QString &password);
    // A change of provider empties the subject: each kind fills its own.
    void setProvider(Provider provider);
    void setType(Type type);
    void setStartDate(const QDate &date);
    void setCompanyId(const QString &id);
    void setActive(bool active);
    void setTestEnv(bool testEnv);
    void setConnectButtonEnabled(bool enabled);
    void setProcessing(bool processing);

    // The mailbox kinds: TCS, QuikQ and Pilot Flying J.
    bool isIMAP() const;
    void parseData(const QVariantMap &map);
    // Ends a sign-in attempt: not busy, the button usable, the text (when
    // there is one) reported as an error.
    void enableMotiveUi(const QString &error);

    // Ends the Motive sign-in with the address the sign-in view stopped at.
    Q_INVOKABLE void login(const QString &url);
    // Asks the service to drop the Motive connection.
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();
    // Fetches the Motive sign-in page of this record: motiveUrlAuthorized
    // tells where to load it, or that it could not be had.
    Q_INVOKABLE void authorizeMotiveRedirect();

Q_SIGNALS:
    void subjectChanged();
    void connectButtonEnabledChanged();
    void processingChanged();
    void motiveUrlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;
    HttpParams saveBody() const;
    void writeProvider(Provider provider);
    template<typename T> void write(T &field, const T &value);

    ComboBoxListModel *m_providerModel;
    ComboBoxListModel *m_encryptionModel;
    ComboBoxListModel *m_typeModel;
    ProviderSignIn *m_signIn;
    QString m_subject = QStringLiteral("EFS Fuel Cards");
    QString m_name;
    QString m_encryption = QStringLiteral("ssl");
    QString m_host;
    uint m_port = 993;
    QString m_loginName;
    QString m_password;
    Provider m_provider = None;
    Type m_type = Default;
    QDate m_startDate;
    DB::ForeignKey m_companyId;
    bool m_active = true;
    bool m_testEnv = false;
};
