import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// One load a load board offers, read-only, with its route on the map: the
// first pickup and the last delivery, the load's number, customer, rate,
// equipment, temperatures, weight and notes, and Book while the load can
// be booked. It slides in from the right edge of the window.
T.Dialog {
    id: root

    readonly property string analyticsName: "Load Boards Dialog"
    readonly property alias bookButton: bookButton
    readonly property bool canBook: Rights.hasRight(Rights.LoadBoardsBook) && Rights.hasRight(Rights.OrderAdd) && model !== null && (model.status === BookStatus.Bookable || model.status === BookStatus.Failed)
    property LoadBoardModel model: null
    readonly property Item pageItem: parent
    readonly property alias webMap: webMap

    signal bookLoad

    // The first pickup or the last delivery of the load.
    component StopGroup: T.GroupBox {
        id: group

        property string address: ""
        property string commodity: ""
        property date dateFrom: new Date(NaN)
        property date dateTo: new Date(NaN)
        property string name: ""
        property string notes: ""
        property string weight: ""

        Layout.alignment: Qt.AlignTop
        Layout.columnSpan: 2
        Layout.fillWidth: true

        GridLayout {
            anchors.fill: parent
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Name")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "name"
                readOnly: true
                text: group.name
            }
            Label {
                text: qsTr("Date From")
            }
            DateField {
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                date: group.dateFrom
                objectName: "dateFrom"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Date To")
            }
            DateField {
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                date: group.dateTo
                objectName: "dateTo"
                readOnly: true
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Address")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "address"
                readOnly: true
                text: group.address
            }
            Label {
                text: qsTr("Commodity")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "commodity"
                readOnly: true
                text: group.commodity
            }
            Label {
                text: qsTr("Weight")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "weight"
                readOnly: true
                text: group.weight
            }
            Label {
                text: qsTr("Notes")
                visible: group.notes !== ""
            }
            TextField {
                Layout.fillWidth: true
                objectName: "notes"
                readOnly: true
                text: group.notes
                visible: group.notes !== ""
            }
        }
    }

    function numberText(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    focus: true
    height: pageItem ? pageItem.height : 600
    modal: true
    objectName: "loadBoardDialog"
    padding: 10
    parent: T.Overlay.overlay
    width: pageItem ? Math.max(600, pageItem.width / 2) : 600
    x: pageItem ? pageItem.width - width : 0
    y: 0

    enter: Transition {
        NumberAnimation {
            duration: 300
            from: root.pageItem ? root.pageItem.width : 0
            property: "x"
            to: root.pageItem ? root.pageItem.width - root.width : 0
        }
    }

    // The places of the shown load's stops, kept to draw them again once
    // the map's page has loaded (scripts sent before it are lost).
    property var routePoints: []

    function drawRoute() {
        webMap.clear();
        for (const entry of routePoints)
            webMap.addLocation(entry, 2);
        webMap.calculate();
    }

    // Once slid in, the route is drawn.
    onOpened: {
        if (!webMap.view.loading)
            drawRoute();
    }

    Connections {
        function onAddRoute(routes) {
            const points = [];
            for (const entry of routes) {
                if (entry !== null && entry !== undefined) {
                    points.push(entry);
                    webMap.addLocation(entry, 2);
                }
            }
            root.routePoints = points;
        }
        function onStartRoutesChanging() {
            root.routePoints = [];
            webMap.clear();
        }

        enabled: root.model !== null
        ignoreUnknownSignals: true
        target: root.model
    }
    Connections {
        function onLoadingChanged() {
            if (!webMap.view.loading && root.opened)
                root.drawRoute();
        }

        target: webMap.view
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            WebMap {
                id: webMap
                anchors.fill: parent
                draggable: false
                objectName: "webMap"
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 4

            StopGroup {
                address: root.model ? root.model.originAddress : ""
                commodity: root.model ? root.model.originCommodity : ""
                dateFrom: root.model ? root.model.originFrom : new Date(NaN)
                dateTo: root.model ? root.model.originTo : new Date(NaN)
                name: root.model ? root.model.originName : ""
                notes: root.model ? root.model.originNotes : ""
                objectName: "originGroup"
                title: qsTr("Pickup")
                weight: root.model ? root.numberText(root.model.originWeight) : ""
            }
            StopGroup {
                address: root.model ? root.model.destinationAddress : ""
                commodity: root.model ? root.model.destinationCommodity : ""
                dateFrom: root.model ? root.model.destinationFrom : new Date(NaN)
                dateTo: root.model ? root.model.destinationTo : new Date(NaN)
                name: root.model ? root.model.destinationName : ""
                notes: root.model ? root.model.destinationNotes : ""
                objectName: "destinationGroup"
                title: qsTr("Delivery")
                weight: root.model ? root.numberText(root.model.destinationWeight) : ""
            }
            Label {
                text: qsTr("Load #")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "loadNumber"
                readOnly: true
                text: root.model ? root.model.loadNumber : ""
            }
            Label {
                text: qsTr("Customer")
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 30

                SearchTextField {
                    anchors.fill: parent
                    field: "Name"
                    itemId: root.model && root.model.customerId !== "" ? root.model.customerId : ""
                    objectName: "customerField"
                    readOnly: true
                    table: "customers"
                    visible: root.model !== null && root.model.customerId !== ""
                }
                TextField {
                    anchors.fill: parent
                    objectName: "customerName"
                    readOnly: true
                    text: root.model ? root.model.customerName : ""
                    visible: root.model === null || root.model.customerId === ""
                }
            }
            Label {
                text: qsTr("Rate")
            }
            MoneyField {
                Layout.fillWidth: true
                money: root.model ? root.model.rate : NaN
                objectName: "rate"
                readOnly: true
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Equipment type")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "equipmentType"
                readOnly: true
                text: root.model ? root.model.equipmentType : ""
            }
            Label {
                text: qsTr("Min (°F)")
                visible: minTemperature.visible
            }
            TextField {
                id: minTemperature
                Layout.fillWidth: true
                objectName: "minTemperature"
                readOnly: true
                text: root.model ? root.model.minTemperature : ""
                visible: text !== ""
            }
            Label {
                text: qsTr("Max (°F)")
                visible: maxTemperature.visible
            }
            TextField {
                id: maxTemperature
                Layout.fillWidth: true
                objectName: "maxTemperature"
                readOnly: true
                text: root.model ? root.model.maxTemperature : ""
                visible: text !== ""
            }
            Label {
                text: qsTr("Weight")
            }
            TextField {
                Layout.fillWidth: true
                objectName: "weight"
                readOnly: true
                text: root.model ? root.numberText(root.model.weight) : ""
            }
            Label {
                text: qsTr("Notes")
                visible: loadNotes.visible
            }
            TextField {
                id: loadNotes
                Layout.fillWidth: true
                objectName: "loadNotes"
                readOnly: true
                text: root.model ? root.model.notes : ""
                visible: text !== ""
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            T.BusyIndicator {
                Layout.preferredHeight: 30
                Layout.preferredWidth: 30
                objectName: "bookingIndicator"
                running: visible
                visible: root.model !== null && root.model.status === BookStatus.InProgress
            }
            Button {
                id: bookButton
                Layout.preferredWidth: 200
                color: ButtonColors.Green
                enabled: root.canBook
                highlighted: true
                objectName: "bookButton"
                text: root.model && root.model.status === BookStatus.InProgress ? qsTr("Booking") : (root.model && root.model.status === BookStatus.Booked ? qsTr("Booked") : qsTr("Book"))

                onClicked: {
                    Tracker.customScreenTriggered(qsTr("Load Boards"), root.analyticsName, "loadboards_book");
                    root.bookLoad();
                }
            }
        }
    }
}
