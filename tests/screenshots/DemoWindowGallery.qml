import QtQuick
import QtQuick.Controls
import ferrow.models
import ferrow.signin
import ferrow.utils

// A window of the demo data after a real sign-in to the local service
// (FERROW_SERVICE_HOST) as the Northwind administrator. The argument names
// it: "<record kind>:<id>" opens that record's window ("order_dispatch:129"
// the dispatch window of order 129, NW-1001), "planning" the order planning
// window.
ApplicationWindow {
    id: window

    readonly property string shown: Qt.application.arguments.length > 3 ? Qt.application.arguments[3] : "planning"
    property var opened: null
    property bool ready: false
    // The opened window is shot, not this one.
    property var shotWindow: null

    function loaded() {
        if (!opened || !opened.page)
            return false;
        const page = opened.page;
        if (window.shown === "planning")
            return page.trucksTable !== null && page.trucksTable.rowCount > 0;
        return page.item && page.editModel && !page.editModel.loading;
    }

    height: 100
    visible: true
    width: 100

    LoginModel {
        id: login
        email: "admin@northwind.example.com"
        password: "Demo#2026"

        Component.onCompleted: authorize()
        onAuthorized: {
            // qmllint disable unqualified
            let created;
            if (window.shown === "planning") {
                created = WindowFactory.createWindow("planning/OrderPlanningPage");
            } else {
                const parts = window.shown.split(":");
                created = WindowFactory.editViewWindow(parts[0], parts.length > 1 ? parts[1] : "", null);
            }
            // qmllint enable unqualified
            created.width = 1350;
            created.height = 800;
            WindowFactory.showWindow(created);
            window.opened = created;
            waitForLoad.start();
        }
    }
    // The window and what follows its load (lists, counters, the map).
    Timer {
        id: waitForLoad
        interval: 200
        repeat: true

        onTriggered: {
            if (!window.loaded())
                return;
            stop();
            settle.start();
        }
    }
    Timer {
        id: settle
        interval: 4000

        onTriggered: {
            window.shotWindow = window.opened;
            window.ready = true;
        }
    }
}
