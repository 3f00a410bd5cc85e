import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import qml
import ferrow.utils

// The dispatch window of an order: a panel for the order and, when the
// truck's previous order has no carrier, one for that order, which is saved
// first. Ok runs the model's save chain through the panels and, after a
// dispatch, opens the SMS and e-mail windows the model asks for. An order
// with neither truck nor carrier gets its route planned here instead.
EditPage {
    id: page

    readonly property alias d: d
    readonly property alias dispatchCurr: dispatchCurr
    readonly property DispatchItem dispatchPrev: dispatchPrevLoader.item as DispatchItem
    readonly property alias preloader: preloader
    readonly property alias tabBar: tabBar

    analyticsName: "Dispatch Order"
    implicitHeight: 560
    implicitWidth: 680
    processing: dispatchCurr.processing || (dispatchPrev !== null && dispatchPrev.processing)

    Component.onCompleted: tabBar.currentIndex = 1

    QtObject {
        id: d

        readonly property var dispatchModelCurr: dispatchCurr.dispatchListModel
        property var emailWindow: null
        property var smsWindow: null

        // The window factory of the program.
        function factory() {
            const windows = WindowFactory;
            return windows;
        }
        // Opens the order of a tab in its own window; the tab's list
        // reloads whenever that order is saved there.
        function openOrder(id, panel) {
            if (id === undefined || id === null || String(id) === "" || String(id) === "0")
                return;
            const window = d.factory().editViewWindow("orders", id);
            if (!window)
                return;
            const opened = window.page;
            opened.parentAnalyticName = page.analyticsName;
            opened.saved.connect(() => {
                    if (panel)
                        panel.dispatchListModel.loadModel();
                });
            d.factory().showWindow(window);
        }
    }
    Connections {
        function onAddEmailContact(email, name) {
            if (d.emailWindow)
                d.emailWindow.page.addContact(email, name);
        }
        function onAddEmailMessage(message) {
            if (d.emailWindow)
                d.emailWindow.page.message = message;
        }
        function onAddPhoneContact(phone, name) {
            if (d.smsWindow)
                d.smsWindow.page.addContact(phone, name);
        }
        function onAddTextMessage(message) {
            if (d.smsWindow)
                d.smsWindow.page.message = message;
        }
        function onLoaded() {
            tabBar.currentIndex = 1;
        }
        function onReloadCurrentOrderTrucksInfo() {
            dispatchCurr.dispatchListModel.reloadTrucksInfo();
        }
        function onShowEmailPage() {
            const list = dispatchCurr.dispatchListModel;
            d.emailWindow = d.factory().createWindow("messengers/sms/SendEmailPage", {
                    "subject": qsTr("Order: ") + page.editModel.orderId + qsTr(" Pickup: ") + list.pickupFromDate() + qsTr(" Delivery: ") + list.deliveryToDate()
                });
            d.factory().showWindow(d.emailWindow);
        }
        function onShowSmsPage() {
            d.smsWindow = d.factory().createWindow("messengers/sms/SendSmsPage");
            d.factory().showWindow(d.smsWindow);
        }
        function onStartSaveModel(current) {
            if (current)
                dispatchCurr.dispatchListModel.saveModel();
            else if (page.dispatchPrev)
                page.dispatchPrev.dispatchListModel.saveModel();
            else
                page.editModel.onModelSaved("", false, false);
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    Connections {
        function onLoaded() {
            preloader.running = false;
        }

        target: dispatchCurr.dispatchListModel
    }
    T.BusyIndicator {
        id: preloader
        height: 100
        objectName: "preloader"
        parent: T.Overlay.overlay
        running: true
        visible: running
        width: 100
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        T.TabBar {
            id: tabBar
            Layout.alignment: Qt.AlignHCenter
            objectName: "tabBar"
            visible: page.editModel.prevOrderVisible

            T.TabButton {
                objectName: "previousTab"
                text: qsTr("Previous Order") + (page.editModel.orderIdPrev !== 0 ? " - " + page.editModel.orderIdPrev : "")
                width: implicitWidth

                onClicked: dispatchPrevLoader.active = true
                onDoubleClicked: d.openOrder(page.editModel.orderIdPrev, page.dispatchPrev)
            }
            T.TabButton {
                objectName: "currentTab"
                text: qsTr("Current Order") + (page.editModel.orderId !== 0 ? " - " + page.editModel.orderId : "")
                width: implicitWidth

                onDoubleClicked: d.openOrder(page.editModel.orderId, dispatchCurr)
            }
        }
        StackLayout {
            id: stack
            Layout.fillHeight: true
            Layout.fillWidth: true
            currentIndex: tabBar.currentIndex

            Loader {
                id: dispatchPrevLoader
                active: false

                // The panel is made by the loader, inside this page.
                // qmllint disable unqualified
                sourceComponent: DispatchItem {
                    current: false
                    editModel: page.editModel
                    hazMatType: page.editModel.hazMatTypePrev
                    objectName: "dispatchPrev"
                    orderId: page.editModel.orderIdPrev !== 0 ? String(page.editModel.orderIdPrev) : ""
                }
                // qmllint enable unqualified
            }
            DispatchItem {
                id: dispatchCurr
                current: true
                editModel: page.editModel
                hazMatType: page.editModel.hazMatType
                objectName: "dispatchCurr"
                orderId: page.editModel.orderId !== 0 ? String(page.editModel.orderId) : ""
            }
        }
    }
}
