import QtQuick
import ferrow.items

// A round avatar: a picture cut to a circle, or the initials of a name when
// there is no picture.
Rectangle {
    id: root

    // Image file bytes, or a text beginning "data:image/png;base64,".
    property var source: undefined
    property string name: ""
    // Painted around the circle of the picture.
    property color bgColor: "transparent"

    function initials() {
        const parts = name.split(" ").filter(part => part !== "");
        if (parts.length >= 2)
            return parts[0].charAt(0) + parts[1].charAt(0);
        if (name !== "")
            return name.charAt(0);
        return qsTr("?");
    }

    // Whether `source` holds any bytes (a text or an array buffer).
    function hasPicture() {
        if (source === undefined || source === null)
            return false;
        return typeof source === "string" ? source.length > 0 : source.byteLength > 0;
    }

    radius: 50
    color: "white"
    onBgColorChanged: mask.requestPaint()

    ImageItem {
        id: picture

        anchors.centerIn: parent
        maxWidth: root.width
        maxHeight: root.height
        usePredefinedSize: false
        clip: true
        imageSource: root.source === undefined || root.source === null ? "" : root.source
        onPainted: mask.requestPaint()
    }

    Canvas {
        id: mask

        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.fillStyle = root.bgColor;
            context.fillRect(0, 0, width, height);
            context.globalCompositeOperation = "source-out";
            context.beginPath();
            context.roundedRect(0, 0, width, height, picture.width, picture.width);
            context.fill();
        }
    }

    Text {
        anchors.fill: parent
        anchors.margins: 10
        visible: !root.hasPicture()
        text: root.initials()
        font.pointSize: 14
        color: Qt.colorEqual(root.color, "#ffffff") ? "#0D98DA" : "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
