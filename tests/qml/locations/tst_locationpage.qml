import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll
import "../common/Settle.js" as Settle

// The location window against the local service: the zip look-up and the
// geocoder filling the address and the map, the save waiting for
// coordinates, place suggestions, the open hours, the rights and the
// trailer pool, its idle days counted as the Drop Trailer Report counts them.
LocationsTestCase {
    id: testCase

    // A location of the test's own (not geocoded unless `fields` says so); its id.
    function addLocation(name, fields) {
        const record = Object.assign({
                "name": name,
                "address": "1 Test St",
                "city": "Chicago",
                "state": "IL",
                "zip": "60606",
                "country": "USA",
                "latitude": 41.8827,
                "longitude": -87.6379
            }, fields || {});
        const id = LocationsFixture.addRecord("locations", record);
        verify(id !== "");
        return id;
    }
    // Waits until every armed fault has been taken by a request.
    function faultsTaken() {
        tryVerify(() => TestServer.armedFaults().length === 0, Settle.limitMs, "the armed request went out");
    }
    function geocodes() {
        return TestServer.requestCount("maps/geocode", "POST");
    }
    function test_addressChangedWhileTheSaveWaitsStillEndsIt() {
        const id = addLocation("Changed While Waiting");
        const model = open("locations", id).editModel;
        TestServer.armDelay("maps/geocode", 1000);
        model.zip = "60611";
        model.geocode();
        const saved = spy(model, "saved");
        window.page.save();
        verify(model.geocoding);
        model.zip = "60608";
        model.geocode();
        saved.wait(15000);
        compare(saved.count, 1);
        verify(saved.signalArguments[0][0], model.errorText());
        compare(bodies("locations/" + id, "PUT")[0].zip, "60608");
        compare(bodies("locations/" + id, "PUT")[0].latitude, 41.8492);
        saved.destroy();
    }
    function test_addressRequiredBySetting() {
        const id = addLocation("Address Setting");
        Config.setValue(Config.OrderLocationAddressRequired, "1");
        let page = open("locations", id);
        verify(page.addressField.mandatory);
        cleanup();
        Config.setValue(Config.OrderLocationAddressRequired, "0");
        page = open("locations", id);
        verify(!page.addressField.mandatory);
        Config.setValue(Config.OrderLocationAddressRequired, undefined);
    }
    function test_blueCanyonPickFillsEveryField() {
        signInAs("dispatch@bluecanyon.example.com");
        // Blue Canyon's maps are Trimble's, which offer places.
        Config.setValue(Config.MapProvider, "trimble");
        const page = open("locations", "");
        const model = page.editModel;
        verify(page.addressSuggestField.visible);
        verify(!page.addressField.visible);
        type(page.addressSuggestField, "Sky Harbor");
        tryVerify(() => model.addressSuggestionModel.rowCount() > 0, Settle.limitMs, "suggestions");
        // Counted by the place's ZIP: a delayed geocoding of an earlier test
        // may still reach the service meanwhile.
        const placeGeocodes = () => bodies("maps/geocode", "POST").filter(body => body.zip === "85034").length;
        model.fillAddressInfo("0", true);
        compare(model.name, "SKY HARBOR FREIGHT CENTER");
        compare(model.address, "3400 E SKY HARBOR BLVD");
        compare(model.city, "PHOENIX");
        compare(model.state, "AZ");
        compare(model.zip, "85034");
        compare(model.latitude, 33.4352);
        compare(model.longitude, -112.0101);
        keyClick(Qt.Key_Tab);
        model.geocode();
        Settle.idle(testCase, "the geocode asked for");
        compare(placeGeocodes(), 0, "a picked place is not geocoded");
    }
    function test_countryCompletesItsFirstLetter() {
        const page = open("locations", "");
        type(page.countryField, "u");
        compare(page.countryField.text, "USA");
        compare(page.editModel.country, "USA");
    }
    function test_dropAndHookNeedsItsRight() {
        signInAs("coordinator@northwind.example.com");
        const id = addLocation("Hook Test Yard", {
                "dropAndHook": true
            });
        const page = open("locations", id);
        verify(page.dropAndHookBox.checked, "the stored value shows");
        verify(!page.dropAndHookBox.enabled);
        page.editModel.contact = "Yard Gate";
        verify(saveAndWait(), page.editModel.errorText());
        const put = bodies("locations/" + id, "PUT")[0];
        verify(put.dropAndHook === undefined, JSON.stringify(put));
        compare(put.contact, "Yard Gate");
    }
    function test_failedGeocodingIsAskedAgainBySave() {
        const id = addLocation("Flaky Geocoder");
        const model = open("locations", id).editModel;
        TestServer.armFault("maps/geocode", 500, 1);
        model.zip = "60611";
        model.geocode();
        verify(model.geocoding);
        tryVerify(() => !model.geocoding, Settle.limitMs);
        verify(!model.coordinate.isValid);
        verify(saveAndWait());
        compare(geocodes(), 2);
        compare(bodies("locations/" + id, "PUT")[0].latitude, 41.8948);
    }
    function test_failedGeocodingTwiceShowsTheServiceText() {
        const id = addLocation("Geocoder Down");
        const model = open("locations", id).editModel;
        TestServer.armFault("maps/geocode", 500, 2, {
                "body": {
                    "message": "The geocoder is down."
                }
            });
        model.zip = "60611";
        model.geocode();
        verify(model.geocoding);
        tryVerify(() => !model.geocoding, Settle.limitMs);
        compare(TestServer.armedFaults().length, 1);
        verify(!saveAndWait());
        compare(model.errorText(), "The geocoder is down.");
        compare(geocodes(), 2);
    }
    // What the map shows at this moment: the pixels of state borders drawn
    // in its view, and whether its pin lies in that view.
    function mapDrawing(map) {
        const look = "(function () {"
            + "const canvas = document.querySelector('#map-canvas canvas');"
            + "if (!canvas || !pinShown()) return { border: 0, pinInView: false };"
            + "const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;"
            + "let border = 0;"
            + "for (let i = 0; i < pixels.length; i += 4)"
            + "  if (Math.abs(pixels[i] - 0xb0) < 12 && Math.abs(pixels[i + 1] - 0xa8) < 12"
            + "      && Math.abs(pixels[i + 2] - 0xa0) < 12) ++border;"
            + "return { border: border, pinInView: locationMap.getBounds().contains(pin.getLatLng()) };"
            + "})()";
        let answer = null;
        map.view.runJavaScript(look, value => answer = value);
        tryVerify(() => answer !== null, Settle.limitMs, "the map page answered");
        return answer;
    }
    // A demo location's map draws the place among its state's borders, not
    // a bare fill with the pin.
    function test_mapShowsThePlaceAmongItsBorders(data) {
        const page = open("locations", idOf("locations", "name", data.name));
        compare(page.cityField.text, data.city);
        tryVerify(() => page.map.loaded && page.map.pinCoordinate.isValid, Settle.limitMs, "the map with its pin");
        let seen = null;
        tryVerify(() => {
            seen = mapDrawing(page.map);
            return seen.pinInView && seen.border > 100;
        }, Settle.limitMs, "borders around the pin");
        verify(seen.pinInView, JSON.stringify(seen));
    }
    function test_mapShowsThePlaceAmongItsBorders_data() {
        return [{
                "tag": "ACME Distribution, Dallas",
                "name": "ACME Distribution",
                "city": "Dallas"
            }, {
                "tag": "Chicago Cross-Dock",
                "name": "Chicago Cross-Dock",
                "city": "Chicago"
            }];
    }
    function test_newLocationFillsFromTheZipAndGeocodes() {
        const page = open("locations", "");
        const model = page.editModel;
        verify(!element(page, "Trailer Pool").enabled);
        verify(!page.map.pinCoordinate.isValid);
        compare(page.latField.text, "");
        typeAndLeave(page.zipField, "60606");
        tryCompare(model, "city", "Chicago", Settle.limitMs);
        compare(model.state, "IL");
        compare(model.country, "USA");
        tryCompare(page.latField, "text", "41.8827", Settle.limitMs);
        compare(page.lonField.text, "-87.6379");
        verify(page.map.pinCoordinate.isValid);
        compare(page.map.center.latitude, 41.8827);
        compare(page.map.pinAnchor, Qt.point(0.25, 1));
        const asked = bodies("maps/geocode", "POST");
        compare(asked.length, 1);
        compare(asked[0].zip, "60606");
        compare(asked[0].city, "Chicago");
    }
    function test_northwindShowsPlainFields() {
        const page = open("locations", "");
        verify(page.nameField.visible);
        verify(!page.nameSuggestField.visible);
        verify(page.addressField.visible);
        type(page.nameField, "Plain Name Yard");
        type(page.addressField, "100 Plain Street");
        // Past the address field's typing pause, after which a search
        // would go out: time, not a request to wait for.
        wait(700);
        compare(TestServer.requestCount("locations/search"), 0);
    }
    function test_openHours(data) {
        const id = idOf("locations", "name", "Chicago Cross-Dock");
        const model = open("locations", id).editModel;
        const hours = model.openHoursModel;
        hours.toggleDay(0);
        hours.setOpenTime(0, data.open);
        hours.setCloseTime(0, data.close);
        verify(window.page.d.modified);
        verify(!saveAndWait());
        compare(model.errorText(), data.message);
        compare(bodies("locations/" + id, "PUT").length, 0);
    }
    function test_openHours_data() {
        return [{
                "tag": "a day without times",
                "open": "",
                "close": "",
                "message": "Sunday: both Open Time and Close Time must be specified."
            }, {
                "tag": "opens after it closes",
                "open": "18:00",
                "close": "08:00",
                "message": "Sunday: Open Time cannot be later than Close Time."
            }];
    }
    function test_reloadWhileTheSaveWaitsEndsIt() {
        const id = addLocation("Reloaded While Waiting");
        const model = open("locations", id).editModel;
        TestServer.armDelay("maps/geocode", 1000);
        model.zip = "60611";
        model.geocode();
        const validated = spy(model, "validated");
        model.validate();
        model.load(id);
        validated.wait(10000);
        compare(validated.signalArguments[0][0], false);
        validated.destroy();
        // The dropped request is let finish: its answer comes within this
        // test, not into the request log of the next.
        tryVerify(() => geocodes() > 0, Settle.limitMs, "the dropped geocoding came back");
    }
    function test_saveWaitsForTheGeocoder() {
        const id = addLocation("Save Waits");
        const page = open("locations", id);
        // The user changes the zip the field shows. Its look-up answers
        // after the record has loaded: a field still empty has nothing to
        // select and delete, and once the stored zip shows it takes no
        // more digits.
        tryCompare(page.zipField, "text", "60606", Settle.limitMs);
        TestServer.armDelay("maps/geocode", 800);
        // A geocoding can start and end between two looks at the flag: its signal counts.
        const geocoding = spy(page.editModel, "geocodingChanged");
        typeAndLeave(page.zipField, "60611");
        tryVerify(() => geocoding.count > 0, Settle.limitMs, "geocoding");
        geocoding.destroy();
        faultsTaken();
        verify(saveAndWait());
        const put = bodies("locations/" + id, "PUT");
        compare(put.length, 1);
        compare(put[0].zip, "60611");
        compare(put[0].latitude, 41.8948);
        compare(put[0].longitude, -87.6204);
        const log = TestServer.requestLog().map(entry => entry.method + " " + entry.path);
        verify(log.indexOf("POST /api/app/maps/geocode") < log.indexOf("PUT /api/app/locations/" + id), log.join(", "));
    }
    function test_storedOneDigitHourSavesWithTwoDigits() {
        const id = idOf("locations", "name", "Chicago Cross-Dock");
        const page = open("locations", id);
        const hours = page.editModel.openHoursModel;
        compare(hours.data(hours.index(6, 0), 261), "09:00");
        compare(hours.data(hours.index(6, 0), 262), "13:00");
        verify(page.terminalBox.checked);
        verify(!window.page.d.modified, "opens unmodified");
        verify(saveAndWait());
        const saturday = bodies("locations/" + id, "PUT")[0].openHours.filter(day => day.weekDay === "Saturday");
        compare(saturday.length, 1);
        compare(saturday[0].openTime, "09:00");
        compare(saturday[0].closeTime, "13:00");
        const stored = LocationsFixture.record("locations", id);
        verify(stored.terminal);
    }
    function test_storedWithoutCoordinatesGeocodesAfterLoading() {
        const id = addLocation("No Coordinates Yet", {
                "latitude": null,
                "longitude": null
            });
        TestServer.armDelay("maps/geocode", 800);
        const page = open("locations", id);
        // The fixed centre and no pin until the geocoder answers.
        verify(!page.map.pinCoordinate.isValid);
        compare(page.map.center.latitude, 41.829511);
        compare(page.latField.text, "");
        tryCompare(page.latField, "text", "41.8827", Settle.limitMs);
        verify(page.map.pinCoordinate.isValid);
        compare(geocodes(), 1);
    }
    function test_storedZipKeepsTextsUntilChanged() {
        const id = addLocation("Zip Keeps Texts", {
                "city": "Cicero",
                "zip": "60608"
            });
        const page = open("locations", id);
        const model = page.editModel;
        // The zip's own look-up has come back by the time the field shows its place.
        tryVerify(() => TestServer.requestCount("zips/*") > 0, Settle.limitMs, "the zip was looked up");
        Settle.idle(testCase, "the zip's look-up");
        compare(model.city, "Cicero");
        verify(!window.page.d.modified, "opens unmodified");
        compare(geocodes(), 0);
        typeAndLeave(page.zipField, "60606");
        tryCompare(model, "city", "Chicago", Settle.limitMs);
        // The zip's change and the place it brings each ask, one after the
        // other on connections of their own (the service may take them in
        // either order); the second asks for the new place, and its answer is the one shown.
        tryVerify(() => bodies("maps/geocode", "POST").some(body => body.city === "Chicago" && body.zip === "60606"), Settle.limitMs);
        tryCompare(page.latField, "text", "41.8827", Settle.limitMs);
    }
    function test_tabFollowsTheLeftColumnThenTheHoursThenComments() {
        const page = open("locations", idOf("locations", "name", "Chicago Cross-Dock"));
        tryVerify(() => page.map.loaded, Settle.limitMs, "the map");
        const named = ["nameField", "addressField", "cityField", "stateField", "zipField", "countryField", "contactField", "phoneField", "dropAndHookBox", "terminalBox", "warehouseBox", "openHoursCard", "latField", "lonField", "map", "commentsField"];
        const owner = () => {
            for (let item = window.activeFocusItem; item; item = item.parent)
                if (named.indexOf(item.objectName) >= 0)
                    return item.objectName;
            return "";
        };
        page.nameField.forceActiveFocus();
        const seen = [owner()];
        for (let i = 0; i < 40 && seen[seen.length - 1] !== "commentsField"; ++i) {
            keyClick(Qt.Key_Tab);
            const now = owner();
            if (now !== seen[seen.length - 1])
                seen.push(now);
        }
        compare(seen.slice(0, 11), named.slice(0, 11), seen.join(", "));
        compare(seen[11], "openHoursCard", seen.join(", "));
        compare(seen[12], "commentsField", seen.join(", "));
        // Space on a day button opens that day.
        page.nameField.forceActiveFocus();
        for (let i = 0; i < 40 && owner() !== "openHoursCard"; ++i)
            keyClick(Qt.Key_Tab);
        const hours = page.editModel.openHoursModel;
        const sunday = hours.data(hours.index(0, 0), 260);
        keyClick(Qt.Key_Space);
        compare(hours.data(hours.index(0, 0), 260), !sunday);
    }
    // A trailer in a pool names the truck that dropped it, its driver and
    // that truck's coordinator. The Chicago Cross-Dock holds reefer 5305,
    // dropped by Dana Whitfield on truck 104, which has no coordinator; 5301,
    // 5302 and 5303, dropped there in the last week, were hooked again by
    // their trucks and are not in it. At a yard of the test's own, trucks 101
    // and 103 dropped a trailer each: Cora Coordinator's and Grace Kim's.
    function test_demoPoolNamesTheTrucksCoordinators_data() {
        return [{
                "tag": "Chicago Cross-Dock",
                "demo": true,
                "shown": {
                    "5305": ["104", "Dana Whitfield", ""]
                },
                "gone": ["5301", "5302", "5303"]
            }, {
                "tag": "a yard of the test's own",
                "demo": false,
                "shown": {
                    "PC-101": ["101", "Maria Lopez", "Cora Coordinator"],
                    "PC-103": ["103", "Tom Becker", "Grace Kim"]
                },
                "gone": []
            }];
    }
    function test_demoPoolNamesTheTrucksCoordinators(data) {
        let id = "";
        if (data.demo) {
            const chicago = LocationsFixture.list("locations", ["id", "name"]).find(row => row.name === "Chicago Cross-Dock");
            verify(chicago !== undefined);
            id = String(chicago.id);
        } else {
            id = addLocation("Coordinators Test Yard");
            const trucks = LocationsFixture.list("trucks", ["id", "unitNumber"]);
            const drivers = LocationsFixture.list("drivers", ["id", "lastName"]);
            const drops = [];
            for (const [unit, truck, lastName, coordinator] of [["PC-101", "101", "Lopez", "Cora Coordinator"], ["PC-103", "103", "Becker", "Grace Kim"]]) {
                const truckRow = trucks.find(row => String(row.unitNumber) === truck);
                const driverRow = drivers.find(row => row.lastName === lastName);
                verify(truckRow !== undefined && driverRow !== undefined, truck);
                drops.push({
                        "trailerId": Number(LocationsFixture.addRecord("trailers", {
                                    "unitNumber": unit,
                                    "type": "R"
                                })),
                        "locationId": Number(id),
                        "truckId": Number(truckRow.id),
                        "driverId": Number(driverRow.id),
                        "dropDate": "2026-12-28T08:00:00Z",
                        "coordinator": coordinator
                    });
            }
            TestServer.addRecords(LocationsFixture.tenant(), "trailer-drops", drops);
        }
        const page = open("locations", id);
        activate(page, "Trailer Pool");
        const named = Object.keys(data.shown);
        tryVerify(() => page.poolTab.made && page.poolTab.table.count >= named.length, Settle.limitMs, "pool rows");
        const model = page.editModel.trailerPoolModel;
        const columns = model.activeColumns();
        // The column whose header reads `title`.
        const columnOf = title => {
            for (let c = 0; c < columns.rowCount(); ++c)
                if (String(columns.data(columns.index(c, 0), ColumnsModel.TitleRole)) === title)
                    return c;
            fail("no column " + title);
            return -1;
        };
        const shown = {};
        for (let row = 0; row < model.rowCount(); ++row) {
            const cell = title => String(model.data(model.index(row, columnOf(title))) ?? "");
            shown[cell("Trailer")] = [cell("Truck"), cell("Driver"), cell("Coordinator")];
        }
        for (const trailer of named)
            compare(shown[trailer], data.shown[trailer], trailer + ": " + JSON.stringify(shown));
        for (const trailer of data.gone)
            verify(shown[trailer] === undefined, trailer + ": " + JSON.stringify(shown));
    }
    // The pool counts a trailer's idle days as the Drop Trailer Report counts
    // them, in the company's calendar days: reefer 5305, left at the Chicago
    // Cross-Dock by truck 104 after yesterday's delivery, has stood there a
    // day whatever the hour.
    function test_poolCountsIdleDaysAsTheDropTrailerReport() {
        const chicago = LocationsFixture.list("locations", ["id", "name"]).find(row => row.name === "Chicago Cross-Dock");
        verify(chicago !== undefined);
        // What the table shows in the column titled `title` of the row whose
        // first column reads `unit`, once scrolled to.
        const shownIn = (table, title, unit) => {
            const model = table.model;
            const columns = model.activeColumns();
            let column = -1;
            for (let c = 0; c < columns.rowCount(); ++c)
                if (String(columns.data(columns.index(c, 0), ColumnsModel.TitleRole)) === title)
                    column = c;
            verify(column >= 0, "a column " + title);
            let row = -1;
            for (let r = 0; r < model.rowCount(); ++r)
                if (String(model.data(model.index(r, 0))) === unit)
                    row = r;
            verify(row >= 0, unit + " listed");
            TableScroll.toCell(testCase, table.contentTable, column, row, TableView.Contain);
            table.contentTable.forceLayout();
            const cell = table.contentTable.itemAtCell(Qt.point(column, row));
            verify(cell, title + " of " + unit + " laid out");
            return String(cell.shownText);
        };
        const page = open("locations", String(chicago.id));
        activate(page, "Trailer Pool");
        tryVerify(() => page.poolTab.made && page.poolTab.table.count > 0, Settle.limitMs, "pool rows");
        const pooled = shownIn(page.poolTab.table, "Days Idle", "5305");

        const report = WindowFactory.createWindow("reports/DropTrailerReportPage", {});
        verify(report, "the report window opens");
        WindowFactory.showWindow(report);
        const controller = report.page.controller;
        const from = new Date();
        from.setDate(from.getDate() - 14);
        controller.dateFrom = from;
        controller.dateTo = new Date();
        mouseClick(report.page.calculateButton);
        tryVerify(() => controller.progress < 0 && report.page.reportTableView.rowCount > 0, Settle.limitMs, "the report's rows");
        const counted = shownIn(report.page.reportTableView, "Days Idle", "5305");
        verify(Number(counted) >= 1, "dropped yesterday, counted " + counted);
        compare(pooled, counted, "the pool's Days Idle of 5305");
    }
    // A released drop was taken away: the pool and its counter leave its
    // trailer out. Fleet Yard D&H holds 5401, while 5402's drop there was
    // released three days ago; at a yard of the test's own, one of two
    // trailers was released.
    function test_releasedDropsLeaveThePool_data() {
        return [{
                "tag": "Fleet Yard D&H",
                "demo": true,
                "shown": ["5401"]
            }, {
                "tag": "a yard of the test's own",
                "demo": false,
                "shown": ["LR-1"]
            }];
    }
    function test_releasedDropsLeaveThePool(data) {
        let id = "";
        if (data.demo) {
            const yard = LocationsFixture.list("locations", ["id", "name"]).find(row => row.name === "Fleet Yard D&H");
            verify(yard !== undefined);
            id = String(yard.id);
        } else {
            id = addLocation("Release Test Yard");
            const kept = LocationsFixture.addRecord("trailers", {
                    "unitNumber": "LR-1",
                    "type": "V"
                });
            const taken = LocationsFixture.addRecord("trailers", {
                    "unitNumber": "LR-2",
                    "type": "V"
                });
            TestServer.addRecords(LocationsFixture.tenant(), "trailer-drops", [{
                        "trailerId": Number(kept),
                        "locationId": Number(id),
                        "dropDate": "2026-12-20T08:00:00Z"
                    }, {
                        "trailerId": Number(taken),
                        "locationId": Number(id),
                        "dropDate": "2026-12-21T08:00:00Z",
                        "releasedAt": "2026-12-22T10:00:00Z",
                        "releasedBy": "Cora Coordinator"
                    }]);
        }
        const page = open("locations", id);
        const pool = element(page, "Trailer Pool");
        tryCompare(pool, "counter", data.shown.length, Settle.limitMs);
        activate(page, "Trailer Pool");
        tryVerify(() => page.poolTab.made && page.poolTab.table.count === data.shown.length, Settle.limitMs, "pool rows");
        const model = page.editModel.trailerPoolModel;
        const columns = model.activeColumns();
        let trailerColumn = -1;
        for (let c = 0; c < columns.rowCount(); ++c) {
            if (String(columns.data(columns.index(c, 0), ColumnsModel.TitleRole)) === "Trailer")
                trailerColumn = c;
        }
        verify(trailerColumn >= 0);
        const shown = [];
        for (let row = 0; row < model.rowCount(); ++row)
            shown.push(String(model.data(model.index(row, trailerColumn))));
        compare(shown.sort(), data.shown);
    }
    function test_trailerPool() {
        const id = addLocation("Pool Test Yard");
        const trailer = LocationsFixture.addRecord("trailers", {
                "unitNumber": "LP-1",
                "type": "R"
            });
        const other = LocationsFixture.addRecord("trailers", {
                "unitNumber": "LP-2",
                "type": "R"
            });
        const driver = LocationsFixture.addRecord("drivers", {
                "firstName": "Lee",
                "lastName": "Pool"
            });
        TestServer.addRecords(LocationsFixture.tenant(), "trailer-drops", [{
                    "trailerId": Number(trailer),
                    "locationId": Number(id),
                    "driverId": Number(driver),
                    "dropDate": "2026-03-10T08:00:00Z"
                }, {
                    "trailerId": Number(other),
                    "locationId": Number(id),
                    "dropDate": "2026-03-01T08:00:00Z"
                }]);
        const page = open("locations", id);
        const pool = element(page, "Trailer Pool");
        tryCompare(pool, "counter", 2, Settle.limitMs);
        compare(TestServer.requestCount("locations/" + id + "/trailer-pool"), 1);
        activate(page, "Trailer Pool");
        tryVerify(() => page.poolTab.made && page.poolTab.table.count === 2, Settle.limitMs, "pool rows");
        const table = page.poolTab.table;
        const columns = page.editModel.trailerPoolModel.activeColumns();
        const columnOf = title => {
            for (let c = 0; c < columns.rowCount(); ++c)
                if (String(columns.data(columns.index(c, 0), ColumnsModel.NameRole)) === title)
                    return c;
            fail("no column " + title);
            return -1;
        };
        const before = WindowFactory.windowsList.length;
        // The drop date, and the driver of a row without one, open nothing.
        page.openPoolCell(0, columnOf("dropDate"));
        page.openPoolCell(1, columnOf("Driver"));
        compare(WindowFactory.windowsList.length, before);
        // Return on the trailer cell does what a double click does.
        table.contentTable.forceActiveFocus();
        table.currentRow = 0;
        table.currentColumn = columnOf("Trailer");
        keyClick(Qt.Key_Return);
        tryCompare(WindowFactory.windowsList, "length", before + 1, Settle.limitMs);
        const trailerWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => trailerWindow.page.item !== null && !trailerWindow.page.editModel.loading, Settle.limitMs);
        compare(trailerWindow.page.editModel.itemId, trailer);
        // A save there reloads the pool.
        const selects = TestServer.requestCount("locations/" + id + "/trailer-pool");
        trailerWindow.page.saved();
        tryVerify(() => TestServer.requestCount("locations/" + id + "/trailer-pool") === selects + 1, Settle.limitMs);
        page.openPoolCell(0, columnOf("Driver"));
        tryCompare(WindowFactory.windowsList, "length", before + 2, Settle.limitMs);
        const driverWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => driverWindow.page.item !== null && !driverWindow.page.editModel.loading, Settle.limitMs);
        compare(driverWindow.page.editModel.itemId, driver);
    }
    function test_zipWithoutCoordinatesRefusesTheSave() {
        const id = addLocation("No Place");
        const model = open("locations", id).editModel;
        model.city = "Absarokee";
        model.state = "MT";
        model.zip = "59001";
        model.geocode();
        tryVerify(() => !model.geocoding && geocodes() === 1, Settle.limitMs);
        verify(!saveAndWait());
        compare(model.errorText(), "Can't geocode address.");
        verify(!saveAndWait());
        compare(model.errorText(), "Can't geocode address.");
        compare(geocodes(), 1, "the same address is not asked again");
        compare(bodies("locations/" + id, "PUT").length, 0);
    }

    function test_theOrderPageOpensItsPickupLocation() {
        const order = idOf("orders", "orderNumber", "NW-1001");
        const pickup = String(LocationsFixture.record("orders", order).pickupId);
        const page = open("orders", order);
        const field = findChild(page, "pickupAddressField");
        verify(field !== null);
        tryVerify(() => field.text !== "", Settle.limitMs, "the pickup's address");
        // The field's double tap, as the tap handler reports it (synthesized
        // double clicks reach no tap handler on the offscreen platform).
        let tap = null;
        for (let i = 0; i < field.data.length; ++i)
            if (field.data[i] && field.data[i].doubleTapped !== undefined)
                tap = field.data[i];
        verify(tap !== null);
        tap.doubleTapped(tap.point, Qt.LeftButton);
        const title = "Location - " + pickup;
        tryVerify(() => WindowFactory.windowsList.some(entry => entry && entry.title === title), Settle.limitMs, "the location window");
        const opened = WindowFactory.windowsList.filter(entry => entry && entry.title === title)[0];
        tryVerify(() => opened.page.item !== null && !opened.page.editModel.loading, Settle.limitMs);
        compare(opened.page.editModel.itemId, pickup);
    }

    name: "LocationPage"
}
