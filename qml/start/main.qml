import QtQuick
import QtQuick.Controls
import ferrow.items
import ferrow.utils
import "../pages"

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
    // The window's boxes and tray icon, made after the first frame.
    readonly property url partsUrl: "qrc:///qml/RootWindowParts.qml"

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
            priv.shellParts().closeDialog.open();
    }

    QtObject {
        id: priv

        property bool closing: false
        // The unread notifications last reported; the tray icon shows the mark.
        property int countNotification: 0
        readonly property Item currentPage: stackView.currentItem
        // The question before closing, the sign-out box and the tray icon
        // (RootWindowParts.qml), once made.
        property var parts: null
        readonly property var pageMenuBar: currentPage && ("menuBar" in currentPage) ? read(currentPage, "menuBar") : null
        readonly property string pageTitle: currentPage && read(currentPage, "title") ? String(read(currentPage, "title")) : ""

        // The window's boxes and tray icon, made on first use or after the
        // first frame, whichever comes first: the first of them sets up
        // the toolkit's widgets, which the sign-in page does not need.
        function shellParts() {
            if (parts)
                return parts;
            const component = Qt.createComponent(rootWindow.partsUrl);
            parts = component.createObject(rootWindow, {
                "countNotification": Qt.binding(() => priv.countNotification)
            });
            parts.quitRequested.connect(rootWindow.closeApp);
            parts.showRequested.connect(rootWindow.showWindow);
            return parts;
        }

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
            phoneWarmUp.enabled = true;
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
    // The phone-number service (its engine and library) is made once the
    // signed-in window has drawn, not by the first record window with a
    // phone in it.
    Connections {
        id: phoneWarmUp

        function onFrameSwapped() {
            phoneWarmUp.enabled = false;
            PhoneNumbers.isValid("");
        }

        enabled: false
        target: rootWindow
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
    // The window's boxes and tray icon once the first frame is out: the
    // sign-in page draws without waiting for them. (A frame may be swapped
    // on the render thread; the engine brings the signal to this one.)
    Connections {
        function onFrameSwapped() {
            // Seen by the linter as a plain property here.
            // qmllint disable type
            Qt.callLater(priv.shellParts);
            // qmllint enable type
        }

        enabled: priv.parts === null
        target: rootWindow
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
            priv.countNotification = count;
            taskBarButton.updateCounter(count);
        }
        function onLoggedOut() {
            quitTimer.start();
        }
        function onServerLogout(message) {
            const box = priv.shellParts().logoutWindow;
            box.text = message;
            box.open();
        }
        function onShowNotification(title, body) {
            const tray = priv.shellParts().systemTray;
            if (tray.available && tray.supportsMessages)
                tray.showMessage(title, body);
        }

        target: Config
    }
}
