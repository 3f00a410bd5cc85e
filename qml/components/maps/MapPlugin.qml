import QtQml
import ferrow.utils

// The settings of the map service behind Map: the provider, its locales and
// its four parameters. The map draws outlines offline, so no parameter
// reaches a host; they are kept for a tile map of the same settings.
QtObject {
    readonly property var locales: ["en_US"]
    readonly property string name: "osm"
    readonly property var parameters: ({
            "osm.useragent": Qt.application.name,
            "osm.mapping.custom.host": MapPluginSettings.tileHost,
            "osm.routing.host": MapPluginSettings.routingHost,
            "osm.geocoding.host": MapPluginSettings.geocodingHost
        })
}
