import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.validators

// The driver's profile: kind of driver, names, address with the ZIP look-up
// that fills city, state and country of a new address, phone, e-mail,
// gender, birth date, company and coordinator. Holds the "Change
// Coordinator" question that a save asks when the driver's truck would get
// the new coordinator too.
T.GroupBox {
    id: root

    readonly property alias cityField: eCity
    readonly property alias coordinatorDialog: coordinatorDialog
    readonly property alias coordinatorField: eCoordinator
    readonly property alias countryField: eCountry
    required property var editModel
    readonly property alias emailField: eEmail
    readonly property alias firstNameField: eFirstName
    readonly property alias lastNameField: eLastName
    readonly property alias stateField: eState
    readonly property alias typeBox: cType
    readonly property alias zipField: eZip

    function required(name) {
        return !!editModel.fieldsModel && editModel.fieldsModel.isRequired(name);
    }

    // The field settings of the driver form.
    function shown(name) {
        return !editModel.fieldsModel || editModel.fieldsModel.isVisible(name);
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    title: qsTr("Profile")

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("Type of the Driver")
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: root.editModel
            mandatory: true
            model: root.editModel.typeModel
            objectName: "typeBox"

            // Company and lease drivers have no owner-operator to pay.
            onActualValueChanged: {
                if (actualValue !== Driver.Company && actualValue !== Driver.Lease)
                    return;
                root.editModel.payToOwner = "";
                root.editModel.payToOwnerValue = 0;
            }
        }
        Label {
            text: qsTr("First Name*")
        }
        TextField {
            id: eFirstName
            Layout.fillWidth: true
            bindingProperty: "firstName"
            bindingTarget: root.editModel
            mandatory: true
            maximumLength: 25
            objectName: "firstNameField"
        }
        Label {
            text: qsTr("Last Name*")
        }
        TextField {
            id: eLastName
            Layout.fillWidth: true
            bindingProperty: "lastName"
            bindingTarget: root.editModel
            mandatory: true
            maximumLength: 25
            objectName: "lastNameField"
        }
        Label {
            text: qsTr("Address") + (eAddress.mandatory ? "*" : "")
            visible: eAddress.visible
        }
        TextField {
            id: eAddress
            Layout.fillWidth: true
            bindingProperty: "address"
            bindingTarget: root.editModel
            mandatory: root.required("Address")
            maximumLength: 100
            objectName: "addressField"
            visible: root.shown("Address")
        }
        Label {
            text: qsTr("City / State") + (eCity.mandatory ? "*" : "")
            visible: lCityState.visible
        }
        RowLayout {
            id: lCityState
            Layout.fillWidth: true
            visible: root.shown("Address")

            TextField {
                id: eCity
                Layout.fillWidth: true
                bindingProperty: "city"
                bindingTarget: root.editModel
                mandatory: root.required("Address")
                maximumLength: 50
                objectName: "cityField"
            }
            TextField {
                id: eState
                Layout.preferredWidth: 50
                bindingProperty: "state"
                bindingTarget: root.editModel
                mandatory: root.required("Address")
                objectName: "stateField"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }

                onTextChanged: {
                    if (text !== text.toUpperCase())
                        text = text.toUpperCase();
                }
            }
        }
        Label {
            text: qsTr("Zip") + (eZip.mandatory ? "*" : "")
            visible: eZip.visible
        }
        ZipTextField {
            id: eZip
            Layout.fillWidth: true
            bindingProperty: "zip"
            bindingTarget: root.editModel
            // A stored driver keeps the place it was saved with until the
            // user picks another code.
            loaded: !root.editModel.isNew
            mandatory: root.required("Address")
            objectName: "zipField"
            visible: root.shown("Address")

            onValuesChanged: {
                if (loaded)
                    return;
                eCity.text = city;
                eState.text = state;
                eCountry.text = countryName;
            }
            onZipChanged: loaded = root.editModel.loading
        }
        Label {
            text: qsTr("Country") + (eCountry.mandatory ? "*" : "")
            visible: eCountry.visible
        }
        CountryTextField {
            id: eCountry
            Layout.fillWidth: true
            bindingProperty: "country"
            bindingTarget: root.editModel
            mandatory: root.required("Address")
            objectName: "countryField"
            visible: root.shown("Address")
        }
        Label {
            text: qsTr("Phone*")
        }
        PhoneNumberField {
            Layout.fillWidth: true
            bindingProperty: "phone"
            bindingTarget: root.editModel
            mandatory: true
            maximumLength: 50
            objectName: "phoneField"
        }
        Label {
            text: qsTr("Email") + (eEmail.mandatory ? "*" : "")
        }
        TextField {
            id: eEmail
            Layout.fillWidth: true
            bindingProperty: "email"
            bindingTarget: root.editModel
            mandatory: root.required("Email")
            maximumLength: 100
            noUpper: true
            objectName: "emailField"

            validator: EmailValidator {
            }
        }
        Label {
            text: qsTr("Gender") + (cGender.mandatory ? "*" : "")
            visible: cGender.visible
        }
        ComboBox {
            id: cGender
            Layout.fillWidth: true
            bindingProperty: "gender"
            bindingTarget: root.editModel
            mandatory: root.required("Gender")
            model: root.editModel.genderModel
            objectName: "genderBox"
            visible: root.shown("Gender")
        }
        Label {
            text: qsTr("Birth Date") + (daBirthDate.mandatory ? "*" : "")
            visible: daBirthDate.visible
        }
        DateField {
            id: daBirthDate
            Layout.fillWidth: true
            bindingProperty: "birthDate"
            bindingTarget: root.editModel
            mandatory: root.required("BirthDate")
            objectName: "birthDateField"
            visible: root.shown("BirthDate")
        }
        Label {
            text: qsTr("Company") + (eCompany.mandatory ? "*" : "")
            toolTipText: qsTr("Company where the Driver is assigned to")
            visible: eCompany.visible
        }
        SearchTextField {
            id: eCompany
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: root.editModel
            field: "name"
            mandatory: root.required("Company")
            objectName: "companyField"
            table: "companies"
            visible: root.shown("Company")
        }
        Label {
            text: qsTr("Coordinator") + (eCoordinator.mandatory ? "*" : "")
            toolTipText: qsTr("Coordinator assigned to the Truck")
            visible: eCoordinator.visible
        }
        SearchTextField {
            id: eCoordinator
            Layout.fillWidth: true
            bindingProperty: "dispatcherId"
            bindingTarget: root.editModel
            field: "Name"
            mandatory: root.required("Coordinator")
            objectName: "coordinatorField"
            table: "users"
            visible: root.shown("Coordinator")

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "Type"
                    value: User.Dispatcher
                }
                TableFilterColumn {
                    name: "systemUser"
                    value: true
                }
            }
        }
        DriverQuestion {
            id: coordinatorDialog
            buttons: T.Dialog.Ok | T.Dialog.Cancel
            dismissButton: T.Dialog.Cancel
            height: 120
            objectName: "coordinatorDialog"
            text: qsTr("Please note! This will also change the \ncoordinator of the truck the driver is \nassigned to")
            title: qsTr("Change Coordinator")
            width: 300

            onAnswered: button => {
                if (button === T.Dialog.Ok)
                    root.editModel.validateActiveRecurringCharges();
                else
                    root.editModel.validated(false);
            }
        }
    }
}
