import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing

// A picture of the grid for a person to look at, taken only when
// FERROW_SCREENSHOT names a file (run under Xvfb, where the Imagine style
// draws its images; the command is in docs/screenshots.md): totals in the
// header, a column filter set, coloured and selected rows, the pager, the
// search bar and an open filter dialog.
TestCase {
    id: testCase

    property var table: null

    function test_grid() {
        const path = GridFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const grid = GridFixture.grid("screenshot", true);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, 5000);
        const paid = control.d.openColumnFilterDialog(control.columnIndex("paid"));
        paid.editorAt(0).currentIndex = 1;
        paid.close();
        tryVerify(() => !control.pager.loading && control.rowCount > 0, 5000);
        control.searchView.visible = true;
        control.selection.select(2, Qt.NoModifier);
        control.d.openColumnFilterDialog(control.columnIndex("name"));
        wait(500);
        grabImage(testCase.Window.window.contentItem).save(path);
        verify(GridFixture.fileSize(path) > 0);
    }

    height: 760
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 1260

    TableViewControl {
        id: control
        anchors.fill: parent
        anchors.margins: 10
        pagerEnabled: true
    }
}
