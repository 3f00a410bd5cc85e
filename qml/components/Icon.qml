import QtQuick
import ferrow.items

// A round avatar: a picture cut to a circle, or the initials of a name when
// there is no picture.
Rectangle {
    id: root

    // Painted around the circle of the picture.
    property color bgColor: "transparent"
    property string name: ""

    // Image file bytes, or a text beginning "data:image/png;base64,".
    property var source: undefined

    // Whether `source` holds any bytes (a text or an array buffer).
    function hasPicture() {
        if (source === undefined || source === null)
            return false;
        if (typeof source === "string")
            return source.length > 0;
        // Empty bytes of a model reach QML as a buffer without storage,
        // whose length reading throws.
        try {
            return source.byteLength > 0;
        } catch (e) {
            return false;
        }
    }
    function initials() {
        const parts = name.split(" ").filter(part => part !== "");
        if (parts.length >= 2)
            return parts[0].charAt(0) + parts[1].charAt(0);
        if (name !== "")
            return name.charAt(0);
        return qsTr("?");
    }

    color: "white"
    radius: 50

    onBgColorChanged: mask.requestPaint()

    ImageItem {
        id: picture
        anchors.centerIn: parent
        clip: true
        imageSource: root.source === undefined || root.source === null ? "" : root.source
        // The thumbnail box (100 x 100) scaled to the circle: the picture
        // fills it whatever its own size.
        scale: Math.min(root.width, root.height) / 100
        usePredefinedSize: true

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
        color: Qt.colorEqual(root.color, "#ffffff") ? "#0D98DA" : "white"
        font.pointSize: 14
        horizontalAlignment: Text.AlignHCenter
        text: root.initials()
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        visible: !root.hasPicture()
    }
}
