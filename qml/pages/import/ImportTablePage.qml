import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The view of table imports: the import's progress over the preview table
// whose rows the user ticks.
ImportPage {
    id: root
    ColumnLayout {
        anchors.fill: parent

        T.ProgressBar {
            id: progress
            Layout.fillWidth: true
            objectName: "progressBar"
            value: root.importModel ? root.importModel.progress : 0
            visible: root.importModel !== null && root.importModel.progress >= 0
        }
        TableViewControl {
            id: table
            Layout.fillHeight: true
            Layout.fillWidth: true
            // The preview's own export is named for what it holds.
            exportFileName: qsTr("Import Preview ") + Qt.formatDate(new Date(), "yyyy-MM-dd")
            model: root.importModel ? root.importModel.tableModel : null
            objectName: "previewTable"
            pagerEnabled: true

            T.BusyIndicator {
                anchors.centerIn: parent
                running: root.importModel !== null && root.importModel.processing === true
                visible: running
            }
        }
    }
    Connections {
        function onLoaded() {
            const model = root.importModel.tableModel;
            progress.to = model ? model.rowCount() : 1;
        }

        ignoreUnknownSignals: true
        target: root.importModel
    }
}
