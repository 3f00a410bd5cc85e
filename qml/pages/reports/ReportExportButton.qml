import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// The export button of a report page: its menu offers PDF and Excel, the
// save dialog proposes the report's name, and the file chosen there is the
// file written, in the chosen type (a name typed without an ending gets the
// type's from the dialog, which asks before replacing that file too). While a PDF export prints, a progress dialog
// follows the report's builder; its Cancel stops the printing. The PDF made
// for a smart summary shows no dialog.
Button {
    id: root

    readonly property alias dialog: dialog
    property string fileName: ""
    readonly property alias menu: menu
    readonly property alias pdfPrintingProgressDialog: pdfPrintingProgressDialog
    readonly property alias printerConnection: printerConnection
    property ReportsModel report: null

    // Opens the save dialog for one file type.
    function openExport(filter, ending) {
        dialog.ending = ending;
        dialog.fileName = fileName;
        dialog.nameFilters = [filter];
        dialog.open();
    }

    icon.name: "export"
    objectName: "exportToPDFButton"

    onClicked: menu.open()

    T.Menu {
        id: menu
        objectName: "exportMenu"
        title: qsTr("Export")

        MenuItem {
            objectName: "exportPdfItem"
            text: qsTr("Export to PDF")

            onTriggered: root.openExport(qsTr("PDF Files (*.pdf)"), ".pdf")
        }
        MenuItem {
            objectName: "exportExcelItem"
            text: qsTr("Export to Excel")

            onTriggered: root.openExport(qsTr("Excel Files (*.xlsx)"), ".xlsx")
        }
    }
    FileSaveDialog {
        id: dialog

        // The ending of the chosen type.
        property string ending: ".pdf"

        folder: FileHelper.homeFolder()
        title: qsTr("Export to file")

        // The chosen file, in the chosen type; only a name without any
        // ending gets the type's (the dialog gives it one and asks before
        // replacing that file).
        onAccepted: {
            let url = String(fileUrl);
            if (url.slice(url.lastIndexOf("/") + 1).indexOf(".") === -1)
                url += ending;
            root.report.exportToFile(url, ending.slice(1));
        }
    }
    Connections {
        function onStartPdfPrinting() {
            if (root.report.summarizing)
                return;
            printerConnection.target = root.report.reportBuilder();
            pdfPrintingProgressDialog.value = 0;
            pdfPrintingProgressDialog.open();
        }

        target: root.report
    }
    Connections {
        id: printerConnection

        function onPdfPrintingFinished(success) {
            printerConnection.target = null;
            pdfPrintingProgressDialog.close();
        }
        function onPdfPrintingProgress(progress) {
            pdfPrintingProgressDialog.value = progress;
        }

        ignoreUnknownSignals: true
        target: null
    }
    ProgressDialog {
        id: pdfPrintingProgressDialog

        from: 0
        messageText: qsTr("Processing ") + Math.round(value) + "%"
        objectName: "pdfPrintingProgressDialog"
        title: qsTr("Exporting to PDF...")
        to: 100

        onRejected: {
            const builder = printerConnection.target;
            printerConnection.target = null;
            if (builder)
                builder.cancelPdfPrinting();
        }
    }
}
