import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The General tab of a stored settlement: its dates, company, payee and
// pay-to vendor, driver groups, miles and figures, and the row of actions
// on its PDF. Only the date, the vendor (not for a carrier), the driver
// groups and a staff paycheck can be changed; the figures are the service's.
RowLayout {
    id: root

    readonly property alias actionRow: actionRow
    // The buttons of the action row go here.
    default property alias actions: actionRow.data
    readonly property alias carrierField: eCarrier
    readonly property alias cutoffField: deCutoff
    readonly property alias dateField: deDate
    readonly property alias driverField: eDriver
    readonly property alias driverGroupsBox: cDriverGroups
    required property var editModel
    readonly property alias financials: financials
    readonly property alias infoIcon: infoIcon
    required property bool isCarrierSettlement
    required property bool isDriverSettlement
    required property bool isStaffSettlement
    readonly property alias movementsData: movementsData
    readonly property alias payToField: ePayTo
    readonly property alias paycheckField: ePaycheck
    required property bool saved
    readonly property alias totalField: eTotal
    readonly property alias userField: eUser

    spacing: 20

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        RowLayout {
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
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("General")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Settlement Date*")
                }
                DateField {
                    id: deDate
                    Layout.fillWidth: true
                    bindingProperty: "settlementDate"
                    bindingTarget: root.editModel
                    mandatory: true
                    objectName: "dateField"
                    type: DateTimeValidator.Date
                }
                Label {
                    text: qsTr("Cutoff Date")
                }
                DateField {
                    id: deCutoff
                    Layout.fillWidth: true
                    bindingProperty: "cutoffDate"
                    bindingTarget: root.editModel
                    isReadOnly: true
                    objectName: "cutoffField"
                    type: DateTimeValidator.Date
                }
                Label {
                    text: qsTr("Date Submitted")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "dateSubmitted"
                    bindingTarget: root.editModel
                    isReadOnly: true
                    objectName: "submittedField"
                    type: DateTimeValidator.DateTime
                }
                Label {
                    text: qsTr("Invoicing Company")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "invoicingCompanyId"
                    bindingTarget: root.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "companyField"
                    table: "companies"
                }
                Label {
                    text: qsTr("Pay To") + (root.editModel.ownerSettlement ? "*" : "")
                    visible: ePayTo.visible
                }
                SearchTextField {
                    id: ePayTo
                    Layout.fillWidth: true
                    bindingProperty: "vendorId"
                    bindingTarget: root.editModel
                    field: "name"
                    isReadOnly: root.isCarrierSettlement
                    mandatory: root.editModel.ownerSettlement
                    objectName: "payToField"
                    table: "vendors"
                }
                Label {
                    text: qsTr("Driver")
                    visible: eDriver.visible
                }
                SearchTextField {
                    id: eDriver
                    Layout.fillWidth: true
                    bindingProperty: "driverId"
                    bindingTarget: root.editModel
                    field: "driverFullName"
                    isReadOnly: true
                    objectName: "driverField"
                    table: "drivers"
                    visible: root.isDriverSettlement
                }
                Label {
                    text: qsTr("Driver Group")
                    toolTipText: qsTr("A Group assigned to the Driver")
                    visible: cDriverGroups.visible
                }
                MultiComboBox {
                    id: cDriverGroups
                    Layout.fillWidth: true
                    model: root.editModel.driverGroupsModel
                    objectName: "driverGroupsBox"
                    visible: root.isDriverSettlement
                }
                Label {
                    text: qsTr("Carrier")
                    visible: eCarrier.visible
                }
                SearchTextField {
                    id: eCarrier
                    Layout.fillWidth: true
                    bindingProperty: "carrierId"
                    bindingTarget: root.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "carrierField"
                    table: "carriers"
                    visible: root.isCarrierSettlement
                }
                Label {
                    text: qsTr("User")
                    visible: eUser.visible
                }
                SearchTextField {
                    id: eUser
                    Layout.fillWidth: true
                    bindingProperty: "userId"
                    bindingTarget: root.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "userField"
                    table: "users"
                    visible: root.isStaffSettlement
                }
            }
        }
        T.GroupBox {
            id: movementsData
            Layout.fillWidth: true
            objectName: "movementsData"
            title: qsTr("Movement's Data")
            visible: root.isDriverSettlement || root.isCarrierSettlement

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Empty Miles")
                }
                DoubleField {
                    Layout.fillWidth: true
                    decimals: 3
                    max: 9999999.999
                    objectName: "emptyMilesField"
                    readOnly: true
                    value: root.editModel.emptyMiles
                }
                Label {
                    text: qsTr("Loaded Miles")
                }
                DoubleField {
                    Layout.fillWidth: true
                    decimals: 3
                    max: 9999999.999
                    objectName: "loadedMilesField"
                    readOnly: true
                    value: root.editModel.loadedMiles
                }
                Label {
                    text: qsTr("Total Miles")
                }
                DoubleField {
                    Layout.fillWidth: true
                    decimals: 3
                    max: 9999999.999
                    objectName: "totalMilesField"
                    readOnly: true
                    value: root.editModel.totalMiles
                }
                Label {
                    text: qsTr("Orders Gross Pay Total")
                    visible: eGross.visible
                }
                MoneyField {
                    id: eGross
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.grossPayTotal
                    objectName: "grossPayField"
                    type: MoneyValidator.Unsigned
                    visible: !root.isCarrierSettlement
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        RowLayout {
            id: actionRow
            Layout.fillWidth: true
            spacing: 5

            Image {
                id: infoIcon
                Layout.preferredHeight: 40
                Layout.preferredWidth: 40
                T.ToolTip.text: qsTr("Please save your changes before")
                T.ToolTip.visible: infoArea.containsMouse
                objectName: "infoIcon"
                source: "qrc:/images/info_hover.png"
                visible: !root.saved

                MouseArea {
                    id: infoArea
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        T.GroupBox {
            id: financials
            Layout.fillWidth: true
            objectName: "financials"
            title: qsTr("Financials")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Paycheck")
                }
                MoneyField {
                    id: ePaycheck
                    Layout.fillWidth: true
                    bindingProperty: "paycheck"
                    bindingTarget: root.editModel
                    isReadOnly: !root.isStaffSettlement
                    objectName: "paycheckField"
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Deductions")
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.deductions
                    objectName: "deductionsField"
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Reimbursements")
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.reimbursements
                    objectName: "reimbursementsField"
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Earnings")
                }
                MoneyField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.earnings
                    objectName: "earningsField"
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Fuel Cards Transactions")
                    visible: eFuel.visible
                }
                MoneyField {
                    id: eFuel
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.fuelCards
                    objectName: "fuelCardsField"
                    type: MoneyValidator.Unsigned
                    visible: root.isDriverSettlement || root.isCarrierSettlement
                }
                Label {
                    text: qsTr("Express Codes")
                    visible: eCodes.visible
                }
                MoneyField {
                    id: eCodes
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.expressCodes
                    objectName: "expressCodesField"
                    type: MoneyValidator.Unsigned
                    visible: root.isDriverSettlement || root.isCarrierSettlement
                }
                Label {
                    text: qsTr("Tolls Transactions")
                    visible: eTolls.visible
                }
                MoneyField {
                    id: eTolls
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.tolls
                    objectName: "tollsField"
                    type: MoneyValidator.Unsigned
                    visible: root.isDriverSettlement || root.isCarrierSettlement
                }
                Label {
                    text: qsTr("Total")
                }
                MoneyField {
                    id: eTotal
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.total
                    objectName: "totalField"
                }
            }
        }
    }
}
