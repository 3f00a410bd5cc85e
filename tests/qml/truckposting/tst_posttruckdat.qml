import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The DAT posting form as a dispatcher reaches it, signed in as Northwind's
// administrator: truck 101 (reefer 5301, not posted) is posted from its
// window and its posting deleted again; truck 104's posting "DAT-104-77"
// opens filled, with the rules of a posted truck; the planning window opens
// the form for its selected truck.
TestCase {
    id: testCase

    property var window: null

    // The first item below root whose objectName is name.
    function child(root, name) {
        if (!root)
            return null;
        if (root.objectName === name)
            return root;
        const children = root.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = child(children[i], name);
            if (found)
                return found;
        }
        return null;
    }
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
        TestServer.clearFaults();
    }
    // The id of the first record of the demo company whose member holds value.
    function idOf(path, member, value) {
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(PostingFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Clicks "Post to DAT" of the truck window; the popup's record view,
    // once its first run has ended.
    function openForm(truckPage) {
        const button = truckPage.general.datButton;
        verify(button.visible && button.enabled, "the DAT button");
        button.clicked();
        const popup = truckPage.postTruckPopup;
        tryVerify(() => popup.opened && popup.page !== null && popup.page.item !== null, 10000);
        const view = popup.page;
        tryVerify(() => !view.editModel.processing && !view.editModel.loading, 10000, "the form loaded");
        return view;
    }
    function openTruck(unit) {
        window = WindowFactory.editViewWindow("trucks", idOf("trucks", "unitNumber", unit), null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    // Types a ZIP code into a lane field and picks the place suggested.
    function pickPlace(field, zips, zip) {
        field.textField.forceActiveFocus();
        for (const c of zip)
            keyClick(c);
        tryVerify(() => zips.rowCount() > 0 && zips.isValidIndex(0), 10000, "suggestions");
        // As a click on the first row of the list does.
        field.selected = true;
        field.textEdited(field.text, 0);
    }

    // The administrator's first opening of truck 101: "Post to DAT" comes
    // once the truck's load-board account has arrived, and takes its own
    // place in the row, after the ID field and before Active.
    function test_0_datButtonStandsBesideTheId() {
        const page = openTruck("101");
        const general = page.general;
        const button = general.datButton;
        tryVerify(() => button.visible, 10000, "the DAT button");
        waitForRendering(window.contentItem, 5000);
        const idField = child(general, "idField");
        const active = child(general, "activeBox");
        const left = item => item.mapToItem(general, 0, 0).x;
        verify(idField.visible && idField.width > 0);
        verify(button.width >= button.implicitWidth - 1, button.width + " of " + button.implicitWidth);
        verify(left(button) >= left(idField) + idField.width, "the button at " + left(button) + ", the ID field to " + (left(idField) + idField.width));
        verify(left(active) >= left(button) + button.width, "Active at " + left(active) + ", the button to " + (left(button) + button.width));
    }
    // Truck 101 is posted from its window, and its posting deleted again.
    function test_1_postAndDeleteFromTheTruckWindow() {
        const page = openTruck("101");
        const button = page.general.datButton;
        compare(button.text, "Post to DAT");
        const view = openForm(page);
        const form = view.item;
        compare(TestServer.requestCount("trucks/*/posting-info", "GET"), 1);
        compare(form.editModel.equipmentType, "R");
        compare(form.lengthField.text, "53");
        compare(form.referenceField.text, "101");
        verify(!form.actionRow.visible && !form.datesRow.visible);
        verify(!view.refreshEnabled);
        compare(child(view, "refreshButton").visible, false);
        pickPlace(form.originField, form.editModel.originSuggestionModel, "60607");
        compare(form.editModel.origin, "Chicago, IL");
        pickPlace(form.destinationField, form.editModel.destinationSuggestionModel, "75201");
        compare(form.editModel.destination, "Dallas, TX");
        compare(form.statesBox.displayText, "TX");
        child(view, "okButton").clicked();
        tryVerify(() => !page.postTruckPopup.visible, 10000, "Ok closes the posted form");
        tryCompare(button, "text", "Posted to DAT");
        compare(button.color, ButtonColors.Green);
        const posted = page.editModel.postingIdDAT;
        verify(posted.indexOf("DAT-101-") === 0, posted);

        // Opened again: the posting; Delete asks first, and only Yes deletes.
        const again = openForm(page);
        const postedForm = again.item;
        compare(postedForm.editModel.postingId, posted);
        verify(postedForm.actionRow.visible);
        postedForm.deleteButton.clicked();
        const dialog = postedForm.deleteTruckDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Do you want to delete the selected truck?");
        dialog.reject();
        tryCompare(dialog, "visible", false);
        compare(TestServer.requestCount("load-boards/truck/delete"), 0);
        postedForm.deleteButton.clicked();
        tryCompare(dialog, "opened", true);
        dialog.accept();
        tryVerify(() => !page.postTruckPopup.visible, 10000, "a delete closes the form");
        compare(TestServer.requestCount("load-boards/truck/delete"), 1);
        tryCompare(button, "text", "Post to DAT");
        compare(page.editModel.postingIdDAT, "");
    }
    // Truck 104's posting: filled, its lane, equipment and reference as
    // posted; an edit holds Refresh off until the next run has ended.
    function test_2_postedTruckOpensFilled() {
        const page = openTruck("104");
        compare(page.general.datButton.text, "Posted to DAT");
        const view = openForm(page);
        const form = view.item;
        const model = form.editModel;
        compare(model.postingId, "DAT-104-77");
        verify(form.actionRow.visible && form.datesRow.visible);
        compare(form.originField.text, "Chicago");
        compare(form.statesBox.displayText, "OK, TX");
        verify(!form.originField.enabled && !form.destinationField.enabled);
        verify(!form.statesBox.enabled && !form.equipmentField.enabled);
        verify(form.zipField.readOnly && form.referenceField.readOnly);
        verify(form.postDateField.text !== "");
        compare(form.commentsLabel.text, "Comments*");
        verify(form.commentsField.mandatory);
        compare(form.contactBox.currentText, "Alternate phone/Cell");
        verify(form.refreshButton.buttonEnabled);
        compare(form.refreshButton.toolTipText, "");
        form.lengthField.forceActiveFocus();
        form.lengthField.selectAll();
        keyClick("4");
        keyClick("8");
        compare(model.length, 48);
        verify(!form.refreshButton.buttonEnabled);
        compare(form.refreshButton.toolTipText, "Please, save your changes!");
        child(view, "applyButton").clicked();
        tryVerify(() => TestServer.requestCount("load-boards/truck/update") === 1, 10000);
        tryVerify(() => form.refreshButton.buttonEnabled, 10000, "Refresh after the save");
        compare(model.length, 48);
        form.refreshButton.buttonClicked();
        tryVerify(() => TestServer.requestCount("load-boards/truck/refresh") === 1, 10000);
        // The answer ends the call; the form is enabled again once the
        // loaded record is handed over, a moment later.
        tryVerify(() => !model.processing && !model.loading, 10000, "the refresh ended");
        verify(form.refreshButton.buttonEnabled);
    }
    // A posting's place comes as loaded: the ZIP the load fills in does
    // not rewrite the destination.
    function test_2b_loadedPlaceStays() {
        TestServer.armFault("load-boards/truck/get", 200, 1, {
                "body": {
                    "errors": [],
                    "postedTrucks": [{
                            "postedTruckData": {
                                "origin": {
                                    "city": "Chicago",
                                    "state": "IL",
                                    "zip": "60607"
                                },
                                "destination": {
                                    "type": "Place",
                                    "placeInfo": {
                                        "city": "Dallas",
                                        "state": "TX",
                                        "zip": "75201"
                                    }
                                },
                                "length": 53,
                                "weight": 45000,
                                "contactType": "Phone"
                            }
                        }]
                }
            });
        const page = openTruck("104");
        const form = openForm(page).item;
        const model = form.editModel;
        compare(model.destination, "Dallas");
        tryCompare(form.zipField, "text", "75201", 10000, "the loaded ZIP shown");
        tryVerify(() => form.zipField.city === "Dallas", 10000, "the ZIP looked up");
        compare(model.destination, "Dallas");
        compare(form.statesBox.displayText, "TX");
        verify(form.refreshButton.buttonEnabled);
    }
    // The form's limits and the lane's rules on a new posting.
    function test_3_fieldRules() {
        const page = openTruck("101");
        const form = openForm(page).item;
        const model = form.editModel;
        compare(form.lengthField.validator.bottom, 1);
        compare(form.lengthField.validator.top, 199);
        compare(form.weightField.validator.bottom, 1);
        compare(form.weightField.validator.top, 2147483647);
        verify(form.lengthField.mandatory && form.weightField.mandatory);
        compare(form.referenceField.maximumLength, 8);
        compare(form.commentsField.maximumLength, 70);
        compare(form.commentsLabel.text, "Comments");
        verify(!form.commentsField.mandatory);
        model.isCommentMandatory = true;
        compare(form.commentsLabel.text, "Comments*");
        verify(form.commentsField.mandatory);
        model.isCommentMandatory = false;
        model.updateDestination("Dallas", "TX");
        model.destinationZip = "75201";
        verify(!form.statesBox.enabled, "a place holds the states");
        verify(form.destinationField.enabled && form.zipField.enabled);
        model.statesModel.setData(model.statesModel.index(0, 0), true, 258);
        tryVerify(() => !model.destinationEditable);
        verify(!form.destinationField.enabled && !form.zipField.enabled);
        compare(form.destinationField.text, "");
        verify(form.statesBox.enabled);
    }
    // A ZIP code typed into the ZIP field brings its city and state.
    function test_3b_zipFillsTheDestination() {
        const page = openTruck("101");
        const form = openForm(page).item;
        const model = form.editModel;
        form.zipField.textField.forceActiveFocus();
        for (const c of "75201")
            keyClick(c);
        tryCompare(model, "destination", "Dallas, TX", 10000);
        compare(model.destinationZip, "75201");
        compare(form.statesBox.displayText, "TX");
        verify(!form.statesBox.enabled);
    }
    // The planning window's button opens the form for its selected truck.
    function test_4_planningOpensTheSelectedTruck() {
        window = WindowFactory.createWindow("planning/OrderPlanningPage");
        verify(window !== null);
        window.width = 1400;
        window.height = 900;
        WindowFactory.showWindow(window);
        const page = window.page;
        tryVerify(() => page.trucksTable !== null && page.trucksTable.rowCount > 0, 20000, "the trucks load");
        page.trucksTable.searchFilter = JSON.stringify({
                "unitNumber": {
                    "$eq": "101"
                }
            });
        page.trucksTable.load();
        const model = page.controller.trucksModel;
        const truck = idOf("trucks", "unitNumber", "101");
        tryVerify(() => model.rowCount() === 1 && String(model.rowId(0)) === truck, 15000);
        page.trucksTable.selection.select(0, Qt.NoModifier);
        const trucks = page.trucksLoaderItem;
        tryVerify(() => trucks.datButton.visible, 10000, "the DAT button");
        compare(trucks.datButton.text, "Post to DAT");
        trucks.datButton.clicked();
        const popup = trucks.postTruckPopup;
        tryVerify(() => popup.opened, 10000);
        const loader = child(popup.contentItem, "postLoader");
        tryVerify(() => loader.item !== null && loader.item.item !== null, 10000);
        const view = loader.item;
        verify(!view.refreshEnabled);
        tryVerify(() => !view.editModel.processing && !view.editModel.loading, 10000);
        compare(TestServer.requestCount("trucks/" + truck + "/posting-info", "GET"), 1);
        compare(view.item.referenceField.text, "101");
        compare(view.editModel.postingId, "");
        // Posted from here, the reloaded row shows the posting.
        const form = view.item;
        pickPlace(form.originField, form.editModel.originSuggestionModel, "60607");
        pickPlace(form.destinationField, form.editModel.destinationSuggestionModel, "75201");
        child(view, "okButton").clicked();
        tryCompare(popup, "visible", false, 10000);
        tryCompare(trucks.datButton, "text", "Posted to DAT", 10000);
        compare(trucks.datButton.color, ButtonColors.Green);
        trucks.datButton.clicked();
        tryVerify(() => popup.opened && loader.item !== null && loader.item.item !== null, 10000);
        const posted = loader.item;
        tryVerify(() => posted.editModel.postingId.indexOf("DAT-101-") === 0 && !posted.editModel.loading, 10000);
        posted.item.deleteButton.clicked();
        tryCompare(posted.item.deleteTruckDialog, "opened", true);
        posted.item.deleteTruckDialog.accept();
        tryCompare(popup, "visible", false, 10000);
        tryCompare(trucks.datButton, "text", "Post to DAT", 10000);
    }
    // Blue Canyon has no DAT account: its trucks offer no posting.
    function test_5_noButtonWithoutADatAccount() {
        verify(PostingFixture.signIn("dispatch@bluecanyon.example.com"));
        const page = openTruck("701");
        verify(!page.general.datButton.visible);
        window.destroy();
        window = null;
        verify(PostingFixture.signIn("admin@northwind.example.com"));
    }

    name: "PostTruckDat"
    visible: true
    when: windowShown
}
