import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators
import qml
import ferrow.models

// A claim's own fields. Each field the company's settings hide goes with
// its label, a group left without fields takes no room, and a required
// field's label reads with "*". The amounts belong to a claim with a type
// of loss, the towing places to a claim with towing; while driver charges
// exist for the claim its order, truck, trailer and driver stay as they are.
ColumnLayout {
    id: root

    readonly property alias amountFields: financialsBox.amountFields
    readonly property alias coordinatorField: coordinatorField
    readonly property alias descriptionField: descriptionField
    readonly property alias detailsBox: detailsBox
    readonly property alias driverField: driverField
    readonly property alias driverHover: driverHover
    required property var editModel
    readonly property alias equipmentBox: equipmentBox
    readonly property alias financialsBox: financialsBox
    readonly property alias invoiceField: invoiceField
    readonly property bool locked: editModel.countCharges > 0
    readonly property alias orderField: orderField
    readonly property alias orderHover: orderHover
    readonly property alias statusField: statusField
    readonly property alias towingBox: towingBox
    readonly property alias towingCompanyField: towingCompanyField
    readonly property alias towingLocationField: towingLocationField
    readonly property alias trailerField: trailerField
    readonly property alias trailerHover: trailerHover
    readonly property alias truckField: truckField
    readonly property alias truckHover: truckHover
    readonly property alias typeField: typeField

    // An order column as setOrderInfo takes it: empty for a missing, null,
    // zero or false value.
    function orderValue(name) {
        const value = orderField.helper.fieldValue(name);
        if (value === undefined || value === null || value === false || value === 0)
            return "";
        const text = String(value);
        return text === "0" ? "" : text;
    }
    function required(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isRequired(id);
    }
    function shown(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isVisible(id);
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: root.editModel.itemId
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            FleetGroupBox {
                id: detailsBox
                objectName: "detailsBox"
                title: qsTr("Claim Details")

                Label {
                    text: qsTr("Status*")
                }
                ComboBox {
                    id: statusField
                    Layout.fillWidth: true
                    bindingProperty: "status"
                    bindingTarget: root.editModel
                    mandatory: true
                    model: root.editModel.statusModel
                    objectName: "statusField"
                }
                Label {
                    text: qsTr("Type of Loss") + (typeField.mandatory ? "*" : "")
                    visible: typeField.visible
                }
                ComboBox {
                    id: typeField
                    Layout.fillWidth: true
                    bindingProperty: "typeOfLoss"
                    bindingTarget: root.editModel
                    // Shown and required with any of the amounts it governs.
                    mandatory: root.required("TypeOfLoss") || financialsBox.anyAmountMandatory
                    model: root.editModel.typeModel
                    objectName: "typeField"
                    visible: root.shown("TypeOfLoss") || financialsBox.anyAmountShown
                }
                Label {
                    text: qsTr("File #*")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "caseNumber"
                    bindingTarget: root.editModel
                    mandatory: true
                    maximumLength: 50
                    objectName: "caseNumberField"
                }
                Label {
                    text: qsTr("Date of Loss") + (dateField.mandatory ? "*" : "")
                    visible: dateField.visible
                }
                DateField {
                    id: dateField
                    Layout.fillWidth: true
                    bindingProperty: "dateOfLost"
                    bindingTarget: root.editModel
                    mandatory: root.required("DateOfLoss")
                    objectName: "dateOfLossField"
                    type: DateTimeValidator.DateTime
                    visible: root.shown("DateOfLoss")
                }
                Label {
                    text: qsTr("3rd Party Claim #") + (fileNumberField.mandatory ? "*" : "")
                    visible: fileNumberField.visible
                }
                TextField {
                    id: fileNumberField
                    Layout.fillWidth: true
                    bindingProperty: "fileNumber"
                    bindingTarget: root.editModel
                    mandatory: root.required("3PartyClaimNumber")
                    maximumLength: 50
                    objectName: "fileNumberField"
                    visible: root.shown("3PartyClaimNumber")
                }
                Label {
                    text: qsTr("Claimant Name") + (claimantField.mandatory ? "*" : "")
                    visible: claimantField.visible
                }
                SearchTextField {
                    id: claimantField
                    Layout.fillWidth: true
                    bindingProperty: "claimantId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("ClaimantName")
                    objectName: "claimantField"
                    table: "vendors"
                    visible: root.shown("ClaimantName")
                }
                Label {
                    text: qsTr("Broker")
                    visible: brokerField.visible
                }
                SearchTextField {
                    id: brokerField
                    Layout.fillWidth: true
                    bindingProperty: "broker"
                    bindingTarget: root.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "brokerField"
                    readOnly: true
                    table: "customers"
                    visible: root.shown("Broker")
                }
                Label {
                    text: qsTr("Location of Loss") + (locationField.mandatory ? "*" : "")
                    visible: locationField.visible
                }
                SearchTextField {
                    id: locationField
                    Layout.fillWidth: true
                    bindingProperty: "locationId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("LocationsOfLoss")
                    objectName: "locationField"
                    table: "locations"
                    visible: root.shown("LocationsOfLoss")
                }
                CheckBox {
                    id: towingBox
                    bindingProperty: "towing"
                    bindingTarget: root.editModel
                    // A required towing keeps the box checked and locked.
                    enabled: !mandatory
                    mandatory: root.required("Towing")
                    objectName: "towingBox"
                    text: qsTr("Towing")
                    visible: root.shown("Towing")
                }
                CheckBox {
                    bindingProperty: "preventable"
                    bindingTarget: root.editModel
                    objectName: "preventableBox"
                    text: qsTr("Preventable")
                }
                Label {
                    enabled: towingBox.checked
                    text: qsTr("Towing Company") + (towingCompanyField.mandatory ? "*" : "")
                    visible: towingCompanyField.visible
                }
                SearchTextField {
                    id: towingCompanyField
                    Layout.fillWidth: true
                    bindingProperty: "towingCompanyId"
                    bindingTarget: root.editModel
                    enabled: towingBox.checked
                    field: "name"
                    mandatory: towingBox.checked
                    objectName: "towingCompanyField"
                    table: "vendors"
                    visible: root.shown("Towing")
                }
                Label {
                    enabled: towingBox.checked
                    text: qsTr("Towing Location") + (towingLocationField.mandatory ? "*" : "")
                    visible: towingLocationField.visible
                }
                SearchTextField {
                    id: towingLocationField
                    Layout.fillWidth: true
                    bindingProperty: "towingLocationId"
                    bindingTarget: root.editModel
                    enabled: towingBox.checked
                    field: "name"
                    mandatory: towingBox.checked
                    objectName: "towingLocationField"
                    table: "locations"
                    visible: root.shown("Towing")
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            FleetGroupBox {
                id: equipmentBox
                Layout.maximumWidth: hasVisibleField ? 100000 : 0
                objectName: "equipmentBox"
                title: qsTr("Driver & Equipment")

                Label {
                    text: qsTr("Company") + (companyField.mandatory ? "*" : "")
                    visible: companyField.visible
                }
                SearchTextField {
                    id: companyField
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
                    text: qsTr("Order ID") + (orderField.mandatory ? "*" : "")
                    visible: orderHover.visible
                }
                ChargeLockArea {
                    id: orderHover
                    control: orderField
                    locked: root.locked
                    visible: root.shown("OrderId")

                    ExtraDataSearchTextField {
                        id: orderField
                        anchors.fill: parent
                        bindingProperty: "orderId"
                        bindingTarget: root.editModel
                        enabled: !root.locked
                        extraFields: ["driverId", "coDriverId", "truckId", "trailerId", "planningUserId", "invoiceNumber", "billCustomerId"]
                        field: "id"
                        mandatory: root.required("OrderId")
                        objectName: "orderField"
                        table: "orders"

                        // A newly chosen order fills what the claim lacks;
                        // showing the stored one fills nothing.
                        onHandleRelatedFields: {
                            if (root.editModel.loading || itemId === "")
                                return;
                            root.editModel.setOrderInfo(root.orderValue("driverId"), root.orderValue("coDriverId"), root.orderValue("truckId"), root.orderValue("trailerId"), root.orderValue("planningUserId"), root.orderValue("invoiceNumber"), root.orderValue("billCustomerId"));
                        }
                    }
                }
                Label {
                    text: qsTr("Invoice #")
                    visible: invoiceField.visible
                }
                TextField {
                    id: invoiceField
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "invoiceField"
                    readOnly: true
                    text: root.editModel.invoiceNumber
                    visible: root.shown("InvoiceNumber")
                }
                Label {
                    text: qsTr("Truck") + (truckField.mandatory ? "*" : "")
                    visible: truckHover.visible
                }
                ChargeLockArea {
                    id: truckHover
                    control: truckField
                    locked: root.locked
                    visible: root.shown("Truck")

                    SearchTextField {
                        id: truckField
                        anchors.fill: parent
                        bindingProperty: "truckId"
                        bindingTarget: root.editModel
                        enabled: !root.locked
                        field: "unitNumber"
                        mandatory: root.required("Truck")
                        objectName: "truckField"
                        table: "trucks"
                    }
                }
                Label {
                    text: qsTr("Trailer") + (trailerField.mandatory ? "*" : "")
                    visible: trailerHover.visible
                }
                ChargeLockArea {
                    id: trailerHover
                    control: trailerField
                    locked: root.locked
                    visible: root.shown("Trailer")

                    SearchTextField {
                        id: trailerField
                        anchors.fill: parent
                        bindingProperty: "trailerId"
                        bindingTarget: root.editModel
                        enabled: !root.locked
                        field: "unitNumber"
                        mandatory: root.required("Trailer")
                        objectName: "trailerField"
                        table: "trailers"
                    }
                }
                Label {
                    text: qsTr("Driver") + (driverField.mandatory ? "*" : "")
                    visible: driverHover.visible
                }
                ChargeLockArea {
                    id: driverHover
                    control: driverField
                    locked: root.locked
                    visible: root.shown("Driver")

                    SearchTextField {
                        id: driverField
                        anchors.fill: parent
                        bindingProperty: "driverId"
                        bindingTarget: root.editModel
                        enabled: !root.locked
                        field: "driverFullName"
                        mandatory: root.required("Driver")
                        objectName: "driverField"
                        table: "drivers"
                    }
                }
                Label {
                    text: qsTr("Coordinator") + (coordinatorField.mandatory ? "*" : "")
                    visible: coordinatorField.visible
                }
                SearchTextField {
                    id: coordinatorField
                    Layout.fillWidth: true
                    bindingProperty: "coordinatorId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Coordinator")
                    objectName: "coordinatorField"
                    table: "users"
                    visible: root.shown("Coordinator")

                    // Dispatchers who are system users coordinate claims.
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
            ClaimFinancialsBox {
                id: financialsBox
                editModel: root.editModel
                typeChosen: typeField.currentIndex > 0
            }
        }
    }
    Label {
        text: qsTr("Description") + (descriptionField.mandatory ? "*" : "")
        visible: descriptionField.visible
    }
    TextArea {
        id: descriptionField
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 30
        bindingProperty: "description"
        bindingTarget: root.editModel
        mandatory: root.required("Description")
        maximumLength: 6000
        objectName: "descriptionField"
        visible: root.shown("Description")
    }
}
