import QtQuick

// One row of the bell's list: unread rows tinted with a dot, the message as
// rich text with its links, the date under it. A click marks the row read.
Rectangle {
    id: root

    readonly property date date: model.date
    readonly property string message: model.message ?? ""
    // The row's roles: "id", "message", "date", "wasRead".
    required property var model
    readonly property int notificationId: model.id ?? 0
    readonly property bool wasRead: model.wasRead === true

    signal linkActivated(string link)
    signal readRequested(int id)

    // Asks for a read mark only for an unread row.
    function markRead() {
        if (!wasRead)
            readRequested(notificationId);
    }

    color: wasRead ? "white" : "#e7f5fb"
    height: Math.max(50, content.implicitHeight + 20)
    width: ListView.view ? ListView.view.width : 0

    MouseArea {
        anchors.fill: parent

        onClicked: root.markRead()
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            color: "#0D98DA"
            height: 10
            objectName: "unreadDot"
            opacity: root.wasRead ? 0 : 1
            radius: 5
            width: 10
        }
        Column {
            id: content
            width: parent.width - 20

            HyperLabel {
                objectName: "message"
                richText: root.message
                width: parent.width

                onLinkActivated: link => root.linkActivated(link)
            }
            Text {
                color: "gray"
                elide: Text.ElideRight
                font.pixelSize: 10
                maximumLineCount: 1
                text: Qt.formatDateTime(root.date, "d MMM hh:mm")
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.NoWrap
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        color: "lightgrey"
        height: 1
    }
}
