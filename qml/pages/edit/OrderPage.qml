import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The record page of one order or quote: thirteen tabs beside the form,
// each tab's table made on its first click, the pop-ups in which the
// order's stops, charges, files, bids and movements are edited, the page's
// dialogs and its answers to the order model's signals.
EditPage {
    id: page

    readonly property alias actionBar: actionBar
    readonly property alias d: d
    readonly property alias dialogs: dialogs
    readonly property alias general: general
    readonly property alias popups: popups
    readonly property alias tabStack: tabStack
    readonly property alias tabs: tabs

    analyticsName: "Order"
    implicitWidth: (tabStack.children[tabStack.currentIndex] ? tabStack.children[tabStack.currentIndex].implicitWidth : 0) + 10
    processing: editModel.tonuModel !== null && editModel.tonuModel.processing === true

    tabPanelModel: TabPanelModel {
        id: tabsModel
        showSaveDialog: page.editModel.isNew

        OrderTabElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        OrderTabElement {
            counter: page.editModel.stopsModel.totalCount
            iconName: "tab_stops"
            text: qsTr("Stops")
            tip: qsTr("Add additional Stops to the Order")

            onClicked: tabs.stops.open()
        }
        OrderTabElement {
            counter: page.editModel.ltlModel.totalCount
            enabled: page.editModel.type === Order.Type.General && !general.isTender
            iconName: "tab_ltl"
            text: qsTr("LTL")
            tip: qsTr("Assign LTL Orders to this General Order")

            onClicked: tabs.ltl.open()
        }
        OrderTabElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: !page.editModel.hold
            iconName: "tab_charges"
            text: qsTr("Accessorials")
            tip: page.editModel.hold ? d.holdTip : qsTr("Add Order Accessorials to the Invoice")

            onClicked: tabs.charges.open()
        }
        OrderTabElement {
            counter: page.editModel.extraPayModel.totalCount
            enabled: !page.editModel.hold
            iconName: "extra_pay"
            text: qsTr("Extra Pay")
            tip: page.editModel.hold ? d.holdTip : qsTr("Add Extra pays or deductions for the Driver")
            visible: d.extraPayAllowed && d.tabShown("ExtraPay")

            onClicked: tabs.extraPay.open()
        }
        OrderTabElement {
            counter: page.editModel.expressCodesModel.totalCount
            enabled: !page.editModel.hold
            iconName: "tab_express_codes"
            text: qsTr("Express Codes")
            tip: page.editModel.hold ? d.holdTip : qsTr("Generate Express Codes for the Driver. You can generate EFS Money codes directly from the Ferrow if you have WEX SOAP integration")
            visible: d.tabShown("ExpressCodes")

            onClicked: tabs.expressCodes.open()
        }
        OrderTabElement {
            forceSendAnalitycs: true
            iconName: "tab_billing"
            text: qsTr("Blind Shipments")
            tip: qsTr("Used in the case where you need to show different Shipper and/or Consignee addresses on the Order and Invoice")
            visible: d.tabShown("BlindShipments")

            onClicked: tabs.blindShipments.open()
        }
        OrderTabElement {
            counter: page.editModel.unapprovedBidsCount
            enabled: page.editModel.type === Order.Type.General
            iconName: "tab_bids"
            text: qsTr("Bids")
            tip: qsTr("Add Bids to the Order. Brokerage operation where you are getting bids from different carriers")
            visible: d.tabShown("Bids")

            onClicked: tabs.bids.open()
        }
        OrderTabElement {
            counter: page.editModel.filesModel.totalCount
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: tabs.files.open()
        }
        OrderTabElement {
            counter: page.editModel.photosModel.totalCount
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")
            visible: d.tabShown("Pictures")

            onClicked: tabs.pictures.open()
        }
        OrderTabElement {
            counter: page.editModel.iftaModel.totalCount
            enabled: page.editModel.type === Order.Type.General || (page.editModel.type === Order.Type.Suborder && page.editModel.iftaModel.totalCount > 0)
            iconName: "ifta"
            text: qsTr("IFTA")
            tip: qsTr("Check the Order miles driven in each State used for the IFTA  Report")
            visible: d.tabShown("IFTA")

            onClicked: tabs.ifta.open()
        }
        OrderTabElement {
            counter: page.editModel.movementsModel.totalCount
            iconName: "tab_movements"
            text: qsTr("Movements")
            tip: qsTr("Check the Movements made on Order")

            onClicked: {
                d.refreshRoute = true;
                tabs.movements.open();
            }
        }
        OrderTabElement {
            counter: page.editModel.historyModel.totalCount
            iconName: "tab_log"
            text: qsTr("Order History")
            tip: qsTr("Check the history of actions associated with this Order by when they were done and which user was responsible")

            onClicked: tabs.history.open()
        }
    }

    QtObject {
        id: d

        // The waiting bids are counted from the bids list, which a stored
        // order asks for once its counters report bids.
        property bool bidsPending: false
        property bool billingInfoLoaded: false
        property bool canceling: false
        // The order's tabs for a user may not add extra pay.
        readonly property bool extraPayAllowed: Rights.hasRight(Rights.OrderExtraPay)
        property bool fromQuoteToAvailableProccess: false
        readonly property string holdTip: qsTr("Forbidden action, please unhold Order")
        property bool movementsLoaded: false
        // The page, for the tabs whose own `page` hides its id.
        readonly property var orderPage: page
        property bool refreshRoute: false

        // Whether a typed shipper or consignee text is a zip code to make a
        // location of.
        function checkLocation(text) {
            return general.checkLocation(text);
        }
        function loadMovementsList() {
            // The route map comes with the movements tab.
            if (page.editModel.needRefreshRoute && !page.editModel.loadingInfoTable && tabs.movements.routeMapActive === true) {
                tabs.movements.loadRoute(page.editModel.movements(), false);
                page.editModel.needRefreshRoute = false;
            }
        }
        function openDispatchWindow() {
            const model = page.editModel;
            const window = WindowFactory.editViewWindow("order_dispatch", model.itemId, page);
            if (!window)
                return;
            const dispatch = window.page;
            dispatch.analyticsName = "Dispatch Order";
            if (!general.isSet(model.carrierId) && !general.isSet(model.truckId)) {
                dispatch.title = qsTr("Route Planning - ") + model.itemId;
                dispatch.analyticsName = "Route Planning";
            }
            dispatch.closeOnSave = true;
            if (dispatch.editModel)
                dispatch.editModel.saved.connect(() => model.updateAfterDispatch());
            WindowFactory.showWindow(window);
        }
        function selectBidsOnce() {
            const bids = page.editModel.bidsModel;
            if (!bidsPending || bids.totalCount <= 0)
                return;
            bidsPending = false;
            bids.select();
        }
        function startCanceling() {
            canceling = true;
            page.editModel.filesModel.cancel();
        }
        // The tabs setting of the company for one of the configurable tabs.
        function tabShown(key) {
            const settings = page.editModel.tabsModel;
            return !settings || settings.isVisible(key);
        }
    }
    StackLayout {
        id: tabStack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        // The status and dispatch actions above the order's form.
        ColumnLayout {
            spacing: 10

            OrderActionBar {
                id: actionBar
                Layout.fillWidth: true
                editModel: page.editModel
                page: page
            }
            OrderGeneralTab {
                id: general
                Layout.fillHeight: true
                Layout.fillWidth: true
                billingInfoLoaded: d.billingInfoLoaded
                editModel: page.editModel
                movementsLoaded: d.movementsLoaded
            }
        }
        // The other tabs, each made on its first click. The components
        // reach the ids of this file, through the page where a property of
        // the tab has the same name.
        // qmllint disable unqualified
        RecordTabSlot {
            id: stopsSlot
            recordPage: page

            sourceComponent: OrderStopsTab {
                id: stopsTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: ltlSlot
            recordPage: page

            sourceComponent: OrderLtlTab {
                id: ltlTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: chargesSlot
            recordPage: page

            sourceComponent: OrderChargesTab {
                id: chargesTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: extraPaySlot
            recordPage: page

            sourceComponent: OrderExtraPayTab {
                id: extraPayTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: expressCodesSlot
            recordPage: page

            sourceComponent: OrderExpressCodesTab {
                id: expressCodesTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: blindShipmentsSlot
            recordPage: page

            sourceComponent: OrderBlindShipmentsTab {
                id: blindShipmentsTab
                editModel: page.editModel
                general: page.general
            }
        }
        RecordTabSlot {
            id: bidsSlot
            recordPage: page

            sourceComponent: OrderBidsTab {
                id: bidsTab
                editModel: page.editModel
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: filesSlot
            recordPage: page

            sourceComponent: OrderFilesTab {
                id: filesTab
                editModel: page.editModel
                emailComposer: page.actionBar.dialogs
                popups: page.popups
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: picturesSlot
            recordPage: page

            sourceComponent: OrderPicturesTab {
                id: picturesTab
                editModel: page.editModel
                readOnly: page.readOnly
            }
        }
        RecordTabSlot {
            id: iftaSlot
            recordPage: page

            sourceComponent: OrderIftaTab {
                id: iftaTab
                editModel: page.editModel
            }
        }
        RecordTabSlot {
            id: movementsSlot
            recordPage: page

            sourceComponent: OrderMovementsTab {
                id: movementsTab
                editModel: d.orderPage.editModel
                page: d.orderPage
                popups: d.orderPage.popups
            }
        }
        RecordTabSlot {
            id: historySlot
            recordPage: page

            sourceComponent: OrderHistoryTab {
                id: historyTab
                editModel: page.editModel
            }
        }
        // qmllint enable unqualified
    }
    // The tabs by name, for the pop-ups, the handlers and the tests.
    QtObject {
        id: tabs

        readonly property var bids: bidsSlot.tab
        readonly property var blindShipments: blindShipmentsSlot.tab
        readonly property var charges: chargesSlot.tab
        readonly property var expressCodes: expressCodesSlot.tab
        readonly property var extraPay: extraPaySlot.tab
        readonly property var files: filesSlot.tab
        readonly property var history: historySlot.tab
        readonly property var ifta: iftaSlot.tab
        readonly property var ltl: ltlSlot.tab
        readonly property var movements: movementsSlot.tab
        readonly property var pictures: picturesSlot.tab
        readonly property var stops: stopsSlot.tab
    }
    OrderPagePopups {
        id: popups
        editModel: page.editModel
        tabs: tabs
    }
    // A rate confirmation dropped on a new order turns the page into the order made from it.
    RateConfParser {
        dragAndDropEnabled: page.editModel.isNew
        objectName: "rateConfParser"
        openOrderAfterAccept: false
        // A stored order's own drop areas (its files) come first; the
        // parser then only says that a rate confirmation is not taken.
        z: dragAndDropEnabled ? 1 : -1

        onError: errorText => page.editModel.error(errorText, EditModel.TextNormal)
        onOrderCreated: id => page.editModel.load(id)
    }
    OrderPageDialogs {
        id: dialogs
        editModel: page.editModel
        readOnly: page.readOnly
        startPointDateText: general.driverBox.startPointDateText
        startPointText: general.driverBox.startPointText
    }
    Connections {
        function onAddChatMessage(driverId, message) {
            popups.openChat(driverId, message);
        }
        function onBillingInfoLoaded(loaded) {
            d.billingInfoLoaded = loaded;
        }
        function onCommentAlert(message) {
            dialogs.show(dialogs.messageDialog, dialog => dialog.detailedText = message);
        }
        function onConfirmNewStartPoint(startPointLocationId, startPointDate, startPointLocationName, continueOrderSave) {
            dialogs.show(dialogs.confirmChangeStartPointDialog, dialog => {
                    dialog.startPointLocationId = startPointLocationId;
                    dialog.startPointDate = startPointDate;
                    dialog.startPointLocationName = startPointLocationName;
                    dialog.continueOrderSave = continueOrderSave;
                });
        }
        function onInvoiceDateLoaded(date) {
            dialogs.show(dialogs.invoiceDateDialog, dialog => dialog.selectedDate = date);
        }
        function onLoaded() {
            const model = page.editModel;
            if (model.isNew)
                d.movementsLoaded = true;
            general.shipperBox.readLock();
            general.consigneeBox.readLock();
            d.bidsPending = !model.isNew;
            d.selectBidsOnce();
        }
        function onMilesChanged() {
            general.financialsBox.showMiles();
        }
        function onOpenDispatchWindow() {
            d.openDispatchWindow();
        }
        function onSaveWithoutRate() {
            dialogs.show(dialogs.saveWithoutRateDialog);
        }
        function onSaved(success) {
            if (success)
                d.fromQuoteToAvailableProccess = false;
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    Connections {
        function onTotalCountChanged() {
            d.selectBidsOnce();
        }

        target: page.editModel.bidsModel
    }
    Connections {
        function onRowsLoaded() {
            d.movementsLoaded = true;
            d.loadMovementsList();
        }
        function onStartLoading() {
            d.movementsLoaded = false;
        }

        ignoreUnknownSignals: true
        target: page.editModel.movementsModel
    }
}
