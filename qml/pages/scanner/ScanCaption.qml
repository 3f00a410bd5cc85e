import QtQuick
import QtQuick.Controls as T

// A caption of the scan page's control panel.
T.Label {
    color: "#FEFEFE"
    font.pixelSize: 12
    textFormat: Text.PlainText
}
