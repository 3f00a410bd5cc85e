#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;
class HttpParams;
class ProviderSignIn;

// One account of a company of the tenant at an ELD provider
// ("eld-providers/<id>"): the provider, the key the service reaches it with,
// how the service matches the provider's documents, drivers and trucks to
// ours, and whether drivers and trucks are imported on their own. A Motive
// account is connected through the web sign-in; an ELD account also keeps
// the address and login of the provider's web portal, which the main
// window's ELD menu opens. Providers and matching choices travel as their
// key names; a key this client does not know reads as -1.
class EldProvidersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *matchDocumentByModel READ matchDocumentByModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *matchDriverByModel READ matchDriverByModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *matchTruckByModel READ matchTruckByModel CONSTANT)
    Q_PROPERTY(QString gpsTabHost READ gpsTabHost CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY dataChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY dataChanged)
    Q_PROPERTY(QString loginName READ loginName WRITE setLoginName NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(Provider provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(MatchDocumentBy matchDocumentBy READ matchDocumentBy WRITE setMatchDocumentBy NOTIFY dataChanged)
    Q_PROPERTY(MatchDriverBy matchDriverBy READ matchDriverBy WRITE setMatchDriverBy NOTIFY dataChanged)
    Q_PROPERTY(MatchTruckBy matchTruckBy READ matchTruckBy WRITE setMatchTruckBy NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool importTrucks READ importTrucks WRITE setImportTrucks NOTIFY dataChanged)
    Q_PROPERTY(bool importDrivers READ importDrivers WRITE setImportDrivers NOTIFY dataChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)

public:
    enum class Provider {
        None = 0,
        ELD = 1,
        Motive = 2,
        Samsara = 3,
        TrackEnsure = 4,
        AlfaELD = 5,
        SwiftELD = 6,
    };
    Q_ENUM(Provider)

    enum class MatchDocumentBy {
        LoadNumber = 0,
        OrderID = 1,
    };
    Q_ENUM(MatchDocumentBy)

    enum class MatchDriverBy {
        PhoneNumber = 0,
        DriverLicense = 1,
    };
    Q_ENUM(MatchDriverBy)

    enum class MatchTruckBy {
        UnitNumber = 0,
        PlateAndState = 1,
    };
    Q_ENUM(MatchTruckBy)

    explicit EldProvidersModel(QObject *parent = nullptr);

    // The provider's key name ("Samsara"), as lists show it; empty for None
    // and for values that name no provider.
    static QString getProviderName(EldProvidersModel::Provider provider);
    static QString getMatchDocumentByName(EldProvidersModel::MatchDocumentBy value);
    static QString getMatchDriverByName(EldProvidersModel::MatchDriverBy value);
    // "By Plate and State" for PlateAndState whatever the provider.
    static QString getMatchTruckByName(EldProvidersModel::MatchTruckBy value);

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    ComboBoxListModel *matchDocumentByModel() const { return m_matchDocumentByModel; }
    ComboBoxListModel *matchDriverByModel() const { return m_matchDriverByModel; }
    ComboBoxListModel *matchTruckByModel() const { return m_matchTruckByModel; }
    // The provider's own portal, sent for an ELD account saved without a host.
    QString gpsTabHost() const;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString apiKey() const { return m_apiKey; }
    void setApiKey(const QString &apiKey);
    QString host() const { return m_host; }
    void setHost(const QString &host);
    QString loginName() const { return m_loginName; }
    void setLoginName(const QString &loginName);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    Provider provider() const { return m_provider; }
    // A new provider renames the truck matching item (Samsara matches by
    // plate only) and emits providerChanged, not dataChanged.
    void setProvider(EldProvidersModel::Provider provider);
    MatchDocumentBy matchDocumentBy() const { return m_matchDocumentBy; }
    void setMatchDocumentBy(EldProvidersModel::MatchDocumentBy value);
    MatchDriverBy matchDriverBy() const { return m_matchDriverBy; }
    void setMatchDriverBy(EldProvidersModel::MatchDriverBy value);
    MatchTruckBy matchTruckBy() const { return m_matchTruckBy; }
    void setMatchTruckBy(EldProvidersModel::MatchTruckBy value);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool importTrucks() const { return m_importTrucks; }
    void setImportTrucks(bool importTrucks);
    bool importDrivers() const { return m_importDrivers; }
    void setImportDrivers(bool importDrivers);

    bool loggedIn() const;
    bool connectButtonEnabled() const;
    void setConnectButtonEnabled(bool enabled);
    bool processing() const;
    void setProcessing(bool processing);
    QObject *profile() const;
    // The record's Motive sign-in address; empty until a record is read.
    QString loginUrl() const;

    void changeMatchTruckModelText();
    // Fills the model from one reply row; a new record takes its id.
    void parseData(const QVariantMap &map);
    // The body a save sends.
    HttpParams saveBody() const;

    // Fetches the Motive sign-in page of this record: motiveUrlAuthorized
    // tells where to load it, or that it could not be had.
    Q_INVOKABLE void authorizeMotiveRedirect();
    // Ends the Motive sign-in with the address the sign-in view stopped at.
    Q_INVOKABLE void login(const QString &url);
    // Asks the service to drop the Motive connection.
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();

Q_SIGNALS:
    void providerChanged();
    void connectButtonEnabledChanged();
    void processingChanged();
    void motiveUrlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;
    template<typename T> void write(T &field, const T &value);

    ComboBoxListModel *m_providerModel;
    ComboBoxListModel *m_matchDocumentByModel;
    ComboBoxListModel *m_matchDriverByModel;
    ComboBoxListModel *m_matchTruckByModel;
    ProviderSignIn *m_signIn;
    QString m_name;
    QString m_apiKey;
    QString m_host;
    QString m_loginName;
    QString m_password;
    DB::ForeignKey m_companyId;
    Provider m_provider = Provider::None;
    MatchDocumentBy m_matchDocumentBy = MatchDocumentBy::LoadNumber;
    MatchDriverBy m_matchDriverBy = MatchDriverBy::PhoneNumber;
    MatchTruckBy m_matchTruckBy = MatchTruckBy::UnitNumber;
    bool m_active = true;
    bool m_importTrucks = true;
    bool m_importDrivers = true;
};
