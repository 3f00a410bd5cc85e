import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// The export button of a report page: its menu offers PDF and Excel, the
// save dialog proposes the report's name, and a name typed without the
// chosen type's ending gets it. While a PDF export prints, a progress dialog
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

        onAccepted: {
            let url = String(fileUrl);
            if (!url.toLowerCase().endsWith(ending))
                url += ending;
            root.report.exportToFile(url);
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
