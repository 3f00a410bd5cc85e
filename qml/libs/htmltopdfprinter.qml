import QtQuick
import QtWebEngine

// The hidden page that renders HTML to PDF for HtmlToPdfPrinter. Each
// printToPdf call ends in exactly one finished(pdf): the PDF bytes, or
// true/false for a file target; "" or false when the load fails or stops.
// A call that takes too long is not ended here: the renderer leaves the page
// to end its print and makes a new one.
Item {
    id: root
    signal finished(var pdf)

    // data: HTML text, or the local file URL of the document when dataIsFile;
    // orientation: 0 portrait, 1 landscape; filePath: the local path of the
    // PDF to write, empty for bytes.
    function printToPdf(data, orientation, filePath, dataIsFile) {
        job.pageOrientation = orientation;
        job.filePath = filePath;
        job.active = true;
        if (dataIsFile)
            view.url = data;
        else
            view.loadHtml(data);
    }

    QtObject {
        id: job

        property bool active: false
        property string filePath: ""
        property int pageOrientation: 0

        function end(value) {
            if (!active)
                return;
            active = false;
            root.finished(value);
        }
        function failureValue() {
            return hasFileTarget() ? false : "";
        }
        function hasFileTarget() {
            return filePath.length > 0;
        }
        function print() {
            if (!active)
                return;
            // The engine takes the page size from the document's style
            // rather than from the print call: a last rule sets A4 and the
            // orientation; the document's own margins stay.
            const landscape = pageOrientation === 1;
            const pageRule = "@page { size: A4 " + (landscape ? "landscape" : "portrait") + "; }";
            const script = "(function () { var s = document.createElement('style'); s.textContent = '" + pageRule + "'; (document.head || document.documentElement).appendChild(s); })();";
            view.runJavaScript(script, function () {
                    job.printPage(landscape);
                });
        }
        function printPage(landscape) {
            if (!active)
                return;
            const orientation = landscape ? WebEngineView.Landscape : WebEngineView.Portrait;
            if (hasFileTarget()) {
                view.printToPdf(filePath, WebEngineView.A4, orientation);
            } else {
                view.printToPdf(function (pdf) {
                        job.end(pdf);
                    }, WebEngineView.A4, orientation);
            }
        }
    }
    WebEngineView {
        id: view
        height: 0
        settings.javascriptEnabled: true
        settings.localContentCanAccessFileUrls: true
        settings.localContentCanAccessRemoteUrls: false
        visible: false
        width: 0

        onLoadingChanged: function (loadingInfo) {
            switch (loadingInfo.status) {
            case WebEngineView.LoadSucceededStatus:
                Qt.callLater(job.print);
                break;
            case WebEngineView.LoadFailedStatus:
            case WebEngineView.LoadStoppedStatus:
                job.end(job.failureValue());
                break;
            default:
                break;
            }
        }
        onPdfPrintingFinished: function (filePath, success) {
            job.end(success);
        }
    }
}
