#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;
class ProviderSignIn;

// The factoring or billing provider of one invoicing company
// ("factoring-providers/<id>"): which factoring company (or e-mail route)
// the company's invoices go to, and the addresses, host and credentials the
// service submits them with. Saving sends only what the chosen provider
// uses; everything else goes out empty. An Apex Capital account is connected
// to the provider's portal through the web sign-in, and a record that leaves
// Apex is signed out before it is saved. The provider numbers are the
// service's; 9 belongs to no provider and is never reused.
class FactoringProvidersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(uint provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(
        QString submittalFormEmail READ submittalFormEmail WRITE setSubmittalFormEmail NOTIFY dataChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY dataChanged)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(QString client READ client WRITE setClient NOTIFY dataChanged)
    Q_PROPERTY(QString accessKey READ accessKey WRITE setAccessKey NOTIFY dataChanged)
    Q_PROPERTY(bool sendOnlyApprovedOrdersFiles READ sendOnlyApprovedOrdersFiles WRITE
            setSendOnlyApprovedOrdersFiles NOTIFY dataChanged)
    Q_PROPERTY(bool mergeFiles READ mergeFiles WRITE setMergeFiles NOTIFY dataChanged)
    Q_PROPERTY(bool sendSubmittalForm READ sendSubmittalForm WRITE setSendSubmittalForm NOTIFY dataChanged)
    Q_PROPERTY(bool matchInvoicesByDriver READ matchInvoicesByDriver WRITE setMatchInvoicesByDriver NOTIFY
            dataChanged)
    Q_PROPERTY(bool testEnv READ testEnv WRITE setTestEnv NOTIFY dataChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged FINAL)
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)

public:
    enum BillingProvider {
        Empty = 0,
        CustomerEmail = 1,
        FactoringEmail = 2,
        Compass = 3,
        RTSFinancial = 4,
        EngageFinancial = 5,
        OTRCapital = 6,
        TBSFactoring = 7,
        WinFactor = 8,
        TAFS = 10,
        Triumph = 11,
        SaintJohn = 12,
        Apex = 13,
        WexCapital = 14,
        LovesFinancial = 15,
        PorterFreight = 16,
    };
    Q_ENUM(BillingProvider)

    explicit FactoringProvidersModel(QObject *parent = nullptr);

    // "Customer Email", "Apex Capital", ...; empty for Empty, 9 and unknown values.
    static QString getProviderName(FactoringProvidersModel::BillingProvider provider);

    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    uint provider() const { return m_provider; }
    void setProvider(uint provider);
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString submittalFormEmail() const { return m_submittalFormEmail; }
    void setSubmittalFormEmail(const QString &email);
    QString subject() const { return m_subject; }
    void setSubject(const QString &subject);
    QString host() const { return m_host; }
    void setHost(const QString &host);
    QString user() const { return m_user; }
    void setUser(const QString &user);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString client() const { return m_client; }
    void setClient(const QString &client);
    QString accessKey() const { return m_accessKey; }
    void setAccessKey(const QString &key);
    bool sendOnlyApprovedOrdersFiles() const { return m_sendOnlyApprovedOrdersFiles; }
    void setSendOnlyApprovedOrdersFiles(bool on);
    bool mergeFiles() const { return m_mergeFiles; }
    void setMergeFiles(bool on);
    bool sendSubmittalForm() const { return m_sendSubmittalForm; }
    void setSendSubmittalForm(bool on);
    bool matchInvoicesByDriver() const { return m_matchInvoicesByDriver; }
    void setMatchInvoicesByDriver(bool on);
    bool testEnv() const { return m_testEnv; }
    void setTestEnv(bool on);

    bool loggedIn() const;
    bool connectButtonEnabled() const;
    void setConnectButtonEnabled(bool enabled);
    bool processing() const;
    void setProcessing(bool processing);
    ComboBoxListModel *providerModel() const { return m_providerModel; }
    QObject *profile() const;
    QString loginUrl() const;

    // The configured default host of the current provider; empty for providers without one.
    Q_INVOKABLE QString defaultHost() const;
    Q_INVOKABLE void setDefaultBillingProviderSubject();
    // Downloads the record's public key and writes it to `fileName` (a path or a file URL).
    Q_INVOKABLE void downloadPublicKey(const QString &fileName);

    Q_INVOKABLE void authorizeApexRedirect();
    Q_INVOKABLE void login(const QString &url);
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();

    // Fills the record from one reply row; a new record takes its id.
    void parseData(const QVariantMap &record);
    // The body a save sends.
    QVariantMap saveBody() const;

Q_SIGNALS:
    void subjectChanged();
    void connectButtonEnabledChanged();
    void processingChanged();
    void apexUrlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;

    ComboBoxListModel *m_providerModel;
    ProviderSignIn *m_signIn;
    DB::ForeignKey m_companyId;
    uint m_provider = Empty;
    QString m_email;
    QString m_submittalFormEmail;
    QString m_subject;
    QString m_host;
    QString m_user;
    QString m_password;
    QString m_client;
    QString m_accessKey;
    bool m_sendOnlyApprovedOrdersFiles = false;
    bool m_mergeFiles = false;
    bool m_sendSubmittalForm = false;
    bool m_matchInvoicesByDriver = false;
    bool m_testEnv = false;
};
