pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.enums

// One message: the author's avatar (others' messages), a header with the
// author and the time, the text as selectable plain text in a bubble, marks
// for an edited, a failed or a still-sending message, and the strip of its
// files, which can be viewed and saved.
Item {
    id: root

    required property int index
    required property var date
    required property string message
    required property var modifiedDate
    required property int sentByMe
    required property int status
    required property int messageId
    required property int scaleSize
    required property int containsText
    required property string userName
    required property var filesModel
    // The width the bubble may take up to.
    property real listWidth: width
    property bool atributesVisible: true
    property var contextMenu: null
    readonly property alias selectedText: text.selectedText
    readonly property bool edited: modifiedDate !== undefined && modifiedDate !== null && !isNaN(modifiedDate)
    readonly property bool failed: status === ConversationModel.Failed
    readonly property bool hasFiles: filesModel !== null && filesModel !== undefined && strip.count > 0
    readonly property string timeText: date ? Qt.formatDateTime(date, "d MMM hh:mm") : ""
    readonly property string header: userName !== "" && !sentByMe ? userName + ", " + timeText : timeText

    signal retryClicked(int row)
    signal viewFile(var data, string name, int fileIndex)
    signal downloadFile(int fileIndex, string fileName)

    implicitHeight: column.implicitHeight

    Icon {
        id: avatar
        objectName: "avatar"
        color: "#0D98DA"
        height: 40
        name: root.userName
        opacity: root.atributesVisible ? 1 : 0
        visible: !root.sentByMe
        width: 40
    }
    Column {
        id: column
        anchors.left: root.sentByMe ? undefined : avatar.right
        anchors.leftMargin: 5
        anchors.right: root.sentByMe ? parent.right : undefined
        anchors.rightMargin: 10
        spacing: 5

        Label {
            objectName: "header"
            anchors.left: root.sentByMe ? undefined : parent.left
            anchors.right: root.sentByMe ? parent.right : undefined
            color: "grey"
            font.pixelSize: 10
            text: root.header
            textFormat: Text.PlainText
            visible: root.atributesVisible && root.header !== ""
        }
        Row {
            id: bubbleArea
            anchors.left: root.sentByMe ? undefined : parent.left
            anchors.right: root.sentByMe ? parent.right : undefined
            layoutDirection: root.sentByMe ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 5
            visible: root.message !== ""

            Rectangle {
                id: bubble
                objectName: "bubble"
                border.color: root.failed ? "red" : "transparent"
                border.width: 1
                color: root.containsText ? (root.sentByMe ? "lightblue" : "lightgrey") : "transparent"
                height: text.contentHeight + 24
                radius: 10
                width: Math.min(measure.implicitWidth + 24, Math.max(48, root.listWidth - 40 - 24))

                // The text's natural width on one line.
                Text {
                    id: measure
                    font: text.font
                    text: root.message
                    textFormat: Text.PlainText
                    visible: false
                }
                TextEdit {
                    id: text
                    objectName: "messageText"
                    anchors.left: parent.left
                    anchors.margins: 12
                    anchors.top: parent.top
                    color: "black"
                    // The application's font: the emoji font's own digits and
                    // spaces would take over a text set in it, and the
                    // font fallback draws the emoji of a text in colour.
                    font.pointSize: 10 * root.scaleSize
                    readOnly: true
                    selectByKeyboard: true
                    selectByMouse: true
                    text: root.message
                    textFormat: TextEdit.PlainText
                    width: bubble.width - 24
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                }
                MouseArea {
                    acceptedButtons: Qt.RightButton
                    anchors.fill: parent

                    onPressed: mouse => {
                        text.persistentSelection = true;
                        if (root.contextMenu) {
                            root.contextMenu.target = root;
                            root.contextMenu.popup();
                        }
                    }
                }
            }
            Row {
                anchors.verticalCenter: bubble.verticalCenter
                spacing: 0

                Image {
                    objectName: "editedMark"
                    height: 15
                    source: "qrc:/images/edit.png"
                    visible: root.edited
                    width: visible ? 15 : 0

                    MouseArea {
                        id: editedArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ControlToolTip {
                        text: root.edited ? qsTr("Was edited at ") + Qt.formatDateTime(root.modifiedDate, "d MMM hh:mm") : ""
                        visible: editedArea.containsMouse
                    }
                }
                Image {
                    objectName: "retryMark"
                    height: 15
                    source: "qrc:/icons/ferrow/20x20/refresh.png"
                    visible: root.failed
                    width: visible ? 15 : 0

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor

                        onClicked: root.retryClicked(root.index)
                    }
                }
                T.BusyIndicator {
                    objectName: "sendingMark"
                    height: 15
                    running: root.sentByMe && root.status === ConversationModel.Sending
                    visible: running
                    width: running ? 20 : 0
                    rightPadding: 5
                }
            }
        }
        Row {
            anchors.left: root.sentByMe ? undefined : parent.left
            anchors.right: root.sentByMe ? parent.right : undefined
            spacing: 5
            visible: root.hasFiles

            Image {
                objectName: "filesRetryMark"
                anchors.verticalCenter: parent.verticalCenter
                height: 15
                source: "qrc:/icons/ferrow/20x20/refresh.png"
                visible: root.failed && root.message === ""
                width: 15

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor

                    onClicked: root.retryClicked(root.index)
                }
            }
            ListView {
                id: strip
                objectName: "files"
                boundsBehavior: Flickable.StopAtBounds
                height: 80
                model: root.filesModel
                orientation: ListView.Horizontal
                spacing: 3
                width: Math.max(0, 80 * count + 3 * (count - 1))

                delegate: AttachFileDelegate {
                    id: file
                    failed: root.failed
                    sending: root.status === ConversationModel.Sending

                    onDownloadFile: path => root.downloadFile(file.index, path)
                    onViewFile: root.viewFile(file.fileData, file.fileName, file.index)
                }
            }
        }
    }
    Connections {
        function onClosed() {
            text.persistentSelection = false;
        }

        enabled: root.contextMenu !== null && root.contextMenu.target === root
        ignoreUnknownSignals: true
        target: root.contextMenu
    }
}
