import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// The comments tab: who may change a comment with a pop-up alert, the
// read-only page, the average score and what a new comment sends.
TestCase {
    id: testCase

    readonly property string admin: "admin@northwind.example.com"
    property var model: null
    readonly property string safety: "safety@northwind.example.com"
    property var view: null

    function button(name) {
        return findChild(view, name);
    }
    function cleanup() {
        if (view)
            view.destroy();
        view = null;
        model = null;
        AttachmentsFixture.signIn(admin);
    }
    // A comments tab of the record, signed in as `email`, its rows loaded.
    function open(owner, id, email, properties) {
        if (email !== admin)
            verify(AttachmentsFixture.signIn(email));
        model = AttachmentsFixture.comments(owner, id);
        view = viewComponent.createObject(testCase, properties || {});
        view.tableModel = model;
        loaded.clear();
        view.table.load();
        loaded.wait(10000);
    }
    function test_averageScore(data) {
        const driver = AttachmentsFixture.newRecord("drivers", {
                "firstName": "Score",
                "lastName": data.tag
            });
        for (const score of data.scores)
            AttachmentsFixture.addComment(admin, "drivers", driver, {
                    "comments": "Scored " + score,
                    "score": score
                });
        open("drivers", driver, admin, {
                "scoreVisible": true
            });
        compare(findChild(view, "averageScoreLabel").text, data.text);
        verify(findChild(view, "averageScoreLabel").visible);
    }
    function test_averageScore_data() {
        return [{
                "tag": "two scores",
                "scores": [7, 8],
                "text": "Average Score: 7.5 Points"
            }, {
                "tag": "no comments",
                "scores": [],
                "text": "Average Score: No Points"
            }];
    }
    function test_deleteSendsTheRequestAndReloads() {
        const truck = AttachmentsFixture.newRecord("trucks", {
                "unitNumber": "C-DEL"
            });
        const commentId = AttachmentsFixture.addComment(admin, "trucks", truck, {
                "comments": "Old note"
            });
        open("trucks", truck, admin);
        view.table.selection.select(0, Qt.NoModifier);
        button("deleteButton").clicked();
        view.deleteCommentDialog.accept();
        tryCompare(model, "count", 0, 10000);
        compare(TestServer.requestCount("trucks/" + truck + "/comments/" + commentId, "DELETE"), 1);
    }
    // A delete takes the id of a comment, nothing else: no id sends no
    // DELETE to the list of comments, and an id holding a path is one
    // segment that names no record, never the truck or its list.
    function test_deleteTakesOnlyACommentsId(data) {
        const unit = "C-ID-" + data.tag.replace(/ /g, "-");
        const truck = AttachmentsFixture.newRecord("trucks", {
                "unitNumber": unit
            });
        AttachmentsFixture.addComment(admin, "trucks", truck, {
                "comments": "Kept"
            });
        open("trucks", truck, admin);
        compare(model.count, 1);
        const errors = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "error"
            });
        TestServer.clearRequestLog();
        model.deleteComment(data.id);
        tryCompare(errors, "count", 1, 10000);
        if (data.sent === false)
            compare(errors.signalArguments[0][0], "No record is chosen.");
        for (const path of ["trucks/" + truck, "trucks/" + truck + "/", "trucks/" + truck + "/comments", "trucks/" + truck + "/comments/"])
            compare(TestServer.requestCount(path, "DELETE"), 0, path);
        compare(AttachmentsFixture.findRecord("trucks", "unitNumber", unit), truck, "the truck stays");
        loaded.clear();
        view.table.load();
        loaded.wait(10000);
        compare(model.count, 1, "the comment stays");
    }
    function test_deleteTakesOnlyACommentsId_data() {
        return [{
                "tag": "empty",
                "id": "",
                "sent": false
            }, {
                "tag": "zero",
                "id": "0",
                "sent": false
            }, {
                "tag": "dot dot",
                "id": "..",
                "sent": true
            }, {
                "tag": "a path",
                "id": "1/../..",
                "sent": true
            }];
    }
    function test_newCommentSendsOnlyTheEnabledFields() {
        const truck = AttachmentsFixture.newRecord("trucks", {
                "unitNumber": "C-NEW"
            });
        open("trucks", truck, admin, {
                "actionDateVisible": true,
                "popupAlertVisible": true
            });
        TestServer.clearRequestLog();
        button("addButton").clicked();
        const page = view.commentPage;
        verify(page !== null);
        compare(page.name, "truck_comments");
        const comment = page.editModel;
        compare(comment.foreignKey, truck);
        verify(!comment.scoreVisible);
        verify(comment.actionDateVisible);
        verify(comment.popupAlertVisible);
        verify(page.item.popupAlertBox.visible);
        verify(!page.item.scoreBox.visible);
        tryVerify(() => !comment.loading);
        page.item.commentField.text = "CHECK THE REEFER";
        page.item.popupAlertBox.checked = true;
        findChild(page, "okButton").clicked();
        tryVerify(() => !view.commentPopup.visible, 10000);
        tryCompare(model, "count", 1, 10000);
        const posts = TestServer.requestLog("trucks/" + truck + "/comments");
        compare(posts.length, 1);
        compare(posts[0].method, "POST");
        compare(Object.keys(posts[0].body).sort(), ["actionDate", "alert", "comments"]);
        compare(posts[0].body.comments, "CHECK THE REEFER");
        compare(posts[0].body.alert, true);
        compare(posts[0].body.actionDate, null);
    }
    function test_whoMayChangeAComment(data) {
        const truck = AttachmentsFixture.newRecord("trucks", {
                "unitNumber": "C-" + Math.floor(Math.random() * 100000)
            });
        const commentId = AttachmentsFixture.addComment(data.author, "trucks", truck, {
                "comments": "Watch the brakes",
                "alert": data.alert
            });
        verify(commentId !== "");
        if (data.viewer !== admin)
            verify(AttachmentsFixture.signIn(data.viewer));
        if (data.serviceUser)
            AttachmentsFixture.actAsServiceUser();
        open("trucks", truck, admin, {
                "actionDateVisible": true,
                "popupAlertVisible": true,
                "readOnly": data.readOnly
            });
        const edit = button("editButton");
        const remove = button("deleteButton");
        verify(!edit.enabled);
        verify(!remove.enabled);
        view.table.selection.select(0, Qt.NoModifier);
        compare(String(view.table.selectedId), commentId);
        compare(view.table.popupAlert, data.alert);
        const viewOnly = data.readOnly || !data.editable;
        compare(edit.text, viewOnly ? "View" : "Edit");
        compare(edit.icon.name, viewOnly ? "view" : "edit");
        verify(edit.enabled);
        compare(remove.enabled, data.editable);
        verify(button("addButton").enabled);
        // The pop-up opens the comment as the button says.
        edit.clicked();
        const page = view.commentPage;
        compare(page.editModel.readOnly, viewOnly);
        tryCompare(page.item.commentField, "text", "Watch the brakes", 10000);
    }
    function test_whoMayChangeAComment_data() {
        return [{
                "tag": "alert of another user, dispatcher",
                "author": "safety@northwind.example.com",
                "alert": true,
                "viewer": "coordinator@northwind.example.com",
                "readOnly": false,
                "editable": false
            }, {
                "tag": "alert of another user, administrator",
                "author": "safety@northwind.example.com",
                "alert": true,
                "viewer": "admin@northwind.example.com",
                "readOnly": false,
                "editable": true
            }, {
                "tag": "alert of the author",
                "author": "safety@northwind.example.com",
                "alert": true,
                "viewer": "safety@northwind.example.com",
                "readOnly": false,
                "editable": true
            }, {
                "tag": "no alert, dispatcher",
                "author": "safety@northwind.example.com",
                "alert": false,
                "viewer": "coordinator@northwind.example.com",
                "readOnly": false,
                "editable": true
            }, {
                "tag": "read-only page, administrator",
                "author": "admin@northwind.example.com",
                "alert": false,
                "viewer": "admin@northwind.example.com",
                "readOnly": true,
                "editable": true
            }, {
                "tag": "read-only page, alert of another user",
                "author": "safety@northwind.example.com",
                "alert": true,
                "viewer": "coordinator@northwind.example.com",
                "readOnly": true,
                "editable": false
            }];
    }

    height: 500
    name: "Comments"
    visible: true
    when: windowShown
    width: 900

    SignalSpy {
        id: loaded
        signalName: "rowsLoaded"
        target: testCase.model
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: viewComponent
        CommentsTableView {
            anchors.fill: parent
        }
    }
}
