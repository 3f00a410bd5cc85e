import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.validators

// One insurance policy of a carrier, edited in the carrier's insurance
// pop-up: its kind, number, date, amount, insurer and agent.
EditPage {
    id: page

    readonly property alias grid: grid

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("The type of Carrier's Insurance")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeField"
        }
        Label {
            text: qsTr("Policy")
            toolTipText: qsTr("Insurance policy")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "policy"
            bindingTarget: page.editModel
            maximumLength: 25
            objectName: "policyField"
        }
        Label {
            text: qsTr("Date*")
            toolTipText: qsTr("Insurance date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "dateField"
        }
        Label {
            text: qsTr("Amount*")
            toolTipText: qsTr("Insurance amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "amount"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "amountField"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Company*")
            toolTipText: qsTr("Insurance agency")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "company"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "companyField"
        }
        Label {
            text: qsTr("Agent Name")
            toolTipText: qsTr("Name of the Insurance Agent")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "agentName"
            bindingTarget: page.editModel
            maximumLength: 100
            objectName: "agentNameField"
        }
        Label {
            text: qsTr("Agent Phone")
            toolTipText: qsTr("Insurance agent's Phone Number")
        }
        PhoneNumberField {
            Layout.fillWidth: true
            bindingProperty: "agentPhone"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "agentPhoneField"
        }
        Label {
            text: qsTr("Agent Email")
            toolTipText: qsTr("Insurance agent's Email")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "agentEmail"
            bindingTarget: page.editModel
            maximumLength: 100
            noUpper: true
            objectName: "agentEmailField"

            validator: EmailValidator {
            }
        }
    }
}
