import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The order group window: a new group, the colour dialog and clearing the
// colour, the required name, the stored group's changes, the read-only form.
TestCase {
    id: testCase
    function button(page, name) {
        const found = findChild(page, name);
        verify(found, name);
        return found;
    }
    function closeSpy(page) {
        return signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "close"
            });
    }
    function open(id) {
        const window = WindowFactory.editViewWindow("order_groups", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function storedGroup(name, color) {
        const rows = TestServer.addRecords(TestSession.tenant(), "order-groups", {
                "name": name,
                "color": color
            });
        return String(rows[0].id);
    }
    function test_aNewGroupIsSavedWithItsColourAndTheWindowCloses() {
        const window = open(0);
        const page = window.page;
        compare(page.title, "Order Group");
        compare(button(page, "idField").text, "");
        compare(page.name, "order_groups");
        // The name is required.
        page.save();
        verify(page.item.nameField.highlightMandatory);
        compare(page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("order-groups", "POST"), 0);
        page.item.nameField.text = "REEFER LANES";
        // The colour dialog: cancelling keeps the colour, accepting writes it.
        mouseClick(page.item.colorField);
        const dialog = page.item.colorDialog;
        tryVerify(() => dialog.visible);
        compare(dialog.title, "Please choose a color");
        compare(dialog.modality, Qt.ApplicationModal);
        dialog.selectedColor = "#336699";
        dialog.reject();
        compare(page.editModel.color, "");
        button(page, "editColorButton").clicked();
        tryVerify(() => dialog.visible);
        dialog.selectedColor = "#336699";
        dialog.accept();
        compare(page.editModel.color, "#336699");
        compare(findChild(page.item.colorField, "swatch").color, "#336699");
        TestServer.clearRequestLog();
        const closed = closeSpy(page);
        const created = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "idChanged"
            });
        button(page, "okButton").clicked();
        closed.wait(10000);
        compare(created.count, 1);
        const newId = created.signalArguments[0][0];
        const posts = TestServer.requestLog("order-groups");
        compare(posts.length, 1);
        compare(posts[0].method, "POST");
        compare(posts[0].body.name, "REEFER LANES");
        compare(posts[0].body.color, "#336699");
        verify(newId !== "" && newId !== "0");
        compare(TestServer.record(TestSession.tenant(), "order-groups", Number(newId)).name, "REEFER LANES");
    }
    function test_aReadOnlyPageDisablesTheColourButtons() {
        const model = createTemporaryObject(modelComponent, testCase);
        const page = createTemporaryObject(pageComponent, testCase, {
                "editModel": model,
                "readOnly": true
            });
        verify(page);
        verify(page.nameField.readOnly);
        verify(!findChild(page, "editColorButton").enabled);
        verify(!findChild(page, "deleteColorButton").enabled);
        verify(!page.colorField.enabled);
    }
    function test_anUnknownGroupReportsNotFound() {
        const window = open("999999");
        tryVerify(() => window.page.messageNotifier.text !== "", 10000);
        verify(window.page.messageNotifier.text.length > 0);
        window.destroy();
    }
    function test_clearingTheColourOfAStoredGroup() {
        const id = storedGroup("Flatbeds", "#aa0000");
        const window = open(id);
        const page = window.page;
        compare(page.title, "Order Group - " + id);
        compare(button(page, "idField").text, id);
        compare(page.item.nameField.text, "Flatbeds");
        compare(findChild(page.item.colorField, "swatch").color, "#aa0000");
        button(page, "deleteColorButton").clicked();
        compare(page.editModel.color, "");
        // No colour shows grey.
        compare(findChild(page.item.colorField, "swatch").color, "#aab2bd");
        verify(page.modified);
        TestServer.clearRequestLog();
        const closed = closeSpy(page);
        button(page, "okButton").clicked();
        closed.wait(10000);
        const puts = TestServer.requestLog("order-groups/" + id);
        compare(puts.length, 1);
        compare(puts[0].method, "PUT");
        compare(puts[0].body.color, "");
        compare(TestServer.record(TestSession.tenant(), "order-groups", Number(id)).color, "");
    }

    name: "OrderGroupsPage"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
    Component {
        id: modelComponent
        OrderGroupsEditModel {
        }
    }
    Component {
        id: pageComponent
        OrderGroupsPage {
            width: 400
        }
    }
}
