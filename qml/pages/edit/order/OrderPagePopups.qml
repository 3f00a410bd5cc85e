import QtQuick
import QtQuick.Controls as T
import ferrow.enums
import qml
import ferrow.utils

// The pop-ups in which the order's sub-records are edited, each made on its
// first showing, and the functions the tabs open them with. A saved
// sub-record reloads the tables that show it.
Item {
    id: root

    readonly property alias addExtraPayPopup: extraPayLoader
    // The records edited in here have models of their own: their fields
    // are no edits of the order.
    readonly property bool ignoreEditTracking: true
    readonly property alias bidsPopup: bidsLoader
    readonly property alias chargesPopup: chargesLoader
    readonly property alias chatPopup: chatPopup
    readonly property alias dispatchEmptyMovePopup: emptyMoveLoader
    required property var editModel
    readonly property alias expressCodesPopup: expressCodesLoader
    readonly property alias filesPopup: filesLoader
    readonly property alias movementPopup: movementLoader
    readonly property alias stopsPopup: stopsLoader
    // The order page's tabs by name.
    required property var tabs

    // Opens the chat on the driver's direct message with the text ready; a
    // message sent there marks the order dispatched.
    function openChat(driverId, message) {
        chatPopup.open();
        const chat = chatLoader.item as ChatPage;
        if (chat)
            chat.addMessage(driverId, message);
    }
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    // Makes the pop-up of `loader` and opens it; its page, once made.
    function open(loader) {
        loader.active = true;
        loader.item.open();
        return loader.item.page;
    }
    function openCharge(chargeId) {
        const page = open(chargesLoader);
        if (!page || !page.editModel)
            return;
        const charge = page.editModel;
        charge.orderStatus = editModel.status;
        charge.hasDriver = isSet(editModel.driverId);
        charge.hasCoDriver = isSet(editModel.coDriverId);
        page.load(chargeId);
    }
    function openFile(fileId) {
        const page = open(filesLoader);
        if (!page || !page.editModel)
            return;
        page.editModel.foreignKey = editModel.filesModel.foreignKeyId();
        page.load(fileId);
    }
    // The form of an empty move after the loaded movement `movementId`: a
    // new record of its own, which reads where that movement ends.
    function openEmptyMove(movementId) {
        const page = open(emptyMoveLoader);
        if (!page || !page.editModel)
            return;
        page.editModel.orderId = editModel.itemId;
        page.editModel.movementId = movementId;
        page.load("");
    }
    function openMovement(movementId) {
        if (!Rights.hasRight(Rights.OrderEditMovements))
            return;
        const page = open(movementLoader);
        if (!page || !page.editModel)
            return;
        page.editModel.orderId = editModel.itemId;
        page.load(movementId);
    }
    function openStop(stopId, row) {
        const stops = editModel.stopsModel;
        const type = row !== undefined && row >= 0 ? stops.stopType(row) : -1;
        if (isSet(stopId) && (type === OrderStop.LTLPickup || type === OrderStop.LTLDelivery)) {
            const window = WindowFactory.editViewWindow("orders", stops.stopLtlOrderId(row), null);
            if (!window)
                return;
            window.page.saved.connect(() => editModel.updateStopsTable(true));
            WindowFactory.showWindow(window);
            return;
        }
        const page = open(stopsLoader);
        if (!page || !page.editModel)
            return;
        page.editModel.orderStatus = editModel.status;
        page.load(stopId);
    }

    Loader {
        id: stopsLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "order_stop"
            height: 690
            objectName: "stopsPopup"
            pageHeight: 670
            pageWidth: 600
            width: 620

            onPageMade: page => {
                if (!page.editModel)
                    return;
                page.editModel.orderStatus = root.editModel.status;
                page.editModel.orderId = root.editModel.itemId;
            }
            onSaved: page => {
                const stop = page.editModel;
                if (stop.type === OrderStop.OrderPickup || stop.type === OrderStop.OrderDelivery)
                    root.editModel.needUpdatePickupDeliveryInfo = true;
                if (stop.startPointCheckRequired)
                    root.editModel.checkStartPointAfterStopSave(stop.itemId, stop.dateFrom, stop.dateTo);
                root.editModel.updateStopsTable(true);
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: extraPayLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            closeOnSave: false
            editName: "driver_charges"
            height: 410
            keepPage: false
            objectName: "addExtraPayPopup"
            width: 600

            onPageMade: page => {
                if (page.editModel)
                    page.editModel.page = 3;
            }
            onSaved: page => {
                root.tabs.extraPay.open();
                root.editModel.historyModel.select();
                const charge = page.editModel;
                if (charge.addAccessorial === true) {
                    const accessorial = root.open(chargesLoader);
                    if (!accessorial || !accessorial.editModel)
                        return;
                    accessorial.load(0, true);
                    accessorial.editModel.rate = charge.rate;
                    accessorial.editModel.description = charge.description;
                }
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: expressCodesLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            closeOnSave: false
            editName: "express_codes"
            height: 580
            keepPage: false
            objectName: "expressCodesPopup"
            width: 700

            onSaved: {
                root.editModel.historyModel.select();
                root.tabs.expressCodes.open();
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: chargesLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "order_charges"
            height: 450
            objectName: "chargesPopup"
            pageHeight: 430
            pageWidth: 600
            width: 620

            onPageMade: page => {
                const charge = page.editModel;
                if (!charge)
                    return;
                charge.orderStatus = root.editModel.status;
                charge.orderId = root.editModel.itemId;
                charge.hasDriver = root.isSet(root.editModel.driverId);
                charge.hasCoDriver = root.isSet(root.editModel.coDriverId);
            }
            onSaved: {
                if (root.tabs.charges.made)
                    root.editModel.chargesModel.select();
                root.editModel.historyModel.select();
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: bidsLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "order_bids"
            height: 180
            objectName: "bidsPopup"
            width: 400

            onPageMade: page => {
                if (page.editModel)
                    page.editModel.orderId = root.editModel.itemId;
            }
            onSaved: root.tabs.bids.open()
        }
        // qmllint enable unqualified
    }
    Loader {
        id: filesLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "order_files"
            height: 230
            objectName: "filesPopup"
            pageHeight: 210
            pageWidth: 400
            width: 420

            onSaved: {
                root.editModel.historyModel.select();
                root.tabs.files.open();
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: movementLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "movements"
            height: 400
            objectName: "movementPopup"
            width: 420

            onSaved: page => {
                const movement = page.editModel;
                const order = root.editModel;
                if (movement.originId !== movement.initOriginId)
                    order.needRefreshRoute = true;
                if (movement.changeDrivers()) {
                    order.driverId = movement.driverId;
                    order.coDriverId = movement.coDriverId;
                    order.carrierId = movement.carrierId;
                }
                if (movement.changeTrailer())
                    order.trailerId = movement.trailerId;
                order.needUpdateTargetCost = true;
                order.updateMovementsTable();
                order.updateIFTATable();
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: emptyMoveLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: OrderRecordPopup {
            editName: "dispatch_empty_move"
            height: 350
            objectName: "dispatchEmptyMovePopup"
            pageHeight: 350
            pageWidth: 500
            width: 530

            onSaved: {
                root.editModel.needRefreshRoute = true;
                root.editModel.updateMovementsTable();
                root.editModel.historyModel.select();
            }
        }
        // qmllint enable unqualified
    }
    T.Popup {
        id: chatPopup
        anchors.centerIn: T.Overlay.overlay
        height: 570
        modal: true
        objectName: "chatPopup"
        width: 720

        onAboutToShow: chatLoader.active = true
        onClosed: chatLoader.active = false

        Loader {
            id: chatLoader
            active: false
            anchors.centerIn: parent
            height: 550
            source: "qrc:/qml/pages/messengers/chat/ChatPage.qml"
            width: 700

            onLoaded: {
                // qmllint disable
                (item as ChatPage).messageSent.connect(() => root.editModel.markDispatched());
                // qmllint enable
            }
        }
    }
}
