import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The inventory item page, opened from the Inventory tabs of Maria Lopez's
// driver page and truck 101's truck page: what it asks for, what its fields
// take, and items saved under each owner's path.
MaintenanceTestCase {
    id: testCase
    // Add pressed on the tab: the item page in its pop-up.
    function addItem(owner) {
        press(owner.tab.addButton);
        tryVerify(() => owner.popup.opened, 5000);
        const view = owner.popup.page;
        tryVerify(() => view.item !== null && !view.editModel.loading, 10000);
        return view;
    }

    // The owner's page with its Inventory tab clicked: {page, tab, popup}.
    function inventoryOf(kind) {
        const page = kind === "driver" ? open("drivers", idOf("drivers", "lastName", "Lopez")) : open("trucks", idOf("trucks", "unitNumber", "101"));
        activate(page, "Inventory");
        const tab = page.tabs.inventory;
        tryVerify(() => tab.made, 10000);
        return {
            "page": page,
            "tab": tab,
            "popup": kind === "driver" ? page.popups.inventory : page.inventoryPopup
        };
    }

    // Whole numbers from 0 to 9999999 only; the name stops at 40 and the
    // comment at 100 characters.
    function test_input(data) {
        const item = addItem(inventoryOf("driver")).item;
        const field = item[data.field];
        field.forceActiveFocus();
        tryVerify(() => field.activeFocus, 5000);
        if (field.selectAll)
            field.selectAll();
        // The first key marks the record changed; the window takes that in
        // before the next keys come.
        type(field, data.typed.substring(0, 1));
        wait(0);
        type(field, data.typed.substring(1));
        // On a loaded machine the change mark can still come after the first
        // key and take it back; typed again over the whole text, the limits
        // alone decide what stays.
        if (field.selectAll) {
            field.selectAll();
            type(field, data.typed);
        }
        if (data.shown !== undefined)
            compare(field.text, data.shown);
        else
            verify(!(field.text === data.typed && field.acceptableInput), data.typed + " is not taken");
    }
    function test_input_data() {
        return [{
                "tag": "minus refused",
                "field": "quantityField",
                "typed": "-1"
            }, {
                "tag": "decimal refused",
                "field": "quantityField",
                "typed": "1.5"
            }, {
                "tag": "no eighth digit",
                "field": "quantityField",
                "typed": "123456789",
                "shown": "1234567"
            }, {
                "tag": "name at 40",
                "field": "nameField",
                "typed": "ABCDEFGHIJ".repeat(5),
                "shown": "ABCDEFGHIJ".repeat(4)
            }, {
                "tag": "comments at 100",
                "field": "commentsField",
                "typed": "0123456789".repeat(11),
                "shown": "0123456789".repeat(10)
            }];
    }

    // Saving with an empty name, date and quantity is refused and the three
    // fields are marked.
    function test_requiredFields() {
        const view = addItem(inventoryOf("truck"));
        const item = view.item;
        item.editModel.date = new Date(NaN);
        item.nameField.text = "";
        item.quantityField.text = "";
        view.save();
        compare(view.messageNotifier.text, "Please fill all required fields correctly.");
        verify(item.nameField.marked, "name marked");
        verify(item.quantityField.marked, "quantity marked");
        verify(item.dateField.highlightMandatory && item.dateField.text === "", "date marked");
        compare(TestServer.requestCount("trucks/*/inventory", "POST"), 0);
    }

    // Ok stores the item under its owner; the tab lists it; Edit opens a
    // stored item with its four fields.
    function test_savedUnderOwner(data) {
        const owner = inventoryOf(data.kind);
        const view = addItem(owner);
        const item = view.item;
        const name = "MT ITEM " + data.kind.toUpperCase();
        item.nameField.text = name;
        item.quantityField.text = "3";
        item.commentsField.text = "IN THE CAB";
        view.saveAndClose();
        tryVerify(() => !owner.popup.opened, 10000, view.messageNotifier.text);
        const ownerId = owner.page.editModel.itemId;
        compare(TestServer.requestCount(data.path + "/" + ownerId + "/inventory", "POST"), 1);
        const post = TestServer.requestLog(data.path + "/" + ownerId + "/inventory")[0];
        compare(post.body.name, name);
        compare(post.body.quantity, 3);
        compare(String(post.body[data.key]), ownerId);
        // The demo item opens with its fields through Edit, picked once the
        // list has reloaded after the save (a reload after the pick takes
        // the selection with it, and Edit stays disabled).
        Settle.until(testCase, () => owner.tab.table.count > 0, "the inventory after the save");
        let row = -1;
        const listed = [];
        const rows = owner.tab.table.model;
        for (let r = 0; r < rows.rowCount() && row < 0; ++r)
            for (let c = 0; c < rows.columnCount(); ++c) {
                const text = String(rows.data(rows.index(r, c)));
                listed.push(text);
                if (text === data.demoItem)
                    row = r;
            }
        verify(row >= 0, "the demo item " + data.demoItem + " is listed: " + listed.join(", "));
        owner.tab.table.currentRow = row;
        owner.tab.table.d.updateSelectedId();
        press(owner.tab.editButton);
        tryVerify(() => owner.popup.opened, 5000);
        const edited = owner.popup.page;
        tryVerify(() => edited.item !== null && !edited.editModel.loading && edited.editModel.name === data.demoItem, 10000);
        compare(edited.item.nameField.text, data.demoItem);
        compare(edited.item.quantityField.text, data.demoQuantity);
        owner.popup.close();
    }
    function test_savedUnderOwner_data() {
        return [{
                "tag": "driver",
                "kind": "driver",
                "path": "drivers",
                "key": "driverId",
                "demoItem": "Safety vest",
                "demoQuantity": "2"
            }, {
                "tag": "truck",
                "kind": "truck",
                "path": "trucks",
                "key": "truckId",
                "demoItem": "Load straps",
                "demoQuantity": "10"
            }];
    }
}
