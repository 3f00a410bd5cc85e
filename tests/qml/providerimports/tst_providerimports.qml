import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils

// Each provider's file imported as a user does: the list's Import button,
// the template, the file, the preview, Import, the outcome naming the
// skipped row, and the list reloaded with the new records stored.
TestCase {
    id: testCase

    name: "ProviderImports"
    // The start of a long outcome, as a failure's message: the whole text of
    // fifty refused chunks overruns the test log and ends the program.
    function brief(text) {
        return text.length > 1000 ? text.slice(0, 1000) + "..." : text;
    }
    function cell(model, row, column) {
        const table = model.tableModel;
        return String(table.data(table.index(row, table.columns().indexById(column)), Qt.DisplayRole));
    }
    // The closing message names each refused record by the row the preview
    // shows it in, counted over its pages: [the cell and its text that
    // find the row, the service's words].
    function verifyRefusalsNameTheirRows(model, summary, refusals) {
        for (const [column, text, words] of refusals) {
            const row = ImportsFixture.rowOf(model.tableModel, column, text);
            verify(row >= 0, "a preview row holds " + text);
            verify(summary.indexOf("Record " + (row + 1) + ": " + words) >= 0, "row " + (row + 1) + " " + words + " in " + brief(summary));
        }
    }
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    // A cell of a list by its column's key; a shown column as the list
    // shows it.
    function listCell(table, row, key) {
        const columns = table.columns();
        for (let i = 0; i < columns.rowCount(); ++i) {
            if (columns.data(columns.index(i, 0), ColumnsModel.NameRole) === key)
                return String(table.data(table.index(row, 0), 356 + i));
        }
        return "no column " + key;
    }
    // Opens the stored purchase `id` in its record window; the page, once
    // its Original Transaction tab shows the provider's own record.
    function openPurchase(id) {
        const window = WindowFactory.editViewWindow("fuel_card_transactions", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const page = window.page.item;
        const elements = page.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Original Transaction")
                window.page.tabPanel.activate(i);
        }
        tryCompare(page.stack, "currentIndex", 1, 10000);
        tryVerify(() => page.originalPage !== null, 10000);
        return page;
    }
    // The preview scrolled far sideways and back, as its scroll bar does:
    // each header stands over its own column's cells, wherever the view
    // lands.
    function test_headersStayOverTheirCellsWhenScrolledFar() {
        const list = WindowFactory.tableWindow("fuel_card_transactions");
        WindowFactory.showWindow(list);
        const dialog = list.page.importer.templateDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => dialog.opened);
        for (let i = 0; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === "TCS Fuel Cards")
                dialog.templateBox.currentIndex = i;
        }
        dialog.accept();
        dialog.fileOpenDialog.fileName = ImportsFixture.importFixture("tcs-transactions-states.csv");
        const made = WindowFactory.windowsList.length;
        dialog.fileOpenDialog.accepted();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.importModel.tableModel.rowCount() === 3 && !window.page.importModel.processing, 15000);
        const control = findChild(window.page, "previewTable");
        const body = control.contentTable;
        tryVerify(() => body.contentWidth > body.width + 1000);
        // The columns whose header or cell the views have laid out: where
        // each stands on the screen.
        const misplaced = () => {
            const out = [];
            for (let c = 0; c < control.headerModel.columnCount(); ++c) {
                const head = control.header.itemAtCell(Qt.point(c, 0));
                const cell = body.itemAtCell(Qt.point(c, 0));
                if (!head && !cell)
                    continue;
                const headAt = head ? head.mapToItem(control, 0, 0).x : null;
                const cellAt = cell ? cell.mapToItem(control, 0, 0).x : null;
                const inView = at => at !== null && at < body.width && at > -100;
                if ((inView(headAt) || inView(cellAt)) && headAt !== cellAt)
                    out.push([c, headAt, cellAt]);
            }
            return out;
        };
        for (const to of [1, 0.5, 1, 0, 0.8, 1]) {
            body.contentX = Math.round((body.contentWidth - body.width) * to);
            waitForRendering(window.contentItem, 5000);
            tryVerify(() => misplaced().length === 0, 3000, to + ": " + JSON.stringify(misplaced()));
        }
        window.destroy();
        list.destroy();
    }
    // The import window of `file` through the list's Import button and the
    // EFS template, once its preview has been asked for.
    function importEfs(file) {
        const list = WindowFactory.tableWindow("fuel_card_transactions");
        WindowFactory.showWindow(list);
        const dialog = list.page.importer.templateDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => dialog.opened);
        for (let i = 0; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === "EFS Fuel Cards")
                dialog.templateBox.currentIndex = i;
        }
        dialog.accept();
        dialog.fileOpenDialog.fileName = file;
        const made = WindowFactory.windowsList.length;
        dialog.fileOpenDialog.accepted();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        return WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
    }
    // A file of 50,000 purchases, as EFS's mailbox sends a quarter's (one
    // card at a few stops, so that its 16 MB preview packs tighter than 40
    // to 1): the preview arrives whole, with every row, even when the first
    // answer is cut off on its way (the preview stores nothing and is
    // asked for again), and Import saves every row.
    function test_aLargeFilePreviewsAndSaves() {
        const rows = 50000;
        const lines = ["Card #,Tran Date,Invoice,Unit,Driver Name,Location Name,City,State/ Prov,Fees,Item,Unit Price,Qty,Amt,Retail PPU,Disc Amt,Retail Amt"];
        for (let i = 1; i <= rows; ++i)
            lines.push("7083-0500-1001,2026-10-" + String(1 + i % 28).padStart(2, "0") + "," + (7000000 + i) + ",101,MARIA LOPEZ,Harbor Fuel Exit " + (i % 4) + ",Salem,OR,1.50,ULSD,3.899,100,389.90,4.099,1.00,389.90");
        const file = ImportsFixture.writeFile("efs-quarter.csv", lines.join("\r\n") + "\r\n");
        const asked = TestServer.requestCount("fuel-card-transactions/parse", "POST");
        TestServer.armFault("fuel-card-transactions/parse", 200, 1, {
                "method": "POST",
                "body": {
                    "items": []
                },
                "cutShort": true
            });
        const window = importEfs(file);
        const model = window.page.importModel;
        const outcome = window.page.messageDialog;
        tryVerify(() => !model.processing && (model.tableModel.count === rows || outcome.opened), 120000);
        verify(!outcome.opened, brief(outcome.detailedText));
        compare(TestServer.requestCount("fuel-card-transactions/parse", "POST"), asked + 2);
        const importButton = findChild(window.page, "importButton");
        tryVerify(() => importButton.enabled);
        importButton.clicked();
        tryVerify(() => outcome.opened, 240000);
        compare(outcome.title, "Finished", brief(outcome.detailedText));
        verify(outcome.detailedText.indexOf("All fuel transactions were imported successfully.") >= 0, brief(outcome.detailedText));
        outcome.accept();
        for (const invoice of [7000001, 7000000 + rows])
            compare(ImportsFixture.find("fuel-card-transactions", "invoice", String(invoice)).length, 1, "invoice " + invoice);
    }
    // Past the first chunk of 1,000, the service's answer names the rows the
    // preview shows (newest first): the purchases of a day the calendar
    // lacks, the file's rows 7 and 1,203, by where the preview lists them,
    // not by their place in the file or in the second chunk.
    function test_rowsPastTheFirstChunkAreNamedAsTheFilesRows() {
        const rows = 1500;
        const broken = [7, 1203];
        const lines = ["Card #,Tran Date,Invoice,Unit,Driver Name,Location Name,City,State/ Prov,Fees,Item,Unit Price,Qty,Amt,Retail PPU,Disc Amt,Retail Amt"];
        for (let i = 1; i <= rows; ++i) {
            const day = broken.indexOf(i) >= 0 ? "2026-13-45" : "2026-11-" + String(1 + i % 28).padStart(2, "0");
            lines.push("7083-0500-1001," + day + "," + (7600000 + i) + ",101,MARIA LOPEZ,Harbor Fuel,Salem,OR,1.50,ULSD,3.899,100,389.90,4.099,1.00,389.90");
        }
        const window = importEfs(ImportsFixture.writeFile("efs-two-chunks.csv", lines.join("\r\n") + "\r\n"));
        const model = window.page.importModel;
        const outcome = window.page.messageDialog;
        tryVerify(() => !model.processing && (model.tableModel.count === rows || outcome.opened), 60000);
        verify(!outcome.opened, brief(outcome.detailedText));
        const importButton = findChild(window.page, "importButton");
        tryVerify(() => importButton.enabled);
        importButton.clicked();
        tryVerify(() => outcome.opened, 120000);
        compare(outcome.title, "Finished with errors");
        const summary = outcome.detailedText;
        const date = "The field &quot;transactionDate&quot; must be";
        for (const line of [(rows - 2) + " fuel transactions were imported successfully.", "<b>2 unexpected errors:</b><br>Record "])
            verify(summary.indexOf(line) >= 0, brief(summary));
        verifyRefusalsNameTheirRows(model, summary, [[2, "7600007", date], [2, "7601203", date]]);
        outcome.accept();
        for (const [invoice, stored] of [[7601203, 0], [7601204, 1], [7600007, 0], [7601500, 1]])
            compare(ImportsFixture.find("fuel-card-transactions", "invoice", String(invoice)).length, stored, "invoice " + invoice);
    }
    // A file past the service's own limit of 100,000 rows is refused with a
    // sentence that names the limit.
    function test_aFilePastTheLimitIsNamed() {
        const lines = ["Card #,Tran Date,Invoice,Unit,Driver Name,Location Name,City,State/ Prov,Fees,Item,Unit Price,Qty,Amt,Retail PPU,Disc Amt,Retail Amt"];
        for (let i = 1; i <= 100001; ++i)
            lines.push("7083-0500-1001,2026-10-01," + (8000000 + i) + ",101,MARIA LOPEZ,Harbor Fuel,Salem,OR,1.50,ULSD,3.899,100,389.90,4.099,1.00,389.90");
        const window = importEfs(ImportsFixture.writeFile("efs-too-many.csv", lines.join("\r\n") + "\r\n"));
        const outcome = window.page.messageDialog;
        tryVerify(() => outcome.opened, 120000);
        verify(outcome.detailedText.indexOf("The file holds more than 100,000 rows.") >= 0, brief(outcome.detailedText));
        compare(window.page.importModel.tableModel.count, 0);
    }
    // A preview whose answer is cut off twice says so: the service answered,
    // so it is no lost connection.
    function test_aCutAnswerReadsAsOne() {
        TestServer.armFault("fuel-card-transactions/parse", 200, 2, {
                "method": "POST",
                "body": {
                    "items": []
                },
                "cutShort": true
            });
        const window = importEfs(ImportsFixture.importFixture("efs-transactions.csv"));
        const outcome = window.page.messageDialog;
        tryVerify(() => outcome.opened, 30000);
        compare(outcome.title, "Finished with errors");
        compare(outcome.detailedText, "The service's answer was cut off before its end. Please try again.");
        compare(window.page.importModel.tableModel.count, 0);
    }
    function test_aFileImportedFromItsList(data) {
        const list = WindowFactory.tableWindow(data.table);
        verify(list !== null);
        WindowFactory.showWindow(list);
        const button = findChild(list.page, "importButton");
        tryVerify(() => button.visible);
        const dialog = list.page.importer.templateDialog;
        button.clicked();
        tryVerify(() => dialog.opened);
        let row = -1;
        for (let i = 0; i < dialog.templateBox.count; ++i) {
            if (dialog.templateBox.textAt(i) === data.template)
                row = i;
        }
        verify(row > 0, data.template);
        dialog.templateBox.currentIndex = row;
        dialog.accept();
        compare(dialog.fileOpenDialog.nameFilters, [data.filter]);
        dialog.fileOpenDialog.fileName = ImportsFixture.importFixture(data.file);
        const made = WindowFactory.windowsList.length;
        dialog.fileOpenDialog.accepted();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const model = window.page.importModel;
        tryVerify(() => model.tableModel.rowCount() === data.rows && !model.processing, 15000);
        // The preview as shown: its first row and a converted cell.
        for (const [column, text] of data.firstRow)
            compare(cell(model, 0, column), text, "column " + column);
        // No row is marked: every one is shown in the table's own colours.
        const table = model.tableModel;
        for (let i = 0; i < table.rowCount(); ++i)
            compare(String(table.rowColor(i) || ""), String(table.rowColor(i % 2) || ""), "row " + i);
        const importButton = findChild(window.page, "importButton");
        tryVerify(() => importButton.enabled);
        const listed = TestServer.requestCount(data.path + "/list", "GET");
        importButton.clicked();
        tryVerify(() => window.page.messageDialog.opened, 15000);
        compare(window.page.messageDialog.title, data.outcome || "Finished with errors");
        const summary = window.page.messageDialog.detailedText;
        const lines = data.summary || [(data.rows - 1) + " " + data.noun + " were imported successfully.", "1 entries were skipped", data.skipped];
        for (const line of lines)
            verify(summary.indexOf(line) >= 0, brief(summary));
        verifyRefusalsNameTheirRows(model, summary, data.refused || []);
        window.page.messageDialog.accept();
        tryVerify(() => TestServer.requestCount(data.path + "/list", "GET") > listed, 10000);
        const stored = ImportsFixture.find(data.path, data.field, data.value);
        compare(stored.length, 1);
        for (const key in data.stored)
            compare(String(stored[0][key]), String(data.stored[key]), key);
        // Purchases as their window shows them: the General tab's fields and
        // the provider's own record on the Original Transaction tab.
        for (const shown of (data.opened || [])) {
            const record = ImportsFixture.find(data.path, shown.field, shown.value);
            compare(record.length, 1, shown.value);
            const page = openPurchase(String(record[0].id));
            for (const name in shown.general)
                compare(String(findChild(page, name).text), shown.general[name], shown.value + " " + name);
            if (shown.item !== undefined)
                compare([page.itemField.itemId, page.typeBox.currentText], [shown.item, shown.type], shown.value);
            for (const name in shown.original)
                compare(String(findChild(page.originalPage, name).text), shown.original[name], shown.value + " original " + name);
        }
        // The list, reloaded, shows the new rows; the type and the truck,
        // columns the list hides at first, as stored. It runs newest first,
        // and the demo's own purchases are of the last weeks, so the file's
        // rows may be a few pages on: the user pages until each was seen.
        const listTable = list.page.tableModel;
        const pager = list.page.tableView.pager;
        const rows = data.listed || [];
        const seen = {};
        const look = () => {
            for (let i = 0; i < listTable.rowCount(); ++i)
                seen[listCell(listTable, i, "invoice")] = [listCell(listTable, i, "total"), listCell(listTable, i, "driverName")];
            return rows.every(([invoice]) => seen[invoice] !== undefined);
        };
        if (rows.length > 0) {
            // The reload asked above has loaded.
            tryVerify(() => !pager.loading && listTable.rowCount() > 0, 10000);
            pageLoads.target = listTable;
            while (!look()) {
                const next = findChild(pager, "nextPageButton");
                verify(next.enabled, "the imported rows are on the list's pages: " + rows.filter(([invoice]) => seen[invoice] === undefined).map(([invoice]) => invoice));
                const before = pager.currentPage;
                pageLoads.clear();
                mouseClick(next);
                tryVerify(() => pageLoads.count > 0 && pager.currentPage === before + 1 && !pager.loading, 10000);
            }
        }
        for (const [invoice, total, driver, type, truck] of rows) {
            compare(seen[invoice], [total, driver], "invoice " + invoice);
            const record = ImportsFixture.find(data.path, "invoice", invoice);
            compare(record.length, 1, "invoice " + invoice);
            compare([record[0].type, record[0].truckUnitNumber], [type, truck], "invoice " + invoice);
        }
    }
    function test_aFileImportedFromItsList_data() {
        const fuel = {
            "table": "fuel_card_transactions",
            "path": "fuel-card-transactions",
            "filter": "CSV File (*.csv)",
            "noun": "fuel transactions"
        };
        const tolls = {
            "table": "tolls",
            "path": "tolls",
            "filter": "CSV File (*.csv)",
            "noun": "toll transactions"
        };
        return [Object.assign({}, fuel, {
                    "tag": "TCS",
                    "template": "TCS Fuel Cards",
                    "file": "tcs-transactions.csv",
                    "rows": 4,
                    "firstRow": [[1, "7083-0500-1002"], [28, "$40.00"]],
                    "skipped": "The transaction of card 7083-0500-1003 on 2026-05-01, of $462.76, is imported already.",
                    "field": "locationName",
                    "value": "Petro Joliet",
                    // What was paid is the file's Amount; the reefer fuel is
                    // the largest part of the purchase.
                    "stored": {
                        "provider": "TcsIMAP",
                        "total": 141.75,
                        "amount": 140.81,
                        "fees": 1.25,
                        "discount": 0.31,
                        "item": "RFR",
                        "type": "Reefer"
                    },
                    "opened": [{
                            "field": "locationName",
                            "value": "TA Ontario, OR",
                            "general": {
                                "amountField": "$474.00",
                                "discountField": "$11.24",
                                "feesField": "$0.00",
                                "totalField": "$462.76"
                            },
                            "item": "ULSD",
                            "type": "Fuel",
                            "original": {
                                "truckStop": "TA Ontario, OR",
                                "fuelAmount": "$455.10",
                                "defAmount": "$18.90",
                                "discount": "$11.24",
                                "amount": "$462.76"
                            }
                        }, {
                            "field": "locationName",
                            "value": "Petro Joliet",
                            // The reefer's line is the purchase's: its 22
                            // gallons at its price, not the diesel's 3.125.
                            "general": {
                                "totalField": "$141.75",
                                "quantityField": "22.000",
                                "yourPriceField": "$4.000"
                            },
                            "item": "RFR",
                            "type": "Reefer",
                            "original": {
                                "reeferAmount": "$88.00",
                                "cash": "$40.00",
                                "fee": "$1.25",
                                "amount": "$141.75"
                            }
                        }]
                }), Object.assign({}, fuel, {
                    // A truck stop in Mexico and a purchase cut short of
                    // its amounts are kept, as the file has them.
                    "tag": "TCS abroad and cut short",
                    "template": "TCS Fuel Cards",
                    "file": "tcs-transactions-states.csv",
                    "rows": 3,
                    "firstRow": [],
                    "outcome": "Finished",
                    "summary": ["All fuel transactions were imported successfully."],
                    "field": "locationName",
                    "value": "Pemex Monterrey",
                    "stored": {
                        "provider": "TcsIMAP",
                        "state": "NL",
                        "total": 200
                    }
                }), Object.assign({}, fuel, {
                    "tag": "EFS",
                    "template": "EFS Fuel Cards",
                    "file": "efs-transactions.csv",
                    "rows": 3,
                    "firstRow": [[2, "880103"], [5, "Lakeside\nTravel Center"], [12, "$29.99"]],
                    "outcome": "Finished",
                    "summary": ["All fuel transactions were imported successfully."],
                    "field": "invoice",
                    "value": "880102",
                    "stored": {
                        "provider": "EfsIMAP",
                        "amount": 391.9,
                        "total": 372.3
                    },
                    // A quoted line break keeps the words apart.
                    "opened": [{
                            "field": "invoice",
                            "value": "880103",
                            "general": {
                                "locationNameField": "Lakeside Travel Center"
                            },
                            "original": {
                                "locationName": "Lakeside Travel Center"
                            }
                        }],
                    "listed": [["880101", "$471.33", "Maria Lopez", "Fuel", "101"], ["880102", "$372.30", "Aisha Khan", "Fuel", "102"], ["880103", "$32.24", "Maria Lopez", "NonFuel", "101"]]
                }), Object.assign({}, fuel, {
                    "tag": "EFS broken",
                    "template": "EFS Fuel Cards",
                    "file": "efs-transactions-broken.csv",
                    "rows": 5,
                    "firstRow": [],
                    // A row cut short of its amounts is kept as the file
                    // has it; what the service cannot store is refused.
                    "summary": ["2 fuel transactions were imported successfully.", "3 unexpected errors:"],
                    // The file's rows 2, 3 and 5, by where the preview shows them.
                    "refused": [[2, "880302", "The field &quot;transactionDate&quot;"], [0, "", "A fuel-card transaction needs a card number and a date."], [2, "880305", "The field &quot;amount&quot;"]],
                    "field": "invoice",
                    "value": "880301",
                    "stored": {
                        "provider": "EfsIMAP",
                        "amount": 410,
                        "total": 390
                    }
                }), Object.assign({}, fuel, {
                    "tag": "TCS broken",
                    "template": "TCS Fuel Cards",
                    "file": "tcs-transactions-broken.csv",
                    "rows": 5,
                    "firstRow": [],
                    "summary": ["2 fuel transactions were imported successfully.", "3 unexpected errors:"],
                    "refused": [[1, "7083-0500-1003", "The field &quot;transactionDate&quot;"], [1, "", "A fuel-card transaction needs a card number and a date."], [5, "Pilot Gary", "The column &quot;fuelAmount&quot; holds &quot;not a number&quot;, which is not a number."]],
                    "field": "locationName",
                    "value": "Pilot Hammond",
                    "stored": {
                        "provider": "TcsIMAP",
                        "amount": 300
                    }
                }), Object.assign({}, fuel, {
                    "tag": "QuikQ",
                    "template": "QuikQ Fuel Cards",
                    "file": "quikq-transactions.csv",
                    "rows": 3,
                    "firstRow": [[1, "7083-0500-1005"], [6, "0"], [13, "6.000"]],
                    "skipped": "invoice 0048812, is imported already.",
                    "field": "invoice",
                    "value": "0048813",
                    "stored": {
                        "provider": "QuikqIMAP",
                        "amount": 21
                    }
                }), Object.assign({}, fuel, {
                    "tag": "Pilot Flying J",
                    "template": "Pilot Flying J Fuel Cards",
                    "filter": "XLSX File (*.xlsx)",
                    "file": "pilot-flying-j-transactions.xlsx",
                    "rows": 3,
                    "firstRow": [[0, "7083-0500-1006"], [4, "612"], [8, "0"]],
                    "skipped": "invoice 0771203, is imported already.",
                    "field": "invoice",
                    "value": "0771204",
                    "stored": {
                        "provider": "PilotFlyJ",
                        "city": "Ogden"
                    }
                }), Object.assign({}, fuel, {
                    "tag": "Motive",
                    "template": "Motive Fuel Cards",
                    "file": "motive-transactions.csv",
                    "rows": 4,
                    "firstRow": [[1, "7083-0500-1004"], [4, "Pilot #388, Boise"]],
                    "skipped": "invoice MV-20061, is imported already.",
                    "field": "invoice",
                    "value": "MV-20062",
                    "stored": {
                        "provider": "Motive",
                        "amount": 311.4
                    }
                }), Object.assign({}, tolls, {
                    "tag": "E-ZPass",
                    "template": "E-ZPass",
                    "file": "ezpass-tolls.csv",
                    "rows": 4,
                    "firstRow": [[2, "EZ-000120"], [3, "Newark Bay Extension"], [4, "$3.45"]],
                    "skipped": "The toll of transponder EZ-000120 at Delaware Memorial Bridge, NJ on 2026-02-27 is imported already.",
                    "field": "plaza",
                    "value": "Goethals Bridge",
                    "stored": {
                        "transponder": "EZ-000120",
                        "amount": 0
                    }
                }), Object.assign({}, tolls, {
                    "tag": "I-PASS",
                    "template": "I-PASS",
                    "file": "ipass-tolls.csv",
                    "rows": 3,
                    "firstRow": [[3, "Elgin Plaza 9"], [5, "Illinois Tollway"]],
                    "skipped": "at Elgin Plaza 9 on 2026-03-01 is imported already.",
                    "field": "plaza",
                    "value": "Belvidere, Plaza 3",
                    "stored": {
                        "facilityAgency": "Illinois Tollway",
                        "amount": 4.1
                    }
                }), Object.assign({}, tolls, {
                    "tag": "Ktag",
                    "template": "Ktag",
                    "file": "ktag-tolls.csv",
                    "rows": 3,
                    "firstRow": [[3, "Emporia"], [4, "$6.25"]],
                    "skipped": "at Emporia on 2026-03-03 is imported already.",
                    "field": "plaza",
                    "value": "Wichita, East",
                    "stored": {
                        "transponder": "EZ-000121"
                    }
                }), Object.assign({}, tolls, {
                    "tag": "PrePass",
                    "template": "Prepass",
                    "file": "prepass-tolls.csv",
                    "rows": 3,
                    "firstRow": [[3, "Westpoint"], [5, ""]],
                    "skipped": "at Gary Toll Plaza on 2026-03-05 is imported already.",
                    "field": "plaza",
                    "value": "Westpoint",
                    "stored": {
                        "transponder": "EZ-000119",
                        "amount": 9.6
                    }
                }), {
                "tag": "money codes",
                "table": "express_codes",
                "path": "express-codes",
                "filter": "CSV File (*.csv)",
                "noun": "money codes",
                "template": "EFS Money Codes",
                "file": "money-codes.csv",
                "rows": 4,
                "firstRow": [[0, "10245"], [1, "Maria Lopez"], [3, "$2.50"], [8, "No"]],
                "skipped": "The money code 88120345 is imported already.",
                "field": "code",
                "value": "88120347",
                "stored": {
                    "refNumber": "10247",
                    "originalAmount": 45
                }
            }];
    }

    when: windowShown

    SignalSpy {
        id: pageLoads
        signalName: "rowsLoaded"
    }
}
