import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import qml
import ferrow.utils

// The lower panel of the planning window: the trucks tool bar (status,
// hours of service, DAT posting, truck map, nearby search, week, time
// interval, Schedule or Timeline, driver groups) over the trucks table.
ColumnLayout {
    id: root

    readonly property alias calendarSwitch: typeSwitch
    readonly property alias datButton: datButton
    property bool completed: false
    // The page's OrderPlanning.
    required property var planning
    readonly property alias intervalBox: intervalBox
    readonly property var model: planning.trucksModel
    // The planning page, which opens the windows.
    required property var owner
    readonly property alias postTruckPopup: postTruckPopup
    readonly property alias searchNearbyTruckDialog: searchNearbyTruckDialog
    readonly property alias table: trucksTable
    readonly property alias toolBar: toolRow
    readonly property alias weekBox: weekBox

    // The column id of a shown column of the table.
    function columnId(column) {
        const active = model.activeColumns();
        return Number(active.data(active.index(column, 0), ColumnsModel.IdRole));
    }
    function cellDoubleClicked(row, column) {
        switch (columnId(column)) {
        case 0:
            showWindow("drivers", model.driverId(row));
            break;
        case 1:
            showWindow("drivers", model.coDriverId(row));
            break;
        case 3:
            showWindow("trailers", model.trailerId(row));
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            root.planning.openOrderForTruck(model.truckId(row), columnId(column));
            break;
        case 12:
            showWindow("orders", trucksTable.columnText(column));
            break;
        case 24:
            showWindow("orders", model.movementOrderId(row));
            break;
        case 14:
        case 15:
            // A driver whose last message came by chat gets the chat, one
            // with a phone the texts.
            if (Number(model.driverId(row)) <= 0)
                break;
            if (model.isLastMessageFromChat(row))
                root.owner.openChat(Number(model.driverId(row)));
            else if (model.driverPhoneNumber(row) !== "")
                root.owner.openSms(model.driverId(row), model.driverPhoneNumber(row), model.driverName(row));
            break;
        case 25:
            break;
        case 26:
            root.owner.truckNotesDialog.rowId = row;
            root.owner.truckNotesDialog.open();
            root.owner.truckNotesDialog.text = model.truckPlanningNotes(row);
            break;
        default:
            showWindow("trucks", model.rowId(row));
        }
    }
    // The chosen week offset becomes the table's week, which reloads.
    function applyWeek() {
        if (weekBox.currentIndex < 0)
            return;
        model.currentWeekNumber = Number(weekBox.valueAt(weekBox.currentIndex));
        model.select();
    }
    function applyInterval() {
        if (intervalBox.currentIndex >= 0)
            model.setTimeInterval(Number(intervalBox.valueAt(intervalBox.currentIndex)));
    }
    function showWindow(tableName, itemId) {
        root.owner.openRecord(tableName, itemId, trucksTable);
    }

    spacing: 0

    // This week's trucks and the whole day come first.
    Component.onCompleted: {
        completed = true;
        applyInterval();
        applyWeek();
    }

    Flickable {
        id: toolStrip
        Layout.fillWidth: true
        Layout.minimumHeight: 50
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: height
        contentWidth: Math.max(toolRow.implicitWidth, width) + 20
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width + 20

        T.ScrollBar.horizontal: T.ScrollBar {
        }

        onFlickStarted: forceActiveFocus()

        RowLayout {
            id: toolRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            width: toolStrip.contentWidth - 20
            x: 5

            Label {
                Layout.preferredWidth: 40
                font.pixelSize: 12
                text: qsTr("Truck Status:")
                wrapMode: Text.WordWrap
            }
            MultiComboBox {
                Layout.minimumWidth: 100
                model: root.planning.truckStatusesModel
                objectName: "truckStatuses"

                onDisplayTextChanged: root.model.truckStatuses = root.planning.truckStatusesFilter()
            }
            EldLogStatus {
                id: eldLogView
                Layout.fillWidth: true
                eldLog: root.planning.eldLogModel.eldLog
                objectName: "eldLogView"
                visible: root.planning.eldLogModel.eldLog !== null
                visibleButtonView: true
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: datButton
                color: root.planning.postingIdDAT !== "" ? ButtonColors.Green : ButtonColors.None
                icon.name: "export"
                objectName: "datButton"
                text: root.planning.postingIdDAT !== "" ? qsTr("Posted to DAT") : qsTr("Post to DAT")
                visible: root.planning.postToDATEnabled && EditFactory.hasPage("post_truck_dat")

                onClicked: postTruckPopup.open()
            }
            Button {
                icon.name: "location"
                objectName: "truckMapButton"
                text: qsTr("Truck Map")
                toolTipText: qsTr("View Truck Locations based on your ELD integration")
                visible: root.planning.truckMapVisible

                // The factory is the program's; the linter does not know it.
                // qmllint disable
                onClicked: WindowFactory.openPage("TruckMapPage")
                // qmllint enable
            }
            Button {
                id: bSearchNearby
                icon.color: searchNearbyTruckDialog.filterActive ? "#1E97D4" : "white"
                icon.name: "search"
                objectName: "bSearchNearby"
                text: qsTr("Nearby")

                onClicked: searchNearbyTruckDialog.open()
            }
            Label {
                font.pixelSize: 12
                text: qsTr("Week:")
                toolTipText: qsTr("Truck Scheduler History Filter to see previous week's locations")
            }
            ComboBox {
                id: weekBox
                Layout.minimumWidth: 190
                currentIndex: 1
                model: root.planning.weekModel
                objectName: "weekBox"

                onCurrentIndexChanged: {
                    if (root.completed)
                        root.applyWeek();
                }
            }
            Label {
                font.pixelSize: 12
                text: qsTr("Time interval:")
                toolTipText: qsTr("Split day by hours parts")
                visible: root.model.calendarEnabled
            }
            ComboBox {
                id: intervalBox
                Layout.minimumWidth: 100
                currentIndex: 0
                model: root.planning.timeIntervalModel
                objectName: "intervalBox"
                visible: root.model.calendarEnabled

                onCurrentIndexChanged: {
                    if (root.completed)
                        root.applyInterval();
                }
            }
            RowLayout {
                spacing: 5

                Label {
                    color: !typeSwitch.checked ? "#0D98DA" : "lightgray"
                    font.bold: true
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Schedule")

                    MouseArea {
                        anchors.fill: parent

                        onClicked: root.model.calendarEnabled = false
                    }
                }
                T.Switch {
                    id: typeSwitch
                    checked: root.model.calendarEnabled
                    down: root.model.calendarEnabled
                    objectName: "typeSwitch"

                    onToggled: root.model.calendarEnabled = checked
                }
                Label {
                    color: typeSwitch.checked ? "#0D98DA" : "lightgray"
                    font.bold: true
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Timeline")

                    MouseArea {
                        anchors.fill: parent

                        onClicked: root.model.calendarEnabled = true
                    }
                }
            }
            Label {
                Layout.preferredWidth: 40
                font.pixelSize: 12
                text: qsTr("Drivers Group:")
                toolTipText: qsTr("Filter Drivers by a Drivers Group")
                wrapMode: Text.WordWrap
            }
            MultiComboBox {
                Layout.minimumWidth: 180
                model: root.planning.driverGroupsModel
                objectName: "driverGroups"

                Component.onDestruction: root.planning.driverGroupsModel.storeValues("OrderPlanningDriverGroups")
                onCountChanged: {
                    if (count > 0)
                        root.planning.driverGroupsModel.restoreValues("OrderPlanningDriverGroups");
                }
                onDisplayTextChanged: root.model.driverGroups = root.planning.driverGroupsFilter()
            }
        }
    }
    TableViewControl {
        id: trucksTable

        property bool chooseFirstRow: false

        Layout.fillHeight: true
        Layout.fillWidth: true
        columnsFilterEnable: true
        customAnalyticsAction: true
        customFilterLogMessage: qsTr("We couldn't find any result for the query")
        exportFileName: "Planninig Trucks " + Qt.formatDate(new Date(), "yyyy-MM-dd")
        model: root.model
        objectName: "trucksTable"
        pagerEnabled: true
        // A day with two loads shows both, one a line.
        showColumnLines: true

        onCellDoubleClicked: (row, column) => root.cellDoubleClicked(row, column)
        onCurrentRowChanged: root.planning.setTruckSelectedRow(currentRow)
        onError: errorString => root.owner.notifier.showError(errorString)
        onLoadingFinished: {
            if (chooseFirstRow && root.model.rowCount() > 0) {
                selection.select(0, Qt.NoModifier);
                chooseFirstRow = false;
            }
        }

        Connections {
            function onFiltersChanged() {
                trucksTable.chooseFirstRow = true;
            }

            target: root.model
        }
    }
    SearchNearbyTruckDialog {
        id: searchNearbyTruckDialog
        parent: root.owner
        x: Math.round((root.owner.width - width) / 2)
        y: Math.round((root.owner.height - height) / 2)

        onAccepted: root.model.setNearbyFilters(zip, date, Number(radius) || 0)
    }
    T.Popup {
        id: postTruckPopup
        focus: true
        height: 500
        modal: true
        parent: T.Overlay.overlay
        width: 600
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onOpened: {
            const view = postLoader.item;
            if (!view || !view.editModel)
                return;
            const model = view.editModel;
            model.postingIdChanged.connect(() => trucksTable.load());
            model.forceClose.connect(() => postTruckPopup.close());
            model.prepareAndLoad(root.model.truckId(trucksTable.currentRow), root.model.companyId(trucksTable.currentRow), root.planning.postingIdDAT);
        }

        Loader {
            id: postLoader
            active: postTruckPopup.opened || postTruckPopup.visible
            anchors.fill: parent
            objectName: "postLoader"

            // The page reaches the popup by its id.
            // qmllint disable unqualified
            sourceComponent: EditViewPage {
                height: 500
                name: "post_truck_dat"
                refreshEnabled: false
                width: 600

                onClose: postTruckPopup.close()
            }
            // qmllint enable unqualified
        }
    }
}
