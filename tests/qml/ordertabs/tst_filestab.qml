import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The files tab of a stored order and the file page in its pop-up: drops
// of one and of several files, the size limit, approval, downloads of one
// file and of several merged, the generated documents, the Void order's
// Add and Delete, and the page's checks before an upload.
OrderTabsTestCase {
    id: testCase
    function addFile(id, name, fields) {
        const file = OrderTabsFixture.postFile("orders/" + id + "/files/", name, fields || {});
        verify(file !== "", "file " + name);
        return file;
    }
    function filePopup(tab) {
        const popup = tab.popups.filesPopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, Settle.limitMs);
        return popup;
    }
    function openFiles(id) {
        const page = open(id);
        activate(page, "Files");
        const tab = page.tabs.files;
        // Ticks and selections go to the rows of the last load, as a user
        // makes them once the tab has filled.
        Settle.until(testCase, () => tab.made, "the Files tab");
        return tab;
    }
    function test_aStoredFileSendsNoContent() {
        const id = storedOrder();
        const file = addFile(id, "kept.pdf");
        const tab = openFiles(id);
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.editButton.enabled);
        press(tab.editButton);
        const popup = filePopup(tab);
        const page = popup.page.item;
        compare(page.fileField.text, "kept.pdf");
        verify(!page.uploadButton.enabled);
        TestServer.clearRequestLog();
        page.commentField.text = "checked";
        popup.page.editModel.comment = "checked";
        const saved = createTemporaryObject(spy, testCase, {
                "target": popup.page.editModel,
                "signalName": "saved"
            });
        popup.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true);
        compare(uploads(id).length, 0);
        compare(TestServer.requestCount("orders/" + id + "/files/" + file, "PUT"), 1);
    }
    function test_aTooLargeDropEndsWithErrors() {
        const id = storedOrder();
        const tab = openFiles(id);
        verify(OrderTabsFixture.dragFiles(tab.dropArea, [OrderTabsFixture.sparseFile("huge.bin", 26214401), OrderTabsFixture.writeFile("small.txt", "s")]));
        tryVerify(() => tab.errorsDialog && tab.errorsDialog.opened, Settle.limitMs);
        compare(tab.errorsDialog.title, "Finished with errors");
        verify(tab.errorsDialog.detailedText !== "");
        tryCompare(tab.table, "count", 1, Settle.limitMs);
    }
    function test_approveToggles() {
        const id = storedOrder();
        addFile(id, "rc.pdf", {
                "approved": false
            });
        const tab = openFiles(id);
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        tab.table.selection.select(0, Qt.NoModifier);
        tryCompare(tab.approveButton, "text", "Approve");
        press(tab.approveButton);
        tryVerify(() => tab.editModel.isFileApproved(0), Settle.limitMs);
        tab.table.selection.select(0, Qt.NoModifier);
        tryCompare(tab.approveButton, "text", "Unapprove", Settle.limitMs);
    }

    // The name Download proposes and what it fetches.
    function test_downloadNamesAndFetches(data) {
        const id = storedOrder();
        const files = [addFile(id, "first.pdf"), addFile(id, "second.pdf"), addFile(id, "third.pdf")];
        const tab = openFiles(id);
        tryCompare(tab.table, "count", 3, Settle.limitMs);
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.rowSelected);
        const model = tab.editModel.filesModel;
        for (const row of data.checked)
            model.setChecked(row, true);
        tryCompare(tab.table, "checkedCount", data.checked.length);
        press(tab.downloadButton);
        const selectedName = tab.table.columnText(tab.table.columnIndex("name"));
        const expected = data.merged ? "Order " + id + ".pdf" : (data.checked.length === 1 ? tab.table.columnTextById(tab.table.columnIndex("name"), model.rowId(data.checked[0])) : selectedName);
        compare(tab.saveFileDialog.fileName, expected);
        TestServer.clearRequestLog();
        const folder = OrderTabsFixture.folder() + "/" + (data.folder ? data.folder + "/" : "");
        const target = folder + (data.merged ? "merged.pdf" : "one.pdf");
        tab.saveFileDialog.fileName = target;
        tab.saveFileDialog.accepted();
        verify(tab.downloadProgressDialog.opened);
        tryVerify(() => !tab.downloadProgressDialog.opened, Settle.limitMs);
        if (data.merged) {
            compare(TestServer.requestCount("orders/" + id + "/files/merge", "POST"), 1);
        } else {
            const wanted = data.checked.length === 1 ? String(model.rowId(data.checked[0])) : String(tab.table.selectedId);
            compare(TestServer.requestCount("orders/" + id + "/files/" + wanted + "/file", "GET"), 1);
        }
        // The service merges real PDFs only; the single files come as they are.
        if (!data.merged) {
            tryVerify(() => OrderTabsFixture.fileSize(target) > 0, Settle.limitMs);
            verify(String(FileHelper.read(target)).length > 0);
        }
    }
    // A file ticked in its box, no row selected: Download takes that file.
    function test_aTickedFileDownloadsWithoutASelection() {
        const id = storedOrder();
        addFile(id, "first.pdf");
        addFile(id, "ticked.pdf");
        const tab = openFiles(id);
        tryCompare(tab.table, "count", 2, Settle.limitMs);
        verify(!tab.rowSelected);
        verify(!tab.downloadButton.enabled);
        const model = tab.editModel.filesModel;
        const row = [0, 1].find(r => tab.table.columnTextById(tab.table.columnIndex("name"), model.rowId(r)) === "ticked.pdf");
        model.setChecked(row, true);
        tryCompare(tab.table, "checkedCount", 1);
        verify(!tab.rowSelected);
        tryVerify(() => tab.downloadButton.enabled, Settle.limitMs);
        press(tab.downloadButton);
        compare(tab.saveFileDialog.fileName, "ticked.pdf");
        TestServer.clearRequestLog();
        const target = OrderTabsFixture.folder() + "/ticked-one.pdf";
        tab.saveFileDialog.fileName = target;
        tab.saveFileDialog.accepted();
        tryVerify(() => !tab.downloadProgressDialog.opened, Settle.limitMs);
        compare(TestServer.requestCount("orders/" + id + "/files/" + model.rowId(row) + "/file", "GET"), 1);
        tryVerify(() => OrderTabsFixture.fileSize(target) > 0, Settle.limitMs);
    }
    // The demo's bill of lading of NW-1010, a load of days ago, is dated
    // the day it was picked up, as it was signed then, not today.
    function test_demoBillOfLadingIsDatedItsPickup() {
        const order = OrderTabsFixture.list("orders", ["id", "orderNumber", "loadNumber", "pickupDate"]).find(o => o.orderNumber === "NW-1010");
        verify(order !== undefined, "NW-1010 is listed");
        const picked = String(order.pickupDate).substring(0, 10);
        const tab = openFiles(String(order.id));
        tryVerify(() => tab.table.count > 0, Settle.limitMs);
        const model = tab.editModel.filesModel;
        const name = "Bill of Lading " + order.orderNumber + ".pdf";
        let row = -1;
        for (let r = 0; r < tab.table.count; ++r) {
            if (tab.table.columnTextById(tab.table.columnIndex("name"), model.rowId(r)) === name)
                row = r;
        }
        verify(row >= 0, name);
        model.setChecked(row, true);
        tryVerify(() => tab.downloadButton.enabled, Settle.limitMs);
        press(tab.downloadButton);
        const target = OrderTabsFixture.folder() + "/demo-bol.pdf";
        tab.saveFileDialog.fileName = target;
        tab.saveFileDialog.accepted();
        tryVerify(() => !tab.downloadProgressDialog.opened, Settle.limitMs);
        tryVerify(() => OrderTabsFixture.fileSize(target) > 0, Settle.limitMs);
        const text = OrderTabsFixture.pdfText(target);
        const dated = picked.substring(5, 7) + "/" + picked.substring(8, 10) + "/" + picked.substring(0, 4);
        verify(text.indexOf("Date: " + dated) >= 0, dated + "\n" + text);
    }
    // The bill of lading bills the freight to the order's customer at its
    // billing address, from the invoicing company: NW-1001's made with
    // Generate BOL (O'Brien Hauling, PO Box 4410), NW-1005's stored one
    // (Prairie Grain Co-op), each downloaded and read back.
    function test_billOfLadingBillsTheCustomer_data() {
        return [{
                "tag": "NW-1001 generated",
                "order": "NW-1001",
                "generate": true,
                "billTo": ["O'Brien Hauling", "PO Box 4410", "Chicago, IL 60680"]
            }, {
                "tag": "NW-1005 stored",
                "order": "NW-1005",
                "generate": false,
                "billTo": ["Prairie Grain Co-op"]
            }];
    }
    function test_billOfLadingBillsTheCustomer(data) {
        const order = OrderTabsFixture.list("orders", ["id", "orderNumber", "loadNumber"]).find(o => o.orderNumber === data.order);
        verify(order !== undefined, data.order + " is listed");
        const tab = openFiles(String(order.id));
        const model = tab.editModel.filesModel;
        if (data.generate) {
            tryVerify(() => tab.editModel.generateBOLEnabled && tab.generateBolButton.buttonEnabled, Settle.limitMs);
            const before = TestServer.requestCount("orders/" + order.id + "/bol-generate", "POST");
            tab.generateBolButton.buttonClicked();
            tryVerify(() => TestServer.requestCount("orders/" + order.id + "/bol-generate", "POST") === before + 1, Settle.limitMs);
            tryVerify(() => tab.editModel.generateBOLEnabled, Settle.limitMs, "the bill of lading made");
        }
        // The demo's bills of lading are named as a generated one.
        const name = "Bill of Lading " + order.orderNumber + ".pdf";
        const named = () => {
            for (let r = 0; r < tab.table.count; ++r) {
                if (tab.table.columnTextById(tab.table.columnIndex("name"), model.rowId(r)) === name)
                    return r;
            }
            return -1;
        };
        // Once the list's reload after the generation has answered: a tick
        // made before it would go with the rows it replaces.
        Settle.until(testCase, () => named() >= 0, name);
        model.setChecked(named(), true);
        tryVerify(() => tab.downloadButton.enabled, Settle.limitMs);
        press(tab.downloadButton);
        const target = OrderTabsFixture.folder() + "/bill-to-" + data.order + ".pdf";
        tab.saveFileDialog.fileName = target;
        tab.saveFileDialog.accepted();
        tryVerify(() => !tab.downloadProgressDialog.opened, Settle.limitMs);
        tryVerify(() => OrderTabsFixture.fileSize(target) > 0, Settle.limitMs);
        const text = OrderTabsFixture.pdfText(target);
        verify(text.indexOf("Freight charges bill to") >= 0, text);
        for (const line of data.billTo)
            verify(text.indexOf(line) >= 0, line + "\n" + text);
        // The invoicing company sends it, at its own address.
        verify(text.indexOf("Northwind Freight Lines") >= 0, text);
    }
    // Demo: NW-1017's bill of lading, filed by Ava Accounting; the
    // administrator's Generate BOL adds one more, which names him, beside
    // hers, which still names her.
    function test_aGeneratedBillOfLadingIsAddedAndNamesItsAuthor() {
        const order = OrderTabsFixture.list("orders", ["id", "orderNumber"]).find(o => o.orderNumber === "NW-1017");
        verify(order !== undefined, "NW-1017 is listed");
        const tab = openFiles(String(order.id));
        const model = tab.editModel.filesModel;
        const authors = () => {
            const found = [];
            for (let r = 0; r < tab.table.count; ++r) {
                const name = String(tab.table.columnTextById(tab.table.columnIndex("name"), model.rowId(r)));
                if (name.startsWith("BOL ") || name.startsWith("Bill of Lading "))
                    found.push(String(tab.table.columnTextById(tab.table.columnIndex("creatorName"), model.rowId(r))));
            }
            return found.sort().join(", ");
        };
        tryVerify(() => authors() === "Ava Accounting", Settle.limitMs, "the demo's bill of lading: " + authors());
        const files = tab.table.count;
        tryVerify(() => tab.editModel.generateBOLEnabled && tab.generateBolButton.buttonEnabled, Settle.limitMs);
        tab.generateBolButton.buttonClicked();
        tryCompare(tab.table, "count", files + 1, Settle.limitMs);
        tryVerify(() => authors() === "Adam Admin, Ava Accounting", Settle.limitMs, "the bills of lading's Created By: " + authors());
    }
    function test_downloadNamesAndFetches_data() {
        return [{
                "tag": "selected",
                "checked": []
            }, {
                "tag": "into a folder that does not exist yet",
                "checked": [],
                "folder": "not yet/made"
            }, {
                "tag": "one checked beside the selected",
                "checked": [2]
            }, {
                "tag": "several merged",
                "checked": [1, 2],
                "merged": true
            }];
    }
    function test_filePageDefaultsAndChecks(data) {
        const tab = openFiles(storedOrder());
        press(tab.addButton);
        const popup = filePopup(tab);
        const host = popup.page;
        const page = host.item;
        compare(page.fileField.text, "");
        compare(page.typeField.currentText, "NONE");
        compare(page.commentField.text, "");
        verify(page.approvedBox.checked);
        verify(page.uploadButton.enabled);
        if (data.file !== undefined) {
            page.openDialog.fileName = data.file();
            page.openDialog.accepted();
            tryVerify(() => host.modified);
        }
        const saved = createTemporaryObject(spy, testCase, {
                "target": host.editModel,
                "signalName": "saved"
            });
        host.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], false);
        tryCompare(host.messageNotifier, "text", data.error, Settle.limitMs);
    }
    function test_filePageDefaultsAndChecks_data() {
        return [{
                "tag": "no file",
                "error": "Can not open file!"
            }, {
                "tag": "too large",
                "file": () => OrderTabsFixture.sparseFile("big.pdf", 26214401),
                "error": "File size must be less than 25 Mb!"
            }, {
                "tag": "empty",
                "file": () => OrderTabsFixture.writeFile("empty.pdf", ""),
                "error": "Unable to upload empty file"
            }];
    }
    function test_generateBolWaitsForTheSave() {
        const truck = OrderTabsFixture.addRecord("trucks", {
                "unitNumber": "T-BOL"
            });
        const tab = openFiles(storedOrder({
                    "status": "Assigned",
                    "truckId": truck
                }));
        verify(tab.generateBolButton.visible);
        tryVerify(() => tab.editModel.generateBOLEnabled, Settle.limitMs);
        verify(tab.generateBolButton.buttonEnabled);
        tab.editModel.loadNumber = "EDITED";
        tab.editModel.modified();
        tryVerify(() => window.page.modified);
        verify(!tab.generateBolButton.buttonEnabled);
        compare(tab.generateBolButton.toolTipText, "Please, save your changes!");
    }
    // Generate BOL on an order without a BOL number: the number the service
    // stores (the order's id) shows in the General tab's field as stored,
    // not as an edit of a field that is out of sight.
    function test_generatedBolIsNoEdit() {
        const truck = OrderTabsFixture.addRecord("trucks", {
                "unitNumber": "T-BOLNO"
            });
        const id = storedOrder({
                "status": "Assigned",
                "truckId": truck
            });
        const tab = openFiles(id);
        failOnWarning(/disabled or readOnly object has been changed/);
        tryVerify(() => tab.editModel.generateBOLEnabled && tab.generateBolButton.buttonEnabled, Settle.limitMs);
        compare(tab.editModel.bol, "");
        tab.generateBolButton.buttonClicked();
        tryCompare(tab.editModel, "bol", id, Settle.limitMs);
        tryVerify(() => tab.editModel.generateBOLEnabled, Settle.limitMs);
        verify(!window.page.modified);
        activate(window.page.item, "General");
        tryCompare(findChild(window.page.item, "bolField"), "text", id, Settle.limitMs);
        verify(!window.page.modified);
    }
    // The demo's NW-1001, only opened (its stops' phones and places arrive
    // after the order): its bill of lading may be generated at once.
    function test_generateBolOnAnOrderOnlyOpened() {
        const order = OrderTabsFixture.list("orders", ["id", "orderNumber"]).find(o => o.orderNumber === "NW-1001");
        verify(order, "NW-1001 is listed");
        const tab = openFiles(String(order.id));
        tryVerify(() => OrderTabsFixture.fillsInFlight() === 0, Settle.limitMs);
        verify(!window.page.modified);
        verify(tab.generateBolButton.visible);
        tryVerify(() => tab.editModel.generateBOLEnabled, Settle.limitMs);
        verify(tab.generateBolButton.buttonEnabled);
        compare(tab.generateBolButton.toolTipText, "");
    }
    function test_oneDroppedFileUploadsApprovedAndOpensItsPage() {
        const id = storedOrder();
        const tab = openFiles(id);
        TestServer.clearRequestLog();
        verify(OrderTabsFixture.dragFiles(tab.dropArea, [OrderTabsFixture.writeFile("pod.txt", "delivered")]));
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        // The files take it: the page's rate confirmation target, which a
        // stored order refuses, says nothing of it.
        verify(window.page.messageNotifier.text !== "You do not have permission to perform the action", window.page.messageNotifier.text);
        const popup = filePopup(tab);
        verify(!popup.page.editModel.isNew);
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        compare(String(tab.editModel.filesModel.rowId(0)), String(popup.page.editModel.itemId));
        verify(tab.editModel.isFileApproved(0));
        verify(tab.table.fileDropped);
    }
    function test_severalDroppedFilesUploadUnapproved() {
        const id = storedOrder();
        const tab = openFiles(id);
        TestServer.clearRequestLog();
        verify(OrderTabsFixture.dragFiles(tab.dropArea, [OrderTabsFixture.writeFile("a.txt", "a"), OrderTabsFixture.writeFile("b.txt", "b")]));
        tryCompare(tab.table, "count", 2, Settle.limitMs);
        tryVerify(() => tab.uploadProgressDialog && !tab.uploadProgressDialog.opened, Settle.limitMs);
        verify(!(tab.popups.filesPopup.item && tab.popups.filesPopup.item.opened));
        for (let row = 0; row < 2; ++row)
            verify(!tab.editModel.isFileApproved(row));
    }
    // NW-1005 is invoiced: a right click on its invoice's row, as the user
    // makes it, offers "Update Document", which asks before the invoice is
    // made again; the rows of its other papers do not offer it.
    function test_updateDocumentOnAnInvoiceRow(data) {
        const order = OrderTabsFixture.list("orders", ["id", "orderNumber"]).find(o => o.orderNumber === "NW-1005");
        verify(order !== undefined, "NW-1005");
        const tab = openFiles(String(order.id));
        const table = tab.table;
        Settle.until(testCase, () => table.count >= 3, "the order's papers");
        const type = table.columnIndex("fileType");
        verify(type >= 0, "the File Type column");
        let row = -1;
        for (let r = 0; r < table.count; ++r) {
            if (String(table.model.data(table.model.index(r, type), Qt.DisplayRole)) === data.type)
                row = r;
        }
        verify(row >= 0, "a file of type " + data.type);
        let cell = null;
        Settle.until(testCase, () => {
                table.contentTable.forceLayout();
                return (cell = table.contentTable.itemAtCell(Qt.point(type, row))) !== null && Settle.shows(cell);
            }, "the row's cell");
        waitForItemPolished(table.contentTable);
        mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton);
        compare(table.currentRow, row);
        const menu = table.contextMenu;
        verify(menu !== null);
        tryVerify(() => menu.opened, Settle.limitMs, "the menu opens");
        let item = null;
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).objectName === "updateDocumentItem")
                item = menu.itemAt(i);
        }
        verify(item !== null, "the row's menu holds the entry");
        compare(item.visible, data.offered);
        compare(item.height > 0, data.offered);
        if (!data.offered) {
            menu.close();
            return;
        }
        compare(item.text, "Update Document");
        const shot = OrderTabsFixture.screenshotPath();
        if (shot !== "") {
            let saved = false;
            window.contentItem.grabToImage(result => saved = result.saveToFile(shot + "/files-row-menu.png"));
            tryVerify(() => saved, 10000);
        }
        // The menu opens at the pointer, which the offscreen platform does
        // not have: the entry is picked as the other menu tests pick one.
        item.triggered();
        menu.close();
        tryVerify(() => tab.updateInvoiceDialog && tab.updateInvoiceDialog.opened, Settle.limitMs);
        compare(tab.updateInvoiceDialog.title, "Do you want to update the Invoice Date?");
        tab.updateInvoiceDialog.close();
    }
    function test_updateDocumentOnAnInvoiceRow_data() {
        return [{
                "tag": "Invoice",
                "type": "Invoice",
                "offered": true
            }, {
                "tag": "POD",
                "type": "POD",
                "offered": false
            }, {
                "tag": "BOL",
                "type": "BOL",
                "offered": false
            }];
    }

    // On a read-only Void order Add and Delete stay for those who may edit orders.
    function test_voidOrderAddAndDelete(data) {
        // The order and its file are the administrator's; the user only looks.
        const id = storedOrder({
                "status": "Void"
            });
        addFile(id, "void.pdf");
        if (data.user)
            signInAs(data.user);
        const tab = openFiles(id);
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        verify(window.page.readOnly);
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.rowSelected);
        compare(tab.addButton.enabled, data.usable);
        compare(tab.deleteButton.enabled, data.usable);
    }
    function test_voidOrderAddAndDelete_data() {
        return [{
                "tag": "admin",
                "usable": true
            }, {
                "tag": "trial",
                "user": "trial@northwind.example.com",
                "usable": false
            }];
    }
    // Order NW-1001 (129), Files, Scan.pdf (a picture named .pdf), full
    // screen: the file's window shows its tools and a close control of its
    // own inside the window, and goes when the order's Cancel destroys the
    // order's window, with no script error on either way out.
    // Opens order 129's file `name` in the viewer, as the user does: the
    // order's alerts dismissed, the Files tab, the file's row, View. The
    // viewer's pop-up once it has shown the file. With `doubleClick` the
    // row is double-clicked instead.
    function viewFileOf129(name, doubleClick) {
        compare(OrderTabsFixture.record("orders", "129").loadNumber, "OB-44120");
        const page = open("129");
        // The order's driver, truck and trailer have alerts: OK first.
        const alerts = page.dialogs.messageDialog;
        tryVerify(() => alerts.item && alerts.item.opened, Settle.limitMs);
        const ok = alerts.item.standardButton(T.Dialog.Ok);
        tryVerify(() => !isPolishScheduled(ok));
        mouseClick(ok);
        tryVerify(() => !alerts.item.opened);
        activate(page, "Files");
        const tab = page.tabs.files;
        tryVerify(() => tab.made, Settle.limitMs);
        tryVerify(() => tab.table.count > 0, Settle.limitMs);
        const nameColumn = tab.table.columnIndex("name");
        let row = -1;
        for (let r = 0; r < tab.table.count && row < 0; ++r) {
            tab.table.currentRow = r;
            tab.table.d.updateSelectedId();
            if (tab.table.columnText(nameColumn) === name)
                row = r;
        }
        verify(row >= 0, name + " listed");
        if (doubleClick) {
            let cell = null;
            Settle.until(testCase, () => (cell = tab.table.contentTable.itemAtCell(Qt.point(nameColumn, row))) !== null && Settle.shows(cell), "the file's cell");
            mouseDoubleClickSequence(cell);
        } else {
            tab.table.selection.select(row, Qt.NoModifier);
            tryVerify(() => tab.rowSelected);
            press(tab.viewButton);
        }
        const popup = tab.fileViewerPopup;
        tryVerify(() => popup && popup.opened && !popup.viewer.loading, Settle.limitMs);
        return popup;
    }
    // The name above the file is shown whole, whatever kind of file it is.
    function test_theViewerShowsTheFilesName_data() {
        return [{
                "tag": "PDF",
                "name": "Scan.pdf"
            }, {
                "tag": "TIFF",
                "name": "Fax.tiff"
            }, {
                "tag": "TIFF, double-clicked",
                "name": "Fax.tiff",
                "doubleClick": true
            }];
    }
    function test_theViewerShowsTheFilesName(data) {
        const popup = viewFileOf129(data.name, data.doubleClick === true);
        const header = findChild(popup.viewer, "fileName");
        compare(header.text, data.name);
        tryVerify(() => !isPolishScheduled(header.parent));
        verify(header.width - header.leftPadding - header.rightPadding >= header.contentWidth,
            "the name has its room: " + header.width + " for " + header.contentWidth);
        verify(!header.truncated, "the name is not elided");
    }
    function test_theFullScreenViewerGoesWithItsOrder(data) {
        const popup = viewFileOf129("Scan.pdf");
        compare(popup.viewer.fileName, "Scan.pdf");
        const expand = findChild(popup.contentItem, "expandTool");
        verify(expand.visible);
        tryVerify(() => !isPolishScheduled(expand.parent));
        mouseClick(expand);
        const fileWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        verify(fileWindow && fileWindow !== window);
        compare(fileWindow.title, "Scan.pdf");
        tryCompare(fileWindow, "visible", true);
        const closing = createTemporaryObject(spy, testCase, {
                "target": fileWindow,
                "signalName": "closing"
            });
        const pdfView = findChild(fileWindow.contentItem, "pdfView");
        verify(pdfView);
        tryCompare(pdfView.view, "currentPageRenderingStatus", Image.Ready, Settle.limitMs);
        const closeTool = findChild(fileWindow.contentItem, "closeTool");
        verify(closeTool, "a close control");
        tryVerify(() => closeTool.visible && closeTool.width > 0);
        const corner = closeTool.mapToItem(null, 0, 0);
        verify(corner.y >= 0 && corner.x + closeTool.width <= fileWindow.width, "inside the window: " + corner);
        // The cross keeps clear of the PDF view's tools.
        const tools = findChild(pdfView, "toolsFlow");
        verify(tools.mapToItem(null, 0, 0).x + tools.width <= corner.x, "the tools end before the cross");
        if (data.ownClose) {
            mouseClick(closeTool);
            tryCompare(closing, "count", 1);
        }
        const owner = window;
        const cancel = findChild(owner.contentItem, "cancelButton");
        verify(cancel && cancel.visible);
        owner.requestActivate();
        tryCompare(owner, "active", true, Settle.limitMs);
        mouseClick(cancel);
        // Cancel destroys the order's window.
        tryVerify(() => owner.visible === undefined || !owner.visible, Settle.limitMs);
        window = null;
        tryCompare(closing, "count", 1);
    }
    function test_theFullScreenViewerGoesWithItsOrder_data() {
        return [{
                "tag": "Cancel on the order",
                "ownClose": false
            }, {
                "tag": "its own close control, then Cancel",
                "ownClose": true
            }];
    }
    function uploads(id) {
        return TestServer.requestLog("orders/" + id + "/files/?$").filter(entry => entry.method === "POST");
    }

    name: "FilesTab"

    Component {
        id: spy
        SignalSpy {
        }
    }
}
