import QtQuick
import QtQuick.Controls
import ferrow.models
import ferrow.signin
import ferrow.utils

// The dashboard of the main page after a real sign-in to the local service
// (FERROW_SERVICE_HOST), in the view FERROW_GALLERY_VIEW names: "admin" or
// "manager" (the Northwind administrator's or manager's dashboard),
// "lines" (the Top Lines chart enlarged, a bar's tool tip and the date
// row), "customers" (the Top Customers chart enlarged) or "lower" (the
// administrator's dashboard scrolled to its last row, the Top Customers
// widget with its legend).
ApplicationWindow {
    id: window

    property bool ready: false
    readonly property string view: Qt.application.arguments.length > 3 ? Qt.application.arguments[3] : "admin"

    // The dashboard cell of the widget named `name`.
    function cell(page, name) {
        const grid = findNamed(page, "dashboard");
        for (let i = 0; grid && i < grid.count; ++i) {
            const item = grid.itemAtIndex(i);
            if (item && item.name === name)
                return item;
        }
        return null;
    }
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
        if (view === "lower") {
            const grid = findNamed(page, "dashboard");
            if (grid)
                grid.positionViewAtEnd();
        }
        if (view === "lines" || view === "customers") {
            const widget = cell(page, view === "lines" ? "Top Lines" : "Top Customers");
            if (widget) {
                widget.openChart();
                openedTimer.widget = widget;
                openedTimer.start();
                return;
            }
        }
        settle.start();
    }

    height: 800
    menuBar: stack.currentItem && stack.currentItem.menuBar ? stack.currentItem.menuBar : null
    title: stack.currentItem && stack.currentItem.title ? stack.currentItem.title : "Ferrow One"
    visible: true
    width: 1280

    LoginModel {
        id: login
        email: window.view === "manager" ? "manager@northwind.example.com" : "admin@northwind.example.com"
        password: "Demo#2026"

        Component.onCompleted: authorize()
        onAuthorized: {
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

        interval: 3000

        onTriggered: window.show(page)
    }
    // The enlarged chart, once open: a bar's tool tip on the lines.
    Timer {
        id: openedTimer

        property var widget: null

        interval: 1500

        onTriggered: {
            const popup = widget.popup;
            if (window.view === "lines" && popup.chart.series.count > 0) {
                const set = popup.chart.series.at(0);
                if (set.count > 0)
                    popup.showToolTip(0, set);
            }
            settle.start();
        }
    }
    Timer {
        id: settle
        interval: 1500

        onTriggered: window.ready = true
    }
}
