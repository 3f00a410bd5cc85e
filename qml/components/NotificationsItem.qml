import QtQuick
import QtQuick.Controls as T
import ferrow.models
import ferrow.utils

// The notification bell of the main page's menu bar: the red count of
// unread notifications and, on a click, the list of the user's
// notifications under the bar. A click on a row marks it read; a link opens
// the record, list or conversation it names (only the program's own
// windows, never an outside address); scrolling to the end asks for older
// ones.
Item {
    id: root

    readonly property alias bell: bellArea
    // The number of unread notifications.
    property int count: 0
    readonly property alias list: list
    readonly property alias model: notifications
    readonly property alias popup: popup

    // Edit windows take the name with "_" for every "-" of the link.
    function openEditWindow(tableName, id) {
        const factory = windows();
        factory.showWindow(factory.editViewWindow(tableName.replace(/-/g, "_"), id));
    }
    // A link of a notification: "/<table>" a list, "/<table>/<id>" a record,
    // "/chat-channels/<id>" and "/sms_history/<number>" a conversation.
    function openLink(link) {
        const parts = String(link).split("/");
        if (parts.length < 2 || parts[0] !== "" || parts[1] === "")
            return;
        if (parts.length === 2) {
            windows().openTable(parts[1]);
            return;
        }
        if (parts[1] === "chat-channels")
            openPage("messengers/chat/ChatPage", parts[2]);
        else if (parts[1] === "sms_history")
            openPage("messengers/sms/SmsChatPage", parts[2]);
        else
            openEditWindow(parts[1], parts[2]);
    }
    function openPage(page, args) {
        const factory = windows();
        const window = factory.createWindow(page);
        if (!window)
            return;
        if (window.page && typeof window.page.switchToChannel === "function")
            window.page.switchToChannel(args);
        factory.showWindow(window);
    }
    function windows() {
        // qmllint disable unqualified
        return WindowFactory;
        // qmllint enable unqualified
    }

    clip: true
    implicitHeight: 20
    implicitWidth: 40

    Image {
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectFit
        height: root.height
        objectName: "bell"
        source: "qrc:/images/notifications.png"
        width: height

        MouseArea {
            id: bellArea
            anchors.fill: parent
            objectName: "bellArea"

            onClicked: popup.open()
        }
    }
    Rectangle {
        border.width: 0
        color: "#EB5858"
        height: 12
        objectName: "counter"
        radius: 10
        visible: root.count !== 0
        width: Math.max(15, counterText.implicitWidth + 10 + (root.count > 99 ? 5 : 0))
        x: root.count > 99 ? 8 : 10

        Text {
            id: counterText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 9
            objectName: "counterText"
            text: root.count > 99 ? "99+" : String(root.count)
            textFormat: Text.PlainText
        }
    }
    Connections {
        function onUnreadCountChanged(count) {
            root.count = count;
        }

        target: notifications
    }
    // The press outside that closes the list may land on the bell: it
    // reopens nothing.
    Timer {
        id: reopenTimer
        interval: 20

        onTriggered: bellArea.enabled = true
    }
    Popup {
        id: popup

        readonly property Item bar: root.parent

        bottomPadding: 1
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        height: Math.min(400, list.contentHeight + topPadding + bottomPadding + 50)
        leftPadding: 0
        objectName: "notificationsPopup"
        parent: root.parent
        rightPadding: 0
        topPadding: 1
        width: bar ? bar.width / 2 - topPadding - bottomPadding : 0
        x: width
        y: bar ? bar.height : 0

        onClosed: reopenTimer.restart()
        onOpened: {
            bellArea.enabled = false;
            list.positionViewAtBeginning();
        }

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 50

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: markAll.left
                anchors.verticalCenter: parent.verticalCenter
                font.bold: true
                font.pixelSize: 16
                text: qsTr("Notifications")
            }
            Text {
                id: markAll
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                color: markAllArea.pressed ? Qt.darker("gray", 2) : "gray"
                font.pixelSize: 14
                font.underline: markAllArea.containsMouse
                objectName: "markAll"
                text: list.count > 0 ? qsTr("Mark all as read") : qsTr("You don't have any notifications")

                textFormat: Text.PlainText
                MouseArea {
                    id: markAllArea
                    anchors.fill: parent
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    hoverEnabled: true

                    onClicked: notifications.markAllAsRead()
                }
            }
        }
        ListView {
            id: list
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true
            objectName: "notificationsList"

            T.ScrollBar.vertical: T.ScrollBar {
                id: scrollBar
                onPositionChanged: {
                    // Within a pixel of the end counts as the end.
                    if (active && list.contentHeight > 0 && (position + size) * list.contentHeight >= list.contentHeight - 1)
                        notifications.getNotifications(true);
                }
            }
            delegate: NotificationDelegate {
                id: row
                onLinkActivated: link => {
                    row.markRead();
                    root.openLink(link);
                }
                onReadRequested: id => notifications.markAsRead(id)
            }
            model: NotificationsModel {
                id: notifications
            }
        }
    }
}
