import QtQuick
import ferrow.components

// The legend beside a pie chart: one entry per slice, a square of its
// colour and its label, which wraps onto further lines beyond maximumWidth
// rather than losing a part of a customer's name.
Column {
    id: legend

    // Entries of {color, borderColor, label}.
    property var legendData: []
    property real maximumWidth: 150

    spacing: 12

    // The font and colour of a label, for the entries' names: plain texts
    // in the labels' look, without a control's palette and insets each. The
    // style's label background is an empty picture: the probe makes none.
    // The column leaves it out, as it is hidden.
    Label {
        id: probe
        background: null
        visible: false
    }
    // One entry per item; the entries kept change in place.
    Repeater {
        model: legend.legendData ? legend.legendData.length : 0

        delegate: Text {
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

            // qmllint disable unqualified
            color: probe.color
            font: probe.font
            // qmllint enable unqualified
            // The label's room after the marker: the entry is the label
            // itself, its marker a child, so one item less an entry.
            leftPadding: marker.width + 6
            objectName: "legendLabel"
            text: entry.modelData.label
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            // qmllint disable unqualified
            width: Math.min(implicitWidth, legend.maximumWidth)
            // qmllint enable unqualified

            Rectangle {
                id: marker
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
