import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// One message bubble: the sender, the text as plain text, the time with an
// edited mark, the state of an outgoing message and its retry control, and
// the names of its files.
Item {
    id: root

    required property int index
    required property string author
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
    property var conversation: null

    signal retryClicked(int row)
    signal editClicked(int id, string text)

    implicitHeight: bubble.implicitHeight + 4

    Rectangle {
        id: bubble
        anchors.left: root.sentByMe ? undefined : parent.left
        anchors.right: root.sentByMe ? parent.right : undefined
        anchors.margins: 8
        color: root.containsText ? (root.sentByMe ? "#DCE8FF" : "#F0F0F0") : "transparent"
        implicitHeight: column.implicitHeight + 10
        radius: 6
        width: Math.min(root.width * 0.75, column.implicitWidth + 16)

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 5
            spacing: 2

            Label {
                visible: !root.sentByMe && root.userName !== ""
                font.bold: true
                text: root.userName
                textFormat: Text.PlainText
            }
            Label {
                objectName: "messageText"
                Layout.fillWidth: true
                font.family: root.conversation ? root.conversation.font() : ""
                font.pixelSize: 10 * root.scaleSize + (root.scaleSize === 1 ? 2 : 0)
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.filesModel
                delegate: Label {
                    required property string fileName
                    text: fileName
                    textFormat: Text.PlainText
                    font.underline: true
                }
            }
            RowLayout {
                spacing: 4
                Label {
                    color: "gray"
                    font.pixelSize: 10
                    text: (root.date ? Qt.formatDateTime(root.date, "MM/dd/yyyy hh:mm AP") : "")
                        + (root.modifiedDate && !isNaN(root.modifiedDate) ? " " + qsTr("(edited)") : "")
                }
                Label {
                    objectName: "failedMark"
                    color: "red"
                    font.pixelSize: 10
                    text: root.status === ConversationModel.Failed ? qsTr("Not sent") : root.status === ConversationModel.Sending ? qsTr("Sending...") : ""
                    visible: text !== ""
                }
                Button {
                    objectName: "retryButton"
                    text: qsTr("Retry")
                    visible: root.status === ConversationModel.Failed
                    onClicked: root.retryClicked(root.index)
                }
                Button {
                    objectName: "editButton"
                    text: qsTr("Edit")
                    visible: root.sentByMe && root.messageId > 0
                    onClicked: root.editClicked(root.messageId, root.message)
                }
            }
        }
    }
}
