import QtQuick
import QtTest
import ferrow.components
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The service provider page in a pop-up of 400 x 400 over a test window,
// as the preferences' provider tabs will hold it: the rows each kind shows
// and stars, the Twilio SID rule, the map key, the Google and Trimble
// options, the Driveroo feed UUIDs, the type lock of the demo Twilio
// account, and the bodies each kind saves.
MaintenanceTestCase {
    id: testCase

    property var keptMapKey: undefined

    function cleanup() {
        popup.close();
        tryCompare(popup, "visible", false);
        if (keptMapKey !== undefined)
            Config.setValue(Config.MapKey, keptMapKey, 0, true);
        keptMapKey = undefined;
        TestServer.clearFaults();
    }
    function initTestCase() {
        keptMapKey = undefined;
    }
    function openPopup(id) {
        popup.openRecord(id);
        tryVerify(() => popup.opened && popup.page !== null && popup.page.item !== null && !popup.page.editModel.loading, 15000);
        return popup.page.item;
    }
    function setMapKey(key) {
        if (keptMapKey === undefined)
            keptMapKey = Config.getValue(Config.MapKey);
        Config.setValue(Config.MapKey, key, 0, true);
        compare(String(Config.getValue(Config.MapKey) || ""), key);
    }

    // The texts of the shown labels and check boxes, in reading order.
    function shownRows(page) {
        const out = [];
        const children = page.grid.children;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (!child.visible || child.text === undefined || String(child.text) === "")
                continue;
            if (child.checkable === true || child.bindingProperty === undefined)
                out.push(String(child.text));
        }
        return out;
    }
    function spy(target, signal) {
        const made = Qt.createQmlObject("import QtTest; SignalSpy {}", testCase);
        made.target = target;
        made.signalName = signal;
        return made;
    }

    // What each kind sends, through the model the page fills.
    function test_bodies(data) {
        const page = openPopup("0");
        const model = page.editModel;
        model.type = data.type;
        for (const key in data.set)
            model[key] = data.set[key];
        const saved = spy(popup.page.editModel, "saved");
        popup.page.save();
        saved.wait(10000);
        verify(saved.signalArguments[0][0], model.errorText() + " " + popup.page.messageNotifier.text);
        const body = TestServer.requestLog("service-providers")[0].body;
        for (const key in data.sent)
            compare(body[key], data.sent[key], key);
        for (const key of data.absent)
            verify(body[key] === undefined, key + " is not sent");
        saved.destroy();
    }
    function test_bodies_data() {
        return [{
                "tag": "Twilio",
                "type": ServiceProvider.Twilio,
                "set": {
                    "login": "SK0042",
                    "accountSid": "AC0042",
                    "password": "secret",
                    "phone": "+13125550142"
                },
                "sent": {
                    "type": "Twilio",
                    "login": "SK0042",
                    "accountSid": "AC0042",
                    "accountPhone": "+13125550142"
                },
                "absent": ["highwayOnly", "partnerMacropointId", "inspectionsFeedUuid"]
            }, {
                "tag": "Macropoint",
                "type": ServiceProvider.Macropoint,
                "set": {
                    "login": "nw-mp",
                    "password": "mp-pass",
                    "partnerMacropointId": "MP-77"
                },
                "sent": {
                    "type": "Macropoint",
                    "partnerMacropointId": "MP-77"
                },
                "absent": ["accountSid", "routingType"]
            }, {
                "tag": "Fourkites",
                "type": ServiceProvider.Fourkites,
                "set": {
                    "password": "fk-key"
                },
                "sent": {
                    "type": "Fourkites"
                },
                "absent": ["accountSid", "partnerMacropointId", "workOrderFeedUuid"]
            }];
    }

    // A feed UUID must be a version-4 UUID in lower case; the hidden,
    // mandatory password of Driveroo does not block the save.
    function test_driverooUuid(data) {
        const page = openPopup("0");
        const model = page.editModel;
        model.type = ServiceProvider.Driveroo;
        model.inspectionsFeedUuid = data.uuid;
        model.workOrderFeedUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
        const saved = spy(popup.page.editModel, "saved");
        popup.page.save();
        if (data.accepted) {
            saved.wait(10000);
            verify(saved.signalArguments[0][0], model.errorText());
            const body = TestServer.requestLog("service-providers")[0].body;
            compare(body.type, "Driveroo");
            compare(body.inspectionsFeedUuid, data.uuid);
        } else {
            compare(popup.page.messageNotifier.text, "Please fill all required fields correctly.");
            compare(TestServer.requestCount("service-providers", "POST"), 0);
        }
        saved.destroy();
    }
    function test_driverooUuid_data() {
        return [{
                "tag": "version 4, lower case",
                "uuid": "7c9e6679-7425-40de-944b-e07fc1f90ae7",
                "accepted": true
            }, {
                "tag": "upper case",
                "uuid": "7C9E6679-7425-40DE-944B-E07FC1F90AE7",
                "accepted": false
            }, {
                "tag": "version 1",
                "uuid": "c232ab00-9414-11ec-b3c8-9f6bdeced846",
                "accepted": false
            }, {
                "tag": "no dashes",
                "uuid": "7c9e6679742540de944be07fc1f90ae7",
                "accepted": false
            }];
    }
    function test_rows(data) {
        if (data.mapKey !== undefined)
            setMapKey(data.mapKey);
        const page = openPopup("0");
        const model = page.editModel;
        model.type = data.type;
        if (data.mapsProvider !== undefined)
            model.mapsProvider = data.mapsProvider;
        if (data.login !== undefined)
            type(page.loginField, data.login);
        compare(shownRows(page), data.rows);
    }
    function test_rows_data() {
        return [{
                "tag": "new: Active and Type only",
                "type": ServiceProvider.None,
                "rows": ["Active", "Type*"]
            }, {
                "tag": "Twilio SID of an account",
                "type": ServiceProvider.Twilio,
                "login": "AC5501",
                "rows": ["Active", "Type*", "SID*", "Token/Secret*", "Account SID", "Phone"]
            }, {
                "tag": "Twilio API key",
                "type": ServiceProvider.Twilio,
                "login": "SK5501",
                "rows": ["Active", "Type*", "SID*", "Token/Secret*", "Account SID*", "Phone"]
            }, {
                "tag": "Maps with a map key, Google",
                "type": ServiceProvider.Maps,
                "mapKey": "company-key",
                "mapsProvider": "google",
                "rows": ["Active", "Type*", "Key", "Routing provider", "Avoid Highways", "Avoid Tolls"]
            }, {
                "tag": "Maps without a map key, Trimble",
                "type": ServiceProvider.Maps,
                "mapKey": "",
                "mapsProvider": "trimble",
                "rows": ["Active", "Type*", "Key*", "Routing provider", "Routing Type", "Highway Only", "Avoid Tolls", "Close Borders"]
            }, {
                "tag": "Fourkites",
                "type": ServiceProvider.Fourkites,
                "rows": ["Active", "Type*", "API Key*"]
            }, {
                "tag": "Driveroo",
                "type": ServiceProvider.Driveroo,
                "rows": ["Active", "Type*", "Inspections Feed UUID", "Work Order Feed UUID"]
            }, {
                "tag": "Macropoint",
                "type": ServiceProvider.Macropoint,
                "rows": ["Active", "Type*", "Username*", "Password*", "Partner MPID"]
            }];
    }

    // The demo Twilio account keeps its type.
    function test_storedTypeLocked() {
        const page = openPopup(idOf("service-providers", "type", "Twilio"));
        compare(page.editModel.type, ServiceProvider.Twilio);
        verify(!page.typeField.enabled);
        compare(page.typeField.currentText, "Twilio");
        verify(page.eAccountSid.mandatory, "its SID is no account SID");
    }

    Item {
        id: host
        height: 400
        width: 600
    }
    RecordEditPopup {
        id: popup
        editName: "service_providers"
        height: 400
        host: host
        width: 400
    }
}
