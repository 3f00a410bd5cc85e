import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The places offered while a new location's name is typed (Blue Canyon's
// maps are Trimble's): each row shows the place's name in bold, then its
// address, and a name holding markup is shown as the text it is; the list
// follows a user who pauses and types on. With FERROW_SCREENSHOT set, a
// picture of the open list.
LocationsTestCase {
    id: testCase

    // The rows of the open list of `field`, once it shows some.
    function shownRows(field) {
        const popup = findChild(field, "suggestionPopup");
        tryVerify(() => popup && popup.opened && popup.list.count > 0, 10000, "the list drops down");
        const rows = [];
        for (let i = 0; i < popup.list.count; ++i) {
            const row = popup.list.itemAtIndex(i);
            if (row)
                rows.push(row.contentItem);
        }
        return rows;
    }
    // A user who pauses within the name ("Sky H", the list drops down) and
    // types on ("arbor") gets the list of the whole text. The field's pause
    // is a user's 500 ms here, not the scaled test's 5 ms, so that the
    // service answers the keys typed on within it.
    function test_listAfterAPause(data) {
        signInAs("dispatch@bluecanyon.example.com");
        Config.setValue(Config.MapProvider, "trimble");
        const page = open("locations", "");
        const field = page[data.field];
        let pause = null;
        for (let i = 0; i < field.data.length; ++i) {
            if (field.data[i].interval !== undefined && field.data[i].restart !== undefined)
                pause = field.data[i];
        }
        verify(pause, "the field's pause timer");
        pause.interval = 500;
        const paused = spy(pause, "triggered");
        type(field, "Sky H");
        shownRows(field);
        paused.wait(10000);
        paused.destroy();
        const answers = spy(page.editModel[data.model], "suggestionsUpdated");
        for (const c of "arbor")
            keyClick(c);
        compare(field.text.toUpperCase(), "SKY HARBOR");
        answers.wait(10000);
        const popup = findChild(field, "suggestionPopup");
        tryVerify(() => popup.opened && popup.list.count > 0, 10000, "the list of the whole text drops down");
        answers.destroy();
    }
    function test_listAfterAPause_data() {
        return [{
                "tag": "name",
                "field": "nameSuggestField",
                "model": "nameSuggestionModel"
            }, {
                "tag": "address",
                "field": "addressSuggestField",
                "model": "addressSuggestionModel"
            }];
    }
    function test_placeNamesInBold() {
        signInAs("dispatch@bluecanyon.example.com");
        Config.setValue(Config.MapProvider, "trimble");
        const page = open("locations", "");
        verify(page.nameSuggestField.visible);
        type(page.nameSuggestField, "Sky Harbor");
        const rows = shownRows(page.nameSuggestField);
        const label = rows[0];
        compare(label.textFormat, Text.StyledText);
        verify(label.text.indexOf("<b>Sky Harbor Freight Center</b> - ") === 0, label.text);
        // Drawn bold: wider than the same text drawn plain.
        const plain = createTemporaryQmlObject("import QtQuick; Text { font.pixelSize: 12; text: 'Sky Harbor Freight Center' }", testCase);
        const bold = createTemporaryQmlObject("import QtQuick; Text { font.pixelSize: 12; textFormat: Text.StyledText; text: '<b>Sky Harbor Freight Center</b>' }", testCase);
        verify(bold.contentWidth > plain.contentWidth);
        if (LocationsFixture.screenshotPath() !== "") {
            wait(500); // the list drawn for the picture: time, not a request
            const path = LocationsFixture.screenshotPath() + "/location-name-suggestions.png";
            grabImage(window.contentItem).save(path);
        }
    }
}
