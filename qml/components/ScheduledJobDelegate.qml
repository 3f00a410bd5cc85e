import QtQuick

// One scheduled job of the "Scheduled" drop-down: its line with links, the
// date and the status.
Rectangle {
    id: root

    readonly property date date: model.date
    readonly property string message: model.message ?? ""
    // The row's roles: "message", "date", "status", "id".
    required property var model
    readonly property string status: model.status ?? ""

    signal linkActivated(string link)

    color: "#e7f5fb"
    height: Math.max(50, content.implicitHeight + 20)
    width: ListView.view ? ListView.view.width : 0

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
            Item {
                height: dateText.implicitHeight
                width: parent.width

                Text {
                    id: dateText
                    anchors.left: parent.left
                    color: "gray"
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    maximumLineCount: 1
                    objectName: "date"
                    text: Qt.formatDateTime(root.date, "d MMM hh:mm")
                    textFormat: Text.PlainText
                    width: parent.width / 2
                }
                Text {
                    anchors.right: parent.right
                    color: "gray"
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    horizontalAlignment: Text.AlignRight
                    maximumLineCount: 1
                    objectName: "status"
                    text: root.status
                    textFormat: Text.PlainText
                    width: parent.width / 2
                }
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
