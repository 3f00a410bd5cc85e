import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators

// The customer the order is billed to: a stored customer, found by its
// legal name and shown read-only, or a new one read from the document that
// the user completes and adds before the order can be saved.
T.GroupBox {
    id: root

    readonly property var customer: editModel.customerModel
    readonly property bool customerNew: customer.isNew
    required property var editModel
    readonly property alias legalName: legalName
    readonly property alias mcField: mcField
    readonly property bool mcRequired: customer.fieldsModel !== null && customer.fieldsModel.isRequired("McNumber")
    readonly property alias zipField: zipField

    // The user asks to pick the customer's address from the stored locations.
    signal locationsRequested
    // A refusal to show in the record window's message bar.
    signal refused(string message)

    // Adds the new customer unless its MC number is required and missing,
    // or given and not a valid one.
    function addCustomer() {
        const mc = mcField.text.trim();
        if ((mcRequired && mc === "") || (mc !== "" && !mcField.acceptableInput)) {
            mcField.highlightMandatory = true;
            refused(qsTr("Please fill all required fields correctly."));
            return;
        }
        customer.save();
    }
    // The stored customer's details fetched with its name.
    function takeFoundCustomer() {
        if (customerNew)
            return;
        const read = name => {
            const value = legalName.helper.fieldValue(name);
            return value === undefined || value === null ? "" : String(value);
        };
        const enumValue = name => {
            const key = read(name);
            return key !== "" && Order[key] !== undefined ? Order[key] : 0;
        };
        editModel.setBillingInfo(enumValue("billingType"), enumValue("billingMethod"));
        customer.mcNumber = read("mcNumber");
        customer.dotNumber = read("dotNumber");
        customer.email = read("email");
        customer.phoneNumber = read("phoneNumber");
        customer.address = read("address");
        customer.city = read("city");
        customer.state = read("state");
        customer.country = read("country");
        customer.zip = read("zip");
    }

    enabled: !customer.saving
    title: qsTr("Bill-to Customer*")

    Connections {
        function onDataChanged() {
            if (root.customerNew && !legalName.textActiveFocus && legalName.text !== root.customer.name)
                legalName.text = root.customer.name;
        }

        target: root.customer
    }
    Connections {
        function onValidated(valid) {
            legalName.modelValidationPassed = valid;
        }

        target: root.editModel
    }
    GridLayout {
        columnSpacing: 10
        columns: 2
        width: root.availableWidth

        Label {
            text: qsTr("Legal Name*")
        }
        RowLayout {
            Layout.fillWidth: true

            SearchTextField {
                id: legalName
                Layout.fillWidth: true
                bindingProperty: "itemId"
                bindingTarget: root.customer
                extraFields: ["billingMethod", "billingType", "mcNumber", "dotNumber", "email", "phoneNumber", "address", "city", "state", "country", "zip"]
                field: "name"
                objectName: "legalNameField"
                table: "customers"

                onEditingFinished: root.customer.name = text
                onFieldValuesChanged: root.takeFoundCustomer()
                onItemIdChanged: {
                    if (itemId !== "" && itemId !== "0")
                        modelValidationPassed = true;
                }
            }
            Button {
                Layout.maximumWidth: 40
                enabled: root.customerNew
                highlighted: true
                icon.name: "add"
                objectName: "addCustomerButton"

                onClicked: root.addCustomer()
            }
        }
        Label {
            enabled: root.customerNew
            text: root.mcRequired ? qsTr("MC Number*") : qsTr("MC Number")
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: root.customerNew

            TextField {
                id: mcField
                Layout.fillWidth: true
                bindingProperty: "mcNumber"
                bindingTarget: root.customer
                mandatory: root.mcRequired
                objectName: "mcNumberField"

                validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{3,8}/
                }
            }
            Button {
                Layout.maximumWidth: 40
                enabled: mcField.acceptableInput
                icon.name: "search"
                objectName: "mcSearchButton"
                toolTipText: qsTr("Update Customer's information by the MC number")
                visible: root.customer.mcButtonVisible === true && root.customer.isMcChecking !== true

                onClicked: root.customer.checkMcNumber()
            }
            T.BusyIndicator {
                Layout.maximumHeight: 30
                Layout.maximumWidth: 30
                visible: root.customer.isMcChecking === true
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("DOT Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "dotNumber"
            bindingTarget: root.customer
            enabled: root.customerNew
            objectName: "dotNumberField"

            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{3,9}/
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("Address")
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: root.customerNew

            TextField {
                Layout.fillWidth: true
                bindingProperty: "address"
                bindingTarget: root.customer
                maximumLength: 100
                objectName: "addressField"
            }
            Button {
                Layout.maximumWidth: 40
                icon.name: "search"
                objectName: "addressSearchButton"

                onClicked: root.locationsRequested()
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("City / State")
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: root.customerNew

            TextField {
                id: cityField
                Layout.fillWidth: true
                bindingProperty: "city"
                bindingTarget: root.customer
                maximumLength: 50
                objectName: "cityField"
            }
            TextField {
                id: stateField
                Layout.maximumWidth: 40
                bindingProperty: "state"
                bindingTarget: root.customer
                maximumLength: 2
                noUpper: false
                objectName: "stateField"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("Zip / Country")
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: root.customerNew

            ZipTextField {
                id: zipField
                Layout.fillWidth: true
                bindingProperty: "zip"
                bindingTarget: root.customer
                loaded: root.customerNew
                objectName: "zipField"

                onValuesChanged: {
                    if (loaded)
                        return;
                    root.customer.city = city;
                    root.customer.state = state;
                    root.customer.country = countryName;
                }
                onZipChanged: loaded = root.customer.loading
            }
            CountryTextField {
                id: countryField
                Layout.maximumWidth: 100
                bindingProperty: "country"
                bindingTarget: root.customer
                objectName: "countryField"
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("Email")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "email"
            bindingTarget: root.customer
            enabled: root.customerNew
            noUpper: true
            objectName: "emailField"

            validator: EmailValidator {
                // Up to five addresses; the linter reads the unsigned count as unknown.
                // qmllint disable
                count: 5
                // qmllint enable
            }
        }
        Label {
            enabled: root.customerNew
            text: qsTr("Phone Number")
        }
        PhoneNumberField {
            Layout.fillWidth: true
            bindingProperty: "phoneNumber"
            bindingTarget: root.customer
            enabled: root.customerNew
            objectName: "phoneNumberField"
        }
    }
}
