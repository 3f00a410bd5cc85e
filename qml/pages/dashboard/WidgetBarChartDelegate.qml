import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models
import ferrow.utils
import "ChartText.js" as ChartText

// A bar chart widget ("Gross Ratio", "Top Lines"): the widget's bar sets
// over their legend. A click opens the enlarged chart, whose bars show
// their tool tips; with time selectors it also takes a From/To period,
// and the chart follows each Apply while it is open.
WidgetItem {
    id: root

    // The widget list and the loader hand these out as their base types.
    // qmllint disable
    readonly property WidgetBarChartModel barChart: widgetModel
    // qmllint enable
    // A date of the enlarged chart was edited since it opened or since the
    // last Apply.
    readonly property bool dateChanged: popup !== null && popup.dateChanged
    // The widget whose period the enlarged chart sets.
    // qmllint disable
    readonly property TopTenRoutesBarChart periodChart: barChart !== null && barChart.showTimeSelectors ? widgetModel : null
    // qmllint enable
    // The enlarged chart, once it was opened.
    // qmllint disable
    readonly property BarChartPopup popup: popupLoader.item
    // qmllint enable
    // The room above and below the legend.
    readonly property int legendMargin: 10
    property bool showTimeSelectors: false
    readonly property alias smallChart: smallChart

    // Opens the enlarged chart; made on the first click.
    function openChart() {
        if (popup)
            popup.open();
        else
            popupLoader.active = true;
    }

    // The chart over its legend, each sized by its bindings: the chart
    // takes its size in the turn its answer comes, where a layout would
    // hand it out only in the next frame and the chart draw its picture
    // for it after that frame.
    Item {
        anchors.fill: parent

        // Without bars the chart draws nothing: it takes its width with its
        // first bars, so that it draws no empty pictures before them.
        WidgetBarChart {
            id: smallChart
            categories: root.barChart ? root.barChart.barCategoriesXAxisShortName : []
            height: Math.max(0, legend.y - root.legendMargin)
            labelsAngle: root.barChart ? root.barChart.axisXLegendAngle : 0
            labelsVisible: root.barChart ? root.barChart.axisXLegendVisible : true
            objectName: "smallChart"
            width: hasData ? parent.width : 0
        }
        // On one line where it fits, centred under the chart, on whole
        // pixels as a layout puts it (its texts are drawn alike).
        HorizontalChartLegend {
            id: legend

            legendData: smallChart.legendData
            objectName: "legend"
            // Never narrower than its line: a rounded-down width would
            // break it onto two.
            width: Math.ceil(Math.max(0, Math.min(lineWidth, parent.width - ChartText.reservedWidth)))
            x: Math.round((parent.width - width) / 2)
            y: Math.round(parent.height - root.legendMargin - height)
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        objectName: "openArea"

        onClicked: root.openChart()
    }
    // An answer's sets and range are held until its last one has come (the
    // widget's load ends) and go to the chart at once.
    QtObject {
        id: answer

        property real max: 0
        property real min: 0
        // The sets since the answer's clear; null outside an answer.
        property var sets: null
    }
    Connections {
        function onAppendBarSet(title, barSet) {
            if (answer.sets)
                answer.sets.push({
                    "label": title,
                    "values": barSet
                });
            else
                smallChart.appendSet(title, barSet);
        }
        function onClear() {
            answer.sets = [];
            answer.min = smallChart.rangeMin;
            answer.max = smallChart.rangeMax;
        }
        function onLoadingChanged() {
            if (root.barChart.loading || !answer.sets)
                return;
            const sets = answer.sets;
            answer.sets = null;
            smallChart.setSets(sets, answer.min, answer.max);
            // The legend's lines now, so that the chart's height is final
            // in this turn too.
            legend.forceLayout();
            // Drawn in this turn, laid out for the legend too: the next frame
            // shows the answer.
            // qmllint disable
            PieSlices.drawChart(smallChart.series);
            // qmllint enable
        }
        function onRangeChanged(min, max) {
            if (answer.sets) {
                answer.min = min;
                answer.max = max;
            } else {
                smallChart.setRange(min, max);
            }
        }

        ignoreUnknownSignals: true
        target: root.barChart
    }
    Loader {
        id: popupLoader
        active: false

        sourceComponent: BarChartPopup {
            // qmllint disable unqualified
            barChart: root.barChart
            periodChart: root.periodChart
            showTimeSelectors: root.showTimeSelectors
            smallChart: smallChart
            title: root.name
            // qmllint enable unqualified
        }

        onLoaded: root.popup.open()
    }
}
