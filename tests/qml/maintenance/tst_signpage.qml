import QtQuick
import QtTest
import ferrow.testing

// The signature pad as its opener keeps it: made once, hidden and shown
// again, its strokes kept until Clear.
MaintenanceTestCase {
    id: testCase
    function cleanup() {
        loader.active = false;
        holder.visible = true;
    }
    function init() {
        loader.active = true;
        tryVerify(() => loader.item !== null, 5000);
        signedSpy.clear();
    }
    // The pixels with ink on the pad.
    function ink(pad) {
        const picture = MaintenanceFixture.dataUrlPicture(pad.canvas.toDataURL("image/png"));
        return picture.valid ? picture.inkPixels : 0;
    }
    function reopen() {
        holder.visible = false;
        holder.visible = true;
    }
    function test_signOnlyAfterADrag() {
        const pad = loader.item;
        verify(!pad.signButton.enabled, "a fresh pad");
        mouseClick(pad.canvas, 50, 50);
        verify(!pad.signButton.enabled, "a click alone");
        compare(ink(pad), 0, "a click draws nothing");
        mouseDrag(pad.canvas, 20, 20, 120, 40);
        tryVerify(() => pad.signButton.enabled, 5000);
        pad.clearButton.clicked();
        verify(!pad.signButton.enabled, "after Clear");
        tryVerify(() => ink(pad) === 0, 5000, "Clear empties the pad");
        mouseDrag(pad.canvas, 30, 30, 100, 20);
        tryVerify(() => pad.signButton.enabled, 5000);
        reopen();
        verify(!pad.signButton.enabled, "after reopening");
    }

    // The text is a PNG data URL with the strokes of before and after a
    // reopening.
    function test_signedText() {
        const pad = loader.item;
        mouseDrag(pad.canvas, 20, 20, 120, 40);
        tryVerify(() => ink(pad) > 0, 5000);
        const before = ink(pad);
        reopen();
        compare(ink(pad), before, "the strokes stay");
        mouseDrag(pad.canvas, 40, 120, 150, -30);
        tryVerify(() => pad.signButton.enabled && ink(pad) > before, 5000);
        pad.signButton.clicked();
        compare(signedSpy.count, 1);
        const text = signedSpy.signalArguments[0][0];
        verify(text.startsWith("data:image/png;base64,"), text.substring(0, 30));
        const picture = MaintenanceFixture.dataUrlPicture(text);
        verify(picture.isPng);
        verify(picture.inkPixels > before, "both strokes are signed");
    }

    name: "SignPage"
    visible: true

    Item {
        id: holder
        height: 400
        width: 600

        Loader {
            id: loader
            active: false
            anchors.fill: parent
            source: "qrc:/qml/pages/shop/SignPage.qml"
        }
    }
    SignalSpy {
        id: signedSpy
        signalName: "signed"
        target: loader.item
    }
}
