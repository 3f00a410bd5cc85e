import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a file (run one function under Xvfb; the command is in the README): the
// demo's scheduled invoicing export, and the Saint John form as the
// invoicing page hosts it.
TestCase {
    id: testCase

    // The stored record of that kind whose members hold the values.
    function findRecord(path, values) {
        for (let id = 1; id < 80; ++id) {
            const record = InvoicingFixture.record(path, String(id));
            if (Object.keys(values).every(key => record[key] === values[key]))
                return id;
        }
        return 0;
    }
    function test_saintJohnForm() {
        const path = InvoicingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const popup = host.createObject(testCase);
        popup.open();
        popup.frame.load("0");
        tryVerify(() => popup.frame.item !== null && !popup.frame.editModel.loading, 10000);
        wait(500);
        grabImage(testCase).save(path);
        popup.destroy();
    }
    function test_scheduledJob() {
        const path = InvoicingFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        const job = findRecord("scheduled-jobs", {
                "type": "Settlements",
                "action": "SettlementsExport",
                "status": "Scheduled"
            });
        verify(job > 0);
        const window = WindowFactory.editViewWindow("scheduled_jobs", String(job), null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        window.width = 820;
        window.height = 520;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        tryVerify(() => window.page.item.itemsTable !== null, 10000);
        tryVerify(() => window.page.editModel.itemsTableModel.count > 0, 10000);
        wait(500);
        grabImage(window.contentItem).save(path);
        window.destroy();
    }

    height: 300
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 500

    Component {
        id: host
        T.Popup {
            readonly property alias frame: frame

            anchors.centerIn: T.Overlay.overlay
            height: 190
            modal: true
            parent: T.Overlay.overlay
            width: 400

            EditViewPage {
                id: frame
                anchors.fill: parent
                closeOnSave: true
                name: "saint_john"
            }
        }
    }
}
