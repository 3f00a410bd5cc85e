import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A list of figures: each line's title on the left, its value on the right,
// rows in alternating shades, the line's tool tip beside it on hover when it
// has one.
WidgetItem {
    id: root
    // One hover handler for all the lines, not one each: it finds the line
    // under the cursor.
    HoverHandler {
        id: hover

        function lineAt(position) {
            return hovered ? lines.itemAt(position.x + lines.contentX, position.y + lines.contentY) : null;
        }

        onHoveredChanged: lines.hoveredLine = lineAt(point.position)
        onPointChanged: lines.hoveredLine = lineAt(point.position)
    }
    // The fonts and colour of a label, for the lines' titles and values:
    // plain texts in the labels' look, without a control's palette and
    // insets each. The style's label background is an empty picture: the
    // probes make none.
    Label {
        id: probe
        background: null
        visible: false
    }
    Label {
        id: boldProbe
        background: null
        font.bold: true
        visible: false
    }
    ListView {
        id: lines

        // The line under the cursor.
        property Item hoveredLine: null

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Lines beyond the box stay hidden: the list does not scroll.
        interactive: false
        model: root.widgetModel
        objectName: "lines"

        delegate: Rectangle {
            id: line

            required property int index
            required property string title
            required property string toolTip
            required property string value
            // The cursor is over the line.
            // qmllint disable unqualified
            readonly property bool hovered: lines.hoveredLine === line
            // qmllint enable unqualified
            // The line's tool tip was made (when it first showed).
            property bool toolTipMade: false

            color: index % 2 === 0 ? "#e7f5fb" : "#ffffff"
            height: 30
            width: ListView.view.width

            onHoveredChanged: {
                if (hovered && line.toolTip !== "" && !line.toolTipMade) {
                    line.toolTipMade = true;
                    // qmllint disable unqualified
                    lineToolTip.createObject(line, {
                        "line": line
                    });
                    // qmllint enable unqualified
                }
            }

            // qmllint disable unqualified
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.right: valueLabel.left
                anchors.verticalCenter: parent.verticalCenter
                color: probe.color
                elide: Text.ElideRight
                font: probe.font
                text: line.title
                textFormat: Text.PlainText
            }
            Text {
                id: valueLabel
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                color: boldProbe.color
                font: boldProbe.font
                text: line.value
                textFormat: Text.PlainText
            }
            // qmllint enable unqualified
        }
    }
    // A line's tool tip, made as the line's own child when it first shows:
    // most lines are never hovered, and no line carries a loader for it. It
    // stands on its line's row, past the list's right edge (its left one
    // when the window has no room there): over a neighbouring line it would
    // read as that line's.
    Component {
        id: lineToolTip

        ToolTip {
            required property var line
            // Where the line ends in the window; read again as the tip
            // resizes or the window does.
            readonly property real lineEnd: holdingWidth >= 0 ? line.mapToItem(null, line.width, 0).x : 0

            objectName: "lineToolTip"
            text: line.toolTip
            visible: line.hovered && line.toolTip !== ""
            x: lineEnd + 4 + width <= holdingWidth ? line.width + 4 : -width - 4
            y: Math.round((line.height - height) / 2)
        }
    }
}
