import QtQuick
import QtQuick.Controls as T
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.utils

// The settlements history: the common list page, and the export menu's
// download of the PDFs of the settlements of the page shown into one
// folder, with its progress and the files that failed; the "Scheduled"
// list of settlement sendings in the top row.
TableViewPage {
    id: page

    readonly property alias downloadFileDialog: downloadFileDialog
    // The export menu's own entries (held here, outside the page's layout).
    property list<T.MenuItem> exportItems: [
        MenuItem {
            id: downloadItem
            objectName: "downloadSettlementFilesItem"
            text: qsTr("Download Settlement Files")

            onTriggered: downloadFileDialog.open()
        },
        MenuItem {
            id: nachaItem
            objectName: "nachaFileItem"
            text: qsTr("NACHA File")

            onTriggered: {
                if (page.tableModel.rowCount() > 0)
                    generateNachaDialog.open();
            }
        }
    ]
    readonly property alias generateNachaDialog: generateNachaDialog
    readonly property alias nachaFilesDialog: nachaFilesDialog
    readonly property alias progressDialog: progressDialog
    property var scheduledItem: null
    property bool showScheduledJobs: true
    readonly property alias warningDialog: warningDialog

    // Made on the next turn: making it while the page completes can take
    // the engine down.
    function makeScheduledItem() {
        if (scheduledItem)
            return;
        // The row does not lay out a child made after it: the item stands
        // at the row's right end (before the close button, when there is one).
        scheduledItem = scheduledComponent.createObject(topButtonsLayout, {
                "visible": Qt.binding(() => page.showScheduledJobs),
                "x": Qt.binding(() => topButtonsLayout.width - 110 - (page.closeButtonVisible ? 45 : 0))
            });
    }
    function startDownload(folder) {
        progressDialog.open();
        page.tableModel.initDownload(folder);
    }

    Component.onCompleted: {
        tablePager.showExportMenu = true;
        tablePager.exportMenuItems = exportItems;
        // Seen by the linter as a plain property here.
        // qmllint disable type
        Qt.callLater(makeScheduledItem);
        // qmllint enable type
    }

    Component {
        id: scheduledComponent
        ScheduledShortListItem {
            action: ScheduledJobManager.SettlementsSending
            objectName: "scheduledItem"
            type: ScheduledJobManager.Settlements
        }
    }
    Connections {
        function onFinished(errors) {
            if (progressDialog.opened)
                progressDialog.close();
            if (errors !== "") {
                warningDialog.detailedText = errors;
                warningDialog.open();
            }
        }

        ignoreUnknownSignals: true
        target: page.tableModel
    }
    FileSaveDialog {
        id: downloadFileDialog
        folder: FileHelper.homeFolder()
        selectFolder: true
        title: qsTr("Download Files")

        onAccepted: page.startDownload(fileName)
    }
    ProgressDialog {
        id: progressDialog
        from: 0
        messageText: qsTr("Downloading ") + page.tableModel.progressValue + qsTr(" out of ") + page.tableModel.progressMaximum
        objectName: "progressDialog"
        title: qsTr("Processing...")
        to: page.tableModel.progressMaximum
        value: page.tableModel.progressValue
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onRejected: page.tableModel.cancel()
    }
    T.Dialog {
        id: generateNachaDialog
        modal: true
        objectName: "generateNachaDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Generate NACHA")
        width: 400
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: nachaFilesDialog.open()

        Label {
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The NACHA files will be generated separately for each invoicing company, taking into account the current page and applied filters.")
            width: parent.width
            wrapMode: Text.WordWrap
        }
    }
    NachaFilesDownloadDialog {
        id: nachaFilesDialog
        host: page
        objectName: "nachaFilesDialog"
        parent: T.Overlay.overlay

        // Only the rows of the page shown, in their order.
        onOpened: {
            const ids = [];
            for (let row = 0; row < page.tableModel.rowCount(); ++row)
                ids.push(String(page.tableModel.rowId(row)));
            if (ids.length > 0)
                load(ids);
        }
    }
    MessageDialog {
        id: warningDialog
        objectName: "warningDialog"
        title: qsTr("Finished with errors")
    }
}
