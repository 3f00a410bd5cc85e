import QtQuick
import QtQuick.Layouts
import ferrow.components

// The legend under a bar chart: a square of each set's colour and its
// label, entries side by side, wrapping to more lines when they do not fit.
Flow {
    id: legend

    // Entries of {color, borderColor, label}.
    property var legendData: []
    // The width of the entries side by side on one line, from their labels'
    // widths, which are known as soon as they are set (the rows learn
    // theirs only when they are laid out, a frame later).
    readonly property real lineWidth: {
        let width = 0;
        let entries = 0;
        for (let i = 0; i < children.length; ++i) {
            const entry = children[i];
            if (entry.entryWidth === undefined)
                continue;
            width += entry.entryWidth;
            ++entries;
        }
        return width + Math.max(0, entries - 1) * spacing;
    }

    // In a layout, the legend asks for one line: a flow laid out narrower
    // first breaks its entries onto more lines, and the chart above
    // shrinks and grows back a frame later.
    Layout.preferredWidth: lineWidth
    spacing: 12

    // The font and colour of a label, for the entries' names: plain texts
    // in the labels' look, without a control's palette and insets each. The
    // style's label background is an empty picture: the probe makes none.
    // The flow leaves it out, as it is hidden.
    Label {
        id: probe
        background: null
        visible: false
    }

    // One entry per item; the entries kept change in place. An empty legend
    // keeps one entry that reads as empty, and so the height of one line:
    // the chart above keeps its size when the first answer fills it.
    Repeater {
        model: Math.max(1, legend.legendData ? legend.legendData.length : 0)

        delegate: Text {
            id: entry

            required property int index
            // An entry on its way out, or the one of an empty legend, reads
            // as an empty one: a blank (an empty label would take no room in
            // the flow, and the entry not a line's height).
            // qmllint disable unqualified
            readonly property var modelData: (legend.legendData && legend.legendData[index]) || ({
                    "color": "transparent",
                    "borderColor": "transparent",
                    "label": " "
                })
            // qmllint enable unqualified

            // The marker, the room after it and the label.
            readonly property real entryWidth: implicitWidth

            // qmllint disable unqualified
            color: probe.color
            font: probe.font
            // qmllint enable unqualified
            // The label's room after the marker: the entry is the label
            // itself, its marker a child, so one item less an entry.
            leftPadding: 8 + 6
            objectName: "legendLabel"
            text: entry.modelData.label
            textFormat: Text.PlainText

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                border.color: entry.modelData.borderColor
                border.width: 1
                color: entry.modelData.color
                height: 8
                width: 8
            }
        }
    }
}
