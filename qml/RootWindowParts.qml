import QtQuick
import Qt.labs.platform as Platform

// The root window's question before closing, its forced sign-out box and
// its tray icon with the tray's menu. The window makes them by address once
// its first frame is out, or sooner when one is needed: the first of them
// sets up the toolkit's widgets, which the sign-in page does without.
QtObject {
    id: root

    readonly property Platform.MessageDialog closeDialog: Platform.MessageDialog {
        buttons: Platform.MessageDialog.Yes | Platform.MessageDialog.No
        modality: Qt.ApplicationModal
        objectName: "closeDialog"
        // The blanks widen the native box, which takes no width of its own.
        text: " ".repeat(9) + qsTr("Do you want to close Ferrow?") + " ".repeat(16)

        onYesClicked: root.quitRequested()
    }
    // The number of unread notifications last reported.
    property int countNotification: 0
    readonly property Platform.MessageDialog logoutWindow: Platform.MessageDialog {
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
        objectName: "logoutWindow"

        onRejected: root.quitRequested()
        onVisibleChanged: {
            if (!visible)
                root.quitRequested();
        }
    }
    readonly property Platform.SystemTrayIcon systemTray: Platform.SystemTrayIcon {
        readonly property int countNotification: root.countNotification

        icon.source: "qrc:/images/" + Qt.application.name.replace(" ", "").toLowerCase() + (countNotification !== 0 ? "_mark" : "") + ".png"
        objectName: "systemTray"
        // Skipped where the desktop has no tray.
        visible: available

        menu: Platform.Menu {
            Platform.MenuItem {
                text: qsTr("Open") + " " + Qt.application.name

                onTriggered: root.showRequested()
            }
            Platform.MenuSeparator {
            }
            Platform.MenuItem {
                objectName: "quitItem"
                text: qsTr("Quit")

                onTriggered: root.quitRequested()
            }
        }

        onActivated: reason => {
            if (reason === Platform.SystemTrayIcon.Trigger)
                root.showRequested();
        }
    }

    // Yes to the question, the sign-out box closed, or the tray's Quit.
    signal quitRequested
    // The tray's Open, or a click on the tray icon.
    signal showRequested
}
