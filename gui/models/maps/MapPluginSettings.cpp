/*
 * Forwards the tile, routing and geocoding hosts from DeploymentSettings; this class keeps no
 * copy, so each call asks again.
 */
#include "MapPluginSettings.h"

#include "tools/configuration/DeploymentSettings.h"

QString MapPluginSettings::tileHost()
{
    return DeploymentSettings::mapTileHost();
}

QString MapPluginSettings::routingHost()
{
    return DeploymentSettings::mapRoutingHost();
}

QString MapPluginSettings::geocodingHost()
{
    return DeploymentSettings::mapGeocodingHost();
}

#include "moc_MapPluginSettings.cpp"
