import QtQuick
import QtQuick.Layouts
import ferrow.components

// One fuel card of the company: its number or its RFID tag (one of the
// two, in capitals), the driver and the truck it is on and its provider.
// While both identifiers are empty both are asked for; once one holds
// text the other is locked.
EditPage {
    id: page

    readonly property alias activeBox: cbActive
    readonly property alias cardNumberField: eCardNumber
    readonly property alias driverField: eDriver
    readonly property alias idField: eId
    readonly property alias providerBox: cProvider
    readonly property alias rfidField: eRfid
    readonly property alias truckField: eTruck

    analyticsName: "Fuel Card"
    implicitHeight: form.implicitHeight

    GridLayout {
        id: form
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            Layout.minimumWidth: 80
            text: qsTr("ID")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            TextField {
                id: eId
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "idField"
                readOnly: true
                text: page.editModel.itemId
            }
            CheckBox {
                id: cbActive
                bindingProperty: "active"
                bindingTarget: page.editModel
                objectName: "activeBox"
                text: qsTr("Active")
            }
        }
        Label {
            text: qsTr("Card #*")
        }
        TextField {
            id: eCardNumber
            Layout.fillWidth: true
            bindingProperty: "cardNumber"
            bindingTarget: page.editModel
            enabled: page.editModel.rfid === ""
            mandatory: true
            maximumLength: 25
            noUpper: false
            objectName: "cardNumberField"

            validator: RegularExpressionValidator {
                regularExpression: /[0-9A-Za-z]*/
            }
        }
        Label {
            text: qsTr("RFID*")
        }
        TextField {
            id: eRfid
            Layout.fillWidth: true
            bindingProperty: "rfid"
            bindingTarget: page.editModel
            enabled: page.editModel.cardNumber === ""
            mandatory: true
            maximumLength: 25
            noUpper: false
            objectName: "rfidField"

            validator: RegularExpressionValidator {
                regularExpression: /[0-9A-Za-z]*/
            }
        }
        Label {
            text: qsTr("Driver")
        }
        SearchTextField {
            id: eDriver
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
            id: eTruck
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
            id: cProvider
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
