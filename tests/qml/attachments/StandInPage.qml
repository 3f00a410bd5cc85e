import QtQuick

// Stands in for the record page around an attachment tab: the analytics
// name its reports go under, the record's edit model with its id, and the
// last pop-up size the tab reported.
Item {
    id: page

    property string analyticsName: "Truck"
    readonly property QtObject editModel: QtObject {
        property string itemId: page.recordId
        property bool viewEnabled: true
    }
    property var lastPopup: ({})
    property string recordId: ""
    property Item view: null

    function reportPopup(opened, newWidth, newHeight) {
        lastPopup = {
            "opened": opened,
            "width": newWidth,
            "height": newHeight
        };
    }

    anchors.fill: parent
}
