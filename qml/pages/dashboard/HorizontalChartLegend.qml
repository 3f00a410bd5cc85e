import QtQuick
import ferrow.components

// The legend under a bar chart: a square of each set's colour and its
// label, entries side by side, wrapping to more lines when they do not fit.
Flow {
    id: legend

    // Entries of {color, borderColor, label}.
    property var legendData: []

    spacing: 12

    // One entry per item; the entries kept change in place. An empty legend
    // keeps one entry that reads as empty, and so the height of one line:
    // the chart above keeps its size when the first answer fills it.
    Repeater {
        model: Math.max(1, legend.legendData ? legend.legendData.length : 0)

        delegate: Row {
            id: entry

            required property int index
            // An entry on its way out reads as an empty one.
            // qmllint disable unqualified
            readonly property var modelData: (legend.legendData && legend.legendData[index]) || ({
                    "color": "transparent",
                    "borderColor": "transparent",
                    "label": ""
                })
            // qmllint enable unqualified

            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                border.color: entry.modelData.borderColor
                border.width: 1
                color: entry.modelData.color
                height: 8
                width: 8
            }
            // The style's label background is an empty picture: none made.
            Label {
                anchors.verticalCenter: parent.verticalCenter
                background: null
                text: entry.modelData.label
            }
        }
    }
}
