import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The pages that prepare an e-mail: the order page's Send -> Email.
TestCase {
    id: testCase

    // The search field whose suggestions are watched, and how many answers
    // to its whole text it has shown (the Connections below count them).
    property var searchedField: null
    property int wholeTextAnswers: 0
    property var window: null

    function addresses(composer) {
        const list = [];
        for (let row = 0; row < composer.contactsModel.rowCount(); ++row)
            list.push(composer.contactsModel.data(composer.contactsModel.index(row, 0), 258));
        return list;
    }
    function attachments(composer) {
        const files = composer.contactsModel.attachmentsModel();
        const names = [];
        for (let row = 0; row < files.rowCount(); ++row)
            names.push(String(files.data(files.index(row, 0), 257)));
        return names;
    }
    function cleanup() {
        searchedField = null;
        if (window) {
            window.destroy();
            window = null;
        }
    }
    // Clicks the page's tab `text` in the window's tab bar.
    function clickTab(page, text) {
        const list = page.tabPanelModel.data;
        for (let row = 0; row < list.length; ++row) {
            if (list[row].text !== text)
                continue;
            const bar = window.page.tabPanel.list;
            bar.positionViewAtIndex(row, ListView.Contain);
            tryVerify(() => bar.itemAtIndex(row) !== null);
            mouseClick(bar.itemAtIndex(row));
            return;
        }
        fail("no tab " + text);
    }

    // The field's suggestions answer a search sent once the typing pauses,
    // and only the latest search's answer fills the list: once the last
    // key is typed, an answer shown while no pause is waited for answers
    // the whole text.
    Connections {
        function onSuggestionsModelChanged() {
            if (!findChild(testCase.searchedField, "suggestionTimer").running)
                ++testCase.wholeTextAnswers;
        }

        target: testCase.searchedField ? testCase.searchedField.helper : null
    }

    // The id of the first record of `path` whose `field` is `value`.
    function idOf(path, field, value) {
        for (let id = 1; id < 100; ++id) {
            const record = MessagingFixture.record(path, String(id));
            if (record && record[field] === value)
                return String(id);
        }
        return "";
    }
    function init() {
        TestServer.clearSinks();
        Config.setValue(Config.EmailEnabled, 1, 0, true);
    }

    // The demo order `number` opened in its record window; the page.
    function openDemoOrder(number) {
        const found = MessagingFixture.list("orders", ["id", "orderNumber"]).filter(r => r.orderNumber === number);
        compare(found.length, 1, number);
        window = WindowFactory.editViewWindow("orders", String(found[0].id), null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        // The demo's truck 101, Maria Lopez and trailer 5301 carry alerts:
        // closed with their Ok, as a dispatcher does.
        const alerts = window.page.item.dialogs.messageDialog;
        tryVerify(() => alerts.item !== null && alerts.item.opened, 10000, "the assets alerts");
        mouseClick(alerts.item.standardButton(T.Dialog.Ok));
        tryVerify(() => !alerts.item.visible, 5000);
        return window.page.item;
    }
    // A picture of the window for a person to look at, when FERROW_SCREENSHOT
    // names a file (under Xvfb); `suffix` tells the pictures apart.
    function shoot(suffix) {
        const path = MessagingFixture.screenshotPath();
        if (path === "")
            return;
        let saved = false;
        window.contentItem.grabToImage(result => saved = result.saveToFile(path.replace(/\.png$/, "") + "-" + suffix + ".png"));
        tryVerify(() => saved, 10000);
    }

    // Send -> Email -> "+" -> Customer: the contact dialog opens over the
    // composer, and the customer picked in its list (O'Brien Hauling of the
    // demo, whose billing address is ap@obrienhauling.example.com) becomes
    // a recipient.
    function test_aCustomerPickedInTheContactDialogIsAdded() {
        const page = openDemoOrder("NW-1001");
        Settle.click(testCase, findChild(page, "sendButton"), "Send");
        const item = findChild(page, "sendEmailItem");
        tryVerify(() => item.visible && item.menu !== null && item.menu.opened, 10000, "Email offered");
        item.triggered();
        const popup = findChild(window.page, "sendEmailPopup");
        tryVerify(() => popup.opened, 10000, "the e-mail page opens");
        const composer = findChild(window.page, "emailLoader").item;
        tryVerify(() => composer.width > 0 && findChild(composer, "addContactButton").visible, 5000);
        mouseClick(findChild(composer, "addContactButton"));
        tryVerify(() => composer.addMenu.opened, 5000);
        const customer = findChild(composer.addMenu, "addCustomer");
        mouseClick(customer);
        const dialog = findChild(composer, "customerDialog") || composer.customerDialog;
        tryVerify(() => dialog && dialog.opened, 5000, "the contact dialog opens");
        verify(dialog.parent !== null, "on the window's overlay");
        const field = dialog.searchField;
        searchedField = field;
        mouseClick(field.textField);
        for (const character of "O'Brien")
            keyClick(character);
        // The last key starts its pause again: an answer shown before it
        // answers a shorter text.
        wholeTextAnswers = 0;
        const suggestions = findChild(field, "suggestionPopup");
        const rows = suggestions.list;
        const rowOf = () => {
            for (let row = 0; row < rows.count; ++row) {
                const shown = rows.itemAtIndex(row);
                if (shown && String(shown.text !== undefined ? shown.text : "").indexOf("O'Brien Hauling") >= 0)
                    return row;
            }
            return -1;
        };
        // A loaded machine first shows the answers to the text's beginning,
        // and the list is made again for each newer answer: the row is
        // clicked once the list shows the answer to the whole text.
        tryVerify(() => wholeTextAnswers > 0 && suggestions.opened && rowOf() >= 0, 10000, "O'Brien Hauling suggested");
        shoot("contact-dialog");
        rows.positionViewAtIndex(rowOf(), ListView.Contain);
        waitForRendering(rows);
        mouseClick(rows.itemAtIndex(rowOf()));
        tryVerify(() => !dialog.dataRetrieving && dialog.chosen(), 10000, "the customer's fields come");
        tryVerify(() => addresses(composer).indexOf("ap@obrienhauling.example.com") >= 0, 10000, "the address added: " + addresses(composer));
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        tryVerify(() => !dialog.visible, 5000);
        compare(addresses(composer).filter(a => a === "ap@obrienhauling.example.com").length, 1, "once");
    }

    // NW-1001 -> Files -> its file -> "Send via Email": the order's e-mail
    // composer opens with the file attached and the order's subject.
    function test_aFileOfTheFilesTabGoesOutAttached() {
        const page = openDemoOrder("NW-1001");
        clickTab(page, "Files");
        const tab = page.tabs.files;
        tryVerify(() => tab.made && tab.table.count > 0, 15000, "the order's files");
        const nameColumn = tab.table.columnIndex("name");
        const fileName = tab.table.columnTextById(nameColumn, tab.editModel.filesModel.rowId(0));
        verify(fileName !== "");
        tryVerify(() => tab.table.contentTable.itemAtCell(Qt.point(nameColumn, 0)) !== null, 10000);
        mouseClick(tab.table.contentTable.itemAtCell(Qt.point(nameColumn, 0)));
        tryVerify(() => tab.rowSelected, 5000);
        verify(tab.sendButton.visible, "Send via Email offered");
        tryVerify(() => tab.sendButton.enabled, 5000);
        mouseClick(tab.sendButton);
        const popup = findChild(window.page, "sendEmailPopup");
        tryVerify(() => popup.opened, 10000, "the e-mail page opens");
        const composer = findChild(window.page, "emailLoader").item;
        verify(composer !== null);
        compare(composer.subject, "Order: " + window.page.editModel.itemId);
        tryVerify(() => attachments(composer).indexOf(fileName) >= 0, 15000, "the file attached: " + attachments(composer));
        shoot("files-email");
        tryVerify(() => !tab.sendButton.visible || tab.sendButton.enabled, 10000, "the button comes back");
    }
    function test_orderEmailGoesToTheDriverAndMarksTheOrderDispatched() {
        // Demo: truck 101, driven by Maria Lopez.
        const truck = idOf("trucks", "unitNumber", "101");
        const maria = idOf("drivers", "firstName", "Maria");
        verify(truck !== "" && maria !== "");
        const id = MessagingFixture.addOrder({
                "truckId": Number(truck),
                "driverId": Number(maria),
                "status": "Assigned"
            });
        verify(id !== "");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        const item = findChild(page, "sendEmailItem");
        verify(item !== null);
        const send = findChild(page, "sendButton");
        tryVerify(() => send.visible && send.enabled, 10000, "Send offered");
        send.clicked();
        tryVerify(() => item.visible, 10000, "Email offered");
        item.triggered();
        const loader = findChild(window.page, "emailLoader");
        verify(loader !== null);
        tryVerify(() => loader.item !== null, 10000);
        const composer = loader.item;
        compare(composer.width, 850);
        compare(composer.height, 550);
        compare(composer.subject, "Order: " + id);
        const addresses = () => {
            const list = [];
            for (let row = 0; row < composer.contactsModel.rowCount(); ++row)
                list.push(composer.contactsModel.data(composer.contactsModel.index(row, 0), 258));
            return list;
        };
        tryVerify(() => addresses().indexOf("maria.lopez@example.com") >= 0, 10000, "the driver's address");
        tryVerify(() => composer.message !== "", 10000, "the order's text");
        composer.send();
        tryVerify(() => TestServer.sinkEntries("email").length === 1, 20000);
        compare(TestServer.sinkEntries("email")[0].to, ["maria.lopez@example.com"]);
        tryVerify(() => MessagingFixture.record("orders", id).dispatched === true, 10000, "the order dispatched");
    }

    name: "EmailHosts"
    visible: true
    when: windowShown
}
