import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

// The sub-record pieces: a tab's table made on its first click and fetched
// on every click, the edit pop-up (a fresh page per opening with the owner
// key set before the load, centred at whole pixels, Escape only, the record
// window told to grow) and the check that hides what cannot open.
Item {
    id: root
    height: 601
    width: 803

    // Stands in for the record window's page: the pop-up tells it its size.
    Item {
        id: view

        property var sizes: []
        readonly property var viewLoader: null

        signal popupOpened(bool opened, int newWidth, int newHeight)

        anchors.fill: parent

        onPopupOpened: (opened, newWidth, newHeight) => sizes.push([opened, newWidth, newHeight])

        Item {
            id: recordPage
            anchors.fill: parent

            SubRecordTab {
                id: tab
                anchors.fill: parent

                Button {
                    id: addButton
                    text: "Add"
                }
            }
        }
    }
    RecordEditPopup {
        id: popup
        editName: "order_charges"
        height: 345
        host: recordPage
        ownerId: "4711"
        ownerKey: "orderId"
        width: 601
    }
    SubRecordWindowOpener {
        id: opener
        analyticsName: "Truck/Orders"
    }
    SignalSpy {
        id: savedSpy
        signalName: "saved"
        target: popup
    }
    TestCase {
        function cleanup() {
            popup.close();
            tryVerify(() => !popup.visible, 5000);
        }
        function test_availability(data) {
            compare(EditFactory.hasPage(data.name), data.result);
            compare(opener.available(data.name), data.result && (data.name in WindowFactory.records));
        }
        function test_availability_data() {
            return [{
                    "tag": "model and page",
                    "name": "order_charges",
                    "result": true
                }, {
                    "tag": "model without a page",
                    "name": "test_pageless",
                    "result": false
                }, {
                    "tag": "unknown name",
                    "name": "no_such_record",
                    "result": false
                }];
        }
        function test_popup() {
            verify(popup.available);
            compare(popup.closePolicy, T.Popup.CloseOnEscape);
            verify(popup.modal);
            view.sizes = [];
            const first = popup.openRecord(0);
            verify(first !== null);
            compare(first.editModel.orderId, "4711");
            compare(popup.x, Math.round((root.width - popup.width) / 2));
            compare(popup.y, Math.round((root.height - popup.height) / 2));
            compare(view.sizes.length, 1);
            compare(view.sizes[0], [true, 601, 345]);
            const firstModel = first.editModel;
            first.saved();
            compare(savedSpy.count, 1);
            first.close();
            tryVerify(() => !popup.visible, 5000);
            compare(view.sizes[1], [false, 0, 0]);
            compare(popup.page, null);
            const second = popup.openRecord("0");
            verify(second !== null);
            verify(second.editModel !== firstModel, "every opening makes its own model");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popup.visible, 5000);
        }
        function test_tab() {
            const model = TablesFactory.model("locations", null);
            verify(model !== null);
            tab.tableModel = model;
            verify(!tab.made);
            verify(!tab.actionRow.enabled);
            const before = TestServer.requestCount("locations*", "GET");
            tab.open();
            verify(tab.made);
            verify(tab.actionRow.enabled);
            tryVerify(() => TestServer.requestCount("locations*", "GET") === before + 1, 10000);
            const table = tab.table;
            tab.open();
            compare(tab.table, table, "the table is made once");
            tryVerify(() => TestServer.requestCount("locations*", "GET") === before + 2, 10000);
            compare(tab.selectedId, "");
            verify(!tab.rowSelected);
        }

        name: "SubRecords"
        when: windowShown
    }
}
