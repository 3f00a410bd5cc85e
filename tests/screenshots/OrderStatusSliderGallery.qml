import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ferrow.components

// The order status selector in its four states: a working status on the
// slider, Void, Quote, and the hold filter (the slider off).
ApplicationWindow {
    height: 360
    title: "Order status"
    visible: true
    width: 900

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Repeater {
            model: [{
                    "title": "In Progress",
                    "status": 2,
                    "hold": false
                }, {
                    "title": "Void",
                    "status": 6,
                    "hold": false
                }, {
                    "title": "Quote",
                    "status": 7,
                    "hold": false
                }, {
                    "title": "Hold",
                    "status": 0,
                    "hold": true
                }]

            RowLayout {
                required property var modelData

                spacing: 16

                Label {
                    Layout.preferredWidth: 90
                    text: parent.modelData.title
                }
                OrderStatusSlider {
                    id: slider

                    // The hold choice as a click on it sets it.
                    function child(item, name) {
                        for (let i = 0; i < item.children.length; ++i) {
                            const found = item.children[i].objectName === name ? item.children[i] : child(item.children[i], name);
                            if (found)
                                return found;
                        }
                        return null;
                    }

                    Layout.fillWidth: true

                    Component.onCompleted: {
                        setStatus(parent.modelData.status);
                        if (parent.modelData.hold)
                            child(slider, "holdButton").toggle();
                    }
                }
            }
        }
    }
}
