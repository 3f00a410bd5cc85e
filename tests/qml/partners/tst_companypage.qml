import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The invoicing company window: a new company, the tax id forms the service
// takes, the main company that stays active, the Documents tab of a saved
// company and the rights of the files tabs.
PartnersTestCase {
    id: testCase

    property var mainCompany: undefined

    function company(fields) {
        return PartnersFixture.addRecord("companies", Object.assign({
                    "name": "Test Invoicing " + Math.random().toString(36).slice(2, 8),
                    "address": "1 Main St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60606",
                    "country": "USA",
                    "taxId": "12-3456789",
                    "active": true
                }, fields || {}));
    }
    function restore() {
        if (mainCompany !== undefined) {
            Config.setValue(Config.CompanyID, mainCompany, 0, true);
            mainCompany = undefined;
        }
    }
    function saveMessage() {
        const general = window.page.item.general;
        tryVerify(() => general.address.zipField.acceptableInput, 10000);
        verify(!saveAndWait());
        return window.page.messageNotifier.text;
    }
    function test_activeOffOnTheMainCompanyOnly() {
        const main = company();
        mainCompany = Config.getValue(Config.CompanyID);
        Config.setValue(Config.CompanyID, main, 0, true);
        let page = open("companies", main);
        mouseClick(findChild(page, "activeBox"));
        verify(!page.editModel.active);
        compare(saveMessage(), "Cannot deactivate main Company! Please change it on the Preferences and then deactivate!");
        cleanup();
        page = open("companies", company());
        mouseClick(findChild(page, "activeBox"));
        verify(!page.editModel.active);
        tryVerify(() => page.general.address.zipField.acceptableInput, 10000);
        verify(saveAndWait());
    }
    function test_documentsTabOnceSaved() {
        const page = open("companies", "");
        const documents = page.tabPanelModel.data[1];
        compare(documents.text, "Documents");
        verify(!documents.enabled);
        compare(documents.toolTip, "This tab is available for Invoicing Companies only");
        cleanup();
        const stored = open("companies", company());
        const tab = stored.tabPanelModel.data[1];
        verify(tab.enabled);
        activate(stored, "Documents");
        tryVerify(() => stored.documents.item !== null, 10000);
    }
    function test_filesButtonsNeedTheEditRight() {
        const id = company();
        signInAs("manager@northwind.example.com");
        // Company files may be seen, not changed.
        PartnersFixture.useRights(7, [217]);
        verify(Rights.hasRight(Rights.CompanyFilesView));
        verify(!Rights.hasRight(Rights.CompanyFilesEdit));
        const page = open("companies", id);
        activate(page, "Files");
        const view = findChild(page, "filesView");
        tryVerify(() => view !== null && view.table !== null, 10000);
        verify(!view.addButtonEnabled);
        verify(!view.editButtonEnabled);
        verify(!view.deleteButtonEnabled);
    }
    function test_managerHasNoCompanyFiles() {
        signInAs("manager@northwind.example.com");
        const page = open("companies", "");
        verify(!page.tabPanelModel.data[1].visible, "no Documents");
        verify(!page.tabPanelModel.data[2].visible, "no Files");
    }
    function test_newCompany() {
        const page = open("companies", "");
        compare(findChild(page, "idField").text, "");
        verify(findChild(page, "activeBox").checked);
        compare(findChild(page, "businessTypeField").currentText, "None");
        verify(!page.tabPanelModel.data[2].enabled, "Files off");
        verify(findChild(page, "usdotPinField").visible);
        verify(!findChild(page, "typeField").visible, "no vendor type");
    }
    function test_taxIdWithoutHyphens() {
        const page = open("companies", company());
        type(page.general.taxField, "123456789");
        verify(page.general.taxField.acceptableInput, "the form takes nine digits");
        compare(saveMessage(), "Tax ID should be in one of the following formats: XX-XXXXXXX or XXX-XX-XXXX");
    }
    function test_usdotPinTurnsUpperCase() {
        const page = open("companies", "");
        const pin = findChild(page, "usdotPinField");
        type(pin, "1a23bc4d");
        compare(pin.text, "1A23BC4D");
        verify(pin.acceptableInput);
        type(pin, "1a23bc4");
        verify(!pin.acceptableInput);
    }
}
