import QtQuick
import QtQuick.Controls
import ferrow.components
import ferrow.models
import ferrow.signin
import ferrow.utils

// The main page after a real sign-in to the local service (FERROW_SERVICE_HOST)
// as the Northwind administrator, in the view FERROW_GALLERY_VIEW names:
// "page", "assets" (the open Assets menu), "search" (the drop-down),
// "about", "rows" (side-list rows) or "portal" (the ELD portal window).
ApplicationWindow {
    id: window

    property bool ready: false
    // The window to shoot instead of this one (the portal's).
    property var shotWindow: null
    readonly property string view: Qt.application.arguments.length > 3 ? Qt.application.arguments[3] : "page"

    function findNamed(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const parts = item.data !== undefined ? item.data : item.children;
        for (let i = 0; parts && i < parts.length; ++i) {
            const found = findNamed(parts[i], name);
            if (found)
                return found;
        }
        if (item.contentItem && item.contentItem !== item) {
            const found = findNamed(item.contentItem, name);
            if (found)
                return found;
        }
        return null;
    }
    function show(page) {
        const search = findNamed(page.menuBar, "searchField");
        switch (view) {
        case "assets":
            page.menuBar.menuAt(0).open();
            break;
        case "search":
            search.forceActiveFocus();
            search.text = "ma";
            search.insert(2, "r");
            search.textEdited();
            break;
        case "about":
            findNamed(page, "aboutPopup").open();
            break;
        case "portal":
            for (let i = 0; i < page.menuBar.count; ++i) {
                if (page.menuBar.menuAt(i).title === "ELD")
                    page.menuBar.menuAt(i).itemAt(0).triggered();
            }
            portalTimer.start();
            return;
        }
        settle.start();
    }

    height: 700
    menuBar: stack.currentItem && stack.currentItem.menuBar ? stack.currentItem.menuBar : null
    title: stack.currentItem && stack.currentItem.title ? stack.currentItem.title : "Ferrow One"
    visible: true
    width: 1200

    LoginModel {
        id: login
        email: "admin@northwind.example.com"
        password: "Demo#2026"

        Component.onCompleted: authorize()
        onAuthorized: {
            if (window.view === "rows") {
                stack.push(rowsComponent);
                settle.start();
                return;
            }
            const page = stack.push("qrc:///qml/pages/MainPage.qml");
            showTimer.page = page;
            showTimer.start();
        }
    }
    StackView {
        id: stack
        anchors.fill: parent
    }
    Timer {
        id: showTimer

        property var page: null

        interval: 1500

        onTriggered: window.show(page)
    }
    Timer {
        id: settle
        interval: window.view === "portal" ? 6000 : 1500

        onTriggered: window.ready = true
    }
    // The portal window, once the factory has made it.
    Timer {
        id: portalTimer
        interval: 1000

        onTriggered: {
            // qmllint disable unqualified
            const list = WindowFactory.windowsList;
            // qmllint enable unqualified
            window.shotWindow = list[list.length - 1];
            settle.start();
        }
    }
    Component {
        id: rowsComponent
        Rectangle {
            color: "#374486"

            Column {
                width: 320

                ListMenuItemDelegate {
                    extraText: "Unit 105, Dallas TX"
                    text: "Maria Lopez"
                }
                ListMenuItemDelegate {
                    highlighted: true
                    iconVisible: true
                    text: "Aisha Khan"
                }
                ListMenuItemDelegate {
                    checkable: true
                    checked: true
                    counter: 12
                    text: "Dispatch"
                }
                ListMenuItemDelegate {
                    deleteFeature: true
                    text: "Removable row"
                }
            }
        }
    }
}
