import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A list of figures: each line's title on the left, its value on the right,
// rows in alternating shades, the line's tool tip on hover when it has one.
WidgetItem {
    id: root
    ListView {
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

            color: index % 2 === 0 ? "#e7f5fb" : "#ffffff"
            height: 30
            width: ListView.view.width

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
            HoverHandler {
                id: hover

                onHoveredChanged: {
                    if (hovered && line.toolTip !== "")
                        toolTipLoader.active = true;
                }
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
                    visible: hover.hovered && line.toolTip !== ""
                    // qmllint enable unqualified
                }
            }
        }
    }
}
