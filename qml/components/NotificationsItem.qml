import QtQuick
import ferrow.utils

// The notification bell of the main page's menu bar, with the red count of
// unread notifications as the service last reported it.
Item {
    id: root

    // The number of unread notifications.
    property int count: 0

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
        }
    }
    Connections {
        function onCountNotificationsChanged(count) {
            root.count = count;
        }

        target: Config
    }
}
