import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// What the load pays and who invoices it; the miles and the rate per mile
// are shown, not edited.
T.GroupBox {
    id: root

    required property var editModel

    title: qsTr("Financials and Billing")

    GridLayout {
        columnSpacing: 10
        columns: 2
        width: root.availableWidth

        Label {
            text: qsTr("Invoicing Company*")
        }
        SearchTextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 265
            bindingProperty: "invoicingCompanyId"
            bindingTarget: root.editModel
            field: "name"
            mandatory: true
            objectName: "invoicingCompanyField"
            table: "companies"
        }
        Label {
            text: qsTr("Rate*")
        }
        MoneyField {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            bindingProperty: "rate"
            bindingTarget: root.editModel
            mandatory: true
            objectName: "rateField"
            toolTipText: qsTr("Orders Rate value")
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Gross Pay")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "grossPay"
            bindingTarget: root.editModel
            objectName: "grossPayField"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Cargo Value")
            toolTipText: qsTr("Total Cargo Value of the Load")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cargoValue"
            bindingTarget: root.editModel
            objectName: "cargoValueField"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Loaded Miles")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "loadedMilesField"
            readOnly: true
            text: root.editModel.loadedMiles < 0 ? "" : Number(root.editModel.loadedMiles).toLocaleString(Qt.locale(), "f", 3)
        }
        Label {
            text: qsTr("RpM")
            toolTipText: qsTr("Rate per Mile/Rate per Loaded mile")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: root.editModel.loadedMiles > 0 ? root.editModel.rate / root.editModel.loadedMiles : 0
            objectName: "ratePerMileField"
            readOnly: true
        }
    }
}
