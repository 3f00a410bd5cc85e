import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.controllers
import ferrow.enums
import ferrow.models
import qml
import ferrow.utils

// The EDI load tenders customers send through their partnerships, by state:
// dispatchers accept or reject (with a reason code) one tender, from its
// row's buttons or the toolbar, or every checked one as a batch shown in
// the processing dialog, and open a tender in its own window. The service
// operator (user id 0) also deletes tenders and has the service send the
// tenders of chosen partnerships again. Every refresh of the list first
// asks the service to retrieve the partners' new tenders.
Page {
    id: page

    // qmllint disable
    // The tenders controller hands out its lists as QObject and its state
    // and progress as unsigned numbers, which the lint tool cannot follow;
    // the window factory and the rights are the program's singletons.

    readonly property alias bbAcceptReject: bbAcceptReject
    readonly property alias buttonsTable: buttonsTable
    readonly property bool canAcceptReject: Rights.hasRight(Rights.TendersAcceptReject) && (controller.filter === TenderFilters.Available || controller.filter === TenderFilters.Updated) && !controller.processing
    readonly property alias controller: controller
    readonly property alias d: d
    readonly property alias filterRow: filterRow
    readonly property alias notifier: notifier
    readonly property alias processingTendersDialog: processingTendersDialog
    readonly property alias rejectTenderDialog: rejectTenderDialog
    readonly property alias resetMarkRetrievedLoader: resetMarkRetrievedLoader
    readonly property alias tendersTable: tendersTable

    function accept(tenderId) {
        if (tenderId !== undefined && tenderId !== null && tenderId !== "" && Number(tenderId) !== 0)
            controller.accept(Number(tenderId));
        else if (controller.tenderModel.checkedIdList().length > 0)
            controller.accept();
        else
            controller.accept(Number(tendersTable.selectedId ?? 0));
    }
    function deleteTenders() {
        if (controller.tenderModel.checkedIdList().length > 0)
            controller.deleteTenders();
        else
            controller.deleteTender(Number(tendersTable.selectedId ?? 0));
    }
    function openEditPage(id) {
        const window = WindowFactory.editViewWindow("tenders", id);
        if (!window)
            return;
        // A tender open already comes back as its window: its saves read the
        // list once.
        if (d.followedPages.indexOf(window.page) === -1) {
            d.followedPages.push(window.page);
            window.page.saved.connect(tendersTable.model.select);
        }
        window.page.parentAnalyticName = page.analyticsName;
        WindowFactory.showWindow(window);
    }
    function reject(row) {
        controller.rejectTenderModel.clear();
        rejectTenderDialog.tenderId = undefined;
        rejectTenderDialog.applyFirstReasonToAll = true;
        if (row !== undefined && row !== null) {
            rejectTenderDialog.tenderId = d.appendToRejectModel(row);
        } else if (controller.tenderModel.checkedIdList().length > 0) {
            // The model's rows: the view counts a reloaded list's rows only
            // once it has laid them out.
            for (let i = 0; i < controller.tenderModel.rowCount(); ++i) {
                if (controller.tenderModel.isChecked(i))
                    d.appendToRejectModel(i);
            }
        } else {
            rejectTenderDialog.tenderId = d.appendToRejectModel(tendersTable.currentRow);
        }
        rejectTenderDialog.open();
    }

    analyticsName: "EDI Tenders"
    enabled: !controller.processing
    minimumHeight: 600
    minimumWidth: 700
    preferredHeight: 800
    preferredWidth: 1200
    title: qsTr("EDI Tenders")

    Tenders {
        id: controller
        onError: errorString => notifier.showError(errorString)
        onOpenStatusBox: {
            processingTendersDialog.model = controller.processingDialogModel;
            processingTendersDialog.open();
        }
        onProgressValueChanged: processingTendersDialog.countFinished = controller.progressValue
        onWarning: warningString => notifier.showWarning(warningString)
    }
    QtObject {
        id: d

        // The tender pages whose saves read the list again.
        property var followedPages: []

        // Queues one row's tender for the reject dialog; its id.
        function appendToRejectModel(row) {
            const model = controller.tenderModel;
            const loadColumn = tendersTable.columnIndex("loadNumber");
            const idColumn = tendersTable.columnIndex("id");
            const loadNumber = String(model.data(model.index(row, loadColumn)) ?? "");
            const id = Number(model.data(model.index(row, idColumn)) ?? 0);
            controller.rejectTenderModel.append(id, loadNumber);
            return id;
        }
    }
    Connections {
        function onCheckedAllChanged() {
            bbAcceptReject.tendersChecked = controller.tenderModel.checkedIdList().length > 0;
        }
        function onCheckedChanged() {
            bbAcceptReject.tendersChecked = controller.tenderModel.checkedIdList().length > 0;
        }
        function onCheckedRangeChanged() {
            bbAcceptReject.tendersChecked = controller.tenderModel.checkedIdList().length > 0;
        }
        function onFinishUpdating() {
            tendersTable.stopBusyIndicatorAfterLoad = true;
            tendersTable.loadingFinished();
        }
        function onStartUpdating() {
            tendersTable.stopBusyIndicatorAfterLoad = false;
            tendersTable.loadingStarted();
        }

        ignoreUnknownSignals: true
        target: controller.tenderModel
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 5
            spacing: 5

            RowLayout {
                id: bbAcceptReject

                readonly property bool anySelected: tendersChecked || tendersTable.currentRow >= 0
                property bool tendersChecked: false

                Layout.fillWidth: true

                Button {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 110
                    enabled: bbAcceptReject.anySelected && page.canAcceptReject
                    highlighted: true
                    icon.name: "approve"
                    objectName: "bAccept"
                    text: qsTr("Accept")

                    onClicked: page.accept()
                }
                Button {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 110
                    enabled: bbAcceptReject.anySelected && page.canAcceptReject
                    icon.name: "close"
                    objectName: "bReject"
                    text: qsTr("Reject")

                    onClicked: page.reject()
                }
                Button {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 110
                    enabled: bbAcceptReject.anySelected
                    icon.name: "delete"
                    objectName: "bDelete"
                    text: qsTr("Delete")
                    visible: Rights.userId === 0

                    onClicked: page.deleteTenders()
                }
            }
            Item {
                Layout.fillWidth: true
            }
            RowLayout {
                id: filterRow
                Layout.alignment: Qt.AlignHCenter
                spacing: 20

                Repeater {
                    model: [{
                            "text": qsTr("Available"),
                            "value": TenderFilters.Available
                        }, {
                            "text": qsTr("Accepted"),
                            "value": TenderFilters.Accepted
                        }, {
                            "text": qsTr("Rejected"),
                            "value": TenderFilters.Rejected
                        }, {
                            "text": qsTr("Canceled"),
                            "value": TenderFilters.Canceled
                        }, {
                            "text": qsTr("Expired"),
                            "value": TenderFilters.Expired
                        }]

                    delegate: RadioButton {
                        required property var modelData

                        checked: controller.filter === modelData.value
                        objectName: "filter" + modelData.value
                        text: modelData.text

                        onToggled: {
                            if (checked)
                                controller.filter = modelData.value;
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: bReset
                implicitWidth: 110
                objectName: "bReset"
                text: qsTr("Reset")
                visible: Rights.userId === 0

                onClicked: {
                    resetMarkRetrievedLoader.active = true;
                    resetMarkRetrievedLoader.item.open();
                }
            }
        }
        TableViewControl {
            id: tendersTable
            function load() {
                if (controller.tenderModel)
                    controller.tenderModel.updateData();
            }

            Layout.fillHeight: true
            Layout.fillWidth: true
            columnsEnabled: true
            columnsFilterEnable: true
            columnsParent: page
            contentTable.anchors.right: buttonsTable.left
            exportFileName: qsTr("EDI Tenders List ") + Qt.formatDate(new Date(), "yyyy-MM-dd")
            headerTable.anchors.right: buttonsTable.left
            model: controller.tenderModel
            objectName: "tendersTable"
            pagerEnabled: true
            rowsHeight: 40
            showNoResultsPrompt: true
            verticalScrollBarPolicy: T.ScrollBar.AlwaysOff

            onCurrentRowChanged: buttonsTable.selection.select(currentRow)
            onError: errorString => notifier.showError(errorString)
            onLoadingFinished: buttonsTable.selection.select(currentRow)
            onNoResultsFound: html => notifier.showRichError(html)
            onRowDoubleClicked: page.openEditPage(tendersTable.selectedId)

            TableViewControl {
                id: buttonsTable
                anchors.right: parent.right
                anchors.top: parent.top
                columnsFilterEnable: false
                contentTable.flickableDirection: Flickable.VerticalFlick
                contentTable.syncDirection: Qt.Vertical
                contentTable.syncView: tendersTable.contentTable.rows > 0 ? tendersTable.contentTable : null
                enabled: Rights.hasRight(Rights.TendersAcceptReject) && !controller.processing
                headerTable.enabled: false
                height: tendersTable.contentTable.y + tendersTable.contentTable.height
                horizontalScrollBarPolicy: T.ScrollBar.AlwaysOff
                implicitWidth: 150
                model: controller.tenderModel ? controller.tenderModel.buttonsModel : null
                objectName: "buttonsTable"
                pagerEnabled: false
                rowsHeight: tendersTable.rowsHeight
                width: implicitWidth

                onAccept: row => {
                    tendersTable.selection.select(row);
                    page.accept(tendersTable.selectedId);
                }
                onLoadingFinished: buttonsTable.selection.select(tendersTable.currentRow)
                onReject: row => {
                    tendersTable.selection.select(row);
                    page.reject(row);
                }
            }
        }
    }
    RejectTenderDialog {
        id: rejectTenderDialog

        property var tenderId: undefined

        model: controller.rejectTenderModel

        onAccepted: {
            if (tenderId !== undefined)
                controller.reject(Number(tenderId));
            else
                controller.reject();
        }
        onRejected: controller.rejectTenderModel.clear()
    }
    ProcessingTendersDialog {
        id: processingTendersDialog
        cancelButtonVisible: controller.processing

        onCancelProcessing: controller.cancelProcessing()
    }
    Loader {
        id: resetMarkRetrievedLoader
        active: false

        sourceComponent: MultiComboBoxDialog {
            objectName: "partnershipsDialog"
            title: qsTr("Select partnerships to reset...")

            model: PartnerShipsDialogModel {
            }

            onAccepted: controller.resetMarkRetrieved(model.checkedValues())
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    // qmllint enable
}
