import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.enums
import ferrow.validators

// The assets dispatch gave the order (driver, co-driver, truck, trailer)
// and where and when the truck starts; takes no room while none is set.
T.GroupBox {
    id: root

    required property var editModel
    required property var general
    readonly property string startPointText: startPoint.text
    readonly property bool assigned: editModel.status === Order.Assigned
    readonly property string startPointDateText: startPointDate.text
    readonly property bool startPointShown: general.isSet(editModel.truckId) && !general.isSet(editModel.generalOrderId)

    Layout.fillWidth: true
    implicitHeight: visible ? implicitContentHeight + topPadding + bottomPadding : 0
    title: qsTr("Driver and Equipment")
    visible: general.isSet(editModel.driverId) || general.isSet(editModel.coDriverId) || general.isSet(editModel.truckId) || general.isSet(editModel.trailerId)

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Driver")
            toolTipText: qsTr("The Driver that is currently assigned to the Order")
            visible: driver.visible
        }
        SearchTextField {
            id: driver
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: root.editModel
            field: "driverFullName"
            isReadOnly: true
            objectName: "driverField"
            readOnly: true
            table: "drivers"
            visible: root.general.isSet(root.editModel.driverId)

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("drivers", root.editModel.driverId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Co-driver")
            visible: coDriver.visible
        }
        SearchTextField {
            id: coDriver
            Layout.fillWidth: true
            bindingProperty: "coDriverId"
            bindingTarget: root.editModel
            field: "driverFullName"
            isReadOnly: true
            objectName: "coDriverField"
            readOnly: true
            table: "drivers"
            visible: root.general.isSet(root.editModel.coDriverId)

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("drivers", root.editModel.coDriverId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Truck")
            toolTipText: qsTr("The Truck that is currently assigned to the Order")
            visible: truck.visible
        }
        SearchTextField {
            id: truck
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: root.editModel
            field: "unitNumber"
            isReadOnly: true
            objectName: "truckField"
            readOnly: true
            table: "trucks"
            visible: root.general.isSet(root.editModel.truckId)

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("trucks", root.editModel.truckId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Trailer")
            toolTipText: qsTr("The Trailer that is currently assigned to the Order")
            visible: trailer.visible
        }
        SearchTextField {
            id: trailer
            Layout.fillWidth: true
            bindingProperty: "trailerId"
            bindingTarget: root.editModel
            field: "unitNumber"
            isReadOnly: true
            objectName: "trailerField"
            readOnly: true
            table: "trailers"
            visible: root.general.isSet(root.editModel.trailerId)

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("trailers", root.editModel.trailerId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Start Point*")
            visible: root.startPointShown
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.startPointShown

            SearchTextField {
                id: startPoint
                Layout.fillWidth: true
                bindingProperty: "startPointLocationId"
                bindingTarget: root.editModel
                enabled: root.assigned
                field: "name"
                mandatory: true
                objectName: "startPointField"
                table: "locations"
            }
            ButtonWithToolTip {
                buttonEnabled: root.assigned
                iconName: "refresh"
                objectName: "startPointRefresh"
                toolTipText: qsTr("Change to current Truck`s location and date")

                onButtonClicked: root.editModel.resetStartPoint()
            }
        }
        Label {
            text: qsTr("Start Point Date*")
            visible: root.startPointShown
        }
        DateField {
            id: startPointDate
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "startPointDate"
            bindingTarget: root.editModel
            enabled: root.assigned
            mandatory: true
            objectName: "startPointDateField"
            type: DateTimeValidator.DateTime
            visible: root.startPointShown
        }
    }
}
