import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.controllers
import ferrow.enums
import ferrow.models

// QuickBooks: one invoicing company's records go to QuickBooks and some come
// back. Each row chooses which records of its kind take part (none, new,
// existing, all, or hand-picked ones); Go runs the chosen kinds of the tab
// one after another, always in the same order, then reloads the lists, and
// the errors of every step show together in one dialog at the end.
Page {
    id: page

    readonly property alias closeDialog: closeDialog
    readonly property alias companyBox: cCompany
    readonly property alias configDialog: configDialog
    readonly property alias controller: controller
    readonly property alias d: d
    readonly property alias errorDialog: errorDialog
    readonly property alias exportRows: exportRows
    readonly property alias goButton: goButton
    readonly property alias importRows: importRows
    readonly property alias menuButton: menuButton
    readonly property bool processing: d.processing
    readonly property alias progressBar: progressBar
    readonly property alias qbItemsDialog: qbItemsDialog
    readonly property alias refreshButton: refreshButton
    readonly property alias statusLabel: statusLabel
    readonly property alias tabBar: tabBar

    analyticsName: "QuickBooks"
    minimumHeight: 670
    minimumWidth: 670
    preferredHeight: 680
    preferredWidth: 680
    title: qsTr("QuickBooks")

    onClosing: close => {
        if (!d.processing)
            return;
        close.accepted = false;
        closeDialog.open();
    }

    QtObject {
        id: d

        property int companyId: 0
        property int exportState: 0
        readonly property list<QtObject> exportSteps: [
            QtObject {
                readonly property var func: controller.processVendors
                readonly property string label: qsTr("Exporting vendors...")
                readonly property QuickBooksRow row: cVendors
            },
            QtObject {
                readonly property var func: controller.processCarriers
                readonly property string label: qsTr("Exporting carriers...")
                readonly property QuickBooksRow row: cCarriers
            },
            QtObject {
                readonly property var func: controller.processCustomers
                readonly property string label: qsTr("Exporting customers...")
                readonly property QuickBooksRow row: cCustomers
            },
            QtObject {
                readonly property var func: controller.processDrivers
                readonly property string label: qsTr("Exporting drivers...")
                readonly property QuickBooksRow row: cDrivers
            },
            QtObject {
                readonly property var func: controller.processInvoices
                readonly property string label: qsTr("Exporting invoices...")
                readonly property QuickBooksRow row: cInvoices
            },
            QtObject {
                readonly property var func: controller.processStaff
                readonly property string label: qsTr("Exporting staff...")
                readonly property QuickBooksRow row: cStaff
            },
            QtObject {
                readonly property var func: controller.processAccounts
                readonly property string label: qsTr("Exporting accounts...")
                readonly property QuickBooksRow row: cAccounts
            },
            QtObject {
                readonly property var func: controller.processSettlements
                readonly property string label: qsTr("Exporting settlements...")
                readonly property QuickBooksRow row: cSettlements
            },
            QtObject {
                readonly property var func: controller.processParts
                readonly property string label: qsTr("Exporting parts...")
                readonly property QuickBooksRow row: cParts
            },
            QtObject {
                readonly property var func: controller.processServices
                readonly property string label: qsTr("Exporting services...")
                readonly property QuickBooksRow row: cServices
            },
            QtObject {
                readonly property var func: controller.processStockOrders
                readonly property string label: qsTr("Exporting stock orders...")
                readonly property QuickBooksRow row: cStockOrders
            },
            QtObject {
                readonly property var func: controller.processWorkOrders
                readonly property string label: qsTr("Exporting work orders...")
                readonly property QuickBooksRow row: cWorkOrders
            }
        ]
        property int importState: 0
        readonly property list<QtObject> importSteps: [
            QtObject {
                readonly property var func: controller.processImportVendors
                readonly property string label: qsTr("Importing vendors...")
                readonly property QuickBooksRow row: cImportVendors
            },
            QtObject {
                readonly property var func: controller.processImportCustomers
                readonly property string label: qsTr("Importing customers...")
                readonly property QuickBooksRow row: cImportCustomers
            },
            QtObject {
                readonly property var func: controller.processImportPaidInvoices
                readonly property string label: qsTr("Importing invoices...")
                readonly property QuickBooksRow row: cImportPaidInvoices
            },
            QtObject {
                readonly property var func: controller.processImportAccounts
                readonly property string label: qsTr("Importing accounts...")
                readonly property QuickBooksRow row: cImportAccounts
            }
        ]
        // The errors the controller held when the running export or import
        // began.
        property string errorsBefore: ""
        property string lastError: ""
        property bool processing: false
        // Whether a row of the shown tab has a choice.
        readonly property bool tabHasChoice: {
            const rows = tabBar.currentIndex === 0 ? exportRows.rows : importRows.rows;
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].value !== QBProcessType.None)
                    return true;
            }
            return false;
        }

        // Step `state` - 1 of `steps`; false once the last one is done.
        function advance(steps, state) {
            if (state - 1 >= steps.length)
                return false;
            const step = steps[state - 1];
            if (step.row.value === QBProcessType.None) {
                processFinished();
            } else {
                statusLabel.text = step.label;
                step.func(step.row.value);
            }
            return true;
        }
        // Loads the lists. Closing a run, it first takes the errors the run
        // gathered; the load's own are added when it ends.
        function init(closingRun) {
            if (d.companyId <= 0)
                return;
            d.processing = true;
            statusLabel.text = qsTr("Updating info...");
            d.lastError = closingRun === true ? runErrors() : "";
            controller.init(d.companyId);
        }
        // The errors gathered since the run began; those of the load before
        // it were shown when that load ended.
        function runErrors() {
            const all = controller.error();
            if (d.errorsBefore === "" || !all.startsWith(d.errorsBefore))
                return all;
            return all.slice(d.errorsBefore.length).replace(/^\n/, "");
        }
        function startRun() {
            d.errorsBefore = controller.error();
            d.lastError = "";
            d.processing = true;
        }
        function processExport() {
            if (d.companyId <= 0)
                return;
            startRun();
            d.exportState = 1;
            if (!advance(d.exportSteps, d.exportState)) {
                d.exportState = 0;
                init(true);
            }
        }
        function processFinished() {
            if (d.exportState !== 0) {
                d.exportState += 1;
                if (!advance(d.exportSteps, d.exportState)) {
                    d.exportState = 0;
                    init(true);
                }
            } else if (d.importState !== 0) {
                d.importState += 1;
                if (!advance(d.importSteps, d.importState)) {
                    d.importState = 0;
                    init(true);
                }
            } else {
                // A load has ended: what the run before it and the load
                // itself gathered.
                statusLabel.text = "";
                d.processing = false;
                const gathered = [d.lastError, controller.error()].filter(text => text !== "").join("\n");
                d.lastError = "";
                if (gathered !== "") {
                    errorDialog.detailedText = gathered;
                    errorDialog.open();
                }
            }
        }
        function processImport() {
            if (d.companyId <= 0)
                return;
            startRun();
            d.importState = 1;
            if (!advance(d.importSteps, d.importState)) {
                d.importState = 0;
                init(true);
            }
        }
        function selectFirstCompany() {
            if (cCompany.count > 0)
                cCompany.currentIndex = 0;
            d.takeCompany();
        }
        // Opens the hand-picking of a row's records.
        function showItems(type, items) {
            qbItemsDialog.type = type;
            qbItemsDialog.model = items;
            qbItemsDialog.open();
        }
        // The company box's choice becomes the page's company, which loads.
        function takeCompany() {
            const value = cCompany.currentIndex >= 0 && cCompany.currentIndex < cCompany.count ? Number(cCompany.valueAt(cCompany.currentIndex)) : 0;
            const id = value > 0 ? value : 0;
            if (id === d.companyId)
                return;
            d.companyId = id;
            configDialog.companyId = id;
            d.init();
        }
    }
    QuickBooksController {
        id: controller
        onFinished: d.processFinished()
    }
    InvoicingCompanyListModel {
        id: companies

        // Once the box has taken the rows in.
        onModelReset: firstCompanyTimer.start()
    }
    Timer {
        id: firstCompanyTimer
        interval: 0

        onTriggered: d.selectFirstCompany()
    }
    SelectionHelper {
        id: selection
    }
    ListModel {
        id: listModelFull
        ListElement {
            cost: 0
            text: " "
        }
        ListElement {
            cost: 1
            text: qsTr("New")
        }
        ListElement {
            cost: 2
            text: qsTr("Existing")
        }
        ListElement {
            cost: 3
            text: qsTr("All")
        }
    }
    ListModel {
        id: listModelNew
        ListElement {
            cost: 0
            text: " "
        }
        ListElement {
            cost: 1
            text: qsTr("New")
        }
    }
    ListModel {
        id: listModelPaidInv
        ListElement {
            cost: 0
            text: " "
        }
        ListElement {
            cost: 4
            text: qsTr("Mark Order as Completed")
        }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 15
        spacing: 15

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Label {
                Layout.minimumWidth: 60
                font.pixelSize: 14
                text: qsTr("Invoicing Company")
            }
            ComboBox {
                id: cCompany
                Layout.fillWidth: true
                enabled: !d.processing
                model: companies
                noUpper: true
                objectName: "companyBox"

                onCurrentIndexChanged: d.takeCompany()
            }
        }
        T.TabBar {
            id: tabBar
            Layout.fillWidth: true
            objectName: "tabBar"

            TabButton {
                objectName: "exportTab"
                text: qsTr("Export")
            }
            TabButton {
                objectName: "importTab"
                text: qsTr("Import")
            }
        }
        StackLayout {
            id: stack
            Layout.fillHeight: true
            Layout.fillWidth: true
            // A block 620 wide in the middle.
            Layout.leftMargin: Math.max(0, Math.round((parent.width - 620) / 2))
            currentIndex: tabBar.currentIndex

            ColumnLayout {
                id: exportRows

                readonly property list<QuickBooksRow> rows: [cVendors, cCarriers, cCustomers, cDrivers, cInvoices, cSettlements, cStaff, cAccounts, cParts, cServices, cStockOrders, cWorkOrders]

                spacing: 4

                Label {
                    Layout.minimumWidth: 230
                    font.bold: true
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("General")
                }
                QuickBooksRow {
                    id: cVendors
                    items: controller.vendorsItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cVendors"
                    processing: d.processing
                    text: qsTr("Vendors")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cCarriers
                    items: controller.carriersItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cCarriers"
                    processing: d.processing
                    text: qsTr("Carriers -> Vendors")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cCustomers
                    items: controller.customersItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cCustomers"
                    processing: d.processing
                    text: qsTr("Customers")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cDrivers
                    items: controller.driversItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cDrivers"
                    processing: d.processing
                    text: qsTr("Drivers -> Employees")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cInvoices
                    items: controller.invoicesItemsModel as QuickBooksItemsModel
                    model: listModelNew
                    objectName: "cInvoices"
                    processing: d.processing
                    text: qsTr("Invoices")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cSettlements
                    items: controller.settlementsItemsModel as QuickBooksItemsModel
                    model: listModelNew
                    objectName: "cSettlements"
                    processing: d.processing
                    text: qsTr("Settlements -> Bills / Checks")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cStaff
                    items: controller.staffItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cStaff"
                    processing: d.processing
                    text: qsTr("Staff -> Employees")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cAccounts
                    items: controller.accountsItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cAccounts"
                    processing: d.processing
                    text: qsTr("Accounts")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                Label {
                    Layout.minimumWidth: 230
                    font.bold: true
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Shop")
                }
                QuickBooksRow {
                    id: cParts
                    items: controller.partsItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cParts"
                    processing: d.processing
                    text: qsTr("Parts -> Inventory")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cServices
                    items: controller.servicesItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cServices"
                    processing: d.processing
                    text: qsTr("Services")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cStockOrders
                    items: controller.stockOrdersItemsModel as QuickBooksItemsModel
                    model: listModelNew
                    objectName: "cStockOrders"
                    processing: d.processing
                    text: qsTr("Stock Orders -> Purchase Orders")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cWorkOrders
                    items: controller.workOrdersItemsModel as QuickBooksItemsModel
                    model: listModelNew
                    objectName: "cWorkOrders"
                    processing: d.processing
                    text: qsTr("Work Orders -> Invoices")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                Item {
                    Layout.fillHeight: true
                }
            }
            ColumnLayout {
                id: importRows

                readonly property list<QuickBooksRow> rows: [cImportVendors, cImportCustomers, cImportPaidInvoices, cImportAccounts]

                spacing: 4

                QuickBooksRow {
                    id: cImportVendors
                    items: controller.importVendorsItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cImportVendors"
                    processing: d.processing
                    text: qsTr("Vendors")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cImportCustomers
                    items: controller.importCustomersItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cImportCustomers"
                    processing: d.processing
                    text: qsTr("Customers")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cImportPaidInvoices
                    items: controller.importInvoicesItemsModel as QuickBooksItemsModel
                    model: listModelPaidInv
                    objectName: "cImportPaidInvoices"
                    processing: d.processing
                    text: qsTr("Paid Invoices")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                QuickBooksRow {
                    id: cImportAccounts
                    items: controller.importAccountsItemsModel as QuickBooksItemsModel
                    model: listModelFull
                    objectName: "cImportAccounts"
                    processing: d.processing
                    text: qsTr("Accounts")

                    onItemsRequested: (type, items) => d.showItems(type, items)
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
        T.ProgressBar {
            id: progressBar
            Layout.fillWidth: true
            from: 0
            to: controller.progressMaximum
            value: controller.progressValue
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: !d.processing
            spacing: 10

            Button {
                id: menuButton
                Layout.preferredWidth: 40
                icon.name: "menu"
                objectName: "menuButton"
                visible: d.companyId !== 0 && !controller.isOnline

                onClicked: configDialog.open()
            }
            Button {
                id: refreshButton
                Layout.minimumWidth: 100
                enabled: d.companyId > 0
                icon.name: "refresh"
                objectName: "refreshButton"
                text: qsTr("Refresh")

                onClicked: d.init()
            }
            Label {
                id: statusLabel
                Layout.fillWidth: true
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                objectName: "statusLabel"
            }
            Button {
                id: goButton
                Layout.minimumWidth: 100
                enabled: d.companyId > 0 && d.tabHasChoice
                icon.name: "export"
                objectName: "goButton"
                text: qsTr("Go")

                onClicked: {
                    if (tabBar.currentIndex === 0)
                        d.processExport();
                    else
                        d.processImport();
                }
            }
        }
    }
    MessageDialog {
        id: errorDialog
        objectName: "errorDialog"
        title: qsTr("Finished with errors")
    }
    T.Dialog {
        id: closeDialog
        modal: true
        objectName: "closeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: page.forceClose()

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to terminate process?")
            wrapMode: Text.WordWrap
        }
    }
    QuickBooksItemsDialog {
        id: qbItemsDialog
        objectName: "qbItemsDialog"
        selection: selection
    }
    QuickBooksConfigDialog {
        id: configDialog
        objectName: "configDialog"
    }
}
