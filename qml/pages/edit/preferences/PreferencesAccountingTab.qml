import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The Accounting tab of the preferences: the invoice, direct billing and
// settlement settings of one invoicing company at a time (chosen at the
// top) and a few of the whole company. Choosing another company keeps what
// was edited for the one before; the choice itself is no edit.
ColumnLayout {
    id: root

    // The invoicing companies, one list for the tabs that choose one.
    required property InvoicingCompanyListModel companies
    readonly property alias companyBox: companyBox
    readonly property alias companyLogo: companyLogo
    readonly property alias directImage: directImage
    readonly property alias directNotice: directNotice
    required property PreferencesModel editModel
    readonly property alias factoringImage: factoringImage
    readonly property alias factoringNotice: factoringNotice
    readonly property alias settlements: settlements
    readonly property alias subjectField: subjectField
    property FileViewerPopup viewer: null

    // Shows the chosen company's values; the tab is disabled meanwhile, so
    // that the refilled fields count as no edit.
    function showCompany() {
        root.enabled = false;
        root.editModel.fillCurrentAccountingValues();
        root.enabled = true;
    }

    spacing: 10

    // The list came before the tab: the tab shows its company now.
    Component.onCompleted: {
        if (root.companies.rowCount() > 0)
            root.showCompany();
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("Invoicing Company")
            toolTipText: qsTr("Select the Invoicing Company you want to apply settings below on")
        }
        ComboBox {
            id: companyBox
            Layout.fillWidth: true
            // qmllint disable
            actualValue: String(root.editModel.accountingInvoicingCompany)
            model: root.companies
            // qmllint enable
            objectName: "accountingCompanyBox"

            onActivated: {
                root.editModel.accountingInvoicingCompany = Number(actualValue);
                root.showCompany();
            }
        }
    }
    Connections {
        function onModelReset() {
            root.showCompany();
        }

        target: root.companies
    }
    T.GroupBox {
        Layout.fillWidth: true
        title: qsTr("Invoice")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 5

            Item {
                Layout.fillWidth: true
            }
            ConfigImageCell {
                id: companyLogo
                editModel: root.editModel
                imageSource: root.editModel.invoiceCompanyLogo
                kind: PreferencesModel.CompanyLogo
                label: qsTr("Company Logo")
                objectName: "companyLogoCell"
                toolTipText: qsTr("Add company logo used on the Invoice, Rate Confirmation, Bill of Lading")
                viewer: root.viewer
            }
            ConfigImageCell {
                id: factoringImage
                editModel: root.editModel
                imageSource: root.editModel.invoiceFactoringImage
                kind: PreferencesModel.InvoiceFactoringImage
                label: qsTr("Factoring Image")
                objectName: "factoringImageCell"
                toolTipText: qsTr("Add Notice of assignment image required by some Factoring Companies. Will be added to the top of the Invoice")
                viewer: root.viewer
            }
            ConfigImageCell {
                id: directImage
                editModel: root.editModel
                imageSource: root.editModel.invoiceDirectImage
                kind: PreferencesModel.InvoiceDirectImage
                label: qsTr("Direct Image")
                objectName: "directImageCell"
                toolTipText: qsTr("Add Direct notice image. Will be added to the top of the Invoice")
                viewer: root.viewer
            }
            Item {
                Layout.fillWidth: true
            }
            Flag {
                id: factoringNoticeBox
                Layout.columnSpan: 5
                bindingProperty: "invoiceNoticeForFactoring"
                text: qsTr("Factoring Notice of Assignment")
                toolTipText: qsTr("Add as text. Will be reflected at the top of the Invoice for Customers with the Factoring billing method")
            }
            TextArea {
                id: factoringNotice
                Layout.columnSpan: 5
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                bindingProperty: "invoiceNoticeForAssignment"
                bindingTarget: root.editModel
                enabled: factoringNoticeBox.checked
                objectName: "factoringNoticeArea"
            }
            Flag {
                id: directNoticeBox
                Layout.columnSpan: 5
                bindingProperty: "invoiceNoticeForDirect"
                text: qsTr("Direct Notice")
                toolTipText: qsTr("Add as text. Will be reflected at the top of the Invoice for Customers with the Direct billing method")
            }
            TextArea {
                id: directNotice
                Layout.columnSpan: 5
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                bindingProperty: "invoiceDirectNotice"
                bindingTarget: root.editModel
                enabled: directNoticeBox.checked
                objectName: "directNoticeArea"
            }
            Flag {
                Layout.columnSpan: 5
                bindingProperty: "invoiceUseDeviveryDate"
                text: qsTr("Delivery Date as Invoice Date")
                toolTipText: qsTr("Use Actual Delivery Date To as an Invoice Date on the QB for reporting purposes")
            }
        }
    }
    T.GroupBox {
        Layout.fillWidth: true
        title: qsTr("Direct Billing Provider")

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Subject")
                toolTipText: qsTr("Add a subject of the email in the case if Billing Documents send via email")
            }
            RowLayout {
                Layout.fillWidth: true

                TextField {
                    id: subjectField
                    Layout.fillWidth: true
                    bindingProperty: "directBillingProviderSubject"
                    bindingTarget: root.editModel
                    noUpper: true
                    objectName: "subjectField"
                }
                Button {
                    icon.name: "refresh"
                    objectName: "defaultSubjectButton"
                    text: qsTr("Default")

                    onClicked: root.editModel.setDefaultDirectBillingProviderSubject()
                }
            }
            Flag {
                bindingProperty: "directSendOnlyApprovedOrdersFiles"
                text: qsTr("Send only Approved Order Files")
                toolTipText: qsTr("Only files approved on the Order - Files will be sent via email")
            }
            Flag {
                bindingProperty: "directMergeFiles"
                text: qsTr("Merge Files")
                toolTipText: qsTr("All files sent via email will be merged to one PDF document")
            }
        }
    }
    T.GroupBox {
        Layout.fillWidth: true
        title: qsTr("Settlements")

        GridLayout {
            id: settlements
            anchors.fill: parent
            columnSpacing: 10
            columns: 4

            Repeater {
                model: [["Hide Empty Move", "settlementsHideEmptyMove", qsTr("Empty Move will be hidden from the Driver's Settlement PDF")], ["Hide Pay Method", "settlementsHideRate", qsTr("Pay Method will be hidden from the Driver's Settlement PDF")], ["Show Express Code Comments", "settlementsShowExpressCodeComments", qsTr("Express Code Comments will be shown on the Driver's Settlement PDF")], ["Not include Fuel Fees", "settlementsNotIncludeFuelFees", qsTr("Fuel Transaction Fee won't be included to the transaction's Total price for the Driver")], ["Hide Tractor", "settlementsHideTractor", qsTr("Tractor will be hidden from the Driver's Settlement PDF")], ["Hide Load Number", "settlementsHideLoadNumber", qsTr("Load Number will be hidden from the Driver's Settlement PDF")], ["Show Loaded Trailer", "settlementsShowLoadedTrailer", qsTr("Text from the Loaded Trailer field on the Order will be shown on the Driver's Settlement PDF")], ["Hide 'Year to Date Gross'", "settlementsHideYearToDateGross", qsTr("Year to Date Gross will be hidden from the Driver's Settlement PDF")], ["Hide Cutoff Date", "settlementsHideCutoffDate", ""], ["Hide Gross pay for All drivers", "settlementsHideGrossPayAll", qsTr("Gross Pay will be hidden from the Driver's Settlement PDF")], ["Show Empty Trailer", "settlementsShowEmptyTrailer", qsTr("Text from the Empty Trailer field on the Order will be shown on the Driver's Settlement PDF")], ["Hide 'Year to Date Net'", "settlementsHideYearToDateNet", qsTr("Year to Date Net will be hidden from the Driver's Settlement PDF")], ["Include Delivered/TONU orders", "settlementsIncludeDeliveredOrders", qsTr("User will be able to see Orders with Delivered or TONU status on the Generate Settlement window")], ["Hide Gross pay for Company drivers", "settlementsHideGrossPay", qsTr("Gross Pay will be hidden from the Driver's Settlement PDF for Company Drivers only")], ["Hide Distance", "settlementsHideDistance", qsTr("Distance will be hidden from the Driver's Settlement PDF")], ["Show Order ID", "settlementsShowOrderId", qsTr("Order's ID will be shown on the Driver's Settlement PDF")], ["Include Hold Orders", "settlementsIncludeHoldOrders", qsTr("Orders with status Hold will be included to the Generate Settlements window")], ["Fuel Without Discount", "settlementsFuelWithoutDiscount", qsTr("Exclude a discount from the fuel transaction")], ["Show ARpM", "settlementsShowArpm", qsTr("ARpM will be shown on the Settlement document for the owner-operators and lease-purchase drivers")], ["Highlight unbilled orders", "settlementsHighlightUnbilledOrders", qsTr("All Orders not sent to the Factoring/Direct Customer will be highlighted by the red color on the Generate Settlement window")], ["CADV for all Drivers", "settlementsCadvForDrivers", qsTr("CADV transactions will be reflected on the Generate Settlements for all Drivers with fuel cards")], ["Locations without Address", "settlementsLocWithoutAddr", qsTr("Show Origin and Destinations without addresses")], ["Show Driver Name", "settlementsShowDriverName", qsTr("Show Driver's Name on settlements generated for Driver's Pay To Owner")], ["Show fuel discounts", "settlementsShowFuelDiscount", qsTr("Fuel discounts will be shown on Driver's Settlement PDF")]]

                Flag {
                    required property var modelData

                    bindingProperty: modelData[1]
                    text: qsTranslate("PreferencesAccountingTab", modelData[0])
                    toolTipText: modelData[2]
                }
            }
        }
    }
    Label {
        Layout.fillHeight: true
    }

    component Flag: CheckBox {
        // The component reaches the ids of this file.
        // qmllint disable unqualified
        bindingTarget: root.editModel
        // qmllint enable unqualified
        objectName: bindingProperty + "Box"
    }
}
