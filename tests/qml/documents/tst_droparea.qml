import QtQuick
import QtTest
import ferrow.components
import ferrow.components.dialogs
import ferrow.testing

// Files dropped from the desktop onto a files table and the progress of
// their upload, wired as the files tables wire them.
TestCase {
    id: testCase
    function init() {
        dropArea.dragAccepted = true;
        dropArea.logDragError = false;
        owner.added = [];
        owner.summary = null;
        errors.clear();
        dropped.clear();
        started.clear();
    }
    function test_closedDialogKeepsCounting() {
        progress.to = 2;
        progress.value = 0;
        progress.errors = [];
        progress.open();
        tryCompare(progress, "opened", true);
        progress.close();
        tryCompare(progress, "visible", false);
        progress.errors.push("x.pdf: Can not open file");
        progress.value += 1;
        compare(owner.summary, null);
        progress.value += 1;
        compare(owner.summary, ["x.pdf: Can not open file"]);
    }
    function test_limitIsTaken() {
        const url = DocumentsFixture.makeFile("exact.pdf", 26214400);
        verify(DocumentsFixture.drag(dropArea, [url], "", true));
        compare(errors.count, 0);
        compare(dropped.count, 1);
        compare(owner.added[0].size, 26214400);
        compare(owner.summary, []);
    }
    function test_refusedDrags(data) {
        dropArea.dragAccepted = data.accepted;
        dropArea.logDragError = data.log;
        verify(!DocumentsFixture.drag(dropArea, data.urls, data.text, true));
        compare(started.count, 0);
        compare(dropped.count, 0);
        compare(errors.count, data.errors.length);
        for (let i = 0; i < data.errors.length; ++i)
            compare(errors.signalArguments[i][0], data.errors[i]);
    }
    function test_refusedDrags_data() {
        return [{
                "tag": "text only",
                "accepted": true,
                "log": false,
                "urls": [],
                "text": "a line of text",
                "errors": []
            }, {
                "tag": "read only, reported",
                "accepted": false,
                "log": true,
                "urls": [DocumentsFixture.makeFile("refused.pdf", 10)],
                "text": "",
                "errors": ["You do not have permission to perform the action"]
            }, {
                "tag": "read only, silent",
                "accepted": false,
                "log": false,
                "urls": [DocumentsFixture.makeFile("silent.pdf", 10)],
                "text": "",
                "errors": []
            }];
    }
    function test_threeFilesOneTooLarge() {
        const urls = [DocumentsFixture.makeFile("one.pdf", 1200), DocumentsFixture.makeFile("big.pdf", 30 * 1024 * 1024), DocumentsFixture.makeFile("three.png", 40)];
        verify(DocumentsFixture.drag(dropArea, urls, "", true));
        // The count showed the first file in progress before any was done.
        verify(owner.firstMessage.indexOf("Uploading files 1 out of 3") >= 0, owner.firstMessage);
        compare(dropped.count, 2);
        compare(owner.added.map(file => file.name), ["one.pdf", "three.png"]);
        compare(owner.added.map(file => file.size), [1200, 40]);
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "big.pdf: File size must be less than 25 Mb!");
        compare(progress.value, 3);
        compare(progress.to, 3);
        verify(progress.messageText.indexOf("Uploading files 3 out of 3") >= 0, progress.messageText);
        tryCompare(progress, "visible", false);
        compare(owner.summary, ["big.pdf: File size must be less than 25 Mb!"]);
        compare(progress.errors, []);
    }
    function test_webAddressRefused() {
        verify(DocumentsFixture.drag(dropArea, ["https://example.com/rate.pdf"], "", true));
        compare(dropped.count, 0);
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "https://example.com/rate.pdf: Can not download file");
        compare(dropArea.filesCount, 1);
    }

    height: 500
    name: "DropArea"
    visible: true
    when: windowShown
    width: 600

    Item {
        id: owner

        // What the owner made of the drop.
        property var added: []
        // The progress message as the dialog opened.
        property string firstMessage: ""
        property var summary: null

        anchors.fill: parent

        DropArea {
            id: dropArea
            anchors.fill: parent

            onError: errorText => {
                progress.errors.push(errorText);
                progress.value += 1;
            }
            onFileDropped: (fileName, fileData) => {
                owner.added.push({
                        "name": fileName,
                        "size": fileData.byteLength
                    });
                progress.value += 1;
            }
            onFilesUploadStarted: {
                progress.to = dropArea.filesCount;
                progress.value = 0;
                progress.errors = [];
                progress.open();
                owner.firstMessage = progress.messageText;
            }
        }
        UploadFilesProgressDialog {
            id: progress
            onFinish: errors => owner.summary = errors
        }
    }
    SignalSpy {
        id: errors
        signalName: "error"
        target: dropArea
    }
    SignalSpy {
        id: dropped
        signalName: "fileDropped"
        target: dropArea
    }
    SignalSpy {
        id: started
        signalName: "filesUploadStarted"
        target: dropArea
    }
}
