#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;
class ProviderSignIn;

// One account of the company at a load board ("load-board-providers/<id>"):
// C.H. Robinson, Coyote Logistics, DAT, Truckstop or Uber Freight, with the
// credentials that board needs, the invoicing company and, for most boards,
// the customer its loads are billed to. The service searches and books
// through these accounts; the client only keeps them. An Uber Freight
// account signs in either with client credentials or through the web
// sign-in (OAuth); the login type is not stored but read from the record:
// a connected account or one without credentials is OAuth. Providers
// travel as the key names of Provider.
class LoadBoardProviderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *uberFreightLoginTypeModel READ uberFreightLoginTypeModel CONSTANT)
    Q_PROPERTY(Provider provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(UberFreightLoginType uberFreightLoginType READ uberFreightLoginType WRITE
            setUberFreightLoginType NOTIFY uberFreightLoginTypeChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId NOTIFY dataChanged)
    Q_PROPERTY(QString clientSecret READ clientSecret WRITE setClientSecret NOTIFY dataChanged)
    Q_PROPERTY(QString carrierCode READ carrierCode WRITE setCarrierCode NOTIFY dataChanged)
    Q_PROPERTY(QString billToCustomerId READ billToCustomerId WRITE setBillToCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString integrationId READ integrationId WRITE setIntegrationId NOTIFY dataChanged)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged FINAL)

public:
    enum class Provider {
        None = 0,
        Coyote = 1,
        CHRobinson = 2,
        UberFreight = 3,
        DAT = 4,
        TruckStop = 5,
    };
    Q_ENUM(Provider)

    enum class UberFreightLoginType {
        ClientCredentials = 0,
        OAuth = 1,
    };
    Q_ENUM(UberFreightLoginType)

    explicit LoadBoardProviderModel(QObject *parent = nullptr);

    // The provider named by its key; -1 for a text that is no key.
    static int providerFromKey(const QString &key);
    // " " for None, "Coyote Logistics", ...; empty for unknown values.
    static QString getProviderName(LoadBoardProviderModel::Provider provider);
    static QString getLoginTypeName(LoadBoardProviderModel::UberFreightLoginType type);

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    ComboBoxListModel *uberFreightLoginTypeModel() const { return m_loginTypeModel; }
    Provider provider() const { return m_provider; }
    void setProvider(Provider provider);
    UberFreightLoginType uberFreightLoginType() const { return m_loginType; }
    // A new login type empties the client credentials.
    void setUberFreightLoginType(UberFreightLoginType type);
    bool active() const { return m_active; }
    void setActive(bool active);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString clientId() const { return m_clientId; }
    void setClientId(const QString &id);
    QString clientSecret() const { return m_clientSecret; }
    void setClientSecret(const QString &secret);
    QString carrierCode() const { return m_carrierCode; }
    void setCarrierCode(const QString &code);
    QString billToCustomerId() const { return m_billToCustomerId.toString(); }
    void setBillToCustomerId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString integrationId() const { return m_integrationId; }
    void setIntegrationId(const QString &id);
    QObject *profile() const;
    bool loggedIn() const;
    bool connectButtonEnabled() const;
    void setConnectButtonEnabled(bool enabled);
    bool processing() const;
    void setProcessing(bool processing);
    QString loginUrl() const;

    Q_INVOKABLE void authorizeUberFreightRedirect();
    Q_INVOKABLE void login(const QString &url);
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();

    // Fills the model from one reply row; a new record takes its id.
    void parseData(const QVariantMap &record);
    // The body a save sends.
    HttpParams saveBody() const;

Q_SIGNALS:
    void processingChanged();
    void connectButtonEnabledChanged();
    void uberFreightLoginTypeChanged();
    void uberFreightUrlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;

    ComboBoxListModel *m_providerModel;
    ComboBoxListModel *m_loginTypeModel;
    ProviderSignIn *m_signIn;
    Provider m_provider = Provider::None;
    UberFreightLoginType m_loginType = UberFreightLoginType::OAuth;
    bool m_active = true;
    QString m_name;
    QString m_clientId;
    QString m_clientSecret;
    QString m_carrierCode;
    DB::ForeignKey m_billToCustomerId;
    DB::ForeignKey m_companyId;
    QString m_integrationId;
};
