import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.controllers
import ferrow.enums
import ferrow.models
import qml
import ferrow.utils

// The dispatcher's planning window: the orders of one status above, the
// company's trucks with their week below (day columns or the timeline).
// Orders are assigned to the selected truck or to a carrier, unassigned
// and dispatched from here; the rules for what may be done live in the
// controller, the page only offers the actions and opens the windows.
Page {
    id: page

    readonly property alias carrierDialog: carrierDialog
    readonly property alias chatPopup: chatPopup
    readonly property alias controller: controller
    readonly property alias dispatchedDialog: dispatchedDialog
    readonly property alias notifier: notifier
    readonly property alias ordersSearchDialog: ordersSearchDialog
    readonly property alias ordersTable: ordersTable
    readonly property alias orderStatusSlider: orderStatusSlider
    readonly property alias toolBar: ordersBar
    readonly property alias smsDialog: smsDialog
    readonly property alias truckDialog: truckDialog
    readonly property alias truckNotesDialog: truckNotesDialog
    // qmllint disable
    readonly property var trucksBar: trucksLoader.item ? trucksLoader.item.toolBar : null
    // qmllint enable
    readonly property alias trucksLoaderItem: trucksLoader.item
    // qmllint disable
    readonly property var trucksTable: trucksLoader.item ? trucksLoader.item.table : null
    // qmllint enable
    readonly property alias visiblePolicy: visiblePolicy

    // The start point and its time come from the Select Truck dialog; the
    // dispatched question alone leaves them to the service.
    function connectTruck(dispatched, startPointId, startPointDate) {
        Tracker.customScreenTriggered(page.title, page.analyticsName, "order_connect", trucksTable ? Number(trucksTable.selectedId) || 0 : 0);
        if (startPointId !== undefined)
            controller.connectTruckFrom(dispatched, String(startPointId), startPointDate);
        else
            controller.connectTruck(dispatched);
    }
    // The window of a new record of name; saving reloads the orders.
    function openNew(name) {
        showRecordWindow(name, 0, ordersTable);
    }
    // The record window of name for id (none for an empty id or "0"); its
    // saving reloads table.
    // Opens the chat on the driver's direct message.
    function openChat(driverId) {
        chatPopup.open();
        const chat = chatLoader.item as ChatPage;
        if (chat)
            chat.addMessage(driverId, "");
    }
    // Opens the text conversation with the driver of that number.
    function openSms(driverId, phoneNumber, name) {
        smsConversation.recipientIdentifiers = phoneNumber;
        smsConversation.recipientName = name;
        smsConversation.useDriver = true;
        // Each opening fetches the conversation afresh.
        smsConversation.itemId = "";
        smsConversation.itemId = String(driverId);
        smsDialog.open();
    }
    function openRecord(name, id, table) {
        if (id === undefined || id === null || String(id) === "" || String(id) === "0")
            return;
        showRecordWindow(name, id, table);
    }
    function showRecordWindow(name, id, table) {
        // The factory and its windows are the program's; their members are
        // not known to the linter.
        // qmllint disable
        const window = WindowFactory.editViewWindow(name, id, page);
        if (!window)
            return;
        window.page.parentAnalyticName = page.analyticsName;
        window.page.saved.connect(() => table.load());
        WindowFactory.showWindow(window);
        // qmllint enable
    }
    function openDispatch() {
        // qmllint disable
        const window = WindowFactory.editViewWindow("order_dispatch", ordersTable.selectedId, page);
        if (!window)
            return;
        window.page.analyticsName = qsTr("Dispatch Order");
        window.page.closeOnSave = true;
        if (window.page.editModel)
            window.page.editModel.saved.connect(() => ordersTable.load());
        WindowFactory.showWindow(window);
        // qmllint enable
    }
    function truckClicked() {
        if (controller.disconnectTruckEnabled) {
            controller.disconnectTruck();
            return;
        }
        if (!controller.connectTruckEnabled)
            return;
        // qmllint disable
        const tracked = controller.macropointModel.macropointAvailable;
        // qmllint enable
        if (!tracked) {
            dispatchedDialog.open();
            return;
        }
        // The truck is the one chosen below, never one searched in the dialog.
        truckDialog.orderId = Number(ordersTable.selectedId) || 0;
        truckDialog.open();
        truckDialog.itemId = String(controller.trucksModel.truckId(trucksTable.currentRow));
    }
    function carrierClicked() {
        if (controller.disconnectCarrierEnabled)
            controller.disconnectCarrier();
        else if (controller.connectCarrierEnabled)
            carrierDialog.open();
    }

    analyticsName: "Order Planning"
    minimumHeight: 600
    minimumWidth: 700
    preferredHeight: 800
    preferredWidth: 1200
    title: qsTr("Order Planning")

    // The search form made its status filter before the table listened:
    // the first load takes it from the form.
    Component.onCompleted: {
        ordersTable.searchFilter = ordersSearchDialog.filter;
        ordersTable.load();
    }

    OrderPlanning {
        id: controller

        onError: errorString => notifier.showError(errorString)
        onFoundInStatus: status => {
            orderStatusSlider.setStatus(status);
            ordersSearchDialog.oldFilter = ordersSearchDialog.filter;
        }
        onOpenOrder: orderId => page.openRecord("orders", orderId, ordersTable)
        onWarning: warningString => notifier.showWarning(warningString)
    }
    QtObject {
        id: visiblePolicy

        readonly property bool ordersW1: page.width > 1300
        readonly property bool ordersW2: page.width > 1250
        readonly property bool ordersW3: page.width > 950
        readonly property bool ordersW4: page.width > 750
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MessageNotifier {
            id: notifier
            Layout.fillWidth: true
        }
        T.SplitView {
            id: split
            Layout.fillHeight: true
            Layout.fillWidth: true
            orientation: Qt.Vertical

            ColumnLayout {
                id: ordersLayout
                T.SplitView.fillHeight: !trucksLoader.active
                T.SplitView.minimumHeight: 160
                T.SplitView.preferredHeight: Math.round(split.height / 2)
                spacing: 0

                // The tool bar arranges itself, not as a layout nested in
                // the column. When the window's width crosses a threshold,
                // an item shows or hides and the new width follows in the
                // same pass: Qt 6.4 arranges a nested row then with its old
                // items and not again, and the item just shown stays where
                // it was while hidden (the orders group box over "New" and
                // "Truck" at 1280 pixels).
                Item {
                    Layout.fillWidth: true
                    Layout.margins: 5
                    implicitHeight: ordersBar.implicitHeight
                    implicitWidth: ordersBar.implicitWidth

                    RowLayout {
                        id: ordersBar
                        anchors.fill: parent
                        spacing: 5

                        Button {
                            id: bAdd
                            Layout.maximumWidth: 110
                            highlighted: true
                            icon.name: "add"
                            objectName: "bAdd"
                            text: qsTr("New")
                            visible: Rights.hasRight(Rights.OrderAdd) && visiblePolicy.ordersW3

                            onClicked: addMenu.popup()

                            T.Menu {
                                id: addMenu
                                T.MenuItem {
                                    text: qsTr("New Order")

                                    onTriggered: page.openNew("orders")
                                }
                                T.MenuItem {
                                    text: qsTr("New Quote")

                                    onTriggered: page.openNew("orders_quote")
                                }
                            }
                        }
                        ButtonWithToolTip {
                            id: bTruck
                            Layout.maximumWidth: 110
                            buttonEnabled: controller.connectTruckEnabled || controller.disconnectTruckEnabled
                            iconName: controller.disconnectTruckEnabled ? "close" : "add"
                            objectName: "bTruck"
                            text: qsTr("Truck")
                            toolTipText: !buttonEnabled ? qsTr("To assign Truck to Order choose Truck from Table below") : (controller.connectTruckEnabled ? qsTr("Assign Truck to the selected Order") : qsTr("Unassign Truck from the selected Order"))
                            visible: controller.truckTableVisible && Rights.hasRight(Rights.OrderConnect)

                            onButtonClicked: page.truckClicked()
                        }
                        ButtonWithToolTip {
                            id: bCarrier
                            Layout.maximumWidth: 110
                            buttonEnabled: controller.connectCarrierEnabled || controller.disconnectCarrierEnabled
                            iconName: controller.disconnectCarrierEnabled ? "close" : "add"
                            objectName: "bCarrier"
                            text: qsTr("Carrier")
                            toolTipText: !buttonEnabled ? qsTr("To assign Carrier to Order choose Carrier from Table below") : (controller.connectCarrierEnabled ? qsTr("Assign Carrier to the selected Order") : qsTr("Unassign Carrier from the selected Order"))
                            visible: Rights.hasRight(Rights.OrderConnect)

                            onButtonClicked: page.carrierClicked()
                        }
                        ButtonWithToolTip {
                            id: dispatchButton
                            // qmllint disable
                            buttonEnabled: controller.dispatchEnabled && controller.ordersModel.dispatchEnabled
                            // qmllint enable
                            color: ButtonColors.Green
                            iconName: "dispatch"
                            objectName: "dispatchButton"
                            text: qsTr("Dispatch")
                            toolTipText: controller.dispatchButtonToolTip
                            visible: Rights.hasRight(Rights.OrderDispatch)

                            onButtonClicked: page.openDispatch()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        OrderStatusSlider {
                            id: orderStatusSlider
                            objectName: "orderStatusSlider"
                            showExtraStatuses: visiblePolicy.ordersW4

                            onCurrentStatusChanged: controller.setOrdersStatus(currentStatus)
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Label {
                            Layout.preferredWidth: 40
                            font.pixelSize: 12
                            objectName: "ordersGroupLabel"
                            text: qsTr("Orders Group:")
                            toolTipText: qsTr("Filter Orders by an Orders Group")
                            visible: visiblePolicy.ordersW1
                            wrapMode: Text.WordWrap
                        }
                        MultiComboBox {
                            id: ordersGroups
                            Layout.minimumWidth: 200
                            model: ordersSearchDialog.groupsModel
                            objectName: "ordersGroups"
                            visible: visiblePolicy.ordersW2

                            Component.onDestruction: ordersSearchDialog.groupsModel.storeValues("OrderPlanningOrderGroups")
                            onCountChanged: {
                                if (count > 0)
                                    ordersSearchDialog.groupsModel.restoreValues("OrderPlanningOrderGroups");
                            }
                            onDisplayTextChanged: ordersSearchDialog.setFilter()
                        }
                    }
                }
                TableViewControl {
                    id: ordersTable
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    columnsFilterEnable: true
                    customAnalyticsAction: true
                    exportFileName: "Planninig Orders " + Qt.formatDate(new Date(), "yyyy-MM-dd")
                    model: controller.ordersModel
                    multipleSelect: true
                    objectName: "ordersTable"
                    pagerEnabled: true
                    searchDialog: ordersSearchDialog
                    showNoResultsPrompt: false

                    onError: errorString => notifier.showError(errorString)
                    onLoadingFinished: {
                        // qmllint disable
                        if (ordersSearchDialog.searching && controller.ordersModel.rowCount() === 0)
                        // qmllint enable
                            controller.searchForOtherStatuses(ordersSearchDialog.getFiltersList(false));
                        ordersSearchDialog.searching = false;
                        ordersSearchDialog.filterIsChanged = false;
                    }
                    onRowDoubleClicked: itemId => page.openRecord("orders", itemId, ordersTable)

                    Connections {
                        function onSelectedRowsChanged() {
                            controller.setOrderSelectedRows(ordersTable.selection.selectedRows);
                        }

                        target: ordersTable.selection
                    }
                    RateConfParser {
                        id: rateConfParser
                        dragAndDropEnabled: bAdd.visible && bAdd.enabled
                        objectName: "rateConfParser"

                        onError: errorText => notifier.showError(errorText)
                        onOrderCreated: ordersTable.load()
                    }
                }
            }
            Loader {
                id: trucksLoader
                T.SplitView.minimumHeight: 120
                T.SplitView.preferredHeight: Math.round(split.height / 2)
                active: controller.truckTableVisible
                visible: active

                // The panel reaches the page by its ids.
                // qmllint disable unqualified
                sourceComponent: OrderPlanningTrucks {
                    owner: page
                    planning: controller
                }
                // qmllint enable unqualified
            }
        }
    }
    OrdersSearchDialog {
        id: ordersSearchDialog

        property bool filterIsChanged: false
        property var oldFilter: undefined
        property bool searching: false

        height: Math.min(implicitHeight, page.height)
        holdFilter: orderStatusSlider.holdFilter
        orderStatus: orderStatusSlider.currentStatus
        orderStatusEnabled: false
        ordersModel: controller.ordersModel
        parent: page
        width: Math.min(implicitWidth, page.width)
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onClosed: {
            if (oldFilter !== filter) {
                searching = true;
                if (!filterIsChanged)
                    ordersTable.load();
            }
        }
        onFilterChanged: filterIsChanged = true
        onInvalidateFilter: filterIsChanged = true
        onOpened: {
            if (oldFilter === undefined || oldFilter === "")
                oldFilter = filter;
        }
    }
    T.Dialog {
        id: dispatchedDialog
        modal: true
        objectName: "dispatchedDialog"
        parent: page
        title: qsTr("Dispatched")
        width: 350
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        footer: T.DialogButtonBox {
            T.Button {
                T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
                flat: true
                objectName: "yesButton"
                text: qsTr("Yes")
            }
            T.Button {
                T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
                flat: true
                objectName: "noButton"
                text: qsTr("No")

                // Only "No" assigns without dispatching; closing the
                // dialog otherwise assigns nothing.
                onClicked: page.connectTruck(false)
            }
        }

        onAccepted: page.connectTruck(true)

        Label {
            text: qsTr("Dispatched orders are sent to driver app")
            width: parent.width
            wrapMode: Text.WordWrap
        }
    }
    // qmllint disable
    ConnectOrderDialog {
        id: carrierDialog
        displayCarrierFields: true
        field: "name"
        macropointModel: controller.macropointModel
        objectName: "carrierDialog"
        parent: page
        table: "carriers"
        title: qsTr("Select Carrier")
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onOrderConnected: id => {
            Tracker.customScreenTriggered(page.title, page.analyticsName, "order_connect", Number(id) || 0);
            controller.connectCarrier(Number(id));
        }
    }
    ConnectOrderDialog {
        id: truckDialog
        field: "connectTruckSearch"
        macropointModel: controller.macropointModel
        objectName: "truckDialog"
        parent: page
        table: "trucks"
        textFieldVisible: false
        title: qsTr("Select Truck")
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onOrderConnected: (id, startPointId, startPointDate) => page.connectTruck(truckDialog.dispatched, startPointId, startPointDate)
    }
    // qmllint enable
    TextAreaDialog {
        id: truckNotesDialog

        property int rowId: -1

        maximumLength: 1024
        objectName: "truckNotesDialog"
        readOnly: !Rights.hasRight(Rights.OrderPlanningEditNotes)
        title: qsTr("Planning Notes")

        // qmllint disable
        onAccepted: controller.trucksModel.setTruckPlanningNotes(rowId, text)
        // qmllint enable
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
        }
    }
    T.Dialog {
        id: smsDialog
        anchors.centerIn: T.Overlay.overlay
        focus: true
        height: 500
        modal: true
        objectName: "smsDialog"
        parent: T.Overlay.overlay
        width: 600

        ConversationPage {
            id: smsConversation
            anchors.fill: parent
            maximumLength: 1600
            model: smsModel
            objectName: "smsConversation"
            recipientIdentifiers: ""
        }
        SmsConversationModel {
            id: smsModel

            contactNames: smsConversation.recipientContactNames || []
            itemId: smsConversation.itemId || ""
            // qmllint disable
            phoneNumbers: smsConversation.recipientIdentifiers ? smsConversation.recipientIdentifiers : []
            // qmllint enable
            useDriver: smsConversation.useDriver

            onError: errorString => smsConversation.notifier.showError(errorString)
            onPhoneNumbersChanged: smsConversation.clear()
        }
    }
}
