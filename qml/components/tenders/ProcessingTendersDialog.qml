import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.enums

// The progress of a batch of tender answers, one line per tender with its
// state: a busy mark while its request runs, verified or unverified (the
// errors and warnings in a tool tip) once answered, "Canceled" when the
// batch stopped before it. Cancel stops the rest of the batch; Ok closes
// the dialog once the batch is over.
T.Dialog {
    id: root

    property alias cancelButtonVisible: cancelButton.visible
    property int countFinished: 0
    property alias list: statusList
    property alias model: statusList.model

    signal cancelProcessing

    // The tool tip of an answered tender: its errors, then its warnings.
    function toolTipText(errors, warnings) {
        let text = "";
        if (errors && errors.length > 0)
            text += qsTr("Errors") + ": \n" + errors.join("\n");
        if (warnings && warnings.length > 0)
            text += "\n" + qsTr("Warnings") + ": \n" + warnings.join("\n");
        return text;
    }

    closePolicy: T.Popup.NoAutoClose
    height: Math.min(400, statusList.contentHeight + header.height + cancelButton.height + 50)
    modal: true
    objectName: "processingTendersDialog"
    parent: T.Overlay.overlay
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onOpened: cancelButton.enabled = true

    ColumnLayout {
        anchors.fill: parent

        T.Label {
            id: header
            Layout.preferredHeight: 30
            font.bold: true
            font.pixelSize: 14
            objectName: "headerLabel"
            text: qsTr("Processing Tenders ") + root.countFinished + " out of " + statusList.count
            textFormat: Text.PlainText
        }
        ListView {
            id: statusList
            Layout.fillHeight: true
            Layout.fillWidth: true
            clip: true
            spacing: 10

            T.ScrollBar.vertical: T.ScrollBar {
            }
            delegate: RowLayout {
                id: line

                required property var errors
                required property int index
                required property string loadNumber
                required property var model
                required property int status
                required property var warnings

                width: ListView.view.width

                T.Label {
                    Layout.fillWidth: true
                    text: line.model.id + ": " + line.loadNumber
                    textFormat: Text.PlainText
                }
                Rectangle {
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredHeight: 20
                    Layout.preferredWidth: 20
                    Layout.rightMargin: canceledLabel.implicitWidth / 2 - width / 2
                    color: "white"
                    objectName: "statusMark" + line.index

                    Image {
                        anchors.centerIn: parent
                        objectName: "verifiedImage"
                        source: "qrc:/images/verified.png"
                        visible: line.status === ProcessingTenderStatus.Finished
                    }
                    Image {
                        anchors.centerIn: parent
                        objectName: "unverifiedImage"
                        source: "qrc:/images/unverified.png"
                        visible: line.status === ProcessingTenderStatus.FinishedWithErrors || line.status === ProcessingTenderStatus.FinishedWithWarnings

                        MouseArea {
                            id: hover
                            anchors.fill: parent
                            hoverEnabled: true
                            objectName: "unverifiedArea"

                            // The dialog, from inside its list's rows.
                            // qmllint disable unqualified
                            onEntered: toolTip.show(root.toolTipText(line.errors, line.warnings))
                            // qmllint enable unqualified
                            onExited: toolTip.hide()
                        }
                        T.ToolTip {
                            id: toolTip
                            objectName: "statusToolTip"
                        }
                    }
                    T.BusyIndicator {
                        anchors.fill: parent
                        objectName: "busyIndicator"
                        running: visible
                        visible: line.status === ProcessingTenderStatus.Processing
                    }
                }
                T.Label {
                    id: canceledLabel
                    Layout.alignment: Qt.AlignRight
                    color: "red"
                    objectName: "canceledLabel"
                    text: qsTr("Canceled")
                    visible: line.status === ProcessingTenderStatus.Canceled
                }
            }
        }
        T.Button {
            id: cancelButton
            Layout.fillWidth: true
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")

            onClicked: {
                enabled = false;
                root.cancelProcessing();
            }
        }
        T.Button {
            Layout.fillWidth: true
            flat: true
            objectName: "okButton"
            text: qsTr("Ok")
            visible: !cancelButton.visible

            onClicked: root.accept()
        }
    }
}
