import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils

// The accident page in its record window: captions and stars after the
// company's field settings, the injury that makes PADA compulsory, a
// required Injury, the claim picker, a read-only page that still opens its
// claims, and a stored accident that opens unmodified.
ClaimsTestCase {
    id: testCase

    // The caption the form shows before `control` in its grid.
    function captionOf(control) {
        const cell = control.parent instanceof GridLayout ? control : control.parent;
        const grid = cell.parent;
        const list = grid.children;
        for (let i = 1; i < list.length; ++i)
            if (list[i] === cell)
                return list[i - 1];
        fail("no caption for " + control.objectName);
        return null;
    }
    function test_captionsFollowTheSettings(data) {
        const page = open("accidents", "0");
        const control = page.general[data.field];
        const caption = captionOf(control);
        compare(caption.text, data.plain);
        withRows(page.editModel.fieldsModel, [data.title], data.role === "visible" ? visibleRole : requiredRole, data.role !== "visible", () => {
                if (data.role === "visible") {
                    tryVerify(() => !control.visible, 5000);
                    verify(!caption.visible, "the caption goes with its field");
                } else {
                    tryCompare(caption, "text", data.plain + "*", 5000);
                    verify(control.mandatory);
                }
            });
        tryCompare(caption, "text", data.plain, 5000);
        verify(caption.visible);
    }
    function test_captionsFollowTheSettings_data() {
        return [{
                "tag": "File # required",
                "title": "File #",
                "field": "caseNumberField",
                "plain": "File #",
                "role": "required"
            }, {
                "tag": "Damages Cost required",
                "title": "Damages Cost",
                "field": "damagesField",
                "plain": "Damages Cost",
                "role": "required"
            }, {
                "tag": "Claimant Name hidden",
                "title": "Claimant Name",
                "field": "claimantField",
                "plain": "Claimant Name",
                "role": "visible"
            }];
    }

    // The claim chosen in the picker is linked and listed.
    function test_claimPickerLinks() {
        const accident = ClaimsFixture.addRecord("accidents", {
                "caseNumber": "CP-LINK",
                "status": "Open"
            });
        const claim = ClaimsFixture.addRecord("claims", {
                "caseNumber": "CP-LINKED",
                "status": "Open",
                "type": "Liability"
            });
        const page = open("accidents", accident);
        activate(page, "Claims");
        const tab = page.claims;
        tryVerify(() => tab.made, 10000);
        compare(tab.linkDialog.table, "claims");
        compare(tab.linkDialog.field, "caseNumber");
        press(tab.addButton);
        tryVerify(() => tab.linkDialog.opened, 5000);
        tab.linkDialog.idAccepted(claim, "CP-LINKED");
        tab.linkDialog.close();
        tryCompare(page.editModel.claimsModel, "totalCount", 1, 10000);
        compare(TestServer.requestCount("accidents/" + accident + "/claims/" + claim, "POST"), 1);
        selectRow(tab, claim);
    }

    // A group whose fields are all hidden takes no room; the check boxes
    // beside General then start 10 pixels down.
    function test_emptyGroupsTakeNoRoom(data) {
        const page = open("accidents", "0");
        const box = page.general[data.box];
        const grid = page.general.checkGrid;
        verify(box.hasVisibleField);
        withRows(page.editModel.fieldsModel, data.titles, visibleRole, false, () => {
                tryVerify(() => !box.hasVisibleField, 5000);
                compare(box.implicitHeight, 0);
                compare(box.opacity, 0);
                if (data.box === "generalBox")
                    compare(grid.Layout.topMargin, 10);
            });
        tryVerify(() => box.hasVisibleField, 5000);
        if (data.box === "generalBox")
            compare(grid.Layout.topMargin, box.implicitLabelHeight);
    }
    function test_emptyGroupsTakeNoRoom_data() {
        return [{
                "tag": "General",
                "box": "generalBox",
                "titles": ["File #", "3rd Party File #", "Status", "Date of Loss", "Location", "Location Description", "Claimant Name", "Towing Location", "PADA Facility", "Insurance Reported", "Injury", "Damages Cost"]
            }, {
                "tag": "Driver & Equipment",
                "box": "equipmentBox",
                "titles": ["Company", "Order ID", "Driver", "Truck", "Trailer"]
            }];
    }

    // Fatality or bodily injury: PADA goes on and is starred, its facility
    // required; choosing neither takes the star, not the check.
    function test_injuryMakesPadaCompulsory(data) {
        const page = open("accidents", "0");
        const general = page.general;
        page.editModel.injury = true;
        tryVerify(() => general.injuryField.enabled, 5000);
        tick(page.editModel.injuryModel, data.injury);
        compare(page.editModel.pada, data.compulsory);
        compare(general.padaBox.checked, data.compulsory);
        compare(general.padaBox.text, data.compulsory ? "PADA*" : "PADA");
        compare(general.padaFacilityField.mandatory, data.compulsory);
        compare(general.padaFacilityField.enabled, data.compulsory);
        page.editModel.injuryModel.uncheckAll();
        compare(general.padaBox.text, "PADA");
        compare(general.padaBox.checked, data.compulsory, "the check stays");
    }
    function test_injuryMakesPadaCompulsory_data() {
        return [{
                "tag": "Human Fatality",
                "injury": 0,
                "compulsory": true
            }, {
                "tag": "Bodily Injury",
                "injury": 1,
                "compulsory": true
            }, {
                "tag": "Tow-Away Accident",
                "injury": 2,
                "compulsory": false
            }];
    }

    // A chosen order fills only what the accident lacks.
    function test_orderFillsWhatIsEmpty() {
        const nw1003 = idOf("orders", "orderNumber", "NW-1003");
        const order = TestServer.record(ClaimsFixture.tenant(), "orders", nw1003);
        const page = open("accidents", "0");
        const model = page.editModel;
        const maria = idOf("drivers", "lastName", "Lopez");
        model.driverId = maria;
        const company = model.companyId;
        page.general.orderField.itemId = nw1003;
        tryCompare(model, "truckId", String(order.truckId), 10000);
        compare(model.trailerId, String(order.trailerId));
        compare(model.driverId, maria, "a driver of its own stays");
        compare(model.companyId, company !== "" ? company : String(order.invoicingCompanyId));
    }

    // On a read-only page nothing is linked or unlinked, but the linked
    // claims still open.
    function test_readOnlyPageOpensClaims() {
        // Demo: truck 101's accident, linked to its Liability claim.
        const accident = idOf("accidents", "caseNumber", "AC-101");
        const claim = idOf("claims", "caseNumber", "CL-101");
        const page = open("accidents", accident);
        // The edit window's read-only state, as it sets it on its page.
        page.readOnly = true;
        activate(page, "Claims");
        const tab = page.claims;
        selectRow(tab, claim);
        verify(!tab.addButton.enabled, "Add");
        verify(!tab.removeButton.enabled, "Remove");
        verify(page.general.towingBox.enabled === false);
        compare(tab.editButton.text, "Edit");
        const before = WindowFactory.windowsList.length;
        press(tab.editButton);
        tryCompare(WindowFactory.windowsList, "length", before + 1, 10000);
        const claimWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        compare(claimWindow.title, "Claim - " + claim);
        tryVerify(() => claimWindow.page.item !== null && !claimWindow.page.editModel.loading, 10000);
        compare(claimWindow.page.parentAnalyticName, "Accident/Claims");
        // Opening it again raises the same window.
        press(tab.editButton);
        compare(WindowFactory.windowsList.length, before + 1);
    }

    // A required Injury keeps the box on and asks for a type.
    function test_requiredInjury() {
        const page = open("accidents", "0");
        const general = page.general;
        withRows(page.editModel.fieldsModel, ["Injury"], requiredRole, true, () => {
                tryVerify(() => general.injuryBox.checked, 5000);
                verify(!general.injuryBox.enabled, "locked on");
                compare(general.injuryBox.text, "Injury*");
                verify(page.editModel.injury);
                verify(general.injuryField.mandatory);
                verify(refusesSave("accidents"), "no type chosen");
                tick(page.editModel.injuryModel, 2);
                verify(window.page.d.checkMandatoryEdits(window.page.item), "one type chosen");
            });
        tryCompare(general.injuryBox, "text", "Injury", 5000);
        verify(general.injuryBox.enabled);
    }

    // AC-5303 (demo): a bodily injury, PADA done at a vendor's facility and
    // towing to Fleet Yard D&H; showing it is no edit.
    function test_storedAccidentOpensUnmodified() {
        const page = open("accidents", idOf("accidents", "caseNumber", "AC-5303"));
        const model = page.editModel;
        verify(model.pada);
        verify(!model.padaEnabled);
        verify(model.towing);
        verify(model.injury);
        compare(model.padaCompanyId, idOf("vendors", "name", "Joliet Occupational Health"));
        compare(model.towingLocationId, idOf("locations", "name", "Fleet Yard D&H"));
        verify(page.general.padaBox.checked);
        compare(page.general.padaBox.text, "PADA*");
        tryVerify(() => page.general.towingLocationField.text !== "", 10000);
        verify(!window.page.d.modified);
        verify(!window.page.modified);
    }

    // AC-5303's comment names who wrote it, when, as which user type, and
    // who changed it last (its columns were blank).
    function test_commentsNameTheirAuthors() {
        const page = open("accidents", idOf("accidents", "caseNumber", "AC-5303"));
        activate(page, "Comments");
        const view = findChild(page, "commentsView");
        tryVerify(() => view !== null && view.table.count > 0, 10000, "comments");
        const model = page.editModel.commentsModel;
        // The text the table shows in the column `name` of its row.
        const shown = name => {
            const columns = model.activeColumns();
            for (let c = 0; c < columns.rowCount(); ++c)
                if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === name)
                    return String(model.data(model.index(0, c)));
            fail("no column " + name);
            return "";
        };
        compare(shown("createdByName"), "Sam Safety");
        compare(shown("modifiedByName"), "Adam Admin");
        verify(shown("date") !== "", "its date");
        verify(shown("userType") !== "", "its user type");
        verify(shown("modifiedDate") !== "", "when it was changed");
    }
    // Tab walks the General group down.
    function test_tabWalksTheGroupDown() {
        const page = open("accidents", "0");
        const general = page.general;
        general.caseNumberField.forceActiveFocus();
        tryVerify(() => general.caseNumberField.activeFocus, 5000);
        keyClick(Qt.Key_Tab);
        tryVerify(() => !general.caseNumberField.activeFocus, 5000);
        const second = findChild(general.generalBox, "fileNumberField");
        verify(second.activeFocus, "3rd Party File # follows File #");
        keyClick(Qt.Key_Tab);
        tryVerify(() => general.statusField.activeFocus, 5000, "then Status");
    }

    // Towing off: the location empties and no longer counts.
    function test_towingOffClearsItsPlace() {
        const page = open("accidents", "0");
        const general = page.general;
        page.editModel.towing = true;
        page.editModel.towingLocationId = idOf("locations", "name", "Fleet Yard D&H");
        tryVerify(() => general.towingLocationField.mandatory && general.towingLocationField.enabled, 5000);
        compare(captionOf(general.towingLocationField).text, "Towing Location*");
        general.towingBox.checked = false;
        general.towingBox.toggled();
        tryVerify(() => !general.towingLocationField.enabled, 5000);
        compare(page.editModel.towingLocationId, "");
        compare(captionOf(general.towingLocationField).text, "Towing Location");
        verify(window.page.d.checkMandatoryEdits(window.page.item));
    }

    // Ticks the injury of row `row` as the selection's list does.
    function tick(injuries, row) {
        injuries.setData(injuries.index(row, 0), true, Qt.UserRole + 2);
    }
}
