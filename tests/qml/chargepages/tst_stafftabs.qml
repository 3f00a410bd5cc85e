import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import qml

// The staff pay tabs over the user model of the demo's Grace Kim, in a host
// standing in for the user page: the charges tab's buttons by right, its
// pop-up that ties a new charge to her and reloads on Ok, the delete that
// reloads, and the settlements tab's buttons and file names.
ChargeTestCase {
    id: testCase

    readonly property var chargesTab: tabsLoader.item ? tabsLoader.item.chargesTab : null
    property string grace: ""
    readonly property var settlementsTab: tabsLoader.item ? tabsLoader.item.settlementsTab : null
    property var userModel: null

    function initTestCase() {
        grace = idOf("users", "name", "Grace Kim");
        userModel = EditFactory.model("users", host);
        verify(userModel !== null);
        const loaded = loadedSpy.count;
        userModel.load(grace);
        tryVerify(() => loadedSpy.count > loaded && !userModel.loading, 15000);
    }
    function listRequests() {
        return TestServer.requestCount("users/" + grace + "/charges/list*", "GET");
    }
    // Selects the row of the tab's table whose id is `id`, once listed.
    function selectRow(tab, id) {
        const rowOf = () => {
            if (!tab.made)
                return -1;
            for (let row = 0; row < tab.table.count; ++row) {
                if (String(tab.table.model.rowId(row)) === String(id))
                    return row;
            }
            return -1;
        };
        tryVerify(() => rowOf() !== -1, 10000, "row " + id);
        const row = rowOf();
        tab.table.currentRow = row;
        tab.table.d.updateSelectedId();
        compare(String(tab.table.selectedId), String(id));
        return row;
    }
    function test_chargesTab() {
        chargesTab.loadTable();
        tryVerify(() => chargesTab.made, 10000);
        compare(chargesTab.editButton.text, "Edit");
        verify(!chargesTab.editButton.enabled, "Edit waits for a row");
        chargesTab.addButton.clicked();
        const popup = chargesTab.itemPopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        compare(popup.width, 600);
        compare(popup.height, 445);
        const model = popup.page.editModel;
        compare(model.userId, grace, "a new charge belongs to the user");
        verify(model.isNew);
        model.invoicingCompanyId = idOf("companies", "name", "Northwind Freight Lines");
        model.accountId = idOf("accounts", "name", "Driver deductions");
        model.date = new Date(2025, 4, 20);
        model.rate = 18;
        model.description = "Tab charge";
        const before = listRequests();
        popup.page.saveAndClose();
        tryVerify(() => !popup.opened, 10000, popup.page ? popup.page.messageNotifier.text : "");
        compare(TestServer.requestCount("users/" + grace + "/charges", "POST"), 1);
        tryVerify(() => listRequests() > before, 10000, "Ok reloads the list");
    }
    function test_deleteReloads() {
        const id = ChargeFixture.post("users/" + grace + "/charges", {
                "type": "Deduction",
                "date": Qt.formatDate(new Date(), "yyyy-MM-dd"),
                "rate": 7,
                "description": "To delete"
            });
        verify(id !== "");
        chargesTab.loadTable();
        selectRow(chargesTab, id);
        chargesTab.deleteButton.clicked();
        tryVerify(() => chargesTab.deleteDialog.opened, 5000);
        compare(chargesTab.deleteDialog.itemId, id);
        const before = listRequests();
        chargesTab.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("users/" + grace + "/charges/" + id, "DELETE") === 1, 10000);
        tryVerify(() => listRequests() > before, 10000, "a delete reloads the list");
    }
    // "Send via Email" pressed before the tab's composer has been made: the
    // settlement's PDF and the payee's address still reach the composer.
    function test_emailBeforeTheComposerIsMade() {
        settlementsTab.loadTable();
        tryVerify(() => settlementsTab.made && settlementsTab.table.count > 0, 10000);
        const tab = createTemporaryObject(settlementsTabComponent, host);
        tab.loadTable();
        verify(tab.made);
        const id = String(tab.table.model.rowId(0));
        selectRow(tab, id);
        compare(tab.emailPage, null, "the composer is still being made");
        tab.emailButton.clicked();
        verify(tab.emailPopup.opened);
        tryVerify(() => tab.emailPage !== null, 10000);
        const composer = tab.emailPage;
        tryVerify(() => composer.contactsModel.attachmentsModel().rowCount() === 1, 10000, "the settlement's PDF");
        tryVerify(() => composer.contactsModel.rowCount() === 1, 10000, "the payee's address");
        compare(composer.subject, "Settlement: " + id);
        tab.emailPopup.close();
    }
    function test_settlementFileNames() {
        settlementsTab.loadTable();
        tryVerify(() => settlementsTab.made && settlementsTab.table.count > 0, 10000);
        verify(!settlementsTab.actionRow.enabled, "nothing before a row is chosen");
        const id = String(settlementsTab.table.model.rowId(0));
        selectRow(settlementsTab, id);
        verify(settlementsTab.actionRow.enabled);
        verify(settlementsTab.viewButton.visible && settlementsTab.downloadButton.visible);
        compare(settlementsTab.editButton.text, "Edit");
        const kept = userModel.name;
        userModel.name = "Dozo Vov Vuv";
        const column = settlementsTab.table.columnIndex("Date");
        verify(column !== -1);
        const shown = settlementsTab.table.columnTextById(column, id).split(" ")[0].replace(/\//g, "-");
        compare(settlementsTab.fileName(id), "Settlement_" + id + "_Dozo_Vov_Vuv_" + shown + ".pdf");
        // As the company writes its dates (M/d/yyyy): 2-21-2027.
        verify(/^\d{1,2}-\d{1,2}-\d{4}$/.test(shown), shown);
        const columns = settlementsTab.table.model.columns();
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (String(columns.data(columns.index(row, 0), ColumnsModel.NameRole)).toLowerCase() === "date")
                columns.setData(columns.index(row, 0), true, ColumnsModel.HiddenRole);
        }
        tryVerify(() => settlementsTab.table.columnIndex("Date") === -1, 5000);
        compare(settlementsTab.fileName(id), "Settlement_" + id + "_Dozo_Vov_Vuv.pdf");
        userModel.name = kept;
    }

    name: "StaffTabs"
    visible: true

    Item {
        id: host
        height: 500
        width: 800

        // The tabs are made once the user model exists, as on the user page.
        Loader {
            id: tabsLoader
            active: testCase.userModel !== null
            anchors.fill: parent

            sourceComponent: Item {
                readonly property alias chargesTab: chargesTab
                readonly property alias settlementsTab: settlementsTab

                UserChargesTab {
                    id: chargesTab
                    editViewPageName: "user_charges"
                    height: 240
                    model: testCase.userModel
                    tableViewModel: testCase.userModel.chargesModel
                    width: 800

                    onDeleteRequested: itemId => testCase.userModel.deleteCharge(itemId)
                }
                UserSettlementsTab {
                    id: settlementsTab
                    height: 240
                    model: testCase.userModel
                    width: 800
                    y: 250
                }
            }
        }
    }
    Component {
        id: settlementsTabComponent
        UserSettlementsTab {
            height: 240
            model: testCase.userModel
            width: 800
        }
    }
    SignalSpy {
        id: loadedSpy
        signalName: "loaded"
        target: testCase.userModel
    }
}
