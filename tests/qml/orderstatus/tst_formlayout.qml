import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/AssetsAlert.js" as AssetsAlert
import "../common/Settle.js" as Settle

// The order window's form and action row after the steps that hide a part
// of them for a while (another tab, the fields dialog, TONU, a roll back
// and Refresh, Generate BOL and Send -> Email): every group box of the
// General tab keeps the height of its rows, no two sections overlap and
// every shown button of the action row has its own room.
OrderStatusTestCase {
    id: testCase
    function demoOrder(number) {
        const row = OrderStatusFixture.list("orders", ["id", "orderNumber"]).find(order => order.orderNumber === number);
        verify(row !== undefined, number);
        return String(row.id);
    }
    // The form and the row once laid out after a step: what is wrong is
    // named when it stays wrong.
    function expectLaidOut(page, step) {
        waitForRendering(window.contentItem);
        let faults = "";
        for (let waited = 0; waited < Settle.limitMs; waited += 100) {
            faults = [formFaults(page), rowFaults(page)].filter(text => text !== "").join("; ");
            if (faults === "")
                break;
            wait(100);
        }
        compare(faults, "", step);
    }
    // What is wrong with the General tab, as "" when nothing is.
    function formFaults(page) {
        const general = page.general;
        const faults = [];
        const boxes = sections(general);
        verify(boxes.length >= 4, "the group boxes are found");
        const rects = [];
        for (const box of boxes) {
            const rows = box.contentItem.children[0];
            const name = box.title !== "" ? box.title : "Macropoint";
            if (box.height + 0.5 < box.implicitHeight)
                faults.push(name + " " + box.height + " high for " + box.implicitHeight);
            if (rows && rows.height + 0.5 < rows.implicitHeight)
                faults.push(name + " rows " + rows.height + " high for " + rows.implicitHeight);
            const at = box.mapToItem(general, 0, 0);
            rects.push({
                    "name": name,
                    "x": at.x,
                    "y": at.y,
                    "width": box.width,
                    "height": box.height
                });
        }
        // The rows of the tab that hold no box: the status and the notes.
        for (let i = 0; i < general.children.length; ++i) {
            const row = general.children[i];
            if (!row.visible || row.height <= 0 || boxes.some(box => isWithin(box, row)))
                continue;
            const at = row.mapToItem(general, 0, 0);
            rects.push({
                    "name": "row " + i,
                    "x": at.x,
                    "y": at.y,
                    "width": row.width,
                    "height": row.height
                });
        }
        faults.push(...overlaps(rects));
        return faults.join("; ");
    }
    function init() {
        Config.setValue(Config.MacropointEnabled, true, 0, true);
        Config.setValue(Config.EmailEnabled, 1, 0, true);
    }
    function isWithin(item, ancestor) {
        for (let up = item; up; up = up.parent) {
            if (up === ancestor)
                return true;
        }
        return false;
    }
    function overlaps(rects) {
        const found = [];
        for (let i = 0; i < rects.length; ++i) {
            for (let j = i + 1; j < rects.length; ++j) {
                const a = rects[i];
                const b = rects[j];
                if (a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5)
                    found.push(a.name + " over " + b.name);
            }
        }
        return found;
    }
    function restore() {
        Config.setValue(Config.MacropointEnabled, false, 0, true);
    }
    // What is wrong with the action row, as "" when nothing is.
    function rowFaults(page) {
        const row = findChild(page.actionBar, "actionRow");
        const faults = [];
        const rects = [];
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i];
            if (!child.visible || child.implicitWidth <= 0)
                continue;
            const name = child.objectName !== "" ? child.objectName : String(i);
            if (child.width + 0.5 < child.implicitWidth)
                faults.push(name + " " + child.width + " wide for " + child.implicitWidth);
            if (child.x < -0.5 || child.x + child.width > row.width + 0.5)
                faults.push(name + " outside the row");
            rects.push({
                    "name": name,
                    "x": child.x,
                    "y": child.y,
                    "width": child.width,
                    "height": child.height
                });
        }
        verify(rects.length >= 3, "the row's buttons are found");
        const bar = page.actionBar;
        if (bar.height + 0.5 < bar.implicitHeight)
            faults.push("action bar " + bar.height + " high for " + bar.implicitHeight);
        faults.push(...overlaps(rects));
        return faults.join("; ");
    }
    function runStep(page, step) {
        if (step.startsWith("tab:")) {
            activate(page, step.slice(4));
            activate(page, "General");
        } else if (step === "fields") {
            clickAsUser(findChild(window, "configButton"), "the gear");
            tryVerify(() => window.page.configDialog.opened, Settle.limitMs, "the fields dialog opens");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !window.page.configDialog.visible, Settle.limitMs);
        } else if (step === "tonu") {
            press(page, "tonuButton");
            const loader = page.actionBar.dialogs.markTonuDialog;
            tryVerify(() => loader.item !== null && loader.item.opened, Settle.limitMs);
            findChild(loader.item, "customerRateField").text = "150.00";
            const ok = loader.item.footer.contentChildren[0];
            tryVerify(() => ok.enabled, Settle.limitMs);
            loader.item.accept();
            Settle.until(testCase, () => page.editModel.statusDisplayText === "TONU", "the order marked TONU");
        } else if (step === "rollBack") {
            press(page, "rollBackButton");
            tryVerify(() => page.actionBar.dialogs.stopsRollBack !== null && page.actionBar.dialogs.stopsRollBack.opened, Settle.limitMs);
            const dialog = page.actionBar.dialogs.stopsRollBack;
            const list = findChild(dialog, "rollBackList");
            // The rows as shown: a delegate is made once the list lays
            // itself out, after its count is known.
            let row = null;
            tryVerify(() => {
                    for (let i = 0; i < list.count && row === null; ++i) {
                        const item = list.itemAtIndex(i);
                        if (item !== null && item.checkable && !item.checked)
                            row = item;
                    }
                    return row !== null;
                }, Settle.limitMs, "a stop to roll back");
            mouseClick(findChild(row, "rollBackRowArea"));
            mouseClick(findChild(dialog, "rollBackOk"));
            tryVerify(() => !dialog.visible, Settle.limitMs);
            Settle.until(testCase, () => !page.editModel.loading, "the order rolled back");
        } else if (step === "refresh") {
            clickAsUser(findChild(window, "refreshButton"), "Refresh");
            Settle.until(testCase, () => !page.editModel.loading, "the order refreshed");
        } else if (step === "generateBol") {
            activate(page, "Files");
            tryVerify(() => page.tabs.files.made === true, Settle.limitMs);
            TestServer.clearRequestLog();
            const generate = findChild(page.tabs.files, "generateBolButton");
            tryVerify(() => generate.visible && generate.buttonEnabled, Settle.limitMs);
            generate.buttonClicked();
            tryVerify(() => TestServer.requestLog().some(entry => entry.method === "POST" && /bol-generate$/.test(entry.path)), Settle.limitMs, "the bill of lading asked for");
            Settle.until(testCase, () => page.editModel.generateBOLEnabled, "the bill of lading made");
            activate(page, "General");
        } else if (step === "sendEmail") {
            clickAsUser(findChild(page, "sendButton"), "Send");
            const item = findChild(page, "sendEmailItem");
            tryVerify(() => item.visible && item.height > 0 && item.menu !== null && item.menu.opened, Settle.limitMs, "Email offered");
            item.triggered();
            item.menu.close();
            const popup = page.actionBar.dialogs.sendEmailPopup;
            tryVerify(() => popup.opened, Settle.limitMs);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popup.visible, Settle.limitMs);
        } else {
            fail("no step " + step);
        }
    }

    // The sections of the General tab as shown: its group boxes and rows,
    // each with the height its rows ask for.
    function sections(general) {
        const list = [];
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child instanceof T.GroupBox)
                    list.push(child);
                visit(child);
            }
        };
        visit(general);
        return list;
    }
    function test_stepsKeepTheHeightsOfTheRows(data) {
        const id = data.order === "" ? storedOrder({
                "status": "Assigned",
                "truckId": Number(shared.truck),
                "loadNumber": "LAYOUT-" + data.tag
            }) : demoOrder(data.order);
        const page = open(id);
        if (data.width)
            window.width = data.width;
        AssetsAlert.answer(testCase, OrderStatusFixture, page, id);
        expectLaidOut(page, "opened");
        for (const step of data.steps) {
            runStep(page, step);
            expectLaidOut(page, step);
        }
    }
    function test_stepsKeepTheHeightsOfTheRows_data() {
        return [{
                "tag": "Stops and back",
                "order": "",
                "steps": ["tab:Stops"]
            }, {
                "tag": "Order History and LTL and back",
                "order": "NW-1001",
                "steps": ["tab:Order History", "tab:LTL"]
            }, {
                "tag": "fields dialog",
                "order": "NW-1001",
                "steps": ["fields", "tab:Order History", "fields"]
            }, {
                "tag": "TONU",
                "order": "",
                "steps": ["tonu", "tab:Order History"]
            }, {
                "tag": "Roll Back then Refresh",
                "order": "NW-1015",
                "steps": ["rollBack", "refresh", "tab:Order History"]
            }, {
                "tag": "Generate BOL then Send Email",
                "order": "NW-1001",
                "width": 1000,
                "steps": ["generateBol", "sendEmail"]
            }];
    }

    name: "OrderFormLayout"
}
