/*
 * Looks up the three map addresses through value(), with defaults written here rather than in
 * BuildConfig, and trims whichever text is chosen.
 */
#include "DeploymentSettings.h"

QString DeploymentSettings::mapTileHost()
{
    return value("FERROW_MAP_TILE_HOST", "https://tile.openstreetmap.org/").trimmed();
}

QString DeploymentSettings::mapRoutingHost()
{
    return value("FERROW_MAP_ROUTING_HOST", "https://router.project-osrm.org/route/v1/driving/").trimmed();
}

QString DeploymentSettings::mapGeocodingHost()
{
    return value("FERROW_MAP_GEOCODING_HOST", "https://nominatim.openstreetmap.org/").trimmed();
}
