import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// One document type of the document tab: its name, view and download
// buttons, the file's dates (the expiration marked red from its day on) and
// the upload button.
Rectangle {
    id: row

    required property var documentTypeId
    required property var expirationDate
    required property var fileId
    required property string fileName
    readonly property bool hasFile: Number(row.fileId) > 0
    required property bool hidden
    required property int index
    required property var issuedDate
    property bool mayEdit: false
    required property string name
    property var tab: null

    // A right press on the name.
    signal contextMenuRequested(var row)

    color: row.hidden ? "silver" : (row.index % 2 === 0 ? "#e7f5fb" : "white")
    height: 35
    objectName: "documentRow_" + row.name

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 5

        RowLayout {
            Layout.fillHeight: true
            Layout.fillWidth: false
            // Half of what the margins and the spacing leave: the tab's
            // captions are laid out alike.
            Layout.preferredWidth: (row.width - 9) / 2

            T.Label {
                Layout.fillWidth: true
                clip: true
                leftPadding: 10
                text: row.name
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter

                MouseArea {
                    acceptedButtons: Qt.RightButton
                    anchors.fill: parent

                    onPressed: row.contextMenuRequested(row)
                }
            }
            Button {
                display: T.AbstractButton.IconOnly
                enabled: row.hasFile
                flat: true
                icon.name: "view"
                objectName: "viewButton"
                toolTipText: qsTr("View")

                onClicked: row.tab.viewFile(row.fileId)
            }
            Button {
                display: T.AbstractButton.IconOnly
                enabled: row.hasFile
                flat: true
                icon.name: "export"
                objectName: "downloadButton"
                toolTipText: qsTr("Download")

                onClicked: row.tab.downloadFile(row.fileId, row.fileName)
            }
        }
        RowLayout {
            Layout.fillHeight: true
            Layout.fillWidth: false
            // Half of what the margins and the spacing leave: the tab's
            // captions are laid out alike.
            Layout.preferredWidth: (row.width - 9) / 2

            DateField {
                Layout.fillWidth: true
                date: row.issuedDate instanceof Date ? row.issuedDate : new Date(NaN)
                enabled: row.hasFile
                isReadOnly: true
                objectName: "issuedField"
            }
            DateField {
                Layout.fillWidth: true
                date: row.expirationDate instanceof Date ? row.expirationDate : new Date(NaN)
                enabled: row.hasFile
                isReadOnly: true
                objectName: "expirationField"

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    border.color: "red"
                    color: "red"
                    objectName: "expiredMark"
                    opacity: 0.4
                    radius: 4
                    visible: row.expirationDate instanceof Date && !isNaN(row.expirationDate.getTime()) && row.expirationDate.getTime() <= Date.now()
                }
            }
            Button {
                display: T.AbstractButton.IconOnly
                enabled: row.mayEdit
                flat: true
                icon.name: "upload"
                objectName: "uploadButton"
                toolTipText: qsTr("Upload")

                onClicked: row.tab.uploadFile(row.tab.sourceRow(row.index), row.documentTypeId)
            }
        }
    }
}
