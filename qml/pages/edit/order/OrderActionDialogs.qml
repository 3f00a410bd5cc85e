import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// The dialogs of the order's action bar, each made on its first showing:
// sharing, connecting a truck or carrier, the roll-back questions, TONU,
// clear and void, the completion question and the tender's rejection.
Item {
    id: root

    readonly property alias clearDialog: clearLoader
    readonly property alias completeConfirmation: completeLoader
    readonly property alias connectCarrierDialog: connectCarrierLoader
    readonly property alias connectTruckDialog: connectTruckLoader
    required property var editModel
    // The dialogs' fields are no edits of the order.
    readonly property bool ignoreEditTracking: true
    readonly property alias markTonuDialog: markTonuLoader
    required property var page
    readonly property alias rejectTenderDialog: rejectTenderLoader
    readonly property alias rollBackConfirmation: rollBackLoader
    readonly property alias rollBackTonuDialog: rollBackTonuLoader
    readonly property alias shareDialog: shareLoader
    // The dialog of the stops to undo, once made.
    readonly property var stopsRollBack: stopsRollBackLoader.item
    readonly property bool stopsRollBackProcessing: stopsRollBack !== null && stopsRollBack.processing === true
    readonly property alias voidDialog: voidLoader

    // Makes the dialog of `loader` and opens it, with `setUp` run on it first.
    function open(loader, setUp) {
        loader.active = true;
        if (setUp)
            setUp(loader.item);
        loader.item.open();
    }
    // A messaging page in a window of its own.
    function openMessagePage(name, properties) {
        const windows = windowFactory();
        const window = windows.createWindow("messengers/sms/" + name, properties);
        if (window)
            windows.showWindow(window);
    }
    // The order's dispatched stops, to pick the ones to undo.
    function rollBackStops() {
        stopsRollBackLoader.active = true;
        stopsRollBack.loadModel();
    }
    function windowFactory() {
        const windows = WindowFactory;
        return windows;
    }

    // The components reach the ids of this file.
    // qmllint disable unqualified
    Loader {
        id: shareLoader
        active: false

        sourceComponent: ShareOrderDialog {
            objectName: "shareOrderDialog"
            orderModel: root.editModel
        }
    }
    Component {
        id: connectComponent
        ConnectOrderDialog {
            id: connectDialog
            anchors.centerIn: T.Overlay.overlay
            macropointModel: root.editModel.macropointModel
            orderId: Number(root.editModel.itemId) || 0

            onAboutToShow: date = root.editModel.dateToFindTruckStartPoint()
            onOrderConnected: (id, startPointId, startPointDate) => {
                Tracker.customScreenTriggered(root.page.title, root.page.analyticsName, "order_connect", Number(root.editModel.itemId) || 0);
                if (displayCarrierFields)
                    root.editModel.connectCarrier(id);
                else
                    root.editModel.connectTruck(id, startPointId, startPointDate, connectDialog.dispatched);
            }
        }
    }
    Loader {
        id: connectTruckLoader
        active: false
        sourceComponent: connectComponent

        onLoaded: {
            item.objectName = "connectTruckDialog";
            item.title = qsTr("Select Truck");
            item.table = "trucks";
            item.field = "connectTruckSearch";
        }
    }
    Loader {
        id: connectCarrierLoader
        active: false
        sourceComponent: connectComponent

        onLoaded: {
            item.objectName = "connectCarrierDialog";
            item.title = qsTr("Select Carrier");
            item.table = "carriers";
            item.field = "name";
            item.displayCarrierFields = true;
        }
    }
    Loader {
        id: rollBackLoader
        active: false

        sourceComponent: T.Dialog {
            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "rollBackConfirmation"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.Yes | T.Dialog.No

            onAccepted: root.editModel.orderRollBack()
        }
    }
    Loader {
        id: rollBackTonuLoader
        active: false

        sourceComponent: RollBackTonuDialog {
            movementsLoaded: root.page.d.movementsLoaded
            objectName: "rollBackTonuDialog"
            orderModel: root.editModel
        }
    }
    Loader {
        id: markTonuLoader
        active: false

        sourceComponent: MarkTonuDialog {
            objectName: "markTonuDialog"
            orderModel: root.editModel
        }
    }
    Loader {
        id: clearLoader
        active: false

        sourceComponent: ClearOrderDialog {
            isVoid: false
            objectName: "clearOrderDialog"
            orderModel: root.editModel
        }
    }
    Loader {
        id: voidLoader
        active: false

        sourceComponent: ClearOrderDialog {
            isVoid: true
            objectName: "voidOrderDialog"
            orderModel: root.editModel
        }
    }
    Loader {
        id: completeLoader
        active: false

        sourceComponent: T.Dialog {
            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "completeConfirmation"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.Yes | T.Dialog.No
            title: qsTr("Do you want to complete order?")
            width: 220

            onAccepted: root.editModel.orderComplete()
        }
    }
    Loader {
        id: rejectTenderLoader
        active: false

        sourceComponent: RejectTenderDialog {
            model: root.editModel.rejectTenderModel
            objectName: "rejectTenderDialog"

            onAccepted: root.editModel.rejectTender()
        }
    }
    Loader {
        id: stopsRollBackLoader
        active: false

        sourceComponent: OrderRollBackDialog {
            editModel: root.editModel
            objectName: "stopsRollBackDialog"
        }
    }
    // qmllint enable unqualified
    Connections {
        function onStartReject() {
            root.open(rejectTenderLoader);
        }

        ignoreUnknownSignals: true
        target: root.editModel
    }
}
