import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A list of figures: each line's title on the left, its value on the right,
// rows in alternating shades, the line's tool tip on hover when it has one.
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

            color: index % 2 === 0 ? "#e7f5fb" : "#ffffff"
            height: 30
            width: ListView.view.width

            onHoveredChanged: {
                if (hovered && line.toolTip !== "")
                    toolTipLoader.active = true;
            }

            // The style's label background is an empty picture: the labels
            // of the lines make none.
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.right: valueLabel.left
                anchors.verticalCenter: parent.verticalCenter
                background: null
                elide: Text.ElideRight
                text: line.title
            }
            Label {
                id: valueLabel
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                background: null
                font.bold: true
                text: line.value
            }
            // The line's tool tip, made when it first shows: most lines are
            // never hovered. It fills the line, so that the tool tip stands
            // where it would as the line's own child.
            Loader {
                id: toolTipLoader
                active: false
                anchors.fill: parent

                sourceComponent: ToolTip {
                    objectName: "lineToolTip"
                    // qmllint disable unqualified
                    text: line.toolTip
                    visible: line.hovered && line.toolTip !== ""
                    // qmllint enable unqualified
                }
            }
        }
    }
}
