import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// The message banner of pages and dialogs: an error (red), a message (green)
// or a warning (yellow) shown at the top centre of its parent, gone after
// 8 s or on a click. fontType 2 (large text) gives 30 px, anything else 14.
T.Label {
    id: root

    readonly property int largeFontSize: 30
    readonly property int normalFontSize: 14

    function hideMessage() {
        hideTimer.stop();
        visible = false;
    }
    function show(message, fontType, background, foreground) {
        textFormat = Text.PlainText;
        text = message;
        color = foreground;
        font.pixelSize = fontType === 2 ? largeFontSize : normalFontSize;
        priv.fill = background;
        visible = true;
        hideTimer.restart();
    }
    function showError(message, fontType) {
        show(message, fontType, "#EB5858", "#fdfdfd");
    }
    // A text the program wrote as rich text, every outside value in it
    // escaped (the empty result of a list's search).
    function showRichError(html, fontType) {
        showError(html, fontType);
        textFormat = Text.StyledText;
    }
    function showMessage(message, fontType) {
        show(message, fontType, "green", "#fdfdfd");
    }
    function showWarning(message, fontType) {
        show(message, fontType, "yellow", "black");
    }

    clip: true
    color: "#fdfdfd"
    elide: Text.ElideRight
    font.pixelSize: normalFontSize
    height: Math.min(implicitHeight + 14, 410)
    horizontalAlignment: Text.AlignHCenter
    leftPadding: 3
    opacity: 0.8
    rightPadding: 3
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    visible: false
    // A tag of one or two characters is as wide as it is high.
    width: text.length > 2 ? Math.min(implicitWidth + height / 2, parent ? parent.width - 20 : implicitWidth) : height
    wrapMode: Text.WordWrap
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.y + 5 : 5
    z: 100

    background: Rectangle {
        color: priv.fill
        radius: 5
    }

    QtObject {
        id: priv

        property color fill: "#EB5858"
    }
    MouseArea {
        anchors.fill: parent

        onClicked: root.visible = false
    }
    Timer {
        id: hideTimer
        interval: Timing.ms(8000)
        objectName: "hideTimer"

        onTriggered: root.visible = false
    }
}
