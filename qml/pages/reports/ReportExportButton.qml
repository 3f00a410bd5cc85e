import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// The export button of a report page: its menu offers PDF and Excel, the
// save dialog proposes the report's name, and a name typed without the
// chosen type's ending gets it.
Button {
    id: root

    readonly property alias dialog: dialog
    property string fileName: ""
    readonly property alias menu: menu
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
}
