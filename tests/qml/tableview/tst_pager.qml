import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import "../common/Settle.js" as Settle

// The pager and the search bar of the grid over the "test-grid" list.
TestCase {
    id: testCase

    property var table: null

    function cleanup() {
        control.model = null;
        table = null;
        control.width = 1000;
        control.searchView.visible = false;
        TestServer.clearFaults();
    }
    function lastListQuery() {
        const log = TestServer.requestLog("test-grid/list");
        return log.length > 0 ? log[log.length - 1].params : ({});
    }
    function loadGrid(key, filter) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.searchFilter = filter !== undefined ? filter : "";
        TestServer.clearRequestLog();
        control.load();
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1 && !control.pager.loading, Settle.limitMs);
        return grid;
    }
    function test_aLargerPageOnPageThreeMovesToTheLastPage() {
        loadGrid("page_size");
        const pager = control.pager;
        pager.goToPage(3);
        tryCompare(control, "rowCount", 20);
        TestServer.clearRequestLog();
        pager.setPageLimit(100);
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 2, Settle.limitMs);
        const log = TestServer.requestLog("test-grid/list");
        compare(log[0].params.page, "3");
        compare(log[0].params.limit, "100");
        compare(log[1].params.page, "2");
        compare(pager.currentPage, 2);
        tryCompare(control, "rowCount", 20);
    }
    function test_aLimitedCountShowsManyPages() {
        TestServer.armFault("test-grid/list", 200, 1, {
                "body": {
                    "items": [],
                    "total": 12000
                }
            });
        loadGrid("limited");
        const pager = control.pager;
        tryCompare(pager, "hasCountLimited", true);
        compare(findChild(pager, "countLabel").text, " of many (10000+ items)");
        compare(findChild(pager, "lastButton").enabled, false);
        compare(pager.totalPages, 9999999);
    }
    // The export button opens the export dialog of a list the service
    // exports, else the menu of the formats.
    function test_exportButton(data) {
        const grid = loadGrid("export_" + data.tag.replace(/ /g, "_"));
        grid.useHttpExport = data.http;
        const pager = control.pager;
        mouseClick(findChild(pager, "exportButton"));
        if (data.http) {
            verify(pager.exportDialog);
            tryCompare(pager.exportDialog, "opened", true);
            compare(pager.exportDialog.pageToExport, pager.currentPage);
            pager.exportDialog.close();
            tryCompare(pager.exportDialog, "visible", false);
            return;
        }
        const menu = findChild(pager, "exportMenu");
        verify(menu);
        tryCompare(menu, "opened", true);
        const shown = [];
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).visible)
                shown.push(menu.itemAt(i).text);
        }
        compare(shown, ["Export to HTML", "Export to CSV", "Export to PDF", "Export to Excel"]);
        menu.close();
        tryCompare(menu, "visible", false);
    }
    function test_exportButton_data() {
        return [{
                "tag": "service export",
                "http": true
            }, {
                "tag": "formats menu",
                "http": false
            }];
    }
    // The page buttons, clicked as a user does, page through the list and
    // show the page in the field; a step past either end asks for nothing.
    function test_pageButtons() {
        loadGrid("pages");
        const pager = control.pager;
        const field = findChild(pager, "pageField");
        const steps = [["nextPageButton", 2], ["nextPageButton", 3], ["nextPageButton", 3], ["previousPageButton", 2], ["firstPageButton", 1], ["previousPageButton", 1], ["lastButton", 3]];
        for (let i = 0; i < steps.length; ++i) {
            const name = steps[i][0];
            const page = steps[i][1];
            const moves = page !== pager.currentPage;
            TestServer.clearRequestLog();
            mouseClick(findChild(pager, name));
            compare(pager.currentPage, page, name);
            compare(field.text, String(page), name);
            if (moves) {
                tryVerify(() => TestServer.requestLog("test-grid/list").length === 1 && !pager.loading, 5000, name);
                compare(lastListQuery().page, String(page), name);
            } else {
                Settle.idle(testCase, name);
                compare(TestServer.requestLog("test-grid/list").length, 0, name + " past the end");
            }
        }
    }
    // The size picked in the page size box's list is the list's new page
    // size; the box shows it.
    function test_pageSizePickedInTheBox() {
        const grid = loadGrid("size_box");
        const box = findChild(control.pager, "sizeBox");
        compare(box.currentText, "50");
        TestServer.clearRequestLog();
        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        const list = box.popup.contentItem;
        tryCompare(list, "count", 6);
        const texts = [];
        for (let row = 0; row < list.count; ++row)
            texts.push(list.itemAtIndex(row).contentItem.text);
        compare(texts, ["500", "200", "100", "50", "25", "10"]);
        compare(list.itemAtIndex(3).contentItem.font.bold, true);
        mouseClick(list.itemAtIndex(2));
        tryCompare(box.popup, "visible", false);
        compare(box.currentText, "100");
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1, Settle.limitMs);
        compare(lastListQuery().limit, "100");
        compare(grid.limitCount, 100);
    }
    function test_pageThreeAsksOffset100WithoutCounting() {
        loadGrid("page_three");
        TestServer.clearRequestLog();
        control.pager.goToPage(3);
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1);
        const query = lastListQuery();
        compare(query.page, "3");
        compare(query.limit, "50");
        compare(query.skipCount, "true");
        tryCompare(control, "rowCount", 20);
        compare(control.count, 120);
        compare(table.limitOffset, 100);
        // Refresh counts again.
        TestServer.clearRequestLog();
        mouseClick(findChild(control.pager, "refreshButton"));
        tryVerify(() => TestServer.requestLog("test-grid/list").length === 1);
        compare(lastListQuery().skipCount, "false");
    }
    function test_pages(data) {
        control.width = data.width;
        loadGrid("pages", data.filter);
        const pager = control.pager;
        compare(pager.totalPages, data.pages);
        compare(pager.currentPage, 1);
        const label = findChild(pager, "countLabel");
        compare(label.text, data.label);
        if (data.pages === 0) {
            // next and last go nowhere; the page field takes 1 only.
            TestServer.clearRequestLog();
            pager.goToNextPage();
            compare(pager.currentPage, 1);
            compare(findChild(pager, "pageField").validator.top, 1);
            Settle.idle(testCase, "the last page");
            compare(TestServer.requestLog("test-grid/list").length, 0);
        }
    }
    function test_pages_data() {
        return [{
                "tag": "120 rows by 50, wide",
                "width": 1000,
                "filter": undefined,
                "pages": 3,
                "label": " of 3 (120 items)"
            }, {
                "tag": "120 rows by 50, narrow",
                "width": 700,
                "filter": undefined,
                "pages": 3,
                "label": " of 3"
            }, {
                "tag": "empty list",
                "width": 1000,
                "filter": "{\"name\":{\"$eq\":\"nobody\"}}",
                "pages": 0,
                "label": " of 0 (0 items)"
            }];
    }

    height: 600
    name: "Pager"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        height: 500
        pagerEnabled: true
        width: 1000
    }
}
