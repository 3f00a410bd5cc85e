import QtQuick
import QtQuick.Controls
import ferrow.models
import ferrow.signin
import ferrow.utils

// The order window after a real sign-in to the local service
// (FERROW_SERVICE_HOST) as the Northwind administrator: a new order when
// the order id argument is empty or "new", else that stored order.
ApplicationWindow {
    id: window

    readonly property string orderId: Qt.application.arguments.length > 3 ? Qt.application.arguments[3] : "new"
    property var orderWindow: null
    property bool ready: false
    // The record window is shot, not this one.
    property var shotWindow: null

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
            const id = window.orderId === "new" ? "" : window.orderId;
            const opened = WindowFactory.editViewWindow("orders", id, null);
            // qmllint enable unqualified
            opened.width = 1350;
            opened.height = 760;
            WindowFactory.showWindow(opened);
            window.orderWindow = opened;
            waitForLoad.start();
        }
    }
    // The order and what follows its load (billing, counters, lists).
    Timer {
        id: waitForLoad
        interval: 200
        repeat: true

        onTriggered: {
            const page = window.orderWindow ? window.orderWindow.page : null;
            if (!page || !page.item || page.editModel.loading)
                return;
            stop();
            settle.start();
        }
    }
    Timer {
        id: settle
        interval: 2500

        onTriggered: {
            window.shotWindow = window.orderWindow;
            window.ready = true;
        }
    }
}
