import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The start or end point of a dispatch row. The location has a line of its
// own across the row (with the refresh button of a start point at its end),
// so that a location's name reads whole in the narrow column of the stops;
// its date sits on the line below, in the column of the row's actual dates.
ColumnLayout {
    id: root

    // The row whose editors these are, for the page's edit tracking.
    property var bindingTarget: null
    property alias date: eDate.date
    property alias dateField: eDate
    // Whether the point's date is shown (and then mandatory).
    property bool dateShown: false
    // The width of the row's date columns.
    property real dateWidth: 150
    property alias label: pointLabel.text
    property alias locationField: eLocation
    property alias point: eLocation.itemId
    property alias refreshButton: refresh
    // Whether the refresh button of a start point is shown.
    property bool refreshShown: false

    // The dispatcher asks for the truck's current location and date.
    signal refreshClicked

    spacing: 5

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            id: pointLabel
            Layout.preferredWidth: 80
            objectName: "pointLabel"
        }
        DispatchLocationField {
            id: eLocation
            bindingTarget: root.bindingTarget
        }
        ButtonWithToolTip {
            id: refresh
            buttonEnabled: !eLocation.readOnly
            iconName: "refresh"
            objectName: "startPointRefresh"
            toolTipText: qsTr("Change to current Truck`s location and date")
            visible: root.refreshShown

            onButtonClicked: root.refreshClicked()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        visible: root.dateShown

        Item {
            Layout.preferredWidth: pointLabel.Layout.preferredWidth
        }
        DateField {
            id: eDate
            Layout.minimumWidth: root.dateWidth
            Layout.preferredWidth: root.dateWidth
            autoFillYear: true
            bindingTarget: root.bindingTarget
            enabled: eLocation.enabled
            mandatory: visible
            readOnly: eLocation.readOnly
            type: DateTimeValidator.DateTime
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
