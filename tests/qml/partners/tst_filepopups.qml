import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// Files -> Add on the record windows whose file page asks more than a
// file and its comment: the pop-up is as high as the page's fields, so
// each shows whole above the page's buttons, the comment last.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
    }
    // The files view of the page, made by the tab's first click.
    function filesView(item) {
        if (!item)
            return null;
        if (item.filesPopup !== undefined && item.hightEditPage !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = filesView(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    function flickableOf(item) {
        let up = item.parent;
        while (up && !(up instanceof Flickable))
            up = up.parent;
        return up;
    }
    function test_theFilePageShowsWhole_data() {
        return [{
                "tag": "truck",
                "window": "trucks",
                "fields": {
                    "unitNumber": "FP-1"
                }
            }, {
                "tag": "trailer",
                "window": "trailers",
                "fields": {
                    "unitNumber": "FP-2"
                }
            }, {
                "tag": "customer",
                "window": "customers",
                "fields": {
                    "name": "File Pop-up Customer"
                }
            }, {
                "tag": "carrier",
                "window": "carriers",
                "fields": {
                    "name": "File Pop-up Carrier"
                }
            }, {
                "tag": "vendor",
                "window": "vendors",
                "fields": {
                    "name": "File Pop-up Vendor"
                }
            }, {
                "tag": "driver",
                "window": "drivers",
                "fields": {
                    "firstName": "File",
                    "lastName": "Pop-up"
                }
            }, {
                "tag": "company",
                "window": "companies",
                "fields": {
                    "name": "File Pop-up Company"
                }
            }];
    }
    function test_theFilePageShowsWhole(data) {
        const id = PartnersFixture.addRecord(data.window, data.fields);
        window = WindowFactory.editViewWindow(data.window, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        Settle.until(testCase, () => window.page.item.tabPanelModel !== null, "the record's tabs");
        const list = window.page.item.tabPanelModel.data;
        let tab = -1;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === "Files")
                tab = i;
        }
        verify(tab >= 0, "a Files tab");
        window.page.tabPanel.activate(tab);
        let view = null;
        Settle.until(testCase, () => (view = filesView(window.page.item)) !== null, "the files view");
        const add = findChild(view, "addButton");
        Settle.click(testCase, add, "Add");
        const popup = view.filesPopup;
        tryVerify(() => popup.opened && view.filePage !== null && view.filePage.item !== null && !view.filePage.editModel.loading, Settle.limitMs, "the file page");
        const page = view.filePage.item;
        const comments = page.commentField;
        verify(comments.visible);
        const flickable = flickableOf(comments);
        verify(flickable !== null);
        waitForItemPolished(page);
        const bottom = comments.mapToItem(flickable, 0, comments.height).y;
        verify(bottom <= flickable.height, "the comment's bottom at " + bottom + " of " + flickable.height + " (pop-up " + popup.height + ")");
        verify(!flickable.interactive, "nothing to scroll to");
    }

    name: "FilePopups"
    when: windowShown
}
