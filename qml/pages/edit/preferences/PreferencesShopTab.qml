import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The Shop tab of the preferences: per invoicing company the shop's tax
// item and its four ledger accounts, for the whole company the margin and
// tax rate of new work orders and the inspection rule, and for this
// computer the label printer and its paper. Choosing another company keeps
// what was edited for the one before; the choice itself is no edit.
Item {
    id: shopPageItem

    // The invoicing companies, one list for the tabs that choose one.
    required property InvoicingCompanyListModel companies
    readonly property alias companyBox: cShopInvoicingCompany
    required property PreferencesModel editModel
    readonly property alias grid: accounts
    readonly property alias heightField: heightField
    readonly property alias marginField: marginField
    readonly property alias taxCodeField: taxCodeField
    readonly property alias widthField: widthField

    // Shows the chosen company's values; the tab is disabled meanwhile, so
    // that the refilled fields count as no edit.
    function showCompany() {
        shopPageItem.enabled = false;
        shopPageItem.editModel.fillCurrentShopAccountsValues();
        shopPageItem.enabled = true;
    }
    // A size as the field leaves it: 10.500 reads 10.5, 10. reads 10.
    function trimmed(text) {
        return text.indexOf(".") < 0 ? text : text.replace(/0+$/, "").replace(/\.$/, "");
    }

    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth

    // The list came before the tab: the tab shows its company now.
    Component.onCompleted: {
        if (shopPageItem.companies.rowCount() > 0)
            shopPageItem.showCompany();
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTr("Invoicing Company")
            }
            ComboBox {
                id: cShopInvoicingCompany
                Layout.fillWidth: true
                // qmllint disable
                actualValue: String(shopPageItem.editModel.shopInvoicingCompany)
                model: shopPageItem.companies
                // qmllint enable
                objectName: "shopCompanyBox"

                onActivated: {
                    shopPageItem.editModel.shopInvoicingCompany = Number(actualValue);
                    shopPageItem.showCompany();
                }
            }
        }
        Connections {
            function onModelReset() {
                shopPageItem.showCompany();
            }

            target: shopPageItem.companies
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Item / Accounts")

            GridLayout {
                id: accounts
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Tax Item")
                }
                TextField {
                    id: taxCodeField
                    Layout.fillWidth: true
                    bindingProperty: "shopTaxCode"
                    bindingTarget: shopPageItem.editModel
                    noUpper: true
                    objectName: "taxCodeField"
                }
                Label {
                    text: qsTr("Parts Income")
                }
                AccountField {
                    accountType: "Income"
                    bindingProperty: "shopPartsIncomeAccountId"
                }
                Label {
                    text: qsTr("Parts Expense")
                }
                AccountField {
                    accountType: "CostOfGoodsSold"
                    bindingProperty: "shopPartsExpenseAccountId"
                }
                Label {
                    text: qsTr("Parts Asset")
                }
                AccountField {
                    accountType: "OtherCurrentAsset"
                    bindingProperty: "shopPartsAssetAccountId"
                }
                Label {
                    text: qsTr("Services Income")
                }
                AccountField {
                    accountType: "Income"
                    bindingProperty: "shopServicesIncomeAccountId"
                }
                Label {
                    text: qsTr("Margin (%)")
                }
                PercentField {
                    id: marginField
                    Layout.fillWidth: true
                    bindingProperty: "shopMargin"
                    bindingTarget: shopPageItem.editModel
                    objectName: "marginField"
                }
                Label {
                    text: qsTr("Tax Rate (%)")
                }
                PercentField {
                    Layout.fillWidth: true
                    bindingProperty: "shopTaxRate"
                    bindingTarget: shopPageItem.editModel
                    objectName: "taxRateField"
                }
            }
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Printer")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    text: qsTr("Active Printers")
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "shopActivePrinter"
                    bindingTarget: shopPageItem.editModel
                    model: shopPageItem.editModel.shopActivePrinterModel
                    objectName: "printerBox"
                }
                Label {
                    text: qsTr("Paper width (in)")
                }
                PaperField {
                    id: widthField
                    bindingProperty: "shopPrinterPaperWidth"
                }
                Label {
                    text: qsTr("Paper height (in)")
                }
                PaperField {
                    id: heightField
                    bindingProperty: "shopPrinterPaperHeight"
                }
            }
        }
        GridLayout {
            columns: 2

            CheckBox {
                bindingProperty: "shopMultipointInspectionRequired"
                bindingTarget: shopPageItem.editModel
                objectName: "multipointBox"
                text: qsTr("Multi-Point Vehicle Inspection Required")
            }
        }
    }

    component AccountField: SearchTextField {
        id: field

        property string accountType: ""

        Layout.fillWidth: true
        // The components reach the ids of this file.
        // qmllint disable unqualified
        bindingTarget: shopPageItem.editModel
        // qmllint enable unqualified
        field: "name"
        objectName: bindingProperty + "Field"
        table: "accounts"

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "accountType"
                value: field.accountType
            }
            TableFilterColumn {
                name: "companyId"
                // qmllint disable unqualified
                value: cShopInvoicingCompany.actualValue === undefined ? 0 : cShopInvoicingCompany.actualValue
                // qmllint enable unqualified
            }
        }
    }
    component PaperField: TextField {
        Layout.fillWidth: true
        // qmllint disable unqualified
        bindingTarget: shopPageItem.editModel
        // qmllint enable unqualified
        objectName: bindingProperty + "Field"

        // 0.001 to 12 inches, up to three decimals.
        validator: RegularExpressionValidator {
            regularExpression: /(?!0*(?:\.0*)?$)(?:[0-9]|1[01])(?:\.[0-9]{0,3})?|12(?:\.0{0,3})?/
        }

        onEditingFinished: {
            // qmllint disable unqualified
            const shown = shopPageItem.trimmed(text);
            // qmllint enable unqualified
            if (shown !== text)
                text = shown;
        }
    }
}
