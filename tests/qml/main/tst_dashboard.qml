import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The dashboard of the main page after a real sign-in: its frames load
// their widgets, show the busy indicator on the first load only and
// reload after each load; the header filters write the widget's
// properties; figure lines, shortcut tiles and the charts with their
// enlarged views.
TestCase {
    id: testCase

    readonly property var demo: TestServer.demo
    readonly property Component comboFilterComponent: Qt.createComponent("qrc:/qml/pages/dashboard/WidgetComboFilter.qml")
    readonly property Component switchFilterComponent: Qt.createComponent("qrc:/qml/pages/dashboard/WidgetSwitchFilter.qml")
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/MainPage.qml")

    function cellOf(page, name) {
        const dashboard = findChild(page, "dashboard");
        for (let i = 0; i < dashboard.count; ++i) {
            const cell = dashboard.itemAtIndex(i);
            if (cell && cell.name === name)
                return cell;
        }
        return null;
    }
    function cleanup() {
        MainTest.setActiveWidgets([]);
    }
    // A demo customer's id, read from the service's store.
    function customerNamed(name) {
        for (let id = 1; id < 200; ++id) {
            if (TestServer.record(demo.admin.tenantId, "customers", id).name === name)
                return id;
        }
        fail("no customer " + name);
    }
    // Two loads of the test's own, picked up today: "This Month", the
    // charts' first period, then holds lanes and customers on a month's
    // first day too, when the demo's loads are all of the month before.
    function initTestCase() {
        const today = Qt.formatDate(DateHelper.currentServerDate(), "yyyy-MM-dd");
        const loads = [["DASH-1", "Prairie Grain Co-op", "Peoria", "IL", 1100], ["DASH-2", "Great Lakes Paper", "Green Bay", "WI", 1400]];
        const stored = TestServer.addRecords(demo.admin.tenantId, "orders", loads.map(([number, customer, city, state, rate]) => ({
                        "orderNumber": number,
                        "status": "Assigned",
                        "customerId": customerNamed(customer),
                        "pickupDate": today,
                        "deliveryDate": today,
                        "pickupCity": city,
                        "pickupState": state,
                        "deliveryCity": "Chicago",
                        "deliveryState": "IL",
                        "rate": rate
                    })));
        compare(stored.length, 2);
    }
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
        MainTest.noUpdate();
    }
    // The legend entries shown under `item`, in order: each label's text
    // and its marker's colour (the label's child).
    function legendIn(item) {
        const entries = [];
        const walk = parent => {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i];
                if (!child.visible)
                    continue;
                if (child.objectName === "legendLabel")
                    entries.push(`${child.text} ${child.children[0].color}`);
                walk(child);
            }
        };
        walk(item);
        return entries;
    }
    function lastQuery(path) {
        const log = TestServer.requestLog(path);
        return log.length ? log[log.length - 1].query : "";
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": 1200,
                "height": 800
            });
        verify(page, pageComponent.errorString());
        return page;
    }
    function signIn(email) {
        signedIn.clear();
        MainTest.signIn(email);
        signedIn.wait(15000);
    }
    // Opens a chart widget of the dashboard and its enlarged chart with a
    // click, once the widget has loaded.
    function openChart(name) {
        const page = makePage();
        tryVerify(() => cellOf(page, name) !== null);
        const cell = cellOf(page, name);
        tryCompare(cell.widgetModel, "loading", false);
        mouseClick(findChild(cell, "openArea"));
        tryVerify(() => cell.popup !== null && cell.popup.opened);
        return cell;
    }
    function setsOf(chart) {
        const sets = [];
        for (let i = 0; i < chart.series.count; ++i)
            sets.push({
                "label": chart.series.at(i).label,
                "values": chart.series.at(i).values
            });
        return sets;
    }
    function slicesOf(chart) {
        const slices = [];
        for (let i = 0; i < chart.series.count; ++i)
            slices.push({
                "label": chart.series.at(i).label,
                "value": chart.series.at(i).value,
                "color": String(chart.series.at(i).color)
            });
        return slices;
    }
    function test_barChartsFillFromTheirWidgets() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenRoutes", "DailyGross"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 2);
        tryVerify(() => cellOf(page, "Gross Ratio") !== null && cellOf(page, "Top Lines") !== null);
        const gross = cellOf(page, "Gross Ratio");
        tryCompare(gross.widgetModel, "loading", false);
        // By day: last week and this week, seven bars each, under the
        // short day names.
        tryCompare(gross.smallChart.series, "count", 2);
        compare(gross.smallChart.series.at(0).count, 7);
        compare(gross.smallChart.series.at(1).count, 7);
        compare(gross.smallChart.categories, gross.widgetModel.barCategoriesXAxisShortName);
        // Both weeks' days share the seven bar positions.
        const shortNames = gross.widgetModel.barCategoriesXAxisShortName;
        compare(shortNames.length, 14);
        compare(gross.smallChart.shownCategories, shortNames.slice(0, 7));
        // Each position is named by its short day name, whole.
        const dayLabels = labelsOf(gross.smallChart);
        compare(dayLabels.map(l => l.text), shortNames.slice(0, 7));
        verify(dayLabels.every(l => !l.truncated), dayLabels.map(l => l.text).join(" | "));
        compare(gross.smallChart.legendData.length, 2);
        compare(gross.smallChart.legendData[0].label, gross.smallChart.series.at(0).label);
        verify(!Qt.colorEqual(gross.smallChart.series.at(0).color, gross.smallChart.series.at(1).color));
        verify(gross.smallChart.hasData);
        compare(findChild(gross, "yLabel") !== null, true);
        verify(!gross.showTimeSelectors);
        // The week switch: one set of eight weeks replaces them.
        gross.widgetModel.calcPerDay = false;
        tryCompare(gross.widgetModel, "loading", false);
        tryCompare(gross.smallChart.series, "count", 1);
        compare(gross.smallChart.series.at(0).count, 8);

        const lines = cellOf(page, "Top Lines");
        verify(lines.showTimeSelectors);
        tryCompare(lines.widgetModel, "loading", false);
        tryCompare(lines.smallChart.series, "count", 1);
        compare(lines.smallChart.series.at(0).label, "Routes");
        compare(lines.smallChart.labelsAngle, 270);
        // Each bar is named by its route; a name cut for room keeps its
        // whole text for the tool tip. The counts step in whole numbers.
        const routes = lines.widgetModel.barCategoriesXAxisShortName;
        verify(routes.length > 0);
        const routeLabels = labelsOf(lines.smallChart);
        compare(routeLabels.map(l => l.text), routes);
        verify(routeLabels.every(l => l.text.indexOf(" - ") > 0), "origin - destination");
        verify(lines.smallChart.wholeNumbers);
        verify(yLabelsOf(lines.smallChart).every(t => /^[0-9,]+$/.test(t)), yLabelsOf(lines.smallChart).join(" | "));
    }
    // The names under the bars of a chart, in position order.
    function labelsOf(chart) {
        const labels = [];
        for (let i = 0; i < chart.children.length; ++i)
            if (chart.children[i].objectName === "xLabel")
                labels.push(chart.children[i]);
        labels.sort((a, b) => a.index - b.index);
        return labels;
    }
    function yLabelsOf(chart) {
        return childrenNamed(chart, "yLabel").map(label => label.text);
    }
    function childrenNamed(chart, name) {
        const found = [];
        for (let i = 0; i < chart.children.length; ++i)
            if (chart.children[i].objectName === name)
                found.push(chart.children[i]);
        return found;
    }
    // Counts step in whole numbers, money by one decimal; a name past its
    // room is cut and shows whole in its tool tip, a name that fits is not.
    function test_axesAndNames(data) {
        const chart = createTemporaryObject(barChartComponent, testCase, {
                "width": 300,
                "height": 400,
                "categories": data.names,
                "labelsAngle": data.angle
            });
        chart.appendSet("Set", data.values);
        chart.setRange(0, Math.max.apply(null, data.values));
        tryVerify(() => labelsOf(chart).length === data.names.length);
        compare(yLabelsOf(chart).sort(), data.ticks.slice().sort());
        compare(chart.yAxis.max, data.top);
        // A grid line across the plot at each number's height, the top one
        // where a bar of the axis' top ends, the bottom one at its foot.
        const centre = item => item.y + item.height / 2;
        const lines = childrenNamed(chart, "yGridLine");
        const lineHeights = lines.map(centre).sort((a, b) => a - b);
        const numberHeights = childrenNamed(chart, "yLabel").map(centre).sort((a, b) => a - b);
        compare(lines.length, 5);
        for (let i = 0; i < 5; ++i)
            fuzzyCompare(lineHeights[i], numberHeights[i], 0.5);
        verify(lines.every(line => line.x === chart.plotArea.x && line.width === chart.plotArea.width));
        fuzzyCompare(chart.barTop(0, 0, chart.yAxis.max).y, lineHeights[0], 1);
        fuzzyCompare(chart.barTop(0, 0, chart.yAxis.min).y, lineHeights[4], 1);
        const labels = labelsOf(chart);
        compare(labels.map(l => l.text), data.names);
        compare(labels.map(l => l.truncated), data.cut);
        const cut = labels.find(l => l.truncated);
        if (cut) {
            mouseMove(cut, cut.width / 2, cut.height / 2);
            tryVerify(() => cut.ToolTip.visible, 3000);
            compare(cut.ToolTip.text, data.names[cut.index]);
        }
    }
    function test_axesAndNames_data() {
        return [{
                "tag": "counts",
                "names": ["Chicago, IL - Omaha, NE", "Peoria, IL - Chicago, IL"],
                "values": [3, 1],
                "angle": 270,
                "ticks": ["0", "1", "2", "3", "4"],
                "top": 4,
                "cut": [false, false]
            }, {
                "tag": "money",
                "names": ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"],
                "values": [1250.5, 0, 310.25, 0, 0, 0, 2000.75],
                "angle": 0,
                "ticks": ["0.0", "500.2", "1,000.4", "1,500.6", "2,000.8"],
                "top": 2000.75,
                "cut": [false, false, false, false, false, false, false]
            }, {
                "tag": "a route past its room",
                "names": ["Consolidated Midwestern Freight Terminal, Des Moines, IA - Grand Rapids Distribution Center, Grand Rapids, MI", "Peoria, IL - Chicago, IL"],
                "values": [2, 1],
                "angle": 270,
                "ticks": ["0", "1", "2", "3", "4"],
                "top": 4,
                "cut": [true, false]
            }];
    }
    // A chart's answer shows in the frame after it: what the window draws
    // of the chart as the widget's load ends is what it keeps showing.
    function test_chartShowsItsAnswerInTheNextFrame(data) {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets([data.widget]);
        // The answer is held back, so that the grab below waits for it.
        TestServer.armDelay(data.path, 1500);
        const page = makePage();
        tryVerify(() => cellOf(page, data.name) !== null);
        const cell = cellOf(page, data.name);
        verify(cell.widgetModel.loading);
        let atAnswer = null;
        const grab = () => {
            if (!cell.widgetModel.loading && atAnswer === null)
                atAnswer = grabImage(cell.smallChart);
        };
        cell.widgetModel.loadingChanged.connect(grab);
        tryVerify(() => atAnswer !== null, 5000);
        cell.widgetModel.loadingChanged.disconnect(grab);
        verify(cell.smallChart.series.count > 0);
        // Time for what would still move after the answer (an animation, a
        // late layout) to move: it passes on purpose.
        wait(200);
        const settled = grabImage(cell.smallChart);
        compare(atAnswer.width, settled.width);
        verify(atAnswer.equals(settled), "the chart drawn at its answer differs from the chart shown after it");
    }
    function test_chartShowsItsAnswerInTheNextFrame_data() {
        return [
            {
                "tag": "Top Customers",
                "name": "Top Customers",
                "widget": "TopTenCustomers",
                "path": "widgets/top-ten-customers"
            },
            {
                "tag": "Gross Ratio",
                "name": "Gross Ratio",
                "widget": "DailyGross",
                "path": "widgets/daily-gross"
            },
            {
                "tag": "Top Lines",
                "name": "Top Lines",
                "widget": "TopTenRoutes",
                "path": "widgets/top-ten-lines"
            }
        ];
    }
    function test_grossPopupHasNoDateRow() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DailyGross"]);
        const cell = openChart("Gross Ratio");
        const popup = cell.popup;
        compare(popup.width, 650);
        compare(popup.height, 600);
        verify(!findChild(popup, "dateRow").visible);
        compare(setsOf(popup.chart), setsOf(cell.smallChart));
        compare(popup.chart.categories, cell.widgetModel.barCategoriesXAxisLongName);
        // "Mon 12/14 / Mon 12/21": each position names its day of both weeks.
        const longNames = cell.widgetModel.barCategoriesXAxisLongName;
        compare(popup.chart.shownCategories.length, 7);
        for (let i = 0; i < 7; ++i)
            compare(popup.chart.shownCategories[i], longNames[i] + " / " + longNames[i + 7]);
        compare(popup.chart.yAxis.max, cell.smallChart.yAxis.max);
    }
    function test_barToolTipByKeyOrByValue() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DailyGross"]);
        const cell = openChart("Gross Ratio");
        const popup = cell.popup;
        const series = popup.chart.series;
        tryCompare(series, "count", 2);
        // A bar of this week: the tool tip stored under its set and index.
        const set = series.at(1);
        series.hovered(true, 3, set);
        compare(popup.toolTip.visible, true);
        verify(popup.toolTip.text !== "");
        compare(popup.toolTip.text, cell.widgetModel.getToolTip(set.label + "_3"));
        // It stands over the bar: its bottom on the bar's top.
        const top = popup.chart.barTop(3, 1, set.at(3));
        const bottom = popup.chart.mapToItem(popup.toolTip.parent, top.x, top.y).y;
        verify(Math.abs(popup.toolTip.y + popup.toolTip.height - Math.max(bottom, popup.toolTip.height)) < 1);
        series.hovered(false, 3, set);
        compare(popup.toolTip.visible, false);
        // A set without stored tool tips shows the value, one decimal.
        const other = popup.chart.appendSet("Other", [1234.56, 2]);
        series.hovered(true, 0, other);
        compare(popup.toolTip.text, "1,234.6");
    }
    // The pointer over a bar of the enlarged chart shows the bar's tool
    // tip; between the bars it goes.
    function test_barToolTipFollowsThePointer() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DailyGross"]);
        const cell = openChart("Gross Ratio");
        const popup = cell.popup;
        const chart = popup.chart;
        tryCompare(chart.series, "count", 2);
        // This week's tallest bar.
        const set = chart.series.at(1);
        let index = 0;
        for (let i = 1; i < set.count; ++i)
            if (set.at(i) > set.at(index))
                index = i;
        verify(set.at(index) > 0);
        const top = chart.barTop(index, 1, set.at(index));
        const middle = (top.y + chart.barTop(index, 1, 0).y) / 2;
        mouseMove(chart, top.x, middle);
        tryCompare(popup.toolTip, "visible", true);
        compare(popup.toolTip.text, cell.widgetModel.getToolTip(set.label + "_" + index));
        // Where one bar position meets the next there is no bar.
        const slot = chart.plotArea.width / chart.shownCategories.length;
        mouseMove(chart, chart.plotArea.x + slot * (index + 1), middle);
        tryCompare(popup.toolTip, "visible", false);
        // Last week's bar beside it.
        const before = chart.series.at(0);
        if (before.at(index) > 0) {
            const beside = chart.barTop(index, 0, before.at(index));
            mouseMove(chart, beside.x, (beside.y + chart.barTop(index, 0, 0).y) / 2);
            tryCompare(popup.toolTip, "visible", true);
            compare(popup.toolTip.text, cell.widgetModel.getToolTip(before.label + "_" + index));
        }
    }
    function test_linesPopupFollowsApply() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenRoutes"]);
        const cell = openChart("Top Lines");
        const popup = cell.popup;
        const chart = cell.widgetModel;
        compare(popup.height, 650);
        verify(findChild(popup, "dateRow").visible);
        compare(setsOf(popup.chart), setsOf(cell.smallChart));
        const apply = findChild(popup, "applyButton");
        verify(!apply.enabled);
        // A period of the past without orders: an empty "Routes" set.
        const before = TestServer.requestCount("widgets/top-ten-lines");
        findChild(popup, "dateFrom").text = "1/1/2001";
        verify(apply.enabled);
        findChild(popup, "dateTo").text = "1/31/2001";
        verify(apply.enabled);
        mouseClick(apply);
        verify(!apply.enabled);
        tryVerify(() => TestServer.requestCount("widgets/top-ten-lines") > before);
        tryCompare(chart, "loading", false);
        compare(lastQuery("widgets/top-ten-lines"), "dateFrom=2001-01-01&dateTo=2001-01-31");
        compare(chart.calcByPeriod, 9);
        tryCompare(popup.chart.series, "count", 1);
        compare(popup.chart.series.at(0).label, "Routes");
        compare(popup.chart.series.at(0).count, 0);
        compare(setsOf(popup.chart), setsOf(cell.smallChart));
        // Neither chart keeps the numbers beside the bars of before.
        compare(findChild(popup.chart, "yLabel"), null);
        compare(findChild(cell.smallChart, "yLabel"), null);
        compare(legendIn(popup.contentItem), ["Routes #209fdf"]);
        // Closing ends the custom period.
        popup.close();
        compare(chart.periodFilterModel.customDate, false);
    }
    function test_applyEnabling(data) {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenCustomers"]);
        const cell = openChart("Top Customers");
        const apply = findChild(cell.popup, "applyButton");
        verify(!apply.enabled);
        findChild(cell.popup, "dateFrom").text = data.from;
        findChild(cell.popup, "dateTo").text = data.to;
        compare(apply.enabled, data.enabled);
    }
    function test_applyEnabling_data() {
        return [{
                "tag": "two dates",
                "from": "2/1/2026",
                "to": "2/28/2026",
                "enabled": true
            }, {
                "tag": "an empty From",
                "from": "",
                "to": "2/28/2026",
                "enabled": false
            }, {
                "tag": "an unfinished To",
                "from": "2/1/2026",
                "to": "2/3",
                "enabled": false
            }];
    }
    function test_pieFillsAndFollowsApply() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenCustomers"]);
        const cell = openChart("Top Customers");
        const popup = cell.popup;
        verify(cell.smallChart.series.count > 0);
        compare(slicesOf(popup.chart), slicesOf(cell.smallChart));
        compare(popup.chart.legendData.length, popup.chart.series.count);
        // A slice's stored tool tip.
        const slice = popup.chart.series.at(0);
        popup.chart.series.hovered(slice, true);
        verify(popup.toolTip.visible);
        compare(popup.toolTip.text, cell.widgetModel.getToolTip(slice.label));
        verify(popup.toolTip.text !== "");
        popup.chart.series.hovered(slice, false);
        verify(!popup.toolTip.visible);

        // A past period without orders: the grey slice, whose tool tip is
        // its value with two decimals.
        findChild(popup, "dateFrom").text = "1/1/2001";
        findChild(popup, "dateTo").text = "1/31/2001";
        const before = TestServer.requestCount("widgets/top-ten-customers");
        mouseClick(findChild(popup, "applyButton"));
        tryVerify(() => TestServer.requestCount("widgets/top-ten-customers") > before);
        tryCompare(cell.widgetModel, "loading", false);
        tryCompare(popup.chart.series, "count", 1);
        compare(slicesOf(popup.chart), [{
                    "label": "-",
                    "value": 1,
                    "color": "#e6e7e8"
                }]);
        compare(slicesOf(cell.smallChart), slicesOf(popup.chart));
        // The legends follow: the customers of before are gone.
        tryVerify(() => legendIn(popup.contentItem).length === 1);
        compare(legendIn(popup.contentItem), ["- #e6e7e8"]);
        compare(legendIn(cell), ["- #e6e7e8"]);
        verify(cell.widgetModel.periodFilterModel.customDate);
        popup.chart.series.hovered(popup.chart.series.at(0), true);
        compare(popup.toolTip.text, "1.00");
        popup.close();
        verify(!cell.widgetModel.periodFilterModel.customDate);
        // Opened again, it copies the chart anew.
        mouseClick(findChild(cell, "openArea"));
        tryVerify(() => popup.opened);
        compare(slicesOf(popup.chart), slicesOf(cell.smallChart));
        compare(cell.popup, popup);
        // Both legends read the copied slices' names and colours.
        const expected = slicesOf(popup.chart).map(slice => `${slice.label} ${slice.color}`);
        tryVerify(() => JSON.stringify(legendIn(popup.contentItem)) === JSON.stringify(expected), 5000,
            `popup legend ${JSON.stringify(legendIn(popup.contentItem))}, slices ${JSON.stringify(expected)}`);
        compare(legendIn(cell), expected);
    }
    // The mouse over a slice of the enlarged pie shows that slice's tool
    // tip just above the cursor; over another slice it moves there.
    function test_pieToolTipStandsAtTheCursor() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenCustomers"]);
        const cell = openChart("Top Customers");
        const popup = cell.popup;
        const chart = popup.chart;
        const series = chart.series;
        tryVerify(() => series.count > 1 && chart.plotArea.width > 0);
        const toolTip = popup.toolTip;
        // Slices grow clockwise from twelve o'clock; each is hovered halfway
        // along its arc, at two thirds of the radius, where the pie is drawn
        // at the time: the mouse moves again while the chart still settles.
        for (const index of [0, series.count - 1]) {
            const label = series.at(index).label;
            let x = 0;
            let y = 0;
            tryVerify(() => {
                const slice = series.at(index);
                const area = chart.plotArea;
                const radius = series.size * Math.min(area.width, area.height) / 2;
                const angle = (slice.startAngle + slice.angleSpan / 2) * Math.PI / 180;
                x = area.x + area.width * series.horizontalPosition + 2 / 3 * radius * Math.sin(angle);
                y = area.y + area.height * series.verticalPosition - 2 / 3 * radius * Math.cos(angle);
                mouseMove(chart, x, y);
                return toolTip.visible && toolTip.text === cell.widgetModel.getToolTip(label);
            }, 5000, label);
            const cursor = chart.mapToItem(toolTip.parent, x, y);
            verify(Math.abs(toolTip.x - Math.min(cursor.x, toolTip.parent.width - toolTip.width)) < 2, `tool tip x ${toolTip.x}, cursor x ${cursor.x}`);
            verify(Math.abs(toolTip.y - Math.max(0, cursor.y - toolTip.height - 4)) < 2, `tool tip y ${toolTip.y}, cursor y ${cursor.y}`);
        }
        // Off the pie the tool tip goes.
        mouseMove(chart, 2, chart.height - 2);
        tryVerify(() => !toolTip.visible);
    }
    // A customer's name is never cut: a long one wraps onto more lines.
    function test_legendKeepsNames(data) {
        const legend = createTemporaryObject(verticalLegendComponent, testCase, {
                "legendData": [{
                        "color": "#209fdf",
                        "borderColor": "white",
                        "label": data.label
                    }],
                "maximumWidth": 150
            });
        const label = findChild(legend, "legendLabel");
        verify(label);
        // The name's room: the legend's width less the marker and its gap.
        verify(label.width - label.leftPadding <= 136);
        compare(label.text, data.label);
        verify(!label.truncated);
        compare(label.lineCount > 1, data.wrapped);
    }
    function test_legendKeepsNames_data() {
        return [{
                "tag": "a short name",
                "label": "Acme",
                "wrapped": false
            }, {
                "tag": "a long name",
                "label": "Consolidated Midwestern Freight Haulers Incorporated",
                "wrapped": true
            }];
    }
    function test_yLabelsAndLeftMargin(data) {
        const chart = createTemporaryObject(barChartComponent, testCase, {
                "width": 300,
                "height": 300
            });
        // No data: no labels, no margin.
        compare(chart.extraLeftMargin, 0);
        compare(findChild(chart, "yLabel"), null);
        chart.appendSet("Set", [data.max]);
        chart.setRange(0, data.max);
        verify(chart.hasData);
        tryVerify(() => findChild(chart, "yLabel") !== null);
        const texts = [];
        for (let i = 0; i < chart.children.length; ++i)
            if (chart.children[i].objectName === "yLabel")
                texts.push(chart.children[i].text);
        verify(texts.indexOf(data.top) >= 0, texts.join(" | "));
        compare(chart.extraLeftMargin > 0, data.widens);
    }
    function test_yLabelsAndLeftMargin_data() {
        return [{
                "tag": "thousands with two decimals",
                "max": 1234.56,
                "top": "1,234.6",
                "widens": false
            }, {
                "tag": "a wide amount",
                "max": 123456789012.25,
                "top": "123,456,789,012.3",
                "widens": true
            }];
    }
    function test_busyOnTheFirstLoadOnlyAndReloadAfterEach() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["Orders", "QuickAccess"]);
        TestServer.armDelay("widgets/orders", 3000);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 2);
        tryVerify(() => cellOf(page, "Orders") !== null);
        const orders = cellOf(page, "Orders");
        verify(orders.widgetModel.loading);
        verify(orders.busy);
        tryCompare(orders.widgetModel, "loading", false);
        verify(!orders.busy);
        verify(orders.reloadTimer.running);

        // A later load shows no busy indicator; a failed one restarts the
        // reload as well.
        orders.reloadTimer.stop();
        TestServer.armFault("widgets/orders", 500, 1, {
                "delayMs": 200
            });
        orders.widgetModel.load();
        verify(orders.widgetModel.loading);
        verify(!orders.busy);
        tryCompare(orders.widgetModel, "loading", false);
        verify(orders.reloadTimer.running);

        // The shortcut panel loads once and does not reload.
        const tiles = cellOf(page, "Quick Access");
        verify(tiles);
        verify(!tiles.reloadTimer.running);
    }
    function test_comboFilterBothWays() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenRoutes"]);
        const list = createTemporaryObject(widgetsComponent, testCase);
        compare(list.rowCount(), 1);
        const chart = list.data(list.index(0, 0), WidgetsListModel.WidgetModelRole);
        const combo = createTemporaryObject(comboFilterComponent, testCase, {
                "filterModel": chart.periodFilterModel,
                "filterProperty": "calcByPeriod",
                "widgetModel": chart
            });
        // "This Month" to start with.
        compare(combo.currentValue, 2);
        // A click opens the list; a click on an entry chooses it.
        mouseClick(combo);
        tryCompare(combo.popup, "opened", true);
        const entries = combo.popup.contentItem;
        tryVerify(() => entries.itemAtIndex(combo.indexOfValue(5)) !== null);
        const entry = entries.itemAtIndex(combo.indexOfValue(5));
        compare(entry.text, combo.textAt(combo.indexOfValue(5)));
        mouseClick(entry);
        compare(chart.calcByPeriod, 5);
        compare(combo.currentValue, 5);
        compare(combo.displayText, entry.text);
        tryCompare(combo.popup, "visible", false);
        chart.calcByPeriod = 7;
        compare(combo.currentValue, 7);
        tryCompare(chart, "loading", false);
    }
    function test_linesAlternateAndShowTheirToolTips() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DriversAndEquipment"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Drivers and Equipment") !== null);
        const cell = cellOf(page, "Drivers and Equipment");
        const lines = findChild(cell, "lines");
        tryVerify(() => lines.itemAtIndex(1) !== null);
        const first = lines.itemAtIndex(0);
        const second = lines.itemAtIndex(1);
        verify(Qt.colorEqual(first.color, "#e7f5fb"));
        verify(Qt.colorEqual(second.color, "#ffffff"));
        verify(!lines.interactive);
        compare(first.title, "Active Drivers");
        compare(second.title, "Drivers without Truck");
        compare(second.toolTip, "Active drivers no truck names");
        // A line's tool tip is made when the pointer first comes over it.
        compare(findChild(second, "lineToolTip"), null);
        mouseMove(second, second.width / 2, second.height / 2);
        tryVerify(() => findChild(second, "lineToolTip") !== null && findChild(second, "lineToolTip").visible);
        const tip = findChild(second, "lineToolTip");
        compare(tip.text, "Active drivers no truck names");
        // Beside the line, on its row (test_eachToolTipStandsBesideItsOwnLine).
        const place = tip.parent.mapToItem(second, tip.x, tip.y);
        verify(place.x >= second.width || place.x + tip.width <= 0, "beside the line");
        fuzzyCompare(place.y + tip.height / 2, second.height / 2, 1);
        // Below the lines: the tool tip goes, and the pointer rests where
        // no later cell has a line.
        mouseMove(lines, lines.width / 2, lines.height - 1);
        tryCompare(tip, "visible", false);
        // The drivers and equipment figures have no filters.
        verify(!cell.widgetModel.filtersVisible);
        compare(findChild(cell, "switchFilter"), null);
    }
    // Each line with a tool tip shows its own beside it, on its own row:
    // a tip drawn over a neighbouring line reads as that line's ("Active
    // Drivers" has none).
    function test_eachToolTipStandsBesideItsOwnLine() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DriversAndEquipment"]);
        const page = makePage();
        tryVerify(() => cellOf(page, "Drivers and Equipment") !== null);
        const lines = findChild(cellOf(page, "Drivers and Equipment"), "lines");
        tryVerify(() => lines.count === 4 && lines.itemAtIndex(3) !== null);
        const shown = () => {
            const titles = [];
            for (let i = 0; i < lines.count; ++i) {
                const tip = findChild(lines.itemAtIndex(i), "lineToolTip");
                if (tip && tip.visible)
                    titles.push(lines.itemAtIndex(i).title);
            }
            return titles.join(",");
        };
        for (let index = 0; index < lines.count; ++index) {
            const line = lines.itemAtIndex(index);
            mouseMove(line, 20, line.height / 2);
            tryCompare(lines, "hoveredLine", line);
            if (line.toolTip === "") {
                tryVerify(() => shown() === "", 5000, line.title + " shows " + shown());
                continue;
            }
            tryVerify(() => shown() === line.title, 5000, "over " + line.title + ": " + shown());
            const tip = findChild(line, "lineToolTip");
            compare(tip.text, line.toolTip);
            const place = tip.parent.mapToItem(line, tip.x, tip.y);
            fuzzyCompare(place.y + tip.height / 2, line.height / 2, 1);
            for (let other = 0; other < lines.count; ++other) {
                if (other === index)
                    continue;
                const o = lines.itemAtIndex(other);
                const at = o.mapToItem(line, 0, 0);
                const overlaps = place.x < at.x + o.width && at.x < place.x + tip.width && place.y < at.y + o.height && at.y < place.y + tip.height;
                verify(!overlaps, line.title + "'s tip covers " + o.title);
            }
            // Inside the window.
            const inWindow = tip.parent.mapToItem(null, tip.x, tip.y);
            verify(inWindow.x >= 0 && inWindow.x + tip.width <= page.Window.width, "at " + inWindow.x);
        }
    }
    function test_switchFilterMovesOn(data) {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["Orders"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Orders") !== null);
        const cell = cellOf(page, "Orders");
        tryCompare(cell.widgetModel, "loading", false);
        let switcher = findChild(cell, "switchFilter");
        if (data.choices.length > 0) {
            const list = createTemporaryObject(choicesComponent, testCase);
            for (const choice of data.choices)
                list.addItem(choice, 0);
            switcher = createTemporaryObject(switchFilterComponent, testCase, {
                    "filterModel": list,
                    "filterProperty": "calcByPickup",
                    "widgetModel": cell.widgetModel
                });
        }
        // The line the user reads, and the one choice in bold.
        const unescaped = text => text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
        const shown = () => {
            const bold = /<b>(?: \/ )?(.*?)<\/b>/.exec(switcher.text);
            return [unescaped(switcher.text), bold ? unescaped(bold[1]) : ""];
        };
        compare(shown(), [data.line, data.current[0]]);
        for (let click = 0; click < data.clicks.length; ++click) {
            const expected = data.clicks[click];
            mouseClick(findChild(switcher, "switchArea"));
            compare(shown(), [data.line, data.current[click + 1]]);
            compare(cell.widgetModel.calcByPickup, expected);
            tryCompare(cell.widgetModel, "loading", false);
            compare(lastQuery("widgets/orders").endsWith(expected ? "type=pickup" : "type=delivery"), true);
        }
    }
    // A filter change made while the reload waits stops the wait during its
    // load (no second load starts) and starts it again once it has ended.
    function test_aFilterChangeStopsTheWaitDuringItsLoad() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["Orders"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Orders") !== null);
        const cell = cellOf(page, "Orders");
        tryCompare(cell.widgetModel, "loading", false);
        verify(cell.reloadTimer.running);
        TestServer.armDelay("widgets/orders", 1500, 1);
        const asked = TestServer.requestCount("widgets/orders");
        mouseClick(findChild(findChild(cell, "switchFilter"), "switchArea"));
        verify(cell.widgetModel.loading);
        verify(!cell.reloadTimer.running, "no reload is due while the load runs");
        tryCompare(cell.widgetModel, "loading", false, 10000);
        verify(cell.reloadTimer.running, "the wait starts again");
        compare(TestServer.requestCount("widgets/orders"), asked + 1);
    }
    function test_switchFilterMovesOn_data() {
        return [{
                "tag": "two choices: the widget's own",
                "choices": [],
                "line": "Pickup / Delivery",
                "current": ["Pickup", "Delivery", "Pickup"],
                "clicks": [false, true]
            }, {
                "tag": "three choices, one with markup characters",
                "choices": ["Pickup", "Delivery", "<Both> & more"],
                "line": "Pickup / Delivery / <Both> & more",
                "current": ["Pickup", "Delivery", "<Both> & more", "Pickup"],
                "clicks": [false, false, true]
            }];
    }
    // The dashboard's Top Lines of this month and the smart report's answer
    // to "What are this month's top lanes?" name the same lanes with the
    // same counts (the report counted void orders, lanes without a state
    // and pickups still to come).
    function test_topLinesAgreeWithTheSmartReport() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["TopTenRoutes"]);
        const main = makePage();
        tryVerify(() => cellOf(main, "Top Lines") !== null, 10000);
        const lines = cellOf(main, "Top Lines");
        tryCompare(lines.widgetModel, "loading", false, 10000);
        tryCompare(lines.smallChart.series, "count", 1, 10000);
        const routes = lines.widgetModel.barCategoriesXAxisLongName;
        const counts = lines.smallChart.series.at(0).values;
        verify(routes.length > 0, "this month has lanes");
        // qmllint disable unqualified
        const window = WindowFactory.createWindow("reports/SmartReportPage", {});
        WindowFactory.showWindow(window);
        // qmllint enable unqualified
        try {
            const page = window.page;
            window.requestActivate();
            tryCompare(window, "active", true, 10000);
            page.messageField.forceActiveFocus();
            page.messageField.text = "What are this month's top lanes?";
            keyClick(Qt.Key_Return);
            tryVerify(() => page.controller.rowCount() === 2 && !page.controller.calculating, 15000);
            const answer = String(page.controller.data(page.controller.index(1, 0), Qt.UserRole + 2));
            for (let i = 0; i < routes.length; ++i) {
                const row = "| " + routes[i] + " | " + counts[i] + " | ";
                verify(answer.indexOf(row) >= 0, row + " in " + answer);
            }
            compare(answer.split("\n").filter(line => line.startsWith("| ") && !line.startsWith("| Lane") && !line.startsWith("| ---")).length, routes.length, answer);
        } finally {
            window.destroy();
        }
    }
    // Blue Canyon hides its shop: its menu bar has no Shop menu, and Quick
    // Access offers none of the shop's windows either (it offered Work
    // Orders, which opened the list the menu did not).
    function test_aHiddenShopHasNoTiles() {
        signIn("admin@bluecanyon.example.com");
        MainTest.setActiveWidgets(["QuickAccess"]);
        const page = makePage();
        tryVerify(() => cellOf(page, "Quick Access") !== null, 10000);
        const cell = cellOf(page, "Quick Access");
        tryVerify(() => findChild(cell, "tile_Drivers") !== null, 10000, "the tiles have come");
        for (const title of ["Work Orders", "New Work Order", "Stock"])
            compare(findChild(cell, "tile_" + title), null, title);
        const bar = findChild(page, "mainMenuBar");
        verify(bar !== null);
        for (let i = 0; i < bar.count; ++i)
            verify(bar.menuAt(i).title !== "Shop", "no Shop menu");
    }
    function test_tilesOpenTheirWindows(data) {
        signIn(data.email === undefined ? demo.admin.email : data.email);
        MainTest.setActiveWidgets(["QuickAccess"]);
        const page = makePage();
        tryCompare(findChild(page, "dashboard"), "count", 1);
        tryVerify(() => cellOf(page, "Quick Access") !== null);
        const cell = cellOf(page, "Quick Access");
        tryVerify(() => findChild(cell, "tile_" + data.title) !== null);
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const last = () => factory.windowsList[factory.windowsList.length - 1];
        const before = last();
        mouseClick(findChild(findChild(cell, "tile_" + data.title), "tileArea"));
        tryVerify(() => last() && last() !== before, 20000);
        verify(last().page);
        last().close();
    }
    function test_tilesOpenTheirWindows_data() {
        return [{
                "tag": "a list",
                "title": "Drivers"
            }, {
                "tag": "a page",
                "title": "Planning"
            }, {
                "tag": "a new record",
                "title": "New Order"
            }, {
                "tag": "the shop's work orders",
                "email": demo.shop.email,
                "title": "Work Orders"
            }, {
                "tag": "the shop's new work order",
                "email": demo.shop.email,
                "title": "New Work Order"
            }, {
                "tag": "the shop's stock",
                "email": demo.shop.email,
                "title": "Stock"
            }];
    }

    height: 800
    name: "Dashboard"
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: barChartComponent
        WidgetBarChart {
        }
    }
    Component {
        id: verticalLegendComponent
        VerticalChartLegend {
        }
    }

    Component {
        id: choicesComponent
        ComboBoxListModel {
        }
    }
    Component {
        id: widgetsComponent
        WidgetsListModel {
        }
    }
    SignalSpy {
        id: signedIn
        signalName: "signedIn"
        target: MainTest
    }
}
