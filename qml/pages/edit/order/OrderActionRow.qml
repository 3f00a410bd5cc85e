import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.utils

// The order's main row of actions, left to right: sharing, messages, the
// tender's answer, connecting, dispatching, the status steps, hold, roll
// back, TONU, clear and void. Each button follows the order model live;
// its flag is off while its request is out, so nothing is sent twice.
RowLayout {
    id: root

    required property var bar
    readonly property var dialogs: bar.dialogs
    readonly property var editModel: bar.editModel
    // Clearing an invoiced or completed order takes a right of its own.
    readonly property bool invoicedState: status === Order.Invoiced || status === Order.Completed
    readonly property bool mayClear: invoicedState ? Rights.hasRight(Rights.OrderClearInvCompl) : Rights.hasRight(Rights.OrderClear)
    readonly property bool quoteBlocked: status === Order.Quote || bar.page.d.fromQuoteToAvailableProccess
    readonly property int status: editModel.status
    readonly property bool stored: bar.stored

    function clearToolTip() {
        if (!editModel.clearButtonEnabled)
            return "";
        if (!mayClear)
            return qsTr("You do not have permission to perform the action");
        if (quoteBlocked)
            return qsTr("Can't clear or void an order with Quote status");
        return clearButton.buttonEnabled ? qsTr("Clear Order's dispatch data and choose whether to clear assets, accessorials and extra pay.") : "";
    }
    // Whether this build has the page (a path below qml/pages).
    function pageAvailable(path) {
        return EditFactory.hasWindowPage(path);
    }
    function rollBackShown() {
        if (status === Order.Void)
            return true;
        if (status === Order.TONU)
            return Rights.hasRight(Rights.OrderRollBack) && Rights.hasRight(Rights.OrderEdit);
        if (invoicedState)
            return Rights.hasRight(Rights.OrderRollBackInvoiced);
        if (!bar.isGeneral || !Rights.hasRight(Rights.OrderRollBack))
            return false;
        if (status === Order.InProgress || status === Order.Delivered)
            return true;
        return (status === Order.Assigned || status === Order.Unassigned) && bar.page.d.movementsLoaded && editModel.movementsModel.totalCount > 0;
    }

    // The tender's state as the label names it; the arguments are what it follows.
    function tenderText(status, rejected) {
        return qsTr("Tender ") + (rejected ? qsTr("Rejected") : editModel.getTenderStatusName());
    }

    spacing: 5

    Button {
        icon.name: "send_email"
        objectName: "shareButton"
        text: root.bar.isSet(root.editModel.trackingId) ? qsTr("Sharing") : qsTr("Share")

        onClicked: root.dialogs.open(root.dialogs.shareDialog)
    }
    Button {
        id: sendButton
        icon.name: "send"
        objectName: "sendButton"
        text: qsTr("Send")
        visible: root.bar.hasId && root.bar.hasTruckOrCarrier && (root.editModel.emailFeature || root.editModel.smsFeature) && root.bar.isGeneral && (Rights.hasRight(Rights.OrderSendSMS) || Rights.hasRight(Rights.OrderSendEmail)) && (smsItem.shown || emailItem.shown || chatItem.shown)

        onClicked: sendMenu.popup(0, height)

        T.Menu {
            id: sendMenu
            MenuItem {
                id: smsItem

                readonly property bool shown: root.editModel.smsFeature && Rights.hasRight(Rights.OrderSendSMS) && root.pageAvailable("messengers/sms/SendSmsPage")

                height: shown ? implicitHeight : 0
                icon.name: "send_sms"
                objectName: "sendSmsItem"
                text: qsTr("Text Message")
                visible: shown

                onTriggered: root.dialogs.openSms()
            }
            MenuItem {
                id: emailItem

                readonly property bool shown: root.editModel.emailFeature && root.bar.isSet(root.editModel.truckId) && Rights.hasRight(Rights.OrderSendEmail) && root.pageAvailable("messengers/sms/SendEmailPage")

                height: shown ? implicitHeight : 0
                icon.name: "send_email"
                objectName: "sendEmailItem"
                text: qsTr("Email")
                visible: shown

                onTriggered: root.dialogs.openEmail()
            }
            MenuItem {
                id: chatItem

                // The chat window, as the window factory and the main menu name it.
                readonly property string pagePath: "messengers/chat/ChatPage"
                readonly property bool shown: Rights.hasRight(Rights.OrderSendSMS) && root.pageAvailable(pagePath)

                height: shown ? implicitHeight : 0
                icon.name: "send_sms"
                objectName: "sendChatItem"
                text: qsTr("Chat Message")
                visible: shown

                onTriggered: root.editModel.sendInChat()
            }
        }
    }
    Button {
        icon.name: "send"
        objectName: "resendTenderButton"
        text: qsTr("Resend 990")
        visible: root.editModel.tenderStatus === TenderModel.Updated

        onClicked: tenderMenu.popup(0, height)

        T.Menu {
            id: tenderMenu
            MenuItem {
                objectName: "acceptTenderItem"
                text: qsTr("Accept")

                onTriggered: root.editModel.acceptTender()
            }
            MenuItem {
                objectName: "rejectTenderItem"
                text: qsTr("Reject")

                onTriggered: root.editModel.rejectTender()
            }
        }
    }
    Label {
        id: tenderLabel
        color: root.editModel.tenderStatus === TenderModel.Updated ? "#F6B26B" : "#e06666"
        font.pixelSize: 14
        objectName: "tenderLabel"
        // Follows the tender: after an answer it names the tender's new state.
        text: root.tenderText(root.editModel.tenderStatus, root.editModel.tenderRejected)
        visible: root.editModel.tenderStatus !== 0
    }
    Item {
        Layout.fillWidth: true
    }
    Button {
        enabled: root.editModel.connectDisconnectButtonEnabled
        highlighted: true
        icon.name: "add"
        objectName: "connectButton"
        rights: Rights.OrderConnect
        text: qsTr("Connect")
        toolTipText: qsTr("Connect the Truck to an Order")
        visible: !root.bar.hasTruckOrCarrier && root.stored && root.bar.isGeneral && root.status === Order.Unassigned

        onClicked: connectMenu.popup(0, height)

        T.Menu {
            id: connectMenu
            MenuItem {
                objectName: "connectTruckItem"
                text: qsTr("Truck")

                onTriggered: root.dialogs.open(root.dialogs.connectTruckDialog)
            }
            MenuItem {
                objectName: "connectCarrierItem"
                text: qsTr("Carrier")

                onTriggered: root.dialogs.open(root.dialogs.connectCarrierDialog)
            }
        }
    }
    Button {
        enabled: root.editModel.connectDisconnectButtonEnabled
        highlighted: true
        icon.name: "close"
        objectName: "disconnectButton"
        rights: Rights.OrderConnect
        text: qsTr("Disconnect")
        visible: root.stored && root.status === Order.Assigned && root.bar.isGeneral && root.bar.hasTruckOrCarrier

        onClicked: root.editModel.orderDisconnect()
    }
    ButtonWithToolTip {
        readonly property bool planning: root.status === Order.Unassigned

        buttonEnabled: !root.editModel.hold && root.editModel.dispatchEnabled
        buttonVisible: Rights.hasRight(Rights.OrderDispatch) && root.stored && root.bar.isGeneral && [Order.Unassigned, Order.Assigned, Order.InProgress].indexOf(root.status) >= 0
        color: planning ? ButtonColors.None : ButtonColors.Green
        iconName: "dispatch"
        objectName: "dispatchButton"
        rights: Rights.OrderDispatch
        text: planning ? qsTr("Route Planning") : qsTr("Dispatch")
        toolTipText: root.editModel.hold ? qsTr("Order is on the Hold") : (planning ? qsTr("Plan the Truck's route for this Order before dispatching") : qsTr("Dispatch Order via dispatch window"))

        onButtonClicked: root.bar.page.d.openDispatchWindow()
    }
    Button {
        color: ButtonColors.Green
        enabled: root.editModel.invoiceButtonEnabled
        icon.name: "invoice"
        objectName: "invoiceButton"
        rights: Rights.OrderInvoice
        text: qsTr("Invoice")
        toolTipText: qsTr("Move the Order to the invoiced status and generate Invoice file if Invoice # field is filled out")
        visible: root.stored && (root.status === Order.Delivered || root.status === Order.TONU) && !root.editModel.hold

        onClicked: root.editModel.loadDefaultInvoiceDate()
    }
    Button {
        color: ButtonColors.Green
        enabled: root.editModel.completeButtonEnabled
        icon.name: "complete"
        objectName: "completeButton"
        rights: Rights.OrderComplete
        text: qsTr("Complete")
        toolTipText: qsTr("Move the Order to the Completed status after payment is recorded")
        visible: root.stored && root.status === Order.Invoiced && !root.editModel.hold

        onClicked: root.dialogs.open(root.dialogs.completeConfirmation)
    }
    Button {
        icon.name: "available"
        objectName: "availableButton"
        text: qsTr("Available")
        visible: root.stored && root.status === Order.Quote

        onClicked: {
            root.bar.page.d.fromQuoteToAvailableProccess = true;
            root.editModel.orderAvailable();
        }
    }
    LabelCopyable {
        Layout.maximumWidth: 900
        color: "#EB5858"
        font.pixelSize: 14
        objectName: "holdReasonLabel"
        text: root.editModel.holdReason
        visible: root.editModel.hold
        wrapMode: Text.WordWrap
    }
    ButtonWithToolTip {
        readonly property bool holdAllowed: root.status !== Order.Invoiced && root.status !== Order.Completed

        buttonEnabled: root.editModel.holdButtonEnabled && (holdAllowed || root.editModel.hold)
        buttonVisible: root.stored && root.status !== Order.Completed
        color: ButtonColors.Orange
        iconName: "hold"
        objectName: "holdButton"
        text: root.editModel.hold ? qsTr("Unhold") : qsTr("Hold")
        toolTipText: !holdAllowed && !root.editModel.hold ? qsTr("Invoiced or Completed Orders cannot be put on Hold") : (root.editModel.hold ? qsTr("Get Order back to the previous status") : qsTr("Allows freezing the order in its current state, to keep it from being used, until unhold again."))

        onButtonClicked: {
            if (root.editModel.hold)
                root.editModel.orderHold();
            else
                root.bar.page.dialogs.show(root.bar.page.dialogs.holdReasonPopup);
        }
    }
    ButtonWithToolTip {
        buttonEnabled: root.editModel.rollBackButtonEnabled && !root.dialogs.stopsRollBackProcessing && !root.editModel.hold
        buttonVisible: root.rollBackShown()
        iconName: "roll_back"
        objectName: "rollBackButton"
        text: qsTr("Roll Back")
        toolTipText: root.editModel.hold ? qsTr("Order is on the Hold") : qsTr("Roll the Order back to the previous status")

        onButtonClicked: root.bar.rollBack()
    }
    Button {
        enabled: !root.editModel.tonuModel.processing && root.editModel.stopsLoaded
        icon.name: "truck"
        objectName: "tonuButton"
        text: qsTr("TONU")
        toolTipText: qsTr("Truck Order not used")
        visible: root.stored && !root.editModel.tonu && [Order.Unassigned, Order.Assigned, Order.InProgress].indexOf(root.status) >= 0 && !root.editModel.checkedInAfterFirstPickup

        onClicked: root.dialogs.open(root.dialogs.markTonuDialog)
    }
    ButtonWithToolTip {
        id: clearButton
        buttonEnabled: root.editModel.clearButtonEnabled && root.mayClear && root.status !== Order.Quote
        buttonVisible: root.stored && root.status !== Order.Void
        color: ButtonColors.Red
        iconName: "clear"
        objectName: "clearButton"
        text: qsTr("Clear")
        toolTipText: root.clearToolTip()

        onButtonClicked: root.dialogs.open(root.dialogs.clearDialog)
    }
    ButtonWithToolTip {
        buttonEnabled: root.editModel.voidButtonEnabled && root.status !== Order.Quote
        buttonVisible: Rights.hasRight(Rights.OrderVoid) && root.stored && root.status !== Order.Void
        iconName: "void"
        objectName: "voidButton"
        rights: Rights.OrderVoid
        text: qsTr("Void")
        toolTipText: root.quoteBlocked ? qsTr("Can't clear or void an order with Quote status") : qsTr("Void Order")

        onButtonClicked: root.dialogs.open(root.dialogs.voidDialog)
    }
}
