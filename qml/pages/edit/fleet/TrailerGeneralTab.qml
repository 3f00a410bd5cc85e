import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// A trailer's own fields: profile, shop customer, ownership, where it
// stands, notes, and the truck and driver it is with.
ColumnLayout {
    id: root

    readonly property alias activeBox: activeBox
    readonly property alias addressField: addressField
    readonly property alias driverLabel: driverLabel
    required property var editModel
    readonly property var fields: editModel.fieldsModel
    readonly property alias locationDateField: locationDateField
    readonly property alias locationField: locationField
    readonly property alias locationRules: locationRules
    readonly property alias makeField: makeField
    readonly property alias plateField: plateField
    readonly property alias shopBox: shopBox
    readonly property alias stateField: stateField
    readonly property alias tempRangeRow: tempRangeRow
    readonly property alias truckLabel: truckLabel
    readonly property alias typeBox: typeBox
    readonly property alias unitField: unitField
    readonly property alias vinField: vinField
    readonly property alias yearField: yearField

    // Plain text for a rich-text label.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
    }
    function required(id) {
        return !!fields && fields.isRequired(id);
    }
    function shown(id) {
        return !!fields && fields.isVisible(id);
    }

    spacing: 10

    FleetLocationRules {
        id: locationRules
        editModel: root.editModel
        editRight: Rights.TrailerEditLocation
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("ID")
            visible: idField.visible
        }
        TextField {
            id: idField
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: root.editModel.itemId
            visible: root.shown("Id")
        }
        CheckBox {
            id: activeBox
            Layout.preferredHeight: idField.height
            bindingProperty: "active"
            bindingTarget: root.editModel
            objectName: "activeBox"
            text: qsTr("Active")
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            FleetGroupBox {
                objectName: "profileBox"
                title: qsTr("Profile")

                Label {
                    text: qsTr("Type") + (typeBox.mandatory ? "*" : "")
                    toolTipText: qsTr("Trailer type")
                    visible: typeBox.visible
                }
                ComboBox {
                    id: typeBox
                    Layout.fillWidth: true
                    bindingProperty: "type"
                    bindingTarget: root.editModel
                    mandatory: root.required("Type")
                    model: root.editModel.typesModel
                    objectName: "typeBox"
                    visible: root.shown("Type")
                }
                Label {
                    text: qsTr("Unit Number*")
                    toolTipText: qsTr("Trailer's Unit number")
                }
                TextField {
                    id: unitField
                    Layout.fillWidth: true
                    bindingProperty: "unitNumber"
                    bindingTarget: root.editModel
                    focus: true
                    mandatory: true
                    maximumLength: 50
                    noUpper: false
                    objectName: "unitField"
                    trim: true
                }
                Label {
                    text: qsTr("Make*")
                    toolTipText: qsTr("Trailer's manufacturer name")
                }
                TextField {
                    id: makeField
                    Layout.fillWidth: true
                    bindingProperty: "make"
                    bindingTarget: root.editModel
                    mandatory: true
                    maximumLength: 50
                    objectName: "makeField"
                }
                Label {
                    text: qsTr("Year") + (yearField.mandatory ? "*" : "")
                    toolTipText: qsTr("Year of production")
                    visible: yearField.visible
                }
                TextField {
                    id: yearField
                    Layout.fillWidth: true
                    bindingProperty: "year"
                    bindingTarget: root.editModel
                    mandatory: root.required("Year")
                    objectName: "yearField"
                    visible: root.shown("Year") || root.required("Year")

                    validator: RegularExpressionValidator {
                        regularExpression: /^[12][0-9]{3}$/
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        border.color: root.editModel.yearColor
                        color: root.editModel.yearColor
                        objectName: "yearTint"
                        opacity: 0.4
                        radius: 4
                        visible: root.editModel.yearColor !== ""
                    }
                }
                Label {
                    text: qsTr("Plate* / State*")
                    toolTipText: qsTr("Trailer's License plate number and state of registration")
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 110
                    spacing: 5

                    TextField {
                        id: plateField
                        Layout.fillWidth: true
                        bindingProperty: "plate"
                        bindingTarget: root.editModel
                        mandatory: true
                        maximumLength: 50
                        noUpper: false
                        objectName: "plateField"
                    }
                    TextField {
                        id: stateField
                        Layout.maximumWidth: 45
                        bindingProperty: "state"
                        bindingTarget: root.editModel
                        mandatory: true
                        noUpper: false
                        objectName: "stateField"

                        validator: RegularExpressionValidator {
                            regularExpression: /[A-Z]{2}/i
                        }
                    }
                }
                Label {
                    text: qsTr("Expiration") + (expirationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Trailer's Licence plate expiration date")
                    visible: expirationField.visible
                }
                HighlightDateField {
                    id: expirationField
                    Layout.fillWidth: true
                    colorProperty: "expirationDate"
                    mandatory: root.required("Expiration")
                    model: root.editModel
                    objectName: "expirationField"
                    visible: root.shown("Expiration")
                }
                Label {
                    text: qsTr("VIN Number") + (vinField.mandatory ? "*" : "")
                    toolTipText: qsTr("Trailer's VIN number")
                    visible: vinField.visible
                }
                TextField {
                    id: vinField
                    Layout.fillWidth: true
                    bindingProperty: "vin"
                    bindingTarget: root.editModel
                    mandatory: root.required("VinNumber")
                    maximumLength: 50
                    noUpper: false
                    objectName: "vinField"
                    visible: root.shown("VinNumber")
                }
                Label {
                    text: qsTr("Weight") + (weightField.mandatory ? "*" : "")
                    toolTipText: qsTr("Trailer's weight")
                    visible: weightField.visible
                }
                TextField {
                    id: weightField
                    Layout.fillWidth: true
                    bindingProperty: "weight"
                    bindingTarget: root.editModel
                    mandatory: root.required("Weight")
                    objectName: "weightField"
                    visible: root.shown("Weight")

                    validator: IntValidator {
                        bottom: 0
                    }
                }
                Label {
                    text: qsTr("Temp Range")
                    visible: tempRangeRow.visible
                }
                RowLayout {
                    id: tempRangeRow
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    objectName: "tempRangeRow"
                    spacing: 5
                    visible: typeBox.currentValue === "R"

                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "minTemperature"
                        bindingTarget: root.editModel
                        objectName: "minTemperatureField"

                        validator: RegularExpressionValidator {
                            regularExpression: /([-]\d{1,3})|\d{0,3}/
                        }
                    }
                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "maxTemperature"
                        bindingTarget: root.editModel
                        objectName: "maxTemperatureField"

                        validator: RegularExpressionValidator {
                            regularExpression: /([-]\d{1,3})|\d{0,3}/
                        }
                    }
                }
            }
            FleetGroupBox {
                id: shopBox
                objectName: "shopBox"
                title: qsTr("Shop")
                visible: String(Config.getValue(Config.HideShop)) !== "1"

                Label {
                    text: qsTr("Customer") + (customerField.mandatory ? "*" : "")
                    toolTipText: qsTr("Customer name. Used for the Shop only")
                    visible: customerField.visible
                }
                SearchTextField {
                    id: customerField
                    Layout.fillWidth: true
                    bindingProperty: "customerId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Customer")
                    objectName: "customerField"
                    table: "customers"
                    visible: root.shown("Customer")
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            FleetGroupBox {
                objectName: "ownershipBox"
                title: qsTr("Ownership")

                Label {
                    text: qsTr("Owner*")
                    toolTipText: qsTr("Trailer's Owner. Usually, the company the trailer is leased from")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "ownerId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: true
                    objectName: "ownerField"
                    table: "vendors"
                }
                Label {
                    text: qsTr("Lessor") + (lessorField.mandatory ? "*" : "")
                    toolTipText: qsTr("The lessor who rented the trailer")
                    visible: lessorField.visible
                }
                SearchTextField {
                    id: lessorField
                    Layout.fillWidth: true
                    bindingProperty: "lessorId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("LessorID")
                    objectName: "lessorField"
                    table: "vendors"
                    visible: root.shown("LessorID")
                }
                Label {
                    text: qsTr("Lessee") + (lesseeField.mandatory ? "*" : "")
                    visible: lesseeField.visible
                }
                SearchTextField {
                    id: lesseeField
                    Layout.fillWidth: true
                    bindingProperty: "lesseeId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("LesseeID")
                    objectName: "lesseeField"
                    table: "vendors"
                    visible: root.shown("LesseeID")
                }
                Label {
                    text: qsTr("Purchase Date") + (purchaseField.mandatory ? "*" : "")
                    toolTipText: qsTr("Date when the Trailer was purchased")
                    visible: purchaseField.visible
                }
                DateField {
                    id: purchaseField
                    Layout.fillWidth: true
                    bindingProperty: "purchaseDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("PurchaseDate")
                    objectName: "purchaseField"
                    visible: root.shown("PurchaseDate")
                }
            }
            FleetGroupBox {
                objectName: "locationBox"
                title: qsTr("Trailer Location")

                Label {
                    text: qsTr("Location") + (locationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Latest Trailer Location from order movements")
                }
                DispatchLocationField {
                    id: locationField
                    bindingProperty: "locationId"
                    bindingTarget: root.editModel
                    isReadOnly: locationRules.locationLocked
                    mandatory: locationRules.required
                    objectName: "locationField"
                    readOnly: locationRules.locationLocked
                }
                Label {
                }
                FleetAddressField {
                    id: addressField
                    bindingProperty: "locationId"
                    bindingTarget: root.editModel
                    objectName: "addressField"
                }
                Label {
                    text: qsTr("Location Date") + (locationDateField.mandatory ? "*" : "")
                    toolTipText: qsTr("Date of the  Trailer's latest location")
                }
                DateField {
                    id: locationDateField
                    Layout.fillWidth: true
                    bindingProperty: "locationDate"
                    bindingTarget: root.editModel
                    isReadOnly: locationRules.dateLocked
                    mandatory: locationRules.required
                    objectName: "locationDateField"
                    readOnly: locationRules.dateLocked
                    type: DateTimeValidator.DateTime
                }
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
            objectName: "notesArea"
        }
    }
    RowLayout {
        Layout.topMargin: 10
        objectName: "assignmentRow"
        spacing: 10
        visible: root.editModel.truck !== "" || root.editModel.driver !== ""

        Label {
            id: truckLabel
            objectName: "truckLabel"
            text: "<b>" + qsTr("Truck: ") + "</b>" + root.escaped(root.editModel.truck)
            textFormat: Text.RichText
            visible: root.editModel.truck !== ""
        }
        Label {
            id: driverLabel
            objectName: "driverLabel"
            text: "<b>" + qsTr("Driver: ") + "</b>" + root.escaped(root.editModel.driver)
            textFormat: Text.RichText
            visible: root.editModel.driver !== ""
        }
    }
}
