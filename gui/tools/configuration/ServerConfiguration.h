#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

class ConfigurationManager;
class HttpResult;

// The configuration that the service holds, for ConfigurationManager, which
// owns one: the configuration list and the map settings at sign-in, the
// configuration events of the event stream while the user works, and the
// closing of the session on the service when the program quits. Every value
// it sets is a session value, so none of it reaches the settings file.
class ServerConfiguration : public QObject
{
    Q_OBJECT

public:
    // Nominal delay between the sign-out request and loggedOut().
    static constexpr int logoutDelayMs = 1000;

    // The service's numbers of the providers whose events change a session
    // value: those of ServiceProviderModel::ServiceType and of
    // FactoringProvidersModel's providers, which check that they agree.
    enum ProviderNumber {
        MapsService = 2,
        FourkitesService = 7,
        MacropointService = 9,
        WexCapitalFactoring = 14,
    };
    // The map routing kinds by their key texts, as
    // ServiceProviderModel::RoutingType numbers them.
    enum MapRoutingType {
        Practical = 0,
        Shortest = 1,
        Fastest = 2,
    };
    Q_ENUM(MapRoutingType)

    explicit ServerConfiguration(ConfigurationManager &config);

    // Called after every configuration list is read: the program hands in
    // the reading of the edit fields and tabs the list names, which are
    // models' business (gui/ProgramParts.cpp).
    static void setAfterRead(void (*afterRead)());

    void readConfiguration(const QJsonArray &config);
    void readMapsServiceConfig();
    void parseConfig(const QJsonArray &config);
    void handleEvents(int action, const QVariantMap &data);
    void logout();

private:
    void handleMapsResult(const HttpResult &result);
    void handleServiceProviderChanged(const QVariantMap &data);
    void handleBillingProviderChanged(const QVariantMap &data);
    void setMapKey(const QVariant &password);
    void setMapRoutingType(const QVariant &key);

    ConfigurationManager &config;
};
