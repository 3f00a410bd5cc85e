import QtQuick
import QtWebEngine
import ferrow.utils

// Report charts drawn in a web page (the chart page, Chart.js) and printed
// from it to PDF. The owner waits for reloadFinished, builds the page with
// createPage, createRow and createChart, draws it with paintPage and may
// then export it. Every text and value reaches the page as a JSON literal,
// so nothing in a title, a name or the data can change the script that runs.
Item {
    id: root

    // The chart page has finished loading: after the first load and after
    // every reloadPage().
    signal reloadFinished

    // chart: { name, type, getTypeName(type), data, description,
    // customConfig, legendSort }.
    function createChart(chart) {
        const typeName = chart.getTypeName ? chart.getTypeName(chart.type) : chart.type;
        d.run("uchart.createCol();uchart.createChart();uchart.chart(" + [d.text(chart.name), d.text(typeName), d.value(chart.data), d.text(chart.description), d.text(chart.customConfig), d.value(chart.legendSort)].join(",") + ");");
    }
    function createPage(title, subtitle) {
        d.run("uchart.createPage(" + d.text(title) + "," + d.text(subtitle) + ");");
    }
    function createRow() {
        d.run("uchart.createRow();");
    }
    // Prints the page as shown to the local file the URL names.
    function exportToFile(fileUrl) {
        const path = FileHelper.localPath(fileUrl);
        if (path !== "")
            web.printToPdf(path);
    }
    function paintPage() {
        d.run("uchart.go();");
    }
    function reloadPage() {
        web.reload();
    }

    QtObject {
        id: d

        function run(script) {
            web.runJavaScript(script);
        }
        // A JS literal of a text; U+2028 and U+2029 escaped as well, which
        // older script engines take for line ends.
        function text(value) {
            return literal(value === undefined || value === null ? "" : String(value));
        }
        function literal(value) {
            return JSON.stringify(value).replace(/\u2028/g, "\\u2028").replace(/\u2029/g, "\\u2029");
        }
        // A JS literal of a plain value (object, list, number, flag).
        function value(data) {
            return data === undefined ? "null" : literal(data);
        }
    }
    WebEngineView {
        id: web
        anchors.fill: parent
        objectName: "chartView"
        url: "qrc:/res/html/chart.html"

        onContextMenuRequested: request => request.accepted = true
        onLoadProgressChanged: {
            if (loadProgress === 100)
                root.reloadFinished();
        }
    }
}
