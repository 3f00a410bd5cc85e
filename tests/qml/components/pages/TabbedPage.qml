import QtQuick
import ferrow.components

// A record page with an open tab, holding a control.
Page {
    property alias control: control
    property string tabAnalyticsName: "Stops"

    analyticsName: "Order"

    Item {
        id: control
        Item {
            objectName: "inner"
        }
    }
}
