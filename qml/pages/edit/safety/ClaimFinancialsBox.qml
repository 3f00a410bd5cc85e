import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// The amounts of a claim: what was paid, claimed, declined, salvaged and
// subrogated, and who paid it. Each shows and is required by the company's
// field settings; all of them wait for a type of loss.
FleetGroupBox {
    id: root

    readonly property var amountFields: [paid, claimed, paidByOO, paidByIC, paidByAP, declined, salvaged, subrogated]
    // The field settings of the amounts, read afresh with the settings.
    readonly property var amountKeys: ["AmountPaid", "AmountClaimed", "AmountPaidByOO", "AmountPaidByIC", "AmountPaidByAP", "AmountDeclined", "AmountSalvaged", "AmountSubrogated"]
    readonly property bool anyAmountMandatory: editModel.fieldsModel !== null && amountKeys.some(key => required(key))
    readonly property bool anyAmountShown: editModel.fieldsModel !== null && amountKeys.some(key => shown(key))
    readonly property alias checkNumberField: checkNumberField
    required property var editModel
    // Whether a type of loss is chosen.
    property bool typeChosen: false

    function required(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isRequired(id);
    }
    function shown(id) {
        const fields = root.editModel.fieldsModel;
        return !!fields && fields.isVisible(id);
    }

    Layout.maximumWidth: hasVisibleField ? 100000 : 0
    objectName: "financialsBox"
    title: qsTr("Financials")

    Label {
        text: qsTr("Check Number") + (checkNumberField.mandatory ? "*" : "")
        visible: checkNumberField.visible
    }
    TextField {
        id: checkNumberField
        Layout.fillWidth: true
        bindingProperty: "checkNumber"
        bindingTarget: root.editModel
        mandatory: root.required("CheckNumber")
        maximumLength: 255
        objectName: "checkNumberField"
        visible: root.shown("CheckNumber")
    }
    Label {
        text: qsTr("Amount Paid") + (paid.mandatory ? "*" : "")
        visible: paid.visible
    }
    MoneyField {
        id: paid
        Layout.fillWidth: true
        bindingProperty: "amountPaid"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountPaid")
        objectName: "amountPaidField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountPaid")
    }
    Label {
        text: qsTr("Amount Claimed") + (claimed.mandatory ? "*" : "")
        visible: claimed.visible
    }
    MoneyField {
        id: claimed
        Layout.fillWidth: true
        bindingProperty: "amountClaimed"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountClaimed")
        objectName: "amountClaimedField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountClaimed")
    }
    Label {
        text: qsTr("Amount Paid by O/O") + (paidByOO.mandatory ? "*" : "")
        toolTipText: qsTr("Amount Paid by Owner Operator")
        visible: paidByOO.visible
    }
    MoneyField {
        id: paidByOO
        Layout.fillWidth: true
        bindingProperty: "amountPaidByOO"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountPaidByOO")
        objectName: "amountPaidByOOField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountPaidByOO")
    }
    Label {
        text: qsTr("Amount Paid by IC") + (paidByIC.mandatory ? "*" : "")
        toolTipText: qsTr("Amount Paid by Insurance Company")
        visible: paidByIC.visible
    }
    MoneyField {
        id: paidByIC
        Layout.fillWidth: true
        bindingProperty: "amountPaidByIC"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountPaidByIC")
        objectName: "amountPaidByICField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountPaidByIC")
    }
    Label {
        text: qsTr("Amount Paid by AP") + (paidByAP.mandatory ? "*" : "")
        toolTipText: qsTr("Amount Paid by Account Payable")
        visible: paidByAP.visible
    }
    MoneyField {
        id: paidByAP
        Layout.fillWidth: true
        bindingProperty: "amountPaidByAP"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountPaidByAP")
        objectName: "amountPaidByAPField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountPaidByAP")
    }
    Label {
        text: qsTr("Amount Declined") + (declined.mandatory ? "*" : "")
        visible: declined.visible
    }
    MoneyField {
        id: declined
        Layout.fillWidth: true
        bindingProperty: "amountDeclined"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountDeclined")
        objectName: "amountDeclinedField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountDeclined")
    }
    Label {
        text: qsTr("Amount Salvaged") + (salvaged.mandatory ? "*" : "")
        visible: salvaged.visible
    }
    MoneyField {
        id: salvaged
        Layout.fillWidth: true
        bindingProperty: "amountSalvaged"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountSalvaged")
        objectName: "amountSalvagedField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountSalvaged")
    }
    Label {
        text: qsTr("Amount Subrogated") + (subrogated.mandatory ? "*" : "")
        visible: subrogated.visible
    }
    MoneyField {
        id: subrogated
        Layout.fillWidth: true
        bindingProperty: "amountSubrogated"
        bindingTarget: root.editModel
        enabled: root.typeChosen
        mandatory: root.required("AmountSubrogated")
        objectName: "amountSubrogatedField"
        type: MoneyValidator.Unsigned
        visible: root.shown("AmountSubrogated")
    }
}
