import QtQuick
import ferrow.components
import ferrow.dialogs
import ferrow.utils

// The inspections of a truck or trailer, edited in the page's inspection
// pop-up, with the stored file of an inspection to view or download.
FleetRecordTab {
    id: root

    readonly property alias downloadButton: downloadButton
    // The file of the selected inspection; "" without one.
    readonly property string fileName: made && rowSelected ? editModel.inspectionFileName(table.currentRow) : ""
    readonly property alias saveDialog: saveDialog
    readonly property alias viewButton: viewButton

    itemName: "Inspection"
    newId: "0"

    trailingButtons: [
        Button {
            id: viewButton
            enabled: root.fileName !== "" && root.editModel.viewEnabled
            icon.name: "view"
            objectName: "viewFileButton"
            rights: root.viewRight
            text: qsTr("View")

            onClicked: root.editModel.viewInspection(root.selectedId, root.fileName)
        },
        Button {
            id: downloadButton
            enabled: root.fileName !== ""
            icon.name: "export"
            objectName: "downloadButton"
            rights: root.viewRight
            text: qsTr("Download")

            onClicked: {
                saveDialog.inspectionId = root.selectedId;
                saveDialog.fileName = FileHelper.safeFileName(root.fileName);
                saveDialog.open();
            }
        }
    ]

    FileSaveDialog {
        id: saveDialog

        property string inspectionId: ""

        visible: false

        onAccepted: root.editModel.downloadInspection(inspectionId, fileName)
    }
}
