import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// A ticket's own fields. Each field the company's settings hide goes with
// its label, and a group left without fields goes too; a required field's
// label reads with "*". A checked Member asks for its comment, a checked
// Paid for an amount of at least 0.01.
ColumnLayout {
    id: root

    readonly property alias amountField: amountField
    readonly property alias courtBox: courtBox
    readonly property alias courtResultField: courtResultField
    readonly property alias descriptionField: descriptionField
    required property var editModel
    readonly property alias generalBox: generalBox
    readonly property alias memberCommentField: memberCommentField
    readonly property alias memberField: memberField
    readonly property alias paidField: paidField
    readonly property alias stateField: stateField

    // Read afresh on every change of the settings (the record model tells
    // them as a new fields model).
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

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Label {
                    text: qsTr("ID")
                }
                TextField {
                    Layout.fillWidth: true
                    objectName: "idField"
                    readOnly: true
                    text: root.editModel.itemId
                }
            }
            FleetGroupBox {
                id: generalBox
                Layout.maximumWidth: hasVisibleField ? 100000 : 0
                objectName: "generalBox"
                title: qsTr("General")

                Label {
                    text: qsTr("Ticket #") + (ticketNumberField.mandatory ? "*" : "")
                    toolTipText: qsTr("Add Ticket Number")
                    visible: ticketNumberField.visible
                }
                TextField {
                    id: ticketNumberField
                    Layout.fillWidth: true
                    bindingProperty: "ticketNumber"
                    bindingTarget: root.editModel
                    mandatory: root.required("TicketNumber")
                    maximumLength: 50
                    objectName: "ticketNumberField"
                    visible: root.shown("TicketNumber")
                }
                Label {
                    text: qsTr("Issued Date") + (issuedDateField.mandatory ? "*" : "")
                    visible: issuedDateField.visible
                }
                DateField {
                    id: issuedDateField
                    Layout.fillWidth: true
                    bindingProperty: "issuedDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("IssuedDate")
                    objectName: "issuedDateField"
                    visible: root.shown("IssuedDate")
                }
                Label {
                    Layout.maximumWidth: 80
                    text: qsTr("Violation #") + (violationField.mandatory ? "*" : "")
                    toolTipText: qsTr("Violation Number posted on the Ticket")
                    visible: violationField.visible
                    wrapMode: Text.WordWrap
                }
                TextField {
                    id: violationField
                    Layout.fillWidth: true
                    bindingProperty: "violationCode"
                    bindingTarget: root.editModel
                    mandatory: root.required("ViolationNumber")
                    maximumLength: 20
                    objectName: "violationField"
                    visible: root.shown("ViolationNumber")
                }
                Label {
                    text: qsTr("Status") + (statusField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select the status of the Ticket")
                    visible: statusField.visible
                }
                ComboBox {
                    id: statusField
                    Layout.fillWidth: true
                    bindingProperty: "status"
                    bindingTarget: root.editModel
                    mandatory: root.required("Status")
                    model: root.editModel.statusModel
                    objectName: "statusField"
                    visible: root.shown("Status")
                }
                Label {
                    text: qsTr("State") + (stateField.mandatory ? "*" : "")
                    toolTipText: qsTr("State where the violation occurred")
                    visible: stateField.visible
                }
                TextField {
                    id: stateField
                    Layout.fillWidth: true
                    bindingProperty: "state"
                    bindingTarget: root.editModel
                    mandatory: root.required("State")
                    noUpper: false
                    objectName: "stateField"
                    visible: root.shown("State")

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Z]{2}/i
                    }
                }
            }
            FleetGroupBox {
                objectName: "equipmentBox"
                title: qsTr("Driver & Equipment")

                Label {
                    text: qsTr("Order") + (orderField.mandatory ? "*" : "")
                    visible: orderField.visible
                }
                SearchTextField {
                    id: orderField
                    Layout.fillWidth: true
                    bindingProperty: "orderId"
                    bindingTarget: root.editModel
                    field: "id"
                    mandatory: root.required("Order")
                    objectName: "orderField"
                    table: "orders"
                    visible: root.shown("Order")
                }
                Label {
                    text: qsTr("Driver") + (driverField.mandatory ? "*" : "")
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
                    text: qsTr("Truck") + (truckField.mandatory ? "*" : "")
                    visible: truckField.visible
                }
                SearchTextField {
                    id: truckField
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: root.editModel
                    field: "unitNumber"
                    mandatory: root.required("Truck")
                    objectName: "truckField"
                    table: "trucks"
                    visible: root.shown("Truck")
                }
                Label {
                    text: qsTr("Trailer") + (trailerField.mandatory ? "*" : "")
                    visible: trailerField.visible
                }
                SearchTextField {
                    id: trailerField
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: root.editModel
                    field: "unitNumber"
                    mandatory: root.required("Trailer")
                    objectName: "trailerField"
                    table: "trailers"
                    visible: root.shown("Trailer")
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 10

            RowLayout {
                spacing: 10

                CheckBox {
                    Layout.preferredHeight: 30
                    bindingProperty: "dot"
                    bindingTarget: root.editModel
                    objectName: "dotField"
                    text: qsTr("DOT Recordable")
                    toolTipText: qsTr("Select if the Ticket is DOT recordable")
                }
                CheckBox {
                    Layout.preferredHeight: 30
                    bindingProperty: "deductible"
                    bindingTarget: root.editModel
                    objectName: "deductibleField"
                    text: qsTr("Deductible")
                    toolTipText: qsTr("Select if the Ticket is deductible from the Driver")
                }
            }
            FleetGroupBox {
                id: courtBox
                Layout.maximumWidth: hasVisibleField ? 100000 : 0
                objectName: "courtBox"
                title: qsTr("Court")

                Label {
                    text: qsTr("Court Date") + (courtDateField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select the court date")
                    visible: courtDateField.visible
                }
                DateField {
                    id: courtDateField
                    Layout.fillWidth: true
                    bindingProperty: "courtDate"
                    bindingTarget: root.editModel
                    mandatory: root.required("CourtDate")
                    objectName: "courtDateField"
                    visible: root.shown("CourtDate")
                }
                Label {
                    text: qsTr("Defender") + (defenderField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select the court Defender")
                    visible: defenderField.visible
                }
                SearchTextField {
                    id: defenderField
                    Layout.fillWidth: true
                    bindingProperty: "defenderId"
                    bindingTarget: root.editModel
                    field: "name"
                    mandatory: root.required("Defender")
                    objectName: "defenderField"
                    table: "vendors"
                    visible: root.shown("Defender")
                }
                Label {
                    text: qsTr("Company") + (companyField.mandatory ? "*" : "")
                    toolTipText: qsTr("Select the Carrier's Company")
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
                CheckBox {
                    id: memberField
                    bindingProperty: "member"
                    bindingTarget: root.editModel
                    objectName: "memberField"
                    text: qsTr("Member")
                    visible: root.shown("Member")
                }
                TextField {
                    id: memberCommentField
                    Layout.fillWidth: true
                    bindingProperty: "memberComments"
                    bindingTarget: root.editModel
                    highlightMandatory: mandatory
                    mandatory: memberField.checked
                    maximumLength: 100
                    objectName: "memberCommentField"
                    visible: memberField.visible
                }
                Label {
                    text: qsTr("Court Results") + (courtResultField.mandatory ? "*" : "")
                    visible: courtResultField.visible
                }
                ComboBox {
                    id: courtResultField
                    Layout.fillWidth: true
                    bindingProperty: "courtResult"
                    bindingTarget: root.editModel
                    mandatory: root.required("CourtResults")
                    model: root.editModel.courtResultsModel
                    objectName: "courtResultField"
                    textRole: "text"
                    visible: root.shown("CourtResults")
                }
                Label {
                    visible: paidField.visible
                }
                CheckBox {
                    id: paidField
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    bindingProperty: "paid"
                    bindingTarget: root.editModel
                    objectName: "paidField"
                    text: qsTr("Paid")
                    visible: amountField.visible
                }
                Label {
                    text: qsTr("Amount") + (amountField.mandatory ? "*" : "")
                    toolTipText: qsTr("Required if Ticket fine was paid")
                    visible: amountField.visible
                }
                MoneyField {
                    id: amountField
                    Layout.fillWidth: true
                    bindingProperty: "amount"
                    bindingTarget: root.editModel
                    highlightMandatory: mandatory
                    mandatory: paidField.checked
                    objectName: "amountField"
                    type: paidField.checked ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                    visible: root.shown("Amount")
                }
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
        Layout.minimumHeight: 70
        bindingProperty: "comments"
        bindingTarget: root.editModel
        mandatory: root.required("Description")
        maximumLength: 3000
        objectName: "descriptionField"
        visible: root.shown("Description")
    }
}
