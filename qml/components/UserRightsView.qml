import QtQuick
import QtQuick.Controls as T

// The rights of a user as a tree of groups and rights with check boxes.
// A click writes the box's next state to the row; the tree model carries
// it to everything below and above, and every box then shows the model's
// state again. The view keeps no state of its own but the expansion.
TreeView {
    id: root

    boundsBehavior: Flickable.StopAtBounds
    boundsMovement: Flickable.StopAtBounds
    clip: true

    // The rows reach the view and their own parts by id.
    // qmllint disable unqualified deferred-property-id
    delegate: T.TreeViewDelegate {
        id: row

        readonly property alias checkBox: box

        implicitHeight: 25
        // As wide as the whole label: the column grows, nothing is elided.
        implicitWidth: leftPadding + box.implicitWidth
        indentation: 17
        // The box starts after the arrow, which takes its own clicks.
        leftPadding: leftMargin + (depth + 1) * indentation + 6

        background: Rectangle {
            color: "transparent"
            implicitHeight: 25
        }
        contentItem: CheckBox {
            id: box

            checkState: row.model ? row.model.state : Qt.Unchecked
            objectName: "rightCheckBox"
            text: row.model ? row.model.label || "" : ""

            contentItem: Text {
                color: box.palette.windowText
                elide: Text.ElideNone
                font: box.font
                leftPadding: box.indicator.width + box.spacing
                text: box.text
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
            }

            onClicked: {
                if (row.model)
                    row.model.state = box.checkState;
            }
        }
        indicator: Image {
            fillMode: Image.PreserveAspectFit
            height: 20
            rotation: row.expanded ? 0 : -90
            source: "/images/arrow_hover.png"
            width: 20
            x: row.leftMargin + row.depth * row.indentation
            y: (row.height - height) / 2

            MouseArea {
                anchors.fill: parent

                onClicked: {
                    if (row.expanded)
                        root.collapse(row.row);
                    else
                        root.toggleExpanded(row.row);
                }
            }
        }
    }
    // qmllint enable unqualified deferred-property-id
}
