#pragma once

#include "Configuration.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QVariant>

class QQmlEngine;
class QJSEngine;
class ServerConfiguration;

// The process-wide configuration service (QML singleton "Config"): settings
// by ConfigurationName and company id, kept in the settings store, plus the
// values the service sends for the running session, plus the application-wide
// signals the QML shell listens to.
class ConfigurationManager : public QObject, public Configuration
{
    Q_OBJECT

public:
    // The stored key of every name is the enumerator's own name.
    enum ConfigurationName {
        ServerHost = 0,
        LastLogin = 1,
        Profile = 2,
        DateTimeFormat = 3,
        DateFormat = 4,
        TimeZone = 5,
        MapProvider = 6,
        MapKey = 7,
        MapRoutingType = 8,
        MapHighwayOnly = 9,
        MapAvoidHighways = 10,
        MapAvoidTolls = 11,
        MapCloseBorders = 12,
        CustomerParseEnable = 13,
        SmsEnabled = 14,
        EmailEnabled = 15,
        ServerVersion = 16,
        CompanyName = 17,
        CompanyID = 18,
        OrderRateConfirmationRequired = 19,
        OrderBolPodRequired = 20,
        OrderSealNumberRequired = 21,
        TrailerNotRequired = 22,
        DriverNotRequired = 23,
        OrderPlanningTruckLocateHide = 24,
        OrderPlanningWeekType = 25,
        WexEnabled = 26,
        EldEnabled = 27,
        TwilioAccountPhone = 28,
        TwilioAccountSID = 29,
        TwilioAccountToken = 30,
        RCCompanyName = 31,
        RCCompanyAddress = 32,
        RCCity = 33,
        RCState = 34,
        RCZip = 35,
        RCPhoneNumber = 36,
        RCFaxNumber = 37,
        RCEmail = 38,
        RCInstructions = 39,
        RCAgreement = 40,
        TemplateOrderPickup = 41,
        TemplateDriverSettlement = 42,
        ShopMargin = 43,
        ShopTaxRate = 44,
        BarcodePaperHeight = 45,
        BarcodePaperWidth = 46,
        BarcodePrinter = 47,
        OrderTargetCostPercent = 48,
        SettlementsHideYearToDateGross = 49,
        SettlementsHideYearToDateNet = 50,
        SettlementsHideCutoffDate = 51,
        FourkitesEnabled = 52,
        MacropointEnabled = 53,
        LoginEnabled = 54,
        TrailerDropLimitation = 55,
        CameraName = 56,
        CameraResolution = 57,
        AccountingHideSubmitted = 58,
        AccountingHideHold = 59,
        OrderAutoPopulateInvoice = 60,
        OrderTimeLocationContinuity = 61,
        UseWireCodes = 62,
        UseChargesCodes = 63,
        ShopMultipointInspectionRequired = 64,
        HideShop = 76,
        ActiveWidgets = 77,
        ActiveEldProviders = 78,
        DefaultSmtpEmailFrom = 79,
        TenantName = 80,
        BillingProvider = 81,
        BillingProviderFactoringSubject = 82,
        BillingProviderFactoringMergeFiles = 83,
        BillingProviderFactoringSendSubmittalFrom = 84,
        BillingProviderWexCapitalDefaultHost = 85,
        BillingProviderTriumphDefaultHost = 86,
        BillingProviderWinFactorDefaultHost = 87,
        BillingProviderRTSDefaultHost = 88,
        BillingProviderCompassDefaultHost = 89,
        BillingProviderOTRDefaultHost = 90,
        BillingProviderLovesDefaultEmailTo = 91,
        InvoiceNoticeForFactoring = 98,
        SendOnlyApprovedOrdersFiles = 99,
        SettlementsIncludeDelivered = 100,
        SettlementsIncludeHold = 101,
        SettlementsHideGrossPay = 102,
        SettlementsHideGrossPayAll = 103,
        SettlementsHighlightUnbilledOrders = 104,
        SettlementsCadvForDrivers = 105,
        SettlementsNotIncludeFuelFees = 106,
        SettlementsFuelWithoutDiscount = 107,
        SettlementsShowArpm = 108,
        SettlementsShowLoadedTrailer = 109,
        SettlementsHideDistance = 110,
        SettlementsHideLoadNumber = 111,
        SettlementsShowEmptyTrailer = 112,
        SettlementsShowOrderId = 113,
        SettlementsLocWithoutAddr = 114,
        SettlementsHideEmptyMove = 115,
        SettlementsHideTractor = 116,
        SettlementsHideRate = 117,
        SettlementsShowDriverName = 118,
        SettlementsShowFuelDiscount = 119,
        DirectBillingProviderSubject = 120,
        DirectSendOnlyApprovedOrdersFiles = 121,
        DirectMergeFiles = 122,
        InvoiceCompanyNotice = 123,
        InvoiceUseDeviveryDate = 124,
        ShopTaxCode = 125,
        ShopPartsIncomeAccount = 126,
        ShopPartsExpenseAccount = 127,
        ShopPartsAssetAccount = 128,
        ShopServicesIncomeAccount = 129,
        BolMailingAddress = 130,
        BolMailingCity = 131,
        BolMailingState = 132,
        BolMailingZip = 133,
        BolPhoneNumber = 134,
        BolFaxNumber = 135,
        BolEmail = 136,
        SettlementsExpressCodeComments = 137,
        EdiTendersEnabled = 138,
        UppercaseFields = 139,
        RateConfParserEnabled = 140,
        GoogleAnalytics4MeasurementId = 141,
        GoogleAnalytics4ApiSecret = 142,
        OrderLocationAddressRequired = 143,
        SmartReportEnabled = 144,
        InvoiceDirectNotice = 145,
        InvoiceNoticeForDirect = 146,
        SmartRCProvider = 147,    };
    Q_ENUM(ConfigurationName)

    static ConfigurationManager *getInstance();
    static ConfigurationManager *qmlInstance(QQmlEngine *, QJSEngine *);

    ~ConfigurationManager() override;

    // Reading: callable from any thread.
    Q_INVOKABLE QVariant getValue(ConfigurationName name, unsigned companyId = 0) const;
    QString getStringValue(ConfigurationName name, unsigned companyId = 0) const;
    QVariant getTemporaryValue(const ConfigurationName &name, unsigned companyId = 0) const;
    Q_INVOKABLE QVariant getLocalValue(const QString &name) const;
    bool hasConfig(const QString &name, unsigned companyId) const;
    QString getDBConfigName(ConfigurationName name) const;

    // Writing: GUI thread.
    Q_INVOKABLE void setValue(ConfigurationName name, const QVariant &value, unsigned companyId = 0,
                              bool withoutSave = false);
    Q_INVOKABLE void setLocalValue(const QString &name, const QVariant &value, bool withoutSave = false);
    void setGlobalValue(ConfigurationName name, const QVariant &value, unsigned companyId = 0);
    void setTemporaryValue(ConfigurationName name, const QVariant &value, unsigned companyId = 0);

    // Profiles and defaults.
    void setProfile(const QString &name);
    QString getProfile() const;
    QStringList getProfiles() const;
    void removeProfile(const QString &name);
    void setDefaultConfiguration();
    void setDefaultGlobalConfiguration();
    QString getDefaultProfile() const { return defaultProfile; }

    Q_INVOKABLE QString getTermsAndConditionsUrl() const;
    Q_INVOKABLE QString getPrivacyPolicyUrl() const;

    bool isServerSessionOpen() const { return serverSessionOpen; }
    void setServerSessionOpen(bool open) { serverSessionOpen = open; }

    // The service's configuration. At sign-in, once the tokens are in place:
    // the date formats, the map settings (requested; their answer overrides
    // the list), the configuration list of the sign-in reply and the field
    // and tab settings of edit forms.
    void readConfiguration(const QJsonArray &config);
    void readMapsServiceConfig();
    // Applies a configuration list: {"name", "value", "companyId"} objects.
    void parseConfig(const QJsonArray &config);

    // Closes the session on the service (only while it holds one, without
    // waiting for the answer) and emits loggedOut() a second later, or at
    // once when no session is open. The shell quits on loggedOut().
    Q_INVOKABLE void logout();

public Q_SLOTS:
    // The configuration events of the service's event stream (1000 to 1006).
    void handleEvents(int action, const QVariantMap &data);

Q_SIGNALS:
    void loggedOut();
    void serverLogout(const QString &message);
    void configChanged(ConfigurationManager::ConfigurationName name, const QVariant &value,
                       unsigned companyId = 0);
    void showNotification(const QString &title, const QString &body);
    void countNotificationsChanged(unsigned count);
    void serverConfigReloaded();

protected:
    ConfigurationManager();

private:
    void connectEventStream();

    QString defaultProfile;
    QHash<ConfigurationName, QString> dbNames;
    QString currentProfile;
    bool serverSessionOpen = false;
    ServerConfiguration *server = nullptr;
};
