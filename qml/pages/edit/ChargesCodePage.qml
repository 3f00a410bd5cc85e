import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import qml

// One charges code: the type, invoicing company and expense account it
// fills into a charge, who may use it, and whether it needs an order (and
// in which order statuses it is offered).
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias activeBox: cbActive
    readonly property alias companyField: eInvoicingCompany
    readonly property alias descriptionArea: eDescription
    readonly property alias idField: eId
    readonly property alias moveStatusBox: cMoveStatus
    readonly property alias nameField: eName
    readonly property alias requireOrderBox: cbRequireOrder
    readonly property alias typeBox: cType
    readonly property alias usersBox: cUsers

    analyticsName: "Charges Code"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 5

        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("ID")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: eId
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "idField"
                    readOnly: true
                    text: page.editModel.itemId
                }
                CheckBox {
                    id: cbActive
                    bindingProperty: "active"
                    bindingTarget: page.editModel
                    objectName: "activeBox"
                    text: qsTr("Active")
                }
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
                maximumLength: 100
                objectName: "nameField"
            }
            Label {
                text: qsTr("Invoicing Company*")
            }
            SearchTextField {
                id: eInvoicingCompany
                Layout.fillWidth: true
                bindingProperty: "invoicingCompany"
                bindingTarget: page.editModel
                field: "name"
                mandatory: true
                objectName: "companyField"
                table: "companies"

                // A company the user picks takes its own accounts; a loaded record
                // shows the account it was stored with, and a chosen code brings its
                // own after its company.
                onPicked: expenseAccount.clear()
            }
            Label {
                text: qsTr("Expense Account*")
            }
            SearchTextField {
                id: expenseAccount
                Layout.fillWidth: true
                bindingProperty: "accountId"
                bindingTarget: page.editModel
                enabled: String(page.editModel.invoicingCompany) !== ""
                field: "name"
                mandatory: true
                objectName: "accountField"
                table: "accounts"

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: "companyId"
                        value: page.editModel.invoicingCompany
                    }
                }
            }
            Label {
                text: qsTr("Move Status")
                toolTipText: qsTr("Limit the Order status when the selected Code can be created")
            }
            MultiComboBox {
                id: cMoveStatus
                Layout.fillWidth: true
                enabled: page.editModel.requireOrderNumber
                model: page.editModel.moveStatusesModel
                objectName: "moveStatusBox"
            }
            Label {
                text: qsTr("Type*")
                toolTipText: qsTr("Charge type where the Charges Code can be used on")
            }
            ComboBox {
                id: cType
                Layout.fillWidth: true
                bindingProperty: "type"
                bindingTarget: page.editModel
                mandatory: true
                model: page.editModel.typesModel
                objectName: "typeBox"
            }
            Label {
                text: qsTr("Users*")
                toolTipText: qsTr("Select the users who will be able to use Code")
            }
            SearchMultiComboBox {
                id: cUsers
                Layout.fillWidth: true
                mandatory: true
                minPopupHeight: 160
                model: page.editModel.usersModel
                objectName: "usersBox"
            }
            Item {
                implicitHeight: 1
                implicitWidth: 1
            }
            CheckBox {
                id: cbRequireOrder
                bindingProperty: "requireOrderNumber"
                bindingTarget: page.editModel
                objectName: "requireOrderBox"
                text: qsTr("Require Order Number")
                toolTipText: qsTr("Code can't be issued without Order Number assigned to it")
            }
        }
        Label {
            text: qsTr("Description")
        }
        TextArea {
            id: eDescription
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "description"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "descriptionArea"
            wrapMode: TextEdit.Wrap
        }
    }
}
