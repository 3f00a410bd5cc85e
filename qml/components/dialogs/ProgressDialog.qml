import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The progress of a long operation: a bar and an optional message. Only its
// buttons close it (Cancel unless the caller sets others); callers cancel
// their operation when it is rejected.
T.Dialog {
    id: root

    property alias from: bar.from
    property alias indeterminate: bar.indeterminate
    // Callers may add items below the bar.
    property alias mainLayout: layout
    property alias messageText: message.text
    property alias to: bar.to
    property alias value: bar.value

    closePolicy: T.Popup.NoAutoClose
    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 5

        Label {
            id: message
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
        }
        T.ProgressBar {
            id: bar
            Layout.fillWidth: true
        }
    }
}
