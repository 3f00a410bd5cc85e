pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import QtCharts
import ferrow.components
import ferrow.utils
import "ChartText.js" as ChartText

// A grouped bar chart of a dashboard widget on a transparent light theme:
// the widget's series colours with white borders, no legend of its own,
// and labels of ours: five y labels beside the plot (from min to max) that
// keep their number text and the left margin they need, in whole numbers
// when every bar is a whole number (counts), and a name under each bar
// position, cut only where it runs past its room, in full in its tool tip.
ChartView {
    id: chart

    // The category names under the bars, as the widget lists them.
    property var categories: []
    // qmllint disable
    readonly property int extraLeftMargin: hasData ? ChartText.extraLeftMargin(metrics, axisY.min, axisY.max, yDecimals) : 0
    // qmllint enable
    // The first set holds a value: axes and labels show.
    property bool hasData: false
    // The labels beside and under the plot are made: after the chart has
    // taken its size, margins and axes for the data and been laid out for
    // them, so that they are placed once, not again at its later layout.
    property bool labelsMade: false
    property int labelsAngle: 0
    property bool labelsVisible: true
    // What a legend shows: colour, border and label of each set.
    property var legendData: []
    readonly property alias series: series
    // The names under the bars: one per bar position. Sets listed one
    // after another (this week's days after last week's) share their
    // positions, whose names join theirs with " / " where they differ.
    readonly property var shownCategories: {
        let longest = 0;
        for (let i = 0; i < setLengths.length; ++i)
            longest = Math.max(longest, setLengths[i]);
        const names = categories || [];
        if (longest === 0 || names.length <= longest || names.length % longest !== 0)
            return names;
        const shown = [];
        for (let position = 0; position < longest; ++position) {
            const parts = [];
            for (let at = position; at < names.length; at += longest)
                if (parts.indexOf(names[at]) < 0)
                    parts.push(names[at]);
            shown.push(parts.join(" / "));
        }
        return shown;
    }
    // The number of values of each set.
    property var setLengths: []
    // Every value is a whole number: the y axis counts.
    property bool wholeNumbers: false
    // The room of a name under the bars: the slot's width, or for names
    // turned upright the height kept below the plot.
    readonly property real xLabelRoom: xLabelsUpright ? Math.min(longestXLabel, 0.4 * height) : plotArea.width / Math.max(1, shownCategories.length) - 2
    readonly property bool xLabelsUpright: labelsAngle % 180 !== 0
    readonly property bool xLabelsShown: labelsVisible && hasData
    // Measured only for names turned upright and once the bars are in:
    // the names change more than once while an answer is taken in, and
    // each measure lays out every name.
    readonly property real longestXLabel: {
        if (!xLabelsUpright || !hasData)
            return 0;
        let widest = 0;
        for (let i = 0; i < shownCategories.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(shownCategories[i]));
        return Math.ceil(widest);
    }
    readonly property alias yAxis: axisY
    readonly property int yDecimals: wholeNumbers ? 0 : 1
    // The range the widget asked for, before it is widened to whole ticks.
    property real rangeMin: 0
    property real rangeMax: 0

    // Adds a set with the next series colour; null when it cannot be made.
    function appendSet(label, values) {
        const set = addColouredSet(label, values);
        if (set)
            refresh();
        return set;
    }
    // The set in the next series colour, without the refresh that follows.
    function addColouredSet(label, values) {
        const set = series.append(label, values);
        if (!set)
            return null;
        set.color = ChartText.seriesColors[(series.count - 1) % ChartText.seriesColors.length];
        set.borderColor = "white";
        return set;
    }
    // The centre of the bar of set `setIndex` in category `index` and the
    // top of a bar of `value`, in the chart's coordinates.
    function barTop(index, setIndex, value) {
        const point = mapToPosition(Qt.point(index, value), series);
        const slot = plotArea.width / Math.max(1, shownCategories.length);
        const bar = slot * series.barWidth / Math.max(1, series.count);
        return Qt.point(point.x + (setIndex - (series.count - 1) / 2) * bar, point.y);
    }
    function clearSets() {
        series.clear();
        refresh();
    }
    // Copies the sets of another chart, in order.
    function copyFrom(other) {
        series.clear();
        for (let i = 0; i < other.series.count; ++i) {
            const set = other.series.at(i);
            appendSet(set.label, set.values);
        }
        setRange(other.yAxis.min, other.yAxis.max);
        refresh();
    }
    // `knownWhole`, when given, says whether every value is a whole number
    // (the caller has just looked), so that the values are not read back.
    function refresh(knownWhole) {
        const filled = series.count > 0 && series.at(0).count > 0;
        const entries = [];
        const lengths = [];
        let whole = filled && knownWhole !== false;
        const check = knownWhole === undefined;
        for (let i = 0; i < series.count; ++i) {
            const set = series.at(i);
            lengths.push(set.count);
            for (let v = 0; check && v < set.count && whole; ++v)
                whole = Number.isInteger(Number(set.at(v)));
            entries.push(ChartText.legendEntry(set));
        }
        // The legend's entries are bound to it: the same ones are not
        // handed out again.
        if (!ChartText.sameEntries(entries, legendData))
            legendData = entries;
        setLengths = lengths;
        wholeNumbers = whole;
        applyRange();
        // Last: the axes, the labels and the margins that come with the data
        // are made for the final names, range and number format, not made
        // and then remade.
        hasData = filled;
        // qmllint disable
        if (filled && !labelsMade)
            PieSlices.layOutChart(series);
        // qmllint enable
        labelsMade = filled;
    }
    // Whole numbers step by whole ticks: the ends widen to multiples of
    // the four steps between the five labels.
    function applyRange() {
        axisY.min = wholeNumbers && rangeMin < 0 ? -4 * Math.ceil(-rangeMin / 4) : rangeMin;
        axisY.max = wholeNumbers && rangeMax > 0 ? 4 * Math.ceil(rangeMax / 4) : rangeMax;
    }
    // Replaces the sets and the range with those of one answer ({label,
    // values} each), in one pass: the axes take their range before the bars
    // come, and the labels and the legend follow once, not after each set.
    function setSets(sets, min, max) {
        let whole = sets.length > 0 && sets[0].values.length > 0;
        for (let i = 0; i < sets.length && whole; ++i)
            for (let v = 0; v < sets[i].values.length && whole; ++v)
                whole = Number.isInteger(Number(sets[i].values[v]));
        rangeMin = min;
        rangeMax = max;
        wholeNumbers = whole;
        applyRange();
        series.clear();
        for (let i = 0; i < sets.length; ++i)
            addColouredSet(sets[i].label, sets[i].values);
        refresh(whole);
    }
    function setIndexOf(barset) {
        for (let i = 0; i < series.count; ++i)
            if (series.at(i) === barset)
                return i;
        return -1;
    }
    function setRange(min, max) {
        rangeMin = min;
        rangeMax = max;
        applyRange();
    }

    antialiasing: true
    backgroundColor: "transparent"
    backgroundRoundness: 0
    dropShadowEnabled: false
    legend.visible: false
    margins.bottom: xLabelsShown ? (xLabelsUpright ? xLabelRoom : metrics.height) + 6 : 0
    // Shown, the y axis took a pixel and a half beside the plot: one pixel
    // of it stays, so that the plot starts where it did to half a pixel.
    margins.left: hasData ? ChartText.yAxisLabelsReservedWidth + extraLeftMargin + 1 : 0
    margins.right: 0
    margins.top: 5
    plotAreaColor: "transparent"
    theme: ChartView.ChartThemeLight

    BarSeries {
        id: series

        // The axes only keep the bars' ranges: x from half a position
        // before the first bar position to half one after the last, as a
        // category axis would, y the widget's range. They stay hidden, and
        // the names, the numbers and the grid lines are ours: a shown axis
        // makes a line, a label and a shade for each of its ticks and lays
        // them out at every layout, whatever of it shows, and the chart
        // draws the grid into its picture each time.
        // qmllint disable
        axisX: ValueAxis {
            max: Math.max(1, chart.shownCategories.length) - 0.5
            min: -0.5
            visible: false
        }
        axisY: ValueAxis {
            id: axisY
            visible: false
        }
        // qmllint enable
    }
    // The font and colour of a label, for the texts below: plain texts in
    // the labels' look, without a control's palette, background and
    // accessibility objects each. The style's label background is an empty
    // picture: the probe makes none either.
    Label {
        id: probe
        background: null
        font.pixelSize: 11
        visible: false
    }
    FontMetrics {
        id: metrics
        font: probe.font
    }
    // The five grid lines across the plot, under the bars, drawn as the
    // chart drew them: a line between two rows of pixels spreads over both.
    Repeater {
        model: chart.labelsMade ? 5 : 0

        delegate: Rectangle {
            required property int index

            antialiasing: true
            color: chart.palette.mid
            height: 1
            objectName: "yGridLine"
            width: chart.plotArea.width
            x: chart.plotArea.x
            y: chart.plotArea.y + chart.plotArea.height * (1 - index / 4) - 0.5
            z: -1
        }
    }
    Repeater {
        model: chart.labelsMade ? 5 : 0

        delegate: Text {
            required property int index

            color: probe.color
            font: probe.font
            objectName: "yLabel"
            // qmllint disable
            text: ChartText.numberText(axisY.min + index * (axisY.max - axisY.min) / 4, chart.yDecimals)
            textFormat: Text.PlainText
            x: chart.plotArea.x - width - ChartText.yAxisLabelsPadding
            y: chart.plotArea.y + chart.plotArea.height * (1 - index / 4) - height / 2
            // qmllint enable
        }
    }
    // One name per bar position; the names of the positions kept change in
    // place.
    Repeater {
        model: chart.labelsMade && chart.xLabelsShown ? chart.shownCategories.length : 0

        delegate: Text {
            id: xLabel

            required property int index
            readonly property string modelData: chart.shownCategories[index] ?? ""
            // The centre of the bar position and of the room below it.
            readonly property real centerX: chart.plotArea.x + (index + 0.5) * chart.plotArea.width / Math.max(1, chart.shownCategories.length)
            readonly property real centerY: chart.plotArea.y + chart.plotArea.height + 4 + (chart.xLabelsUpright ? width : height) / 2

            // Watches the pointer over the name; made once the name is cut
            // (a whole name has no tool tip), as the window hands every
            // hover handler the pointer at each frame.
            property HoverHandler hover: null
            // The name is cut and under the cursor: its tool tip shows it
            // whole. The tool tip is made when first shown (few names are
            // ever hovered).
            readonly property bool showsToolTip: hover !== null && hover.hovered && truncated

            function watchPointerOnceCut() {
                if (truncated && hover === null) {
                    const handler = hoverComponent.createObject(xLabel);
                    // Made as a child, the handler is not yet the name's
                    // own: handed over again, the name takes it.
                    handler.parent = null;
                    handler.parent = xLabel;
                    hover = handler;
                }
            }

            color: chart.palette.text
            elide: Text.ElideRight
            font: probe.font
            // Upright names end at the axis.
            horizontalAlignment: chart.xLabelsUpright ? Text.AlignRight : Text.AlignHCenter
            objectName: "xLabel"
            rotation: chart.labelsAngle
            text: modelData
            textFormat: Text.PlainText
            width: Math.max(0, chart.xLabelRoom)
            x: centerX - width / 2
            y: centerY - height / 2

            Component.onCompleted: watchPointerOnceCut()
            onModelDataChanged: {
                if (showsToolTip)
                    T.ToolTip.text = modelData;
            }
            onShowsToolTipChanged: {
                if (showsToolTip)
                    T.ToolTip.text = modelData;
                T.ToolTip.visible = showsToolTip;
            }
            onTruncatedChanged: watchPointerOnceCut()
        }
    }
    Component {
        id: hoverComponent

        HoverHandler {
        }
    }
}
