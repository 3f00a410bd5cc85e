import QtQuick
import QtQuick.Window
import QtTest
import ferrow.testing
import qml

// The list requests of every record page, signed in as the demo
// administrator: a demo record of each window opened in its page, every tab
// the page shows opened, and every picker of the page (its search fields and
// the item pickers of its tabs) looked up within its own filter. Each list
// request the pages made is answered 200.
TestCase {
    id: testCase

    // The windows listed so far: the count that shares them out between
    // the parts of the walk.
    property int walked: 0

    function test_pageLists(data) {
        if (walked++ % ListRequestFixture.shards() !== ListRequestFixture.shard())
            skip("another part of the walk");
        const record = ListRequestFixture.firstRecord(data.window);
        verify(record.error === undefined, record.error);
        TestServer.clearRequestLog();
        const page = pageComponent.createObject(host.contentItem, {
                "name": data.window
            });
        try {
            verify(page.editModel, "no model");
            if (record.ownerId)
                page.editModel[record.ownerProperty] = record.ownerId;
            page.load(record.id ?? "");
            tryVerify(() => page.item !== null && !page.editModel.loading, 15000, "the page opens");
            // Every tab the user can click, in turn: a tab makes its table
            // on its first click.
            const tabs = page.d.tabsModel();
            for (let row = 0; tabs && row < tabs.data.length; ++row) {
                const tab = tabs.data[row];
                if (tab.visible && tab.enabled)
                    page.openTab(tab.text);
            }
            const failures = ListRequestFixture.refusedLists();
            const pickers = ListRequestFixture.lookUpPickers(page);
            const refused = failures.concat(pickers, ListRequestFixture.refusedLists());
            verify(refused.length === 0, "\n" + refused.join("\n"));
        } finally {
            page.d.modified = false;
            page.destroy();
        }
    }
    function test_pageLists_data() {
        return ListRequestFixture.windows().map(window => ({
                    "tag": window,
                    "window": window
                }));
    }

    height: 800
    name: "ListRequests"
    width: 1000
    when: windowShown

    Window {
        id: host

        height: 800
        visible: true
        width: 1000
    }
    Component {
        id: pageComponent

        EditViewPage {
            height: 800
            width: 1000
        }
    }
}
