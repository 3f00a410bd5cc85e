import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine

// The program's horizontal tab button: the tab backgrounds of the
// program's images, 14-pixel text, bold while checked.
T.TabButton {
    id: root
    Imagine.path: "qrc:/imagine-assets"
    font.bold: checked
    font.pixelSize: 14

    contentItem: Text {
        color: root.enabled ? "#656d78" : "#e6e9ed"
        elide: Text.ElideRight
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }
}
