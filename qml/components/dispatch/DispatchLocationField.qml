import QtQuick
import QtQuick.Layouts
import ferrow.components

// A start or end point of a dispatch: a location, the drop-and-hook places
// listed first.
SearchTextField {
    Layout.fillWidth: true
    field: "name"
    table: "locations"

    onTableModelChanged: setSort("dropAndHook", Qt.DescendingOrder)
}
