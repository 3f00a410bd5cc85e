import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils
import ferrow.validators

// The fuel-card transaction page in its window. Demo records used: Maria
// Lopez's "NW-FC-1001" (Fuel, entered by hand) and "EFS-55120" (reported by
// EFS, with EFS's own record), the driver Aisha Khan (owner Khan Trucking LLC, who bears her fuel
// cards, 3 % off the amount), the ZIP code 60608 (Chicago, IL), and the
// Fuel Card Transactions tabs of Maria's and truck 101's windows.
FuelCardTestCase {
    id: testCase
    function test_discountAndTotal() {
        const page = transaction("NW-FC-1001");
        verify(!element(page, "Original Transaction").enabled);
        verify(!page.dateField.isReadOnly);
        compare(page.amountField.money, 77.98);
        compare(page.discountField.max, 77.98 + 1.5);
        compare(page.totalField.money, 1.5 + 77.98 - 1);
        page.editModel.quantity = 50;
        compare(page.amountField.money, 194.95);
        compare(page.discountField.max, 194.95 + 1.5);
        compare(page.totalField.money, 1.5 + 194.95 - 1);
        page.editModel.fees = 0;
        compare(page.totalField.money, 194.95 - 1);
    }
    // A provider's transaction: the provider's date and item code stay.
    // Maria's Fuel Card Transactions tab offers Edit, which opens the
    // transaction in its window.
    function test_driverTabOpensTheTransaction() {
        const driverWindow = WindowFactory.editViewWindow("drivers", idOf("drivers", "lastName", "Lopez"), null);
        WindowFactory.showWindow(driverWindow);
        tryVerify(() => driverWindow.page.item !== null && !driverWindow.page.editModel.loading, 15000);
        const elements = driverWindow.page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Fuel Card Transactions")
                driverWindow.page.tabPanel.activate(i);
        }
        const tab = findChild(driverWindow.page.item, "fuelCardTransactionsTab");
        verify(tab !== null);
        tryVerify(() => tab.table && tab.table.rowCount >= 2, 10000);
        verify(tab.editButton.visible);
        const id = idOf("fuel-card-transactions", "invoice", "NW-FC-1001");
        tab.edit(id);
        let opened = null;
        tryVerify(() => {
                opened = WindowFactory.windowsList.find(entry => entry && entry.visible !== undefined && entry.title === "Fuel Card Transaction - " + id) || null;
                return opened !== null && opened.page.item !== null && !opened.page.editModel.loading;
            }, 15000);
        compare(opened.page.editModel.invoice, "NW-FC-1001");
    }
    // EFS's item code cannot be typed over: letters, Backspace, Delete and
    // a pasted text leave DSL chosen, and the transaction still saves.
    function test_efsItemCannotBeTypedOver() {
        const page = transaction("EFS-55120");
        const field = page.itemField.textField;
        compare(page.itemField.itemId, "DSL");
        // Something to paste: the field's own text, copied.
        field.selectAll();
        field.copy();
        mouseClick(field);
        tryVerify(() => field.activeFocus);
        keyClick(Qt.Key_X);
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Delete);
        keySequence(StandardKey.Paste);
        keySequence(StandardKey.Cut);
        // The choice would be dropped on the next turn of the event loop.
        wait(0);
        compare(field.text, "DSL - Diesel");
        compare(page.itemField.itemId, "DSL");
        compare(page.editModel.item, "DSL");
        window.page.save();
        tryVerify(() => TestServer.requestCount("fuel-card-transactions/" + page.editModel.itemId, "PUT") === 1, 10000);
        verify(window.page.messageNotifier.text !== "Please fill all required fields correctly.");
    }
    function test_efsTransaction() {
        const page = transaction("EFS-55120");
        compare(page.editModel.provider, FuelCardProvider.EfsSOAP);
        compare(page.itemLabel.text, "Item*");
        verify(page.itemField.mandatory);
        verify(!page.itemField.expandEnabled);
        verify(page.dateField.isReadOnly);
        verify(element(page, "Original Transaction").enabled);
        // EFS's own record, on its page, read-only.
        tryVerify(() => page.originalPage !== null, 10000);
        verify(String(page.originalLoader.source).endsWith("/EfsFuelCardPage.qml"));
        verify(page.originalPage.readOnly);
        compare(page.itemField.itemId, "DSL");
        compare(page.itemField.text, "DSL - Diesel");
        // Which amount is which: General's Amount is the retail price of the
        // purchase, which EFS reports as its Retail Amount; EFS's own Amount
        // is what it bills after its price. Both tabs come to one total.
        compare(page.amountField.text, "$95.02");
        compare(page.discountField.text, "$2.88");
        compare(page.totalField.text, "$92.14");
        const efs = name => findChild(page.originalPage, name).text;
        compare(efs("retailAmount"), "$95.02");
        compare(efs("amount"), "$92.14");
        compare(efs("discount"), "$2.88");
        compare(efs("total"), "$92.14");
    }
    function test_newRecord() {
        const page = open("fuel_card_transactions", "");
        verify(page.editModel.isNew);
        verify(!element(page, "Original Transaction").enabled);
        verify(element(page, "General").enabled);
        verify(!page.dateField.isReadOnly);
        verify(!page.ownerChargeBox.enabled);
        verify(!page.driverGroupsBox.visible);
        verify(!page.driverGroupLabel.visible);
        verify(!page.itemField.mandatory);
        verify(page.itemField.expandEnabled);
        compare(page.itemLabel.text, "Item");
        compare(page.typeBox.currentText, "Non Fuel");
    }
    // Aisha's owner bears her fuel cards: the owner charge turns on, and
    // for fuel she gets 3 % off the amount.
    function test_pickAisha() {
        const page = open("fuel_card_transactions", "");
        tryVerify(() => page.editModel.driverGroupsModel.rowCount() > 0, 10000);
        page.editModel.type = FuelCardTransactionsModel.Fuel;
        page.editModel.retailUnitPrice = 3;
        page.editModel.quantity = 100;
        pick(page.driverField, idOf("drivers", "lastName", "Khan"));
        tryVerify(() => page.ownerChargeBox.checked, 10000);
        verify(page.ownerChargeBox.enabled);
        verify(page.driverGroupsBox.visible);
        tryCompare(page.editModel, "discount", 9, 10000);
        compare(page.editModel.yourUnitPrice, 2.91);
        compare(page.totalField.money, 291);
    }
    // Truck 101's Fuel Card Transactions tab offers Edit, which opens the
    // transaction in its window.
    function test_truckTabOpensTheTransaction() {
        const truckWindow = WindowFactory.editViewWindow("trucks", idOf("trucks", "unitNumber", "101"), null);
        WindowFactory.showWindow(truckWindow);
        tryVerify(() => truckWindow.page.item !== null && !truckWindow.page.editModel.loading, 15000);
        const tab = truckWindow.page.item.tabs.fuelCardTransactions;
        verify(tab.canOpen);
        verify(tab.editVisible);
        const id = idOf("fuel-card-transactions", "invoice", "NW-FC-1001");
        tab.edit(id);
        let opened = null;
        tryVerify(() => {
                opened = WindowFactory.windowsList.find(entry => entry && entry.visible !== undefined && entry.title === "Fuel Card Transaction - " + id) || null;
                return opened !== null && opened.page.item !== null && !opened.page.editModel.loading;
            }, 15000);
        compare(opened.page.editModel.invoice, "NW-FC-1001");
    }
    // While both unit prices are empty both are mandatory, and 0 counts as empty.
    function test_unitPriceStars() {
        const page = open("fuel_card_transactions", "");
        compare(page.retailPriceLabel.text, "Retail Unit Price*");
        compare(page.yourPriceLabel.text, "Your Unit Price*");
        compare(page.retailPriceField.type, MoneyValidator.UnsignedPositive);
        compare(page.yourPriceField.type, MoneyValidator.UnsignedPositive);
        page.editModel.yourUnitPrice = 3.25;
        compare(page.retailPriceLabel.text, "Retail Unit Price");
        compare(page.yourPriceLabel.text, "Your Unit Price");
        compare(page.retailPriceField.type, MoneyValidator.Unsigned);
        compare(page.yourPriceField.type, MoneyValidator.Unsigned);
        page.editModel.yourUnitPrice = 0;
        compare(page.yourPriceField.type, MoneyValidator.UnsignedPositive);
        // A new record without a price is not saved.
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("fuel-card-transactions", "POST"), 0);
    }
    function test_zipFillsCityAndState() {
        const page = open("fuel_card_transactions", "");
        verify(page.zipField.visible);
        pick(page.zipField, "60608");
        tryCompare(page.cityField, "text", "Chicago", 10000);
        compare(page.stateField.text, "IL");
        compare(page.editModel.city, "Chicago");
        compare(page.editModel.state, "IL");
        verify(!page.zipField.visible);
        verify(!page.zipLabel.visible);
    }
    function transaction(invoice) {
        return open("fuel_card_transactions", idOf("fuel-card-transactions", "invoice", invoice));
    }
}
