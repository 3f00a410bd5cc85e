import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils

// The full address of a truck's or trailer's location, read-only: the whole
// text as a tool tip when it does not fit, and a double-click opens the
// location.
SearchTextField {
    id: root

    readonly property bool clipped: text !== "" && width - leftPadding - rightPadding + 2 < contentWidth
    readonly property string locationId: itemId

    Layout.fillWidth: true
    field: "fullAddress"
    isReadOnly: true
    readOnly: true
    table: "locations"

    ToolTip {
        objectName: "addressToolTip"
        text: root.text
        visible: root.clipped && root.hovered
    }
    TapHandler {
        // The window factory is the program's singleton.
        // qmllint disable
        onDoubleTapped: {
            if (root.locationId !== "" && root.locationId !== "0")
                WindowFactory.openEditView("locations", root.locationId);
        }
        // qmllint enable
    }
}
