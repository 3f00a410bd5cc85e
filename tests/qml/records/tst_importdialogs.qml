import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components.dialogs
import ferrow.testing

// The dialogs between a list and an import or a pick: the template choice
// of toll, fuel-card and ELD imports, and the check-box list that hands
// over every row ticked during one opening.
TestCase {
    id: testCase
    function cleanup() {
        TestServer.clearFaults();
    }
    function test_blankTemplateOffersNoOk() {
        const dialog = createTemporaryObject(templateComponent, testCase, {
                "tableName": "tolls"
            });
        dialog.open();
        tryVerify(() => dialog.opened);
        compare(dialog.templateBox.currentIndex, 0);
        compare(dialog.standardButtons, T.Dialog.Cancel);
        dialog.templateBox.currentIndex = 2;
        compare(dialog.standardButtons, T.Dialog.Ok | T.Dialog.Cancel);
        // A list without templates offers Cancel only.
        dialog.tableName = "orders";
        compare(dialog.standardButtons, T.Dialog.Cancel);
    }
    function test_eldProvidersOfTrucks() {
        const dialog = createTemporaryObject(templateComponent, testCase, {
                "tableName": "trucks"
            });
        verify(!dialog.importFromFile);
        const done = createTemporaryObject(spyComponent, testCase, {
                "target": dialog.eldProviders,
                "signalName": "finished"
            });
        const accepted = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "templateAccepted"
            });
        const fileAsked = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "requestImportFileDialog"
            });
        dialog.open();
        done.wait(10000);
        // The file entry first, then Northwind's active ELD accounts: "Demo ELD" among them.
        let demo = -1;
        for (let row = 1; row < dialog.templateBox.count; ++row) {
            if (dialog.templateBox.textAt(row).indexOf("Demo ELD") >= 0)
                demo = row;
        }
        verify(demo > 0);
        dialog.templateBox.currentIndex = demo;
        dialog.accept();
        compare(accepted.count, 1);
        compare(accepted.signalArguments[0][0], "trucks_eld");
        verify(accepted.signalArguments[0][1] !== "");
        dialog.open();
        done.wait(10000);
        dialog.templateBox.currentIndex = 0;
        dialog.accept();
        compare(fileAsked.count, 1);
        // Without providers the dialog says so.
        TestServer.armFault("trucks/eld-providers", 500);
        dialog.open();
        tryCompare(done, "count", 3, 10000);
        compare(findChild(dialog.contentItem, "messageLabel").text, "No active ELD providers.");
    }
    function test_onlyTemplatesWithAnImportAreOffered() {
        // Every fuel-card provider of the list imports; LOVEs is no template.
        const dialog = createTemporaryObject(templateComponent, testCase, {
                "tableName": "fuel_card_transactions"
            });
        const names = [];
        for (let row = 0; row < dialog.templateBox.count; ++row)
            names.push(dialog.templateBox.textAt(row));
        compare(names, [" ", "EFS Fuel Cards", "TCS Fuel Cards", "QuikQ Fuel Cards", "Pilot Flying J Fuel Cards", "Motive Fuel Cards"]);
        dialog.tableName = "tolls";
        compare(dialog.templateBox.count, 5);
        dialog.tableName = "express_codes";
        compare(dialog.templateBox.count, 2);
        compare(dialog.templateBox.textAt(1), "EFS Money Codes");
    }
    function test_ktagTollsFromAFile() {
        const dialog = createTemporaryObject(templateComponent, testCase, {
                "tableName": "tolls"
            });
        const accepted = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "templateAccepted"
            });
        dialog.open();
        dialog.templateBox.currentIndex = 2;
        dialog.accept();
        compare(dialog.fileOpenDialog.nameFilters, ["CSV File (*.csv)"]);
        dialog.fileOpenDialog.fileName = "/tmp/ktag.csv";
        dialog.fileOpenDialog.accepted();
        compare(accepted.count, 1);
        compare(accepted.signalArguments[0][0], "ktag_tolls");
        compare(accepted.signalArguments[0][1], "/tmp/ktag.csv");
    }
    function test_ticksOnEveryPageAreDelivered() {
        const dialog = createTemporaryObject(checkComponent, testCase, {
                "tableName": "customers"
            });
        dialog.open();
        tryVerify(() => dialog.tableModel !== null && dialog.tableModel.rowCount() > 0, 10000);
        const model = dialog.tableModel;
        compare(dialog.standardButtons, T.Dialog.Cancel);
        const first = model.rowId(0);
        model.setChecked(0, true);
        tryCompare(dialog, "standardButtons", T.Dialog.Ok | T.Dialog.Cancel);
        // Other rows replace the shown ones; the tick of the first stays.
        model.setSort("name", Qt.DescendingOrder);
        model.select();
        tryVerify(() => model.rowCount() > 0 && model.rowId(0) !== first, 10000);
        const second = model.rowId(0);
        model.setChecked(0, true);
        tryVerify(() => dialog.checkedIds().length === 2);
        const delivered = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "idsAccepted"
            });
        dialog.accept();
        compare(delivered.count, 1);
        compare(delivered.signalArguments[0][0].sort(), [first, second].sort());
        // A new opening starts with nothing ticked.
        dialog.open();
        tryCompare(dialog, "standardButtons", T.Dialog.Cancel);
    }

    height: 500
    visible: true
    when: windowShown
    width: 600

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: templateComponent
        ImportTemplateDialog {
        }
    }
    Component {
        id: checkComponent
        CheckItemsTableDialog {
        }
    }
}
