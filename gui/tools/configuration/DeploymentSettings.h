#pragma once

#include <QByteArray>
#include <QString>

// The values of an installation: the service host, the key material of the
// service's secret packets, and the hosts of crash reports, analytics, update
// feed, public web site, map services and the ELD portal. Each has a build default (CMake cache variable of
// the same name) and is overridden by the environment variable of that name
// when it is set. This is the only place that reads them; nothing logs the
// secret ones.
class DeploymentSettings
{
public:
    DeploymentSettings() = delete;

    static QString serviceHost();        // FERROW_SERVICE_HOST
    static QByteArray packetKeySeed();   // FERROW_PACKET_KEY_SEED, 32 bytes (64 hex digits)
    static QByteArray packetKeySuffix(); // FERROW_PACKET_KEY_SUFFIX, 5 bytes (10 hex digits)
    static QString crashReportHost();    // FERROW_CRASH_REPORT_HOST, empty: no upload
    static QString analyticsHost();      // FERROW_ANALYTICS_HOST, empty: nothing sent
    static QString updateFeed();         // FERROW_UPDATE_FEED, folder or URL; empty: no update
    static QString websiteHost();        // FERROW_WEBSITE_HOST
    static QString applicationId();      // FERROW_APPLICATION_ID, the package name of updates
    // FERROW_MAP_SERVICES_HOST: routing, geocoding and reports of the map
    // providers; empty (the build default) means the service host.
    static QString mapServicesHost();
    // FERROW_ELD_PORTAL_HOST: the ELD provider's portal, without a trailing "/".
    static QString eldPortalHost();
    // FERROW_QUICKBOOKS_HOST and FERROW_QUICKBOOKS_SANDBOX_HOST: the base
    // addresses of QuickBooks Online's production and sandbox API; empty (the
    // build default) means the service host followed by "/qbo" or
    // "/qbo-sandbox".
    static QString quickBooksHost();
    static QString quickBooksSandboxHost();
    // The services behind the map of a single place (DeploymentSettingsMaps.cpp):
    // FERROW_MAP_TILE_HOST, FERROW_MAP_ROUTING_HOST and FERROW_MAP_GEOCODING_HOST.
    // The map draws outlines offline, so none of them is reached.
    static QString mapTileHost();
    static QString mapRoutingHost();
    static QString mapGeocodingHost();

private:
    static QString value(const char *name, const char *buildDefault);
    static QByteArray hexBytes(const char *name, const char *buildDefault, int size);
};
