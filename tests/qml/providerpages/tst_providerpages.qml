import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The EDI provider page and the API key page in their record windows: a new
// record's defaults, the name's length and case, the API key without
// blanks, the required company, and the issued key shown read-only once the
// key is opened again ("IFTTT" is never offered).
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        Config.setValue(Config.UppercaseFields, "0");
        TestServer.clearFaults();
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Opens the record `id` ("0" for a new one) of window `name`; the page.
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null, name + " has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    function typeInto(field, keys) {
        field.forceActiveFocus();
        for (const key of keys) {
            if (key === " ")
                keyClick(Qt.Key_Space);
            else
                keySequence(key);
        }
    }
    function test_apiKeyDefaults() {
        const page = open("api_keys", "0");
        verify(page.activeBox.checked);
        compare(page.keyTypeBox.currentText, "Read");
        compare(page.serviceTypeBox.currentText, "ApiV1");
        compare(page.serviceTypeBox.count, 1);
        compare(page.apiKeyField.text, "");
        verify(page.apiKeyField.readOnly);
    }
    // The id of the company's API key named `name`; "" when there is none.
    function keyNamed(name) {
        for (let id = 1; id < 100; ++id) {
            if (TestServer.record(ProviderFixture.tenant(), "api-keys", id).name === name)
                return String(id);
        }
        return "";
    }
    // Saving closes the window; the issued key is seen by opening the key again.
    function test_apiKeyIssuedAndShownOnReopening() {
        let page = open("api_keys", "0");
        page.nameField.text = "PP GATE SCREEN";
        window.page.save();
        tryVerify(() => keyNamed("PP GATE SCREEN") !== "", 10000);
        const id = keyNamed("PP GATE SCREEN");
        cleanup();
        page = open("api_keys", id);
        const field = page.apiKeyField;
        compare(field.text.length, 64);
        const input = findChild(field, "textField");
        compare(input.echoMode, TextInput.Password);
        verify(input.readOnly);
        const eye = findChild(field, "bView");
        verify(eye.visible);
        eye.clicked();
        compare(input.echoMode, TextInput.Normal);
        typeInto(input, ["x"]);
        compare(field.text.length, 64);
        for (let i = 0; i < page.serviceTypeBox.count; ++i)
            verify(page.serviceTypeBox.textAt(i) !== "IFTTT");
    }
    function test_ediProviderFields() {
        Config.setValue(Config.UppercaseFields, "1");
        const page = open("edi_providers", "0");
        verify(page.activeBox.checked);
        // The company's upper-case rule holds for the name only.
        typeInto(page.nameField, ["h", "u", "b"]);
        compare(page.nameField.text, "HUB");
        typeInto(page.urlField, ["h", "t", "t", "p"]);
        compare(page.urlField.text, "http");
        const key = findChild(page.apiKeyField, "textField");
        typeInto(key, ["k", " ", "y"]);
        compare(page.apiKeyField.text, "ky");
        compare(page.editModel.apiKey, "ky");
        // The 51st character of the name is not taken.
        page.nameField.text = "N".repeat(50);
        page.nameField.insert(50, "X");
        compare(page.nameField.text.length, 50);
    }
    function test_ediProviderNeedsItsCompany() {
        const page = open("edi_providers", "0");
        page.nameField.text = "PP HUB";
        page.urlField.text = "https://pp.example.com";
        page.apiKeyField.text = "pp-key";
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("edi-providers", "POST"), 0);
    }

    name: "ProviderPages"
    when: windowShown
}
