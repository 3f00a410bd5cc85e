import QtQuick
import QtQuick.Controls as T

// A page that shows a file name and an error text in its middle, for
// instance for a file type that cannot be displayed.
T.Page {
    id: root
    function showError(fileName, text) {
        message.text = fileName + "\n" + text;
    }

    implicitHeight: 600
    implicitWidth: 800

    T.Label {
        id: message
        anchors.fill: parent
        clip: true
        color: "black"
        elide: Text.ElideRight
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        objectName: "errorText"
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
