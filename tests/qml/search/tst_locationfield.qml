import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

// The location field of the order pages, signed in to Blue Canyon, whose
// map places come from Trimble maps: saved locations, named places that
// become locations at once, places without a name that ask for one, and a
// failed creation.
TestCase {
    id: testCase

    // Types the text and clicks (or double-clicks) the suggestion that
    // holds the words; the clicked row.
    function chooseSuggestion(field, text, words, doubleClick) {
        field.forceActiveFocus();
        for (const character of text)
            keyClick(character);
        const popup = findChild(field, "suggestionPopup");
        tryVerify(() => popup.opened, 10000);
        const list = popup.list;
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row);
            if (item.text.indexOf(words) !== -1) {
                const picked = {
                    "itemId": item.itemId,
                    "text": item.text
                };
                if (doubleClick)
                    mouseDoubleClickSequence(item);
                else
                    mouseClick(item);
                return picked;
            }
        }
        fail("No suggestion holds " + words);
        return null;
    }
    function cleanupTestCase() {
        verify(SearchFixture.signIn("admin@northwind.example.com"));
    }
    function init() {
        TestServer.clearRequestLog();
        TestServer.clearFaults();
    }
    function initTestCase() {
        verify(SearchFixture.signIn("dispatch@bluecanyon.example.com"));
        SearchFixture.setPreference(Config.MapProvider, "trimble");
    }
    function makeField() {
        const field = createTemporaryObject(locationComponent, testCase);
        verify(field);
        return field;
    }
    function posts() {
        return TestServer.requestCount("locations", "POST");
    }
    function test_aFailedCreationShowsTheBanner() {
        const field = makeField();
        const errors = signalSpy.createObject(field, {
                "target": field,
                "signalName": "error"
            });
        TestServer.armFault("locations", 500, 1, {
                "body": {
                    "message": "Locations are read-only today."
                }
            });
        chooseSuggestion(field, "SKY HARBOR", "Sky Harbor");
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], "Locations are read-only today.");
        compare(field.notifier.visible, true);
        compare(field.notifier.text, "Locations are read-only today.");
        compare(field.text, "");
        compare(field.itemId, "");
    }
    function test_aNamedPlaceBecomesOneLocation() {
        const field = makeField();
        // A double click: the second click must not make a second record.
        const item = chooseSuggestion(field, "SKY HARBOR", "Sky Harbor", true);
        compare(item.itemId, "Trimble");
        tryVerify(() => field.helper.isValidItemId, 10000);
        compare(posts(), 1);
        const stored = TestServer.record("bluecanyon", "locations", Number(field.itemId));
        compare(stored.name, "SKY HARBOR FREIGHT CENTER");
        compare(field.nameDialog.visible, false);
    }
    function test_aPlaceWithoutANameAsksForIt(data) {
        const field = makeField();
        chooseSuggestion(field, "WINSLOW", "Winslow");
        const dialog = field.nameDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Missing location name");
        compare(dialog.name, "");
        compare(dialog.city, "Winslow");
        compare(dialog.state, "AZ");
        compare(dialog.zip, "86047");
        // Nothing is complete without a name and an address.
        compare(dialog.inputComplete, false);
        compare(posts(), 0);
        if (!data.accept) {
            dialog.reject();
            tryCompare(dialog, "visible", false);
            compare(field.text, "");
            compare(field.itemId, "");
            compare(posts(), 0);
            return;
        }
        dialog.name = "Winslow Yard";
        dialog.address = "1 Depot Rd";
        dialog.country = "USA";
        verify(dialog.inputComplete);
        dialog.accept();
        tryVerify(() => field.helper.isValidItemId, 10000);
        compare(posts(), 1);
        const body = TestServer.requestLog("locations").filter(entry => entry.method === "POST")[0].body;
        compare(body.name, "WINSLOW YARD");
        compare(body.address, "1 DEPOT RD");
        compare(TestServer.record("bluecanyon", "locations", Number(field.itemId)).name, "WINSLOW YARD");
    }
    function test_aPlaceWithoutANameAsksForIt_data() {
        return [{
                "tag": "cancelled",
                "accept": false
            }, {
                "tag": "named",
                "accept": true
            }];
    }
    function test_aSavedLocationSetsItsId() {
        const field = makeField();
        const item = chooseSuggestion(field, "PHOENIX COPPER", "Phoenix Copper Yard");
        tryVerify(() => field.helper.isValidItemId, 5000);
        compare(field.itemId, item.itemId);
        compare(posts(), 0);
    }
    function test_theNameDialogAsksForEveryPart(data) {
        const component = Qt.createComponent("qrc:/qml/pages/orders/AbsentLocationNameDialog.qml");
        compare(component.status, Component.Ready, component.errorString());
        const dialog = createTemporaryObject(component, testCase);
        for (const key in data.values)
            dialog[key] = data.values[key];
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.inputComplete, data.complete);
        compare(dialog.standardButtons, data.complete ? (T.Dialog.Ok | T.Dialog.Cancel) : T.Dialog.Cancel);
        dialog.close();
    }
    function test_theNameDialogAsksForEveryPart_data() {
        const complete = {
            "name": "Yard",
            "address": "1 Depot Rd",
            "city": "Winslow",
            "state": "AZ",
            "zip": "86047",
            "country": "USA"
        };
        const changed = (key, value) => Object.assign({}, complete, {
                    [key]: value
                });
        return [{
                "tag": "complete",
                "values": complete,
                "complete": true
            }, {
                "tag": "no name",
                "values": changed("name", ""),
                "complete": false
            }, {
                "tag": "a state of one letter",
                "values": changed("state", "A"),
                "complete": false
            }, {
                "tag": "a state of three letters",
                "values": changed("state", "AZX"),
                "complete": false
            }, {
                "tag": "a ZIP code of four digits",
                "values": changed("zip", "8604"),
                "complete": false
            }, {
                "tag": "a country the program does not serve",
                "values": changed("country", "US"),
                "complete": false
            }];
    }
    function test_theNameIsTrimmed() {
        const component = Qt.createComponent("qrc:/qml/pages/orders/AbsentLocationNameDialog.qml");
        const dialog = createTemporaryObject(component, testCase);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const name = findChild(dialog.contentItem, "nameField");
        name.forceActiveFocus();
        for (const character of "  YARD  ")
            keyClick(character);
        findChild(dialog.contentItem, "cityField").forceActiveFocus();
        compare(dialog.name, "YARD");
        dialog.close();
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: locationComponent
        CompositeLocationSearchTextField {
            field: "name"
            suggestionsFields: ["address", "city", "state", "zip"]
            table: "locations"
            width: 300
            x: 400
            y: 450
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
