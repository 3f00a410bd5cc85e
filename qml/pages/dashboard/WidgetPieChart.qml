import QtQuick
import QtCharts
import ferrow.utils
import "ChartText.js" as ChartText

// A pie chart of a dashboard widget on a transparent light theme: each
// slice in the colour its widget sends, white borders, no legend of its
// own. The legend follows the slices once the current changes are done,
// so that a widget adding its slices one by one builds it once.
ChartView {
    id: chart

    // What a legend shows: colour, border and label of each slice.
    property var legendData: []
    readonly property alias series: series

    // Adds a slice in the colour given.
    function appendSlice(label, value, color) {
        const slice = series.append(label, Number(value));
        if (!slice)
            return null;
        slice.color = color;
        slice.borderColor = "white";
        // qmllint disable
        Qt.callLater(refresh);
        // qmllint enable
        return slice;
    }
    function clearSlices() {
        series.clear();
        // qmllint disable
        Qt.callLater(refresh);
        // qmllint enable
    }
    // Replaces the slices with those of one answer ({label, value, color}
    // each) and the legend follows once.
    // The series takes them in one call, its legend made once.
    function setSlices(slices) {
        PieSlices.replace(series, slices, "white");
        refresh();
    }
    // Copies the slices of another chart, in order.
    function copyFrom(other) {
        series.clear();
        for (let i = 0; i < other.series.count; ++i) {
            const slice = other.series.at(i);
            const copy = series.append(slice.label, slice.value);
            copy.color = slice.color;
            copy.borderColor = slice.borderColor;
        }
        refresh();
    }
    function refresh() {
        const entries = [];
        for (let i = 0; i < series.count; ++i) {
            const slice = series.at(i);
            entries.push(ChartText.legendEntry(slice));
        }
        // The legend's entries are bound to it: the same ones are not
        // handed out again (an answer builds them at once and again later).
        if (!ChartText.sameEntries(entries, legendData))
            legendData = entries;
    }

    antialiasing: true
    backgroundColor: "transparent"
    backgroundRoundness: 0
    dropShadowEnabled: false
    legend.visible: false
    margins.bottom: 0
    margins.left: 0
    margins.top: 5
    plotAreaColor: "transparent"
    theme: ChartView.ChartThemeLight

    PieSeries {
        id: series
        horizontalPosition: 0.5
    }
}
