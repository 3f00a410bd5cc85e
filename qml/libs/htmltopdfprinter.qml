import QtQuick
import QtWebEngine

// The hidden page that renders HTML to PDF for HtmlToPdfPrinter. Each
// printToPdf call ends in exactly one finished(pdf): the PDF bytes, or
// true/false for a file target; "" or false when the load fails or stops.
// cancel() abandons the running call without a finished.
Item {
    id: root
    signal finished(var pdf)

    function cancel() {
        job.generation += 1;
        job.active = false;
        view.stop();
    }

    // data: HTML text, or the local file URL of the document when dataIsFile;
    // orientation: 0 portrait, 1 landscape; filePath: the local path of the
    // PDF to write, empty for bytes.
    function printToPdf(data, orientation, filePath, dataIsFile) {
        job.generation += 1;
        job.pageOrientation = orientation;
        job.filePath = filePath;
        job.active = true;
        job.loadStarted = false;
        if (dataIsFile)
            view.url = data;
        else
            view.loadHtml(data);
    }

    QtObject {
        id: job

        property bool active: false
        property string filePath: ""
        property int generation: 0
        // Failure reports of an abandoned document can still arrive: a
        // failure counts only once this call's own load has started. (A
        // load that replaces a stopped one may report no start; the time-out
        // of the renderer ends it if it then fails.)
        property bool loadStarted: false
        property url loadUrl
        property int pageOrientation: 0

        function end(generationOfCall, value) {
            if (!active || generationOfCall !== generation)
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
        function print(generationOfCall) {
            if (!active || generationOfCall !== generation)
                return;
            // The engine takes the page size from the document's style
            // rather than from the print call: a last rule sets A4 and the
            // orientation; the document's own margins stay.
            const landscape = pageOrientation === 1;
            const pageRule = "@page { size: A4 " + (landscape ? "landscape" : "portrait") + "; }";
            const script = "(function () { var s = document.createElement('style'); s.textContent = '" + pageRule + "'; (document.head || document.documentElement).appendChild(s); })();";
            view.runJavaScript(script, function () {
                    job.printPage(generationOfCall, landscape);
                });
        }
        function printPage(generationOfCall, landscape) {
            if (!active || generationOfCall !== generation)
                return;
            const orientation = landscape ? WebEngineView.Landscape : WebEngineView.Portrait;
            if (hasFileTarget()) {
                view.printToPdf(filePath, WebEngineView.A4, orientation);
            } else {
                view.printToPdf(function (pdf) {
                        job.end(generationOfCall, pdf);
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
            const generationOfCall = job.generation;
            if (loadingInfo.status === WebEngineView.LoadStartedStatus) {
                job.loadStarted = true;
                job.loadUrl = loadingInfo.url;
                return;
            }
            switch (loadingInfo.status) {
            case WebEngineView.LoadSucceededStatus:
                Qt.callLater(job.print, generationOfCall);
                break;
            case WebEngineView.LoadFailedStatus:
            case WebEngineView.LoadStoppedStatus:
                if (job.loadStarted && String(loadingInfo.url) === String(job.loadUrl))
                    job.end(generationOfCall, job.failureValue());
                break;
            default:
                break;
            }
        }
        onPdfPrintingFinished: function (filePath, success) {
            job.end(job.generation, success);
        }
    }
}
