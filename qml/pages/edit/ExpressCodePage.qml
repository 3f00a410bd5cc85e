import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// One express code: a money code issued to a driver, recorded by hand or
// issued through EFS or Relay. A wire code presets the invoicing company
// and expense account and limits the order statuses; a truck brings its
// driver and an order its truck and driver. A saved EFS code can be
// refreshed from EFS (once a minute) and voided; a Relay code shows its
// status, stop and dates. Everything else is the model's.
EditPage {
    id: page

    readonly property alias accountField: eAccount
    readonly property alias amountField: amount
    readonly property alias amountUsedField: eAmountUsed
    readonly property alias codeField: eCode
    readonly property alias commentsArea: eComments
    readonly property alias companyField: eCompany
    readonly property alias d: d
    readonly property alias driverField: eDriver
    readonly property alias driverGroupsBox: cDriverGroups
    readonly property alias efsRefNumberValidator: efsRefNumberValidator
    readonly property var expirationField: page.editModel.isNew ? deExpiration : deExpirationShown
    readonly property alias feeField: eFee
    readonly property alias issuedField: deIssued
    readonly property alias locationField: eLocationName
    readonly property alias orderField: eOrder
    readonly property alias ownerChargeBox: cbOwnerCharge
    readonly property alias providerBox: cProvider
    readonly property alias refField: eRefNumber
    readonly property alias statusBox: eRelayStatus
    readonly property alias stopBox: cbStop
    readonly property alias totalField: eTotal
    readonly property alias truckField: eTruck
    readonly property alias updateButton: bUpdateFromEFS
    readonly property alias updateTimer: updateTimer
    readonly property alias updatedAtField: deUpdatedAt
    readonly property alias voidButton: bVoid
    readonly property alias voidedBox: cbVoided
    readonly property alias wireCodeField: eWireCode

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }
    function truth(value) {
        return value === true || value === 1 || value === "1" || value === "true";
    }

    analyticsName: "Express Code"
    implicitHeight: column.implicitHeight

    QtObject {
        id: d

        readonly property bool isEFS: page.editModel.providerType === ExpressCodeProvider.EFS
        readonly property bool isRelay: page.editModel.providerType === ExpressCodeProvider.Relay
        readonly property string providerStr: isRelay ? qsTr("Relay") : qsTr("EFS")
        readonly property bool readOnly: !page.editModel.isNew || isEFS || isRelay

        function deferAccountName() {
            // Seen by the linter as a plain property here.
            // qmllint disable type
            Qt.callLater(takeAccountName);
        // qmllint enable type
        }
        // The kind just chosen for a new code: what the provider fills in
        // is cleared.
        function providerChosen() {
            page.editModel.updateProviderData(cProvider.extraValue === undefined ? ({}) : cProvider.extraValue);
            if (!cProvider.enabled)
                return;
            const model = page.editModel;
            if (!isRelay) {
                model.stopId = "0";
                model.updatedDate = new Date(NaN);
                model.expiration = new Date(NaN);
            }
            if (isEFS || isRelay) {
                model.issuedDate = new Date(NaN);
                model.fee = 0;
                model.amountUsed = 0;
                model.refNumber = "";
            }
        }
        // The move statuses of a wire code, as texts.
        function statuses(value) {
            if (value === undefined || value === null || value === "")
                return [];
            if (Array.isArray(value))
                return value.map(status => String(status));
            return String(value).split(",").filter(status => status !== "");
        }
        function takeAccountName() {
            if (page.editModel.accountName !== eAccount.text)
                page.editModel.accountName = eAccount.text;
        }
    }
    IntValidator {
        id: efsRefNumberValidator
        bottom: 0
    }
    Timer {
        id: updateTimer

        readonly property int delaySeconds: 60
        property int secondsElapsed: 0

        interval: Timing.ms(1000)
        repeat: true

        onTriggered: {
            secondsElapsed += 1;
            if (secondsElapsed >= delaySeconds) {
                stop();
                secondsElapsed = 0;
            }
        }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 5

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: true
            spacing: d.isEFS ? 5 : 0

            Button {
                id: bUpdateFromEFS
                alwaysEnabledOnReadOnly: true
                enabled: !updateTimer.running && page.editModel.updateEnabled && page.editModel.voidEnabled
                objectName: "updateButton"
                text: enabled ? qsTr("Update") : qsTr("Update") + " (%1)".arg(updateTimer.delaySeconds - updateTimer.secondsElapsed)
                visible: d.isEFS && !page.editModel.isNew

                onClicked: {
                    page.editModel.updateFromEFS();
                    updateTimer.start();
                }
            }
            Item {
                Layout.fillWidth: true
                visible: bUpdateFromEFS.visible
            }
            CheckBox {
                id: cbOwnerCharge
                bindingProperty: "payToOwner"
                bindingTarget: page.editModel
                enabled: page.editModel.payToOwnerEnabled
                objectName: "ownerChargeBox"
                text: qsTr("Owner Charge")
            }
            CheckBox {
                id: cbVoided
                checked: page.editModel.isVoid
                enabled: false
                objectName: "voidedBox"
                text: qsTr("Voided")
                visible: (d.isEFS || d.isRelay) && checked
            }
            Button {
                id: bVoid
                alwaysEnabledOnReadOnly: true
                enabled: page.editModel.voidEnabled && page.editModel.updateEnabled && !page.editModel.isNew
                objectName: "voidButton"
                rights: Rights.ExpressCodesVoid
                text: qsTr("Void")
                visible: d.isEFS && !page.editModel.isVoid

                onClicked: page.editModel.voidMoneyCode()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            GridLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("ID")
                }
                TextField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "idField"
                    readOnly: true
                    text: page.editModel.itemId
                }
                Label {
                    text: qsTr("Provider")
                }
                ComboBox {
                    id: cProvider
                    Layout.fillWidth: true
                    bindingProperty: "providerId"
                    bindingTarget: page.editModel
                    enabled: page.editModel.isNew
                    model: page.editModel.providerModel
                    objectName: "providerBox"

                    onActualValueChanged: d.providerChosen()
                }
                Label {
                    text: qsTr("Status")
                    visible: eRelayStatus.visible
                }
                ComboBox {
                    id: eRelayStatus
                    Layout.fillWidth: true
                    bindingProperty: "relayStatus"
                    bindingTarget: page.editModel
                    enabled: false
                    model: page.editModel.relayStatusModel
                    objectName: "statusBox"
                    visible: d.isRelay
                }
                Label {
                    text: eWireCode.mandatory ? qsTr("Wire Code*") : qsTr("Wire Code")
                    toolTipText: qsTr("Creates a code with the invoicing company and expense account preset with limitations on which move status and system users can use them")
                }
                ExtraDataSearchTextField {
                    id: eWireCode
                    Layout.fillWidth: true
                    bindingProperty: "wireCodeId"
                    bindingTarget: page.editModel
                    extraFields: ["accountId", "requireOrderNumber", "expenseAccountCompanyId", "moveStatuses"]
                    field: "name"
                    mandatory: String(Config.getValue(Config.UseWireCodes)) === "1"
                    objectName: "wireCodeField"
                    table: "wire_codes"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            condition: "AND"
                            name: "active"
                            operation: "="
                            value: 1
                        }
                        TableFilterColumn {
                            condition: "AND"
                            name: page.isSet(page.editModel.providerCompanyId) ? "expenseAccountCompanyId" : ""
                            operation: "="
                            value: page.editModel.providerCompanyId
                        }
                        // A code names the staff users who may use it: the signed-in user's
                        // record, a uint, a type qmllint does not know.
                        // qmllint disable type
                        TableFilterColumn {
                            condition: "AND"
                            name: "user"
                            operation: "="
                            value: Rights.userRecordId
                        }
                        // qmllint enable type
                        TableFilterColumn {
                            condition: "AND"
                            name: page.editModel.orderIdEnabled ? "fullOrderStatus" : "definedOrderStatus"
                            operation: page.editModel.orderIdEnabled ? "=" : "SQLREPLACE"
                            value: page.editModel.orderIdEnabled ? 1 : page.editModel.moveStatus
                        }
                        TableFilterColumn {
                            condition: "OR"
                            groupOr: true
                            name: "emptyOrderStatus"
                            operation: "="
                            value: 0
                        }
                    }

                    onHandleRelatedFields: {
                        const model = page.editModel;
                        if (itemId === "") {
                            model.invoicingCompany = "";
                            model.accountId = "";
                            model.requireOrderNumber = false;
                            model.moveStatus = [];
                            return;
                        }
                        model.invoicingCompany = page.text(helper.fieldValue("expenseAccountCompanyId"));
                        model.accountId = page.text(helper.fieldValue("accountId"));
                        model.requireOrderNumber = page.truth(helper.fieldValue("requireOrderNumber"));
                        model.moveStatus = d.statuses(helper.fieldValue("moveStatuses"));
                        if (model.isAcceptableStatuses())
                            return;
                        if (model.orderIdEnabled)
                            model.orderId = "";
                        if (model.driverIdEnabled && model.isNew) {
                            model.driverId = "";
                            model.payToOwnerEnabled = false;
                        }
                        model.truckId = "";
                    }
                }
                Label {
                    text: qsTr("Invoicing Company")
                    toolTipText: qsTr("QuickBooks Invoicing Company")
                }
                SearchTextField {
                    id: eCompany
                    Layout.fillWidth: true
                    bindingProperty: "invoicingCompany"
                    bindingTarget: page.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "companyField"
                    readOnly: true
                    table: "companies"
                }
                Label {
                    text: qsTr("Expense Account")
                    toolTipText: qsTr("QuickBooks Expense Account")
                }
                SearchTextField {
                    id: eAccount
                    Layout.fillWidth: true
                    bindingProperty: "accountId"
                    bindingTarget: page.editModel
                    field: "name"
                    isReadOnly: true
                    objectName: "accountField"
                    readOnly: true
                    table: "accounts"

                    // On the next turn: the text follows the account id while
                    // the model is still announcing that change.
                    onTextChanged: d.deferAccountName()
                }
                Label {
                    text: qsTr("Driver*")
                    toolTipText: qsTr("Express Code recipient")
                }
                ExtraDataSearchTextField {
                    id: eDriver
                    Layout.fillWidth: true
                    bindingProperty: "driverId"
                    bindingTarget: page.editModel
                    enabled: page.editModel.orderIdEnabled && page.editModel.driverIdEnabled && (!page.isSet(page.editModel.driverId) || page.editModel.isNew)
                    extraFields: ["truckId", "ownerChargeEnabled", "currentDriverGroupIds"]
                    field: "driverFullName"
                    mandatory: true
                    objectName: "driverField"
                    table: "drivers"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            condition: "AND"
                            name: "advance"
                            operation: "="
                            value: 1
                        }
                    }

                    onHandleRelatedFields: page.editModel.updateDriverRelatedFields(page.text(helper.fieldValue("truckId")), page.truth(helper.fieldValue("ownerChargeEnabled")), page.text(helper.fieldValue("currentDriverGroupIds")))
                }
                Label {
                    text: qsTr("Driver Group")
                    toolTipText: qsTr("A Group assigned to the Driver")
                    visible: cDriverGroups.visible
                }
                MultiComboBox {
                    id: cDriverGroups
                    Layout.fillWidth: true
                    model: page.editModel.driverGroupsModel
                    objectName: "driverGroupsBox"
                    visible: page.isSet(page.editModel.driverId)
                }
                Label {
                    text: qsTr("Truck")
                }
                ExtraDataSearchTextField {
                    id: eTruck
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: page.editModel
                    extraFields: ["driverId", "coDriverId"]
                    field: "unitNumber"
                    objectName: "truckField"
                    table: "trucks"

                    // Whether the truck on show is the user's pick; a truck
                    // that an order brings comes with its own choice of
                    // driver.
                    property bool userPick: false

                    onHandleRelatedFields: {
                        const model = page.editModel;
                        const picked = userPick;
                        userPick = false;
                        if (!picked || itemId === "" || !model.isNew || page.isSet(model.driverId))
                            return;
                        const driver = page.text(helper.fieldValue("driverId"));
                        const coDriver = page.text(helper.fieldValue("coDriverId"));
                        model.driverId = page.isSet(driver) ? driver : coDriver;
                    }
                    // The pick follows the change of the id it made.
                    onItemIdChanged: userPick = false
                    onPicked: userPick = true
                }
                Label {
                    text: eOrder.mandatory ? qsTr("Order*") : qsTr("Order")
                    toolTipText: qsTr("Create a code in the Order")
                }
                ExtraDataSearchTextField {
                    id: eOrder
                    Layout.fillWidth: true
                    bindingProperty: "orderId"
                    bindingTarget: page.editModel
                    enabled: page.editModel.orderIdEnabled
                    extraFields: ["truckId", "driverId", "driverAdvance", "driverPayToOwnerId", "status"]
                    field: "id"
                    isReadOnly: d.isRelay && !page.editModel.isNew
                    mandatory: page.editModel.requireOrderNumber || d.isRelay
                    objectName: "orderField"
                    readOnly: d.isRelay && !page.editModel.isNew
                    table: "orders"

                    filterModel: TableFilterModel {
                        TableFilterColumn {
                            condition: "AND"
                            name: "status"
                            operation: "IN"
                            value: page.editModel.moveStatus.length > 0 ? page.editModel.moveStatus : [Order.Assigned, Order.InProgress, Order.Delivered]
                        }
                        TableFilterColumn {
                            condition: "OR"
                            name: "id"
                            operation: "="
                            value: page.editModel.prevOrderId
                        }
                    }

                    // Also when a loaded code's order is looked up.
                    onFieldValuesChanged: {
                        const model = page.editModel;
                        if (!page.isSet(model.orderId))
                            return;
                        const status = helper.fieldValue("status");
                        const number = Number(status);
                        model.orderStatus = status === undefined || status === null || status === "" ? 0 : !isNaN(number) ? number : (Order[String(status)] ?? 0);
                        if (page.isSet(model.driverId))
                            return;
                        model.truckId = page.text(helper.fieldValue("truckId"));
                        const driver = page.text(helper.fieldValue("driverId"));
                        if (page.isSet(driver) && page.truth(helper.fieldValue("driverAdvance"))) {
                            model.driverId = driver;
                            model.payToOwnerEnabled = page.isSet(helper.fieldValue("driverPayToOwnerId"));
                            if (!model.orderIdEnabled)
                                model.driverIdEnabled = false;
                        } else {
                            model.driverId = "";
                            model.payToOwnerEnabled = false;
                        }
                    }
                }
                Label {
                    text: qsTr("Stop*")
                    visible: cbStop.visible
                }
                ComboBox {
                    id: cbStop
                    Layout.fillWidth: true
                    bindingProperty: "stopId"
                    bindingTarget: page.editModel
                    enabled: page.editModel.isNew && page.isSet(page.editModel.orderId) && page.editModel.stopsModelLoaded
                    mandatory: true
                    model: page.editModel.stopsModel
                    objectName: "stopBox"
                    visible: d.isRelay
                }
                Label {
                    text: qsTr("Location Name")
                    visible: eLocationName.visible
                }
                TextField {
                    id: eLocationName
                    Layout.fillWidth: true
                    Layout.preferredWidth: 150
                    bindingProperty: "locationName"
                    bindingTarget: page.editModel
                    isReadOnly: true
                    maximumLength: 200
                    objectName: "locationField"
                    readOnly: true
                    visible: d.isRelay
                }
            }
            GridLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Ref*")
                    toolTipText: qsTr("Ref # provided by ") + d.providerStr
                }
                TextField {
                    id: eRefNumber
                    Layout.fillWidth: true
                    Layout.preferredWidth: 150
                    bindingProperty: "refNumber"
                    bindingTarget: page.editModel
                    mandatory: true
                    maximumLength: 32
                    objectName: "refField"
                    readOnly: d.readOnly
                    validator: d.isRelay ? null : efsRefNumberValidator
                }
                Label {
                    text: qsTr("Code")
                    toolTipText: qsTr("Code # provided by ") + d.providerStr
                    visible: eCode.visible
                }
                TextField {
                    id: eCode
                    Layout.fillWidth: true
                    bindingProperty: "code"
                    bindingTarget: page.editModel
                    isReadOnly: true
                    maximumLength: 32
                    objectName: "codeField"
                    readOnly: true
                    visible: d.isEFS || d.isRelay
                }
                Label {
                    text: d.isRelay ? qsTr("Created At") : qsTr("Issued Date")
                    toolTipText: qsTr("The date when Code had been issued")
                }
                DateField {
                    id: deIssued
                    Layout.fillWidth: true
                    bindingProperty: "issuedDate"
                    bindingTarget: page.editModel
                    objectName: "issuedField"
                    readOnly: d.readOnly
                    type: DateTimeValidator.Date
                }
                Label {
                    text: qsTr("Updated At")
                    visible: deUpdatedAt.visible
                }
                // Only ever shown on a Relay code, whose dates are the
                // provider's: shown as stored, never written back.
                DateField {
                    id: deUpdatedAt
                    Layout.fillWidth: true
                    date: page.editModel.updatedDate
                    objectName: "updatedAtField"
                    readOnly: d.readOnly
                    type: DateTimeValidator.Date
                    visible: d.isRelay
                }
                Label {
                    text: qsTr("Expiration")
                    visible: d.isRelay
                }
                // Typed on a new code only; a saved code shows the stored
                // moment as its day, never writing it back.
                DateField {
                    id: deExpiration
                    Layout.fillWidth: true
                    bindingProperty: "expiration"
                    bindingTarget: page.editModel.isNew ? page.editModel : null
                    objectName: "expirationField"
                    type: DateTimeValidator.Date
                    visible: d.isRelay && page.editModel.isNew
                }
                DateField {
                    id: deExpirationShown
                    Layout.fillWidth: true
                    date: page.editModel.expiration
                    objectName: "expirationShownField"
                    readOnly: true
                    type: DateTimeValidator.Date
                    visible: d.isRelay && !page.editModel.isNew
                }
                Label {
                    text: qsTr("Fee")
                    toolTipText: qsTr("Provided by ") + d.providerStr
                }
                MoneyField {
                    id: eFee
                    Layout.fillWidth: true
                    bindingProperty: "fee"
                    bindingTarget: page.editModel
                    objectName: "feeField"
                    readOnly: d.readOnly
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: d.isRelay ? qsTr("Amount Limit*") : qsTr("Original Amount*")
                    toolTipText: qsTr("Amount posted by the User")
                }
                MoneyField {
                    id: amount
                    Layout.fillWidth: true
                    bindingProperty: "amount"
                    bindingTarget: page.editModel
                    mandatory: true
                    objectName: "amountField"
                    readOnly: !page.editModel.isNew
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Amount Used*")
                    toolTipText: qsTr("Amount used by the Driver")
                }
                MoneyField {
                    id: eAmountUsed
                    Layout.fillWidth: true
                    bindingProperty: "amountUsed"
                    bindingTarget: page.editModel
                    mandatory: true
                    objectName: "amountUsedField"
                    readOnly: d.readOnly
                    type: MoneyValidator.Unsigned
                }
                Label {
                    text: qsTr("Total")
                    toolTipText: qsTr("Total amount of the Express Code")
                }
                MoneyField {
                    id: eTotal
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: page.editModel.amountUsed + page.editModel.fee
                    objectName: "totalField"
                    readOnly: true
                    type: MoneyValidator.Unsigned
                }
            }
        }
        Label {
            text: eComments.mandatory ? qsTr("Notes*") : qsTr("Notes")
            toolTipText: qsTr("Notes added to the Code")
        }
        TextArea {
            id: eComments
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 30
            bindingProperty: "comments"
            bindingTarget: page.editModel
            mandatory: page.editModel.notesRequired
            maximumLength: page.editModel.isNew ? 30 : 255
            objectName: "commentsArea"
            wrapMode: TextEdit.Wrap
        }
        CheckBox {
            Layout.preferredHeight: 30
            bindingProperty: "addAccessorial"
            bindingTarget: page.editModel
            objectName: "addAccessorialBox"
            text: qsTr("Add Accessorial")
            toolTipText: qsTr("Automatically creates Order Accessorial using the Original Amount and Expense Account added on the Express Code")
            visible: page.editModel.addAccessorialVisible
        }
    }
}
