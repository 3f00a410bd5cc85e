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
    // The e-mail composer of the Send menu, once made.
    readonly property var emailPage: emailLoader.item
    // The dialogs' fields are no edits of the order.
    readonly property bool ignoreEditTracking: true
    readonly property alias markTonuDialog: markTonuLoader
    required property var page
    readonly property alias rejectTenderDialog: rejectTenderLoader
    readonly property alias rollBackConfirmation: rollBackLoader
    readonly property alias rollBackTonuDialog: rollBackTonuLoader
    readonly property alias sendEmailPopup: sendEmailPopup
    readonly property alias sendSMSPopup: sendSMSPopup
    readonly property alias shareDialog: shareLoader
    // The text composer of the Send menu, once made.
    readonly property var smsPage: smsLoader.item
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
    // The composer over the order, made on first use (its loader makes the
    // page at once), emptied and given the order's subject.
    function openComposer() {
        emailLoader.active = true;
        const page = root.emailPage;
        if (page) {
            page.clearAll();
            page.subject = qsTr("Order: ") + root.editModel.itemId;
        }
        sendEmailPopup.open();
    }
    // The e-mail to the order's driver: the composer filled by the order
    // with the driver's address, the order text and the order's documents;
    // a sent e-mail marks the order dispatched.
    function openEmail() {
        openComposer();
        root.editModel.sendEmail();
    }
    // A messaging page in a window of its own.
    function openMessagePage(name, properties) {
        const windows = windowFactory();
        const window = windows.createWindow("messengers/sms/" + name, properties);
        if (window)
            windows.showWindow(window);
    }
    // The text to the order's driver: the composer over the order, emptied,
    // then filled by the order with the driver's number and the order text;
    // a sent text marks the order dispatched.
    function openSms() {
        smsLoader.active = true;
        if (root.smsPage)
            root.smsPage.clearAll();
        sendSMSPopup.open();
        root.editModel.sendSMS();
    }
    // The order's dispatched stops, to pick the ones to undo.
    function rollBackStops() {
        stopsRollBackLoader.active = true;
        stopsRollBack.loadModel();
    }
    // The order's files by e-mail (the Files tab's "Send via Email"): the
    // one file `fileId`, or the ticked ones when it is empty, attached to
    // the composer as the order reports them.
    function sendFiles(fileId) {
        openComposer();
        if (fileId)
            root.editModel.sendFile(fileId);
        else
            root.editModel.sendFile();
    }
    function windowFactory() {
        const windows = WindowFactory;
        return windows;
    }

    T.Popup {
        id: sendEmailPopup
        focus: true
        height: 570
        modal: true
        objectName: "sendEmailPopup"
        parent: T.Overlay.overlay
        width: 870
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: emailWindowHost.tell(false)
        onAboutToShow: emailWindowHost.tell(true, 870, 570)

        RecordWindowHost {
            id: emailWindowHost
            item: root
        }
        Loader {
            id: emailLoader
            active: false
            anchors.centerIn: parent
            height: 550
            objectName: "emailLoader"
            source: active ? "qrc:/qml/pages/messengers/sms/SendEmailPage.qml" : ""
            width: 850

            onLoaded: item.waitForFile = Qt.binding(() => root.editModel.waitForFile === true)
        }
        Connections {
            function onEmailSent() {
                root.editModel.markDispatched();
            }

            ignoreUnknownSignals: true
            target: emailLoader.item
        }
        Connections {
            function onAddEmailContact(email, name) {
                if (root.emailPage)
                    root.emailPage.addContact(email, name);
            }
            function onAddEmailMessage(message) {
                if (root.emailPage)
                    root.emailPage.addMessage(message);
            }
            function onAddUrl(name, url, size) {
                if (root.emailPage)
                    root.emailPage.addUrl(name, url, size);
            }

            ignoreUnknownSignals: true
            target: root.editModel
        }
    }
    T.Popup {
        id: sendSMSPopup
        focus: true
        height: 570
        modal: true
        objectName: "sendSMSPopup"
        parent: T.Overlay.overlay
        width: 720
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: smsWindowHost.tell(false)
        onAboutToShow: smsWindowHost.tell(true, 720, 570)

        RecordWindowHost {
            id: smsWindowHost
            item: root
        }
        Loader {
            id: smsLoader
            active: false
            anchors.centerIn: parent
            height: 550
            objectName: "smsLoader"
            source: active ? "qrc:/qml/pages/messengers/sms/SendSmsPage.qml" : ""
            width: 700
        }
        Connections {
            function onSmsSent() {
                root.editModel.markDispatched();
            }

            ignoreUnknownSignals: true
            target: smsLoader.item
        }
        Connections {
            function onAddPhoneContact(phone, name) {
                if (root.smsPage)
                    root.smsPage.addContact(phone, name);
            }
            function onAddTextMessage(message) {
                if (root.smsPage)
                    root.smsPage.addMessage(message);
            }

            ignoreUnknownSignals: true
            target: root.editModel
        }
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
            // A dismissed rejection leaves no tender waiting for the next one.
            onRejected: root.editModel.rejectTenderModel.clear()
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
