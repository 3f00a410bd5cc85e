import QtQuick
import ferrow.models

// One body cell of a TableViewControl: the formatted value on one line (or
// on several with the control's showColumnLines), the background of
// selection, cell colour, row colour or alternate rows, the row check box of
// checkable tables, the tool tip and the mouse handling of the grid. Cells
// are pooled and reused by the view: everything that belongs to a row is
// read again on reuse. A table shows hundreds of cells, so a cell holds as
// few objects as it can: one mouse area, no connections of its own (the
// control tells it when the model's colours or checks change, and keeps the
// current row in view), no anchors (its parts are placed by their
// geometry), no helper object beside its properties, and the timer of a
// reused cell, the row check box, the lines of a cell that shows more than
// one, the last column's filler and the tool tip's host only once needed
// (from components the control shares, so that a cell holds no loader or
// component of its own).
Item {
    id: cell

    readonly property color alternateColor: row % 2 ? (control.enabled ? "#e7f5fb" : "#f6f6f6") : (control.enabled ? "#ffffff" : "#f0f0f0")
    readonly property color backgroundColor: selected ? "#0D98DA" : (cellColor !== "" ? cellColor : rowBackground)
    property string cellColor: ""
    // The row check box, while the cell shows one (hasCheckBox).
    property Item checkBox: null
    property bool checked: false
    required property int column
    required property int columnType
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    required property var displayValue
    // Some line is elided at its right end.
    property bool elided: false
    // The row background over the free width right of the last column,
    // while the cell is of the last column.
    property Item filler: null
    readonly property int fillerWidth: filler ? filler.width : 0
    readonly property bool hasCheckBox: column === 0 && !!control.model && control.model.checkable === true
    readonly property alias hover: hover
    readonly property bool isLast: column === control.headerModel.columnCount() - 1
    readonly property bool isUrl: columnType === SqlTableColumn.Url
    // The lines of a cell that shows more than one, while it does.
    property Item lineColumn: null
    // The text split into the lines shown.
    readonly property var lines: {
        const text = shownText;
        if (control.showColumnLines)
            return text.split(/\r\n|\r|\n/);
        return [text.replace(/\r\n|\r|\n/g, " ")];
    }
    // Lines that do not fit the row's height are cut.
    readonly property bool linesCut: multiline && lines.length * single.implicitHeight > height
    // The count of the control's changes to colours and checks; each one
    // reads them again.
    readonly property int modelRevision: control.d.cellRevision
    readonly property bool multiline: lines.length > 1
    // A reused centred cell shows no text for a moment, so that its text
    // is laid out anew.
    property bool relayout: false
    // Ends `relayout` of a reused cell; made on the first reuse that needs it.
    property Timer relayoutTimer: null
    required property int row
    readonly property color rowBackground: selected ? "#0D98DA" : (rowColor !== "" ? rowColor : alternateColor)
    property string rowColor: ""
    readonly property bool selected: control.selection.selectedRows.indexOf(row) >= 0
    readonly property string shownText: relayout ? "" : textOf(displayValue)
    // The one line of the text, for the lines of a cell that shows several.
    readonly property alias single: single
    required property int textAlignmentValue
    // The tool tip's host, made when the pointer first wants a tip.
    property QtObject tipHost: null
    property bool tipWanted: false
    readonly property string tipText: control.toolTipText !== "" ? control.toolTipText : (toolTipValue === undefined || toolTipValue === null ? "" : String(toolTipValue))
    required property var toolTipValue
    readonly property bool truncated: elided || linesCut

    // The blank pass of a reused cell is over: the text shows again.
    function endRelayout() {
        relayout = false;
    }
    // Scrolls the view so that the cell's row shows whole (the control calls
    // it on its first column's cell when the current row changes).
    function keepInView() {
        const view = control.contentTable;
        const bottom = y + height;
        if (bottom >= view.contentY + view.height)
            view.contentY = bottom - view.height + 5;
        else if (y <= view.contentY)
            view.contentY = Math.max(0, y - 5);
    }

    // The row check box, the lines and the filler, each made when the cell
    // first shows it and let go when it no longer does (a reused cell may
    // show another column or row).
    function makeParts() {
        const d = control.d;
        filler = d.keptPart(filler, isLast, d.cellFillerComponent, cell, cell) as Item;
        checkBox = d.keptPart(checkBox, hasCheckBox, d.cellCheckBoxComponent, cell, cell) as Item;
        lineColumn = d.keptPart(lineColumn, multiline, d.cellLinesComponent, cell, cell) as Item;
    }
    // Colours and check state of the row the cell now shows.
    function refresh() {
        const model = control.model;
        if (!model) {
            cellColor = "";
            rowColor = "";
            checked = false;
            return;
        }
        cellColor = model.columnColor(row, column) || "";
        rowColor = model.rowColor(row) || "";
        checked = hasCheckBox ? model.isChecked(row) : false;
    }
    function textOf(value) {
        if (value === undefined || value === null || value === "" || value === 0 || value === false)
            return "";
        return String(value);
    }
    // A click on the row check box; with Shift, the rows from the last
    // checked one take the new state in one call.
    function toggleCheck(modifiers) {
        const value = !checked;
        const range = control.selection.getCheckedRange(row, modifiers);
        checked = value;
        if (range.length > 1)
            control.model.setCheckedRange(range, value);
        else
            control.model.setChecked(row, value);
    }

    // The view sizes its cells by its width and height providers; the
    // width is not asked of the cell.
    implicitHeight: control.rowsHeight

    Component.onCompleted: {
        refresh();
        if (hasCheckBox || multiline || isLast)
            makeParts();
    }
    // A cell pooled during its blank pass, or reused for a column that is
    // not centred, shows its text at once: only the timer of this reuse
    // may end the pass, and a stopped one never does.
    TableView.onPooled: {
        if (relayoutTimer)
            relayoutTimer.stop();
        relayout = false;
    }
    TableView.onReused: {
        tipWanted = false;
        elided = false;
        relayout = false;
        refresh();
        if (textAlignmentValue === 132) {
            relayout = true;
            if (!relayoutTimer)
                relayoutTimer = control.d.cellRelayoutTimer.createObject(cell, {
                        "cell": cell
                    }) as Timer;
            relayoutTimer.restart();
        }
    }
    onHasCheckBoxChanged: makeParts()
    onIsLastChanged: makeParts()
    onModelRevisionChanged: refresh()
    onMultilineChanged: makeParts()

    Rectangle {
        color: cell.backgroundColor
        height: cell.height
        width: cell.width - cell.fillerWidth
    }
    Text {
        id: single
        color: cell.isUrl ? "#035EFC" : "black"
        elide: Text.ElideRight
        font.pixelSize: 11
        font.underline: cell.isUrl && hover.containsMouse
        horizontalAlignment: cell.textAlignmentValue & Qt.AlignHCenter ? Text.AlignHCenter : (cell.textAlignmentValue & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft)
        renderType: Text.NativeRendering
        height: cell.height - 10
        text: cell.multiline ? "" : cell.lines[0]
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        visible: !cell.multiline
        width: separator.x - (cell.textAlignmentValue === 2 ? 12 : 0) - x
        x: (cell.checkBox ? cell.checkBox.x + cell.checkBox.width : 0) + (cell.textAlignmentValue === 2 ? 0 : 12)
        y: 5

        onTruncatedChanged: cell.elided = truncated
    }
    Rectangle {
        id: separator
        color: "#EFEFEF"
        height: cell.height
        width: 1
        x: cell.width - cell.fillerWidth - 1
    }
    // Hover, presses, clicks and double clicks of the grid.
    MouseArea {
        id: hover
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: cell.isUrl ? Qt.PointingHandCursor : Qt.ArrowCursor
        height: cell.height
        hoverEnabled: true
        width: cell.width

        onClicked: mouse => {
            const control = cell.control;
            if (mouse.button !== Qt.RightButton) {
                control.clicked(cell.row);
                return;
            }
            control.selection.reset();
            control.currentColumn = cell.column;
            control.selection.select(cell.row, Qt.NoModifier);
            control.d.initColumnState(cell.column);
            const menu = control.makeContextMenu();
            control.contextInput.text = cell.textOf(cell.displayValue);
            menu.checkFeature = cell.hasCheckBox;
            // At the click, in the control's own coordinates (the menu's
            // parent), wherever the system places its pointer.
            const at = cell.mapToItem(control, mouse.x, mouse.y);
            menu.popup(at.x, at.y);
            control.clicked(cell.row);
            control.contentTable.forceActiveFocus();
        }
        onContainsMouseChanged: {
            if (containsMouse) {
                cell.control.entered(cell.row);
                cell.control.toolTipTimer.stop();
                if (cell.truncated || cell.tipText !== "") {
                    if (!cell.tipHost)
                        cell.tipHost = cell.control.d.cellToolTipComponent.createObject(cell, {
                                "cell": cell
                            });
                    cell.tipWanted = true;
                    cell.control.toolTipTimer.restart();
                }
            } else {
                cell.tipWanted = false;
            }
        }
        // A double click of the right button is two right clicks.
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                cell.control.doubleClicked(cell.row);
            else
                mouse.accepted = false;
        }
        onPressed: mouse => {
            const control = cell.control;
            if (mouse.button === Qt.LeftButton) {
                control.currentColumn = cell.column;
                control.selection.select(cell.row, mouse.modifiers);
                control.contentTable.forceActiveFocus();
                control.pressed(cell.row);
                control.d.openUrlCell(cell.row);
                return;
            }
            control.pressed(cell.row);
        }
    }
}
