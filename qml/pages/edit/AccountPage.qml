import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// One account of an invoicing company's chart of accounts: its name and
// number, its class and QuickBooks type, its company and, for a
// sub-account, its parent. The model keeps the rules: a class offers its
// own types, receivable, payable and equity types and an account linked to
// QuickBooks keep class and type as they are.
EditPage {
    id: page

    readonly property alias accountNumberField: eAccountNumber
    readonly property alias activeBox: cbActive
    readonly property alias classBox: cAccountClass
    readonly property alias companyField: eInvoicingCompany
    readonly property alias idField: eId
    readonly property alias nameField: eName
    readonly property alias parentField: eParentId
    readonly property alias subaccountBox: cbSubaccount
    readonly property alias typeBox: cAccountType

    // An account without a class shows none chosen: showing the first
    // class would leave the user no way to choose it.
    function onLoaded() {
        showClass();
    }
    function showClass() {
        if (page.editModel.accountClass === 0 && cAccountClass.currentIndex !== -1)
            cAccountClass.currentIndex = -1;
    }

    analyticsName: "Account"
    implicitHeight: grid.implicitHeight

    Component.onCompleted: showClass()

    Connections {
        function onAccountClassChanged() {
            page.showClass();
        }

        target: page.editModel
    }
    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: parent.width - 20

        Item {
            implicitHeight: 1
            implicitWidth: 1
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft

            CheckBox {
                id: cbActive
                bindingProperty: "active"
                bindingTarget: page.editModel
                objectName: "activeBox"
                text: qsTr("Active")
            }
            CheckBox {
                id: cbSubaccount
                bindingProperty: "subaccount"
                bindingTarget: page.editModel
                objectName: "subaccountBox"
                text: qsTr("Subaccount")
            }
        }
        Label {
            text: qsTr("ID")
        }
        TextField {
            id: eId
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: page.editModel.itemId
        }
        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: eName
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            noUpper: true
            objectName: "nameField"
        }
        Label {
            text: qsTr("Account Class*")
        }
        ComboBox {
            id: cAccountClass
            Layout.fillWidth: true
            bindingProperty: "accountClass"
            bindingTarget: page.editModel
            isReadOnly: !page.editModel.isTypeEnabled
            mandatory: true
            model: page.editModel.accountClasses
            objectName: "classBox"
        }
        Label {
            text: qsTr("Account Type*")
        }
        ComboBox {
            id: cAccountType
            Layout.fillWidth: true
            bindingProperty: "accountType"
            bindingTarget: page.editModel
            isReadOnly: !page.editModel.isTypeEnabled
            mandatory: true
            model: page.editModel.accounts
            objectName: "typeBox"
            textRole: "text"
        }
        Label {
            text: qsTr("Invoicing Company*")
        }
        SearchTextField {
            id: eInvoicingCompany
            Layout.fillWidth: true
            bindingProperty: "invoicingCompanyId"
            bindingTarget: page.editModel
            field: "name"
            isReadOnly: page.editModel.isQBExported
            mandatory: true
            objectName: "companyField"
            readOnly: page.editModel.isQBExported
            table: "companies"
        }
        Label {
            text: page.editModel.subaccount ? qsTr("Parent ID*") : qsTr("Parent ID")
        }
        SearchTextField {
            id: eParentId
            Layout.fillWidth: true
            bindingProperty: "parentId"
            bindingTarget: page.editModel
            enabled: page.editModel.subaccount
            field: "name"
            mandatory: page.editModel.subaccount
            objectName: "parentField"
            table: "accounts"
        }
        Label {
            text: qsTr("Account Number")
        }
        TextField {
            id: eAccountNumber
            Layout.fillWidth: true
            bindingProperty: "accountNumber"
            bindingTarget: page.editModel
            maximumLength: 7
            noSpace: true
            noUpper: true
            objectName: "accountNumberField"

            validator: RegularExpressionValidator {
                regularExpression: /^[^:]*$/
            }
        }
    }
}
