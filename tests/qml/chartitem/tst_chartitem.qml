import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import "../common/Settle.js" as Settle

// The chart item on its chart page: a reload is reported every time; texts
// reach the page as they are; the page prints to a PDF at a path with
// spaces.
TestCase {
    id: testCase

    function contents(item) {
        const view = findChild(item, "chartView");
        let result = null;
        view.runJavaScript("uchart.contents()", value => result = value);
        // The web page answers in its own time on a busy machine.
        tryVerify(() => result !== null, Settle.limitMs, "the chart page's contents");
        return result;
    }
    function makeItem() {
        const item = createTemporaryObject(chartComponent, testCase, {
                "width": 800,
                "height": 600
            });
        verify(item);
        return item;
    }
    function test_reloadFinishedAfterEachReload() {
        reloads.clear();
        const item = makeItem();
        reloads.target = item;
        reloads.wait(Settle.limitMs);
        for (let i = 0; i < 2; ++i) {
            const before = reloads.count;
            item.reloadPage();
            tryVerify(() => reloads.count > before, Settle.limitMs, "the page reloaded");
        }
    }
    function test_textsArriveUnchanged(data) {
        reloads.clear();
        const item = makeItem();
        reloads.target = item;
        reloads.wait(Settle.limitMs);
        item.createPage(data.text, "Sub " + data.text);
        item.createRow();
        item.createChart({
                "name": data.text,
                "type": 1,
                "getTypeName": type => type === 1 ? "bar" : "pie",
                "data": {
                    "labels": [data.text, "Two"],
                    "datasets": [{
                            "label": "Gross",
                            "data": [3, 4]
                        }]
                },
                "description": data.text,
                "customConfig": "",
                "legendSort": true
            });
        item.paintPage();
        const shown = contents(item);
        compare(shown.title, data.text);
        compare(shown.subtitle, "Sub " + data.text);
        compare(shown.charts.length, 1);
        compare(shown.charts[0].name, data.text);
        compare(shown.charts[0].type, "bar");
        compare(shown.charts[0].labels[0], data.text);
        compare(shown.descriptions, [data.text]);
    }
    function test_textsArriveUnchanged_data() {
        return [{
                "tag": "quotes",
                "text": "Acme's \"best\" lanes"
            }, {
                "tag": "a backslash and a line break",
                "text": "C:\\loads\nsecond line"
            }, {
                "tag": "a line separator",
                "text": "one\u2028two\u2029three"
            }, {
                "tag": "a script end",
                "text": "\");alert(1);//</script>"
            }];
    }
    function test_printsToAnAbsolutePathWithSpaces() {
        reloads.clear();
        const item = makeItem();
        reloads.target = item;
        reloads.wait(Settle.limitMs);
        item.createPage("Fleet", "This month");
        item.createRow();
        item.createChart({
                "name": "Miles",
                "type": "line",
                "getTypeName": type => type,
                "data": {
                    "labels": ["Mon", "Tue"],
                    "datasets": [{
                            "label": "Miles",
                            "data": [300, 420]
                        }]
                },
                "description": "",
                "customConfig": "{\"plugins\": {\"legend\": {\"display\": false}}}",
                "legendSort": 0
            });
        item.paintPage();
        compare(contents(item).charts.length, 1);
        const path = ChartTest.folder() + "/fleet chart.pdf";
        const view = findChild(item, "chartView");
        printed.target = view;
        printed.clear();
        item.exportToFile("file://" + path.split("/").map(part => encodeURIComponent(part)).join("/"));
        printed.wait(Settle.limitMs);
        compare(printed.signalArguments[0][0], path);
        verify(printed.signalArguments[0][1]);
        compare(ChartTest.head(path, 5), "%PDF-");
    }

    height: 600
    name: "ChartItem"
    visible: true
    when: windowShown
    width: 800

    Component {
        id: chartComponent
        ChartItem {
        }
    }
    SignalSpy {
        id: reloads
        signalName: "reloadFinished"
    }
    SignalSpy {
        id: printed
        signalName: "pdfPrintingFinished"
    }
}
