import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// A truck's own fields: profile, fuel and tolls, groups, shop customer,
// driver, trailer, location and coordinator, ownership, insurance and
// notes, with the DAT posting button and the save-time question whether the
// driver's coordinator is to change with the truck's.
ColumnLayout {
    id: root

    readonly property alias addressField: addressField
    readonly property alias coDriverField: coDriverField
    // Whether the trailer list keeps to the trailers at the truck's location.
    required property bool continuity
    readonly property alias coordinatorDialog: coordinatorDialog
    readonly property alias coordinatorField: coordinatorField
    readonly property alias datButton: datButton
    readonly property alias driverField: driverField
    required property var editModel
    readonly property var fields: editModel.fieldsModel
    readonly property alias fuelCardsBox: fuelCardsBox
    readonly property alias groupBox: groupBox
    readonly property alias groupsBox: groupsBox
    readonly property alias insuranceBox: insuranceBox
    readonly property alias locationDateField: locationDateField
    readonly property alias locationField: locationField
    readonly property alias locationFilterModel: locationFilterModel
    readonly property alias locationRules: locationRules
    readonly property alias mainGroupBox: mainGroupBox
    readonly property alias mpgField: mpgField
    // Whether the record window shows no unsaved change.
    property bool saved: true
    readonly property alias shopBox: shopBox
    readonly property alias stateField: stateField
    readonly property alias trailerField: trailerField
    readonly property alias transpondersBox: transpondersBox
    readonly property alias unitField: unitField
    readonly property alias yearField: yearField

    // The DAT posting button was pressed.
    signal postToDat

    // The fuel-card property a search text names: digits are a card number.
    function fuelCardKey(text) {
        return /^\d+$/.test(String(text)) ? "cardNumber" : "rfid";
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
        editRight: Rights.TruckEditLocation
        requiredAnyway: !root.editModel.isNew
    }
    // The trailers standing at the chosen location since the location date
    // at the latest; an empty location or date drops its own condition.
    TableFilterModel {
        id: locationFilterModel
        TableFilterColumn {
            name: locationRules.isSetId(locationField.itemId) ? "locationId" : ""
            operation: "="
            value: locationField.itemId
        }
        TableFilterColumn {
            name: locationRules.isSet(locationDateField.date) ? "locationDate" : ""
            operation: "<="
            value: locationRules.isSet(locationDateField.date) ? locationDateField.date : ""
        }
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
            Layout.preferredWidth: 100
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: root.editModel.itemId
            visible: root.shown("Id")
        }
        Button {
            id: datButton
            alwaysEnabledOnReadOnly: true
            color: root.editModel.postingIdDAT !== "" ? ButtonColors.Green : ButtonColors.None
            enabled: root.saved && root.editModel.loadBoardDatProviderId !== ""
            icon.name: "export"
            objectName: "datButton"
            text: root.editModel.postingIdDAT !== "" ? qsTr("Posted to DAT") : qsTr("Post to DAT")
            visible: root.editModel.loadBoardDatProviderId !== "" && EditFactory.hasPage("post_truck_dat")

            onClicked: root.postToDat()
        }
        CheckBox {
            id: activeBox
            bindingProperty: "active"
            bindingTarget: root.editModel
            objectName: "activeBox"
            text: qsTr("Active")
            visible: root.shown("Active")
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
                id: profileBox
                objectName: "profileBox"
                title: qsTr("Profile")

                Label {
                    text: qsTr("Unit Number*")
                    toolTipText: qsTr("A unit number, usually assigned by the truck's owner")
                }
                TextField {
                    id: unitField
                    Layout.fillWidth: true
                    bindingProperty: "unit"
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
                    toolTipText: qsTr("Truck's manufacturer name")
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
                    text: qsTr("Model") + (modelField.mandatory ? "*" : "")
                    toolTipText: qsTr("Truck's model")
                    visible: modelField.visible
                }
                TextField {
                    id: modelField
                    Layout.fillWidth: true
                    bindingProperty: "model"
                    bindingTarget: root.editModel
                    mandatory: root.required("Model")
                    maximumLength: 50
                    objectName: "modelField"
                    visible: root.shown("Model")
                }
                Label {
                    text: qsTr("Year") + (yearField.mandatory ? "*" : "")
                    toolTipText: qsTr("Truck's year of production")
                    visible: yearField.visible
                }
                TextField {
                    id: yearField
                    Layout.fillWidth: true
                    bindingProperty: "year"
                    bindingTarget: root.editModel
                    mandatory: root.required("Year")
                    objectName: "yearField"
                    visible: root.shown("Year")

                    validator: RegularExpressionValidator {
                        regularExpression: /^[12][0-9]{3}$/
                    }
                }
                Label {
                    text: qsTr("Plate* / State*")
                    toolTipText: qsTr("Truck's License plate number and state of registration")
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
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
                        Layout.preferredWidth: 50
                        bindingProperty: "state"
                        bindingTarget: root.editModel
                        mandatory: true
                        maximumLength: 2
                        noUpper: false
                        objectName: "stateField"

                        validator: RegularExpressionValidator {
                            regularExpression: /[A-Z]{2}/i
                        }
                    }
                }
                Label {
                    text: qsTr("Plate Expiration*")
                    toolTipText: qsTr("Truck's Licence plate expiration date")
                }
                HighlightDateField {
                    id: expirationField
                    Layout.fillWidth: true
                    colorProperty: "expirationDate"
                    mandatory: true
                    model: root.editModel
                    objectName: "expirationField"
                }
                Label {
                    text: qsTr("VIN Number") + (vinField.mandatory ? "*" : "")
                    toolTipText: qsTr("Truck's VIN number")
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
            }
            FleetGroupBox {
                id: fuelBox
                objectName: "fuelBox"
                title: qsTr("Fuel & Tolls")

                Label {
                    text: qsTr("Transponder(s) #") + (transpondersBox.mandatory ? "*" : "")
                    toolTipText: qsTr("Full Transponder number assigned to the Truck")
                    visible: transpondersBox.visible
                }
                SearchMultiComboBox {
                    id: transpondersBox
                    Layout.fillWidth: true
                    foreignKeyNameField: "transponderNumber"
                    mandatory: root.required("Transponders")
                    model: root.editModel.transpondersModel
                    objectName: "transpondersBox"
                    visible: root.shown("Transponders")
                }
                Label {
                    text: qsTr("Fuel Card(s) #") + (fuelCardsBox.mandatory ? "*" : "")
                    toolTipText: qsTr("Enter full fuel card numbers assigned to this truck. If you have active integrations, Ferrow will automatically assign incoming transactions based on your input in this field.") + "\n" + qsTr("Ferrow will assign transactions from the driver currently assigned to the truck, if this field is left empty.")
                    visible: fuelCardsBox.visible
                }
                SearchMultiComboBox {
                    id: fuelCardsBox
                    Layout.fillWidth: true
                    foreignKeyNameField: root.fuelCardKey(root.editModel.fuelCardsModel.searchText)
                    mandatory: root.required("FuelCards")
                    model: root.editModel.fuelCardsModel
                    objectName: "fuelCardsBox"
                    visible: root.shown("FuelCards")
                }
                Label {
                    text: qsTr("Fuel Type*")
                    toolTipText: qsTr("Fuel type of the Truck, used for IFTA Tax Report calculation")
                }
                ComboBox {
                    id: fuelTypeBox
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    bindingProperty: "fuelType"
                    bindingTarget: root.editModel
                    mandatory: true
                    model: root.editModel.fuelTypes
                    objectName: "fuelTypeBox"
                }
                Label {
                    text: qsTr("MpG") + (mpgField.mandatory ? "*" : "")
                    toolTipText: qsTr("Truck's average Miles per Gallon, based off movements miles and assigned fuel purchased")
                    visible: mpgField.visible
                }
                DoubleField {
                    id: mpgField
                    Layout.fillWidth: true
                    bindingProperty: "mpg"
                    bindingTarget: root.editModel
                    decimals: 2
                    mandatory: root.required("MpG")
                    max: 99.99
                    min: 0
                    objectName: "mpgField"
                    visible: root.shown("MpG")
                }
            }
            FleetGroupBox {
                id: groupsBox
                objectName: "groupsBox"
                title: qsTr("Groups")

                Label {
                    text: qsTr("Default Truck Group")
                    toolTipText: qsTr("If multiple Groups assigned to the Truck, the default group will be the one were the associated color is shown")
                    visible: mainGroupBox.visible
                }
                ComboBox {
                    id: mainGroupBox
                    Layout.fillWidth: true
                    bindingProperty: "mainGroup"
                    bindingTarget: root.editModel
                    model: root.editModel.mainGroupModel
                    objectName: "mainGroupBox"
                    visible: root.shown("Group") && count > 1
                }
                Label {
                    text: qsTr("Truck Group")
                    toolTipText: qsTr("A Group assigned to the Truck")
                    visible: groupBox.visible
                }
                MultiComboBox {
                    id: groupBox
                    Layout.fillWidth: true
                    model: root.editModel.groupModel
                    objectName: "groupBox"
                    visible: root.shown("Group")

                    onDisplayTextChanged: root.editModel.fillMainGroups()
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
                id: driverBox
                objectName: "driverBox"
                title: qsTr("Driver & Location")

                Label {
                    text: qsTr("Driver") + (driverField.mandatory ? "*" : "")
                    toolTipText: qsTr("The truck's current operator")
                    visible: driverField.visible
                }
                SearchTextField {
                    id: driverField
                    Layout.fillWidth: true
                    bindingProperty: "driverId"
                    bindingTarget: root.editModel
                    field: "driverFullName"
                    mandatory: root.required("Driver")
                    objectName: "driverField"
                    table: "drivers"
                    visible: root.shown("Driver")
                }
                Label {
                    text: qsTr("Assigning Date") + (assignedDateField.mandatory ? "*" : "")
                    toolTipText: qsTr("Date when the driver was assigned to the Truck")
                    visible: assignedDateField.visible
                }
                DateField {
                    id: assignedDateField
                    Layout.fillWidth: true
                    bindingProperty: "assignedDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("AssigningDate")
                    objectName: "assignedDateField"
                    visible: root.shown("AssigningDate")
                }
                Label {
                    text: qsTr("Co-driver") + (coDriverField.mandatory ? "*" : "")
                    toolTipText: qsTr("The second driver assigned to the Truck")
                    visible: coDriverField.visible
                }
                SearchTextField {
                    id: coDriverField
                    Layout.fillWidth: true
                    bindingProperty: "coDriverId"
                    bindingTarget: root.editModel
                    field: "driverFullName"
                    mandatory: root.required("CoDriver")
                    objectName: "coDriverField"
                    table: "drivers"
                    visible: root.shown("CoDriver")
                }
                Label {
                    text: qsTr("Trailer") + (trailerField.mandatory ? "*" : "")
                    toolTipText: qsTr("The Trailer that is currently connected to the Truck")
                    visible: trailerField.visible
                }
                SearchTextField {
                    id: trailerField
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: root.editModel
                    field: "unitNumber"
                    filterModel: root.continuity ? root.locationFilterModel : null
                    isReadOnly: !root.editModel.trailerEnabled
                    mandatory: root.required("Trailer")
                    messageForEmptyResult: qsTr("No available trailers at the selected location ") + addressField.text
                    objectName: "trailerField"
                    readOnly: !root.editModel.trailerEnabled
                    table: "trailers"
                    toolTipText: root.editModel.trailerEnabled ? "" : qsTr("Forbidden to change Trailer while current Order ") + root.editModel.trailerInProgressOrderId + qsTr(" is In Progress")
                    visible: root.shown("Trailer")
                }
                Label {
                    text: qsTr("Location") + (locationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Latest Truck Location from Order movements")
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
                    toolTipText: qsTr("The date of the Truck's latest location")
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
                Label {
                    text: qsTr("Coordinator") + (coordinatorField.mandatory ? "*" : "")
                    toolTipText: qsTr("Coordinator assigned to the Truck")
                    visible: coordinatorField.visible
                }
                SearchTextField {
                    id: coordinatorField
                    Layout.fillWidth: true
                    bindingProperty: "dispatcherId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Coordinator")
                    objectName: "coordinatorField"
                    table: "users"
                    visible: root.shown("Coordinator")

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            name: "type"
                            value: User.Dispatcher
                        }
                        TableFilterColumn {
                            name: "systemUser"
                            value: true
                        }
                    }
                }
            }
            FleetGroupBox {
                id: ownershipBox
                objectName: "ownershipBox"
                title: qsTr("Ownership")

                Label {
                    text: qsTr("Company*")
                    toolTipText: qsTr("Company where the Truck is assigned to")
                }
                SearchTextField {
                    id: companyField
                    Layout.fillWidth: true
                    bindingProperty: "companyId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: true
                    objectName: "companyField"
                    table: "companies"
                }
                Label {
                    text: qsTr("Owner") + (ownerField.mandatory ? "*" : "")
                    toolTipText: qsTr("Truck's Owner. Usually, the company the truck is leased from")
                }
                SearchTextField {
                    id: ownerField
                    Layout.fillWidth: true
                    bindingProperty: "ownerId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Owner")
                    objectName: "ownerField"
                    table: "vendors"
                }
                Label {
                    text: qsTr("Lessor") + (lessorField.mandatory ? "*" : "")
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
                    toolTipText: qsTr("Date when the Truck was purchased")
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
                Label {
                    text: qsTr("Tax 2290 Due Date") + (taxField.mandatory ? "*" : "")
                    visible: taxField.visible
                }
                HighlightDateField {
                    id: taxField
                    Layout.fillWidth: true
                    colorProperty: "tax2290DueDate"
                    mandatory: root.required("Tax2290DueDate")
                    model: root.editModel
                    objectName: "taxField"
                    visible: root.shown("Tax2290DueDate")
                }
            }
            FleetGroupBox {
                id: insuranceBox
                objectName: "insuranceBox"
                title: qsTr("Insurance")

                Label {
                    text: qsTr("Liability Eff. Date") + (liabilityOnField.mandatory ? "*" : "")
                    toolTipText: qsTr("Liability Insurance Effective Date")
                    visible: liabilityOnField.visible
                }
                DateField {
                    id: liabilityOnField
                    Layout.fillWidth: true
                    bindingProperty: "liabilityOnDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("LiabilityEffDate")
                    objectName: "liabilityOnField"
                    visible: root.shown("LiabilityEffDate")
                }
                Label {
                    text: qsTr("Liability Exp. Date") + (liabilityOffField.mandatory ? "*" : "")
                    toolTipText: qsTr("Liability Insurance Expiration Date")
                    visible: liabilityOffField.visible
                }
                HighlightDateField {
                    id: liabilityOffField
                    Layout.fillWidth: true
                    colorProperty: "liabilityOffDate"
                    mandatory: root.required("LiabilityExpDate")
                    model: root.editModel
                    objectName: "liabilityOffField"
                    visible: root.shown("LiabilityExpDate")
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
    FleetQuestionDialog {
        id: coordinatorDialog
        objectName: "coordinatorDialog"
        text: qsTr("Please note! This will also change the \ncoordinator of the driver assigned to \nthis truck")
        title: qsTr("Change Coordinator")

        onAccepted: root.editModel.validateReassignments()
        onRejected: root.editModel.validated(false)
    }
}
