import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import ferrow.items
import ferrow.utils

// The one application window of a run: a stack of pages that starts with
// the sign-in page and receives the main page once the user is signed in,
// the question before the program closes, the box of a forced sign-out, the
// tray icon and the dock badge. Every way out ends the program through
// closeApp(), which signs out of the service first.
ApplicationWindow {
    id: rootWindow

    // Name under which usage analytics reports this window.
    property string analyticsName: "Main Window"
    // The page pushed after sign-in.
    readonly property url mainPageUrl: "qrc:///qml/pages/MainPage.qml"

    // The one way out: saves the window state of a signed-in user, signs
    // out, and quits once the sign-out is done. Runs once; later calls (the
    // sign-out box reports both its rejection and its hiding) change
    // nothing, so the sign-out is posted before the program ends.
    function closeApp() {
        if (priv.closing)
            return;
        priv.closing = true;
        if (priv.userId() !== 0)
            saveWindowState();
        Config.logout();
    }
    function restoreWindowState() {
        const fields = priv.storedFields();
        if (fields.length < 3)
            return;
        if (Number(fields[0]) === 1) {
            visibility = Window.Maximized;
            return;
        }
        // A field that is no number leaves that side as it is.
        const storedWidth = priv.number(fields[1]);
        const storedHeight = priv.number(fields[2]);
        if (isFinite(storedWidth))
            width = Math.max(storedWidth, minimumWidth);
        if (isFinite(storedHeight))
            height = Math.max(storedHeight, minimumHeight);
    }

    // maximized:width:height
    function saveWindowState() {
        const maximized = visibility === Window.Maximized ? "1" : "0";
        Config.setLocalValue(priv.stateKey(), maximized + ":" + Math.round(width) + ":" + Math.round(height));
    }
    function showWindow() {
        show();
        raise();
        requestActivate();
    }

    height: 700
    menuBar: priv.pageMenuBar
    minimumHeight: 700
    minimumWidth: 850
    title: priv.pageTitle !== "" ? priv.pageTitle : Qt.application.name
    visible: true
    width: 850

    // The window itself never closes: the question decides, and only while
    // no update is being looked for or installed.
    onClosing: close => {
        close.accepted = false;
        if (!priv.closing && !Updater.processing)
            closeDialog.open();
    }

    QtObject {
        id: priv

        property bool closing: false
        readonly property Item currentPage: stackView.currentItem
        readonly property var pageMenuBar: currentPage && ("menuBar" in currentPage) ? read(currentPage, "menuBar") : null
        readonly property string pageTitle: currentPage && read(currentPage, "title") ? String(read(currentPage, "title")) : ""

        function number(field) {
            return field.trim() === "" ? NaN : Number(field);
        }

        // A property of an object whose type the tools do not know (a page,
        // the rights' unsigned user id).
        function read(object, name) {
            return object[name];
        }
        function signedIn() {
            loginPage.enabled = false;
            stackView.push(rootWindow.mainPageUrl);
            rootWindow.restoreWindowState();
        }
        function stateKey() {
            return "WindowOptions_" + userId() + "_generalWindow";
        }
        function storedFields() {
            const value = Config.getLocalValue(stateKey());
            return value === undefined || value === null || value === "" ? [] : String(value).split(":");
        }
        function userId() {
            return Number(read(Rights, "userId"));
        }
    }
    StackView {
        id: stackView
        anchors.fill: parent
        focus: true
        objectName: "stackView"

        initialItem: LoginPage {
            id: loginPage
            objectName: "loginPage"

            onAuthorized: priv.signedIn()
        }
    }
    Platform.MessageDialog {
        id: closeDialog
        buttons: Platform.MessageDialog.Yes | Platform.MessageDialog.No
        modality: Qt.ApplicationModal
        objectName: "closeDialog"
        // The blanks widen the native box, which takes no width of its own.
        text: " ".repeat(9) + qsTr("Do you want to close Ferrow?") + " ".repeat(16)

        onYesClicked: rootWindow.closeApp()
    }
    Platform.MessageDialog {
        id: logoutWindow
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
        objectName: "logoutWindow"

        onRejected: rootWindow.closeApp()
        onVisibleChanged: {
            if (!visible)
                rootWindow.closeApp();
        }
    }
    Platform.SystemTrayIcon {
        id: systemTray

        // The number of unread notifications last reported.
        property int countNotification: 0

        icon.source: "qrc:/images/" + Qt.application.name.replace(" ", "").toLowerCase() + (countNotification !== 0 ? "_mark" : "") + ".png"
        objectName: "systemTray"
        // Skipped where the desktop has no tray.
        visible: available

        menu: Platform.Menu {
            Platform.MenuItem {
                text: qsTr("Open") + " " + Qt.application.name

                onTriggered: rootWindow.showWindow()
            }
            Platform.MenuSeparator {
            }
            Platform.MenuItem {
                objectName: "quitItem"
                text: qsTr("Quit")

                onTriggered: rootWindow.closeApp()
            }
        }

        onActivated: reason => {
            if (reason === Platform.SystemTrayIcon.Trigger)
                rootWindow.showWindow();
        }
    }
    TaskbarButton {
        id: taskBarButton
    }
    // Quits at the next turn of the event loop.
    Timer {
        id: quitTimer
        interval: 0

        onTriggered: Qt.quit()
    }
    Connections {
        function onCountNotificationsChanged(count) {
            systemTray.countNotification = count;
            taskBarButton.updateCounter(count);
        }
        function onLoggedOut() {
            quitTimer.start();
        }
        function onServerLogout(message) {
            logoutWindow.text = message;
            logoutWindow.open();
        }
        function onShowNotification(title, body) {
            if (systemTray.available && systemTray.supportsMessages)
                systemTray.showMessage(title, body);
        }

        target: Config
    }
}
