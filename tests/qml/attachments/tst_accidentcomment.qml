import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// A safety user changes a comment on the demo accident AC-5303 in the
// comment's record page: the window has no right of its own, so it opens
// for changes to whoever may open it.
TestCase {
    id: testCase

    readonly property string admin: "admin@northwind.example.com"
    readonly property string safety: "safety@northwind.example.com"

    function cleanup() {
        AttachmentsFixture.signIn(admin);
    }
    function test_safetyUserEditsAnAccidentComment() {
        const accident = AttachmentsFixture.findRecord("accidents", "caseNumber", "AC-5303");
        verify(accident !== "", "the demo accident AC-5303");
        const commentId = AttachmentsFixture.addComment(admin, "accidents", accident, {
                "comments": "Witness statement pending"
            });
        verify(commentId !== "");
        verify(AttachmentsFixture.signIn(safety));
        const popup = createTemporaryObject(popupComponent, testCase, {
                "ownerId": accident
            });
        verify(popup.available);
        const page = popup.openRecord(commentId);
        verify(page !== null);
        tryCompare(page.item.commentField, "text", "Witness statement pending", 10000);
        verify(!page.readOnly, "the comment opens read-only for a safety user");
        verify(!page.item.commentField.readOnly);

        TestServer.clearRequestLog();
        page.item.commentField.forceActiveFocus();
        page.item.commentField.selectAll();
        keyClick(Qt.Key_Delete);
        for (const key of "Statement received")
            keyClick(key);
        compare(page.item.commentField.text, "Statement received");
        mouseClick(findChild(page, "okButton"));
        tryVerify(() => !popup.visible, 10000);
        const puts = TestServer.requestLog("accidents/" + accident + "/comments/" + commentId).filter(entry => entry.method === "PUT");
        compare(puts.length, 1);
        compare(puts[0].body.comments, "Statement received");
        // The service keeps it: the comment opens again with the new text.
        const again = createTemporaryObject(popupComponent, testCase, {
                "ownerId": accident
            });
        const reopened = again.openRecord(commentId);
        tryCompare(reopened.item.commentField, "text", "Statement received", 10000);
        again.close();
    }

    height: 700
    visible: true
    when: windowShown
    width: 900

    Component {
        id: popupComponent

        RecordEditPopup {
            editName: "accident_comments"
            height: 400
            ownerKey: "foreignKey"
            width: 600
        }
    }
}
