import QtQuick
import QtQuick.Layouts
import QtTest
import ferrow.components
import ferrow.testing

// A picture of the three attachment tabs with the demo data, for a person
// to look at, taken only when FERROW_SCREENSHOT names a file (run under
// Xvfb; the command is in docs/screenshots.md): truck 101's files and comments and
// the pictures of its outbound vehicle inspection.
TestCase {
    id: testCase

    property var comments: null
    property var files: null
    property var photos: null

    function test_tabs() {
        const path = AttachmentsFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const truck = AttachmentsFixture.findRecord("trucks", "unitNumber", "101");
        const inspection = AttachmentsFixture.findRecord("vehicle-inspections", "type", "Outbound");
        files = AttachmentsFixture.files("truck_files", "trucks", truck);
        comments = AttachmentsFixture.comments("trucks", truck);
        photos = AttachmentsFixture.inspectionPhotos(inspection);
        filesView.tableModel = files;
        commentsView.tableModel = comments;
        photosView.tableModel = photos;
        filesView.table.load();
        commentsView.table.load();
        photosView.load();
        tryVerify(() => files.count > 0 && comments.count > 0 && photos.count > 0, 10000);
        tryVerify(() => photos.data(photos.index(photos.count - 1, 0), 260) !== undefined, 10000);
        filesView.table.selection.select(1, Qt.NoModifier);
        commentsView.table.selection.select(0, Qt.NoModifier);
        photosView.table.currentIndex = 0;
        wait(500);
        grabImage(testCase.Window.window.contentItem).save(path);
        verify(AttachmentsFixture.exists(path));
    }

    height: 940
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 1260

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        FilesTableView {
            id: filesView
            Layout.fillWidth: true
            Layout.maximumHeight: 340
            Layout.minimumHeight: 340
        }
        CommentsTableView {
            id: commentsView
            Layout.fillWidth: true
            Layout.maximumHeight: 220
            Layout.minimumHeight: 220
            actionDateVisible: true
            popupAlertVisible: true
        }
        PhotosTableView {
            id: photosView
            Layout.fillHeight: true
            Layout.fillWidth: true
            extraCellHeight: 40
        }
    }
}
