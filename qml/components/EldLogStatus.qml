import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.models
import ferrow.utils

// One line of a truck's ELD log: the hours-of-service clocks and status,
// the location, the provider's error and a "View" button that opens the
// provider's portal at the truck.
RowLayout {
    id: root

    // The truck's log; without one the row shows nothing.
    property EldLog eldLog: null
    readonly property real parentWidth: parent ? parent.width : 0
    readonly property bool showHOS: eldLog !== null && eldLog.hasHOS
    readonly property bool showLocation: eldLog !== null && eldLog.hasLocation && (visibleLocation ? locationText.implicitWidth + 350 < parentWidth : parentWidth > 950)
    property bool visibleButtonView: false
    property bool visibleLocation: false

    // A row of a log without hours or location is empty: it takes no
    // height from a column that it stands in (a layout fills by default).
    Layout.fillHeight: false
    spacing: 5
    visible: eldLog !== null

    Caption {
        text: qsTr("B:")
        visible: root.showHOS
    }
    Value {
        objectName: "breakTime"
        text: root.eldLog ? root.eldLog.breakTime : ""
        visible: root.showHOS
    }
    Caption {
        text: qsTr("D:")
        visible: root.showHOS
    }
    Value {
        objectName: "driveTime"
        text: root.eldLog ? root.eldLog.driveTime : ""
        visible: root.showHOS
    }
    Caption {
        text: qsTr("S:")
        visible: root.showHOS
    }
    Value {
        objectName: "shiftTime"
        text: root.eldLog ? root.eldLog.shiftTime : ""
        visible: root.showHOS
    }
    Caption {
        text: qsTr("C:")
        visible: root.showHOS
    }
    Value {
        objectName: "cycleTime"
        text: root.eldLog ? root.eldLog.cycleTime : ""
        visible: root.showHOS
    }
    Caption {
        text: qsTr("St:")
        visible: root.showHOS
    }
    Value {
        objectName: "status"
        text: root.eldLog ? root.eldLog.status : ""
        visible: root.showHOS
    }
    Caption {
        text: qsTr("Location:")
        visible: root.showLocation
    }
    Value {
        id: locationText
        objectName: "location"
        text: root.eldLog ? root.eldLog.location : ""
        visible: root.showLocation
    }
    Image {
        Layout.preferredHeight: 40
        Layout.preferredWidth: 40
        T.ToolTip.text: root.eldLog ? root.eldLog.error : ""
        T.ToolTip.timeout: 2000
        T.ToolTip.visible: errorArea.containsMouse || errorArea.pressed
        objectName: "errorMarker"
        source: "qrc:/images/info_hover.png"
        visible: root.eldLog !== null && root.eldLog.error !== ""

        MouseArea {
            id: errorArea
            anchors.fill: parent
            hoverEnabled: true
        }
    }
    Button {
        objectName: "viewButton"
        text: qsTr("View")
        visible: root.visibleButtonView && root.eldLog !== null && root.eldLog.unitId !== "" && root.parentWidth > 1000

        onClicked: root.eldLog.retrieveLoginInfo()

        // Why the portal did not open, under the button.
        T.ToolTip {
            id: portalFailure
            objectName: "portalFailure"
            timeout: 8000
        }
    }
    Connections {
        function onLoginInfoReceived(title, host, login, password) {
            // The window factory is a singleton of ferrow.utils that the
            // program registers by its document, out of qmllint's sight.
            // qmllint disable unqualified
            const factory = WindowFactory;
            // qmllint enable unqualified
            const window = factory.createWindow("GPSTabPage", {
                    "title": "ELD" + title,
                    "login": login,
                    "password": password,
                    "host": host,
                    "unitId": root.eldLog.unitId
                });
            factory.showWindow(window);
        }
        function onLoginInfoFailed(message) {
            portalFailure.text = message;
            portalFailure.open();
        }

        target: root.eldLog
    }

    component Caption: Text {
        font.bold: true
        font.pixelSize: 12
    }
    component Value: Text {
        font.pixelSize: 12
    }
}
