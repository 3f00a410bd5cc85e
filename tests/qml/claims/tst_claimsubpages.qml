import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// The contact and file pages of a claim, opened in the pop-ups the claim's
// tabs open them in, on the demo claim CL-5302: the mandatory name, the
// e-mail and fax checks, the phone's extension, the missing file, the size
// limit and the stored file that keeps its bytes.
Item {
    id: root

    property string claim: ""

    height: 600
    width: 800

    Item {
        id: host
        anchors.fill: parent
    }
    RecordEditPopup {
        id: contactPopup
        editName: "claim_contacts"
        height: 280
        host: host
        ownerId: root.claim
        ownerKey: "claimId"
        width: 400
    }
    RecordEditPopup {
        id: filePopup
        editName: "claim_files"
        height: 180
        host: host
        ownerId: root.claim
        ownerKey: "foreignKey"
        width: 400
    }
    TestCase {
        id: testCase

        // The claim's id by its case number.
        function claimId(caseNumber) {
            for (let id = 1; id < 300; ++id) {
                const row = ClaimsFixture.record("claims", String(id));
                if (row && row.caseNumber === caseNumber)
                    return String(id);
            }
            return "";
        }
        function cleanup() {
            TestServer.clearFaults();
            for (const popup of [contactPopup, filePopup]) {
                if (popup.page)
                    popup.page.d.modified = false;
                popup.close();
                tryVerify(() => !popup.visible, 5000);
            }
        }
        function initTestCase() {
            root.claim = claimId("CL-5302");
            verify(root.claim !== "", "the demo claim CL-5302");
        }
        function openRecord(popup, id) {
            const page = popup.openRecord(id);
            verify(page !== null);
            tryVerify(() => page.item !== null && !page.editModel.loading, 10000);
            return page;
        }
        // Saves the page's record; whether the service took it.
        function saveAndWait(page) {
            const saved = spyComponent.createObject(testCase, {
                    "target": page.editModel,
                    "signalName": "saved"
                });
            page.editModel.save();
            if (saved.count === 0)
                saved.wait(30000);
            const success = saved.signalArguments[0][0];
            saved.destroy();
            return success;
        }
        function shoot(name) {
            wait(500); // the page drawn for the picture: time, not a request
            const path = ClaimsFixture.screenshotPath() + "/" + name;
            grabImage(root).save(path);
            verify(ClaimsFixture.fileSize(path) > 0, path);
        }
        function test_contactChecks(data) {
            const page = openRecord(contactPopup, 0);
            compare(page.editModel.claimId, root.claim);
            const form = page.item.form;
            type(form.nameField, data.name);
            if (data.email !== "")
                type(form.emailField, data.email);
            if (data.fax !== "")
                type(form.faxField, data.fax);
            compare(page.d.checkMandatoryEdits(page.item), data.saves);
        }
        function test_contactChecks_data() {
            return [{
                    "tag": "a name of blanks",
                    "name": "   ",
                    "email": "",
                    "fax": "",
                    "saves": false
                }, {
                    "tag": "a name only",
                    "name": "PAT DOE",
                    "email": "",
                    "fax": "",
                    "saves": true
                }, {
                    "tag": "an e-mail without a top-level domain",
                    "name": "PAT DOE",
                    "email": "pat@example",
                    "fax": "",
                    "saves": false
                }, {
                    "tag": "a good e-mail",
                    "name": "PAT DOE",
                    "email": "pat@example.com",
                    "fax": "",
                    "saves": true
                }, {
                    "tag": "a fax too short to be a number",
                    "name": "PAT DOE",
                    "email": "",
                    "fax": "31",
                    "saves": false
                }];
        }
        function test_faxTakesNoLetters() {
            const page = openRecord(contactPopup, 0);
            const fax = page.item.form.faxField;
            type(fax, "FAXab");
            const input = fax.textField !== undefined ? fax.textField : fax;
            verify(!/[A-Za-z]/.test(input.text), "letters in the fax: " + input.text);
            compare(page.editModel.fax, "");
        }
        function test_newFileWithoutFileIsRefused() {
            const page = openRecord(filePopup, 0);
            verify(page.item.form.uploadButton.enabled);
            page.editModel.comment = "NO FILE";
            TestServer.clearRequestLog();
            verify(!saveAndWait(page));
            compare(page.editModel.errorText(), "Can not open file!");
            compare(TestServer.requestCount("claims/*/files*", "POST"), 0);
        }
        function test_phoneWithExtensionIsStoredAsE164() {
            const page = openRecord(contactPopup, 0);
            const form = page.item.form;
            type(form.nameField, "LEE PHONE");
            type(form.phoneField, "(312) 555-0100x22");
            // Leaving the field stores the number.
            type(form.emailField, "lee@example.com");
            compare(page.editModel.phone, "+13125550100x22");
            TestServer.clearRequestLog();
            verify(saveAndWait(page), page.editModel.errorText());
            const posts = TestServer.requestLog("claims/" + root.claim + "/contacts").filter(entry => entry.method === "POST");
            compare(posts.length, 1);
            compare(posts[0].body.phone, "+13125550100x22");
            compare(posts[0].body.email, "lee@example.com");
        }
        // Pictures of the two pop-ups into the folder FERROW_SCREENSHOT names;
        // skipped without it. Run under Xvfb with the xcb platform.
        function test_pictures() {
            if (ClaimsFixture.screenshotPath() === "")
                skip("FERROW_SCREENSHOT is not set");
            const dana = ClaimsFixture.post("claims/" + root.claim + "/contacts", {
                    "name": "DANA REYES",
                    "title": "ADJUSTER",
                    "phone": "+13125550142x12",
                    "fax": "+13125550143",
                    "email": "dana.reyes@example.com",
                    "comments": "CALL BEFORE NOON"
                });
            verify(dana !== "");
            openRecord(contactPopup, dana);
            shoot("claim-contact-page.png");
            contactPopup.close();
            tryVerify(() => !contactPopup.visible, 5000);
            openRecord(filePopup, 0);
            shoot("claim-file-page.png");
        }
        function test_sizeLimit(data) {
            const page = openRecord(filePopup, 0);
            const path = ClaimsFixture.sparseFile(data.tag.replace(/ /g, "-") + ".pdf", data.size);
            page.editModel.fileName = path;
            page.editModel.type = 2; // BOL
            TestServer.clearRequestLog();
            compare(saveAndWait(page), data.saves);
            compare(TestServer.requestCount("claims/" + root.claim + "/files*", "POST"), data.saves ? 1 : 0);
            if (!data.saves)
                compare(page.editModel.errorText(), "File size must be less than 25 Mb!");
        }
        function test_sizeLimit_data() {
            return [{
                    "tag": "exactly 25 MB",
                    "size": 26214400,
                    "saves": true
                }, {
                    "tag": "one byte more",
                    "size": 26214401,
                    "saves": false
                }];
        }
        function test_storedFileKeepsItsBytes() {
            const stored = ClaimsFixture.postFile("claims/" + root.claim + "/files", "stored-bol.pdf", {
                    "type": "BOL",
                    "comments": "STORED BOL"
                });
            verify(stored !== "");
            const page = openRecord(filePopup, stored);
            const form = page.item.form;
            verify(!form.uploadButton.enabled, "no upload for a stored file");
            compare(form.fileField.text, "stored-bol.pdf");
            compare(form.typeBox.currentText, "BOL");
            page.d.modified = false;
            filePopup.close();
            tryVerify(() => !filePopup.visible, 5000);

            // A type the program does not know shows no choice, not the one
            // shown before.
            TestServer.armFault("claims/" + root.claim + "/files/" + stored, 200, 1, {
                    "method": "GET",
                    "body": {
                        "id": Number(stored),
                        "name": "stored-bol.pdf",
                        "type": "Receipt",
                        "comments": "STORED BOL"
                    }
                });
            const unknown = openRecord(filePopup, stored);
            const box = unknown.item.form.typeBox;
            compare(unknown.editModel.type, -1);
            compare(box.displayText, "");
            verify(!unknown.d.modified, "showing it is no edit");
            // Choosing the item that is still current sets it.
            box.activated(box.currentIndex);
            compare(unknown.editModel.type, box.valueAt(box.currentIndex));
            compare(box.displayText, box.currentText);
        }
        // Types the text into the control key by key, as a user would.
        function type(control, text) {
            const input = control.textField !== undefined ? control.textField : control;
            input.forceActiveFocus();
            input.selectAll();
            keyClick(Qt.Key_Delete);
            for (const c of text)
                keyClick(c);
        }

        name: "ClaimSubPages"
        visible: true
        when: windowShown
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
