import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The shipper or consignee address the invoice shows in place of the real
// one: a location chosen while the general tab's Blind Shipments lock of
// that place and "Billing Information" are both checked.
T.GroupBox {
    id: root

    readonly property alias billingBox: billingBox
    required property string billingProperty
    required property var editModel
    readonly property bool fieldsEnabled: billingBox.checked && locked
    readonly property alias grid: grid
    // The general tab's Blind Shipments lock of this place.
    property bool locked: false
    readonly property alias nameField: nameField
    property string titleText: ""
    property string titleTip: ""

    // The chosen location's address into the read-only fields.
    function showAddress() {
        const helper = nameField.helper;
        const value = name => {
            const text = helper.fieldValue(name);
            return text === undefined || text === null ? "" : String(text);
        };
        addressField.text = value("address");
        cityField.text = value("city");
        stateField.text = value("state");
        zipField.text = value("zip");
        countryField.text = value("country");
    }

    label: Label {
        text: root.titleText
        textFormat: Text.PlainText
        toolTipText: root.titleTip
    }

    ColumnLayout {
        anchors.fill: parent

        CheckBox {
            id: billingBox
            checked: false
            enabled: root.locked
            objectName: "billingBox"
            text: qsTr("Billing Information")
        }
        GridLayout {
            id: grid
            Layout.fillHeight: true
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2
            enabled: root.fieldsEnabled

            Label {
                text: qsTr("Name")
            }
            ExtraDataSearchTextField {
                id: nameField
                Layout.fillWidth: true
                bindingProperty: root.billingProperty
                bindingTarget: root.editModel
                extraFields: ["address", "city", "state", "zip", "country"]
                field: "name"
                objectName: "billingNameField"
                table: "locations"

                onFieldValuesChanged: root.showAddress()
            }
            Label {
                text: qsTr("Address")
            }
            TextField {
                id: addressField
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "billingAddressField"
            }
            Label {
                text: qsTr("City/State")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: cityField
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "billingCityField"
                }
                TextField {
                    id: stateField
                    Layout.fillWidth: true
                    Layout.maximumWidth: 40
                    isReadOnly: true
                    objectName: "billingStateField"
                }
            }
            Label {
                text: qsTr("Zip")
            }
            TextField {
                id: zipField
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "billingZipField"
            }
            Label {
                text: qsTr("Country")
            }
            TextField {
                id: countryField
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "billingCountryField"
            }
            Item {
                Layout.columnSpan: 2
                Layout.fillHeight: true
            }
        }
    }
}
