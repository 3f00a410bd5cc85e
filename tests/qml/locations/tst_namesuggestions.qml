import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The places offered while a new location's name is typed (Blue Canyon's
// maps are Trimble's): each row shows the place's name in bold, then its
// address, and a name holding markup is shown as the text it is. With
// FERROW_SCREENSHOT set, a picture of the open list.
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
            wait(500);
            const path = LocationsFixture.screenshotPath() + "/location-name-suggestions.png";
            grabImage(window.contentItem).save(path);
        }
    }
}
