import QtQuick
import QtQuick.Controls as T
import ferrow.models
import ferrow.utils

// "Scheduled": the latest scheduled jobs of one type and action dropped
// down under the screen's button row, and "View all" for the full
// scheduled-jobs list filtered the same way. A link of a job opens its
// list or record.
Item {
    id: root

    property int action: ScheduledJobManager.None
    readonly property alias button: button
    // The row the list drops down from: the item's parent, or the row that
    // holds the place the item was made in.
    property Item host: parent
    readonly property alias list: list
    readonly property alias listModel: shortList
    readonly property alias popup: popup
    readonly property TableFilterModel scheduledFilters: TableFilterModel {
        TableFilterColumn {
            name: "type"
            operation: "="
            value: root.type
        }
        TableFilterColumn {
            name: "action"
            operation: "="
            value: root.action
        }
    }
    property int type: ScheduledJobManager.None

    // "/<table>" a list, "/<table>/<id>" a record (every "-" of the name
    // read as "_").
    function openLink(link) {
        const parts = String(link).split("/");
        if (parts.length < 2 || parts[0] !== "" || parts[1] === "")
            return;
        const factory = windows();
        if (parts.length === 2)
            factory.openTable(parts[1]);
        else
            factory.showWindow(factory.editViewWindow(parts[1].replace(/-/g, "_"), parts[2]));
    }
    function viewAll() {
        const factory = windows();
        const window = factory.tableWindow("scheduled_jobs", scheduledFilters);
        if (!window)
            return;
        window.page.showColumnLines = true;
        window.page.rowsHeight = 50;
        window.page.title = d.listTitle;
        window.page.tableModel.itemsTable = d.itemsTable;
        factory.showWindow(window);
    }
    function windows() {
        // qmllint disable unqualified
        return WindowFactory;
        // qmllint enable unqualified
    }

    clip: true
    implicitHeight: 30
    implicitWidth: 110

    // Fixed from the type once the item is complete.
    Component.onCompleted: {
        d.itemsTable = type === ScheduledJobManager.Settlements ? "settlements" : type === ScheduledJobManager.Invoicing ? "orders" : "";
        d.listTitle = type === ScheduledJobManager.Settlements ? qsTr("Scheduled Settlements List") : type === ScheduledJobManager.Invoicing ? qsTr("Scheduled Orders List") : qsTr("Scheduled List");
    }

    QtObject {
        id: d

        property string itemsTable: ""
        property string listTitle: ""
    }
    ScheduledShortListModel {
        id: shortList
        action: root.action
        type: root.type
    }
    Button {
        id: button
        anchors.fill: parent
        highlighted: true
        icon.name: "available"
        objectName: "scheduledButton"
        text: qsTr("Scheduled")

        onClicked: popup.open()
    }
    Popup {
        id: popup

        readonly property Item host: root.host

        bottomPadding: 1
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        height: Math.min(400, list.contentHeight + topPadding + bottomPadding + 50)
        leftPadding: 0
        objectName: "scheduledPopup"
        parent: root.host
        rightPadding: 0
        topPadding: 1
        width: host ? host.width / 2 - 2 : 0
        x: width
        y: host ? host.height : 0

        onAboutToShow: shortList.select()
        onOpened: list.positionViewAtBeginning()

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 50

            Text {
                id: titleText
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                font.bold: true
                font.pixelSize: 16
                text: qsTr("Scheduled List")
            }
            // Shortened rather than drawn over the title in a narrow list.
            Text {
                id: viewAllText
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                color: viewAllArea.pressed ? Qt.darker("gray", 2) : "gray"
                elide: Text.ElideRight
                font.pixelSize: 14
                width: Math.max(0, Math.min(implicitWidth, parent.width - titleText.implicitWidth - 50))
                font.underline: viewAllArea.enabled && viewAllArea.containsMouse
                objectName: "viewAll"
                text: list.count > 0 ? qsTr("View all") : qsTr("You don't have any scheduled jobs")

                textFormat: Text.PlainText
                MouseArea {
                    id: viewAllArea
                    anchors.fill: parent
                    cursorShape: enabled && containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    enabled: list.count > 0
                    hoverEnabled: true

                    onClicked: root.viewAll()
                }
            }
        }
        ListView {
            id: list
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: shortList
            objectName: "scheduledList"

            delegate: ScheduledJobDelegate {
                onLinkActivated: link => root.openLink(link)
            }
        }
    }
}
