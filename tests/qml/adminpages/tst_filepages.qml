import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// A maintenance's file in its record window: the upload button only for a
// file not stored yet, choosing a file counts as an edit, the expiration
// row hidden for a maintenance, at most 255 characters of comments, and a
// new file saved without one refused with "Can not open file!".
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function idOf(path, field, value) {
        const rows = AdminFixture.list(path, ["id", field]);
        const row = rows.find(r => String(r[field]) === value);
        return row ? String(row.id) : "";
    }
    function maintenance() {
        const id = AdminFixture.post("maintenances", {
                "truckId": Number(idOf("trucks", "unitNumber", "101")),
                "dateFrom": "2026-12-20T08:00:00.000Z",
                "invoiceNumber": "AP-FILE-" + (Date.now() % 100000),
                "amount": 20
            });
        verify(id !== "", "the maintenance is stored");
        return id;
    }
    function open(id, owner) {
        window = WindowFactory.editViewWindow("maintenance_files", id, null, owner, "foreignKey");
        verify(window !== null, "a maintenance file has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    function test_aNewFile() {
        const owner = maintenance();
        const page = open("0", owner);
        verify(page.uploadButton.enabled);
        verify(page.fileField.readOnly);
        verify(!page.expirationField.visible, "a maintenance's file does not expire");
        compare(page.commentField.maximumLength, 255);
        verify(page.saved);
        // Choosing a file is an edit although the field is read-only.
        page.openDialog.fileName = AdminFixture.writeFile("invoice.txt", "parts");
        page.openDialog.accepted();
        compare(page.fileField.text, page.openDialog.fileName);
        tryCompare(page, "saved", false, 10000);
    }
    function test_savingWithoutAFileIsRefused() {
        const owner = maintenance();
        const page = open("0", owner);
        page.commentField.text = "no file";
        window.page.editModel.save();
        tryVerify(() => window.page.editModel.errorText() === "Can not open file!", 10000);
        compare(TestServer.requestCount("maintenances/" + owner + "/files*", "POST"), 0);
    }
    function test_aStoredFileKeepsItsFile() {
        const owner = maintenance();
        const file = AdminFixture.postFile("maintenances/" + owner + "/files", "file", {
                "comments": "kept"
            });
        verify(file !== "", "the file is stored");
        const page = open(file, owner);
        verify(!page.uploadButton.enabled);
        compare(page.commentField.text, "kept");
    }
    // Read-only mode reaches a suggestion field (a customer's company name)
    // as it reaches the other choices, and gives it back.
    function test_readOnlyModeTakesTheSuggestionFields() {
        window = WindowFactory.editViewWindow("customers", "0", null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const field = window.page.item.general.companyNameField;
        verify(field.enabled);
        window.page.item.readOnly = true;
        verify(!field.enabled, "the suggestion field is off");
        window.page.item.readOnly = false;
        verify(field.enabled, "and on again");
    }

    name: "FilePages"
    visible: true
    when: windowShown
}
