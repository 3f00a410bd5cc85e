import QtQuick
import QtQuick.Controls as T

// One column header of a TableViewControl: the title lines (with the
// totals and averages the table adds), the sort arrow, the column filter
// funnel, the separator with its resize handle, the header menu (made on
// the first right click) and the tool tip. Every action is carried out by
// the control. The sort arrow is made for the sorted column only, the
// funnel when it is first to show and the lines below the first for a
// header that has them, from components the control shares (a cell holds
// no loader or component of its own), and the tool tip's host when the
// pointer first wants a tip; the cell keeps its state in its own
// properties and reads its text again on each header revision of the
// control (a load), with no helper object, connection or anchors of its own.
Rectangle {
    id: cell

    required property int column
    required property int columnWidth
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control

    // The free width right of the last column (header background only).
    readonly property int fillerWidth: isLast && !control.stretchLastSection ? Math.max(0, control.contentTable.width - control.d.headerWidth) : 0
    // Whether the column's filter dialog holds a filter.
    readonly property bool filterSet: {
        const dialog = control.d.columnDialogMap[column];
        return !!dialog && dialog.filter !== "";
    }
    // The column filter's funnel, once it was to show (then kept).
    property Item funnel: null
    // The funnel was to show once: it is made then and kept.
    property bool funnelMade: false
    // The title lines from the model's header (with its totals), else the
    // column's title; read again on each header revision of the control.
    readonly property string headerText: {
        control.d.headerRevision;
        const fallback = title || "";
        const model = control.model;
        const text = model ? model.headerData(column, Qt.Horizontal, Qt.DisplayRole) : fallback;
        return text === undefined || text === null ? fallback : String(text);
    }
    readonly property bool isLast: column === control.headerModel.columnCount() - 1
    // The title lines below the first, while the header has them.
    property Item lowerLines: null
    // The header menu, once first asked for.
    property T.Menu menu: null
    readonly property int minimumWidth: 31
    readonly property bool multiline: titleLines.length > 1
    property int pressX: 0
    required property bool searchable
    readonly property alias separator: separator
    // The sort arrow, while the column is the sorted one.
    property Item sortArrow: null
    readonly property alias sortArea: sortArea
    readonly property bool sorted: control.sortIndicatorVisible && control.sortIndicatorColumn === column
    // The tool tip's host, made when the pointer first wants a tip.
    property QtObject tipHost: null
    property bool tipWanted: false
    required property string title
    readonly property alias titleArea: titleArea
    // The title lines, the first and any below it.
    readonly property var titleLines: headerText.split(/\r|\n/)
    required property string toolTip
    property bool truncated: false

    // The sort arrow and the lines below the first, each made when the
    // cell first shows it and let go when it no longer does; the funnel,
    // made once.
    function makeParts() {
        const d = control.d;
        sortArrow = d.keptPart(sortArrow, sorted, d.headerSortArrowComponent, cell, cell) as Item;
        lowerLines = d.keptPart(lowerLines, multiline, d.headerLinesComponent, titleArea, cell) as Item;
        funnel = d.keptPart(funnel, funnelMade, d.headerFunnelComponent, cell, cell) as Item;
    }

    color: "#374486"
    implicitHeight: control.header.height
    implicitWidth: isLast ? Math.max(columnWidth, control.contentTable.width - control.d.headerWidth + columnWidth) : columnWidth

    Component.onCompleted: {
        if (sorted || multiline || funnelMade)
            makeParts();
    }
    onFilterSetChanged: {
        if (filterSet)
            funnelMade = true;
    }
    onFunnelMadeChanged: makeParts()
    onMultilineChanged: makeParts()
    onSortedChanged: makeParts()

    Item {
        id: titleArea
        height: cell.height - 10
        width: separator.x - (cell.funnel && cell.funnel.visible ? 20 : 0) - x
        x: 10
        y: 5

        // The first line, which most headers have alone: a plain item, no
        // repeater and delegate model of its own for each header cell.
        Text {
            color: "#FEFEFE"
            elide: Text.ElideRight
            font.bold: true
            font.family: "Roboto"
            font.pixelSize: 14
            height: titleArea.height / cell.titleLines.length
            renderType: Text.NativeRendering
            text: cell.titleLines[0]
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            width: titleArea.width

            onTruncatedChanged: cell.truncated = truncated
        }
    }
    MouseArea {
        id: sortArea
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        height: cell.height
        hoverEnabled: true
        width: cell.width

        onClicked: mouse => {
            const control = cell.control;
            if (mouse.button === Qt.RightButton && control.columnsEnabled) {
                control.d.initColumnState(cell.column);
                if (!cell.menu)
                    cell.menu = control.d.headerMenuComponent.createObject(cell, {
                            "cell": cell
                        }) as T.Menu;
                cell.menu.popup();
                return;
            }
            if (control.sortIndicatorColumn === cell.column)
                control.sortIndicatorOrder = control.sortIndicatorOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder;
            else
                control.sortIndicatorColumn = cell.column;
        }
        onContainsMouseChanged: {
            if (containsMouse) {
                if (cell.control.columnsFilterEnable && cell.searchable)
                    cell.funnelMade = true;
                cell.control.toolTipTimer.stop();
                if (cell.truncated || cell.toolTip !== "") {
                    if (!cell.tipHost)
                        cell.tipHost = cell.control.d.headerToolTipComponent.createObject(cell, {
                                "cell": cell
                            });
                    cell.tipWanted = true;
                    cell.control.toolTipTimer.restart();
                }
            } else {
                cell.tipWanted = false;
            }
        }
    }
    // Over the parts the cell makes later (the funnel ends under the resize handle).
    Rectangle {
        id: separator
        color: "#EFEFEF"
        height: parent.height
        width: 1
        x: cell.width - cell.fillerWidth - 1
        z: 1

        MouseArea {
            id: resizeHandle
            cursorShape: enabled ? Qt.SplitHCursor : Qt.ArrowCursor
            enabled: !(cell.control.stretchLastSection && cell.isLast)
            height: parent.height
            preventStealing: true
            width: 16
            // Centred on the separator's right edge.
            x: parent.width - width / 2

            onPositionChanged: mouse => {
                if (!pressed)
                    return;
                const width = cell.columnWidth + (mouse.x - cell.pressX);
                cell.control.d.resizeColumn(cell.column, Math.max(width, cell.minimumWidth));
            }
            onPressed: mouse => cell.pressX = mouse.x
        }
    }
}
