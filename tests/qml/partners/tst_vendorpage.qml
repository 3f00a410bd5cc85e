import QtQuick
import QtTest
import ferrow.testing

// The vendor window: a new vendor, the type as the service takes it, the
// rows a vendor has not, and the Files tab's rights.
PartnersTestCase {
    id: testCase
    function test_managerHasNoVendorFiles() {
        signInAs("manager@northwind.example.com");
        const page = open("vendors", "");
        compare(page.tabPanelModel.data[1].text, "Files");
        verify(!page.tabPanelModel.data[1].visible);
    }
    function test_newVendor() {
        const page = open("vendors", "");
        compare(findChild(page, "idField").text, "");
        verify(!findChild(page, "f1099Box").checked);
        verify(findChild(page, "activeBox").checked);
        compare(findChild(page, "typeField").currentText.trim(), "");
        compare(findChild(page, "businessTypeField").currentText, "None");
        verify(!page.tabPanelModel.data[1].enabled);
        verify(!findChild(page, "usdotPinField").visible);
        verify(!findChild(page, "macropointField").visible);
    }
    function test_typeAsSent(data) {
        compare(vendorBody(data.index).type, data.sent);
    }
    function test_typeAsSent_data() {
        return [{
                "tag": "driver",
                "index": 1,
                "sent": "Driver"
            }, {
                "tag": "blank",
                "index": 0,
                "sent": "NA"
            }];
    }
    function vendorBody(typeIndex) {
        const page = open("vendors", "");
        findChild(page, "typeField").currentIndex = typeIndex;
        const general = page.general;
        type(findChild(page, "legalNameField"), "Vendor Legal " + typeIndex);
        type(general.taxField, "12-3456789");
        type(general.address.addressField, "5 Yard Rd");
        type(general.address.cityField, "Chicago");
        type(general.address.stateField, "IL");
        type(general.address.zipField.textField, "60606");
        tryCompare(page.editModel, "city", "Chicago", 10000);
        tryVerify(() => general.address.zipField.acceptableInput, 10000);
        TestServer.clearRequestLog();
        verify(saveAndWait());
        return lastBody("vendors", "POST");
    }
}
