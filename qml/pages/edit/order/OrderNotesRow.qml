import QtQuick
import QtQuick.Layouts
import ferrow.components

// The order's internal dispatch notes and the external notes that go to
// the driver, the bill of lading and the rate confirmation.
RowLayout {
    id: root

    required property var editModel

    spacing: 20

    ColumnLayout {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 50
        visible: root.editModel.fieldsModel.isVisible("DispatchNotes")

        Label {
            text: qsTr("Dispatch Notes") + (dispatchNotes.mandatory ? "*" : "")
            toolTipText: qsTr("Order's Dispatch Notes only visible internally for system users")
        }
        TextArea {
            id: dispatchNotes
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            bindingProperty: "dispatchNotes"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("DispatchNotes")
            maximumLength: 3000
            objectName: "dispatchNotesField"
            wrapMode: Text.WordWrap
        }
    }
    ColumnLayout {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 50
        visible: root.editModel.fieldsModel.isVisible("ExternalNotes")

        Label {
            text: qsTr("External Notes") + (externalNotes.mandatory ? "*" : "")
            toolTipText: qsTr("Notes used for sending to Driver via message template, in \"Delivery Comments\" section on the generated Bill of Lading, and \"Notes\" section on the generated Rate Confirmation")
        }
        TextArea {
            id: externalNotes
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            bindingProperty: "driverNotes"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("ExternalNotes")
            maximumLength: 3000
            objectName: "externalNotesField"
            wrapMode: Text.WordWrap
        }
    }
}
