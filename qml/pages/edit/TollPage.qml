import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// One toll: a truck's transponder passed a plaza and the agency charged an
// amount. The company puts it on a driver, his groups and a truck, and may
// charge it to the driver's owner. Choosing a driver applies his groups and
// his toll deduction to "Owner Charge"; clearing the driver clears and
// locks it, since no owner is left to charge. A toll a provider posted
// keeps the provider's dates.
EditPage {
    id: page

    readonly property alias agencyField: eAgency
    readonly property alias amountField: eAmount
    readonly property alias driverField: eDriver
    readonly property alias driverGroupsBox: cDriverGroups
    readonly property alias idField: eId
    readonly property alias locationField: eLocation
    readonly property alias ownerChargeBox: cbOwnerCharge
    readonly property alias plazaField: ePlaza
    readonly property alias postDateField: dePostDate
    readonly property alias transactionDateField: deTransactionDate
    readonly property alias transponderField: eTransponder
    readonly property alias truckField: eTruck

    // The drivers list names a driver's toll deduction by its key; the model
    // takes the number (None 0, Driver 1, Owner 2). A number passes as it is.
    function deductNumber(value) {
        const keys = {
            "None": 0,
            "Driver": 1,
            "Owner": 2
        };
        if (typeof value === "string" && value in keys)
            return keys[value];
        const number = Number(value);
        return isNaN(number) ? 0 : number;
    }
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    function truth(value) {
        return value === true || value === 1 || value === "1" || value === "true";
    }

    analyticsName: "Toll"
    implicitHeight: form.implicitHeight

    GridLayout {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 5
        columns: 2
        width: 400

        Label {
            Layout.minimumWidth: 120
            text: qsTr("ID")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            TextField {
                id: eId
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "idField"
                readOnly: true
                text: page.editModel.itemId
            }
            CheckBox {
                id: cbOwnerCharge
                bindingProperty: "payToOwner"
                bindingTarget: page.editModel
                enabled: page.editModel.payToOwnerEnabled
                objectName: "ownerChargeBox"
                text: qsTr("Owner Charge")
            }
        }
        Label {
            text: qsTr("Transponder*")
            toolTipText: qsTr("Truck's transponder number")
        }
        TextField {
            id: eTransponder
            Layout.fillWidth: true
            bindingProperty: "transponder"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 16
            noUpper: true
            objectName: "transponderField"

            validator: RegularExpressionValidator {
                regularExpression: /([\da-zA-Z\.-]{1,16})*/
            }
        }
        Label {
            text: qsTr("Driver")
            toolTipText: qsTr("Driver assigned to the Transaction")
        }
        ExtraDataSearchTextField {
            id: eDriver
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: page.editModel
            extraFields: ["deductTolls", "ownerChargeEnabled", "currentDriverGroupIds"]
            field: "driverFullName"
            objectName: "driverField"
            table: "drivers"

            onHandleRelatedFields: {
                const model = page.editModel;
                if (!page.isSet(model.driverId)) {
                    // No driver, no owner to charge.
                    model.payToOwner = false;
                    model.payToOwnerEnabled = false;
                    return;
                }
                const groups = helper.fieldValue("currentDriverGroupIds");
                model.updateDriverRelatedFields(page.deductNumber(helper.fieldValue("deductTolls")), page.truth(helper.fieldValue("ownerChargeEnabled")), groups === undefined || groups === null ? "" : String(groups));
            }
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
            toolTipText: qsTr("Truck assigned to the Toll transaction")
        }
        SearchTextField {
            id: eTruck
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: page.editModel
            field: "unitNumber"
            objectName: "truckField"
            table: "trucks"
        }
        Label {
            text: qsTr("Transaction Date*")
            toolTipText: qsTr("Date of the Toll transaction")
        }
        DateField {
            id: deTransactionDate
            Layout.fillWidth: true
            bindingProperty: "transactionDate"
            bindingTarget: page.editModel
            mandatory: !readOnly
            objectName: "transactionDateField"
            readOnly: page.editModel.providerIdEnabled
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Post Date*")
            toolTipText: qsTr("Date when the Transaction had been posted on the Toll provider")
        }
        DateField {
            id: dePostDate
            Layout.fillWidth: true
            bindingProperty: "postDate"
            bindingTarget: page.editModel
            mandatory: !readOnly
            objectName: "postDateField"
            readOnly: page.editModel.providerIdEnabled
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Location")
            toolTipText: qsTr("Location of the toll booth where the transaction took place")
        }
        TextField {
            id: eLocation
            Layout.fillWidth: true
            bindingProperty: "location"
            bindingTarget: page.editModel
            objectName: "locationField"
        }
        Label {
            text: qsTr("Plaza")
            toolTipText: qsTr("Toll Plaza")
        }
        TextField {
            id: ePlaza
            Layout.fillWidth: true
            bindingProperty: "plaza"
            bindingTarget: page.editModel
            objectName: "plazaField"
        }
        Label {
            text: qsTr("Agency")
            toolTipText: qsTr("Toll Agency")
        }
        TextField {
            id: eAgency
            Layout.fillWidth: true
            bindingProperty: "agency"
            bindingTarget: page.editModel
            objectName: "agencyField"
        }
        Label {
            text: qsTr("Amount*")
            toolTipText: qsTr("Toll transaction amount")
        }
        MoneyField {
            id: eAmount
            Layout.fillWidth: true
            bindingProperty: "amount"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "amountField"
            type: MoneyValidator.Signed
        }
    }
}
