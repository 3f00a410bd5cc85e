import QtQuick
import QtWebEngine

// The hidden page that renders HTML to PDF for HtmlToPdfPrinter. Each
// printToPdf call ends in exactly one finished(pdf): the PDF bytes, or
// true/false for a file target; "" or false when the load fails or stops.
// cancel() abandons the running call without a finished.
Item {
    id: root

    signal finished(var pdf)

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

    function cancel() {
        job.generation += 1;
        job.active = false;
        view.stop();
    }

    QtObject {
        id: job

        property int generation: 0
        property bool active: false
        // Load reports of an abandoned document can still arrive; only
        // those after this call's own load started count.
        property bool loadStarted: false
        property int pageOrientation: 0
        property string filePath: ""

        function hasFileTarget() {
            return filePath.length > 0;
        }

        function end(generationOfCall, value) {
            if (!active || generationOfCall !== generation)
                return;
            active = false;
            root.finished(value);
        }

        function failureValue() {
            return hasFileTarget() ? false : "";
        }

        function print(generationOfCall) {
            if (!active || generationOfCall !== generation)
                return;
            const orientation = pageOrientation === 1 ? WebEngineView.Landscape : WebEngineView.Portrait;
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

        width: 0
        height: 0
        visible: false
        settings.javascriptEnabled: true
        settings.localContentCanAccessFileUrls: true
        settings.localContentCanAccessRemoteUrls: false

        onLoadingChanged: function (loadingInfo) {
            const generationOfCall = job.generation;
            if (loadingInfo.status === WebEngineView.LoadStartedStatus) {
                job.loadStarted = true;
                return;
            }
            if (!job.loadStarted)
                return;
            switch (loadingInfo.status) {
            case WebEngineView.LoadSucceededStatus:
                Qt.callLater(job.print, generationOfCall);
                break;
            case WebEngineView.LoadFailedStatus:
            case WebEngineView.LoadStoppedStatus:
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
