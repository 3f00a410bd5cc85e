import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import "ChartText.js" as ChartText

// The pie chart widget ("Top Customers"): the widget's slices with their
// legend at the right. A click opens the enlarged chart, whose slices show
// their tool tips at the cursor and which takes a From/To period; it
// follows each Apply while it is open.
WidgetItem {
    id: root

    // A date of the enlarged chart was edited since it opened or since the
    // last Apply.
    readonly property bool dateChanged: popup !== null && popup.dateChanged
    // The widget list and the loader hand these out as their base types.
    // qmllint disable
    readonly property TopTenCustomersPieChart pieChart: widgetModel
    // qmllint enable
    // The enlarged chart, once it was opened.
    // qmllint disable
    readonly property PieChartPopup popup: popupLoader.item
    // qmllint enable
    readonly property alias smallChart: smallChart

    // Opens the enlarged chart; made on the first click.
    function openChart() {
        if (popup)
            popup.open();
        else
            popupLoader.active = true;
    }

    Item {
        anchors.fill: parent

        // Without slices the chart draws nothing: it takes its room with its
        // first slices, so that it draws no empty pictures before them.
        WidgetPieChart {
            id: smallChart
            height: series.count > 0 ? parent.height : 0
            margins.right: smallLegend.width + 10
            objectName: "smallChart"
            width: series.count > 0 ? parent.width : 0
        }
        VerticalChartLegend {
            id: smallLegend
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            legendData: smallChart.legendData
            maximumWidth: 0.35 * parent.width
            objectName: "legend"
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        objectName: "openArea"

        onClicked: root.openChart()
    }
    // An answer's slices are held until its last one has come (the
    // widget's load ends) and go to the chart at once.
    QtObject {
        id: answer

        // The slices since the answer's clear; null outside an answer.
        property var slices: null
    }
    Connections {
        function onAppendPieSlice(label, sliceSet, color) {
            if (answer.slices)
                answer.slices.push({
                    "label": label,
                    "value": sliceSet,
                    "color": color
                });
            else
                smallChart.appendSlice(label, sliceSet, color);
        }
        function onClear() {
            answer.slices = [];
        }
        // The answer is in: the slices, the legend and the room it takes
        // follow at once, so that the chart is laid out and drawn once for
        // it.
        function onLoadingChanged() {
            if (root.pieChart.loading)
                return;
            if (answer.slices) {
                const slices = answer.slices;
                answer.slices = null;
                smallChart.setSlices(slices);
            } else {
                smallChart.refresh();
            }
            smallLegend.forceLayout();
            // Drawn in this turn, laid out for the legend too: the next frame
            // shows the answer.
            // qmllint disable
            PieSlices.drawChart(smallChart.series);
            // qmllint enable
        }

        ignoreUnknownSignals: true
        target: root.pieChart
    }
    Loader {
        id: popupLoader
        active: false

        sourceComponent: PieChartPopup {
            // qmllint disable unqualified
            pieChart: root.pieChart
            smallChart: smallChart
            title: root.name
            // qmllint enable unqualified
        }

        onLoaded: root.popup.open()
    }
}
