import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.controllers
import ferrow.enums
import ferrow.testing
import ferrow.utils
import qml

// The Saint John Capital form as the invoicing page shows it: a modal
// pop-up of 400 by 190 holding the record frame of "saint_john", loaded as
// record "0"; its save hands the values to the submission of Northwind
// Brokerage's factoring orders.
TestCase {
    id: testCase

    property var popup: null

    function choose(box, text) {
        box.forceActiveFocus();
        for (let i = 0; i < 10 && box.currentText !== text; ++i)
            keyClick(Qt.Key_Down);
        compare(box.currentText, text);
    }
    function cleanup() {
        if (popup) {
            popup.close();
            popup.destroy();
            popup = null;
        }
        TestServer.clearRequestLog();
    }
    // The demo company of that name (its id), looked up as stored.
    function companyId(name) {
        for (let id = 1; id < 50; ++id) {
            if (InvoicingFixture.record("companies", String(id)).name === name)
                return id;
        }
        return 0;
    }
    function frame() {
        return popup.frame;
    }
    function localDate(days) {
        const date = new Date();
        date.setDate(date.getDate() + days);
        return (date.getMonth() + 1) + "/" + date.getDate() + "/" + date.getFullYear();
    }
    function okButton() {
        return findChild(frame(), "okButton");
    }
    function openForm() {
        popup = host.createObject(testCase);
        popup.open();
        frame().load("0");
        tryVerify(() => frame().item !== null && frame().editModel !== null && !frame().editModel.loading, 10000);
        return frame().item;
    }
    function test_aPaymentDateIsRequired() {
        const page = openForm();
        const saved = signalSpy.createObject(testCase, {
                "target": frame(),
                "signalName": "saved"
            });
        choose(page.deliveryTypeBox, "Cash at Pick-Up");
        tryVerify(() => okButton().enabled);
        okButton().clicked();
        compare(saved.count, 0);
        verify(popup.opened);
        // Yesterday is no payment date.
        typeDate(page.paymentDateField, localDate(-1));
        okButton().clicked();
        compare(saved.count, 0);
        verify(popup.opened);
    }
    function test_opensWithTheDefaults() {
        const page = openForm();
        compare(page.paymentTypeBox.currentText, "ACH");
        compare(page.deliveryTypeBox.currentText, "Cash on Delivery");
        compare(page.paymentDateField.text, "");
        compare(frame().editModel.paymentType, "ACH");
        compare(frame().editModel.deliveryType, "Cash on Delivery");
        verify(!okButton().enabled);
        // Ok comes with the first change.
        choose(page.paymentTypeBox, "Wire");
        tryVerify(() => okButton().enabled);
        compare(frame().editModel.paymentType, "Wire");
    }
    function test_theValuesTravelUntranslated() {
        const page = openForm();
        choose(page.paymentTypeBox, "VISA Card");
        choose(page.deliveryTypeBox, "Cash at Pick-Up");
        typeDate(page.paymentDateField, localDate(0));
        compare(page.paymentDateField.acceptableInput, true);
        const saved = signalSpy.createObject(testCase, {
                "target": frame(),
                "signalName": "saved"
            });
        tryVerify(() => okButton().enabled);
        okButton().clicked();
        saved.wait(10000);
        tryVerify(() => !popup.opened);
        // As the invoicing page does on "saved": the values, then the run
        // of a factoring order of Northwind Brokerage (Saint John Capital).
        const brokerage = companyId("Northwind Brokerage");
        verify(brokerage > 0);
        const order = InvoicingFixture.addOrder({
                "status": "Delivered",
                "invoicingCompanyId": brokerage,
                "billingType": "Factoring",
                "hold": false
            });
        verify(order !== "");
        const helper = helperComponent.createObject(testCase);
        helper.path = "orders-accounting/factoring-provider";
        helper.companyId = brokerage;
        tryCompare(helper, "factoringProviderType", FactoringProvider.SaintJohn, 10000);
        const finished = signalSpy.createObject(testCase, {
                "target": helper,
                "signalName": "finished"
            });
        helper.setParametersModel(frame().editModel);
        helper.process([], [order], "");
        finished.wait(20000);
        compare(helper.errorText(), "");
        const body = TestServer.requestLog("orders-accounting/factoring")[0].body;
        compare(body.paymentType, "VISA Card");
        compare(body.deliveryType, "Cash at Pick-Up");
        verify(String(body.paymentDate).length >= 10);
        helper.destroy();
    }
    function typeDate(field, text) {
        const input = findChild(field, "dateText");
        input.forceActiveFocus();
        keySequence(StandardKey.SelectAll);
        for (const character of text)
            keyClick(character);
        keyClick(Qt.Key_Tab);
    }

    height: 600
    visible: true
    when: windowShown
    width: 800

    Component {
        id: host
        T.Popup {
            id: root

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

                onClose: root.close()
            }
        }
    }
    Component {
        id: helperComponent
        BillingProviderHelper {
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
