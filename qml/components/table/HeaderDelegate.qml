import QtQuick
import QtQuick.Controls as T
import ferrow.components

// One column header of a TableViewControl: the title lines (with the
// totals and averages the table adds), the sort arrow, the column filter
// funnel, the separator with its resize handle, the header menu (made on
// the first right click) and the tool tip. Every action is carried out by
// the control.
Rectangle {
    id: cell

    required property int column
    required property int columnWidth
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control

    // The free width right of the last column (header background only).
    readonly property int fillerWidth: isLast && !control.stretchLastSection ? Math.max(0, control.contentTable.width - control.d.headerWidth) : 0
    readonly property bool filterSet: priv.filterSet
    readonly property string headerText: priv.headerText
    readonly property bool isLast: column === control.headerModel.columnCount() - 1
    readonly property int minimumWidth: 31
    required property bool searchable
    required property string title
    required property string toolTip
    readonly property bool truncated: priv.truncated

    color: "#374486"
    implicitHeight: control.header.height
    implicitWidth: isLast ? Math.max(columnWidth, control.contentTable.width - control.d.headerWidth + columnWidth) : columnWidth

    Component.onCompleted: {
        priv.readHeaderText();
        priv.updateFilterSet();
    }
    onTitleChanged: priv.readHeaderText()

    QtObject {
        id: priv

        property bool filterSet: false
        property string headerText: ""
        // The header menu, once first asked for.
        property T.Menu menu: null
        property int pressX: 0
        property bool tipWanted: false
        property bool truncated: false

        function readHeaderText() {
            const model = cell.control.model;
            const text = model ? model.headerData(cell.column, Qt.Horizontal, Qt.DisplayRole) : cell.title;
            headerText = text === undefined || text === null ? (cell.title || "") : String(text);
        }
        function updateFilterSet() {
            const dialog = cell.control.d.columnDialogMap[cell.column];
            filterSet = !!dialog && dialog.filter !== "";
        }
    }
    Connections {
        function onHeaderFilterChanged() {
            priv.updateFilterSet();
        }
        function onLoadingFinished() {
            priv.readHeaderText();
        }

        target: cell.control
    }
    Item {
        id: titleArea
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: separator.left
        anchors.rightMargin: funnel.visible ? 20 : 0
        anchors.top: parent.top
        anchors.topMargin: 5

        // The lines reach the cell by its id.
        // qmllint disable unqualified
        Repeater {
            id: lines
            model: cell.headerText.split(/\r|\n/)

            Text {
                required property int index
                required property string modelData

                color: "#FEFEFE"
                elide: Text.ElideRight
                font.bold: true
                font.family: "Roboto"
                font.pixelSize: index === 0 ? 14 : 12
                height: titleArea.height / lines.count
                renderType: Text.NativeRendering
                text: modelData
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                width: titleArea.width
                y: index * height

                onTruncatedChanged: priv.truncated = truncated
            }
        }
        // qmllint enable unqualified
    }
    Image {
        id: arrow
        height: 20
        rotation: cell.control.sortIndicatorOrder === Qt.AscendingOrder ? 180 : 0
        source: "qrc:/images/arrow_hover.png"
        visible: cell.control.sortIndicatorVisible && cell.control.sortIndicatorColumn === cell.column
        width: 20
        x: titleArea.x + Math.round(titleArea.width / 2) - 10
        y: -5

        Behavior on rotation  {
            NumberAnimation {
            }
        }
    }
    MouseArea {
        id: sortArea
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        anchors.fill: parent
        hoverEnabled: true

        onClicked: mouse => {
            const control = cell.control;
            if (mouse.button === Qt.RightButton && control.columnsEnabled) {
                control.columnsDialog.initColumnState(cell.column);
                if (!priv.menu)
                    priv.menu = headerMenuComponent.createObject(cell) as T.Menu;
                priv.menu.popup();
                return;
            }
            if (control.sortIndicatorColumn === cell.column)
                control.sortIndicatorOrder = control.sortIndicatorOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder;
            else
                control.sortIndicatorColumn = cell.column;
        }
        onContainsMouseChanged: {
            if (containsMouse) {
                cell.control.toolTipTimer.stop();
                if (priv.truncated || cell.toolTip !== "") {
                    priv.tipWanted = true;
                    cell.control.toolTipTimer.restart();
                }
            } else {
                priv.tipWanted = false;
            }
        }
    }
    Image {
        id: funnel
        anchors.right: separator.left
        anchors.rightMargin: 3
        height: 20
        source: cell.filterSet ? "qrc:/images/filter-blue.png" : "qrc:/images/filter-white.png"
        visible: cell.control.columnsFilterEnable && cell.searchable && (sortArea.containsMouse || funnelArea.containsMouse || cell.filterSet)
        width: 20
        y: Math.round(cell.height / 2) - 10

        MouseArea {
            id: funnelArea
            anchors.fill: parent
            hoverEnabled: true

            onClicked: cell.control.d.openColumnFilterDialog(cell.column)
        }
    }
    Rectangle {
        id: separator
        color: "#EFEFEF"
        height: parent.height
        width: 1
        x: cell.width - cell.fillerWidth - 1

        MouseArea {
            id: resizeHandle
            anchors.horizontalCenter: parent.right
            cursorShape: enabled ? Qt.SplitHCursor : Qt.ArrowCursor
            enabled: !(cell.control.stretchLastSection && cell.isLast)
            height: parent.height
            preventStealing: true
            width: 16

            onPositionChanged: mouse => {
                if (!pressed)
                    return;
                const width = cell.columnWidth + (mouse.x - priv.pressX);
                cell.control.d.resizeColumn(cell.column, Math.max(width, cell.minimumWidth));
            }
            onPressed: mouse => priv.pressX = mouse.x
        }
    }
    ToolTipHost {
        control: cell
        shown: priv.tipWanted && !cell.control.toolTipTimer.running && (priv.truncated || cell.toolTip !== "")
        text: cell.toolTip !== "" ? cell.toolTip : cell.headerText
    }
    // The menu reaches the cell by its id.
    // qmllint disable unqualified
    Component {
        id: headerMenuComponent
        T.Menu {
            objectName: "headerMenu"

            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Visible Columns")
                visible: cell.control.columnsEnabled

                onTriggered: cell.control.columnsDialog.open()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Hide Column")
                visible: cell.control.columnsEnabled && cell.control.columnsDialog.hideColumnEnabled

                onTriggered: cell.control.columnsDialog.hideCurrentColumn()
            }
            T.MenuItem {
                height: visible ? implicitHeight : 0
                text: qsTr("Clear All Filters")
                visible: cell.control.columnsFilterEnable && cell.control.d.isAnyHeaderFilters

                onTriggered: cell.control.d.clearHeaderFilters()
            }
        }
    }
    // qmllint enable unqualified
}
