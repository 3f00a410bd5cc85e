import QtQuick
import QtQuick.Controls as T
import ferrow.components

// One truck's week in the Calendar column of the planning trucks table: the
// day sections with the hour lines of the chosen interval, the marker of the
// current time and one bar per calendar item, with its delay and overlap
// segments, title and tool tip. Presses select the row; a double-click on a
// bar opens the record behind it.
Item {
    id: cell

    readonly property color alternateColor: row % 2 ? (control.enabled ? "#e7f5fb" : "#f6f6f6") : (control.enabled ? "#ffffff" : "#f0f0f0")
    readonly property color backgroundColor: selected ? "#0D98DA" : alternateColor
    required property int column
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    // Width of a day section, whole pixels.
    readonly property int dayWidth: dayCount > 0 ? Math.floor(sectionsWidth / dayCount) : 0
    property int dayCount: 0
    // The exact width of a day, for lengths.
    readonly property real exactDayWidth: dayCount > 0 ? sectionsWidth / dayCount : 0
    readonly property color fillerColor: selected ? "#0D98DA" : (rowColor !== "" ? rowColor : alternateColor)
    readonly property int fillerWidth: isLast && !control.stretchLastSection ? Math.max(0, control.width - control.d.headerWidth) : 0
    property int hourCount: 0
    // Step between hour lines inside a day, and the margin before the first.
    readonly property int hourStep: hourCount > 1 ? Math.floor(dayWidth / (hourCount + 1)) : (hourCount === 1 ? dayWidth : 0)
    property var daysModel: null
    property var hoursModel: null
    readonly property bool isLast: column === control.headerModel.columnCount() - 1
    property var itemsModel: null
    required property int row
    property string rowColor: ""
    // The width the days share: the column, less the filler of a last column.
    readonly property int sectionsWidth: width - fillerWidth
    readonly property bool selected: control.selection.selectedRows.indexOf(row) >= 0
    // Roboto where "Segoe UI" is not installed.
    readonly property string titleFamily: Array.from(Qt.fontFamilies()).includes("Segoe UI") ? "Segoe UI" : "Roboto"

    function countRows() {
        dayCount = daysModel ? daysModel.rowCount() : 0;
        hourCount = hoursModel ? hoursModel.rowCount() : 0;
    }
    function refresh() {
        const model = control.model;
        rowColor = model && model.rowColor ? (model.rowColor(row) || "") : "";
    }

    implicitHeight: control.rowsHeight
    implicitWidth: control.d.columnWidthProvider(column)
    objectName: "calendarCell"

    Component.onCompleted: {
        countRows();
        refresh();
    }
    TableView.onReused: refresh()
    onDaysModelChanged: countRows()
    onHoursModelChanged: countRows()

    Connections {
        function onModelReset() {
            cell.countRows();
        }
        function onRowsInserted() {
            cell.countRows();
        }
        function onRowsRemoved() {
            cell.countRows();
        }

        target: cell.daysModel
    }
    Connections {
        function onModelReset() {
            cell.countRows();
        }
        function onRowsInserted() {
            cell.countRows();
        }
        function onRowsRemoved() {
            cell.countRows();
        }

        target: cell.hoursModel
    }

    Connections {
        function onRowColorsChanged() {
            cell.refresh();
        }

        ignoreUnknownSignals: true
        target: cell.control.model
    }
    Connections {
        // Keeps the current row in view when the keys move it.
        function onCurrentRowChanged() {
            if (cell.column !== 0 || cell.control.currentRow !== cell.row)
                return;
            const view = cell.control.contentTable;
            const bottom = cell.y + cell.height;
            if (bottom >= view.contentY + view.height)
                view.contentY = bottom - view.height + 5;
            else if (cell.y <= view.contentY)
                view.contentY = cell.y - 5;
        }

        target: cell.control
    }
    Rectangle {
        anchors.fill: parent
        color: cell.backgroundColor
    }
    Rectangle {
        id: filler
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.top: parent.top
        color: cell.fillerColor
        visible: width > 0
        width: cell.fillerWidth
    }
    ListView {
        id: days
        height: cell.height
        interactive: false
        model: cell.daysModel
        objectName: "days"
        orientation: ListView.Horizontal
        width: cell.sectionsWidth

        // The sections reach the cell by its id.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: section

            required property int index
            required property bool isCurrentDate

            color: cell.backgroundColor
            height: cell.height
            width: cell.dayWidth

            ListView {
                height: cell.height
                interactive: false
                model: cell.hourCount
                objectName: "hours"
                orientation: ListView.Horizontal
                width: cell.hourStep * cell.hourCount
                x: cell.hourCount > 1 ? Math.floor(cell.hourStep / 2) : 0

                delegate: Item {
                    height: cell.height
                    width: cell.hourStep

                    Rectangle {
                        color: "#EFEFEF"
                        height: parent.height
                        width: 1
                        x: Math.floor(parent.width / 2)
                    }
                }
            }
            Rectangle {
                color: "#EFEFEF"
                height: parent.height
                width: 1
                x: section.width - 1
            }
            Rectangle {
                color: "#9ad3ff"
                height: parent.height
                objectName: "timeMarker"
                visible: section.isCurrentDate
                width: 4
                x: Math.round((cell.daysModel ? cell.daysModel.partOfDay : 0) * cell.dayWidth)
            }
        }
        // qmllint enable unqualified
    }
    Repeater {
        id: bars
        model: cell.itemsModel

        // The bars reach the cell by its id.
        // qmllint disable unqualified
        delegate: PlanningCalendarBar {
            dayWidth: cell.dayWidth
            exactDayWidth: cell.exactDayWidth
            fontFamily: cell.titleFamily
            height: cell.height
            z: hovered ? bars.count + 1 : index
        }
        // qmllint enable unqualified
    }
    // Presses select the row and go on to the bar beneath.
    MouseArea {
        acceptedButtons: Qt.LeftButton
        anchors.fill: parent
        cursorShape: Qt.ArrowCursor
        z: bars.count + 2

        onPressed: mouse => {
            const control = cell.control;
            control.currentColumn = cell.column;
            control.selection.select(cell.row, mouse.modifiers);
            mouse.accepted = false;
            control.contentTable.forceActiveFocus();
            control.pressed(cell.row);
        }
    }
}
