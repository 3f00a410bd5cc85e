import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import "RichText.js" as RichText

// The driver page's own dialogs: the "Driver Alerts" of the driver's
// comments and the question a save of a terminated driver with an escrow
// balance asks.
Item {
    id: root

    readonly property alias checkTerminationDialog: checkTerminationDialog
    required property var editModel
    // The dialogs' fields are no edits of the driver.
    readonly property bool ignoreEditTracking: true
    readonly property alias messageDialog: messageDialog

    function askTermination(driverName, escrow) {
        checkTerminationDialog.detailedText = "<b>" + RichText.escaped(driverName) + "</b>" + qsTr(" currently has ") + "<b>" + RichText.escaped(escrow) + "</b>" + qsTr(" of escrow/security deposit. Are you sure you want to proceed with termination?");
        checkTerminationDialog.open();
    }
    function showAlert(message) {
        messageDialog.detailedText = message;
        messageDialog.open();
    }

    RecordWindowHost {
        id: windowHost
        item: root
    }
    MessageDialog {
        id: messageDialog
        height: 500
        objectName: "messageDialog"
        parent: T.Overlay.overlay
        title: qsTr("Driver Alerts")
        width: 500
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        // The alerts ask the window for room like the record pop-ups.
        onAboutToHide: windowHost.tell(false)
        onAboutToShow: windowHost.tell(true, 500, 500)
    }
    DriverQuestion {
        id: checkTerminationDialog

        property string detailedText: ""

        height: 120
        objectName: "checkTerminationDialog"
        text: detailedText
        textFormat: Text.RichText
        title: qsTr("Outstanding escrow/security deposit balance")
        width: 350

        onAnswered: button => {
            if (button === T.Dialog.Yes)
                root.editModel.saveModel();
            else
                root.editModel.rejectSaving();
        }
    }
}
