import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// The PDF view: which of several documents shows, pictures turned into a
// PDF, a file that cannot be shown, and find with its count.
TestCase {
    id: testCase
    // The first five bytes, as numbers ("%PDF-" is 37,80,68,70,45).
    function header(bytes) {
        return new Uint8Array(bytes.slice(0, 5)).join();
    }
    function init() {
        changes.clear();
    }
    function test_demoTruckReportHasAnOutlineAndItsInvoice() {
        const files = DocumentsFixture.list("trucks/1/files");
        const report = files.find(file => file.name === "Annual inspection.pdf");
        verify(report !== undefined);
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.fileBytes("trucks/1/files/" + report.id + "/file"));
        tryCompare(page.document, "pageCount", 3, 10000);
        findChild(page, "findField").text = "INV-1001";
        tryCompare(page, "matchCount", 3, 10000);
        tryCompare(findChild(page, "outline"), "count", 3);
    }
    // The demo's papers open: O'Brien Hauling's signed credit application
    // is a page the viewer shows, not "The file is corrupted!".
    function test_demoCreditApplicationOpens() {
        const customer = DocumentsFixture.list("customers").find(row => row.name === "O'Brien Hauling");
        verify(customer !== undefined);
        const files = DocumentsFixture.list("customers/" + customer.id + "/files");
        const application = files.find(file => file.name === "Credit application.pdf");
        verify(application !== undefined);
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.fileBytes("customers/" + customer.id + "/files/" + application.id + "/file"));
        tryCompare(page.document, "pageCount", 1, 10000);
        compare(findChild(page, "notifier").visible, false);
        findChild(page, "findField").text = "Credit application";
        tryCompare(page, "matchCount", 1, 10000);
    }
    function test_findCountsTheMatches() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.pdfBytes(3, "Invoice"));
        tryCompare(page.document, "pageCount", 3, 10000);
        const field = findChild(page, "findField");
        field.text = "Invoice";
        tryCompare(page, "matchCount", 3, 10000);
        tryCompare(findChild(page, "matchLabel"), "text", "1 of 3");
        field.text = "Nowhere";
        tryCompare(page, "matchCount", 0, 10000);
        compare(findChild(page, "matchLabel").text, "No matches");
    }
    function test_lastDocumentShows() {
        const page = createTemporaryObject(pageComponent, testCase);
        // A picture that takes a while to convert, then a PDF: the PDF stays.
        page.loadData(DocumentsFixture.pngBytes(300, 200));
        page.loadData(DocumentsFixture.pdfBytes(2, "Second"));
        tryCompare(page.document, "pageCount", 2, 10000);
        const witness = createTemporaryObject(pageComponent, testCase);
        witness.loadData(DocumentsFixture.pngBytes(300, 200));
        tryCompare(witness.document, "pageCount", 1, 20000);
        compare(page.document.pageCount, 2);
        compare(header(witness.rawData), "37,80,68,70,45");
    }
    function test_missingFileIsReportedEvenWhenNothingShows() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadFile("/nonexistent/folder/file.pdf");
        const notifier = findChild(page, "notifier");
        tryCompare(notifier, "visible", true);
        compare(notifier.text, "The file is corrupted!");
    }
    function test_passwordPrompt() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.lockedPdfBytes(2, "Ferrow-2026"));
        const dialog = findChild(page, "passwordDialog");
        tryCompare(dialog, "opened", true, 10000);
        const field = findChild(dialog.contentItem, "passwordField");
        field.text = "wrong";
        dialog.accept();
        tryCompare(dialog, "opened", true, 10000);
        compare(page.document.pageCount, 0);
        findChild(dialog.contentItem, "passwordField").text = "Ferrow-2026";
        dialog.accept();
        tryCompare(page.document, "pageCount", 2, 10000);
    }
    function test_sameBytesChangeNothing() {
        const page = createTemporaryObject(pageComponent, testCase);
        changes.target = page;
        const bytes = DocumentsFixture.pdfBytes(1, "Once");
        page.loadData(bytes);
        page.loadData(bytes);
        compare(changes.count, 1);
    }
    function test_sidebarShowsThumbnails() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.pdfBytes(3, "Pages"));
        tryCompare(page.document, "pageCount", 3, 10000);
        mouseClick(findChild(page, "sidebarButton"));
        const sidebar = findChild(page, "sidebar");
        compare(sidebar.visible, true);
        tryCompare(findChild(page, "thumbnails"), "count", 3);
    }
    function test_unshownFileKeepsTheDocument() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.loadData(DocumentsFixture.pdfBytes(3, "Kept"));
        tryCompare(page.document, "pageCount", 3, 10000);
        page.loadData(DocumentsFixture.gifBytes());
        const notifier = findChild(page, "notifier");
        tryCompare(notifier, "visible", true);
        compare(notifier.text, "The file is corrupted!");
        compare(page.document.pageCount, 3);
    }

    height: 700
    name: "PdfViewPage"
    visible: true
    when: windowShown
    width: 900

    Component {
        id: pageComponent
        PdfViewPage {
            anchors.fill: parent
        }
    }
    SignalSpy {
        id: changes
        signalName: "rawDataChanged"
    }
}
