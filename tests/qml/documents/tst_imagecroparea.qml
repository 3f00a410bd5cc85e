import QtQuick
import QtTest
import ferrow.components

// The crop rectangle dragged with the mouse: at its minimum size, against
// the image bounds and on an image narrower than the minimum.
TestCase {
    id: testCase
    // Moves the pointer along a handle in small steps, in the coordinates of
    // the test, as a user drags it.
    function dragBy(name, dx, dy) {
        const item = handle(name);
        const start = item.mapToItem(testCase, item.width / 2, item.height / 2);
        mousePress(testCase, start.x, start.y);
        const steps = 20;
        for (let i = 1; i <= steps; ++i)
            mouseMove(testCase, start.x + dx * i / steps, start.y + dy * i / steps);
        mouseRelease(testCase, start.x + dx, start.y + dy);
    }
    function handle(name) {
        return findChild(area, "handle_" + name);
    }
    function place(imageX, imageY, imageWidth, imageHeight) {
        area.imageX = imageX;
        area.imageY = imageY;
        area.imageWidth = imageWidth;
        area.imageHeight = imageHeight;
        area.x = imageX;
        area.y = imageY;
        area.width = imageWidth;
        area.height = imageHeight;
    }
    function test_bottomEdgeStopsAtTheImage() {
        place(100, 100, 200, 150);
        area.height = 60;
        dragBy("bottom", 0, 400);
        compare(area.y + area.height, 250);
        compare(area.y, 100);
    }
    function test_cornerStopsAtTheMinimum() {
        place(100, 100, 200, 150);
        dragBy("leftTop", 400, 400);
        compare(area.width, 50);
        compare(area.height, 50);
        compare(area.x + area.width, 300);
        compare(area.y + area.height, 250);
    }
    function test_handlesFollowTheOutline() {
        place(100, 100, 200, 150);
        area.x = 120;
        area.width = 120;
        const right = handle("right");
        compare(right.x + right.width / 2, area.width);
        const bottom = handle("bottom");
        compare(bottom.y + bottom.height / 2, area.height);
    }
    function test_leftEdgeStopsAtTheMinimum() {
        place(100, 100, 200, 150);
        dragBy("left", 300, 0);
        compare(area.width, 50);
        // The right edge stays where it was.
        compare(area.x + area.width, 300);
    }
    function test_narrowImage() {
        place(100, 100, 30, 150);
        compare(area.width, 30);
        dragBy("right", 200, 0);
        compare(area.width, 30);
        dragBy("left", -200, 0);
        compare(area.width, 30);
        compare(area.x, 100);
    }
    function test_rightEdgeStopsAtTheImage() {
        place(100, 100, 200, 150);
        area.width = 100;
        dragBy("right", 300, 0);
        compare(area.x, 100);
        compare(area.x + area.width, 300);
    }
    function test_wholeRectangleStaysInside() {
        place(100, 100, 200, 150);
        area.width = 80;
        area.height = 60;
        const start = area.mapToItem(testCase, 40, 30);
        mousePress(testCase, start.x, start.y);
        for (let i = 1; i <= 20; ++i)
            mouseMove(testCase, start.x + i * 30, start.y + i * 30);
        mouseRelease(testCase, start.x + 600, start.y + 600);
        compare(area.x + area.width, 300);
        compare(area.y + area.height, 250);
        compare(area.width, 80);
    }

    height: 500
    name: "ImageCropArea"
    visible: true
    when: windowShown
    width: 600

    ImageCropArea {
        id: area
    }
}
