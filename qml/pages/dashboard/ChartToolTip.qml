import QtQuick

// The tool tip of a bar or a slice of an enlarged chart: white text on a
// dark box as wide as the text, at most maximumWidth, beyond which the
// text wraps at word boundaries.
Rectangle {
    id: tip

    property real maximumWidth: 200
    property string text

    clip: true
    color: "#d9333333"
    height: label.implicitHeight + 8
    radius: 3
    width: Math.min(natural.advanceWidth + 10, maximumWidth)

    Text {
        id: label
        anchors.centerIn: parent
        color: "#ffffff"
        horizontalAlignment: Text.AlignHCenter
        objectName: "toolTipText"
        text: tip.text
        textFormat: Text.PlainText
        width: tip.width - 10
        wrapMode: natural.advanceWidth + 10 > tip.maximumWidth ? Text.WordWrap : Text.NoWrap
    }
    TextMetrics {
        id: natural
        font: label.font
        text: tip.text
    }
}
