import QtQuick
import ferrow.utils

// The top-level window of a record, list, page or file: loads one page,
// takes its title and size limits from it, restores and saves its geometry
// per user and window name, grows while a drop-down of the page needs room,
// lets the page veto closing, and destroys itself once closed.
Window {
    id: root

    readonly property alias page: loader.item
    // Path of the loaded page under qrc:///qml/pages/, without ".qml".
    property string pageName: ""
    // False for windows that must not store their state (file windows).
    property bool saveWindowState: true
    property bool tabPanelCompactMode: false

    // Name under which the window state is stored; a page's own windowName
    // replaces it.
    property string windowName: pageName

    // Loads qrc:///qml/pages/<name>.qml with the given initial properties;
    // "../" reaches the documents one folder higher.
    function loadPage(name, properties) {
        pageName = name;
        if (name !== "")
            loader.setSource(pageUrl(name), properties === undefined ? {} : properties);
    }

    // A drop-down of the page needs width x height more room, plus 50 each way.
    function makeRoomForPopup(opened, popupWidth, popupHeight) {
        if (!opened) {
            if (priv.windowPrevMinHeight > 0)
                minimumHeight = priv.windowPrevMinHeight;
            if (priv.windowPrevMinWidth > 0)
                minimumWidth = priv.windowPrevMinWidth;
            if (priv.windowPrevHeight > 0)
                height = priv.windowPrevHeight;
            if (priv.windowPrevWidth > 0)
                width = priv.windowPrevWidth;
            priv.isOpen = false;
            return;
        }
        if (!priv.isOpen) {
            priv.windowPrevMinHeight = 0;
            priv.windowPrevMinWidth = 0;
            priv.windowPrevHeight = 0;
            priv.windowPrevWidth = 0;
        }
        const neededWidth = popupWidth + 50;
        const neededHeight = popupHeight + 50;
        if (minimumWidth < neededWidth) {
            if (priv.windowPrevMinWidth === 0)
                priv.windowPrevMinWidth = minimumWidth;
            minimumWidth = neededWidth;
        }
        if (minimumHeight < neededHeight) {
            if (priv.windowPrevMinHeight === 0)
                priv.windowPrevMinHeight = minimumHeight;
            minimumHeight = neededHeight;
        }
        if (width < neededWidth) {
            if (priv.windowPrevWidth === 0)
                priv.windowPrevWidth = width;
            width = neededWidth;
        }
        if (height < neededHeight) {
            if (priv.windowPrevHeight === 0)
                priv.windowPrevHeight = height;
            height = neededHeight;
        }
        priv.isOpen = true;
    }

    // Brings a window back from a screen that is no longer attached.
    function moveOntoDesktop(usedWidth, usedHeight) {
        if (x < priv.screenMinX)
            x = priv.screenMinX;
        else if (x + usedWidth > priv.screenMaxX)
            x = priv.screenMaxX - usedWidth;
        if (y < priv.screenMinY)
            y = priv.screenMinY;
        else if (y + usedHeight > priv.screenMaxY)
            y = priv.screenMaxY - usedHeight;
    }
    function pageUrl(name) {
        const parts = [];
        for (const part of ("qml/pages/" + name + ".qml").split("/")) {
            if (part === "..")
                parts.pop();
            else if (part !== "" && part !== ".")
                parts.push(part);
        }
        return "qrc:///" + parts.join("/");
    }
    function restoreState() {
        const value = Config.getLocalValue(stateKey());
        const fields = value === undefined || value === null || value === "" ? [] : String(value).split(":");
        if (fields.length < 5)
            return;
        tabPanelCompactMode = fields.length > 5 && fields[5] === "1";
        let maximized = fields[0] === "1";
        // macOS records a fixed-size window as maximized.
        if (flags & Qt.CustomizeWindowHint)
            maximized = maximized && (flags & Qt.WindowMaximizeButtonHint) !== 0;
        x = Number(fields[1]);
        if (maximized) {
            y = Number(fields[2]);
        } else {
            const storedY = Number(fields[2]);
            y = storedY <= priv.screenMinY ? priv.screenMinY + priv.titleBarHeight : storedY;
        }
        moveOntoDesktop(minimumWidth, minimumHeight);
        if (maximized) {
            visibility = Window.Maximized;
            return;
        }
        let storedWidth = Math.min(Number(fields[3]), screen.width);
        let storedHeight = Math.min(Number(fields[4]), screen.height);
        if (priv.macOS) {
            if (maximumWidth > 0)
                storedWidth = Math.min(storedWidth, maximumWidth);
            if (maximumHeight > 0)
                storedHeight = Math.min(storedHeight, maximumHeight);
            if (minimumWidth > 0)
                storedWidth = Math.max(storedWidth, minimumWidth);
            if (minimumHeight > 0)
                storedHeight = Math.max(storedHeight, minimumHeight);
        }
        width = storedWidth;
        height = storedHeight;
        moveOntoDesktop(width, height);
    }

    // maximized:x:y:width:height:compact tab bar
    function saveState() {
        if (!saveWindowState)
            return;
        const maximized = visibility === Window.Maximized ? 1 : 0;
        const compact = tabPanelCompactMode ? 1 : 0;
        const value = maximized + ":" + Math.round(x) + ":" + Math.round(y) + ":" + Math.round(width) + ":" + Math.round(height) + ":" + compact;
        Config.setLocalValue(stateKey(), value);
    }

    // Only the first "/" of the window name becomes "_".
    function stateKey() {
        return "WindowOptions_" + valueOf(Rights, "userId") + "_" + windowName.replace("/", "_");
    }
    function takeOverPage(page) {
        title = page.title !== undefined ? page.title : "";
        if (page.minimumHeight !== undefined) {
            minimumHeight = page.minimumHeight;
            minimumWidth = page.minimumWidth;
            maximumHeight = page.maximumHeight;
            maximumWidth = page.maximumWidth;
        }
        if (priv.macOS && minimumWidth === maximumWidth && minimumHeight === maximumHeight)
            flags = Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint | Qt.CustomizeWindowHint;
        // The larger of the preferred and the minimum size, within the screen.
        if (page.preferredHeight !== undefined && page.preferredHeight !== -1)
            height = Math.min(Math.max(page.preferredHeight, minimumHeight), screen.height);
        if (page.preferredWidth !== undefined && page.preferredWidth !== -1)
            width = Math.min(Math.max(page.preferredWidth, minimumWidth), screen.width);
        if (page.windowName !== undefined && page.windowName !== "")
            windowName = page.windowName;
        widenToAllScreens();
        restoreState();
        if (page.tabPanelCompactMode !== undefined)
            page.tabPanelCompactMode = tabPanelCompactMode;
    }

    // A property of an object whose type the tools do not know (a page, a
    // screen, the rights' unsigned user id).
    function valueOf(object, name) {
        return object[name];
    }
    function widenToAllScreens() {
        const screens = valueOf(Qt.application, "screens");
        for (let i = 0; i < screens.length; ++i) {
            const left = valueOf(screens[i], "virtualX");
            const top = valueOf(screens[i], "virtualY");
            priv.screenMinX = Math.min(priv.screenMinX, left);
            priv.screenMinY = Math.min(priv.screenMinY, top);
            priv.screenMaxX = Math.max(priv.screenMaxX, left + valueOf(screens[i], "width"));
            priv.screenMaxY = Math.max(priv.screenMaxY, top + valueOf(screens[i], "height"));
        }
    }

    minimumHeight: 300
    minimumWidth: 300

    Component.onCompleted: loadPage(pageName)
    onClosing: close => {
        if (!priv.forceClose && page && page.closing !== undefined)
            page.closing(close);
        if (!close.accepted)
            return;
        saveState();
        destroy();
    }
    onYChanged: {
        if (priv.windows && y <= priv.screenMinY)
            y = priv.screenMinY + priv.titleBarHeight;
    }

    QtObject {
        id: priv

        // Closing without asking the page.
        property bool forceClose: false
        // A drop-down has enlarged the window.
        property bool isOpen: false
        readonly property bool macOS: Qt.platform.os === "osx"
        property int screenMaxX: root.screen ? root.valueOf(root.screen, "virtualX") + root.valueOf(root.screen, "width") : 0
        property int screenMaxY: root.screen ? root.valueOf(root.screen, "virtualY") + root.valueOf(root.screen, "height") : 0
        // The desktop: first the window's screen, widened to all screens
        // before the state is restored.
        property int screenMinX: root.screen ? root.valueOf(root.screen, "virtualX") : 0
        property int screenMinY: root.screen ? root.valueOf(root.screen, "virtualY") : 0
        // Room left for the title bar above a window placed at the desktop's top.
        readonly property int titleBarHeight: windows ? 23 : 0
        property int windowPrevHeight: 0
        property int windowPrevMinHeight: 0
        property int windowPrevMinWidth: 0
        property int windowPrevWidth: 0
        readonly property bool windows: Qt.platform.os === "windows"
    }
    Loader {
        id: loader
        anchors.fill: parent

        onLoaded: root.takeOverPage(item)
    }
    Connections {
        function onClose() {
            root.close();
        }
        function onForceClose() {
            priv.forceClose = true;
            root.close();
        }
        function onPopupOpened(opened, popupWidth, popupHeight) {
            root.makeRoomForPopup(opened, popupWidth, popupHeight);
        }
        function onTabPanelCompactModeChanged() {
            root.tabPanelCompactMode = root.valueOf(loader.item, "tabPanelCompactMode");
        }
        function onTitleChanged() {
            root.title = root.valueOf(loader.item, "title");
        }

        ignoreUnknownSignals: true
        target: loader.item
    }
}
