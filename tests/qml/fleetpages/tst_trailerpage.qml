import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The trailer page against the local service: the reefer-only tab and
// fields, the sub-record tabs of a new trailer, the truck and driver line
// as plain text, the inspection file buttons and the delete question.
FleetTestCase {
    id: testCase
    // A unit number or a name with markup shows as text.
    function test_assignmentLineIsText() {
        const id = idOf("trailers", "unitNumber", "5301");
        const page = open("trailers", id);
        page.editModel.truck = "<i>T&1</i>";
        page.editModel.driver = "";
        const label = page.general.truckLabel;
        verify(label.visible);
        verify(!page.general.driverLabel.visible);
        compare(label.text, "<b>Truck: </b>&lt;i&gt;T&amp;1&lt;/i&gt;");
    }
    function test_engineHoursDelete() {
        const id = idOf("trailers", "unitNumber", "5301");
        const page = open("trailers", id);
        activate(page, "Engine Hours");
        const tab = page.tabs.engineHours;
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        verify(!tab.editButton.visible, "engine hours are not edited");
        tab.table.currentRow = 0;
        tab.table.d.updateSelectedId();
        const rowId = String(tab.table.selectedId);
        press(tab.deleteButton);
        tryCompare(page.warningDialog, "opened", true);
        compare(page.warningDialog.title, "Do you want to delete the selected item(s)?");
        page.warningDialog.accept();
        tryVerify(() => TestServer.requestCount("trailers/" + id + "/engine-hours/" + rowId, "DELETE") === 1, 10000);
    }
    // View and Download need a stored file; the proposed name keeps no folder.
    function test_inspectionFile() {
        const id = idOf("trailers", "unitNumber", "5301");
        const page = open("trailers", id);
        activate(page, "Inspections");
        const tab = page.tabs.inspections;
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        let withFile = -1;
        let without = -1;
        for (let row = 0; row < tab.table.count; ++row) {
            if (page.editModel.inspectionFileName(row) !== "")
                withFile = row;
            else
                without = row;
        }
        verify(withFile >= 0, "an inspection with a file");
        tab.table.currentRow = withFile;
        tab.table.d.updateSelectedId();
        tryVerify(() => tab.viewButton.enabled && tab.downloadButton.enabled);
        tab.downloadButton.clicked();
        compare(tab.saveDialog.fileName, FileHelper.safeFileName(page.editModel.inspectionFileName(withFile)));
        const target = FleetFixture.tempPath("inspection.pdf");
        tab.saveDialog.fileName = target;
        tab.saveDialog.accepted();
        tryVerify(() => FleetFixture.fileSize(target) > 0, 10000, "the file is written");
        compare(FileHelper.safeFileName("../x.pdf"), "x.pdf");
        if (without >= 0) {
            tab.table.currentRow = without;
            tab.table.d.updateSelectedId();
            tryVerify(() => !tab.viewButton.enabled && !tab.downloadButton.enabled);
        }
    }
    function test_newTrailerKeepsDimensions() {
        const page = open("trailers", "");
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === "General" || list[i].text === "Dimensions")
                verify(list[i].enabled, list[i].text);
            else
                verify(!list[i].enabled, list[i].text + " off before the first save");
        }
    }
    function test_reeferFollowsTheType() {
        const id = idOf("trailers", "unitNumber", "5301");
        const page = open("trailers", id);
        const engine = element(page, "Engine Hours");
        compare(engine.toolTip, "Available only for Reefers");
        engine.entered();
        verify(engine.toolTipVisible);
        engine.exited();
        verify(!engine.toolTipVisible);
        const typeBox = page.general.typeBox;
        const reefer = typeBox.indexOfValue("R");
        verify(reefer >= 0);
        typeBox.currentIndex = reefer;
        typeBox.activated(reefer);
        tryVerify(() => engine.enabled);
        verify(page.general.tempRangeRow.visible);
        const other = reefer === 0 ? 1 : 0;
        typeBox.currentIndex = other;
        typeBox.activated(other);
        tryVerify(() => !engine.enabled);
        verify(!page.general.tempRangeRow.visible);
    }

    name: "TrailerPage"
}
