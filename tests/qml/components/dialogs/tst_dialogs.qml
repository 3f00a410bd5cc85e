import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.components.dialogs

TestCase {
    id: testCase
    function cleanup() {
        messageDialog.close();
        progressDialog.close();
        tryCompare(messageDialog, "visible", false);
        tryCompare(progressDialog, "visible", false);
    }
    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
    }
    function test_messageDialogShowsItsTextReadOnly() {
        messageDialog.detailedText = "first line\nsecond line";
        openDialog(messageDialog);
        compare(messageDialog.width, 400);
        compare(messageDialog.height, 200);
        compare(messageDialog.standardButtons, Dialog.Ok);
        const area = findChild(messageDialog.contentItem, "detailsArea");
        compare(area.text, "first line\nsecond line");
        verify(area.readOnly);
        verify(messageDialog.modal);
        compare(messageDialog.textFormat, TextEdit.PlainText);
        keyClick(Qt.Key_Escape);
        tryCompare(messageDialog, "visible", false);
    }
    function test_progressDialogClosesOnlyByItsButtons() {
        progressDialog.value = 40;
        openDialog(progressDialog);
        compare(progressDialog.width, 300);
        compare(progressDialog.height, 150);
        keyClick(Qt.Key_Escape);
        verify(progressDialog.visible);
        mouseClick(testCase, 5, 5);
        verify(progressDialog.visible);
        rejections.clear();
        progressDialog.footer.standardButton(Dialog.Cancel).clicked();
        compare(rejections.count, 1);
        tryCompare(progressDialog, "visible", false);
    }
    function test_progressMessageShowsOnlyWithText() {
        const label = progressDialog.mainLayout.children[0];
        progressDialog.messageText = "";
        verify(!label.visible);
        progressDialog.messageText = "Exporting 40 out of 100%";
        openDialog(progressDialog);
        verify(label.visible);
        progressDialog.messageText = "";
    }

    height: 600
    name: "Dialogs"
    visible: true
    when: windowShown
    width: 800

    MessageDialog {
        id: messageDialog
        title: "Details"
    }
    ProgressDialog {
        id: progressDialog
        to: 100
    }
    SignalSpy {
        id: rejections
        signalName: "rejected"
        target: progressDialog
    }
}
