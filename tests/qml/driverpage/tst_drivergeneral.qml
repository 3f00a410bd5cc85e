import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The driver window's General tab against the local service: a new driver
// and its ID, the pay method rules with Active and the financial rights,
// the owner of company drivers, the ZIP look-up, the tabs by settings and
// rights, the three questions of a save, the photo, the document dates,
// highlights, SSN and licence fields, and the hours-of-service row.
TestCase {
    id: testCase
    function cleanup() {
        closeAll();
        TestServer.clearFaults();
        verify(DriverFixture.signIn("admin@northwind.example.com"));
    }
    function closeAll() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function driver(lastName) {
        const id = DriverFixture.idOf("drivers", "lastName", lastName);
        verify(id !== "", lastName);
        return id;
    }
    function general(window) {
        return window.page.item.general;
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // The controls a refused save marked, by name.
    function marked(item) {
        let names = [];
        for (let i = 0; item && i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.highlightMandatory === true && child.visible)
                names.push(child.objectName + "=" + (child.text ?? child.currentText));
            names = names.concat(marked(child));
        }
        return names;
    }
    // A new driver with every required field filled.
    function newDriver(lastName) {
        const window = open(0);
        const tab = general(window);
        const model = window.page.editModel;
        tab.profile.typeBox.currentIndex = tab.profile.typeBox.find("Company Driver");
        tab.eFirstName.text = "Ada";
        tab.eLastName.text = lastName;
        model.phone = "+13125550100";
        model.email = lastName.toLowerCase() + "@example.com";
        tab.safety.licenseNumberField.text = "D100" + lastName.length;
        tab.safety.licenseStateField.text = "IL";
        const method = tab.settlements.payMethodBox;
        method.currentIndex = method.find("Flat Salary");
        return window;
    }
    function open(id) {
        const window = WindowFactory.editViewWindow("drivers", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        // Typed keys go to the active window: wait until it is this one.
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window;
    }
    function saved(page) {
        const spy = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        spy.page = page;
        return spy;
    }
    function test_aNewDriver() {
        const window = open(0);
        const page = window.page;
        const tab = general(window);
        compare(page.title, "Driver");
        compare(page.item.analyticsName, "Driver");
        compare(tab.idField.text, "");
        verify(!tab.idField.readOnly);
        compare(tab.profile.typeBox.currentText.trim(), "");
        // The flags of a new driver; no photo before the first save.
        const flags = {
            "activeBox": true,
            "freezePayableBox": false,
            "sendTargetCostBox": true,
            "eligibleForRehireBox": true,
            "advanceBox": true,
            "showSettlementsInAppBox": true
        };
        for (const name in flags)
            compare(findChild(tab.status, name).checked, flags[name], name);
        verify(!tab.photo.enabled);
        verify(tab.photo.placeholder.visible);
        verify(!findChild(tab, "eldLogView").visible);
        // Letters cannot be typed into the ID; 0 is refused at save.
        tab.idField.forceActiveFocus();
        keyClick(Qt.Key_A);
        compare(tab.idField.text, "");
        page.save();
        compare(page.messageNotifier.text, "Please fill all required fields correctly.");
        const filled = newDriver("Newton");
        const newPage = filled.page;
        general(filled).idField.text = "0";
        newPage.save();
        compare(newPage.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("drivers", "POST"), 0);
        general(filled).idField.text = "17";
        // Another tab asks to save first: No stays on General, Yes saves and opens it.
        const documents = visibleTabs(newPage).indexOf("Documents");
        verify(documents > 0);
        newPage.tabPanel.activate(documents);
        tryVerify(() => newPage.saveTabDialog.opened);
        newPage.saveTabDialog.reject();
        tryVerify(() => !newPage.saveTabDialog.visible);
        verify(newPage.tabPanel.currentIndex <= 0);
        compare(TestServer.requestCount("drivers", "POST"), 0);
        newPage.tabPanel.activate(documents);
        tryVerify(() => newPage.saveTabDialog.opened);
        newPage.saveTabDialog.accept();
        tryCompare(newPage.tabPanel, "currentIndex", documents, Settle.limitMs);
        const posts = TestServer.requestLog("drivers");
        compare(posts.length, 1);
        compare(String(posts[0].body.id), "17");
        compare(newPage.editModel.itemId, "17");
        verify(general(filled).idField.readOnly);
        verify(general(filled).photo.enabled);
    }
    function test_aStoredDriverOpensUnmodified(data) {
        const window = open(driver(data.name));
        Settle.idle(testCase, "the driver's page");
        verify(!window.page.modified);
        const closed = signalSpy.createObject(testCase, {
                "target": window,
                "signalName": "closing"
            });
        window.close();
        tryCompare(closed, "count", 1, Settle.limitMs);
        verify(!window.page.unsavedDialog.opened);
    }
    function test_aStoredDriverOpensUnmodified_data() {
        return [{
                "tag": "Maria",
                "name": "Lopez"
            }, {
                "tag": "Aisha",
                "name": "Khan"
            }, {
                "tag": "Tom",
                "name": "Becker"
            }, {
                "tag": "Dana",
                "name": "Whitfield"
            }];
    }
    function test_aUsedIdShowsTheServiceText() {
        const window = newDriver("Twice");
        general(window).idField.text = driver("Lopez");
        const done = saved(window.page);
        window.page.save();
        done.waitFor(done.count + 1);
        compare(done.signalArguments[0][0], false);
        const answer = TestServer.requestLog("drivers")[0];
        compare(answer.status, 409);
        verify(window.page.messageNotifier.text.length > 0);
        verify(window.page.editModel.isNew);
    }
    function test_commentAlerts() {
        const window = open(driver("Lopez"));
        const dialog = window.page.item.dialogs.messageDialog;
        tryVerify(() => dialog.opened, Settle.limitMs);
        compare(dialog.title, "Driver Alerts");
        verify(dialog.detailedText.indexOf("Hazmat endorsement renewal pending") >= 0, dialog.detailedText);
        dialog.close();
        const dana = open(driver("Whitfield"));
        Settle.idle(testCase, "Dana's page and its alerts");
        verify(!dana.page.item.dialogs.messageDialog.visible);
    }
    function test_companyDriversHaveNoOwner() {
        const window = open(driver("Khan"));
        const tab = general(window);
        const model = window.page.editModel;
        verify(model.payToOwner !== "");
        compare(model.deductFuelCards, Driver.Deduct.Owner);
        verify(tab.settlements.payToOwnerField.visible);
        tab.profile.typeBox.currentIndex = tab.profile.typeBox.find("Company Driver");
        compare(model.payToOwner, "");
        compare(model.payToOwnerValue, 0);
        verify(!tab.settlements.payToOwnerField.visible);
        compare(model.deductFuelCards, Driver.Deduct.Driver);
        compare(model.deductTolls, Driver.Deduct.Driver);
        const deduct = findChild(tab.settlements, "deductFuelCardsBox");
        compare(deduct.find("Owner"), -1);
        verify(window.page.modified);
    }
    function test_coordinatorQuestion() {
        const id = driver("Lopez");
        const window = open(id);
        const page = window.page;
        const model = page.editModel;
        const dialog = general(window).coordinatorDialog;
        verify(model.truckIsConnected);
        // An unchanged coordinator asks nothing.
        model.comments = "first";
        const done = saved(page);
        page.save();
        done.waitFor(done.count + 1);
        compare(done.signalArguments[0][0], true);
        verify(!dialog.opened);
        const grace = DriverFixture.idOf("users", "name", "Grace Kim");
        model.dispatcherId = grace;
        page.save();
        tryVerify(() => dialog.opened, Settle.limitMs);
        compare(dialog.title, "Change Coordinator");
        dialog.buttonBox.standardButton(T.Dialog.Cancel).clicked();
        tryVerify(() => !dialog.visible);
        compare(model.dispatcherId, grace);
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 1);
        page.save();
        tryVerify(() => dialog.opened, Settle.limitMs);
        dialog.buttonBox.standardButton(T.Dialog.Ok).clicked();
        done.waitFor(done.count + 1);
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 2);
        // Once stored, the same coordinator asks nothing again.
        model.comments = "again";
        page.save();
        done.waitFor(done.count + 1);
        verify(!dialog.opened);
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 3);
        // A driver without a truck (Lena Novak) is never asked.
        const lena = open(driver("Novak"));
        verify(!lena.page.editModel.truckIsConnected);
    }
    // The service knows a pay method the page does not offer: a driver
    // stored with it (another client, an import) keeps it and its rate.
    function test_aMovementFlatDriverKeepsHerRate() {
        const id = DriverFixture.addRecord("drivers", {
                "firstName": "Ada",
                "lastName": "Flatrate",
                "phone": "+13125550177",
                "email": "ada.flatrate@example.com",
                "licenseNumber": "L100-9001",
                "licenseState": "IL",
                "type": "Company",
                "payMethod": "MovementFlat",
                "payValue": 150
            });
        verify(id !== "");
        const window = open(id);
        const tab = general(window);
        const model = window.page.editModel;
        compare(model.payMethod, Driver.PayMethod.MovementFlat);
        compare(model.payValue, 150);
        compare(tab.settlements.payMethodBox.currentText.trim(), "");
        verify(!findChild(tab.settlements, "payValueRow").enabled);
        verify(!window.page.modified);
        // "PayMethod" is required by default: the save asks for one.
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 0);
        compare(model.payValue, 150);
    }
    function test_financialRights(data) {
        DriverFixture.useRights(data.rights);
        const window = open(driver("Khan"));
        const tab = general(window);
        const box = tab.settlements;
        compare(box.payToField.visible, data.shown);
        compare(box.payMethodBox.visible, data.shown);
        compare(box.payToOwnerField.visible, data.shown);
        compare(tab.employment.ssnField.visible, data.shown);
        compare(tab.employment.taxFormBox.visible, data.shown);
        if (data.shown) {
            compare(box.payToField.readOnly, !data.editable);
            compare(box.payToOwnerField.readOnly, !data.editable);
            compare(box.payMethodBox.enabled, data.editable);
            // Without the edit right the pay method is never required.
            compare(box.payMethodBox.mandatory, data.editable);
            compare(findChild(tab, "ownerPercentField").readOnly, !data.editable);
            compare(tab.employment.ssnField.readOnly, !data.editable);
            compare(tab.employment.taxFormBox.enabled, data.editable);
        }
        // The pay data the save leaves out cannot be edited.
        compare(box.percentField.readOnly, !data.editable);
        compare(box.stopFeeBox.enabled, data.editable);
        compare(box.rateField.readOnly, !data.editable);
        // The box stays while its other rows show.
        verify(box.visible);
        verify(box.fuelCardsBox.visible);
        window.page.editModel.payToOwnerValue = 12;
        const done = saved(window.page);
        window.page.save();
        done.waitFor(done.count + 1);
        compare(done.signalArguments[0][0], true, window.page.messageNotifier.text);
        const put = TestServer.requestLog("drivers/" + window.page.editModel.itemId).filter(entry => entry.method === "PUT")[0];
        verify(put);
        compare(put.body.payValue !== undefined, data.editable);
    }
    function test_financialRights_data() {
        // 191 sees the financial data, 192 edits it; 1 views drivers, 3 edits them.
        return [{
                "tag": "view and edit",
                "rights": [1, 2, 3, 191, 192],
                "shown": true,
                "editable": true
            }, {
                "tag": "view only",
                "rights": [1, 2, 3, 191],
                "shown": true,
                "editable": false
            }, {
                "tag": "neither",
                "rights": [1, 2, 3],
                "shown": false,
                "editable": false
            }];
    }
    function test_highlightBands(data) {
        DriverFixture.setHighlight(18, true, "30", "60");
        const window = open(0);
        const model = window.page.editModel;
        model.licenseExpDate.date = new Date(DateHelper.currentServerDate().getTime() + data.days * 86400000);
        compare(String(model.licenseExpDate.color), data.color);
        const tint = findChild(general(window).safety.licenseExpDateField, "highlightTint");
        compare(tint.visible, data.color !== "");
    }
    function test_highlightBands_data() {
        return [{
                "tag": "20 days ahead",
                "days": 20,
                "color": "Red"
            }, {
                "tag": "45 days ahead",
                "days": 45,
                "color": "#ff9933"
            }, {
                "tag": "90 days ahead",
                "days": 90,
                "color": ""
            }, {
                "tag": "in the past",
                "days": -3,
                "color": "Red"
            }];
    }
    function test_payMethods(data) {
        const window = open(0);
        const tab = general(window);
        const model = window.page.editModel;
        const box = tab.settlements;
        compare(box.payValueLabel.text, "");
        verify(!findChild(box, "payValueRow").enabled);
        box.payMethodBox.currentIndex = box.payMethodBox.find("Loaded Miles");
        model.payValue = 1.5;
        model.payValue2 = 0.4;
        box.payMethodBox.currentIndex = box.payMethodBox.find("Percent");
        model.percent = 30;
        box.payMethodBox.currentIndex = box.payMethodBox.find("Guaranteed Miles");
        model.guaranteedMiles = 900;
        model.payValue = 0.7;
        box.payMethodBox.currentIndex = box.payMethodBox.find(data.tag);
        compare(box.payValueLabel.text, data.label);
        verify(findChild(box, "payValueRow").enabled);
        compare(box.percentField.visible, data.percent);
        compare(box.payValueField.visible, !data.percent);
        compare((data.percent ? box.percentField : box.payValueField).mandatory, data.mandatory);
        compare(box.payMethodBox.payValueMandatory, data.tag !== "Flat Salary");
        const second = findChild(box, "payValue2Label");
        compare(second.visible, data.second !== "");
        if (data.second !== "")
            compare(second.text, data.second);
        for (const name of data.zeroed)
            compare(model[name], 0, name);
        // Active adds one "*" and takes it away; flat never has one.
        const active = tab.status.activeBox;
        active.toggle();
        compare(box.payValueLabel.text, data.label.replace("*", ""));
        active.toggle();
        compare(box.payValueLabel.text, data.label);
        active.toggle();
        active.toggle();
        compare(box.payValueLabel.text, data.label);
    }
    function test_payMethods_data() {
        return [{
                "tag": "Total Miles",
                "label": "mile*",
                "percent": false,
                "second": "",
                "mandatory": true,
                "zeroed": ["percent", "payValue2", "guaranteedMiles"]
            }, {
                "tag": "Loaded Miles",
                "label": "loaded mile*",
                "percent": false,
                "second": "empty mile",
                "mandatory": true,
                "zeroed": ["percent", "guaranteedMiles"]
            }, {
                "tag": "Percent",
                "label": "percent*",
                "percent": true,
                "second": "",
                "mandatory": true,
                "zeroed": ["payValue", "payValue2", "guaranteedMiles"]
            }, {
                "tag": "Flat Salary",
                "label": "flat",
                "percent": false,
                "second": "",
                "mandatory": false,
                "zeroed": ["percent", "payValue2", "guaranteedMiles"]
            }, {
                "tag": "Guaranteed Miles",
                "label": "mile*",
                "percent": false,
                "second": "guaranteed miles",
                "mandatory": true,
                "zeroed": ["percent", "payValue2"]
            }];
    }
    function test_photo() {
        const id = DriverFixture.addRecord("drivers", {
                "firstName": "Petra",
                "lastName": "Photo",
                "type": "Company",
                "licenseNumber": "PH1",
                "licenseState": "IL"
            });
        const window = open(id);
        const page = window.page;
        const photo = general(window).photo;
        const model = page.editModel;
        Settle.idle(testCase, "the driver's page");
        verify(photo.enabled);
        verify(photo.placeholder.visible);
        verify(!photo.hasPhoto);
        // Size: 25 MiB pass the check, one byte more does not.
        model.addPhoto(DriverFixture.sparseFile("big.jpg", 26214401));
        compare(page.messageNotifier.text, "File size must be less than 25 Mb!");
        page.messageNotifier.text = "";
        model.addPhoto(DriverFixture.sparseFile("exact.jpg", 26214400));
        verify(page.messageNotifier.text !== "File size must be less than 25 Mb!");
        // Text in a .png is no picture.
        model.addPhoto(DriverFixture.writeFile("note.png", "not a picture"));
        compare(page.messageNotifier.text, "The file is corrupted!");
        compare(TestServer.requestCount("drivers/" + id + "/photo", "POST"), 0);
        // A picture is shown and sent once, the same picture again sends nothing.
        const red = DriverFixture.pictureFile("red.png", 400, 300, "#cc2222");
        model.addPhoto(red);
        verify(photo.photo.visible);
        model.addPhoto(red);
        Settle.idle(testCase, "the upload");
        compare(TestServer.requestCount("drivers/" + id + "/photo", "POST"), 1);
        // A refused upload shows why and the former photo; the same file may be tried again.
        const blue = DriverFixture.pictureFile("blue.jpg", 300, 300, "#2244cc", "JPEG");
        TestServer.armFault("drivers/" + id + "/photo", 500, 1, {
                "body": {
                    "message": "Photo storage is full"
                }
            });
        const before = model.driverPhoto;
        model.addPhoto(blue);
        Settle.idle(testCase, "the refused upload");
        compare(page.messageNotifier.text, "Photo storage is full");
        compare(model.driverPhoto.byteLength, before.byteLength);
        model.addPhoto(blue);
        Settle.idle(testCase, "the upload tried again");
        compare(TestServer.requestCount("drivers/" + id + "/photo", "POST"), 3);
        // Delete: the placeholder is back and the entry goes.
        verify(photo.hasPhoto);
        photo.photoContextMenu.popup(photo, 10, 10);
        tryVerify(() => photo.photoContextMenu.opened);
        const remove = findChild(photo.photoContextMenu, "deletePhotoItem");
        verify(remove.visible && remove.height > 0);
        remove.triggered();
        photo.photoContextMenu.close();
        verify(photo.placeholder.visible);
        verify(!photo.hasPhoto);
        Settle.idle(testCase, "the delete");
        compare(TestServer.requestCount("drivers/" + id + "/photo", "DELETE"), 1);
    }
    // An upload refused while the one before it is still on its way: once
    // both have answered, the page shows the photo the service holds.
    function test_photoRefusedBeforeTheFormerAnswered() {
        const id = DriverFixture.addRecord("drivers", {
                "firstName": "Petra",
                "lastName": "Overlap",
                "type": "Company",
                "licenseNumber": "PH2",
                "licenseState": "IL"
            });
        const window = open(id);
        const page = window.page;
        const model = page.editModel;
        const photo = general(window).photo;
        Settle.idle(testCase, "the driver's page");
        const path = "drivers/" + id + "/photo";
        // The first upload is held on the service until the second was refused.
        TestServer.armDelay(path, 3000, 1);
        model.addPhoto(DriverFixture.pictureFile("first.png", 400, 300, "#cc2222"));
        const first = model.driverPhoto.byteLength;
        tryVerify(() => TestServer.armedFaults().length === 0, Settle.limitMs, "the first upload reached the service");
        TestServer.armFault(path, 500, 1, {
                "body": {
                    "message": "Photo storage is full"
                }
            });
        model.addPhoto(DriverFixture.pictureFile("second.jpg", 300, 300, "#2244cc", "JPEG"));
        Settle.idle(testCase, "both uploads");
        compare(page.messageNotifier.text, "Photo storage is full");
        verify(photo.hasPhoto, "the first photo, which the service holds");
        compare(model.driverPhoto.byteLength, first);
    }
    function test_recurringChargesQuestion(data) {
        const id = DriverFixture.addRecord("drivers", {
                "firstName": "Rita",
                "lastName": "Recurring",
                "type": "Company",
                "payMethod": "FlatSalary",
                "active": false,
                "licenseNumber": "RC1",
                "licenseState": "IL",
                "phone": "+13125550101",
                "email": "rita@example.com"
            });
        DriverFixture.post("drivers/" + id + "/recurring-charges", {
                "type": "Deduction",
                "subtype": "EquipmentLeasingMiles",
                "dateFrom": "2026-01-05",
                "rate": 20,
                "description": "Lease"
            });
        const window = open(id);
        const page = window.page;
        const dialog = general(window).deactivateRecurringChargesDialog;
        page.editModel.comments = "saved with charges";
        if (data.fault)
            TestServer.armFault("drivers/" + id + "/recurring-charges/deactivate", 500, 1, {
                    "body": {
                        "message": "Charges are locked"
                    }
                });
        const done = saved(page);
        page.save();
        tryVerify(() => dialog.opened, Settle.limitMs);
        compare(dialog.title, "Recurring charges found");
        compare(dialog.buttonBox.standardButton(T.Dialog.Cancel).activeFocus, true);
        dialog.buttonBox.standardButton(data.button).clicked();
        if (data.stored) {
            done.waitFor(done.count + 1);
            compare(done.signalArguments[0][0], true);
        } else if (data.fault) {
            tryCompare(page.messageNotifier, "text", "Charges are locked", Settle.limitMs);
        } else {
            tryVerify(() => !dialog.visible);
            Settle.idle(testCase, "the save");
        }
        compare(TestServer.requestCount("drivers/" + id, "PUT"), data.stored ? 1 : 0);
        const stops = TestServer.requestLog("drivers/" + id + "/recurring-charges/deactivate").filter(entry => entry.status < 300);
        compare(stops.length, data.stopped ? 1 : 0);
    }
    function test_recurringChargesQuestion_data() {
        return [{
                "tag": "Yes stops them, then saves",
                "button": T.Dialog.Yes,
                "stopped": true,
                "stored": true
            }, {
                "tag": "No saves and leaves them",
                "button": T.Dialog.No,
                "stopped": false,
                "stored": true
            }, {
                "tag": "Cancel does neither",
                "button": T.Dialog.Cancel,
                "stopped": false,
                "stored": false
            }, {
                "tag": "a failed stop saves nothing",
                "button": T.Dialog.Yes,
                "fault": true,
                "stopped": false,
                "stored": false
            }];
    }
    function test_safetyFields() {
        const id = driver("Lopez");
        const window = open(id);
        // Her alert comes up once its answer is in and takes the keys: close it first.
        const alerts = window.page.item.dialogs.messageDialog;
        tryVerify(() => alerts.opened, Settle.limitMs);
        alerts.close();
        tryVerify(() => !alerts.visible);
        const tab = general(window);
        const model = window.page.editModel;
        // The date of her MVR file, read-only and not sent.
        verify(model.lastMVRDateReadOnly);
        verify(tab.safety.lastMvrDateField.readOnly);
        verify(model.licenseExpDateReadOnly);
        // Licence: blanks go, letters rise, the 21st character is refused.
        const number = tab.safety.licenseNumberField;
        number.text = "";
        number.forceActiveFocus();
        tryVerify(() => number.activeFocus);
        for (const key of "ab 12")
            keyClick(key);
        compare(number.text, "AB12");
        number.text = "12345678901234567890";
        keyClick("X");
        compare(number.text, "12345678901234567890");
        number.text = "L100-2001";
        // The line under the form names truck, trailer and coordinator as text.
        compare(findChild(tab, "truckLabel").text, "<b>Truck: </b>101");
        model.coordinator = "<i>Cora</i> & co";
        compare(findChild(tab, "coordinatorLabel").text, "<b>Coordinator: </b>&lt;i&gt;Cora&lt;/i&gt; &amp; co");
        // The hours of service of truck 101's driver.
        tryVerify(() => tab.eldLogView.visible, Settle.limitMs);
        model.comments = "safety checked";
        const done = saved(window.page);
        window.page.save();
        done.waitFor(1);
        const put = TestServer.requestLog("drivers/" + id).filter(entry => entry.method === "PUT")[0];
        verify(put.body.lastMVRDate === undefined, JSON.stringify(put.body));
        verify(put.body.ssn !== undefined);
        // A driver without a truck (Lena Novak) has no hours-of-service row.
        const lena = open(driver("Novak"));
        Settle.idle(testCase, "Lena's page");
        verify(!general(lena).eldLogView.visible);
    }
    function test_ssnByRights() {
        const window = open(0);
        const ssn = general(window).employment.ssnField;
        ssn.forceActiveFocus();
        for (const key of "123456789")
            keyClick(key);
        compare(ssn.text, "123-45-6789");
        keyClick("a");
        compare(ssn.text, "123-45-6789");
        closeAll();
        // A coordinator sees no SSN and sends none.
        verify(DriverFixture.signIn("coordinator@northwind.example.com"));
        const id = driver("Lopez");
        const coordinator = open(id);
        verify(!general(coordinator).employment.ssnField.visible);
        coordinator.page.editModel.comments = "by the coordinator";
        const done = saved(coordinator.page);
        coordinator.page.save();
        done.waitFor(1);
        const put = TestServer.requestLog("drivers/" + id).filter(entry => entry.method === "PUT")[0];
        verify(put.body.ssn === undefined, JSON.stringify(put.body));
    }
    function test_payDataByRights() {
        // Aisha Khan is paid through her owner-operator company.
        const id = driver("Khan");
        const admin = open(id);
        tryVerify(() => admin.page.editModel.payToOwner !== "", Settle.limitMs);
        closeAll();
        // A coordinator's page gets none of her pay data from the service.
        verify(DriverFixture.signIn("coordinator@northwind.example.com"));
        const coordinator = open(id);
        tryCompare(coordinator.page.editModel, "lastName", "Khan", Settle.limitMs);
        compare(coordinator.page.editModel.payToOwner, "");
        // (absent from the document, the model holds no number at all)
        verify(!(coordinator.page.editModel.payToOwnerValue > 0), coordinator.page.editModel.payToOwnerValue);
        verify(!(coordinator.page.editModel.payValue > 0), coordinator.page.editModel.payValue);
    }
    function test_tabsBySettingsAndRights() {
        const window = open(driver("Lopez"));
        const all = ["General", "Documents", "Files", "Comments", "PTO", "Charges", "Recurring Charges", "Express Codes", "Fuel Card Transactions", "Tolls Transactions", "Settlements", "Tickets", "Claims", "Accidents", "Inspections", "Inventory"];
        compare(visibleTabs(window.page), all);
        // Counters come with the load, before any click.
        const settlements = window.page.item.tabPanelModel.data[all.indexOf("Settlements")];
        tryVerify(() => settlements.counter >= 2, Settle.limitMs);
        const express = window.page.item.tabPanelModel.data[all.indexOf("Express Codes")];
        tryVerify(() => express.counter >= 2, Settle.limitMs);
        closeAll();
        verify(DriverFixture.signIn("coordinator@northwind.example.com"));
        const coordinator = open(driver("Lopez"));
        compare(visibleTabs(coordinator.page), all.filter(title => title !== "Recurring Charges" && title !== "Settlements"));
    }
    function test_terminationQuestion() {
        const id = driver("O'Connor");
        const window = open(id);
        const page = window.page;
        page.editModel.firstName = "<i>James</i>";
        const dialog = page.item.dialogs.checkTerminationDialog;
        page.save();
        tryVerify(() => dialog.opened, Settle.limitMs);
        compare(dialog.title, "Outstanding escrow/security deposit balance");
        verify(dialog.detailedText.indexOf("&lt;i&gt;James&lt;/i&gt;") >= 0, dialog.detailedText);
        verify(dialog.detailedText.indexOf("$500.00") >= 0, dialog.detailedText);
        // No (here Escape) stores nothing and shows nothing.
        const done = saved(page);
        keyClick(Qt.Key_Escape);
        done.wait(5000);
        compare(done.signalArguments[0][0], false);
        compare(page.messageNotifier.text, "");
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 0);
        page.save();
        tryVerify(() => dialog.opened, Settle.limitMs);
        dialog.buttonBox.standardButton(T.Dialog.Yes).clicked();
        done.waitFor(done.count + 1);
        compare(done.signalArguments[1][0], true);
        compare(TestServer.requestCount("drivers/" + id, "PUT"), 1);
        compare(DriverFixture.record("drivers", id).firstName, "<i>James</i>");
    }
    function test_zipFillsANewDriverOnly() {
        const window = open(0);
        const tab = general(window);
        tab.profile.cityField.text = "Typed City";
        tab.profile.zipField.forceActiveFocus();
        keyClick(Qt.Key_6);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_6);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_8);
        tryCompare(tab.profile.cityField, "text", "Chicago", Settle.limitMs);
        compare(tab.profile.stateField.text, "IL");
        compare(window.page.editModel.city, "Chicago");
        // A stored driver keeps its own city, and closes without a question.
        const stored = open(driver("Lopez"));
        const storedTab = general(stored);
        compare(window.page.editModel.zip, "60608");
        compare(stored.page.editModel.zip, "60608");
        compare(storedTab.profile.cityField.text, "Chicago");
        verify(!stored.page.modified);
    }
    function visibleTabs(page) {
        const titles = [];
        const elements = page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].visible)
                titles.push(elements[i].text);
        }
        return titles;
    }

    name: "DriverGeneral"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
            // The record window whose saves are counted; its message tells why one never came.
            property var page: null

            function waitFor(count) {
                const spy = this;
                testCase.tryVerify(() => spy.count >= count, 10000, page ? page.messageNotifier.text + " " + testCase.marked(page.item).join(", ") : "");
            }
        }
    }
}
