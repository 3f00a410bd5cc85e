import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.components.dialogs

// The message and progress dialogs, open side by side.
ApplicationWindow {
    height: 700
    title: "Dialogs"
    visible: true
    width: 850

    Page {
        anchors.fill: parent

        Label {
            anchors.centerIn: parent
            text: "Behind the dialogs"
        }
    }
    MessageDialog {
        detailedText: "The service answered:\nOrder 1042 cannot be invoiced while its delivery is not confirmed. Confirm the delivery stop first, then invoice the order again."
        title: "Invoicing failed"
        visible: true
        x: 20
        y: 60
    }
    ProgressDialog {
        messageText: "Exporting 40 out of 100%"
        title: "Updating application"
        to: 100
        value: 40
        visible: true
        x: 480
        y: 60
    }
}
