import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import "ChartText.js" as ChartText

// The enlarged chart of the pie chart widget: a copy of the widget's pie
// with its legend, the hovered slice's tool tip at the cursor, and a
// From/To period whose Apply reloads the widget; the pie follows the
// widget while it is open.
Popup {
    id: popup

    readonly property alias chart: largeChart
    // A date was edited since the pop-up opened or since the last Apply.
    property bool dateChanged: false
    readonly property alias dateFrom: fromField
    readonly property alias dateTo: toField
    property TopTenCustomersPieChart pieChart
    // The widget's own chart, copied each time the pop-up opens.
    property WidgetPieChart smallChart
    property string title
    readonly property alias toolTip: toolTip

    // Shows the tool tip of a slice at the cursor.
    function showToolTip(slice) {
        if (!pieChart)
            return;
        const stored = pieChart.getToolTip(slice.label);
        toolTip.text = stored !== "" ? stored : ChartText.numberText(slice.value, 2);
        toolTip.visible = true;
    }

    anchors.centerIn: parent
    closeButtonVisible: true
    height: 650
    modal: true
    objectName: "chartPopup"
    parent: T.Overlay.overlay
    width: 650

    onAboutToHide: {
        toolTip.visible = false;
        if (pieChart)
            pieChart.periodFilterModel.customDate = false;
    }
    onAboutToShow: {
        if (smallChart)
            largeChart.copyFrom(smallChart);
        dateChanged = false;
    }

    Connections {
        function onAppendPieSlice(label, sliceSet, color) {
            largeChart.appendSlice(label, sliceSet, color);
        }
        function onClear() {
            largeChart.clearSlices();
        }

        ignoreUnknownSignals: true
        target: popup.pieChart
    }
    ColumnLayout {
        anchors.bottomMargin: 10
        anchors.fill: parent

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr(popup.title)
        }
        Item {
            id: chartArea
            Layout.fillHeight: true
            Layout.fillWidth: true

            WidgetPieChart {
                id: largeChart
                anchors.fill: parent
                margins.right: largeLegend.width + 10
                objectName: "largeChart"

                HoverHandler {
                    id: hover
                }
                Connections {
                    function onHovered(slice, state) {
                        if (state)
                            popup.showToolTip(slice);
                        else
                            toolTip.visible = false;
                    }

                    target: largeChart.series
                }
            }
            VerticalChartLegend {
                id: largeLegend
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                legendData: largeChart.legendData
                maximumWidth: 0.3 * chartArea.width
            }
            ChartToolTip {
                id: toolTip
                maximumWidth: largeChart.width
                objectName: "sliceToolTip"
                visible: false
                // Bound to the cursor: the chart tells of the slice under
                // it before the hover handler has taken in the move that
                // brought it there.
                x: Math.max(0, Math.min(chartArea.width - width, largeChart.x + hover.point.position.x))
                y: Math.max(0, largeChart.y + hover.point.position.y - height - 4)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            objectName: "dateRow"
            spacing: 8

            Label {
                text: qsTr("From*")
            }
            DateField {
                id: fromField
                Layout.preferredWidth: 140
                bindingProperty: "dateFrom"
                bindingTarget: popup.pieChart ? popup.pieChart.periodFilterModel : null
                mandatory: true
                objectName: "dateFrom"

                onTextChanged: popup.dateChanged = true
            }
            Label {
                text: qsTr("To*")
            }
            DateField {
                id: toField
                Layout.preferredWidth: 140
                bindingProperty: "dateTo"
                bindingTarget: popup.pieChart ? popup.pieChart.periodFilterModel : null
                mandatory: true
                objectName: "dateTo"

                onTextChanged: popup.dateChanged = true
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                enabled: popup.dateChanged && fromField.acceptableInput && toField.acceptableInput && !isNaN(fromField.date.getTime()) && !isNaN(toField.date.getTime())
                objectName: "applyButton"
                text: qsTr("Apply")

                onClicked: {
                    if (!popup.pieChart)
                        return;
                    popup.pieChart.calcByCustomPeriod();
                    popup.pieChart.periodFilterModel.customDate = true;
                    popup.dateChanged = false;
                }
            }
        }
    }
}
