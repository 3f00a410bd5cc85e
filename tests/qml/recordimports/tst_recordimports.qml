import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components.dialogs
import ferrow.testing
import ferrow.utils

// Imports as a person makes them: the list's Import button, the workbook
// (or the ELD account), the preview, the ticks, Import, the outcome, and the
// list showing the new records.
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
        verify(ImportsFixture.signIn("admin@northwind.example.com"));
    }
    // The dialog's OK, once the dialog offers and places it; clicked.
    function clickOk(dialog) {
        let ok = null;
        tryVerify(() => {
                ok = dialog.standardButton(T.Dialog.Ok);
                return ok !== null && ok.visible && ok.width > 0;
            }, 5000, "OK is offered");
        // The button box places a button it adds on its next layout.
        const cancel = dialog.standardButton(T.Dialog.Cancel);
        tryVerify(() => {
                const a = ok.mapToItem(null, 0, 0);
                const b = cancel.mapToItem(null, 0, 0);
                return a.x + ok.width <= b.x || b.x + cancel.width <= a.x;
            }, 5000, "OK and Cancel side by side");
        mouseClick(ok);
        tryVerify(() => !dialog.visible, 5000, "the click reached OK");
    }
    function closeOutcome(window, list, path) {
        TestServer.clearRequestLog();
        window.page.messageDialog.accept();
        tryVerify(() => TestServer.requestCount(path + "/list", "GET") >= 1, 10000);
    }
    // Import, then the account in the source choice: the import window.
    function importFromAccount(list, account) {
        mouseClick(findChild(list.page, "importButton"));
        const dialog = list.page.importer.templateDialog;
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        compare(dialog.templateBox.textAt(0), "From a file");
        let row = -1;
        for (let i = 1; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === account)
                row = i;
        }
        verify(row > 0, account + " is offered");
        dialog.templateBox.currentIndex = row;
        const made = WindowFactory.windowsList.length;
        dialog.accept();
        return newestWindow(made);
    }
    // Import, then the workbook in the upload dialog: the import window.
    function importWorkbook(list, file) {
        const button = findChild(list.page, "importButton");
        verify(button !== null && button.visible, "Import is offered");
        mouseClick(button);
        const upload = list.page.importer.fileDialog;
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture(file);
        const made = WindowFactory.windowsList.length;
        upload.accept();
        return newestWindow(made);
    }
    // Every item under `item` of that object name.
    function itemsNamed(item, name) {
        let found = [];
        if (!item || !item.children)
            return found;
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            found = found.concat(itemsNamed(child, name));
        }
        return found;
    }
    function listWindow(table) {
        const window = WindowFactory.tableWindow(table);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.tableModel.rowCount() > 0, 10000);
        return window;
    }
    function newestWindow(made) {
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.importModel !== null && window.page.importModel.tableModel.rowCount() > 0 && !window.page.importModel.processing, 10000);
        return window;
    }
    // Import in the import window, then the outcome's title and text.
    function runImport(window) {
        const button = findChild(window.page, "importButton");
        tryVerify(() => button.enabled);
        mouseClick(button);
        tryVerify(() => window.page.messageDialog.opened, 15000);
        return [window.page.messageDialog.title, window.page.messageDialog.detailedText];
    }
    // The stored driver of that licence, or null.
    function storedDriver(license) {
        for (const driver of ImportsFixture.list("drivers", ["firstName", "lastName", "active", "state", "licenseNumber", "licenseState"])) {
            if (driver.licenseNumber === license)
                return driver;
        }
        return null;
    }
    // The broken copy: the row without a last name is shown like any other,
    // its box ticks, and the service's answer, in the closing message,
    // names it.
    function test_brokenDriversWorkbook() {
        const list = listWindow("drivers");
        mouseClick(findChild(list.page, "importButton"));
        const dialog = list.page.importer.templateDialog;
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        clickOk(dialog);
        const upload = list.page.importer.fileDialog;
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture("drivers-broken.xlsx");
        const made = WindowFactory.windowsList.length;
        clickOk(upload);
        const window = newestWindow(made);
        const model = window.page.importModel;
        const zed = ImportsFixture.rowOf(model.tableModel, 0, "ZED");
        verify(zed >= 0);
        // Zed's box, as the window shows it: a click ticks it.
        let box = null;
        tryVerify(() => {
                box = null;
                for (const item of itemsNamed(window.contentItem, "rowCheck")) {
                    if (item.cell && item.cell.row === zed)
                        box = item;
                }
                return box !== null;
            }, 5000);
        verify(box.enabled);
        mouseClick(box);
        verify(model.tableModel.isChecked(zed));
        model.tableModel.setChecked(ImportsFixture.rowOf(model.tableModel, 1, "QUENNELL"), true);
        const outcome = runImport(window);
        compare(outcome[0], "Finished with errors");
        // Zed is named by the row the preview shows him in, though the
        // second sent and the file's fourth.
        for (const line of ["1 drivers were imported successfully.", "1 unexpected errors:", "Record " + (zed + 1) + ": A driver needs a first and a last name (&quot;lastName&quot; is empty)."])
            verify(outcome[1].indexOf(line) >= 0, outcome[1]);
        closeOutcome(window, list, "drivers");
        const nora = storedDriver("OR4451199");
        verify(nora !== null);
        compare(nora.active, true);
    }
    // A state that names none, the licence's or the home's, is kept as the
    // file gives it: every driver imports.
    function test_driversWithStatesThatAreNone() {
        const list = listWindow("drivers");
        mouseClick(findChild(list.page, "importButton"));
        const dialog = list.page.importer.templateDialog;
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        clickOk(dialog);
        const upload = list.page.importer.fileDialog;
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture("drivers-states.xlsx");
        const made = WindowFactory.windowsList.length;
        clickOk(upload);
        const window = newestWindow(made);
        const table = window.page.importModel.tableModel;
        tryVerify(() => ImportsFixture.rowOf(table, 1, "ORTIZ") >= 0, 10000);
        for (const last of ["BRANDT", "ORTIZ", "MARSH"])
            verify(ImportsFixture.rowOf(table, 1, last) >= 0, last);
        table.checkAll();
        const outcome = runImport(window);
        compare(outcome[0], "Finished");
        compare(outcome[1], "All drivers were imported successfully.");
        closeOutcome(window, list, "drivers");
        compare(storedDriver("OR5512094").licenseState, "ZZ");
        compare(storedDriver("OR5512095").state, "QQ");
        verify(storedDriver("OR5512093") !== null);
    }
    // Drivers who live abroad, from a file without Active or Gender columns:
    // every driver with a name imports with the address as the file gives
    // it, names upper-cased and cut to their fields, inactive and male;
    // the driver without a last name is shown and sent like the others, and
    // the service's answer names him.
    function test_driversWhoLiveAbroad() {
        const list = listWindow("drivers");
        mouseClick(findChild(list.page, "importButton"));
        const dialog = list.page.importer.templateDialog;
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        clickOk(dialog);
        const upload = list.page.importer.fileDialog;
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture("drivers-abroad.xlsx");
        const made = WindowFactory.windowsList.length;
        clickOk(upload);
        const window = newestWindow(made);
        const table = window.page.importModel.tableModel;
        compare(table.rowCount(), 4);
        const shown = (row, column) => String(table.data(table.index(row, column), Qt.DisplayRole));
        const rows = ["SØRENSEN", "PAPADOPOULOU", "HUGHES", ""].map(last => ImportsFixture.rowOf(table, 1, last));
        for (const row of rows)
            verify(row >= 0, rows);
        const longName = "KONSTANTINA-".repeat(10).substring(0, 100);
        // What the preview shows: name, address, city, state, country, zip, active, gender.
        const cases = [[rows[0], ["INGRID MARIE", "VESTERBROGADE 12", "KØBENHAVN", "HO", "DENMARK", "DK-1620", "No", "Male"]],
            [rows[1], [longName, "ODOS ERMOU 5", "ATHENS", "AT", "GREECE", "105 63", "No", "Male"]],
            [rows[2], ["OLIVER", "10 DOWNING ST", "LONDON", "", "UNITED KINGDOM", "SW1A 2AA", "No", "Male"]],
            [rows[3], ["ZED", "", "", "", "", "", "No", "Male"]]];
        for (const [row, expected] of cases)
            compare([0, 3, 4, 5, 6, 7, 8, 10].map(column => shown(row, column)), expected, expected[0]);
        table.checkAll();
        verify(table.isChecked(rows[3]));
        const outcome = runImport(window);
        compare(outcome[0], "Finished with errors");
        for (const line of ["3 drivers were imported successfully.", "1 unexpected errors:", "Record " + (rows[3] + 1) + ": A driver needs a first and a last name (&quot;lastName&quot; is empty)."])
            verify(outcome[1].indexOf(line) >= 0, outcome[1]);
        closeOutcome(window, list, "drivers");
        const stored = {};
        for (const driver of ImportsFixture.list("drivers", ["firstName", "lastName", "active", "gender", "address", "city", "state", "country", "zip", "licenseNumber", "licenseState"])) {
            if (["DK8812345", "GR4455", "UK778899"].indexOf(driver.licenseNumber) >= 0)
                stored[driver.licenseNumber] = [driver.firstName, driver.lastName, driver.active, driver.gender, driver.city, driver.state, driver.country, driver.zip, driver.licenseState];
        }
        compare(stored["DK8812345"], ["INGRID MARIE", "SØRENSEN", false, "Male", "KØBENHAVN", "HO", "DENMARK", "DK-1620", ""]);
        compare(stored["GR4455"], [longName, "PAPADOPOULOU", false, "Male", "ATHENS", "AT", "GREECE", "105 63", "AT"]);
        compare(stored["UK778899"], ["OLIVER", "HUGHES", false, "Male", "LONDON", "", "UNITED KINGDOM", "SW1A 2AA", ""]);
    }
    function test_customersWorkbook() {
        const list = listWindow("customers");
        const window = importWorkbook(list, "customers.xlsx");
        const model = window.page.importModel;
        compare(model.tableModel.rowCount(), 4);
        const importButton = findChild(window.page, "importButton");
        // Nothing ticked, nothing to import.
        verify(!importButton.enabled);
        const harvest = ImportsFixture.rowOf(model.tableModel, 0, "Harvest Grain Co");
        const obrien = ImportsFixture.rowOf(model.tableModel, 0, "O'Brien Hauling");
        verify(harvest === 2 && obrien === 3);
        // Harvest Grain is inactive: the list shows active customers.
        model.tableModel.setChecked(0, true);
        model.tableModel.setChecked(harvest, true);
        model.tableModel.setChecked(obrien, true);
        const outcome = runImport(window);
        compare(outcome[0], "Finished with errors");
        verify(outcome[1].indexOf("2 customers were imported successfully.") >= 0, outcome[1]);
        verify(outcome[1].indexOf("The customer O'Brien Hauling exists already.") >= 0, outcome[1]);
        closeOutcome(window, list, "customers");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "name", "Cedar Mills") === 1, 10000);
    }
    function test_driversOfTheDemoEldAccount() {
        const list = listWindow("drivers");
        const window = importFromAccount(list, "ELD: Demo ELD");
        const model = window.page.importModel;
        compare(model.tableModel.rowCount(), 4);
        compare(ImportsFixture.rowOf(model.tableModel, 0, "MARIA"), 2);
        model.tableModel.checkAll();
        const outcome = runImport(window);
        compare(outcome[0], "Finished");
        compare(outcome[1], "All drivers were imported successfully.");
        const bulk = TestServer.requestLog("drivers/bulk");
        // Saved with the account: Maria, linked before, is updated.
        verify(bulk[bulk.length - 1].params.providerId > 0);
        verify(outcome[1] !== "" && TestServer.requestLog("drivers/parse").length === 1);
        closeOutcome(window, list, "drivers");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "lastName", "MARSH") === 1, 10000);
    }
    // The demo's drivers.xlsx through the template chooser, opened a second
    // time as a user who changed their mind does: its choice and its OK are
    // there again; the three drivers import active with their licences.
    function test_driversWorkbookOfTheDemo() {
        const list = listWindow("drivers");
        const importButton = findChild(list.page, "importButton");
        const dialog = list.page.importer.templateDialog;
        mouseClick(importButton);
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        dialog.reject();
        tryVerify(() => !dialog.visible);
        mouseClick(importButton);
        tryVerify(() => dialog.opened);
        tryVerify(() => dialog.templateBox.count > 1, 10000);
        compare(dialog.templateBox.currentIndex, 0);
        compare(dialog.templateBox.displayText, "From a file");
        clickOk(dialog);
        const upload = list.page.importer.fileDialog;
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture("drivers.xlsx");
        const made = WindowFactory.windowsList.length;
        clickOk(upload);
        const window = newestWindow(made);
        const model = window.page.importModel;
        compare(model.tableModel.rowCount(), 3);
        // The preview's own export proposes a name of its own (the save
        // dialog adds the type's suffix), not the folder's.
        const pager = findChild(window.page, "previewTable").pager;
        pager.openSaveDialog("Excel Files (*.xlsx)");
        compare(pager.saveDialog.fileName, "Import Preview " + Qt.formatDate(new Date(), "yyyy-MM-dd"));
        pager.saveDialog.close();
        model.tableModel.checkAll();
        const outcome = runImport(window);
        compare(outcome[0], "Finished");
        compare(outcome[1], "All drivers were imported successfully.");
        closeOutcome(window, list, "drivers");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "lastName", "LINDQVIST") === 1, 10000);
        const nora = storedDriver("OR4451180");
        verify(nora !== null);
        compare([nora.firstName, nora.lastName, nora.active, nora.state, nora.licenseState], ["NORA JEAN", "QUENNELL", true, "OR", "OR"]);
    }
    function test_locationsWorkbook() {
        const list = listWindow("locations");
        const window = importWorkbook(list, "locations.xlsx");
        const model = window.page.importModel;
        const harbor = ImportsFixture.rowOf(model.tableModel, 0, "Harbor Terminal");
        verify(harbor >= 0);
        model.tableModel.setChecked(harbor, true);
        const outcome = runImport(window);
        compare(outcome[0], "Finished");
        compare(outcome[1], "All locations were imported successfully.");
        closeOutcome(window, list, "locations");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "name", "Harbor Terminal") === 1, 10000);
    }
    // Blue Canyon has no ELD account: the choice says so.
    function test_noActiveProviders() {
        verify(ImportsFixture.signIn("dispatch@bluecanyon.example.com"));
        const dialog = createTemporaryObject(templateComponent, testCase, {
                "tableName": "drivers"
            });
        dialog.open();
        tryVerify(() => dialog.opened);
        const message = findChild(dialog.contentItem, "messageLabel");
        tryCompare(message, "text", "No active ELD providers.", 10000);
        compare(dialog.templateBox.count, 1);
        compare(dialog.templateBox.textAt(0), "From a file");
        dialog.close();
    }
    function test_trucksOfTheDemoEldAccount() {
        const list = listWindow("trucks");
        const window = importFromAccount(list, "ELD: Demo ELD");
        const model = window.page.importModel;
        compare(model.tableModel.rowCount(), 5);
        model.tableModel.setChecked(ImportsFixture.rowOf(model.tableModel, 2, "E-203"), true);
        const outcome = runImport(window);
        compare(outcome[0], "Finished");
        closeOutcome(window, list, "trucks");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "unitNumber", "E-203") === 1, 10000);
    }
    // An over-long e-mail text is cut to its field first and checked then:
    // an address whose cut still holds one is shown, sent and stored cut;
    // one whose address lies past the cut is left empty. Carriers keep 50
    // characters, vendors and drivers 100.
    function test_overLongEmailsAreCutBeforeTheCheck_data() {
        return [{
                "tag": "carriers",
                "nameCell": 0,
                "emailCell": 8,
                "nameField": "name",
                "kept": ["CASCADE RANGE HAULERS", "night.dispatchers@cascade-range-haulers-oregon.inf"],
                "dropped": "YARDSIDE FREIGHT"
            }, {
                "tag": "vendors",
                "nameCell": 0,
                "emailCell": 9,
                "nameField": "name",
                "kept": ["LAKESHORE FUELS COOP", "accounts.payable.department.of.the.lakeshore.fuel.and.truck.stop.cooperative@lakeshore-fuels-coop.co"],
                "dropped": "YARDSIDE TIRE"
            }, {
                "tag": "drivers",
                "nameCell": 1,
                "emailCell": 26,
                "nameField": "lastName",
                "kept": ["OKAFOR", "ruth.okafor.owner.operator.and.the.safety.coordinator.of.the.north.shore.team@okafor-trucking-llc.co"],
                "dropped": "YARDLEY"
            }];
    }
    function test_overLongEmailsAreCutBeforeTheCheck(data) {
        const list = listWindow(data.tag);
        const button = findChild(list.page, "importButton");
        verify(button !== null && button.visible, "Import is offered");
        mouseClick(button);
        const chooser = list.page.importer.templateDialog;
        const upload = list.page.importer.fileDialog;
        tryVerify(() => chooser.opened || upload.opened, 5000, "a source or a file is asked for");
        // Drivers come from a file or an account: the file is the first choice.
        if (chooser.opened) {
            tryVerify(() => chooser.templateBox.count > 1, 10000);
            compare(chooser.templateBox.displayText, "From a file");
            clickOk(chooser);
        }
        tryVerify(() => upload.opened);
        upload.fileName = ImportsFixture.importFixture(data.tag + "-long-emails.xlsx");
        const made = WindowFactory.windowsList.length;
        upload.accept();
        const window = newestWindow(made);
        const table = window.page.importModel.tableModel;
        const shown = (row, column) => String(table.data(table.index(row, column), Qt.DisplayRole));
        const kept = ImportsFixture.rowOf(table, data.nameCell, data.kept[0]);
        const dropped = ImportsFixture.rowOf(table, data.nameCell, data.dropped);
        verify(kept >= 0 && dropped >= 0, kept + " " + dropped);
        compare(shown(kept, data.emailCell), data.kept[1]);
        compare(shown(dropped, data.emailCell), "");
        table.checkAll();
        runImport(window);
        closeOutcome(window, list, data.tag);
        const stored = {};
        for (const record of ImportsFixture.list(data.tag, [data.nameField, "email"]))
            stored[record[data.nameField]] = record.email;
        compare(stored[data.kept[0]], data.kept[1]);
        compare(stored[data.dropped] || "", "");
    }
    function test_vendorsWorkbook() {
        const list = listWindow("vendors");
        const window = importWorkbook(list, "vendors.xlsx");
        const model = window.page.importModel;
        compare(model.tableModel.rowCount(), 3);
        model.tableModel.checkAll();
        const outcome = runImport(window);
        compare(outcome[0], "Finished with errors");
        verify(outcome[1].indexOf("2 vendors were imported successfully.") >= 0, outcome[1]);
        verify(outcome[1].indexOf("The vendor MIDWAY TRUCK REPAIR exists already.") >= 0, outcome[1]);
        closeOutcome(window, list, "vendors");
        tryVerify(() => ImportsFixture.rowsWith(list.page.tableModel, "name", "LAKEVIEW FUEL SUPPLY") === 1, 10000);
    }

    height: 600
    visible: true
    when: windowShown
    width: 800

    Component {
        id: templateComponent
        ImportTemplateDialog {
        }
    }
}
