import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models

// One warehouse of the shop: its name, the system user it is assigned to,
// the margin of its parts and the warehouse location it stands at, whose
// full address shows below it.
EditPage {
    id: page

    readonly property alias addressArea: addressArea
    readonly property alias assigneeField: assigneeField
    readonly property alias locationField: locationField
    readonly property alias marginField: marginField
    readonly property alias nameField: nameField

    analyticsName: "Warehouse"
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 580

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: page.editModel.itemId
        }
        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "nameField"
        }
        Label {
            text: qsTr("Assignee*")
        }
        SearchTextField {
            id: assigneeField
            Layout.fillWidth: true
            bindingProperty: "user"
            bindingTarget: page.editModel
            field: "name"
            mandatory: true
            objectName: "assigneeField"
            table: "users"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        Label {
            text: qsTr("Margin (%)")
        }
        PercentField {
            id: marginField
            Layout.fillWidth: true
            bindingProperty: "margin"
            bindingTarget: page.editModel
            objectName: "marginField"
        }
        Label {
            text: qsTr("Location*")
        }
        SearchTextField {
            id: locationField
            Layout.fillWidth: true
            bindingProperty: "location"
            bindingTarget: page.editModel
            extraFields: ["fullAddress"]
            field: "name"
            mandatory: true
            objectName: "locationField"
            table: "locations"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "warehouse"
                    value: 1
                }
            }

            onFieldValuesChanged: {
                const address = locationField.helper.fieldValue("fullAddress");
                page.editModel.updateLocationAddress(locationField.itemId, address === undefined || address === null ? "" : String(address));
            }
            onItemIdChanged: {
                if (itemId === "" || itemId === "0")
                    page.editModel.updateLocationAddress("", "");
            }
        }
        Label {
        }
        TextArea {
            id: addressArea
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "addressArea"
            readOnly: true
            text: page.editModel.fullAddress
        }
    }
}
