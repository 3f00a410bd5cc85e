import QtQuick
import QtQuick.Controls as T
import ferrow.components

// One column header of a TableViewControl: the title lines (with the
// totals and averages the table adds), the sort arrow, the column filter
// funnel, the separator with its resize handle, the header menu (made on
// the first right click) and the tool tip. Every action is carried out by
// the control. The sort arrow is made for the sorted column only and the
// funnel when it is first to show; the cell keeps its state in its own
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
    // The header menu, once first asked for.
    property T.Menu menu: null
    readonly property int minimumWidth: 31
    property int pressX: 0
    required property bool searchable
    property bool tipWanted: false
    required property string title
    // The title lines, the first and any below it.
    readonly property var titleLines: headerText.split(/\r|\n/)
    required property string toolTip
    property bool truncated: false

    color: "#374486"
    implicitHeight: control.header.height
    implicitWidth: isLast ? Math.max(columnWidth, control.contentTable.width - control.d.headerWidth + columnWidth) : columnWidth

    onFilterSetChanged: {
        if (filterSet)
            funnelMade = true;
    }
    Item {
        id: titleArea
        height: cell.height - 10
        width: separator.x - (funnel.item && (funnel.item as Image).visible ? 20 : 0) - x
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
        // The lines below it (the totals and averages a table adds), made
        // for a header that has them.
        Loader {
            active: cell.titleLines.length > 1

            // The lines reach the cell by its id.
            // qmllint disable unqualified
            sourceComponent: Repeater {
                model: cell.titleLines.slice(1)

                Text {
                    required property int index
                    required property string modelData

                    color: "#FEFEFE"
                    elide: Text.ElideRight
                    font.bold: true
                    font.family: "Roboto"
                    font.pixelSize: 12
                    height: titleArea.height / cell.titleLines.length
                    renderType: Text.NativeRendering
                    text: modelData
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    width: titleArea.width
                    y: (index + 1) * height

                    onTruncatedChanged: cell.truncated = truncated
                }
            }
            // qmllint enable unqualified
        }
    }
    // The sort arrow, of the sorted column only.
    Loader {
        active: cell.control.sortIndicatorVisible && cell.control.sortIndicatorColumn === cell.column
        height: 20
        width: 20
        x: titleArea.x + Math.round(titleArea.width / 2) - 10
        y: -5

        // The arrow reaches the cell by its id.
        // qmllint disable unqualified
        sourceComponent: Image {
            rotation: cell.control.sortIndicatorOrder === Qt.AscendingOrder ? 180 : 0
            source: "qrc:/images/arrow_hover.png"

            Behavior on rotation  {
                NumberAnimation {
                }
            }
        }
        // qmllint enable unqualified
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
                    cell.tipWanted = true;
                    cell.control.toolTipTimer.restart();
                }
            } else {
                cell.tipWanted = false;
            }
        }
    }
    // The column filter's funnel, made when it is first to show.
    Loader {
        id: funnel
        active: cell.funnelMade
        height: 20
        width: 20
        x: separator.x - 3 - width
        y: Math.round(cell.height / 2) - 10

        // The funnel reaches the cell and its mouse area by their ids.
        // qmllint disable unqualified
        sourceComponent: Image {
            source: cell.filterSet ? "qrc:/images/filter-blue.png" : "qrc:/images/filter-white.png"
            visible: cell.control.columnsFilterEnable && cell.searchable && (sortArea.containsMouse || funnelArea.containsMouse || cell.filterSet)

            MouseArea {
                id: funnelArea
                anchors.fill: parent
                hoverEnabled: true

                onClicked: cell.control.d.openColumnFilterDialog(cell.column)
            }
        }
        // qmllint enable unqualified
    }
    Rectangle {
        id: separator
        color: "#EFEFEF"
        height: parent.height
        width: 1
        x: cell.width - cell.fillerWidth - 1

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
    ToolTipHost {
        control: cell
        shown: cell.tipWanted && !cell.control.toolTipTimer.running && (cell.truncated || cell.toolTip !== "")
        text: cell.toolTip !== "" ? cell.toolTip : cell.headerText
    }
}
