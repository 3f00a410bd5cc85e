import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators
import qml

// A maintenance's own fields: when and on which truck or trailer it was
// done, the driver, the odometer and the shop, and what it cost and where
// it is booked. One of truck and trailer is asked for; the other is then
// off. While charges were made from the maintenance, its driver, truck and
// trailer stay as they are, and hovering them tells why.
ColumnLayout {
    id: root

    readonly property alias amountField: amountField
    readonly property alias descriptionField: descriptionField
    readonly property alias driverLabel: driverLabel
    readonly property alias driverLock: driverLock
    readonly property alias eAddress: eAddress
    readonly property alias eCompanyID: eCompanyID
    readonly property alias eDriver: eDriver
    readonly property alias eTrailer: eTrailer
    readonly property alias eTruck: eTruck
    required property var editModel
    readonly property alias expenseAccount: expenseAccount
    readonly property bool hasCharges: editModel.countCharges !== 0
    readonly property bool hasTrailer: isSet(editModel.trailerId)
    readonly property bool hasTruck: isSet(editModel.truckId)
    readonly property alias invoiceField: invoiceField
    readonly property alias odometerField: odometerField
    readonly property alias odometerLabel: odometerLabel
    readonly property alias trailerLabel: trailerLabel
    readonly property alias trailerLock: trailerLock
    readonly property alias truckLabel: truckLabel
    readonly property alias truckLock: truckLock
    readonly property alias ttDriver: ttDriver
    readonly property alias ttTrailer: ttTrailer
    readonly property alias ttTruck: ttTruck

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    // Read afresh on every change of the settings (the record model tells
    // them as a new fields model).
    function required(name) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isRequired(name);
    }
    function shown(name) {
        const fields = root.editModel.fieldsModel;
        return !fields || fields.isVisible(name);
    }
    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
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
            T.GroupBox {
                Layout.fillWidth: true
                title: qsTr("Maintenance")

                GridLayout {
                    columnSpacing: 10
                    columns: 2
                    width: parent.width

                    Label {
                        text: qsTr("Date From*")
                        toolTipText: qsTr("Date maintenance occurred")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "dateFrom"
                        bindingTarget: root.editModel
                        mandatory: true
                        objectName: "dateFromField"
                        type: DateTimeValidator.DateTime
                    }
                    Label {
                        text: qsTr("Date To")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "dateTo"
                        bindingTarget: root.editModel
                        objectName: "dateToField"
                        type: DateTimeValidator.DateTime
                    }
                    Label {
                        id: driverLabel
                        text: qsTr("Driver") + (eDriver.mandatory ? "*" : "")
                        visible: eDriver.visible
                    }
                    LockedFieldArea {
                        id: driverLock
                        Layout.fillWidth: true
                        locked: root.hasCharges
                        toolTip: ttDriver
                        visible: root.shown("Driver")

                        SearchTextField {
                            id: eDriver
                            bindingProperty: "driverId"
                            bindingTarget: root.editModel
                            enabled: !root.hasCharges
                            field: "driverFullName"
                            mandatory: root.required("Driver")
                            objectName: "driverField"
                            table: "drivers"
                            visible: root.shown("Driver")
                            width: parent.width
                        }
                        ToolTip {
                            id: ttDriver
                            text: driverLock.lockedText
                        }
                    }
                    Label {
                        id: truckLabel
                        text: qsTr("Truck") + (eTruck.mandatory ? "*" : "")
                        toolTipText: qsTr("Associated Truck")
                    }
                    LockedFieldArea {
                        id: truckLock
                        Layout.fillWidth: true
                        locked: root.hasCharges
                        toolTip: ttTruck

                        // A truck the user picks brings its driver; a
                        // stored truck shown on opening does not.
                        ExtraDataSearchTextField {
                            id: eTruck
                            bindingProperty: "truckId"
                            bindingTarget: root.editModel
                            enabled: !root.hasCharges && !root.hasTrailer
                            extraFields: ["driverId"]
                            field: "unitNumber"
                            mandatory: !root.hasTrailer && !root.hasCharges
                            objectName: "truckField"
                            table: "trucks"
                            width: parent.width

                            onHandleRelatedFields: root.editModel.updateDriverId(root.text(helper.fieldValue("driverId")))
                        }
                        ToolTip {
                            id: ttTruck
                            text: truckLock.lockedText
                        }
                    }
                    Label {
                        id: trailerLabel
                        text: qsTr("Trailer") + (eTrailer.mandatory ? "*" : "")
                        toolTipText: qsTr("Associated Trailer")
                    }
                    LockedFieldArea {
                        id: trailerLock
                        Layout.fillWidth: true
                        locked: root.hasCharges
                        toolTip: ttTrailer

                        SearchTextField {
                            id: eTrailer
                            bindingProperty: "trailerId"
                            bindingTarget: root.editModel
                            enabled: !root.hasCharges && !root.hasTruck
                            field: "unitNumber"
                            mandatory: !root.hasTruck && !root.hasCharges
                            objectName: "trailerField"
                            table: "trailers"
                            width: parent.width
                        }
                        ToolTip {
                            id: ttTrailer
                            text: trailerLock.lockedText
                        }
                    }
                    Label {
                        id: odometerLabel
                        text: qsTr("Odometer") + (odometerField.mandatory ? "*" : "")
                        toolTipText: qsTr("Truck's odometer reading at time of maintenance")
                        visible: odometerField.visible
                    }
                    TextField {
                        id: odometerField
                        Layout.fillWidth: true
                        bindingProperty: "odometer"
                        bindingTarget: root.editModel
                        enabled: !root.hasTrailer
                        mandatory: !root.hasTrailer && root.required("Odometer")
                        objectName: "odometerField"
                        visible: root.shown("Odometer")

                        validator: IntValidator {
                            bottom: odometerField.mandatory ? 1 : 0
                            top: 99999999
                        }
                    }
                    Label {
                        text: qsTr("Shop")
                    }
                    SearchTextField {
                        id: eShop
                        Layout.fillWidth: true
                        bindingProperty: "shop"
                        bindingTarget: root.editModel
                        extraFields: ["address", "city", "state", "zip", "country"]
                        field: "name"
                        objectName: "shopField"
                        table: "vendors"

                        onFieldValuesChanged: root.editModel.updateShopAddress(root.text(helper.fieldValue("address")), root.text(helper.fieldValue("city")), root.text(helper.fieldValue("state")), root.text(helper.fieldValue("zip")), root.text(helper.fieldValue("country")))
                    }
                    Label {
                        text: qsTr("Address")
                    }
                    TextArea {
                        id: eAddress
                        Layout.fillWidth: true
                        Layout.minimumHeight: 30
                        bindingProperty: "address"
                        bindingTarget: root.editModel
                        objectName: "addressField"
                        readOnly: true
                    }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            Item {
                Layout.preferredHeight: 30
            }
            T.GroupBox {
                Layout.fillWidth: true
                title: qsTr("Financials")

                GridLayout {
                    columnSpacing: 10
                    columns: 2
                    width: parent.width

                    Label {
                        text: qsTr("Invoice #") + (invoiceField.mandatory ? "*" : "")
                        toolTipText: qsTr("Invoice number")
                        visible: invoiceField.visible
                    }
                    TextField {
                        id: invoiceField
                        Layout.fillWidth: true
                        bindingProperty: "invoiceNumber"
                        bindingTarget: root.editModel
                        mandatory: root.required("Invoice")
                        objectName: "invoiceField"
                        visible: root.shown("Invoice")
                    }
                    Label {
                        text: qsTr("Amount") + (amountField.mandatory ? "*" : "")
                        toolTipText: qsTr("Maintenance amount")
                        visible: amountField.visible
                    }
                    MoneyField {
                        id: amountField
                        Layout.fillWidth: true
                        bindingProperty: "amount"
                        bindingTarget: root.editModel
                        mandatory: root.required("Amount")
                        objectName: "amountField"
                        type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                        visible: root.shown("Amount")
                    }
                    Label {
                        text: qsTr("Expense Account") + (expenseAccount.mandatory ? "*" : "")
                        toolTipText: qsTr("QuickBooks Expense Account")
                    }
                    SearchTextField {
                        id: expenseAccount
                        Layout.fillWidth: true
                        bindingProperty: "expenseAccountId"
                        bindingTarget: root.editModel
                        enabled: root.isSet(root.editModel.invoiceCompanyId)
                        field: "name"
                        mandatory: eCompanyID.text !== ""
                        objectName: "expenseAccountField"
                        table: "accounts"

                        filterModel: TableFilterModel {
                            TableFilterColumn {
                                name: "companyId"
                                value: eCompanyID.itemId
                            }
                            TableFilterColumn {
                                name: "accountType"
                                operation: "IN"
                                value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold"]
                            }
                        }
                    }
                    Label {
                        text: qsTr("Company") + (eCompanyID.mandatory ? "*" : "")
                        toolTipText: qsTr("QuickBooks Invoicing Company")
                    }
                    SearchTextField {
                        id: eCompanyID
                        Layout.fillWidth: true
                        bindingProperty: "invoiceCompanyId"
                        bindingTarget: root.editModel
                        field: "name"
                        mandatory: expenseAccount.text !== ""
                        objectName: "companyField"
                        table: "companies"

                        // A company the user picks takes the account of the
                        // previous one away; a load or a save leaves it.
                        onItemIdChanged: {
                            if (root.enabled && !root.editModel.loading)
                                root.editModel.expenseAccountId = "";
                        }
                    }
                }
            }
        }
    }
    Label {
        text: qsTr("Description")
        toolTipText: qsTr("Maintenance Description")
    }
    TextArea {
        id: descriptionField
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 70
        bindingProperty: "description"
        bindingTarget: root.editModel
        maximumLength: 255
        objectName: "descriptionField"
    }
}
