import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The truck and driver group windows: a new group with its defaults, the
// colour dialog (accepted, cancelled, cleared), the required name, the
// highlighting preset of a truck group, and a preset list that fails.
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    function open(name, id) {
        const window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function saveAndClose(page) {
        const closed = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "close"
            });
        findChild(page, "okButton").clicked();
        closed.wait(10000);
    }
    function test_aFailedPresetListLeavesDefault() {
        TestServer.armFault("highlight-sets", 500, 1, {
                "body": {
                    "message": "Presets are resting"
                }
            });
        const window = open("truck_groups", 0);
        const page = window.page;
        tryCompare(page.messageNotifier, "text", "Presets are resting", 10000);
        const presets = findChild(page.item, "presetBox");
        compare(presets.model.rowCount(), 1);
        compare(presets.currentText, "Default");
    }
    function test_groupPages(data) {
        const window = open(data.name, 0);
        const page = window.page;
        const form = page.item;
        compare(page.title, data.title);
        compare(form.analyticsName, data.title);
        compare(findChild(form, "idField").text, "");
        compare(form.nameField.text, "");
        compare(findChild(form.colorField, "swatch").color, "#aab2bd");
        compare(form.colorDialog.modality, Qt.ApplicationModal);
        compare(form.colorDialog.title, "Please choose a color");
        const presets = findChild(form, "presetBox");
        if (data.name === "truck_groups") {
            tryCompare(presets, "currentText", "Default");
            tryVerify(() => presets.model.rowCount() === 3, 10000);
        } else {
            verify(presets === null);
        }
        // A blank name is refused.
        form.nameField.text = "   ";
        page.save();
        compare(page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount(data.path, "POST"), 0);
        form.nameField.text = "Night " + data.tag;
        // The dialog: cancel keeps the colour, OK writes "#rrggbb".
        mouseClick(form.colorField);
        tryVerify(() => form.colorDialog.visible);
        form.colorDialog.selectedColor = "#336699";
        form.colorDialog.reject();
        compare(page.editModel.color, "");
        findChild(form, "editColorButton").clicked();
        tryVerify(() => form.colorDialog.visible);
        form.colorDialog.selectedColor = Qt.rgba(0.2, 0.4, 0.6, 1);
        form.colorDialog.accept();
        compare(page.editModel.color, "#336699");
        if (presets)
            presets.currentIndex = presets.find("Reefer alerts");
        TestServer.clearRequestLog();
        const created = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "idChanged"
            });
        saveAndClose(page);
        const posts = TestServer.requestLog(data.path);
        compare(posts.length, 1);
        compare(posts[0].body.name, "Night " + data.tag);
        compare(posts[0].body.color, "#336699");
        if (presets) {
            // The chosen preset's id travels as a number.
            compare(typeof posts[0].body.highlightSetId, "number");
            verify(posts[0].body.highlightSetId > 0);
        }
        compare(created.count, 1);
        const id = String(created.signalArguments[0][0]);
        verify(id !== "" && id !== "0");
        const stored = DriverFixture.record(data.path, id);
        compare(stored.color, "#336699");
        if (presets)
            compare(String(stored.highlightSetId), String(posts[0].body.highlightSetId));
        else
            verify(stored.highlightSetId === undefined);

        // Stored: the delete button clears to grey, "Default" sends no preset (null).
        const again = open(data.name, id);
        const storedForm = again.page.item;
        compare(findChild(storedForm, "idField").text, id);
        compare(findChild(storedForm.colorField, "swatch").color, "#336699");
        findChild(storedForm, "deleteColorButton").clicked();
        compare(findChild(storedForm.colorField, "swatch").color, "#aab2bd");
        const storedPresets = findChild(storedForm, "presetBox");
        if (storedPresets) {
            tryCompare(storedPresets, "currentText", "Reefer alerts");
            storedPresets.currentIndex = 0;
            compare(storedPresets.currentText, "Default");
        }
        TestServer.clearRequestLog();
        saveAndClose(again.page);
        const puts = TestServer.requestLog(data.path + "/" + id);
        compare(puts.length, 1);
        compare(puts[0].method, "PUT");
        compare(puts[0].body.color, "");
        if (storedPresets) {
            compare(puts[0].body.highlightSetId, null);
            const cleared = DriverFixture.record(data.path, id);
            verify(!cleared.highlightSetId, "the group is back on the default preset");
        }
    }
    function test_groupPages_data() {
        return [{
                "tag": "driver group",
                "name": "driver_groups",
                "path": "driver-groups",
                "title": "Driver Group",
                "width": 380
            }, {
                "tag": "truck group",
                "name": "truck_groups",
                "path": "truck-groups",
                "title": "Truck Group",
                "width": 580
            }];
    }

    name: "GroupPages"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
