import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// A staff user in the "users" record window, signed in as the demo
// administrator: the rights of each account type and the rights dialog,
// the rights check of a system user, the address requirements and ZIP
// fill, the login e-mail mark, the pay fields, and the tabs.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        AdminFixture.useRights([]);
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
    function choose(box, text) {
        const index = box.find(text);
        verify(index >= 0, "\"" + text + "\" in " + box.objectName);
        box.currentIndex = index;
    }
    // The check boxes of the rights tree now drawn, by label.
    function drawnRights(view) {
        const boxes = {};
        const walk = item => {
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (!child)
                    continue;
                if (child.objectName === "rightCheckBox" && child.visible && child.text !== "")
                    boxes[child.text] = child;
                walk(child);
            }
        };
        walk(view.contentItem);
        return boxes;
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Rows are drawn and each box shows its row's state in the model.
    function shownAsStored(view) {
        const boxes = Object.values(drawnRights(view));
        const model = view.model;
        return boxes.length > 0 && boxes.every(box => {
                const index = view.modelIndex(Qt.point(0, box.parent.row));
                return model.data(index, Qt.UserRole + 1) === box.checkState;
            });
    }
    function idOf(path, field, value) {
        const rows = AdminFixture.list(path, ["id", field]);
        const row = rows.find(r => String(r[field]) === value);
        verify(row !== undefined, path + " " + value);
        return String(row.id);
    }
    function newSystemUser(name) {
        const tab = open("0");
        tab.systemUserBox.checked = true;
        findChild(tab, "nameField").text = name;
        tab.emailField.text = name.toLowerCase().replace(/ /g, ".") + "@northwind.example.com";
        return tab;
    }
    // Opens the user `id` ("0" for a new one); the general tab.
    function open(id) {
        window = WindowFactory.editViewWindow("users", id, null);
        verify(window !== null, "a user has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item.general;
    }
    function openRights(tab) {
        tab.rightsButton.clicked();
        tryVerify(() => tab.rightsDialog.opened, 5000);
        tryVerify(() => shownAsStored(tab.rightsView), 5000, "the boxes show the model's states");
        return tab.rightsDialog;
    }
    function rowState(view, label) {
        const box = drawnRights(view)[label];
        verify(box !== undefined, "the row " + label);
        return box.checkState;
    }
    // Save as the button does: the page's field check, then the model.
    function save() {
        window.page.save();
    }
    function test_administratorReadsFullAndSavesWithoutRights() {
        const tab = newSystemUser("Ada Fullright");
        compare(tab.typeBox.currentText, "Custom User");
        compare(tab.rightsField.text, "");
        verify(tab.rightsButton.enabled);
        choose(tab.typeBox, "Administrator");
        compare(tab.rightsField.text, "Full");
        verify(!tab.rightsButton.enabled);
        compare(tab.rightsButton.toolTipText, "Administrator has no right limits in the Ferrow");
        save();
        tryVerify(() => TestServer.requestCount("users", "POST") === 1 && !window.page.editModel.isNew, 10000, window.page.editModel.errorText());
    }
    function test_customUserWithoutRightsIsRefusedUntilRightsAreTicked() {
        const tab = newSystemUser("Ned Norights");
        save();
        tryVerify(() => window.page.editModel.errorText() === "Not allowed to create user without rights!", 10000);
        verify(tab.rightsField.marked, "the empty Rights field is marked");
        compare(TestServer.requestCount("users", "POST"), 0);

        const dialog = openRights(tab);
        compare(dialog.width, 400);
        compare(dialog.height, 400);
        const group = Object.keys(drawnRights(tab.rightsView))[0];
        mouseClick(drawnRights(tab.rightsView)[group]);
        tryCompare(drawnRights(tab.rightsView)[group], "checkState", Qt.Checked);
        dialog.accept();
        tryVerify(() => !dialog.visible);
        verify(tab.rightsField.text !== "");
        verify(!tab.rightsField.marked);
        save();
        tryVerify(() => TestServer.requestCount("users", "POST") === 1 && !window.page.editModel.isNew, 10000, window.page.editModel.errorText());
        compare(String(AdminFixture.record("users", window.page.editModel.itemId).rights), tab.rightsField.text);
    }
    function test_typeDefaultsReplaceRightsAndTheDialogRestores_data() {
        return [
            {
                "tag": "Cancel",
                "close": dialog => dialog.reject()
            },
            {
                "tag": "a press outside",
                "close": dialog => mouseClick(window.contentItem, 3, 3)
            }
        ];
    }
    function test_typeDefaultsReplaceRightsAndTheDialogRestores(data) {
        const tab = newSystemUser("Cody Defaults");
        choose(tab.typeBox, "Coordinator");
        const coordinator = tab.rightsField.text;
        verify(coordinator !== "", "a coordinator has default rights");
        compare(window.page.editModel.rightLabel, coordinator);

        let dialog = openRights(tab);
        const labels = Object.keys(drawnRights(tab.rightsView));
        const before = labels.map(label => rowState(tab.rightsView, label));
        const flipped = labels.findIndex(label => rowState(tab.rightsView, label) !== Qt.Checked);
        verify(flipped >= 0, "a group the coordinator lacks in part");
        mouseClick(drawnRights(tab.rightsView)[labels[flipped]]);
        tryCompare(drawnRights(tab.rightsView)[labels[flipped]], "checkState", Qt.Checked);
        data.close(dialog);
        tryVerify(() => !dialog.visible, 5000);
        compare(tab.rightsField.text, coordinator, "the rights stay as they were");
        dialog = openRights(tab);
        compare(labels.map(label => rowState(tab.rightsView, label)), before, "the old ticks again");
        mouseClick(drawnRights(tab.rightsView)[labels[flipped]]);
        dialog.accept();
        tryVerify(() => !dialog.visible, 5000);
        const picked = tab.rightsField.text;
        verify(picked !== coordinator, "OK takes the ticks");

        choose(tab.typeBox, "Safety");
        verify(tab.rightsField.text !== picked, "another type's defaults replace them");
        compare(tab.rightsField.text, window.page.editModel.rightLabel);
    }
    // What the user's last connection left is shown, never typed over.
    function test_connectionFieldsTakeNoTyping(data) {
        AdminFixture.useRights(data.rights);
        const tab = open(idOf("users", "name", "Grace Kim"));
        compare(window.page.readOnly, data.pageReadOnly);
        const control = findChild(tab, data.field);
        verify(control !== null, data.field);
        const text = data.inner === "" ? control : findChild(control, data.inner);
        const before = text.text;
        mouseClick(text, text.width / 2, text.height / 2);
        keyClick(Qt.Key_End);
        keySequence("x");
        compare(text.text, before);
        keyClick(Qt.Key_Backspace);
        compare(text.text, before);
        verify(text.readOnly, data.field + " is read-only");
        verify(!window.page.modified, "nothing was edited");
    }
    function test_connectionFieldsTakeNoTyping_data() {
        const fields = [["client version", "clientVersionField", ""], ["IP address", "ipAddressField", ""], ["last connection", "connectDateField", "dateText"]];
        // An editor who may not add users sees the page read-only until
        // the stored user has loaded; one who may only look keeps it so.
        const users = [["administrator", [], false], ["editor", [Rights.UserView, Rights.UserEdit], false], ["viewer", [Rights.UserView], true]];
        const rows = [];
        for (const user of users) {
            for (const field of fields)
                rows.push({
                        "tag": user[0] + ", " + field[0],
                        "rights": user[1],
                        "pageReadOnly": user[2],
                        "field": field[1],
                        "inner": field[2]
                    });
        }
        return rows;
    }
    function test_aStaffListRowOpensItsUser() {
        const grace = idOf("users", "name", "Grace Kim");
        const list = WindowFactory.tableWindow("users");
        WindowFactory.showWindow(list);
        verify(WindowFactory.hasRecordWindow("users"));
        tryVerify(() => list.page.tableModel.rowCount() > 0, 10000);
        const model = list.page.tableModel;
        let row = -1;
        tryVerify(() => {
                for (row = 0; row < model.rowCount(); ++row) {
                    if (String(model.rowId(row)) === grace)
                        return true;
                }
                return false;
            }, 10000, "Grace Kim is listed");
        list.page.tableView.currentRow = row;
        list.page.tableView.selectedId = grace;
        list.page.tableView.rowDoubleClicked(grace);
        const opened = () => WindowFactory.windowsList.find(w => w && w !== list && w.page && w.page.editModel && w.page.editModel.itemId === grace);
        tryVerify(() => opened() !== undefined, 10000, "Grace Kim's window");
        window = opened();
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        compare(window.page.item.general.model.name, "Grace Kim");
        compare(window.minimumWidth, 700);
    }
    function test_newRightsAreAnEdit() {
        const tab = open(idOf("users", "name", "Cora Coordinator"));
        verify(!window.page.modified);
        const dialog = openRights(tab);
        const labels = Object.keys(drawnRights(tab.rightsView));
        mouseClick(drawnRights(tab.rightsView)[labels[0]]);
        dialog.accept();
        tryVerify(() => !dialog.visible, 5000);
        verify(window.page.modified, "the read-only Rights field counts as edited");
    }
    function test_withoutSystemUserEditTheLoginGroupIsOff() {
        AdminFixture.useRights([Rights.UserView, Rights.UserEdit, Rights.UserAdd]);
        const cora = idOf("users", "name", "Cora Coordinator");
        const tab = open(cora);
        verify(window.page.editModel.systemUser);
        verify(!tab.systemUserBox.enabled);
        verify(!window.page.editModel.isSystemGroupEnabled);
        verify(!tab.emailField.enabled);
        verify(!tab.emailField.mandatory);
        window.page.editModel.rightLabel = "";
        findChild(tab, "titleField").text = "Coordinator of the day";
        save();
        tryVerify(() => TestServer.requestCount("users/" + cora, "PUT") === 1, 10000, window.page.editModel.errorText());
        verify(window.page.editModel.errorText() !== "Not allowed to create user without rights!");
    }
    function test_addressRequirementsAndState() {
        const tab = open("0");
        compare(findChild(tab, "cityStateLabel").text, "City / State");
        tab.countryField.forceActiveFocus();
        keyClick(Qt.Key_U);
        compare(tab.countryField.text, "USA");
        compare(findChild(tab, "cityStateLabel").text, "City / State*");
        compare(findChild(tab, "zipLabel").text, "Zip*");
        compare(findChild(tab, "countryLabel").text, "Country*");
        verify(tab.cityField.mandatory && tab.stateField.mandatory && tab.zipField.mandatory);
        tab.countryField.text = "";
        compare(findChild(tab, "zipLabel").text, "Zip");
        verify(!tab.cityField.mandatory);

        findChild(tab, "nameField").text = "Stella State";
        tab.zipField.forceActiveFocus();
        tab.zipField.itemId = "60606";
        tryCompare(tab.stateField, "text", "IL", 10000);
        tab.stateField.text = "n";
        save();
        tryVerify(() => window.page.messageNotifier.text === "Please fill all required fields correctly.", 10000);
        compare(TestServer.requestCount("users", "POST"), 0);
        tab.stateField.forceActiveFocus();
        tab.stateField.selectAll();
        keyClick(Qt.Key_N);
        keyClick(Qt.Key_Y);
        keyClick(Qt.Key_K);
        compare(tab.stateField.text, "NY");
        save();
        tryVerify(() => !window.page.editModel.isNew, 10000, window.page.messageNotifier.text);
        compare(AdminFixture.record("users", window.page.editModel.itemId).state, "NY");
    }
    function test_aStoredZipFillsNothingAChosenOneDoes() {
        const id = AdminFixture.post("users", {
                "name": "Zed Zipkeeper",
                "city": "Springfield",
                "state": "MO",
                "zip": "61602",
                "country": "USA"
            });
        verify(id !== "");
        const tab = open(id);
        Settle.idle(testCase, "the stored zip's look-ups");
        compare(tab.cityField.text.toUpperCase(), "SPRINGFIELD");
        compare(tab.stateField.text, "MO");
        tab.zipField.forceActiveFocus();
        tab.zipField.itemId = "60007";
        tryCompare(tab.stateField, "text", "IL", 10000);
        compare(tab.cityField.text.toUpperCase(), "ELK GROVE VILLAGE");
        compare(tab.countryField.text, "USA");
    }
    function test_theVerifiedMarkFollowsTheLogin() {
        let tab = open(idOf("users", "name", "Cora Coordinator"));
        const email = tab.emailField.text;
        compare(tab.emailMark.source, Qt.resolvedUrl("qrc:/images/verified.png"));
        tab.emailField.text = "cora.new@northwind.example.com";
        compare(tab.emailMark.source, Qt.resolvedUrl("qrc:/images/unverified.png"));
        tab.emailField.text = email;
        compare(tab.emailMark.source, Qt.resolvedUrl("qrc:/images/verified.png"));
        cleanup();
        tab = open(idOf("users", "name", "Grace Kim"));
        compare(tab.emailMark.source, Qt.resolvedUrl("qrc:/images/unverified.png"));
    }
    function test_payToOnlyFor1099() {
        const tab = open(idOf("users", "name", "Grace Kim"));
        compare(tab.taxFormBox.currentText, "1099");
        verify(tab.payToField.enabled);
        verify(window.page.editModel.payToId !== "");
        choose(tab.taxFormBox, "W2");
        verify(!tab.payToField.enabled);
        compare(window.page.editModel.payToId, "");
    }
    function test_theLoadRow() {
        const tab = open(idOf("users", "name", "Cora Coordinator"));
        tryVerify(() => window.page.editModel.isLoadEnabled, 10000, "Northwind Freight Lines has default charges");
        verify(tab.loadBox.enabled);
        choose(tab.loadBox, "Flat");
        verify(tab.loadMoneyField.visible);
        verify(!tab.loadPercentField.visible);
        choose(tab.loadBox, "Margin");
        verify(tab.loadPercentField.visible);
        verify(!tab.loadPercentField.enabled);
        compare(window.page.editModel.paymentValue, 0);
        choose(tab.loadBox, "Rate %");
        verify(tab.loadPercentField.enabled);

        window.page.editModel.invoicingCompanyId = idOf("companies", "name", "Northwind Brokerage");
        tryVerify(() => !tab.loadBox.enabled, 10000);
        compare(tab.loadBox.toolTipText, "No default charges expense account set in Preferences");
        compare(tab.loadBox.currentText.trim(), "", "no payment method");
    }
    function test_tabsByRights_data() {
        return [
            {
                "tag": "administrator",
                "rights": [],
                "shown": ["General", "Charges", "Recurring Charges", "Settlements"]
            },
            {
                "tag": "charges only",
                "rights": [Rights.UserView, Rights.UserEdit, Rights.UserChargesView],
                "shown": ["General", "Charges", "Recurring Charges"]
            },
            {
                "tag": "settlements only",
                "rights": [Rights.UserView, Rights.UserEdit, Rights.SettlementView],
                "shown": ["General", "Settlements"]
            }
        ];
    }
    function test_tabsByRights(data) {
        AdminFixture.useRights(data.rights);
        open(idOf("users", "name", "Grace Kim"));
        const shown = [];
        const elements = window.page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].visible)
                shown.push(elements[i].text);
        }
        compare(shown, data.shown);
    }
    function test_aNewUserAsksToSaveBeforeCharges() {
        open("0");
        const page = window.page;
        page.tabPanel.activate(1);
        tryVerify(() => page.saveTabDialog.opened, 5000);
        page.saveTabDialog.reject();
        compare(page.item.tabStack.currentIndex, 0);
        verify(!page.item.chargesTab.made);
    }
    function test_chargesClickedCreatesCharges() {
        const grace = idOf("users", "name", "Grace Kim");
        open(grace);
        const page = window.page;
        compare(TestServer.requestCount("users/" + grace + "/charges/list*", "GET"), 0);
        verify(!page.item.chargesTab.made, "no table before its tab is clicked");
        page.tabPanel.activate(1);
        tryCompare(page.item.tabStack, "currentIndex", 1);
        tryVerify(() => TestServer.requestCount("users/" + grace + "/recurring-charges/create-charges", "POST") === 1, 10000);
        tryVerify(() => page.item.chargesTab.made && TestServer.requestCount("users/" + grace + "/charges/list*", "GET") > 0, 10000);
        page.tabPanel.activate(3);
        tryVerify(() => page.item.settlementsTab.made, 10000);
    }
    function test_rightsViewCascades() {
        const tab = newSystemUser("Tia Treeview");
        openRights(tab);
        const view = tab.rightsView;
        const group = "Tools";
        const right = "Changes Log";
        compare(rowState(view, group), Qt.Unchecked);
        mouseClick(drawnRights(view)[group]);
        tryCompare(drawnRights(view)[group], "checkState", Qt.Checked);
        // The arrow opens the group; its rights come into sight.
        const row = drawnRights(view)[group].parent;
        verify(!view.isExpanded(row.row));
        mouseClick(row.indicator);
        tryVerify(() => view.isExpanded(row.row));
        view.contentY = row.y;
        tryVerify(() => drawnRights(view)[right] !== undefined, 5000, JSON.stringify(Object.keys(drawnRights(view))));
        compare(rowState(view, right), Qt.Checked, "a group's tick reaches its rights");
        mouseClick(drawnRights(view)[right]);
        tryCompare(drawnRights(view)[group], "checkState", Qt.PartiallyChecked);
        compare(rowState(view, right), Qt.Unchecked);
        mouseClick(drawnRights(view)[group]);
        tryCompare(drawnRights(view)[group], "checkState", Qt.Checked);
        compare(rowState(view, right), Qt.Checked, "a partly ticked group ticks them all");
        mouseClick(drawnRights(view)[group]);
        tryCompare(drawnRights(view)[right], "checkState", Qt.Unchecked);
        view.contentY = 0;
        tryVerify(() => drawnRights(view)["General"] !== undefined, 5000);
        view.expand(drawnRights(view)["General"].parent.row);
        tryVerify(() => drawnRights(view)["General: Show Table Total/Average"] !== undefined, 5000);
        // Every label is drawn whole.
        for (const box of Object.values(drawnRights(view)))
            verify(box.contentItem.implicitWidth <= box.contentItem.width + 0.5, box.text);
        tab.rightsDialog.reject();
        tryVerify(() => !tab.rightsDialog.visible, 5000);
        compare(view.contentY, 0);
        verify(!view.isExpanded(0), "the tree opens collapsed again");
    }
    function test_hiddenGroupsAreNotShown() {
        Config.setValue(Config.HideShop, 1, 0, true);
        try {
            const tab = newSystemUser("Hal Hidden");
            const dialog = openRights(tab);
            const labels = Object.keys(drawnRights(tab.rightsView));
            verify(labels.indexOf("Shop") === -1, "the shop group is hidden");
            verify(labels.indexOf("Tools") !== -1);
            const tree = window.page.editModel.userRightsModel;
            compare(tab.rightsView.model.rowCount(), tree.rowCount() - 1, "the group goes with all below it");
            dialog.reject();
        } finally {
            Config.setValue(Config.HideShop, 0, 0, true);
        }
    }

    name: "UserPage"
    visible: true
    when: windowShown
}
