import QtQuick
import QtQuick.Controls as T
import ferrow.enums
import ferrow.models

// The header of the Calendar column of the planning trucks table: the day
// names with their dates and, under them, the hour labels of the chosen
// interval, each over the line the cells draw. Sets the column's width for
// the interval and offers the column menu on a right click.
Rectangle {
    id: cell

    // The width chosen for the interval, which the column takes.
    property int chosenWidth: minimumWidth
    required property int column
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    property int dayCount: 0
    readonly property int dayWidth: dayCount > 0 ? Math.floor(sectionsWidth / dayCount) : 0
    property var daysModel: null
    property int hourCount: 0
    readonly property int hourStep: hourCount > 1 ? Math.floor(dayWidth / (hourCount + 1)) : dayWidth
    property var hoursModel: null
    readonly property int minimumWidth: 1000
    // The width the days share: the column, less the free width right of a
    // last column.
    readonly property int sectionsWidth: width - (column === control.headerModel.columnCount() - 1 && !control.stretchLastSection ? Math.max(0, control.width - control.d.headerWidth) : 0)
    // Roboto where "Segoe UI" is not installed.
    readonly property string titleFamily: Array.from(Qt.fontFamilies()).includes("Segoe UI") ? "Segoe UI" : "Roboto"

    // The column's width for an interval of the hours model.
    function widthFor(interval) {
        switch (interval) {
        case PlanningCalendarHoursModel.EightHours:
            return 1600;
        case PlanningCalendarHoursModel.TwoHours:
            return 3648;
        default:
            return minimumWidth;
        }
    }
    function applyInterval() {
        hourCount = hoursModel ? hoursModel.rowCount() : 0;
        chosenWidth = widthFor(hoursModel ? hoursModel.timeInterval() : PlanningCalendarHoursModel.TwentyFourHours);
        control.d.resizeColumn(column, chosenWidth);
    }
    function countDays() {
        dayCount = daysModel ? daysModel.rowCount() : 0;
    }

    color: "#374486"
    implicitHeight: control.header.implicitHeight
    implicitWidth: chosenWidth
    objectName: "calendarHeader"

    Component.onCompleted: {
        countDays();
        applyInterval();
    }

    Connections {
        function onModelReset() {
            cell.applyInterval();
        }

        target: cell.hoursModel
    }
    Connections {
        function onModelReset() {
            cell.countDays();
        }
        function onRowsInserted() {
            cell.countDays();
        }
        function onRowsRemoved() {
            cell.countDays();
        }

        target: cell.daysModel
    }
    ListView {
        height: parent.height
        interactive: false
        model: cell.daysModel
        objectName: "days"
        orientation: ListView.Horizontal
        width: cell.sectionsWidth

        // The sections reach the cell by its id.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: section

            required property string day

            color: cell.color
            height: cell.height
            width: cell.dayWidth

            Column {
                anchors.fill: parent

                Text {
                    bottomPadding: 5
                    color: "#FEFEFE"
                    elide: Text.ElideRight
                    font.bold: true
                    font.family: cell.titleFamily
                    font.pixelSize: 14
                    height: cell.hourCount > 0 ? parent.height - hours.height - 5 : parent.height
                    leftPadding: 10
                    objectName: "dayLabel"
                    renderType: Text.NativeRendering
                    text: section.day
                    textFormat: Text.PlainText
                    topPadding: 5
                    verticalAlignment: Text.AlignVCenter
                    width: section.width - 1
                }
                ListView {
                    id: hours
                    height: cell.hourCount > 0 ? 20 : 0
                    interactive: false
                    model: cell.hoursModel
                    objectName: "hours"
                    orientation: ListView.Horizontal
                    visible: cell.hourCount > 0
                    width: cell.hourStep * cell.hourCount
                    x: cell.hourCount > 1 ? Math.floor(cell.hourStep / 2) : 0

                    delegate: Text {
                        required property string hour

                        color: "#FEFEFE"
                        elide: Text.ElideRight
                        font.bold: true
                        font.family: cell.titleFamily
                        font.pixelSize: 10
                        height: 20
                        horizontalAlignment: Text.AlignHCenter
                        objectName: "hourLabel"
                        renderType: Text.NativeRendering
                        text: hour
                        verticalAlignment: Text.AlignVCenter
                        width: cell.hourStep
                    }
                }
            }
            Rectangle {
                color: "#EFEFEF"
                height: parent.height
                width: 1
                x: section.width - 1
            }
        }
        // qmllint enable unqualified
    }
    // Right clicks only: the column is neither sorted nor filtered here.
    MouseArea {
        acceptedButtons: Qt.RightButton
        anchors.fill: parent

        onClicked: {
            const control = cell.control;
            if (!control.columnsEnabled)
                return;
            control.d.initColumnState(cell.column);
            menuLoader.active = true;
            if (menuLoader.item)
                menuLoader.item.popup();
        }
    }
    Loader {
        id: menuLoader
        active: false

        // The items reach the cell by its id.
        // qmllint disable unqualified
        sourceComponent: T.Menu {
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Visible Columns")
                visible: cell.control.columnsEnabled

                onTriggered: cell.control.openColumnsDialog()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Hide Column")
                visible: cell.control.columnsEnabled && cell.control.d.hideColumnEnabled

                onTriggered: cell.control.d.hideCurrentColumn()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Clear All Filters")
                visible: cell.control.columnsFilterEnable && cell.control.d.isAnyHeaderFilters

                onTriggered: cell.control.d.clearHeaderFilters()
            }
        }
        // qmllint enable unqualified
    }
}
