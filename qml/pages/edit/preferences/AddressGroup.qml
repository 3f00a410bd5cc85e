import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// A mailing address and its contacts on the RC/BOL tab, each field bound to
// one property of the preferences model (the prefix names them: "rc" gives
// rcCompanyAddress, rcCity, ...). A ZIP code the user enters fills city and
// state; the stored code's own look-up leaves the stored city and state as
// they are (call shown() whenever the model shows other stored values).
ColumnLayout {
    id: root

    readonly property alias cityField: cityField
    readonly property alias companyNameField: companyNameField
    property bool companyNameShown: true
    required property var editModel
    readonly property alias emailField: emailField
    readonly property alias faxField: faxField
    readonly property alias phoneField: phoneField
    required property string prefix
    // The ZIP code the model showed last: its look-up changes nothing.
    property string shownZip: ""
    readonly property alias stateField: stateField
    readonly property alias zipField: zipField

    function shown() {
        shownZip = String(editModel[prefix + "Zip"]);
    }

    spacing: 10

    // Made after the load (on the tab's first click), the group shows the
    // stored values already.
    Component.onCompleted: shown()

    T.GroupBox {
        Layout.fillWidth: true
        title: qsTr("Mailing Address")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Company Name")
                visible: root.companyNameShown
            }
            TextField {
                id: companyNameField
                Layout.fillWidth: true
                bindingProperty: root.companyNameShown ? root.prefix + "CompanyName" : ""
                bindingTarget: root.companyNameShown ? root.editModel : null
                objectName: root.prefix + "CompanyNameField"
                visible: root.companyNameShown
            }
            Label {
                text: qsTr("Company Address")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: root.prefix + "CompanyAddress"
                bindingTarget: root.editModel
                objectName: root.prefix + "CompanyAddressField"
            }
            Label {
                text: qsTr("City / State")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: cityField
                    Layout.fillWidth: true
                    bindingProperty: root.prefix + "City"
                    bindingTarget: root.editModel
                    objectName: root.prefix + "CityField"
                }
                TextField {
                    id: stateField
                    Layout.preferredWidth: 50
                    bindingProperty: root.prefix + "State"
                    bindingTarget: root.editModel
                    objectName: root.prefix + "StateField"

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Z]{2}/
                    }
                }
            }
            Label {
                text: qsTr("Zip")
            }
            ZipTextField {
                id: zipField
                Layout.fillWidth: true
                bindingProperty: root.prefix + "Zip"
                bindingTarget: root.editModel
                objectName: root.prefix + "ZipField"

                onValuesChanged: {
                    if (zip === "" || zip === root.shownZip)
                        return;
                    root.shownZip = zip;
                    cityField.text = city;
                    stateField.text = state;
                }
            }
        }
    }
    T.GroupBox {
        Layout.fillWidth: true
        title: qsTr("Contacts")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Phone Number")
            }
            PhoneNumberField {
                id: phoneField
                Layout.fillWidth: true
                bindingProperty: root.prefix + "PhoneNumber"
                bindingTarget: root.editModel
                objectName: root.prefix + "PhoneField"
            }
            Label {
                text: qsTr("Fax Number")
            }
            PhoneNumberField {
                id: faxField
                Layout.fillWidth: true
                bindingProperty: root.prefix + "FaxNumber"
                bindingTarget: root.editModel
                objectName: root.prefix + "FaxField"
            }
            Label {
                text: qsTr("Email")
            }
            TextField {
                id: emailField
                Layout.fillWidth: true
                bindingProperty: root.prefix + "Email"
                bindingTarget: root.editModel
                noUpper: true
                objectName: root.prefix + "EmailField"

                validator: EmailValidator {
                }
            }
        }
    }
}
