import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import "RichText.js" as RichText

// The driver's own fields in two columns (profile, settlements and groups
// on the left; status, photo, employment and safety on the right), the
// notes, the hours of service of the driver's truck and a line naming the
// driver's truck, trailer and coordinator.
ColumnLayout {
    id: root

    readonly property alias coordinatorDialog: profile.coordinatorDialog
    readonly property alias deactivateRecurringChargesDialog: status.deactivateRecurringChargesDialog
    readonly property alias eFirstName: profile.firstNameField
    readonly property alias eLastName: profile.lastNameField
    required property var editModel
    readonly property alias eldLogView: eldLogView
    readonly property alias employment: employment
    readonly property alias groups: groups
    readonly property alias idField: idField
    readonly property alias lPayValue: settlements.payValueLabel
    readonly property alias photo: photo
    readonly property alias profile: profile
    readonly property alias safety: safety
    readonly property alias settlements: settlements
    readonly property alias status: status


    spacing: 10

    RowLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Label {
                    text: qsTr("ID")
                }
                TextField {
                    id: idField
                    Layout.fillWidth: true
                    bindingProperty: "itemId"
                    bindingTarget: root.editModel
                    isReadOnly: !root.editModel.isNew
                    objectName: "idField"
                    readOnly: !root.editModel.isNew

                    validator: IntValidator {
                        bottom: 1
                    }
                }
            }
            DriverProfileBox {
                id: profile
                editModel: root.editModel
            }
            DriverSettlementsBox {
                id: settlements
                editModel: root.editModel
            }
            DriverGroupsBox {
                id: groups
                editModel: root.editModel
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true

                DriverStatusColumn {
                    id: status
                    editModel: root.editModel
                    rowHeight: profile.firstNameField.height

                    onActiveChanged: active => settlements.activeChanged(active)
                }
                Item {
                    Layout.fillWidth: true
                }
                DriverPhotoColumn {
                    id: photo
                    editModel: root.editModel
                }
            }
            DriverEmploymentBox {
                id: employment
                editModel: root.editModel
            }
            DriverSafetyBox {
                id: safety
                editModel: root.editModel
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            Layout.alignment: Qt.AlignTop
            text: qsTr("Notes")
        }
        TextArea {
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "comments"
            bindingTarget: root.editModel
            maximumLength: 1000
            objectName: "notesField"
        }
    }
    Item {
        Layout.fillHeight: true
    }
    EldLogStatus {
        id: eldLogView
        Layout.fillWidth: true
        eldLog: root.editModel.eldLogModel ? (root.editModel.eldLogModel as EldLogModel).eldLog : null
        objectName: "eldLogView"
        visible: eldLog !== null
        visibleLocation: true
    }
    RowLayout {
        Layout.fillWidth: true
        objectName: "bottomRow"
        spacing: 10
        visible: root.editModel.truck !== "" || root.editModel.trailer !== "" || root.editModel.firstName !== ""

        Label {
            objectName: "truckLabel"
            text: "<b>" + qsTr("Truck: ") + "</b>" + RichText.escaped(root.editModel.truck)
            textFormat: Text.RichText
            visible: root.editModel.truck !== ""
        }
        Label {
            objectName: "trailerLabel"
            text: "<b>" + qsTr("Trailer: ") + "</b>" + RichText.escaped(root.editModel.trailer)
            textFormat: Text.RichText
            visible: root.editModel.trailer !== ""
        }
        Label {
            objectName: "coordinatorLabel"
            text: "<b>" + qsTr("Coordinator: ") + "</b>" + RichText.escaped(root.editModel.coordinator)
            textFormat: Text.RichText
            visible: root.editModel.coordinator !== ""
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
