import QtQuick
import QtTest
import ferrow.components
import ferrow.items
import ferrow.testing
import ferrow.utils

// The file viewer page in a window of its own: the zoom fitted to the
// window until the user picks one, and the kinds of file.
TestCase {
    id: testCase
    function makePage(width, height) {
        const loader = createTemporaryObject(loaderComponent, testCase);
        loader.width = width;
        loader.height = height;
        loader.source = "qrc:/qml/pages/FileViewerPage.qml";
        compare(loader.status, Loader.Ready);
        return loader.item;
    }
    // The PDF view of a file window, once its current page has drawn.
    function openPdfWindow(bytes, name) {
        const window = WindowFactory.fileWindow(bytes, name, 0);
        verify(window);
        const pdfView = findChild(window.contentItem, "pdfView");
        verify(pdfView);
        tryCompare(pdfView.view, "currentPageRenderingStatus", Image.Ready, 20000);
        return window;
    }
    // A picture named ".pdf" (the demo's Scan.pdf) shows as a page made from
    // it, fitted to the window: it opened at 100 %, the page past the
    // window's bottom.
    function test_aPictureAsPdfOpensFitted() {
        const window = openPdfWindow(DocumentsFixture.pngBytes(200, 120, 30), "Scan.pdf");
        const pdfView = findChild(window.contentItem, "pdfView");
        tryVerify(() => pdfView.view.renderScale < 1, 5000, "fitted: " + pdfView.view.renderScale);
        const size = pdfView.document.pagePointSize(0);
        verify(size.height * pdfView.view.renderScale <= pdfView.view.height + 1, "the page fits the view");
        window.close();
    }
    // Escape closes a file window (no window manager needed).
    function test_escapeClosesTheWindow() {
        const window = WindowFactory.fileWindow(DocumentsFixture.pngBytes(300, 200), "Registration.png", 0);
        verify(window);
        tryCompare(window, "visible", true);
        window.requestActivate();
        tryCompare(window, "active", true, 5000);
        const seen = {
            "closing": false
        };
        window.closing.connect(() => seen.closing = true);
        keyClick(Qt.Key_Escape);
        tryVerify(() => seen.closing, 5000, "Escape closes the window");
    }
    // An animation as ImageMagick writes it shows in its window: read from
    // a source Qt's AnimatedImage reads (not inline data), in the middle of
    // the window, the window's cross at its top right.
    function test_anAnimationShowsInTheMiddle() {
        const window = WindowFactory.fileWindow(DocumentsFixture.magickGifBytes(), "Snow.gif", 0);
        verify(window);
        tryCompare(window, "visible", true);
        const animation = findChild(window.contentItem, "animation");
        verify(animation);
        tryCompare(animation, "status", Image.Ready, 5000);
        verify(String(animation.source).indexOf("data:") !== 0, animation.source);
        compare(animation.implicitWidth, 200);
        compare(animation.implicitHeight, 150);
        const centreOf = () => animation.mapToItem(null, animation.width / 2, animation.height / 2);
        tryVerify(() => Math.round(centreOf().x) === Math.round(window.width / 2) && Math.round(centreOf().y) === Math.round(window.height / 2), 5000, "in the middle");
        const centre = centreOf();
        const picture = grabImage(window.contentItem);
        verify(Qt.colorEqual(picture.pixel(Math.round(centre.x), Math.round(centre.y) - 40), "red"));
        verify(Qt.colorEqual(picture.pixel(Math.round(centre.x), Math.round(centre.y) + 40), "blue"));
        const cross = findChild(window.contentItem, "closeTool");
        verify(cross && cross.visible);
        mouseClick(cross);
        tryVerify(() => !window.visible);
    }
    // The strip of a picture's tools lies inside the window, each tool at
    // its 17 by 17, left of the cross that closes the window.
    function test_aPicturesToolsShowWhole() {
        const window = WindowFactory.fileWindow(DocumentsFixture.pngBytes(300, 200), "Registration.png", 0);
        verify(window);
        tryCompare(window, "visible", true);
        const strip = findChild(window.contentItem, "toolStrip");
        const cross = findChild(window.contentItem, "closeTool");
        verify(strip && strip.visible && cross && cross.visible);
        const stripAt = strip.mapToItem(null, 0, 0);
        const crossAt = cross.mapToItem(null, 0, 0);
        verify(crossAt.y >= 0 && crossAt.x + cross.width <= window.width, "the cross inside: " + crossAt);
        verify(stripAt.x + strip.width <= crossAt.x, "the strip left of the cross");
        for (const name of ["rotateRightTool", "rotateLeftTool"]) {
            const tool = findChild(window.contentItem, name);
            compare(tool.width, 17, name);
            compare(tool.height, 17, name);
            const inside = () => {
                const at = tool.mapToItem(strip, 0, 0);
                return at.y >= 0 && at.y + tool.height <= strip.height && at.x >= 0 && at.x + tool.width <= strip.width;
            };
            tryVerify(inside, 5000, name + " inside the strip: " + tool.mapToItem(strip, 0, 0));
        }
        window.close();
    }
    function test_calculateImageScale() {
        const page = makePage(600, 600);
        page.calculateImageScale(800, 533);
        compare(page.imageScale, 0.75);
        page.width = 900;
        page.calculateImageScale(800, 533);
        compare(page.imageScale, 1);
    }
    // A user closes the window of a long PDF while the pages after the
    // first still draw: the document is kept until the page drawing when
    // the window went is done, then deleted. The next PDF opens as usual.
    function test_closingTheWindowWhilePagesDraw() {
        const window = openPdfWindow(DocumentsFixture.slowPdfBytes(40, 3000), "Survey.pdf");
        const closing = createTemporaryObject(spyComponent, testCase, {
                "target": window,
                "signalName": "closing"
            });
        const kept = createTemporaryObject(spyComponent, testCase, {
                "target": PdfDocumentKeeper,
                "signalName": "waitingChanged"
            });
        window.close();
        compare(closing.count, 1);
        tryCompare(kept, "count", 2, 20000);
        compare(PdfDocumentKeeper.waiting, 0);
        const next = openPdfWindow(DocumentsFixture.pdfBytes(2, "Next"), "Next.pdf");
        next.close();
    }
    function test_fit(data) {
        const page = makePage(data.width, data.height);
        page.viewFile(DocumentsFixture.pngBytes(3000, 2000), "big.png");
        compare(page.fileType, 2);
        tryCompare(page, "imageScale", data.scale);
        compare(page.imageScaleEnabled, true);
    }
    function test_fitIgnoresOnePixel() {
        // The fit comes from the unzoomed size: a pixel less does not flip
        // between the fit and 100 %.
        const page = makePage(800, 600);
        page.viewFile(DocumentsFixture.pngBytes(3000, 2000), "big.png");
        tryCompare(page, "imageScale", 1);
        page.width = 799;
        compare(page.imageScale, 799 / 800);
        page.width = 800;
        compare(page.imageScale, 1);
    }
    function test_fit_data() {
        return [{
                "tag": "600x600 fits at 75%",
                "width": 600,
                "height": 600,
                "scale": 0.75,
                "box": "75%"
            }, {
                "tag": "900x600 stays at 100%",
                "width": 900,
                "height": 600,
                "scale": 1,
                "box": "100%"
            }, {
                "tag": "720x600 fits at 0.9, no entry",
                "width": 720,
                "height": 600,
                "scale": 0.9,
                "box": ""
            }];
    }
    function test_imageHelperIsOneObjectPerEngine() {
        verify(ImageHelper === ImageHelper);
        const thumb = ImageHelper.makeThumb(DocumentsFixture.pngBytes(300, 150));
        compare(DocumentsFixture.imageSize(thumb), Qt.size(100, 50));
    }
    function test_kinds(data) {
        const page = makePage(900, 700);
        page.viewFile(data.bytes, data.name);
        compare(page.fileType, data.type);
        compare(page.initialWidth, data.width);
        compare(page.imageScaleEnabled, false);
    }
    function test_kinds_data() {
        return [{
                "tag": "pdf",
                "name": "a.pdf",
                "bytes": DocumentsFixture.pdfBytes(1, "a"),
                "type": 1,
                "width": 800
            }, {
                "tag": "gif",
                "name": "a.gif",
                "bytes": DocumentsFixture.gifBytes(),
                "type": 3,
                "width": -1
            }];
    }
    function test_resizeKeepsTheUsersZoom() {
        const page = makePage(900, 600);
        page.viewFile(DocumentsFixture.pngBytes(3000, 2000), "big.png");
        tryCompare(page, "imageScale", 1);
        page.userZoom = true;
        page.imageScale = 2;
        page.width = 500;
        page.height = 400;
        compare(page.imageScale, 2);
    }
    function test_unsupportedIsAnError() {
        const page = makePage(900, 700);
        errors.target = page;
        page.viewFile(DocumentsFixture.gifBytes(), "notes.docx");
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "Unsupported type of file!");
    }

    height: 900
    name: "FileViewerPage"
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: loaderComponent
        Loader {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    SignalSpy {
        id: errors
        signalName: "error"
    }
}
