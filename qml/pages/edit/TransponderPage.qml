import QtQuick
import QtQuick.Layouts
import ferrow.components
import qml

// One toll transponder: its number, provider, driver and truck.
EditPage {
    id: page

    readonly property alias activeBox: activeBox
    readonly property alias driverField: driverField
    readonly property alias idField: idField
    readonly property alias numberField: numberField
    readonly property alias providerBox: providerBox
    readonly property alias truckField: truckField

    analyticsName: "Transponder"

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("ID")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            TextField {
                id: idField
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "idField"
                readOnly: true
                text: page.editModel.itemId
            }
            CheckBox {
                id: activeBox
                bindingProperty: "active"
                bindingTarget: page.editModel
                objectName: "activeBox"
                text: qsTr("Active")
            }
        }
        Label {
            text: qsTr("Transponder #*")
        }
        TextField {
            id: numberField
            Layout.fillWidth: true
            bindingProperty: "transponderNumber"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 16
            noUpper: false
            objectName: "numberField"

            validator: RegularExpressionValidator {
                regularExpression: /[\dA-Za-z\.-]*/
            }
        }
        Label {
            text: qsTr("Driver")
        }
        SearchTextField {
            id: driverField
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: page.editModel
            field: "driverFullName"
            objectName: "driverField"
            table: "drivers"
        }
        Label {
            text: qsTr("Truck")
        }
        SearchTextField {
            id: truckField
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: page.editModel
            field: "unitNumber"
            objectName: "truckField"
            table: "trucks"
        }
        Label {
            text: qsTr("Provider")
        }
        ComboBox {
            id: providerBox
            Layout.fillWidth: true
            bindingProperty: "provider"
            bindingTarget: page.editModel
            model: page.editModel.providerModel
            objectName: "providerBox"
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
}
