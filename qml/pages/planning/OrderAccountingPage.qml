import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.controllers
import ferrow.dialogs
import ferrow.enums
import ferrow.models
import qml
import ferrow.utils
import ferrow.validators

// Invoicing: the delivered, invoiced, completed and TONU orders of one
// invoicing company. Accounting staff check orders and move them to
// Invoiced or Completed or back, submit their invoices to the company's
// factoring provider or straight to the customers (now or at a chosen
// time), or download their files into a folder. The table model does the
// status changes, the billing controller the submissions; the page totals
// the checked orders, runs the questions and progress dialogs and opens
// the records behind the cells.
Page {
    id: page

    readonly property alias changingStatusProgressDialog: changingStatusProgressDialog
    readonly property alias closeDialog: closeDialog
    readonly property alias connection: connection
    readonly property alias controller: controller
    readonly property alias d: d
    readonly property alias exportButton: exportButton
    readonly property alias folderDialog: folderDialog
    readonly property alias invoiceDateDialog: invoiceDateDialog
    readonly property alias messageDialog: messageDialog
    readonly property alias moveToCompletedDialog: moveToCompletedDialog
    readonly property alias notifier: notifier
    readonly property alias orderRollBackDialog: orderRollBackDialog
    property bool processing: false
    readonly property alias progressDialog: progressDialog
    readonly property alias saintJohnPopup: saintJohnPopup
    readonly property alias searchView: searchView
    readonly property alias submitButton: submitButton
    readonly property alias tableSearchView: tableSearchView
    readonly property alias tableView: tableView
    readonly property alias tafsDebtorDialog: tafsDebtorDialog
    readonly property alias topButtons: topButtons

    // The record window behind a double-clicked cell: the column's record,
    // else the order.
    function openCell(row, column) {
        const model = tableView.model;
        if (!model || row < 0 || column < 0)
            return;
        const active = model.activeColumns();
        const columnId = Number(active.data(active.index(column, 0), ColumnsModel.IdRole));
        let name = "orders";
        let id = "";
        switch (columnId) {
        case 5:
            name = "drivers";
            id = model.driverId(row);
            break;
        case 6:
            name = "drivers";
            id = model.coDriverId(row);
            break;
        case 7:
            name = "carriers";
            id = model.carrierId(row);
            break;
        case 9:
        case 10:
        case 20:
        case 37:
            name = "customers";
            id = model.customerId(row);
            break;
        case 11:
            name = "companies";
            id = model.companyId(row);
            break;
        default:
            id = model.rowId(row);
        }
        if (id === undefined || id === null || String(id) === "" || String(id) === "0")
            return;
        d.factory().openEditView(name, String(id));
    }

    analyticsName: "Invoicing"
    minimumHeight: 700
    minimumWidth: 700
    preferredHeight: 700
    preferredWidth: 1100
    title: qsTr("Invoicing")

    // Made once the page is complete: making a component while the page
    // itself is still being completed can bring the QML engine down.
    Component.onCompleted: d.deferScheduledItem()
    onClosing: close => {
        if (!page.processing)
            return;
        close.accepted = false;
        closeDialog.open();
    }

    QtObject {
        id: d

        // The banner holds what the orders list said (an error, or that the
        // filter found nothing), and the list's latest load said something:
        // a later load that comes back without a word takes the banner away.
        property bool listBanner: false
        property bool listLoadSaid: false
        // The "Scheduled" button at the end of the top row, once made.
        readonly property var scheduledItem: scheduledSlot.item
        property int submitCount: 0
        property string totalAmount: MoneyConverter.money2String(0)

        function deferScheduledItem() {
            // Seen by the linter as a plain property here.
            // qmllint disable type
            Qt.callLater(makeScheduledItem);
        // qmllint enable type
        }

        // The window factory singleton, by a name that inside this module
        // is also that of the factory's own document.
        function factory() {
            const windows = WindowFactory;
            return windows;
        }
        function listLoadEnded() {
            if (!listBanner || listLoadSaid)
                return;
            listBanner = false;
            notifier.hideMessage();
        }
        function makeScheduledItem() {
            scheduledSlot.active = true;
        }
        function showError(text) {
            listBanner = false;
            notifier.showError(text);
        }
        function showListError(text) {
            listLoadSaid = true;
            listBanner = true;
            notifier.showError(text);
        }
        function showWarning(text) {
            listBanner = false;
            notifier.showWarning(text);
        }
    }
    BillingProviderHelper {
        id: controller

        property bool canceling: false
        property var directOrders: []
        property var factoringOrders: []
        property bool hasDirectOrdersToProcess: false

        function applyFilters() {
            const filters = searchView.filter === "" ? [] : [searchView.filter];
            if (tableSearchView.filter !== "")
                filters[filters.length] = tableSearchView.filter;
            tableView.searchFilter = HttpFilterFormatter.formatCondition(HttpFilterFormatter.And, filters);
            tableView.load();
        }
        function calcSubmitValues() {
            const model = tableView.model;
            if (!model)
                return;
            d.submitCount = model.checkedIdList().length;
            d.totalAmount = MoneyConverter.money2String(model.submitTotalAmount());
            factoringOrders = model.selectedFactoringOrders();
            directOrders = model.selectedDirectOrders();
        }
        function startCanceling() {
            canceling = true;
            cancel();
        }
        function startProcessing(localDirectory) {
            if (directOrders.length === 0 && factoringOrders.length === 0)
                return;
            page.processing = true;
            hasDirectOrdersToProcess = directOrders.length > 0;
            progressDialog.messageText = "";
            progressDialog.open();
            process(directOrders, factoringOrders, localDirectory === undefined ? "" : localDirectory);
        }

        path: tableView.model ? tableView.model.providersPath() : ""

        onError: errorString => d.showError(errorString)
        onProgressValueChanged: {
            if (progressValue === 0)
                return;
            if ((factoringSupportApi || hasDirectOrdersToProcess) && !downloadingFiles)
                progressDialog.messageText = progressValue + qsTr(" out of ") + progressMaximum + " %";
            else
                progressDialog.messageText = progressValue + qsTr(" orders out of ") + progressMaximum + qsTr(" were processed");
        }
        onSuspendProcess: {
            if (factoringProviderType === FactoringProvider.TAFS)
                tafsDebtorDialog.open();
        }
        onWarning: warningString => d.showWarning(warningString)
    }
    // A run has ended: what it did, then the service's state.
    Connections {
        function onFinished(success) {
            page.processing = false;
            controller.canceling = false;
            progressDialog.close();
            progressDialog.messageText = "";
            const skipped = controller.skippedMessage();
            const errors = controller.errorText();
            if (errors !== "") {
                messageDialog.title = qsTr("Finished with errors");
                messageDialog.detailedText = errors + skipped;
                messageDialog.open();
            } else if (success) {
                messageDialog.title = qsTr("Finished");
                messageDialog.detailedText = skipped !== "" ? skipped : controller.successMessage();
                messageDialog.open();
            }
            tableView.load();
        }

        target: controller
    }
    // Closes the window once a submission the user ended has stopped.
    Connections {
        id: connection

        property bool forceClose: false

        function onCancelingChanged() {
            if (controller.canceling || !forceClose)
                return;
            forceClose = false;
            page.forceClose();
        }

        target: controller
    }
    Connections {
        function onChangingStatusFinished(errorText) {
            page.processing = false;
            changingStatusProgressDialog.close();
            tableView.load();
            if (errorText !== "") {
                messageDialog.title = qsTr("Finished with errors");
                messageDialog.detailedText = errorText;
                messageDialog.open();
            } else if (connection.forceClose) {
                connection.forceClose = false;
                page.forceClose();
            }
        }
        function onCheckedChanged() {
            controller.calcSubmitValues();
        }
        function onError(errorString) {
            d.showListError(errorString);
            if (changingStatusProgressDialog.opened || changingStatusProgressDialog.visible) {
                changingStatusProgressDialog.close();
                page.processing = false;
            }
        }
        function onModelReset() {
            controller.calcSubmitValues();
        }

        target: tableView.model
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 270
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 5

                OrderAccountingSearch {
                    id: searchView
                    Layout.fillWidth: true
                    hideHold: controller.hideHold
                    hideSubmitted: controller.hideSubmitted
                    textColor: "#FEFEFE"

                    onCompanyIdChanged: controller.companyId = companyId
                    onFilterChanged: controller.applyFilters()
                    onHideHoldChanged: controller.hideHold = hideHold
                    onHideSubmittedChanged: controller.hideSubmitted = hideSubmitted
                }
                Item {
                    Layout.fillHeight: true
                }
                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: 10
                    columns: 2

                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        text: qsTr("Total Amount:")
                    }
                    Label {
                        Layout.fillWidth: true
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        objectName: "totalAmount"
                        text: d.totalAmount
                    }
                    Label {
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        text: qsTr("Orders Count:")
                    }
                    Label {
                        Layout.fillWidth: true
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        objectName: "ordersCount"
                        text: d.submitCount
                    }
                    ScheduleSendItem {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: controller.scheduledSendModel
                        objectName: "scheduleSendItem"
                        showSendCheckBox: false
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 5

                    ButtonWithToolTip {
                        id: submitButton
                        Layout.fillWidth: true
                        buttonEnabled: ((controller.submitEnabled && controller.factoringOrders.length > 0) || controller.directOrders.length > 0) && d.submitCount > 0 && !page.processing
                        buttonWidth: width
                        highlighted: true
                        objectName: "submitButton"
                        text: qsTr("Submit")
                        toolTipText: controller.submitEnabled ? "" : qsTr("Files cannot be processed. Check the Accounting preferences")

                        onButtonClicked: {
                            if (controller.factoringOrders.length > 0 && controller.factoringProviderType === FactoringProvider.SaintJohn)
                                saintJohnPopup.open();
                            else
                                controller.startProcessing();
                        }
                    }
                    // Only factoring and direct orders have files to fetch:
                    // orders billed neither way lead to no download.
                    Button {
                        id: exportButton
                        Layout.preferredWidth: 40
                        enabled: d.submitCount > 0 && (controller.factoringOrders.length > 0 || controller.directOrders.length > 0) && !page.processing
                        icon.name: "export"
                        objectName: "exportButton"
                        toolTipText: qsTr("Download Checked Files")

                        onClicked: folderDialog.open()
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                id: topButtons
                Layout.fillWidth: true
                Layout.margins: 5
                spacing: 5

                Button {
                    enabled: !page.processing && d.submitCount > 0
                    icon.name: "roll_back"
                    objectName: "rollBackButton"
                    text: qsTr("Roll Back")
                    toolTipText: qsTr("Roll the Order(s) back to the previous status")
                    visible: searchView.status !== Order.Delivered && searchView.status !== Order.TONU

                    onClicked: {
                        orderRollBackDialog.rollBackToStatus = searchView.status === Order.Invoiced ? Order.Delivered : Order.Invoiced;
                        orderRollBackDialog.open();
                    }
                }
                Button {
                    enabled: !page.processing && d.submitCount > 0
                    icon.name: "invoice"
                    objectName: "invoiceButton"
                    rights: Rights.OrderInvoice
                    text: qsTr("Invoice")
                    toolTipText: qsTr("Move the Order(s) to the invoiced status and generate Invoice file if Invoice # field is filled out")
                    visible: searchView.status === Order.Delivered || searchView.status === Order.TONU

                    onClicked: invoiceDateDialog.open()
                }
                Button {
                    enabled: !page.processing && d.submitCount > 0
                    icon.name: "complete"
                    objectName: "completeButton"
                    rights: Rights.OrderComplete
                    text: qsTr("Complete")
                    toolTipText: qsTr("Move the Order(s) to the Completed status after payment is recorded")
                    visible: searchView.status === Order.Invoiced

                    onClicked: moveToCompletedDialog.open()
                }
                Item {
                    Layout.fillWidth: true
                }
                // A place of the row's own for the button made later: an
                // item handed to the row afterwards is not laid out, and
                // sat at its left edge over "Roll Back".
                Loader {
                    id: scheduledSlot
                    active: false
                    sourceComponent: scheduledComponent

                    // Its list drops down from the whole row, not from this place.
                    onLoaded: (item as ScheduledShortListItem).host = topButtons
                }
            }
            TableViewControl {
                id: tableView
                Layout.fillHeight: true
                Layout.fillWidth: true
                columnsEnabled: true
                columnsFilterEnable: true
                customAnalyticsAction: true
                customFilterLogMessage: qsTr("We couldn't find any result for the query")
                model: TablesFactory.model("orders_accounting", null, "", tableView)
                pagerEnabled: false
                rowsHeight: 50
                showColumnLines: true

                // The cell menu offers "Check All" and "Uncheck All" on the
                // column of the check boxes; every order is checked from any
                // other column too.
                contextMenuItems: [
                    T.MenuItem {
                        height: visible ? implicitHeight : 0
                        objectName: "checkAllItem"
                        text: qsTr("Check All")
                        visible: !tableView.contextMenu || !tableView.contextMenu.checkFeature

                        onTriggered: tableView.model.checkAll()
                    },
                    T.MenuItem {
                        height: visible ? implicitHeight : 0
                        objectName: "uncheckAllItem"
                        text: qsTr("Uncheck All")
                        visible: !tableView.contextMenu || !tableView.contextMenu.checkFeature

                        onTriggered: tableView.model.uncheckAll()
                    }
                ]

                onCellDoubleClicked: (row, column) => page.openCell(row, column)
                onError: errorString => d.showListError(errorString)
                onLoadingFinished: d.listLoadEnded()
                onLoadingStarted: d.listLoadSaid = false
            }
            SearchView {
                id: tableSearchView
                Layout.fillWidth: true
                Layout.margins: 5
                model: tableView.model
                useJson: true
                visible: false

                onFilterChanged: controller.applyFilters()
            }
            TablePager {
                id: pager
                Layout.fillWidth: true
                Layout.margins: 5
                exportFileName: "Invoicing " + Qt.formatDate(new Date(), "yyyy-MM-dd")
                implicitHeight: 30
                isHttpModel: true
                isSearchSet: tableSearchView.filter !== ""
                parentPage: page
                table: tableView

                onFilterClicked: tableSearchView.visible = !tableSearchView.visible
            }
        }
    }
    Component {
        id: scheduledComponent
        ScheduledShortListItem {
            action: ScheduledJobManager.InvoicingFactoring
            type: ScheduledJobManager.Invoicing
        }
    }
    FileSaveDialog {
        id: folderDialog
        folder: FileHelper.downloadsFolder()
        selectFolder: true

        onAccepted: controller.startProcessing(fileName)
    }
    T.Dialog {
        id: closeDialog
        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Terminating Process")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: {
            if (changingStatusProgressDialog.visible) {
                // The cancel is the service's to run: it goes out whatever
                // becomes of this window.
                tableView.model.cancelChangingStatus();
                page.forceClose();
                return;
            }
            connection.forceClose = true;
            controller.startCanceling();
        }

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to terminate process?")
            wrapMode: Text.WordWrap
        }
    }
    T.Dialog {
        id: moveToCompletedDialog
        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Move checked to Completed")
        width: 330
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: {
            page.processing = true;
            changingStatusProgressDialog.title = qsTr("Moving to Completed...");
            changingStatusProgressDialog.open();
            tableView.model.moveToCompleted();
        }

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to mark all checked Orders as Completed?")
            wrapMode: Text.WordWrap
        }
    }
    T.Dialog {
        id: invoiceDateDialog

        readonly property bool acceptableValue: cbDeliveryDateAsInvoiceDate.checked || (invoiceDateField.text !== "" && invoiceDateField.acceptableInput)
        readonly property alias dateField: invoiceDateField
        readonly property alias deliveryDateBox: cbDeliveryDateAsInvoiceDate
        property date selectedDate: new Date(NaN)

        height: 150
        modal: true
        parent: T.Overlay.overlay
        standardButtons: acceptableValue ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
        title: qsTr("Choose Invoice Date")
        width: 320
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToShow: {
            cbDeliveryDateAsInvoiceDate.checked = String(Config.getValue(Config.InvoiceUseDeviveryDate, searchView.companyId)) === "1";
            if (!cbDeliveryDateAsInvoiceDate.checked)
                selectedDate = DateHelper.currentServerDate();
        }
        onAccepted: {
            if (!acceptableValue)
                return;
            page.processing = true;
            changingStatusProgressDialog.title = qsTr("Moving to Invoiced...");
            changingStatusProgressDialog.open();
            tableView.model.moveToInvoiced(selectedDate, cbDeliveryDateAsInvoiceDate.checked);
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 5

            CheckBox {
                id: cbDeliveryDateAsInvoiceDate
                objectName: "deliveryDateBox"
                text: qsTr("Delivery Date as Invoice Date")
                toolTipText: qsTr("Use Actual Delivery Date To as an Invoice Date on the QB for reporting purposes")
            }
            DateField {
                id: invoiceDateField
                Layout.fillWidth: true
                bindingProperty: "selectedDate"
                bindingTarget: invoiceDateDialog
                enabled: !cbDeliveryDateAsInvoiceDate.checked
                objectName: "invoiceDateField"
                type: DateTimeValidator.Date

                onAccepted: {
                    if (text !== "")
                        invoiceDateDialog.accept();
                }
            }
        }
    }
    T.Dialog {
        id: orderRollBackDialog

        property int rollBackToStatus: Order.Delivered

        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to roll back all checked Orders to %1 status?").arg(rollBackToStatus === Order.Delivered ? qsTr("Delivered") : qsTr("Invoiced"))
        width: 400
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: {
            page.processing = true;
            changingStatusProgressDialog.title = qsTr("Rolling back...");
            changingStatusProgressDialog.open();
            tableView.model.rollBack(rollBackToStatus);
        }
    }
    ProgressDialog {
        id: changingStatusProgressDialog

        readonly property alias cancelButton: statusCancelButton

        from: 0
        standardButtons: T.Dialog.NoButton
        to: tableView.model ? tableView.model.progressMaximum : 100
        value: tableView.model ? tableView.model.progressValue : 0

        footer: T.DialogButtonBox {
            alignment: Qt.AlignRight | Qt.AlignBottom

            T.Button {
                id: statusCancelButton
                objectName: "statusCancelButton"
                text: qsTr("Cancel")

                // Stays open until the service has answered the cancel.
                onClicked: {
                    enabled = false;
                    changingStatusProgressDialog.title = qsTr("Canceling...");
                    tableView.model.cancelChangingStatus();
                }
            }
        }

        onAboutToShow: statusCancelButton.enabled = true
    }
    ProgressDialog {
        id: progressDialog

        readonly property alias cancelButton: runCancelButton

        from: 0
        standardButtons: T.Dialog.NoButton
        title: controller.canceling ? qsTr("Canceling...") : qsTr("Processing orders")
        to: controller.progressMaximum
        value: controller.progressValue

        footer: T.DialogButtonBox {
            alignment: Qt.AlignRight | Qt.AlignBottom

            T.Button {
                id: runCancelButton
                enabled: !controller.canceling
                objectName: "runCancelButton"
                text: qsTr("Cancel")

                onClicked: controller.startCanceling()
            }
        }
    }
    T.Popup {
        id: saintJohnPopup

        readonly property alias frame: saintJohnPage

        anchors.centerIn: T.Overlay.overlay
        focus: true
        // At least 190 high, and as high as the form with its buttons: no
        // field of it is cut.
        height: Math.max(190, saintJohnPage.fittingHeight + topPadding + bottomPadding)
        modal: true
        parent: T.Overlay.overlay
        width: 400

        // A new set of values for every submission.
        onAboutToShow: saintJohnPage.load("0")

        EditViewPage {
            id: saintJohnPage
            anchors.fill: parent
            closeOnSave: true
            name: "saint_john"
            visible: saintJohnPopup.opened

            onClose: saintJohnPopup.close()
            onSaved: {
                controller.setParametersModel(saintJohnPage.editModel);
                controller.startProcessing();
            }
        }
    }
    TafsDebtorDialog {
        id: tafsDebtorDialog
        listModel: controller.ordersToSuspendModel

        onSuspendPressed: controller.suspendOrders()
    }
    MessageDialog {
        id: messageDialog
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
    }
}
